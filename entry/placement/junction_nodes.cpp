// The services that run after a symbol was stored in the document: snapping a point onto a
// junction node near it, drawing a junction node where more than two connections meet, and
// correcting the contact under a stored contact-function mark.
#include <algorithm>
#include <cstring>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "hotpoints/hot_point_set.h"
#include "orvw2_exports.h"
#include "orvw_ids.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"

namespace orvw {

namespace {

// The junction node is a library symbol of its own: a dot with one reference point.
constexpr std::uint32_t kNodeId = 1519;
constexpr std::uint32_t kNodeFlags = 0x1B81B1;
// The contact that a contact-function mark is drawn onto, and the element that corrects it.
constexpr std::uint32_t kContactId = 2601;
constexpr std::int32_t kContactFunctionId = 2719;

// Half the side of the square searched for a node to snap to, and for the connections that
// meet at a point (mm).
constexpr double kSnapReach = 2.0;
constexpr double kNodeReach = 1.0;
// A point this close to a line lies on it; farther from both ends the line passes through.
constexpr double kOnLine = 0.01;
// The stored mark is moved this far away while the object under it is searched.
constexpr double kMoveAside = 1000.0;

constexpr std::int32_t kCrossing = 3;  // selection mode: inside the rectangle or crossing it
constexpr std::uint32_t kSegmentSize = 34;
constexpr std::uint32_t kCircleSize = 26;
constexpr std::uint32_t kPointHotPoints = 0x7;  // hot points of types 1 to 3

double readDouble(const unsigned char* bytes, std::size_t at) {
    double v = 0;
    std::memcpy(&v, bytes + at, sizeof v);
    return v;
}

// The document objects crossing the square of half side `reach` around (x, y), collected into
// a document group. The group is released with ClearGroup: deleting it would delete the
// objects from the document.
class Selection {
  public:
    Selection(double x, double y, double reach) : group_(NewGroup(0)) {
        SelectByRect(group_, kCrossing, x - reach, y - reach, x + reach, y + reach);
        // Ended at once, so that nothing drawn later joins the selection.
        EndGroup();
    }
    ~Selection() {
        if (group_) ClearGroup(group_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    std::uint32_t group() const { return group_; }
    bool empty() const { return !group_ || !ExistGroupObj(group_); }

  private:
    std::uint32_t group_;
};

// Walks the objects of `type` directly in `container` while `fn` answers true.
template <typename Fn>
void walk(std::int32_t type, std::uint32_t container, Fn fn) {
    const std::uint32_t it = CreateIterator(type, container);
    if (!it) return;
    for (std::uint32_t obj = MoveIterator(it, 'F'); obj && fn(obj); obj = MoveIterator(it, 'N')) {
    }
    DeleteIterator(it);
}

// The element id and flags of a library symbol; false for any other object.
bool librarySymbol(std::uint32_t object, std::uint32_t* id, std::uint32_t* flags) {
    const bool ok = GR_GetMacroParamOrvFunck(object, flags, id);
    // An object without a block leaves the host's error state set; it is no failure here.
    if (!ok) ResultNULL();
    return ok;
}

// The centre of the first circle inside `macro`.
bool firstCircleCentre(std::uint32_t macro, double* x, double* y) {
    bool found = false;
    walk(LT_CIRCLE, macro, [&](std::uint32_t circle) {
        unsigned char rec[kCircleSize] = {};
        if (GetObjParam(circle, rec, kCircleSize, -1)) {
            *x = readDouble(rec, 0);
            *y = readDouble(rec, 8);
            found = true;
        }
        return false;  // only the first circle counts
    });
    return found;
}

// How many connections segment `segment` brings to (x, y): 0 when it does not reach the
// point, 1 when it ends there, 2 when it passes through.
int segmentConnections(std::uint32_t segment, double x, double y) {
    unsigned char rec[kSegmentSize] = {};
    if (!GetObjParam(segment, rec, kSegmentSize, -1)) return 0;
    const double x1 = readDouble(rec, 0), y1 = readDouble(rec, 8);
    const double x2 = readDouble(rec, 16), y2 = readDouble(rec, 24);
    const bool counted = DistancePntLine(x, y, x1, y1, x2, y2) < kOnLine ||
                         CoincidencePntPnt(x, y, x1, y1) || CoincidencePntPnt(x, y, x2, y2);
    if (!counted) return 0;
    const bool through =
        DistancePntPnt(x, y, x1, y1) > kOnLine && DistancePntPnt(x, y, x2, y2) > kOnLine;
    return through ? 2 : 1;
}

// Whether one of the hot points of the placed symbol `macro` lies at (x, y).
bool pinAt(std::uint32_t macro, double x, double y) {
    const CHotPointSet pins(macro, kPointHotPoints);
    return std::any_of(pins.points.begin(), pins.points.end(), [&](const CHotPoint& hp) {
        return CoincidencePntPnt(hp.x, hp.y, x, y) != 0;
    });
}

// Moves (x, y) onto the centre of the first junction node within reach.
bool snapToJunctionNode(double* x, double* y) {
    const Selection selection(*x, *y, kSnapReach);
    bool snapped = false;
    walk(LT_MACRO, selection.group(), [&](std::uint32_t macro) {
        std::uint32_t id = 0;
        if (!librarySymbol(macro, &id, nullptr) || id != kNodeId) return true;
        double cx = 0, cy = 0;
        if (firstCircleCentre(macro, &cx, &cy)) {
            *x = cx;
            *y = cy;
            snapped = true;
        }
        return false;
    });
    return snapped;
}

// The hot points of a placed symbol snap to nodes with the same rule when their drag ends.
[[maybe_unused]] const bool kSnapRegistered = (g_snapHotPointToNode = &snapToJunctionNode, true);

}  // namespace

bool COrvwObjGR::SnapToNode(double* x, double* y) {
    return snapToJunctionNode(x, y);
}

void COrvwObjGR::DrawAutoNode(double x, double y) {
    const Selection selection(x, y, kNodeReach);
    if (selection.empty()) return;
    int c = 0;
    walk(LT_ALL, selection.group(), [&](std::uint32_t object) {
        switch (GetObjType(object)) {
            case LT_SEGMENT:
                c += segmentConnections(object, x, y);
                break;
            case LT_MACRO: {
                std::uint32_t id = 0, flags = 0;
                const bool symbol = librarySymbol(object, &id, &flags);
                if (symbol && (id == kNodeId || (flags & kFlagNoJunction)))
                    c = -1;  // a node is there already, or the symbol wants none
                else if (pinAt(object, x, y))
                    ++c;
                else
                    c = -1;  // a symbol touches the point without a pin there
                break;
            }
            default:
                break;
        }
        return c > -1;
    });
    if (c <= 2) return;

    Mtr(x, y, 0.0, theApp.m_parData.parDrawObozn.scale);
    Macro(1);
    UzelOrv(0.0, 0.0);
    const std::uint32_t node = EndObj();
    DeleteMtr();
    if (!node) return;
    CHotPointSet points;
    points.Add(x, y, kHotReference, nullptr, 0, nullptr);
    points.CreateHotPoints(node, false);
    GR_SaveDataOrvwObjGR(node, kNodeId, kNodeFlags, nullptr, 0);
}

void COrvwObjGR::CorrectContactUnder() {
    const std::uint32_t mark = m_refMacro;
    double rect[4] = {};
    if (!mark || !ExistObj(mark) || !GetObjGabaritRect(mark, rect)) {
        ResultNULL();
        return;
    }
    // The rectangle is given in sheet millimetres, the units the search near a point takes.
    const double cx = (rect[0] + rect[2]) / 2, cy = (rect[1] + rect[3]) / 2;
    const double reach = std::max(rect[2] - rect[0], rect[3] - rect[1]);
    MoveObj(mark, kMoveAside, 0.0);
    const std::uint32_t under = lbGetObjNearPoint(cx, cy, reach);
    MoveObj(mark, -kMoveAside, 0.0);

    if (!under || under == mark) {
        MessageOrvId(kErrNoContact, kMessageNotice);
        return;
    }
    std::uint32_t id = 0;
    if (GetObjType(under) != LT_MACRO || !librarySymbol(under, &id, nullptr)) {
        ResultNULL();
        ErrorOboznahenie(under);
        return;
    }
    if (id == kContactId) {
        ResultNULL();
        const auto& correct = symbolLibrarySeams().createFantomUkazaniem;
        if (correct) correct(kContactFunctionId, nullptr, under, static_cast<std::int32_t>(m_id));
        m_errorId = 0;
        return;
    }
    LightObj(under, 1);
    MessageOrvId(kErrNotAContact, kMessageNotice);
    LightObj(under, 0);
}

}  // namespace orvw
