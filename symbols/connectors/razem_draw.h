// The drawings of catalogue 35, connectors: DrawRazem with its 48 shapes (pins, sockets,
// connection contacts, jumpers, telephone plugs and sockets, contact and coaxial connections,
// pass-throughs, adapters and tees) and the multi-contact connector.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::int32_t kRazemSubtypes = 48;

// Draws shape `subtype` (0 to 47; any other draws nothing) in a local system whose origin lies
// at (a, 0) of the symbol, with its hot points moved alike. For the connection contacts (4, 5
// and 47) `a` is also the circle's radius; for the tees (39 to 46) it is the branch kind, 0
// or 1.
void DrawRazem(std::int32_t subtype, double a);

// The multi-contact connector: kind 0 both halves, 1 the plug, 2 the socket; binding 0 on the
// contacts, 1 on the right leads, 2 on the left leads; link 0 none, 1 dashed, 2 double line;
// `count` contacts (1 to 99) `step` mm apart downwards. Arguments outside these ranges draw
// nothing.
void DrawRazemMnogokont(std::int32_t kind, std::int32_t binding, std::int32_t link,
                        std::int32_t count, double step);

// A connection terminal as the pass draws it at a symbol's pin: a circle of radius `r` whose
// left edge lies on the origin, filled when `fixed`, with its four points in the pass's order
// (left, top, right, bottom).
void DrawPassTerminal(bool fixed, double r);

}  // namespace orvw2
