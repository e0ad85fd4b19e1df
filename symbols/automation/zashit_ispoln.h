// Element 4514, the protective-execution frame: its dialog and its pointed routine.
#pragma once

#include <cstdint>

namespace orvw {
struct ParWinOpcData;
}

namespace orvw2 {

// Runs the frame's dialog (the table-driven parameter dialog with its own rules) on the
// descriptor: true when it ended with OK.
bool ExecuteParWinZahitIsp(orvw::ParWinOpcData* descriptor);

// The routine of the frame drawn by pointing, into the open macro. Without an object (0) it
// answers whether the record asks for pointing. With one it draws the dashed frame the record's
// distance away from the object's bounding rectangle, with the frame's corners as reference
// points, and answers true; when the host gives no rectangle it shows the program's error, ends
// the pass (error -1) and answers false.
bool UkazZashitIspoln(void* record, std::uint32_t object);

}  // namespace orvw2
