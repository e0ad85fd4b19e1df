// A value history file of a parameter dialog on any bytes: its lines read, the menu's values
// taken from them and the pop-up menu made and destroyed.
#include <cstddef>
#include <cstdint>

#include "dialogs/value_history.h"
#include "fuzz_file.h"
#include "win/menu.h"
#include "win/reset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzfile::tempPath("10500_1.ept");
    plat::win::resetModel();
    const std::vector<std::string> values = orvw::ValueHistoryMenuValues(
        orvw::ReadValueHistory(fuzzfile::writeInput(path, data, size)));
    if (plat::win::HMENU menu = orvw::CreateValueHistoryMenu(values)) plat::win::DestroyMenu(menu);
    // A value already in the file is not written again; a new one is appended once.
    orvw::RecordValueHistory(path, values.empty() ? std::string("1") : values.front());
    return 0;
}
