// The style library file orvw.los on any bytes: the style of every stored name loaded by the
// loader of every kind, as the symbols' creators load their current style. A style that cannot
// be used gives the system style; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "fake_orvw.h"
#include "fs/fs.h"
#include "styles/stil_file.h"
#include "styles/stil_library.h"

namespace {

using Loader = void (*)(orvw::StilData*);
constexpr Loader kLoaders[] = {orvw::LoadStilKlemma,   nullptr,
                               orvw::LoadStilLogElem,  orvw::LoadStilMikros,
                               orvw::LoadStilPozOboz,  orvw::LoadStilPerechen,
                               orvw::LoadStilDopTekst, orvw::LoadStilNomVyvod};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvw::fake::reset();
    orvw::fake::services().sysFolder += "\\";
    const std::string path = orvw::stil_file::libraryPath();
    if (!plat::fs::writeFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    // The names the file holds, each tried with every kind.
    std::set<std::string> names{""};
    for (std::size_t at = 0; at + sizeof(orvw::StilData) <= size && names.size() < 16;
         at += sizeof(orvw::StilData)) {
        const char* name = reinterpret_cast<const char*>(data + at + 4);
        names.insert(std::string(name, strnlen(name, 32)));
    }
    for (const std::string& name : names)
        for (std::uint32_t kind = 0; kind < orvw::kStilKindCount; ++kind) {
            char(&slot)[32] = orvw::fake::services().parData.parStilObozn.names[kind];
            std::memset(slot, 0, sizeof slot);
            std::memcpy(slot, name.data(), std::min(name.size(), sizeof slot - 1));
            orvw::StilData rec;
            orvw::InitStil(&rec, kind);
            if (kLoaders[kind]) {
                kLoaders[kind](&rec);
            } else {
                orvw::TablRazColumns columns;
                orvw::LoadStilTablRazem(&rec, &columns);
            }
        }
    orvw::fake::services().messages.clear();
    return 0;
}
