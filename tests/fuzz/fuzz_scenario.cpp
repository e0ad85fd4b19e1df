// The scenario reader on any bytes: it reads them or refuses them with a ScenarioError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "user/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        plat::user::readScenario(std::string_view(reinterpret_cast<const char*>(data), size),
                                 "fuzz.scn");
    } catch (const plat::user::ScenarioError&) {
    }
    return 0;
}
