/*
 * Reports a failure through the message service and, for creators, then sets the error id.
 */
#include "support/program_error.h"

#include <cstdint>
#include <string>

#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"

namespace orvw2 {

namespace {
constexpr std::int32_t kMessageError = 0;
}  // namespace

void ShowProgramError() noexcept {
    // Building the text may throw too; leaving a noexcept function that way would end the program.
    try {
        const std::string text = orvw::orvw2String(kErrProgram);
        ORV_MessageOrv(text.c_str(), kMessageError);
    } catch (...) {
    }
}

void FailCreator() noexcept {
    ShowProgramError();
    GR_SeterrorID(orvw::kErrorCancelled);
}

}  // namespace orvw2
