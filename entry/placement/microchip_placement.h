// The microchip placement cycle: the parts of a multi-part microchip symbol placed one after
// another, each its own macro object with the whole symbol's data, and the designation texts of
// a placed microchip kept in its attribute "OBOZNMIK".
#pragma once

#include <cstdint>
#include <functional>

namespace orvw {

class COrvwObjGR;
class COrvwGRDrawWnd;

// Element id of a microchip symbol.
inline constexpr std::uint32_t kMikrosId = 1402;
// One designation text row of the attribute.
inline constexpr std::uint32_t kOboznMikRow = 255;

// The calls into the symbol library's microchip subsystem: the next part's drawing and its text
// list. Replaceable (tests give their own); unset, or bound to a symbol library without them,
// no part is left to draw and the list has no texts.
struct MicrochipSeams {
    // Draws the next part into the open group and answers its object, 0 when none is left.
    std::function<std::uint32_t(void* context, void* data, std::uint8_t repeat)> fantomMikros;
    // Text `index` of the list, or (index < 0) appends `text`.
    std::function<const char*(void* list, std::int32_t index, const char* text)>
        saveLoadStrToDataCBox;
};
MicrochipSeams& microchipSeams();
MicrochipSeams defaultMicrochipSeams();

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
