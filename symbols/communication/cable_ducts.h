// Catalogue 38, cable-line plans: the channels of a cable duct (3820), its wells and boxes (3821)
// and the cable distribution cabinet (3822).
#pragma once

namespace orvw2 {

void DrawPssKnkabkan(int variant, bool existing, int columns, int rows, const char* number);
void DrawPssKolkabkan(int variant, bool projected, const char* abbreviation);
// The circle centre (4, 0) radius 4 drawn as six arcs of 40 degrees.
void DrawKrugPunktirSvyaz();
void DrawPssHkafkab(int variant, bool projected, bool leads, int strips, const char* number);

}  // namespace orvw2
