// The message for an object the user pointed at that the library did not draw.
#include <string>

#include "dialogs/dialog_baza.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"
#include "support/program_error.h"

namespace {

constexpr std::int32_t kMessageNotice = 1;

}  // namespace

void ErrorOboznahenie(std::uint32_t hostObject) {
    orvw::guardExport(orvw2::ShowProgramError, [&] {
        // The object stays highlighted while the message is up, so the user sees which one is
        // meant.
        LightObj(hostObject, 1);
        const std::string text = orvw::orvw2String(orvw2::kErrNotLibrarySymbol);
        ORV_MessageOrv(text.c_str(), kMessageNotice);
        LightObj(hostObject, 0);
    });
}
