// Catalogue 38, channel switching and remote power feeding (3830) and the equipment of
// transmission systems of the synchronous digital hierarchy (3831).
#pragma once

namespace orvw {
struct ParWinOpcData;
}

namespace orvw2 {

// The variant dialogs of 3830 (12379) and 3831 (12380) with their enabling rules: true on OK.
bool ExecuteParWinPssPereklpit(orvw::ParWinOpcData* desc);
bool ExecuteParWinPssPunklin(orvw::ParWinOpcData* desc);

void DrawPereklSvyaz();
void DrawPssPereklpit(int variant, bool projected);
// A pin 10 long leaving (x, y) to the left (0), right (1), up (2) or down (3), with an arrow
// head at its outer end.
void DrawVyvodSvyaz(int direction, int style, double x, double y);
void DrawPssPunklin(int variant, int style, bool zoneTop, bool zoneBottom, bool pinsLeft,
                    bool pinsRight, bool pinsTop, bool pinsBottom, int nLR, int nTB, double pitch,
                    const char* text);

}  // namespace orvw2
