// The host's configuration file limbor.ini on any bytes: read, or refused with its reason.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "host_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        limbor::parseHostConfig(std::string(reinterpret_cast<const char*>(data), size),
                                "limbor.ini");
    } catch (const std::exception&) {
    }
    return 0;
}
