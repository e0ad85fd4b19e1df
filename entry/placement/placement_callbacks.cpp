// The callbacks that the host calls while a placement process of the current symbol object
// runs. Each hands the point to its handler (the placement window's or the symbol object's) and
// answers the handler's value: non-zero keeps the host process running, 0 ends it. Outside such
// a process there is no handler and the answer ends whatever process called. An exception that
// escapes a handler shows the program's error and ends the process as well.
#include <cmath>

#include "app/messages.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "orvw_callbacks.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"

namespace orvw {

std::int32_t COrvwGRDrawWnd::FixFantomMqh(double x, double y, double angle) {
    const auto& handler = placementSeams().fixFantomMqh;
    return handler ? handler(*this, x, y, angle) : 0;
}

std::int32_t COrvwGRDrawWnd::FixFantomMikros(double x, double y, double angle) {
    const auto& handler = placementSeams().fixFantomMikros;
    return handler ? handler(*this, x, y, angle) : 0;
}

namespace {

// The current symbol object while one of its processes runs (it has a placement window).
COrvwObjGR* runningObject() {
    COrvwObjGR* obj = CurrentObjGR();
    return obj && obj->m_pDrawWnd ? obj : nullptr;
}

// A cursor move only moves the phantom: nothing is placed, the process goes on.
constexpr std::int32_t kGoOn = 1;

// The angle of the phantom the host moves (the host's copy of the record when it gave one).
double phantomAngle(const COrvwObjGR& obj, const lbFantomRecord* fantom) {
    return fantom ? fantom->angle : obj.m_phantom.angle;
}

// The dominant direction from the base point (bx, by) towards (px, py): a vertical one when
// the vertical distance is not the smaller.
double dominantDirection(double bx, double by, double px, double py) {
    if (std::fabs(bx - px) <= std::fabs(by - py)) return py <= by ? 270.0 : 90.0;
    return px <= bx ? 180.0 : 0.0;
}

// The common road of a callback: nothing outside a process of the current symbol object; a
// move goes on; a fixed point goes to `handler` of the running object, whose answer goes back.
template <class Handler>
std::int32_t forwardFix(std::int32_t dynamic, Handler handler) {
    COrvwObjGR* obj = runningObject();
    if (!obj) return 0;
    if (dynamic) return kGoOn;
    return handler(*obj);
}

}  // namespace

}  // namespace orvw

using orvw::COrvwObjGR;
using orvw::forwardFix;
using orvw::guardExport;
using orvw::runningObject;
using orvw::ShowProgramError;

std::int32_t CALLBACKORVC(std::int32_t, double* x, double* y, lbRequestRecord*,
                          lbFantomRecord* fantom, std::int32_t dynamic) {
    return guardExport(ShowProgramError, 0, [&] {
        return forwardFix(dynamic, [&](COrvwObjGR& obj) {
            return obj.m_pDrawWnd->FixFantom(*x, *y, orvw::phantomAngle(obj, fantom));
        });
    });
}

std::int32_t CALLBACKORVP(std::int32_t, double* x, double* y, double* angle, lbRequestRecord*,
                          lbFantomRecord*, std::int32_t dynamic) {
    return guardExport(ShowProgramError, 0, [&] {
        return forwardFix(
            dynamic, [&](COrvwObjGR& obj) { return obj.m_pDrawWnd->FixFantom(*x, *y, *angle); });
    });
}

std::int32_t CALLBACKORVUSTR(std::int32_t, double* x, double* y, lbRequestRecord*, lbFantomRecord*,
                             std::int32_t dynamic) {
    return guardExport(ShowProgramError, 0, [&] {
        return forwardFix(dynamic,
                          [&](COrvwObjGR& obj) { return obj.m_pDrawWnd->FixTwoPoints(*x, *y); });
    });
}

std::int32_t CALLBACKORVCMQH(std::int32_t, double* x, double* y, lbRequestRecord*,
                             lbFantomRecord* fantom, std::int32_t dynamic) {
    return guardExport(ShowProgramError, 0, [&] {
        return forwardFix(dynamic, [&](COrvwObjGR& obj) {
            return obj.m_pDrawWnd->FixFantomMqh(*x, *y, orvw::phantomAngle(obj, fantom));
        });
    });
}

std::int32_t CALLBACKORVPMQH(std::int32_t, double* x, double* y, double* angle, lbRequestRecord*,
                             lbFantomRecord*, std::int32_t dynamic) {
    return guardExport(ShowProgramError, 0, [&] {
        return forwardFix(
            dynamic, [&](COrvwObjGR& obj) { return obj.m_pDrawWnd->FixFantomMqh(*x, *y, *angle); });
    });
}

std::int32_t CALLBACKORVSVZUKAZOBJ(std::int32_t, double* x, double* y, lbRequestRecord*,
                                   lbFantomRecord*, std::int32_t dynamic) {
    return guardExport(ShowProgramError, 0, [&] {
        return forwardFix(dynamic, [&](COrvwObjGR& obj) {
            const auto& handler = orvw::placementSeams().linkByParts;
            return handler ? handler(obj, *x, *y) : 0;
        });
    });
}

namespace {

std::int32_t linkByPoints(double* x, double* y, lbFantomRecord* fantom, std::int32_t dynamic) {
    COrvwObjGR* obj = runningObject();
    if (!obj) return 0;
    lbFantomRecord* const phantom = fantom ? fantom : &obj->m_phantom;
    // The record is packed: its fields are read and written through copies.
    double baseX = phantom->x, baseY = phantom->y;
    if (dynamic) {
        // The link from its last fixed point follows the cursor in the dominant direction.
        double px = 0, py = 0;
        if (lbGetProcessPoint(&px, &py))
            phantom->angle = orvw::dominantDirection(baseX, baseY, px, py);
        return orvw::kGoOn;
    }
    const auto& handler = orvw::placementSeams().linkByPoints;
    if (!handler) return 0;
    const double oldX = baseX, oldY = baseY;
    const std::int32_t answer = handler(*obj, &baseX, &baseY, *x, *y, phantom->angle);
    // Only what the handler changed through the references goes back into the record.
    if (baseX != oldX) phantom->x = baseX;
    if (baseY != oldY) phantom->y = baseY;
    return answer;
}

}  // namespace

std::int32_t CALLBACKORVSVZUKAZPOINT(std::int32_t, double* x, double* y, lbRequestRecord*,
                                     lbFantomRecord* fantom, std::int32_t dynamic) {
    return guardExport(ShowProgramError, 0, [&] { return linkByPoints(x, y, fantom, dynamic); });
}

std::int32_t CALLBACKORVMIK(std::int32_t, double* x, double* y, lbRequestRecord*,
                            lbFantomRecord* fantom, std::int32_t dynamic) {
    return guardExport(ShowProgramError, 0, [&] {
        return forwardFix(dynamic, [&](COrvwObjGR& obj) {
            return obj.m_pDrawWnd->FixFantomMikros(*x, *y, orvw::phantomAngle(obj, fantom));
        });
    });
}
