/*
 * Replays a stroke list as host drawing calls in list order, taking the arguments by position from
 * the stroke's number array.
 */
#include "common/stroke_list.h"

#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"

namespace orvw2 {

// The context goes on to call strokes alone. An empty list draws nothing.
void DrawStrokes(Strokes strokes, const DrawContext& context) {
    for (const Stroke& s : strokes) {
        const auto& v = s.v;
        switch (s.kind) {
            case StrokeKind::Segment:
                LineSeg(v[0], v[1], v[2], v[3], s.style);
                break;
            case StrokeKind::Circle:
                Circle(v[0], v[1], v[2], s.style);
                break;
            case StrokeKind::ArcAngle:
                ArcByAngle(v[0], v[1], v[2], v[3], v[4], s.dir, s.style);
                break;
            case StrokeKind::ArcPoint:
                // The one kind that uses all seven numbers of the array.
                ArcByPoint(v[0], v[1], v[2], v[3], v[4], v[5], v[6], s.dir, s.style);
                break;
            case StrokeKind::Text:
                orvw::DrawTextLine(v[0], v[1], v[2], v[3], v[4], s.text, s.lineFlags);
                break;
            case StrokeKind::Junction:
                UzelOrv(v[0], v[1]);
                break;
            case StrokeKind::HotPoint:
                // The direction field carries the hot point's type here.
                HP_AddHotPoint(v[0], v[1], s.dir, nullptr, 0, nullptr);
                break;
            case StrokeKind::Call:
                // A call stroke without a routine is skipped.
                if (s.call) s.call(s, context);
                break;
        }
    }
}

}  // namespace orvw2
