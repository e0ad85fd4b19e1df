// The hive reader on any bytes; a hive it reads is written again and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "registry/hive_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed =
        plat::registry::parseHive(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.root) return 0;
    const std::string text = plat::registry::formatHive(*parsed.root, "HKEY_CURRENT_USER");
    const auto again = plat::registry::parseHive(text);
    if (!again.root || plat::registry::formatHive(*again.root, "HKEY_CURRENT_USER") != text)
        std::abort();
    return 0;
}
