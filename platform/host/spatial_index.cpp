#include "host/spatial_index.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "host/geometry.h"
#include "host/model.h"

namespace plat::host {

namespace {

// A cell is larger than a symbol's pin and smaller than most symbols: the searches of
// placement look at one to four cells.
constexpr double kCell = 8.0;
// Objects that would take more cells than this are kept in a list of their own.
constexpr std::int64_t kMaxCells = 256;
// Cells are numbered within this range of the sheet; an extent beyond it is wide.
constexpr double kReach = 1e12;
// Extents are filed a little wider than they are: the exact tests count points within a
// rounding error of a border as on it.
constexpr double kPad = 1e-6;

std::int64_t cellOf(double v) {
    return static_cast<std::int64_t>(std::floor(v / kCell));
}

std::uint64_t cellKey(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xFFFFFFFFu);
}

bool meets(const IndexBox& a, const IndexBox& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool withinReach(const IndexBox& b) {
    return b.x1 > -kReach && b.y1 > -kReach && b.x2 < kReach && b.y2 < kReach;
}

// The cells of a box, or false when they are too many or the box lies beyond the numbered
// range (or is not finite).
bool cellRange(const IndexBox& b, std::int64_t& x1, std::int64_t& y1, std::int64_t& x2,
               std::int64_t& y2) {
    if (!withinReach(b)) return false;
    x1 = cellOf(b.x1);
    y1 = cellOf(b.y1);
    x2 = cellOf(b.x2);
    y2 = cellOf(b.y2);
    return (x2 - x1 + 1) * (y2 - y1 + 1) <= kMaxCells;
}

}  // namespace

void SpatialIndex::clear() {
    marked_.clear();
    touched_.clear();
    order_.clear();
    lastOrder_ = 0;
    docs_.clear();
    filed_.clear();
    cells_.clear();
    wide_.clear();
}

void SpatialIndex::erased(Ref doc, Ref r) {
    if (r < order_.size()) order_[r] = 0;
    if (auto it = docs_.find(doc); it != docs_.end() && it->second.sequenced > 0)
        --it->second.sequenced;
    touch(r);
}

void SpatialIndex::resetDocument(Ref doc) {
    // Its entries are ordered again from its list at the next search; the objects of the old
    // list that are no longer in it lose their place when they are filed anew.
    docs_.erase(doc);
    for (auto& [r, f] : filed_) touch(r);
}

void SpatialIndex::unfile(Ref r) {
    auto it = filed_.find(r);
    if (it == filed_.end()) return;
    const Filed f = it->second;
    filed_.erase(it);
    if (f.wide) {
        std::erase(wide_, r);
        return;
    }
    std::int64_t x1, y1, x2, y2;
    cellRange(f.box, x1, y1, x2, y2);
    for (std::int64_t cx = x1; cx <= x2; ++cx)
        for (std::int64_t cy = y1; cy <= y2; ++cy) {
            auto cell = cells_.find(cellKey(cx, cy));
            if (cell == cells_.end()) continue;
            auto& refs = cell->second;
            if (auto at = std::find(refs.begin(), refs.end(), r); at != refs.end()) {
                *at = refs.back();
                refs.pop_back();
            }
            if (refs.empty()) cells_.erase(cell);
        }
}

void SpatialIndex::file(Ref r, const IndexBox& box) {
    Filed f{box, false};
    std::int64_t x1, y1, x2, y2;
    if (!cellRange(box, x1, y1, x2, y2)) {
        f.wide = true;
        wide_.push_back(r);
    } else {
        for (std::int64_t cx = x1; cx <= x2; ++cx)
            for (std::int64_t cy = y1; cy <= y2; ++cy) cells_[cellKey(cx, cy)].push_back(r);
    }
    filed_[r] = f;
}

void SpatialIndex::refresh(const Model& m, Ref doc) {
    if (const Document* d = m.document(doc)) {
        DocState& state = docs_[doc];
        // Entries only ever leave the list through the model, which tells: a shorter list
        // than counted is one replaced behind the index's back, ordered again as a whole.
        if (d->objects.size() < state.sequenced) state.sequenced = 0;
        if (state.sequenced == 0)
            for (Ref r : d->objects)
                if (r < order_.size()) order_[r] = 0;
        for (std::size_t i = state.sequenced; i < d->objects.size(); ++i) {
            const Ref r = d->objects[i];
            if (r >= order_.size()) order_.resize(r + 1 + r / 2, 0);
            order_[r] = ++lastOrder_;
            touch(r);
        }
        state.sequenced = d->objects.size();
    }
    std::vector<Ref> touched;
    touched.swap(touched_);
    // Each object is filed by its top-level object, which alone is searched: the tops of the
    // touched objects are filed anew once each, however many of their contents were touched.
    std::vector<Ref> tops;
    tops.reserve(touched.size());
    for (Ref r : touched) {
        marked_[r] = false;
        Ref top = r;
        for (std::size_t depth = 0; depth < m.objectCount() && m.exists(top); ++depth) {
            const Ref parent = m.obj(top).parent;
            if (parent == 0 || parent >= m.objectCount()) break;
            top = parent;
        }
        if (top != r) unfile(r);
        tops.push_back(top);
    }
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    for (Ref top : tops) {
        unfile(top);
        if (!m.exists(top) || m.obj(top).parent != 0 || orderOf(top) == 0) continue;
        const std::optional<Rect> e = extent(m, top);
        if (!e) continue;
        file(top, {e->x1 - kPad, e->y1 - kPad, e->x2 + kPad, e->y2 + kPad});
    }
}

std::vector<Ref> SpatialIndex::near(const Model& m, Ref doc, const IndexBox& box) {
    refresh(m, doc);
    std::vector<Ref> found;
    const auto offer = [&](Ref r) {
        const auto it = filed_.find(r);
        if (it != filed_.end() && m.exists(r) && m.obj(r).doc == doc && meets(it->second.box, box))
            found.push_back(r);
    };
    std::int64_t x1, y1, x2, y2;
    if (cellRange(box, x1, y1, x2, y2)) {
        for (std::int64_t cx = x1; cx <= x2; ++cx)
            for (std::int64_t cy = y1; cy <= y2; ++cy)
                if (auto cell = cells_.find(cellKey(cx, cy)); cell != cells_.end())
                    for (Ref r : cell->second) offer(r);
        for (Ref r : wide_) offer(r);
    } else {
        // A search wider than the cells are worth looks at every filed object.
        for (const auto& [r, f] : filed_) offer(r);
    }
    std::sort(found.begin(), found.end(), [this](Ref a, Ref b) { return orderOf(a) < orderOf(b); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace plat::host
