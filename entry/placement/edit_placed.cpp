// Editing a placed symbol: its stored block is read into the current symbol object, the placed
// macro is deleted and the cycle draws the symbol again from that block, with the parameter
// dialog when the settings ask for it. The host's state brings the placed symbol back when
// nothing was stored.
//
// What was joined into the placed symbol after it was placed (a mechanical link included into a
// contact, a function mark or a housing joined into it from the placement window, a host object
// added to it) lies in its macro after the symbol's own drawing, which ends with the point
// objects of its hot points. The edit keeps copies of those objects aside, out of the document,
// and puts them into the symbol that the edit stores, moved, turned and mirrored as its hot
// points show the symbol was: fixed where it was, they are where they were. A symbol that was
// itself joined into a macro (a group with the housing fitted onto it, another symbol) goes back
// into that macro.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "hotpoints/hot_point_set.h"
#include "orvw_ids.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"

namespace orvw {

namespace {

using Point = std::complex<double>;

// The hot points that are point objects of the macro: types 1 to 3.
constexpr std::uint32_t kPointHotPoints = 0x7;
// Two places of a hot point closer than this are one (mm).
constexpr double kSamePlace = 1e-6;

// How the symbol stored by the edit lies against the one it replaces: a point z of the old one
// goes to to + k (m(z) - from), where m mirrors about the horizontal line through `from` when
// `mirrored`, and k turns by `angle` degrees and scales by `scale`.
struct Motion {
    Point from, to;
    double scale = 1, angle = 0;
    bool mirrored = false;

    bool shiftOnly() const { return !mirrored && scale == 1 && angle == 0; }
    Point apply(Point z) const {
        const Point m = mirrored ? from + std::conj(z - from) : z;
        return to + std::polar(scale, angle * std::numbers::pi / 180) * (m - from);
    }
};

// What an edit keeps of the placed symbol it redraws, until the edit stores a symbol.
struct Kept {
    std::uint32_t group = 0;            // temporary group of the copies, out of the document
    std::uint32_t symbol = 0;           // the copy of the placed symbol as the document held it
    std::vector<std::uint32_t> joined;  // the copies, in the order they lay in the symbol
    std::vector<Point> points;          // the symbol's hot points on the sheet, in order
    std::uint32_t holder = 0;           // the macro that held the symbol, 0 at the top level
};

Kept* g_kept = nullptr;

void clearHostError() {
    if (ReturnResult() != LR_OK) ResultNULL();
}

void restoreHostState() {
    const HostEditSeams& s = hostEditSeams();
    if (s.currentState && s.restoreState) s.restoreState(s.currentState());
}

// The objects that `container` holds directly, of `type` (LT_ALL: every one), in order.
std::vector<std::uint32_t> contentsOf(std::uint32_t container, std::int32_t type) {
    std::vector<std::uint32_t> out;
    const std::uint32_t it = CreateIterator(type, container);
    if (!it) return out;
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) out.push_back(o);
    DeleteIterator(it);
    return out;
}

// The macro among `macro` and what it holds that holds `object` directly, 0 when none does.
std::uint32_t holderWithin(std::uint32_t macro, std::uint32_t object) {
    const std::vector<std::uint32_t> inner = contentsOf(macro, LT_MACRO);
    if (std::find(inner.begin(), inner.end(), object) != inner.end()) return macro;
    for (std::uint32_t m : inner)
        if (const std::uint32_t holder = holderWithin(m, object)) return holder;
    return 0;
}

// The macro that holds `object` directly, 0 when it lies at the top level of the document. A
// macro holding it meets its extent, so only the objects that meet it are searched.
std::uint32_t holderOf(std::uint32_t object) {
    double box[4] = {};
    const std::uint32_t group = GetObjGabaritRect(object, box) ? NewGroup(0) : 0;
    if (!group) {
        clearHostError();
        return 0;
    }
    EndGroup();
    std::uint32_t holder = 0;
    if (SelectByRect(group, 3, box[0], box[1], box[2], box[3])) {
        const std::vector<std::uint32_t> top = contentsOf(group, LT_MACRO);
        if (std::find(top.begin(), top.end(), object) == top.end())
            for (std::uint32_t m : top)
                if ((holder = holderWithin(m, object)) != 0) break;
    }
    ClearGroup(group);
    clearHostError();
    return holder;
}

// The places of the hot points of the placed `macro` that are its point objects, in order, and
// those objects.
std::vector<Point> hotPointsOf(std::uint32_t macro, std::vector<std::uint32_t>* objects = nullptr) {
    const CHotPointSet set(macro, kPointHotPoints);
    clearHostError();
    std::vector<Point> out;
    for (const CHotPoint& hp : set.points) {
        out.emplace_back(hp.x, hp.y);
        if (objects) objects->push_back(hp.refObj);
    }
    return out;
}

// A turn in degrees, whole quarter turns kept exact: [0, 360).
double turnOf(Point k) {
    double angle = std::arg(k) * 180 / std::numbers::pi;
    if (std::fabs(angle - std::round(angle)) < 1e-9) angle = std::round(angle);
    if (angle < 0) angle += 360;
    return angle >= 360 ? angle - 360 : angle;
}

double scaleOf(Point k) {
    const double scale = std::abs(k);
    return std::fabs(scale - 1) < 1e-12 ? 1.0 : scale;
}

bool samePlace(Point a, Point b) {
    return std::abs(a - b) < kSamePlace;
}

// The motion that takes each of the hot points `was` onto the one of `is` in its place, the
// first ones of both paired in order; when none does (the symbol's drawing changed in the edit,
// or it has no hot points), the motion that leaves everything where it was.
Motion motionBetween(const std::vector<Point>& was, const std::vector<Point>& is) {
    const std::size_t n = std::min(was.size(), is.size());
    if (n == 0) return {};
    const Point p = was[0], q = is[0];
    const auto fits = [&](const Motion& m) {
        for (std::size_t i = 0; i < n; ++i)
            if (!samePlace(m.apply(was[i]), is[i])) return false;
        return true;
    };
    // The first hot point apart from the first one in both places gives the turn and the scale.
    std::size_t j = 1;
    while (j < n && (samePlace(was[j], p) || samePlace(is[j], q))) ++j;
    if (j == n) {
        const Motion shift{p, q};
        return fits(shift) ? shift : Motion{};
    }
    const Point turned = (is[j] - q) / (was[j] - p);
    const Motion direct{p, q, scaleOf(turned), turnOf(turned), false};
    if (fits(direct)) return direct;
    const Point flipped = (is[j] - q) / std::conj(was[j] - p);
    const Motion mirrored{p, q, scaleOf(flipped), turnOf(flipped), true};
    if (fits(mirrored)) return mirrored;
    return {};
}

// Copies the kept object `kept` with `motion` where new objects go.
void placeCopy(std::uint32_t kept, const Motion& motion) {
    if (motion.shiftOnly()) {
        const Point d = motion.to - motion.from;
        CopyObj(kept, 0, 0, d.real(), d.imag(), 1.0, 0.0);
        return;
    }
    if (motion.mirrored)
        lbSymmetryObj(kept, motion.from.real(), motion.from.imag(), motion.from.real() + 1,
                      motion.from.imag(), 0);
    CopyObj(kept, motion.from.real(), motion.from.imag(), motion.to.real(), motion.to.imag(),
            motion.scale, motion.angle);
}

// Keeps what an edit carries over of the placed symbol `macro`, before it is deleted.
void keep(std::uint32_t macro, Kept& kept) {
    kept.holder = holderOf(macro);
    std::vector<std::uint32_t> hotPointObjects;
    kept.points = hotPointsOf(macro, &hotPointObjects);
    // The symbol's own drawing ends with its last hot point object; a symbol without hot points
    // cannot tell what came later, so nothing is taken for joined.
    const std::vector<std::uint32_t> contents = contentsOf(macro, LT_ALL);
    std::size_t after = contents.size();
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (std::find(hotPointObjects.begin(), hotPointObjects.end(), contents[i]) !=
            hotPointObjects.end())
            after = i + 1;
    // Copies drawn while a temporary group collects are no part of the document. The symbol
    // itself is copied too, for its creator to read what it drew (GR_GetEditedSymbol).
    kept.group = NewGroup(1);
    if (kept.group) {
        kept.symbol = CopyObj(macro, 0, 0, 0, 0, 1.0, 0.0);
        for (std::size_t i = after; i < contents.size(); ++i)
            if (const std::uint32_t copy = CopyObj(contents[i], 0, 0, 0, 0, 1.0, 0.0))
                kept.joined.push_back(copy);
        EndGroup();
    }
    clearHostError();
}

// The end of an edit, stored or given up: the copies go.
class KeptScope {
  public:
    explicit KeptScope(Kept& kept) : kept_(kept) { g_kept = &kept_; }
    ~KeptScope() {
        if (g_kept == &kept_) g_kept = nullptr;
        if (kept_.group) ClearGroup(kept_.group);
        clearHostError();
    }
    KeptScope(const KeptScope&) = delete;
    KeptScope& operator=(const KeptScope&) = delete;

  private:
    Kept& kept_;
};

}  // namespace

std::uint32_t EditedSymbolCopy() {
    return g_kept ? g_kept->symbol : 0;
}

void EndEditWith(std::uint32_t macro) {
    theApp.m_refMacroEdit = 0;
    Kept* kept = std::exchange(g_kept, nullptr);
    if (!kept || !macro || !ExistObj(macro)) return;
    if (!kept->joined.empty()) {
        const Motion motion = motionBetween(kept->points, hotPointsOf(macro));
        if (lbOpenMacro(macro)) {
            for (std::uint32_t copy : kept->joined) placeCopy(copy, motion);
            EndObj();
        }
    }
    // Only a symbol stored at the top level takes the place of the edited one in its holder:
    // one that the placement joined into another macro already has its place.
    if (kept->holder && ExistObj(kept->holder) && holderOf(macro) == 0)
        AddObjToMacro(kept->holder, macro);
    clearHostError();
}

void COrvwObjGR::EditPlacedSymbol(std::uint32_t macro) {
    if (!ReadBlock(macro)) {
        const auto id = static_cast<std::int32_t>(m_errorId);
        MessageOrvId(id > 0 ? id : kErrProgram, kMessageError);
        return;
    }
    // While a placed symbol is edited its first button does not bring the dialog back.
    m_flags &= ~kFlagFinishAndDialog;
    const std::uint32_t mode =
        theApp.m_parData.parEditObozn.paramsBeforeEdit ? kModeEdit : kModeRedraw;
    if (const auto& before = hostEditSeams().beforeEdit) before(0, 1);
    restoreHostState();
    ClearGroup(0);
    Kept kept;
    {
        const KeptScope scope(kept);
        keep(macro, kept);
        DeleteObj(macro);
        CreateAndDraw(mode, m_id);
    }
    if (theApp.m_refMacroEdit) restoreHostState();
}

}  // namespace orvw
