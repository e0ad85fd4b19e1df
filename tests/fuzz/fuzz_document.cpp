// The document reader on any bytes; a document it reads is dumped, written as SVG and saved
// again, and the saved text reads back, and is refused when it is cut short (where depends on
// the input).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/model.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "host/session.h"
#include "host/svg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::host::resetHost();
    const auto loaded = plat::host::parseDocument(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.lim");
    if (!loaded) return 0;
    plat::host::dumpDocument(plat::host::model(), loaded.doc);
    plat::host::svgOf(loaded.doc);
    const std::string again = plat::host::documentText(loaded.doc);
    if (!plat::host::parseDocument(again, "again.lim")) std::abort();
    const std::string_view cut = std::string_view(again).substr(0, size % again.size());
    if (plat::host::parseDocument(cut, "cut.lim")) std::abort();
    return 0;
}
