// Connection terminals at the pins of a drawn symbol: a circle that continues the lead beyond
// the pin and touches it, filled for a non-separable terminal, each a macro of its own with
// four hot points.
#include <cmath>
#include <cstring>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"

namespace orvw {

namespace {
#pragma pack(push, 1)
struct SegmentRecord {
    double x1, y1, x2, y2;
    std::uint16_t style;
};
struct PointRecord {
    double x, y;
    std::uint16_t style;
};
#pragma pack(pop)
static_assert(sizeof(SegmentRecord) == 34);
static_assert(sizeof(PointRecord) == 18);

constexpr std::int32_t kLineStyle = 1;
constexpr std::uint32_t kAlignPoints = 4;

// The direction from the pin (px, py) to the other end of the first segment of `macro` that
// ends at the pin; false when none does.
bool leadDirection(std::uint32_t macro, double px, double py, double* angle) {
    const std::uint32_t it = CreateIterator(LT_SEGMENT, macro);
    if (!it) return false;
    bool found = false;
    for (std::uint32_t obj = MoveIterator(it, 'F'); obj && !found; obj = MoveIterator(it, 'N')) {
        SegmentRecord s{};
        if (GetObjParam(obj, &s, sizeof s, -1) != sizeof s) continue;
        if (CoincidencePntPnt(s.x1, s.y1, px, py)) {
            *angle = Angle(px, py, s.x2, s.y2);
            found = true;
        } else if (CoincidencePntPnt(s.x2, s.y2, px, py)) {
            *angle = Angle(px, py, s.x1, s.y1);
            found = true;
        }
    }
    DeleteIterator(it);
    return found;
}
}  // namespace

void COrvwObjGR::DrawTerminals(std::uint32_t kind, const std::vector<CHotPoint>& pins,
                               double xOrigin, double yOrigin) {
    m_nTerminalKind = kind;
    m_terminals.clear();
    if (kind == 0) return;
    const SymbolLibrarySeams& s = symbolLibrarySeams();
    double r = s.getRadiusKlemma ? s.getRadiusKlemma(kind == 1) : 0.0;
    const bool scales = s.isScaleKlemma && s.isScaleKlemma();
    const double scale = theApp.m_parData.parDrawObozn.scale;
    if (!scales && scale > 0.0) r /= scale;
    if (!(r > 0.0)) return;
    double dx = 0.0, dy = 0.0;
    bool aligned = false;
    for (const CHotPoint& hp : pins) {
        if (hp.type != kHotPin) continue;
        const double px = hp.x + xOrigin + dx, py = hp.y + yOrigin + dy;
        std::uint32_t terminal = 0;
        if (!DrawTerminal(px, py, r, kind, &terminal)) continue;
        if (!aligned) {
            Align(terminal, px, py, &dx, &dy);
            aligned = true;
        }
        m_terminals.push_back(terminal);
    }
}

bool COrvwObjGR::DrawTerminal(double px, double py, double r, std::uint32_t kind,
                              std::uint32_t* macro) {
    double a = 0.0;
    if (!leadDirection(m_refMacro, px, py, &a)) return false;
    const double cx = px - r * CosD(a), cy = py - r * SinD(a);
    CHotPointSet points;
    points.id = kind == 1 ? kTerminalFixedId : kTerminalSeparableId;
    Macro(1);
    Circle(cx, cy, r, kLineStyle);
    if (kind == 1) {
        const auto& color = symbolLibrarySeams().getSysLineColor;
        lbColouring(color ? color(kLineStyle) : 0u);
        Circle(cx, cy, r, kLineStyle);
        EndObj();
    }
    points.Add(cx - r, cy, kHotNumbered, nullptr, 0, nullptr);
    points.Add(cx, cy + r, kHotNumbered, nullptr, 0, nullptr);
    points.Add(cx + r, cy, kHotNumbered, nullptr, 0, nullptr);
    points.Add(cx, cy - r, kHotNumbered, nullptr, 0, nullptr);
    *macro = EndObj();
    points.CreateHotPoints(*macro, m_mode == kModeSlide);
    return *macro != 0;
}

// Aligns the symbol and its first terminal on the pin that terminal was drawn at: the first of
// the terminal's points that coincides with the pin gives the offset; none moves nothing.
void COrvwObjGR::Align(std::uint32_t terminal, double px, double py, double* dx, double* dy) {
    const std::uint32_t it = CreateIterator(LT_POINT, terminal);
    if (!it) return;
    std::uint32_t obj = MoveIterator(it, 'F');
    for (std::uint32_t i = 0; obj && i < kAlignPoints; ++i, obj = MoveIterator(it, 'N')) {
        PointRecord p{};
        if (GetObjParam(obj, &p, sizeof p, -1) != sizeof p) continue;
        if (!CoincidencePntPnt(p.x, p.y, px, py)) continue;
        *dx = px - p.x;
        *dy = py - p.y;
        if (*dx != 0.0 || *dy != 0.0) {
            MoveObj(m_refMacro, *dx, *dy);
            MoveObj(terminal, *dx, *dy);
        }
        break;
    }
    DeleteIterator(it);
}

}  // namespace orvw
