#include "host/spatial_index.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// Spreads the bits of a cell's number over the whole word, so that the cells of a row or a
// column of the sheet do not crowd into neighbouring slots of the table.
std::uint64_t mixed(std::uint64_t v) {
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    v *= 0xc4ceb9fe1a85ec53ULL;
    v ^= v >> 33;
    return v;
}

// The table of cells starts at this size and doubles when it would be more than half full.
constexpr std::size_t kFirstCells = 1024;

}  // namespace

void SpatialIndex::clear() {
    marked_.clear();
    touched_.clear();
    placeOf_.clear();
    places_.clear();
    freePlaces_.clear();
    lastOrder_ = 0;
    docs_.clear();
    cells_.clear();
    usedCells_ = 0;
    entries_.clear();
    freeEntries_ = 0;
    wide_.clear();
}

SpatialIndex::Place& SpatialIndex::placeFor(Ref r) {
    if (r >= placeOf_.size()) placeOf_.resize(r + 1, 0);
    if (placeOf_[r] == 0) {
        if (places_.empty()) places_.emplace_back();  // place 0 means "none"
        std::uint32_t p;
        if (!freePlaces_.empty()) {
            p = freePlaces_.back();
            freePlaces_.pop_back();
        } else {
            p = static_cast<std::uint32_t>(places_.size());
            places_.emplace_back();
        }
        places_[p] = Place{};
        places_[p].ref = r;
        placeOf_[r] = p;
    }
    return places_[placeOf_[r]];
}

void SpatialIndex::dropIfUnused(Ref r) {
    const std::uint32_t p = r < placeOf_.size() ? placeOf_[r] : 0;
    if (p == 0 || places_[p].order != 0 || places_[p].filing != Filing::None) return;
    places_[p] = Place{};
    freePlaces_.push_back(p);
    placeOf_[r] = 0;
}

void SpatialIndex::setOrder(Ref r, std::uint64_t order) {
    if (order == 0) {
        if (r < placeOf_.size() && placeOf_[r]) {
            places_[placeOf_[r]].order = 0;
            dropIfUnused(r);
        }
        return;
    }
    placeFor(r).order = order;
}

std::size_t SpatialIndex::slotOf(std::uint64_t cell) const {
    return static_cast<std::size_t>(mixed(cell)) & (cells_.size() - 1);
}

std::size_t SpatialIndex::findCell(std::uint64_t cell) const {
    const std::size_t mask = cells_.size() - 1;
    std::size_t s = slotOf(cell);
    while (cells_[s].first != 0 && cells_[s].cell != cell) s = (s + 1) & mask;
    return s;
}

void SpatialIndex::growCells() {
    std::vector<CellHead> old(cells_.empty() ? kFirstCells : 2 * cells_.size());
    old.swap(cells_);
    for (const CellHead& h : old)
        if (h.first != 0) cells_[findCell(h.cell)] = h;
}

void SpatialIndex::addToCell(std::uint64_t cell, Ref r, Place& place) {
    if (2 * (usedCells_ + 1) > cells_.size()) growCells();
    std::uint32_t e = freeEntries_;
    if (e != 0) {
        freeEntries_ = entries_[e].nextInCell;
    } else {
        if (entries_.empty()) entries_.emplace_back();  // entry 0 means "none"
        e = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    CellHead& head = cells_[findCell(cell)];
    if (head.first == 0) {
        head.cell = cell;
        ++usedCells_;
    } else {
        entries_[head.first].prevInCell = e;
    }
    entries_[e] = {cell, r, 0, head.first, place.firstEntry};
    head.first = e;
    place.firstEntry = e;
}

void SpatialIndex::removeEntry(std::uint32_t e) {
    const CellEntry gone = entries_[e];
    if (gone.prevInCell != 0) {
        entries_[gone.prevInCell].nextInCell = gone.nextInCell;
    } else {
        const std::size_t slot = findCell(gone.cell);
        cells_[slot].first = gone.nextInCell;
        if (gone.nextInCell == 0) eraseCellAt(slot);
    }
    if (gone.nextInCell != 0) entries_[gone.nextInCell].prevInCell = gone.prevInCell;
    entries_[e] = CellEntry{};
    entries_[e].nextInCell = freeEntries_;
    freeEntries_ = e;
}

void SpatialIndex::eraseCellAt(std::size_t hole) {
    const std::size_t mask = cells_.size() - 1;
    --usedCells_;
    // The cells after the hole that would no longer be found past it move into it, so that
    // every run of the table stays unbroken from each cell's first slot to the cell.
    for (std::size_t next = (hole + 1) & mask; cells_[next].first != 0; next = (next + 1) & mask) {
        const std::size_t home = slotOf(cells_[next].cell);
        // Does `home` lie cyclically in (hole, next]? Then the cell stays where it is.
        const bool stays =
            hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (stays) continue;
        cells_[hole] = cells_[next];
        hole = next;
    }
    cells_[hole] = CellHead{};
}

void SpatialIndex::erased(Ref doc, Ref r) {
    setOrder(r, 0);
    if (auto it = docs_.find(doc); it != docs_.end() && it->second.sequenced > 0)
        --it->second.sequenced;
    touch(r);
}

void SpatialIndex::resetDocument(Ref doc) {
    // Its entries are ordered again from its list at the next search; the objects of the old
    // list that are no longer in it lose their place when they are filed anew.
    docs_.erase(doc);
    for (std::size_t p = 1; p < places_.size(); ++p)
        if (places_[p].filing != Filing::None) touch(places_[p].ref);
}

SpatialIndex::Held SpatialIndex::held() const {
    Held h;
    for (std::size_t p = 1; p < places_.size(); ++p) {
        if (places_[p].order != 0) ++h.ordered;
        if (places_[p].filing != Filing::None) ++h.filed;
    }
    return h;
}

void SpatialIndex::unfile(Ref r) {
    const std::uint32_t p = r < placeOf_.size() ? placeOf_[r] : 0;
    if (p == 0 || places_[p].filing == Filing::None) return;
    Place& f = places_[p];
    if (f.filing == Filing::Wide) std::erase(wide_, r);
    for (std::uint32_t e = f.firstEntry; e != 0;) {
        const std::uint32_t next = entries_[e].nextOfObject;
        removeEntry(e);
        e = next;
    }
    f.firstEntry = 0;
    f.filing = Filing::None;
    dropIfUnused(r);
}

void SpatialIndex::file(Ref r, const IndexBox& box) {
    Place& f = placeFor(r);
    f.box = box;
    std::int64_t x1, y1, x2, y2;
    if (!cellRange(box, x1, y1, x2, y2)) {
        f.filing = Filing::Wide;
        wide_.push_back(r);
        return;
    }
    f.filing = Filing::InCells;
    for (std::int64_t cx = x1; cx <= x2; ++cx)
        for (std::int64_t cy = y1; cy <= y2; ++cy) addToCell(cellKey(cx, cy), r, f);
}

void SpatialIndex::sequence(const Model& m, Ref doc) {
    if (const Document* d = m.document(doc)) {
        DocState& state = docs_[doc];
        // Entries only ever leave the list through the model, which tells: a shorter list
        // than counted is one replaced behind the index's back, ordered again as a whole.
        if (d->objects.size() < state.sequenced) state.sequenced = 0;
        if (state.sequenced == 0)
            for (Ref r : d->objects) setOrder(r, 0);
        for (std::size_t i = state.sequenced; i < d->objects.size(); ++i) {
            const Ref r = d->objects[i];
            setOrder(r, ++lastOrder_);
            touch(r);
        }
        state.sequenced = d->objects.size();
    }
}

void SpatialIndex::refresh(const Model& m, Ref doc) {
    sequence(m, doc);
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
    // The room of a short list is kept for the next marks; that of a long one (a document
    // read) goes.
    touched.clear();
    if (touched_.empty() && touched.capacity() <= 4096) touched_.swap(touched);
}

std::uint64_t SpatialIndex::order(const Model& m, Ref doc, Ref r) {
    // The order is the list's alone: what changed is filed at the next search.
    sequence(m, doc);
    return m.exists(r) && m.obj(r).doc == doc && m.obj(r).parent == 0 ? orderOf(r) : 0;
}

std::vector<Ref> SpatialIndex::near(const Model& m, Ref doc, const IndexBox& box) {
    refresh(m, doc);
    // Each object found with its order, which sorts them: an object filed in several of the
    // cells searched comes once for each.
    std::vector<std::pair<std::uint64_t, Ref>> found;
    const auto offer = [&](Ref r) {
        const std::uint32_t p = r < placeOf_.size() ? placeOf_[r] : 0;
        if (p && places_[p].filing != Filing::None && m.exists(r) && m.obj(r).doc == doc &&
            meets(places_[p].box, box))
            found.emplace_back(places_[p].order, r);
    };
    std::int64_t x1, y1, x2, y2;
    if (cellRange(box, x1, y1, x2, y2)) {
        if (!cells_.empty()) {
            for (std::int64_t cx = x1; cx <= x2; ++cx)
                for (std::int64_t cy = y1; cy <= y2; ++cy)
                    for (std::uint32_t e = cells_[findCell(cellKey(cx, cy))].first; e != 0;
                         e = entries_[e].nextInCell)
                        offer(entries_[e].ref);
        }
        for (Ref r : wide_) offer(r);
    } else {
        // A search wider than the cells are worth looks at every filed object.
        for (std::size_t p = 1; p < places_.size(); ++p)
            if (places_[p].filing != Filing::None) offer(places_[p].ref);
    }
    std::sort(found.begin(), found.end());
    std::vector<Ref> inOrder;
    inOrder.reserve(found.size());
    for (const auto& [order, r] : found)
        if (inOrder.empty() || inOrder.back() != r) inOrder.push_back(r);
    return inOrder;
}

}  // namespace plat::host
