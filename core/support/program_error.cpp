#include "support/program_error.h"

#include <cstdint>
#include <string>

#include "orvw_placement.h"
#include "orvw_services.h"
#include "res/resources.h"
#include "support/resource_module.h"

namespace orvw2 {

namespace {
constexpr int kStrProgramError = 20014;
constexpr std::int32_t kMessageError = 0;
// The error id that ends the entry library's pass without a message of its own.
constexpr std::uint32_t kErrorSilent = static_cast<std::uint32_t>(-1);
}  // namespace

void ShowProgramError() noexcept {
    try {
        const std::string text = plat::res::stringOr(orvw::kModuleOrvw2, kStrProgramError);
        ORV_MessageOrv(text.c_str(), kMessageError);
    } catch (...) {
    }
}

void FailCreator() noexcept {
    ShowProgramError();
    GR_SeterrorID(kErrorSilent);
}

}  // namespace orvw2
