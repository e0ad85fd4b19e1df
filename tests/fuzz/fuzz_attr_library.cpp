// The attribute-type library orvw.mqa on any bytes: read, or refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_file.h"
#include "host/model.h"
#include "host/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzfile::tempPath("orvw.mqa");
    fuzzfile::writeInput(path, data, size);
    plat::host::resetHost();
    plat::host::model().attrLibrary(path);
    return 0;
}
