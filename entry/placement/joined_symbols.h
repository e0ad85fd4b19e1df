// A symbol drawn onto a pointed one and joined with it (a pusher with its contact, a link with
// the parts it links) is joined by the host into a macro that carries no block of the library;
// near a place the host reports that macro, not the symbols inside. These find the library's
// symbol that the person pointed at among its members.
#pragma once

#include <cstdint>
#include <functional>

namespace orvw {

// The element id of the library block stored on `object`; 0 when it has none (the host's error
// state that the attempt leaves is cleared).
std::uint32_t LibraryElementOf(std::uint32_t object);

// The symbol that `object`, as the host reported it near a place, stands for: `object` itself
// when its block names an element that `accepts` takes; for a macro without a block of the
// library, the member (through such macros at any depth) whose element `accepts` takes and
// whose `reach` from the place is least and at most `within`, the one drawn later on a tie, as
// the host takes the nearer of two objects. 0 when there is none.
std::uint32_t JoinedSymbolAt(std::uint32_t object,
                             const std::function<bool(std::uint32_t)>& accepts,
                             const std::function<double(std::uint32_t)>& reach, double within);

// How near the line segments of `symbol` itself come to (x, y), in mm; infinity when it has
// none.
double OwnLinesReach(std::uint32_t symbol, double x, double y);

}  // namespace orvw
