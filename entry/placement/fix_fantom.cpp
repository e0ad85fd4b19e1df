// The point handlers of the symbol processes: FixFantom stores the phantom of an ordinary
// symbol at the fixed point, FixTwoPoints draws the symbols placed by two points (device and
// functional-group outlines, the magnetic core, the protective-execution frame). Their answer
// goes back to the host: non-zero keeps the host process running, 0 ends it.
#include <cmath>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "placement/obj_gr.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "records.h"
#include "win/mfc/cwaitcursor.h"
#include "win/msgbox.h"

namespace orvw {

namespace {

constexpr std::uint32_t kCoreId = 2914;        // magnetic core
constexpr std::uint32_t kProtectionId = 4514;  // protective-execution frame

// The dashed core: each dash is followed by a gap of this length, and the dashes are about
// five millimetres apart.
constexpr double kCoreGap = 1.5;
constexpr double kCoreDashesPerMm = 0.2;

constexpr std::int32_t kMainLine = 1;
constexpr std::int32_t kDashedLine = 4;
constexpr std::int32_t kThickDashDot = 10;

// The magnetic core from p1 to p2 with its reference points at both ends: one line, or for
// any variant but 1 a row of dashes of equal length with 1.5 mm gaps between them.
void drawCore(COrvwObjGR& s, double x1, double y1, double x2, double y2) {
    if (RecordVariant(s) == 1) {
        LineSeg(x1, y1, x2, y2, kMainLine);
    } else {
        const double length = DistancePntPnt(x1, y1, x2, y2) + kCoreGap;
        const int n = static_cast<int>(std::ceil(length * kCoreDashesPerMm));
        const double step = length / n;
        Mtr(x1, y1, Angle(x1, y1, x2, y2), 1.0);
        for (int i = 0; i < n; ++i) LineSeg(i * step, 0, (i + 1) * step - kCoreGap, 0, kMainLine);
        DeleteMtr();
    }
    s.m_hp.Add(x1, y1, kHotReference, nullptr, 0, nullptr);
    s.m_hp.Add(x2, y2, kHotReference, nullptr, 0, nullptr);
}

// The axis-parallel rectangle with the corners p1 and p2, a reference point at each corner.
void drawFrame(COrvwObjGR& s, double x1, double y1, double x2, double y2) {
    std::int32_t style = kThickDashDot;
    if (s.m_id == kProtectionId)
        style = kDashedLine;
    else if (RecordVariant(s) == 1)
        style = kMainLine;
    const double corners[4][2] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
    for (int i = 0; i < 4; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % 4];
        LineSeg(a[0], a[1], b[0], b[1], style);
    }
    for (const auto& c : corners) s.m_hp.Add(c[0], c[1], kHotReference, nullptr, 0, nullptr);
}

}  // namespace

std::int32_t COrvwGRDrawWnd::FixFantom(double x, double y, double angle) {
    if (!m_pObjGR) return 0;
    COrvwObjGR& s = *m_pObjGR;
    // The point may be the new base point, or the symbol to join the stored one with.
    if (NewBasePoint(2, x, y)) return 1;
    if (JoinToMacro(true, x, y, true)) return m_bCycle ? 1 : 0;
    {
        // The wait cursor while the symbol is stored; the previous one comes back after.
        const plat::win::CWaitCursor wait;
        if (m_bSnap && theApp.m_parData.parPrivObozn.node) s.SnapToNode(&x, &y);
        // The phantom goes into the document under the local system of the point; the host
        // releases the temporary group, so the object must not discard it again.
        if (s.m_refGroup) {
            Mtr(x, y, angle, FantomScale(s.m_id));
            StoreTempGroup(s.m_refGroup);
            DeleteMtr();
        }
        s.m_refGroup = 0;
        s.m_phantom.group = 0;
        if (s.m_refMacro && !s.WriteBlock()) {
            // A symbol without its block is no library symbol any more: the placement ends.
            MessageOrvId(static_cast<int>(s.m_errorId), kMessageError);
            return 0;
        }
        const std::uint32_t f = Flags();
        if (!(f & kFlagNoJunction) && m_bNodeAuto && !m_bTerminalFixed && !m_bTerminalSeparable)
            s.DrawAutoNode(x, y);
        if (f & kFlagCorrectContact) s.CorrectContactUnder();
        // Once stored, the edited symbol is the new one.
        EndEditWith(s.m_refMacro);
    }
    if (m_bJoin) return JoinToMacro(false, 0, 0, true) ? 1 : 0;
    if (m_bCycle && s.Pass(kModeRedraw)) {
        RenewFantom();
        return 1;
    }
    return 0;
}

std::int32_t COrvwGRDrawWnd::FixTwoPoints(double x, double y) {
    if (!m_pObjGR) return 0;
    COrvwObjGR& s = *m_pObjGR;
    if (JoinToMacro(true, x, y, true)) return m_bCycle ? 1 : 0;
    if (!m_bRestart) {
        // The first point: a line or a rectangle follows the cursor from it.
        s.m_phantom.type = s.m_id == kCoreId ? LB_FANTOM_LINE : LB_FANTOM_RECT;
        s.m_phantom.x = x;
        s.m_phantom.y = y;
        s.m_request.prompt = PromptText(TwoPointPrompt(s, true));
        m_bRestart = 1;
        lbChangeProcess(&s.m_request, &s.m_phantom);
        return 1;
    }
    // The phantom record is packed: its fields are read through copies.
    const double x1 = s.m_phantom.x, y1 = s.m_phantom.y;
    const bool degenerate =
        s.m_id == kCoreId ? CoincidencePntPnt(x1, y1, x, y) != 0 : (x == x1 || y == y1);
    if (degenerate) {
        // Nothing to draw: the user gives another second point.
        plat::win::MessageBeep(plat::win::MB_OK);
        return 1;
    }
    Macro(1);
    if (s.m_id == kCoreId)
        drawCore(s, x1, y1, x, y);
    else
        drawFrame(s, x1, y1, x, y);
    s.m_refMacro = EndObj();
    s.m_hp.CreateHotPoints(s.m_refMacro, s.m_mode == kModeSlide);
    if (!s.WriteBlock()) {
        MessageOrvId(static_cast<int>(s.m_errorId), kMessageError);
        s.Reset();
        return 0;
    }
    // The joining phase that follows highlights and joins the stored symbol: its reference
    // outlives the reset while joining is on.
    const std::uint32_t placed = s.m_refMacro;
    s.Reset();
    if (m_bJoin) s.m_refMacro = placed;
    EndEditWith(placed);

    s.m_phantom.type = LB_FANTOM_GROUP;
    s.m_phantom.group = 0;
    s.m_request.prompt = PromptText(TwoPointPrompt(s, false));
    m_bRestart = 0;
    lbChangeProcess(&s.m_request, &s.m_phantom);

    if (m_bJoin) return JoinToMacro(false, 0, 0, true) ? 1 : 0;
    if (!m_bCycle) {
        // The next object starts with the parameter dialog.
        if (Flags() & kFlagFinishAndDialog) s.m_nState = 2;
        return 0;
    }
    return 1;
}

}  // namespace orvw
