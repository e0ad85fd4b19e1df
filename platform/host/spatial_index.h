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

  private:
    struct Filed {
        IndexBox box;
        bool wide = false;
    };
    struct DocState {
        std::size_t sequenced = 0;  // entries of the document's list given an order
    };

    void refresh(const Model& m, Ref doc);
    void file(Ref r, const IndexBox& box);
    void unfile(Ref r);
    std::uint64_t orderOf(Ref r) const { return r < order_.size() ? order_[r] : 0; }

    std::vector<bool> marked_;
    std::vector<Ref> touched_;
    // The place of each top-level object in its document's list (0: in no list); removals
    // keep the order of the rest, appends get the next number.
    std::vector<std::uint64_t> order_;
    std::uint64_t lastOrder_ = 0;
    std::unordered_map<Ref, DocState> docs_;
    std::unordered_map<Ref, Filed> filed_;
    std::unordered_map<std::uint64_t, std::vector<Ref>> cells_;
    std::vector<Ref> wide_;
};

}  // namespace plat::host
