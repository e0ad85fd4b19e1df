#include "pointing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "host/format.h"
#include "host/geometry.h"

namespace limbor {

namespace {

using plat::host::Model;
using plat::host::ObjType;
using plat::host::Ref;

bool isSymbol(const Model& model, Ref r) {
    const plat::host::Extra* e = model.findExtra(r);
    return model.exists(r) && e && e->macroParams;
}

// A macro that carries no library's parameters: objects the person (or a library, fitting a
// housing onto a symbol) joined into one.
bool isGroup(const Model& model, Ref r) {
    return model.exists(r, ObjType::Macro) && !isSymbol(model, r);
}

// The symbols `r` is or holds in its groups, in drawing order. The model keeps contents within
// kMaxNesting levels, so the walk is as deep at most.
void collect(const Model& model, Ref r, std::vector<Ref>& out) {
    if (isSymbol(model, r)) {
        out.push_back(r);
        return;
    }
    if (!isGroup(model, r)) return;
    for (Ref c : model.children(r)) collect(model, c, out);
}

// The top-level objects of `doc` that may come within kPickRadius of (x, y), in drawing order.
std::vector<Ref> candidates(const Model& model, Ref doc, double x, double y) {
    if (!model.document(doc)) return {};
    // As the host's own nearest-object search does: a margin for the rounding of extents.
    const double pad = kPickRadius + 1e-6 * (1 + std::max(std::fabs(x), std::fabs(y)));
    return model.near(model.document(doc)->ref, {x - pad, y - pad, x + pad, y + pad});
}

// Of `objects` (in drawing order), the nearest to (x, y) within kPickRadius, the later on a tie.
Ref nearest(const Model& model, const std::vector<Ref>& objects, double x, double y) {
    Ref best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (Ref r : objects) {
        const double d = plat::host::distanceTo(model, r, x, y);
        if (d <= kPickRadius && d <= bestDistance) {
            best = r;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

std::vector<Ref> pointableSymbols(const Model& model, Ref doc) {
    std::vector<Ref> out;
    if (const plat::host::Document* d = model.document(doc))
        for (Ref r : d->objects) collect(model, r, out);
    return out;
}

Ref symbolAt(const Model& model, Ref doc, double x, double y) {
    std::vector<Ref> symbols;
    for (Ref r : candidates(model, doc, x, y)) collect(model, r, symbols);
    return nearest(model, symbols, x, y);
}

namespace {

// The points of what `r` draws that a person would click, into `lines` (on its lines, arcs and
// circles: the middle of a segment, then its ends), `texts` (the middle of a text's box) and
// `points` (its point objects), in drawing order; kMostPoints of each kind at most.
constexpr std::size_t kMostPoints = 64;
using Points = std::vector<std::pair<double, double>>;

void pointsOf(const Model& model, Ref r, Points& lines, Points& texts, Points& points) {
    if (!model.exists(r)) return;
    const plat::host::Object& o = model.obj(r);
    const auto& v = o.v;
    const auto add = [](Points& to, double x, double y) {
        if (to.size() < kMostPoints) to.emplace_back(x, y);
    };
    switch (o.type) {
        case ObjType::Segment:
            add(lines, (v[0] + v[2]) / 2, (v[1] + v[3]) / 2);
            add(lines, v[0], v[1]);
            add(lines, v[2], v[3]);
            return;
        case ObjType::Circle:
            add(lines, v[0], v[1] + v[2]);
            add(lines, v[0], v[1] - v[2]);
            return;
        case ObjType::Arc: {
            // Its middle, then its ends, on the circle it is drawn on.
            double start, sweep;
            plat::host::ccwSweep(o, start, sweep);
            for (const double a : {start + sweep / 2, start, start + sweep})
                add(lines, v[0] + v[2] * plat::host::cosD(a), v[1] + v[2] * plat::host::sinD(a));
            return;
        }
        case ObjType::Text:
        case ObjType::Paragraph:
            if (const auto rc = plat::host::extent(model, r))
                add(texts, (rc->x1 + rc->x2) / 2, (rc->y1 + rc->y2) / 2);
            return;
        case ObjType::Point:
            add(points, v[0], v[1]);
            return;
        default:
            break;
    }
    if (!plat::host::isCompound(o.type)) return;
    for (Ref c : model.children(r)) {
        if (lines.size() >= kMostPoints && texts.size() >= kMostPoints &&
            points.size() >= kMostPoints)
            return;
        pointsOf(model, c, lines, texts, points);
    }
}

// A number as the listing writes it, read back.
double asWritten(double v) {
    return std::strtod(plat::host::num(v).c_str(), nullptr);
}

// Whether symbolAt takes `symbol` at (x, y), found with as few distances as it takes: the symbol
// comes within kPickRadius, and no other comes nearer, nor one drawn later as near. Those drawn
// later are looked at first, so that a symbol under others drawn over it is told at once.
bool takes(const Model& model, Ref doc, Ref symbol, double x, double y) {
    std::vector<Ref> symbols;
    for (Ref r : candidates(model, doc, x, y)) collect(model, r, symbols);
    const auto self = std::find(symbols.begin(), symbols.end(), symbol);
    if (self == symbols.end()) return false;
    const double own = plat::host::distanceTo(model, symbol, x, y);
    if (own > kPickRadius) return false;
    for (auto other = symbols.end(); other != symbols.begin();) {
        --other;
        if (other == self) continue;
        const double d = plat::host::distanceTo(model, *other, x, y);
        if (d < own || (other > self && d <= own)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::pair<double, double>> pointOf(const Model& model, Ref doc, Ref symbol) {
    Points lines, texts, points, tried;
    pointsOf(model, symbol, lines, texts, points);
    for (const Points* list : {&lines, &texts, &points})
        for (const auto& [x, y] : *list) {
            const std::pair<double, double> written(asWritten(x), asWritten(y));
            if (std::find(tried.begin(), tried.end(), written) != tried.end()) continue;
            tried.push_back(written);
            if (takes(model, doc, symbol, written.first, written.second)) return written;
        }
    return std::nullopt;
}

Ref hostObjectAt(const Model& model, Ref doc, double x, double y, bool linesToo) {
    std::vector<Ref> own;
    for (Ref r : candidates(model, doc, x, y)) {
        if (!model.exists(r)) continue;
        const ObjType t = model.obj(r).type;
        if (t == ObjType::Text || (linesToo && t == ObjType::Segment)) own.push_back(r);
    }
    return nearest(model, own, x, y);
}

namespace {

// Each count takes the model's notes as a reader of its own.
std::uint64_t newReader() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Whether what lies at `r` lies where a person can point: in the list of `doc`, or within groups
// that do.
bool reachable(const Model& model, Ref doc, Ref r) {
    for (std::size_t level = 0; level <= plat::host::kMaxNesting; ++level) {
        if (!model.exists(r)) return false;
        const Ref parent = model.obj(r).parent;
        if (parent == 0) return model.listOrder(doc, r) != 0;
        if (!isGroup(model, parent)) return false;
        r = parent;
    }
    return false;
}

// The top-level object `r` lies in (`r` itself at the top level).
Ref topOf(const Model& model, Ref r) {
    for (std::size_t level = 0; level <= plat::host::kMaxNesting; ++level) {
        const Ref parent = model.obj(r).parent;
        if (parent == 0 || !model.exists(parent)) return r;
        r = parent;
    }
    return r;
}

// The marks of one update.
enum Mark : std::uint8_t { Touched = 1, Fresh = 2, Gone = 4 };

}  // namespace

SymbolCount::SymbolCount() : reader_(newReader()) {}

SymbolCount::SymbolCount(const SymbolCount& other)
    : reader_(newReader()), doc_(other.doc_), order_(other.order_), counted_(other.counted_) {}

SymbolCount& SymbolCount::operator=(const SymbolCount& other) {
    if (this != &other) {
        reader_ = newReader();
        doc_ = other.doc_;
        order_ = other.order_;
        counted_ = other.counted_;
    }
    return *this;
}

void SymbolCount::setCounted(Ref r, bool on) {
    if (r >= counted_.size()) counted_.resize(r + 1 + r / 2, 0);
    counted_[r] = on ? 1 : 0;
}

SymbolCount::Difference SymbolCount::wholeDifference(const Model& model) const {
    Difference d;
    const std::vector<Ref> now = pointableSymbols(model, doc_);
    std::vector<std::uint8_t> present(model.objectCount(), 0);
    for (Ref r : now) present[r] = 1;
    for (Ref r : order_)
        if (r >= present.size() || !present[r]) d.gone.push_back(r);
    for (Ref r : now)
        if (!counted(r)) d.fresh.push_back(r);
    return d;
}

SymbolCount::Difference SymbolCount::notedDifference(const Model& model,
                                                     const std::vector<Ref>& touched) {
    Difference d;
    const std::size_t size = model.objectCount();
    if (marks_.size() < size) marks_.resize(size, 0);
    for (Ref r : touched)
        if (r < size) marks_[r] |= Touched;
    const auto gone = [&](Ref r) {
        if (!(marks_[r] & Gone)) d.gone.push_back(r);
        marks_[r] |= Gone;
    };
    // What lies in a touched object is looked at through the outermost touched object around
    // it: whether a symbol can be pointed at depends on everything around it.
    std::vector<std::pair<Ref, bool>> todo;
    for (Ref r : touched) {
        if (r >= size) continue;
        if (!model.exists(r) || !plat::host::isDrawable(model.obj(r).type)) {
            if (counted(r)) gone(r);
            continue;
        }
        // A host's own text or line holds no symbol and is none: where it lies does not matter
        // to the count, which does not ask.
        if (!plat::host::isCompound(model.obj(r).type) && !isSymbol(model, r)) {
            if (counted(r)) gone(r);
            continue;
        }
        bool covered = false;
        for (Ref p = model.obj(r).parent; p && !covered && model.exists(p); p = model.obj(p).parent)
            covered = (marks_[p] & Touched) != 0;
        if (covered) continue;
        todo.emplace_back(r, reachable(model, doc_, r));
        while (!todo.empty()) {
            const auto [x, reach] = todo.back();
            todo.pop_back();
            const bool pointable = reach && isSymbol(model, x);
            if (pointable && !counted(x) && !(marks_[x] & Fresh)) {
                marks_[x] |= Fresh;
                d.fresh.push_back(x);
            }
            if (!pointable && counted(x)) gone(x);
            if (!plat::host::isCompound(model.obj(x).type)) continue;
            const bool inside = reach && isGroup(model, x);
            for (Ref c : model.children(x))
                if (c < size && model.exists(c)) todo.emplace_back(c, inside);
        }
    }
    // The new symbols in drawing order: by the order of their top-level objects in the
    // document's list, and within one as the walk of the count meets them.
    std::vector<std::pair<std::uint64_t, Ref>> tops;
    for (Ref f : d.fresh) {
        const Ref top = topOf(model, f);
        tops.emplace_back(model.listOrder(doc_, top), top);
    }
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    std::vector<Ref> inOrder, within;
    inOrder.reserve(d.fresh.size());
    for (const auto& [order, top] : tops) {
        within.clear();
        collect(model, top, within);
        for (Ref s : within)
            if (marks_[s] & Fresh) {
                inOrder.push_back(s);
                marks_[s] &= static_cast<std::uint8_t>(~Fresh);
            }
    }
    for (Ref r : touched)
        if (r < size) marks_[r] = 0;
    for (Ref r : d.fresh) marks_[r] = 0;
    for (Ref r : d.gone) marks_[r] = 0;
    d.fresh = std::move(inOrder);
    return d;
}

const std::vector<Ref>& SymbolCount::update(Model& model, Ref doc, Ref replaced) {
    const Model::Changes changes = model.takeChanges(reader_);
    const bool whole = doc != doc_ || changes.everything ||
                       std::find(changes.documents.begin(), changes.documents.end(), doc) !=
                           changes.documents.end();
    if (doc != doc_) {
        // A document new to the count is counted in drawing order.
        doc_ = doc;
        order_.clear();
        counted_.clear();
    }
    const Difference d = whole ? wholeDifference(model) : notedDifference(model, changes.touched);
    std::size_t taken = 0;
    if (!d.gone.empty()) {
        for (Ref r : d.gone) setCounted(r, false);
        // The symbols that stay keep their order; the symbol the action was about, gone, has
        // its place taken by the first new one.
        std::size_t kept = 0;
        for (Ref r : order_) {
            if (counted(r))
                order_[kept++] = r;
            else if (r == replaced && taken < d.fresh.size())
                order_[kept++] = d.fresh[taken++];
        }
        order_.resize(kept);
    }
    order_.insert(order_.end(), d.fresh.begin() + static_cast<std::ptrdiff_t>(taken),
                  d.fresh.end());
    for (Ref r : d.fresh) setCounted(r, true);
    return order_;
}

}  // namespace limbor
