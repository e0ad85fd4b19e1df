// The multi-contact button's designation file orvw_knm.ept on any bytes: its names listed,
// every named record read (or refused as damaged), and the first one deleted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_file.h"
#include "switching/file_kn_mgk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzfile::tempPath("orvw_knm.ept");
    static const std::string backup = fuzzfile::tempPath("orvw_knm.bak");
    fuzzfile::writeInput(path, data, size);
    const std::vector<std::string> names = orvw2::ReadKnMgkNames(path);
    std::size_t read = 0;
    for (const std::string& name : names) {
        if (++read > 64) break;
        orvw2::KnMgkDesignation d;
        if (orvw2::ReadKnMgkDesignation(path, name, &d) == orvw2::KnMgkFileResult::Ok &&
            d.name != name)
            std::abort();
    }
    if (!names.empty()) orvw2::DeleteKnMgkDesignation(path, backup, names.front());
    return 0;
}
