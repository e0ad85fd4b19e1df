// The spatial index of the host's documents: finds the top-level objects of a document whose
// extent meets a rectangle without looking at every object, so that the searches of placement
// (the objects crossing a small square, the object nearest a point) cost the same in a
// document of a hundred thousand symbols as in an empty one.
//
// The index is a grid of square cells over the sheet; each top-level object is filed in every
// cell its extent touches (objects wider than kMaxCells cells are kept apart and always
// offered). It follows the model lazily: the model marks every object it hands out for change
// (touch), and before each search the marked objects are filed anew by the extent of their
// top-level object. Objects appended to a document's list are found by the list's growth;
// removals from it are told (erased). What the index answers is a superset: the callers still
// test every candidate exactly, so an extent filed too wide costs time, never a result.
//
// It is laid out for documents of many symbols: a place a top-level object (its order in its
// document's list and its filed extent), one number a reference to find it, and the cells an
// open table whose entry for a cell heads the list of the objects filed there. An object's
// entries in the lists are linked to each other as well, so that filing an object and taking it
// out cost the number of its cells, however many objects share them (symbols stacked on one
// spot), with no allocation of its own for a cell or an object.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat::host {

class Model;
using Ref = std::uint32_t;

// An axis-parallel box of the sheet, corners in order.
struct IndexBox {
    double x1, y1, x2, y2;
};

class SpatialIndex {
  public:
    // The object's geometry, contents or place may have changed.
    void touch(Ref r) {
        if (r >= marked_.size()) marked_.resize(r + 1 + r / 2, false);
        if (marked_[r]) return;
        marked_[r] = true;
        touched_.push_back(r);
    }
    // `r` left the list of top-level objects of document `doc`.
    void erased(Ref doc, Ref r);
    // The list of document `doc` was replaced as a whole (restored, or the document closed).
    void resetDocument(Ref doc);
    void clear();

    // The top-level objects of document `doc` whose extent meets `box` (sheet coordinates),
    // in the order of the document's list.
    std::vector<Ref> near(const Model& m, Ref doc, const IndexBox& box);
    // The order of `r` in the list of document `doc`: a number that grows along the list, 0 when
    // it is in no list of that document. Asking it files nothing: the objects changed are filed
    // when a search needs them.
    std::uint64_t order(const Model& m, Ref doc, Ref r);
    // What the index holds now: the top-level objects given an order, and those filed by their
    // extent (in cells or apart).
    struct Held {
        std::size_t ordered = 0, filed = 0;
    };
    Held held() const;

  private:
    enum class Filing : std::uint8_t { None, InCells, Wide };
    // What the index knows of a top-level object: its place in its document's list (0: in no
    // list; removals keep the order of the rest, appends get the next number) and the extent
    // it is filed by.
    struct Place {
        IndexBox box{};
        std::uint64_t order = 0;
        Ref ref = 0;
        std::uint32_t firstEntry = 0;  // its first entry in the lists of the cells (0: none)
        Filing filing = Filing::None;
    };
    struct DocState {
        std::size_t sequenced = 0;  // entries of the document's list given an order
    };
    // One object filed in one cell: a link of the cell's list of objects and of the object's
    // list of cells (entry 0 means none; a free entry is linked by `nextInCell`).
    struct CellEntry {
        std::uint64_t cell = 0;
        Ref ref = 0;
        std::uint32_t prevInCell = 0, nextInCell = 0;
        std::uint32_t nextOfObject = 0;
    };
    // A slot of the table of cells: the first entry of the cell's list; 0 marks a free slot.
    struct CellHead {
        std::uint64_t cell = 0;
        std::uint32_t first = 0;
    };

    // Gives the entries appended to the document's list their order.
    void sequence(const Model& m, Ref doc);
    // Orders the list and files anew what changed, before a search.
    void refresh(const Model& m, Ref doc);
    void file(Ref r, const IndexBox& box);
    void unfile(Ref r);
    std::uint64_t orderOf(Ref r) const {
        const std::uint32_t p = r < placeOf_.size() ? placeOf_[r] : 0;
        return p ? places_[p].order : 0;
    }
    void setOrder(Ref r, std::uint64_t order);
    // The place of `r`, made when it has none.
    Place& placeFor(Ref r);
    // Lets the place of `r` go once it is in no list and filed nowhere.
    void dropIfUnused(Ref r);

    // The open table of cells: linear probing, at most half full, a power of two in size.
    std::size_t slotOf(std::uint64_t cell) const;
    // The slot of `cell`, or the free slot where it would go.
    std::size_t findCell(std::uint64_t cell) const;
    void addToCell(std::uint64_t cell, Ref r, Place& place);
    void removeEntry(std::uint32_t e);
    void eraseCellAt(std::size_t slot);
    void growCells();

    std::vector<bool> marked_;
    std::vector<Ref> touched_;
    std::vector<std::uint32_t> placeOf_;  // a reference's place (0: none)
    std::vector<Place> places_;           // [0] unused
    std::vector<std::uint32_t> freePlaces_;
    std::uint64_t lastOrder_ = 0;
    std::unordered_map<Ref, DocState> docs_;
    std::vector<CellHead> cells_;
    std::size_t usedCells_ = 0;
    std::vector<CellEntry> entries_;  // [0] unused
    std::uint32_t freeEntries_ = 0;   // the first free entry (0: none)
    std::vector<Ref> wide_;
};

}  // namespace plat::host
