/*
 * Turns stroke lists into area boundaries by drawing them between an opening host call and EndObj.
 */
#include "components/filled_parts.h"

#include "host/lapi2d5.h"
#include "orvw2_exports.h"

namespace orvw2 {

void DrawFilled(Strokes boundary) {
    lbColouring(GetSysLineColor(kLineMain));
    DrawStrokes(boundary);
    // Left open, the fill would take later strokes into its boundary.
    EndObj();
}

void DrawHatched(std::int32_t style, double angle, double step, Strokes boundary) {
    Hatch(style, angle, step, 0, 0, 0);
    DrawStrokes(boundary);
    EndObj();
}

}  // namespace orvw2
