/*
 * Resolves a macro reported by the host to the library symbol it stands for. The object's own
 * element is tried first; a macro whose element reads as 0 is opened, and the caller's functions
 * decide which members count and how far off they are. OwnLinesReach supplies a distance from a
 * symbol's direct segments.
 */
#include "placement/joined_symbols.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "host/lapi2d5.h"
#include "orvw_placement.h"

namespace orvw {

namespace {

// A line segment's stored record: its two end points and then its style.
constexpr std::uint32_t kSegmentRecord = 34;

}  // namespace

std::uint32_t LibraryElementOf(std::uint32_t object) {
    std::uint32_t id = 0;
    if (!object || !GR_GetMacroParamOrvFunck(object, nullptr, &id)) {
        if (ReturnResult() != LR_OK) ResultNULL();
        return 0;
    }
    return id;
}

std::uint32_t JoinedSymbolAt(std::uint32_t object,
                             const std::function<bool(std::uint32_t)>& accepts,
                             const std::function<double(std::uint32_t)>& reach, double within) {
    if (!object) return 0;
    const std::uint32_t own = LibraryElementOf(object);
    if (accepts(own)) return object;
    // A refused library symbol is not opened: only a macro without an element is searched for
    // members.
    if (own != 0 || GetObjType(object) != LT_MACRO) return 0;
    std::uint32_t found = 0;
    double nearest = within;
    // Macros still to open wait here instead of in recursive calls, so one iterator is deleted
    // before the next is created.
    std::vector<std::uint32_t> containers{object};
    while (!containers.empty()) {
        const std::uint32_t container = containers.back();
        containers.pop_back();
        const std::uint32_t it = CreateIterator(LT_MACRO, container);
        if (!it) {
            ResultNULL();
            continue;
        }
        for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) {
            const std::uint32_t id = LibraryElementOf(o);
            if (id == 0) {
                containers.push_back(o);
                continue;
            }
            if (!accepts(id)) continue;
            const double d = reach(o);
            // Equality admits a member exactly at the limit and prefers the later visited: with
            // `within` 2.0 and reaches 2.0, 1.5, 1.5 the third is found.
            if (d <= nearest) {
                nearest = d;
                found = o;
            }
        }
        DeleteIterator(it);
    }
    return found;
}

double OwnLinesReach(std::uint32_t symbol, double x, double y) {
    double best = std::numeric_limits<double>::infinity();
    const std::uint32_t it = CreateIterator(LT_SEGMENT, symbol);
    if (!it) {
        ResultNULL();
        return best;
    }
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) {
        std::uint8_t r[kSegmentRecord];
        // Leaves only the loop, so the iterator is still deleted and the least distance so far is
        // returned.
        if (GetObjParam(o, r, sizeof r, -1) != kSegmentRecord) break;
        double p[4];
        std::memcpy(p, r, sizeof p);
        best = std::min(best, DistancePntLine(x, y, p[0], p[1], p[2], p[3]));
    }
    DeleteIterator(it);
    return best;
}

}  // namespace orvw
