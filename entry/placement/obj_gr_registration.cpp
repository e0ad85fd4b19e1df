// The current symbol object's paths of the application object: drawing a new symbol and
// editing a placed one, each with an object that lives for the command.
#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "placement/obj_gr.h"
#include "records.h"

namespace orvw {

namespace {
const Binding kCreateAndDraw{appModules().createAndDrawSymbol, [](std::int32_t elementId) {
                                 COrvwObjGR obj;
                                 if (obj.IsCurrent())
                                     obj.CreateAndDraw(kModeCreate,
                                                       static_cast<std::uint32_t>(elementId));
                             }};
const Binding kEditPlaced{appModules().editPlacedSymbol, [](std::uint32_t reference) {
                              COrvwObjGR obj;
                              if (obj.IsCurrent()) obj.EditPlacedSymbol(reference);
                          }};
}  // namespace

}  // namespace orvw
