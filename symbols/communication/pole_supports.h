// Catalogue 38, designations on line plans: pole supports (3827), coils, boxes and line entries
// (3828) and other designations of equipment rooms and cable routes (3829).
#pragma once

namespace orvw {
struct ParWinOpcData;
}

namespace orvw2 {

// The variant dialog of 3829 (12378) with its enabling rules: true on OK.
bool ExecuteParWinPssProboz(orvw::ParWinOpcData* desc);

void DrawOporaSvyaz(double x, double y, bool leftStub, bool rightStub, bool projected);
void DrawZazemlenieSvyaz(double x, bool projected);
void DrawPssOporst(int variant, bool projected, const char* abbreviation);
void DrawPssKatyash(int variant, bool projected);
void DrawPssProboz(int variant, bool projected, int count, const char* abbreviation);

}  // namespace orvw2
