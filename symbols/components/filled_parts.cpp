#include "components/filled_parts.h"

#include "host/lapi2d5.h"
#include "orvw2_exports.h"

namespace orvw2 {

void DrawFilled(Strokes boundary) {
    // A part the host would not open is left out: its boundary drawn alone would close the
    // enclosing object at EndObj.
    if (!lbColouring(GetSysLineColor(kLineMain))) return;
    DrawStrokes(boundary);
    EndObj();
}

void DrawHatched(std::int32_t style, double angle, double step, Strokes boundary) {
    if (!Hatch(style, angle, step, 0, 0, 0)) return;
    DrawStrokes(boundary);
    EndObj();
}

}  // namespace orvw2
