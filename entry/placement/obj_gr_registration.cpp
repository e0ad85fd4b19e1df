// The current symbol object's paths of the application object: drawing a new symbol and
// editing a placed one, each with an object that lives for the command.
#include "app/app_modules.h"
#include "placement/obj_gr.h"
#include "app/orvw_app.h"
#include "records.h"

namespace orvw {

void registerObjGRModules(AppModules& modules) {
    modules.createAndDrawSymbol = [](std::int32_t elementId) {
        COrvwObjGR obj;
        if (obj.IsCurrent()) obj.CreateAndDraw(kModeCreate, static_cast<std::uint32_t>(elementId));
    };
    modules.editPlacedSymbol = [](std::uint32_t reference) {
        COrvwObjGR obj;
        if (obj.IsCurrent()) obj.EditPlacedSymbol(reference);
    };
}

namespace {
// Registered when the module is linked in.
const bool registered = (registerObjGRModules(appModules()), true);
}  // namespace

}  // namespace orvw
