// Moving, rotating, mirroring and copying a placed symbol by one of its hot points.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "hotpoints/hot_point_set.h"
#include "orvw_ids.h"
#include "records.h"

namespace orvw {

namespace {

constexpr double kTextSearch = 2.0;  // mm around the cursor in x and in y

bool isPoint(const CHotPoint& hp) {
    return hp.type < kHotPinText;
}

// Quadrants around a hot point: 1 right, 2 above, 3 left, 4 below.
std::uint32_t quadrantOf(double dx, double dy) {
    // On equal distances the vertical pair wins: (3, 3) gives 2, and (0, 0) would give 4, which is
    // why Drag leaves before asking when the cursor sits on the hot point.
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? 1 : 3;
    return dy > 0 ? 2 : 4;
}

// How far the object's bounding rectangle reaches from (x, y) to the right, up, left and down.
struct Reach {
    double side[4] = {};
};

// The host's rectangle is read as left, bottom, right, top. A reach is negative when (x, y) lies
// beyond that side, and all four stay 0 when the host gives no rectangle.
Reach reachOf(std::uint32_t object, double x, double y) {
    Reach r;
    double rc[4] = {};
    if (!GetObjGabaritRect(object, rc)) {
        ResultNULL();
        return r;
    }
    r.side[0] = rc[2] - x;
    r.side[1] = rc[3] - y;
    r.side[2] = x - rc[0];
    r.side[3] = y - rc[1];
    return r;
}

// The quadrant towards which the object extends most from (x, y).
std::uint32_t quadrantOfExtent(std::uint32_t object, double x, double y) {
    const Reach r = reachOf(object, x, y);
    std::uint32_t best = 0;
    // Ties keep the lower quadrant, so four zeros give 1. A rectangle from (0, 0) to (30, 10) seen
    // from (0, 5) reaches 30, 5, 0 and 5, which gives 1 too.
    for (std::uint32_t k = 1; k < 4; ++k)
        if (r.side[k] > r.side[best]) best = k;
    return best + 1;
}

}  // namespace

// Prepares the state that Drag and EndDrag share: the hot point held, the quadrant (0 until Drag
// decides it) and, for copying, the group with the copy. An index outside the points changes
// nothing.
void CHotPointSet::BeginDrag(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return;
    if (bTextPoints && isPoint(points[index])) {
        double cx = 0.0, cy = 0.0;
        if (lbGetProcessPoint(&cx, &cy)) {
            // Searched from the end, so of several texts near the cursor the one added last is
            // taken. Keeping it in `current` redirects the later Drag and EndDrag calls, whatever
            // index they are given.
            for (std::size_t k = points.size(); k-- > 0;) {
                const CHotPoint& hp = points[k];
                if (!isPoint(hp) && std::fabs(hp.x - cx) <= kTextSearch &&
                    std::fabs(hp.y - cy) <= kTextSearch) {
                    current = static_cast<std::int32_t>(k);
                    index = current;
                    break;
                }
            }
        }
    }
    if (pWnd) pWnd->HideForDrag();
    nQuadrant = 0;
    const CHotPoint& hp = points[index];
    if (operation == kHotCopy && isPoint(hp) && bCopyAllowed) {
        if (refCopy) ClearGroup(refCopy);
        // The copy is a group of document objects: releasing the group keeps the copy,
        // deleting it takes the copy away.
        NewGroup(0);
        CopyObj(refMacro, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        refCopy = EndGroup();
        xPrev = hp.x;
        yPrev = hp.y;
    }
    ResultNULL();
}

void CHotPointSet::Drag(std::int32_t index, double x, double y) {
    if (current != -1) index = current;
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return;
    const CHotPoint hp = points[index];
    const std::uint32_t object = isPoint(hp) ? refMacro : hp.refObj;
    // The offset counts from the hot point's present place, which ReadPositions renews after each
    // change. From x = 10 a cursor at 13 shifts by 3; the next call at 14 then shifts by 1.
    const double dx = x - hp.x, dy = y - hp.y;
    bool changed = false;
    switch (operation) {
        case kHotShift:
            changed = MoveObj(object, dx, dy) != 0;
            break;
        case kHotRotate: {
            if (dx == 0.0 && dy == 0.0) break;
            if (!nQuadrant) nQuadrant = quadrantOfExtent(object, hp.x, hp.y);
            const std::uint32_t q = quadrantOf(dx, dy);
            if (q != nQuadrant) {
                // The turn is the difference of quadrants in right angles: from 1 to 2 it is 90
                // degrees, from 1 to 4 it is 270. The hot point is the pivot.
                const int steps = static_cast<int>(q) - static_cast<int>(nQuadrant);
                changed = RotateObj(object, hp.x, hp.y, 90.0 * steps) != 0;
                nQuadrant = q;
            }
            break;
        }
        case kHotMirrorX:
        case kHotMirrorY: {
            if (!isPoint(hp)) break;
            const bool aboutHorizontal = operation == kHotMirrorX;
            // Side 1: above (right), 2: below (left) of the hot point.
            if (!nQuadrant) {
                // The side the symbol reaches further to is its starting side. With the hot point
                // at y = 20 and the symbol from 15 to 50, it reaches 30 up and 5 down, so side 1;
                // a cursor at y = 18 is on side 2 and flips it once.
                const Reach r = reachOf(object, hp.x, hp.y);
                nQuadrant = aboutHorizontal ? (r.side[1] > r.side[3] ? 1 : 2)
                                            : (r.side[0] > r.side[2] ? 1 : 2);
            }
            const std::uint32_t side = aboutHorizontal ? (dy > 0 ? 1 : 2) : (dx > 0 ? 1 : 2);
            if (side != nQuadrant) {
                changed =
                    (aboutHorizontal ? lbSymmetryObj(object, hp.x, hp.y, hp.x + 1.0, hp.y, 0)
                                     : lbSymmetryObj(object, hp.x, hp.y, hp.x, hp.y + 1.0, 0)) != 0;
                nQuadrant = side;
            }
            break;
        }
        case kHotCopy:
            if (isPoint(hp) && refCopy) {
                // The symbol itself stays put while its copy moves, so its hot point cannot serve
                // as the reference; each step is measured from the last cursor place.
                MoveObj(refCopy, x - xPrev, y - yPrev);
                xPrev = x;
                yPrev = y;
            }
            break;
        default:
            break;
    }
    if (changed) ReadPositions();
    ResultNULL();
}

void CHotPointSet::EndDrag(std::int32_t index, bool keepCopy) {
    if (current != -1) index = current;
    const bool valid = index >= 0 && static_cast<std::size_t>(index) < points.size();
    const bool point = valid && isPoint(points[index]);
    if (operation == kHotCopy && point && refCopy) {
        if (keepCopy)
            ClearGroup(refCopy);
        else
            DeleteGroup(refCopy);
        refCopy = 0;
        lbRedraw();
    }
    if (pWnd) pWnd->ShowAtCursor();
    nQuadrant = 0;
    if (!valid || point) lbRedraw();
    current = -1;
    if (valid && (points[index].type == kHotPin || points[index].type == kHotNumbered) && pWnd &&
        pWnd->SnapOption() && theApp.m_parData.parPrivObozn.node && g_snapHotPointToNode) {
        // The hook works on a copy of the position; the whole symbol then follows by the
        // difference, and the positions are read again to match.
        const CHotPoint hp = points[index];
        double sx = hp.x, sy = hp.y;
        if (g_snapHotPointToNode(&sx, &sy)) {
            MoveObj(refMacro, sx - hp.x, sy - hp.y);
            ReadPositions();
        }
    }
    ResultNULL();
}

const char* CHotPointSet::Caption(std::int32_t index) {
    const bool point =
        index >= 0 && static_cast<std::size_t>(index) < points.size() && isPoint(points[index]);
    int id = 0;
    switch (operation) {
        case kHotShift:
            id = kStrHotShift;
            break;
        case kHotRotate:
            id = kStrHotRotate;
            break;
        case kHotMirrorX:
            id = point ? kStrHotMirrorX : kStrHotMirrorImpossible;
            break;
        case kHotMirrorY:
            id = point ? kStrHotMirrorY : kStrHotMirrorImpossible;
            break;
        case kHotCopy:
            id = point && bCopyAllowed ? kStrHotCopy : kStrHotCopyImpossible;
            break;
        default:
            break;
    }
    const std::string text = id ? libraryString(id) : std::string();
    // At most 31 characters are kept, so the zeroed field stays terminated; without an id it is
    // empty. The returned text lasts until the next call.
    std::memset(caption, 0, sizeof caption);
    std::memcpy(caption, text.data(), std::min(text.size(), sizeof caption - 1));
    return caption;
}

}  // namespace orvw
