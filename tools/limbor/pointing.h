// What the person points at in the drawing, as a click takes it: the placed library symbols,
// by their number or under a point, and the host's own texts and lines under a point.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "host/model.h"

namespace limbor {

// How far from what an object draws a click still takes it, in millimetres of the sheet.
inline constexpr double kPickRadius = 2.0;

// The library symbols a person can point at in document `doc`, in drawing order: every object
// that carries a library's parameters, at the top level or joined with others into a group (a
// macro that carries none, as a transistor and the housing fitted onto it are). A symbol drawn
// within another symbol is a part of that one, as the person sees it.
std::vector<plat::host::Ref> pointableSymbols(const plat::host::Model& model, plat::host::Ref doc);

// The symbol under (x, y): of the pointable symbols, the one whose drawing comes nearest to the
// point, within kPickRadius; on a tie the one drawn later (on top). 0 when there is none.
plat::host::Ref symbolAt(const plat::host::Model& model, plat::host::Ref doc, double x, double y);

// A point of the drawing of `symbol`, a pointable symbol of document `doc`, that symbolAt takes
// as that symbol, written as the listing writes numbers: what a person clicks to pick it out.
// A point on one of its own lines is taken before one of its texts, and those before its hot
// points, where other symbols' pins and wires meet it. None when no point of its drawing picks
// it (other symbols drawn over all of it, or a drawing of nothing but what lies in it).
std::optional<std::pair<double, double>> pointOf(const plat::host::Model& model,
                                                 plat::host::Ref doc, plat::host::Ref symbol);

// The host's own text under (x, y), or with `linesToo` its text or line segment: a top-level
// object of the document of that kind (no library symbol, nothing inside one), the nearest within
// kPickRadius, on a tie the one drawn later. 0 when there is none.
plat::host::Ref hostObjectAt(const plat::host::Model& model, plat::host::Ref doc, double x,
                             double y, bool linesToo);

// The placed symbols as the person counts them, from 1: in the order they came into the
// document (drawing order for what it held when it was opened). A symbol keeps its number while
// it stays in the document, wherever an edit puts it in drawing order; the symbol an edit draws
// anew in place of the one edited takes that one's number; numbers after a symbol that is gone
// move up by one.
//
// The count is kept as the document changes: it looks only at what the model noted since it was
// last brought up to date (the objects made, changed or deleted, and what lies in them), so that
// an update costs what changed, not what the document holds. Where there is nothing to go by (a
// document new to the count, one restored as a whole, another count took the notes in between)
// it looks at the whole document once.
class SymbolCount {
  public:
    SymbolCount();
    // A copy is a count of its own: it takes the model's notes apart from the original.
    SymbolCount(const SymbolCount& other);
    SymbolCount& operator=(const SymbolCount& other);

    // The count of document `doc` now. `replaced` names the symbol an action of the person was
    // about (edited, or dragged by a hot point): when it is gone, the first symbol new to the
    // count takes its number.
    const std::vector<plat::host::Ref>& update(plat::host::Model& model, plat::host::Ref doc,
                                               plat::host::Ref replaced = 0);

  private:
    // What changed since the count was last brought up to date: the counted symbols that can no
    // longer be pointed at, and those that can be now and are not counted, in drawing order.
    struct Difference {
        std::vector<plat::host::Ref> gone, fresh;
    };
    Difference wholeDifference(const plat::host::Model& model) const;
    Difference notedDifference(const plat::host::Model& model,
                               const std::vector<plat::host::Ref>& touched);
    bool counted(plat::host::Ref r) const { return r < counted_.size() && counted_[r]; }
    void setCounted(plat::host::Ref r, bool on);

    std::uint64_t reader_;  // whose notes the model keeps for this count
    plat::host::Ref doc_ = 0;
    std::vector<plat::host::Ref> order_;
    std::vector<std::uint8_t> counted_;  // by reference: 1 for the symbols in order_
    // Marks of references, for the walks of one update (cleared after each).
    std::vector<std::uint8_t> marks_;
};

}  // namespace limbor
