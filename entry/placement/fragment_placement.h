// Placing ready symbols that the catalogues keep as host drawing fragments (files .mqh): as a
// host fragment object (GR_CreateAndDrawFantomMqh) or as a library symbol of the current symbol
// object, with the placement window (GR_CreateAndDrawFantomMqhToObj).
#pragma once

#include <cstdint>

namespace orvw {

class COrvwObjGR;
class COrvwGRDrawWnd;

// Size of the stored data of a placed fragment symbol: the fragment's file name.
inline constexpr std::uint32_t kFragmentNameSize = 260;

// Reads the fragment named by the symbol object's parameter data again into a new temporary
// group for the next phantom. A fragment that is one symbol of this library keeps its own
// block (the object's element id becomes 0); anything else is wrapped into a new macro.
// False when there is no path, or (with message kErrFragment) when the fragment cannot be read.
bool NextFantomMqh(COrvwObjGR& symbol);

// The fragment handler of the placement window (both fragment callbacks): stores the phantom at
// the fixed point with its block and goes on with the next copy while the cycle is on.
// Non-zero keeps the host process running.
std::int32_t FixFantomMqh(COrvwGRDrawWnd& wnd, double x, double y, double angle);

// The stored data of a placed fragment: the part of `path` after its last backslash, zero-
// terminated and zero-filled, at most 259 characters (empty without a backslash).
void FragmentStoredName(const char* path, std::uint32_t pathRoom, char (&out)[kFragmentNameSize]);

}  // namespace orvw
