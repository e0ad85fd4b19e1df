// The mechanical link process: GR_CreateAndDrawFantomMehSvz runs one host cursor process in
// which the user either fixes the link's end and bend points or points at the parts one after
// another; the link is drawn into a macro of its own, stored with the element's block, and
// optionally joined with and included into the parts it links.
#include "links/meh_svz.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <vector>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "links/meh_svz_internal.h"
#include "orvw_callbacks.h"
#include "orvw_ids.h"
#include "orvw_placement.h"
#include "placement/joined_symbols.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "records.h"

namespace orvw {

namespace {

// Parts are looked for this far from the pointed place, and within this half side of a square
// around a point of a link drawn by points (mm).
constexpr double kPartRadius = 10.0;
constexpr double kPointSquare = 0.5;
// The gap of a link drawn by points, per unit of the drawing scale.
constexpr double kPointGap = 0.75;

// One running link: its context, its macro and what the context does not keep.
struct LinkRun {
    MehSvzContext ctx;
    std::uint32_t macro = 0;
    std::uint32_t elementId = 0;
    bool lastIsCoil = false;  // the last part of a switching device was its relay coil
};

LinkRun* g_run = nullptr;

bool isContact(std::uint32_t id) {
    return id == kPartContact;
}
bool isCoil(std::uint32_t id) {
    return id >= kPartCoilFirst && id <= kPartCoilLast;
}
bool isInsert(std::uint32_t id) {
    return id == kPartPin || id == kPartSocket;
}
bool isSwitchingPart(std::uint32_t id) {
    return isContact(id) || isCoil(id);
}

bool axisAligned(double direction) {
    return LinkHorizontal(direction) || LinkVertical(direction);
}

// How near the line segments of `part` itself come to (x, y): their least distance (mm), or,
// for a square of half side `square` (when not 0), 0 when one of them crosses the square and
// infinity when none does.
double reachOf(std::uint32_t part, double x, double y, double square) {
    if (square <= 0) return OwnLinesReach(part, x, y);
    for (const LinkSegment& s : SegmentsOf(part, SIZE_MAX))
        if (SegmentMeetsSquare(s, x, y, square)) return 0;
    return std::numeric_limits<double>::infinity();
}

// The part that the object the host found at (x, y) stands for, the object itself or, in a
// join of symbols (a pusher with its contact), the member whose own lines come nearest the
// place, within `radius` (or crossing the square of half side `square`). 0 when there is none.
template <class Accept>
std::uint32_t partAt(std::uint32_t object, double x, double y, Accept accepts, double radius,
                     double square) {
    return JoinedSymbolAt(
        object, accepts, [&](std::uint32_t o) { return reachOf(o, x, y, square); },
        square > 0 ? 0 : radius);
}

// The part nearest the pointed place, within the radius of the parts mode.
template <class Accept>
std::uint32_t partNear(double x, double y, Accept accepts) {
    return partAt(lbGetObjNearPoint(x, y, kPartRadius), x, y, accepts, kPartRadius, 0);
}

// The first part among the macro objects crossing the square around (x, y).
template <class Accept>
std::uint32_t partInSquare(double x, double y, Accept accepts) {
    const std::uint32_t group = NewGroup(0);
    if (!group) throw LinkFailure();
    EndGroup();
    std::uint32_t found = 0;
    if (SelectByRect(group, 3, x - kPointSquare, y - kPointSquare, x + kPointSquare,
                     y + kPointSquare)) {
        const std::uint32_t it = CreateIterator(LT_MACRO, group);
        for (std::uint32_t o = it ? MoveIterator(it, 'F') : 0; o && !found;
             o = MoveIterator(it, 'N'))
            found = partAt(o, x, y, accepts, 0, kPointSquare);
        if (it) DeleteIterator(it);
    }
    ClearGroup(group);
    return found;
}

bool inList(const COrvwObjGR& obj, std::uint32_t part) {
    return std::find(obj.m_terminals.begin(), obj.m_terminals.end(), part) != obj.m_terminals.end();
}

// The orientation of the contact `part` (0 for none or a coil); false with the program error
// shown when a contact's geometry cannot be taken.
bool orientationAt(std::uint32_t part, std::uint32_t* orientation) {
    *orientation = 0;
    if (!part || !isContact(LibraryElementOf(part))) return true;
    LinkPart p;
    if (!TakeContact(part, &p)) {
        MessageOrvId(kErrProgram, kMessageError);
        return false;
    }
    *orientation = p.orientation;
    return true;
}

struct Point {
    double x, y;
};

// The corners of a right-angled route from `a` to `b`, both ends included. Ends whose
// directions are `parallel` meet in three pieces that turn halfway (none when the ends are in
// line); otherwise two pieces meet at one corner. `firstLegVertical`: the route leaves `a`
// along x = a.x.
std::vector<Point> rightAngleRoute(Point a, Point b, bool parallel, bool firstLegVertical) {
    std::vector<Point> points{a};
    if (parallel) {
        if (!LinkEqual(a.x, b.x) && !LinkEqual(a.y, b.y)) {
            if (firstLegVertical) {
                const double m = a.y + (b.y - a.y) / 2;
                points.push_back({a.x, m});
                points.push_back({b.x, m});
            } else {
                const double m = a.x + (b.x - a.x) / 2;
                points.push_back({m, a.y});
                points.push_back({m, b.y});
            }
        }
    } else {
        points.push_back(firstLegVertical ? Point{a.x, b.y} : Point{b.x, a.y});
    }
    points.push_back(b);
    return points;
}

// Draws the route through `points` piece by piece; false when its first piece fails, in which
// case nothing was drawn.
bool drawRoute(LinkRun& run, const std::vector<Point>& points, std::uint32_t so, std::uint32_t eo) {
    double sx = points[0].x, sy = points[0].y;
    const std::size_t pieces = points.size() - 1;
    for (std::size_t i = 0; i < pieces; ++i) {
        const Point e = points[i + 1];
        const double direction = LinkDirection(sx, sy, e.x, e.y);
        const std::uint32_t start = i == 0 ? so : 0;
        const std::uint32_t end = i + 1 == pieces ? eo : 0;
        if (!DrawLinkPiece(run.ctx, run.macro, &sx, &sy, e.x, e.y, direction, start, end) && i == 0)
            return false;
    }
    return true;
}

// Whether two parts lie too close on the axis that their route would have to cross.
bool tooClose(double dirP, double dirQ, bool nearX, bool nearY) {
    const bool hp = LinkHorizontal(dirP), hq = LinkHorizontal(dirQ);
    if (hp && hq) return nearY;
    if (!hp && !hq) return nearX;
    return nearX || nearY;
}

// The candidate of a relay coil (c1, c2) that a link from `other` takes; false when `other`
// lies between the candidates or within the gap of them on their axis.
bool coilCandidate(double c1x, double c1y, double c2x, double c2y, Point other, double gap,
                   Point* chosen) {
    const bool onY = LinkEqual(c1x, c2x);
    const double a1 = onY ? c1y : c1x, a2 = onY ? c2y : c2x, o = onY ? other.y : other.x;
    const double low = std::min(a1, a2) - gap, high = std::max(a1, a2) + gap;
    const bool outside = o < low || LinkEqual(o, low) || o > high || LinkEqual(o, high);
    if (!outside) return false;
    *chosen = std::fabs(o - a2) < std::fabs(o - a1) ? Point{c2x, c2y} : Point{c1x, c1y};
    return true;
}

// Routes the link from the last part of a switching device to the new part `q`.
bool routeSwitching(LinkRun& run, COrvwObjGR& obj, const LinkPart& q) {
    MehSvzContext& c = run.ctx;
    Point p{c.partX, c.partY};
    Point qp{q.x, q.y};
    if (run.lastIsCoil && !coilCandidate(c.partX, c.partY, c.part2X, c.part2Y, qp, c.gap, &p)) {
        MessageOrvId(kErrPartsArrangement, kMessageNotice);
        return false;
    }
    if (q.coil && !coilCandidate(q.x, q.y, q.x2, q.y2, p, c.gap, &qp)) {
        MessageOrvId(kErrPartsArrangement, kMessageNotice);
        return false;
    }
    const bool nearX = std::fabs(p.x - qp.x) < 6 * c.gap;
    const bool nearY = std::fabs(p.y - qp.y) < 6 * c.gap;
    if (tooClose(c.partDirection, q.direction, nearX, nearY)) {
        MessageOrvId(kErrPartsArrangement, kMessageNotice);
        return false;
    }
    const bool hp = LinkHorizontal(c.partDirection), hq = LinkHorizontal(q.direction);
    if (!drawRoute(run, rightAngleRoute(p, qp, hp == hq, hp), obj.m_nTerminalKind, q.orientation))
        return false;
    c.partX = q.x;
    c.partY = q.y;
    c.part2X = q.x2;
    c.part2Y = q.y2;
    c.partDirection = q.direction;
    obj.m_nTerminalKind = q.orientation;
    run.lastIsCoil = q.coil;
    return true;
}

// Routes the link from the pin of the last insert `m1` to the pin of the new one `m2`.
bool routeConnector(LinkRun& run, const LinkPart& m1, const LinkPart& m2) {
    MehSvzContext& c = run.ctx;
    if (!axisAligned(m1.direction) || !axisAligned(m2.direction)) {
        MessageOrvId(kErrInsertSlanted, kMessageNotice);
        return false;
    }
    const bool nearX = std::fabs(m1.x - m2.x) < 3 * c.gap;
    const bool nearY = std::fabs(m1.y - m2.y) < 3 * c.gap;
    if (tooClose(m1.direction, m2.direction, nearX, nearY)) {
        MessageOrvId(kErrInsertsArrangement, kMessageNotice);
        return false;
    }
    bool vertical = LinkHorizontal(m1.direction);
    if (c.lastLineA) {
        LinkSegment last;
        if (!ReadSegment(c.lastLineA, &last)) throw LinkFailure();
        vertical = LinkEqual(last.x1, last.x2);
    }
    const bool parallel = LinkHorizontal(m1.direction) == LinkHorizontal(m2.direction);
    return drawRoute(run, rightAngleRoute({m1.x, m1.y}, {m2.x, m2.y}, parallel, vertical), 0, 0);
}

std::int32_t partOfSwitching(LinkRun& run, COrvwObjGR& obj, double x, double y) {
    MehSvzContext& c = run.ctx;
    const std::uint32_t part = partNear(x, y, isSwitchingPart);
    const std::uint32_t id = LibraryElementOf(part);
    if (!isSwitchingPart(id)) {
        MessageOrvId(kErrNoPart, kMessageNotice);
        return 1;
    }
    if (isCoil(id)) {
        // A coil counts as the link's coil once found, whatever becomes of it below.
        if (c.coilTaken) {
            MessageOrvId(kErrSecondCoil, kMessageNotice);
            return 1;
        }
        c.coilTaken = 1;
    }
    if (inList(obj, part)) {
        MessageOrvId(kErrPartAgain, kMessageNotice);
        return 1;
    }
    LinkPart q;
    if (!(isCoil(id) ? TakeCoil(part, &q) : TakeContact(part, &q))) {
        MessageOrvId(kErrProgram, kMessageError);
        return 1;
    }
    if (!axisAligned(q.direction)) {
        MessageOrvId(kErrPartSlanted, kMessageNotice);
        return 1;
    }
    if (obj.m_terminals.empty()) {
        c.gap = q.gap;
        c.partX = q.x;
        c.partY = q.y;
        c.part2X = q.x2;
        c.part2Y = q.y2;
        c.partDirection = q.direction;
        obj.m_nTerminalKind = q.orientation;
        run.lastIsCoil = q.coil;
        obj.m_terminals.push_back(part);
        obj.m_request.prompt = PromptText(kStrNextSwitchingPart);
        return 1;
    }
    if (!routeSwitching(run, obj, q)) return 1;
    obj.m_terminals.push_back(part);
    if (!q.coil) return 1;
    // A coil linked as a later part ends the link of the device.
    if (obj.m_flags & kFlagFinishAndDialog) obj.m_nState = 2;
    return 0;
}

std::int32_t partOfConnector(LinkRun& run, COrvwObjGR& obj, double x, double y) {
    const std::uint32_t part = partNear(x, y, isInsert);
    if (!isInsert(LibraryElementOf(part))) {
        MessageOrvId(kErrNoInsert, kMessageNotice);
        return 1;
    }
    if (inList(obj, part)) {
        MessageOrvId(kErrInsertAgain, kMessageNotice);
        return 1;
    }
    LinkPart q;
    if (!TakeInsert(part, &q)) {
        MessageOrvId(kErrProgram, kMessageError);
        return 1;
    }
    if (obj.m_terminals.empty()) {
        if (!axisAligned(q.direction)) {
            MessageOrvId(kErrInsertSlanted, kMessageNotice);
            return 1;
        }
        run.ctx.gap = q.gap;
        obj.m_terminals.push_back(part);
        obj.m_request.prompt = PromptText(kStrNextInsert);
        return 1;
    }
    LinkPart last;
    if (!TakeInsert(obj.m_terminals.back(), &last)) {
        MessageOrvId(kErrProgram, kMessageError);
        return 1;
    }
    if (routeConnector(run, last, q)) obj.m_terminals.push_back(part);
    return 1;
}

// After a connector link drawn by points: the inserts at the start of its first line and at the
// end of every line (of a double line, every second one).
void collectInserts(COrvwObjGR& obj, const LinkRun& run) {
    const std::vector<LinkSegment> lines = SegmentsOf(run.macro, SIZE_MAX);
    const auto take = [&obj](double x, double y) {
        if (const std::uint32_t part = partInSquare(x, y, isInsert))
            obj.m_terminals.push_back(part);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) take(lines[0].x1, lines[0].y1);
        if (run.ctx.doubleLine && i % 2 == 0) continue;
        take(lines[i].x2, lines[i].y2);
    }
}

// Marks every part after the first as not carrying its own position designation.
void joinParts(const COrvwObjGR& obj) {
    for (std::size_t i = 1; i < obj.m_terminals.size(); ++i) {
        const std::uint32_t part = obj.m_terminals[i];
        if (!part) continue;
        const std::uint32_t size = GetMacroParamSize(part);
        if (size < sizeof(ObjGRMacroHead)) {
            ResultNULL();
            continue;
        }
        std::vector<std::uint8_t> block(size);
        ObjGRMacroHead head{};
        if (!GetMacroParam(part, block.data(), size) ||
            (std::memcpy(&head, block.data(), sizeof head), head.tag != kMacroTag)) {
            ResultNULL();
            continue;
        }
        GR_SaveDataOrvwObjGR(part, head.elementId, head.flags | kFlagNoPosition,
                             block.data() + sizeof head,
                             size - static_cast<std::uint32_t>(sizeof head));
    }
}

int countSegments(std::uint32_t macro) {
    const std::uint32_t it = CreateIterator(LT_SEGMENT, macro);
    if (!it) return 0;
    int n = 0;
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

template <class Callback>
void* callbackOf(Callback* callback) {
    return reinterpret_cast<void*>(callback);
}

// Stores the drawn link, or removes it when nothing was drawn.
void finishLink(COrvwObjGR& obj, const LinkRun& run, bool join, bool include) {
    if (countSegments(run.macro) == 0) {
        DeleteObj(run.macro);
        obj.m_refMacro = 0;
        ResultNULL();
        return;
    }
    // The block goes straight onto the link: the parts in m_terminals are no terminals of it.
    if (!GR_SaveDataOrvwObjGR(run.macro, obj.m_id, obj.m_flags, obj.m_pData, obj.m_nDataSize))
        throw LinkFailure();
    if (join && obj.m_terminals.size() >= 2) joinParts(obj);
    if (include && !obj.m_terminals.empty() && obj.m_terminals[0]) {
        if (!AddObjToMacro(obj.m_terminals[0], run.macro)) throw LinkFailure();
    }
    EndEditWith(run.macro);
}

}  // namespace

std::uint32_t DrawMehSvz(COrvwObjGR& obj, bool doubleLine, bool byParts, bool join, bool include) {
    obj.m_nState = 0;
    void* const instance = obj.m_request.instance;
    obj.m_request = {};
    obj.m_request.instance = instance;
    obj.m_nTerminalKind = 0;
    obj.m_terminals.clear();
    if (byParts) {
        obj.m_request.prompt =
            PromptText(obj.m_id == kLinkConnector ? kStrFirstInsert : kStrFirstSwitchingPart);
        obj.m_request.cursor = pointCursorId();
        obj.m_request.callback = callbackOf(&CALLBACKORVSVZUKAZOBJ);
    } else {
        obj.m_request.prompt = PromptText(kStrLinkFirstPoint);
        obj.m_request.cursor = drawCursorId();
        obj.m_request.callback = callbackOf(&CALLBACKORVSVZUKAZPOINT);
        obj.m_phantom = {};
        obj.m_request.firstPointGiven = 0;
    }
    LinkRun run;
    run.elementId = obj.m_id;
    bool macroOpen = false;
    try {
        obj.m_pDrawWnd = new COrvwGRDrawWnd(&obj);
        obj.m_pDrawWnd->Create();
        run.ctx.doubleLine = doubleLine ? 1 : 0;
        g_run = &run;
        // Every line of the link goes into this macro as it is drawn.
        if (!Macro(1)) throw LinkFailure();
        macroOpen = true;
        run.macro = EndObj();
        macroOpen = false;
        if (!run.macro) throw LinkFailure();
        obj.m_refMacro = run.macro;
        double x = 0, y = 0;
        lbCursorProcess(&obj.m_request, &x, &y, byParts ? nullptr : &obj.m_phantom);
        if (obj.m_id == kLinkConnector && !byParts) collectInserts(obj, run);
        finishLink(obj, run, join, include);
    } catch (const std::exception&) {
        if (macroOpen) {
            if (const std::uint32_t half = EndObj()) DeleteObj(half);
        }
        MessageOrvId(kErrProgram, kMessageError);
    }
    g_run = nullptr;
    delete obj.m_pDrawWnd;
    obj.m_pDrawWnd = nullptr;
    obj.m_request.prompt = nullptr;
    obj.Reset();
    return obj.m_nState;
}

std::int32_t LinkByParts(COrvwObjGR& obj, double x, double y) {
    LinkRun* run = g_run;
    if (!run) return 0;
    try {
        const std::int32_t answer = run->elementId == kLinkConnector
                                        ? partOfConnector(*run, obj, x, y)
                                        : partOfSwitching(*run, obj, x, y);
        // The prompt may have changed with the part.
        if (answer) lbChangeProcess(&obj.m_request, nullptr);
        return answer;
    } catch (const std::exception&) {
        MessageOrvId(kErrProgram, kMessageError);
        return 0;
    }
}

std::int32_t LinkByPoints(COrvwObjGR& obj, double* startX, double* startY, double x, double y,
                          double angle) {
    LinkRun* run = g_run;
    if (!run) return 0;
    if (!obj.m_request.firstPointGiven) {
        // The link starts here; from now on a line follows the cursor from its last point.
        obj.m_request.prompt = PromptText(kStrLinkNextPoint);
        obj.m_phantom.type = LB_FANTOM_LINE_ANGLE;
        obj.m_phantom.x = x;
        obj.m_phantom.y = y;
        obj.m_phantom.angle = 0;
        *startX = x;
        *startY = y;
        lbChangeProcess(&obj.m_request, &obj.m_phantom);
        return 1;
    }
    try {
        run->ctx.gap = kPointGap * theApp.m_parData.parDrawObozn.scale;
        const bool switching = run->elementId == kLinkSwitching;
        const bool first = obj.m_terminals.empty();
        std::uint32_t atStart = 0, atEnd = 0;
        std::uint32_t so = obj.m_nTerminalKind, eo = 0;
        if (switching) {
            if (first) {
                atStart = partInSquare(*startX, *startY, isSwitchingPart);
                if (!orientationAt(atStart, &so)) return 1;
            }
            atEnd = partInSquare(x, y, isSwitchingPart);
            if (!orientationAt(atEnd, &eo)) return 1;
        }
        if (!DrawLinkPiece(run->ctx, run->macro, startX, startY, x, y, angle, so, eo)) return 1;
        if (switching) {
            // One entry per point of the link, an empty one where no part lies.
            if (first) obj.m_terminals.push_back(atStart);
            obj.m_terminals.push_back(atEnd);
            obj.m_nTerminalKind = eo;
        }
        return 1;
    } catch (const std::exception&) {
        MessageOrvId(kErrProgram, kMessageError);
        return 0;
    }
}

namespace {
// The point handlers of the link process, as the host's callbacks reach them.
const Binding kLinkByParts{placementSeams().linkByParts, LinkByParts};
const Binding kLinkByPoints{placementSeams().linkByPoints, LinkByPoints};
}  // namespace

}  // namespace orvw

std::uint32_t GR_CreateAndDrawFantomMehSvz(std::uint8_t doubleLine, std::uint8_t byParts,
                                           std::uint8_t join, std::uint8_t include) {
    return orvw::guardExport(orvw::FailCurrentPass, 0, [&]() -> std::uint32_t {
        orvw::COrvwObjGR* obj = orvw::CurrentObjGR();
        if (!obj) return 0;
        return orvw::DrawMehSvz(*obj, doubleLine != 0, byParts != 0, join != 0, include != 0);
    });
}
