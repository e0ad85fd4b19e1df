// The microchip placement cycle: the parts of a multi-part microchip symbol placed one after
// another, each its own macro object with the whole symbol's data, and the designation texts of
// a placed microchip kept in its attribute "OBOZNMIK".
#pragma once

#include <cstdint>

namespace orvw {

class COrvwObjGR;
class COrvwGRDrawWnd;

// Element id of a microchip symbol.
inline constexpr std::uint32_t kMikrosId = 1402;
// One designation text row of the attribute.
inline constexpr std::uint32_t kOboznMikRow = 255;

// A failure of a part's drawing that ends the placement with message `id`.
struct MicrochipError {
    int id;
};

// Draws the next part's phantom into a new temporary group with its hot points and terminals;
// answers whether a part was drawn. Throws MicrochipError when the part's hot points cannot be
// created (kErrHotPoints).
bool NextFantomMikros(COrvwObjGR& symbol, bool repeat);

// The same for a command of the placement window: a failure is shown, ends the running process
// and answers false.
bool NextFantomMikrosForWindow(COrvwGRDrawWnd& wnd, bool repeat);

// The handler of CALLBACKORVMIK: stores the part at the fixed point, the automatic junction node,
// then the next part (or the same one with the cycle on). Non-zero keeps the process running.
std::int32_t FixFantomMikros(COrvwGRDrawWnd& wnd, double x, double y, double angle);

}  // namespace orvw
