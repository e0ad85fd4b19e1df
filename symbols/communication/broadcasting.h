// Catalogue 38, wire broadcasting: its stations and devices (3817), its amplifier stations
// (3818) and the apparatus on the subscriber side (3819).
#pragma once

namespace orvw2 {

void DrawPssSprovveh(int variant, bool projected, const char* above, const char* upper,
                     const char* lower);
void DrawPssUsilstan(int variant, bool existing, const char* above, int working, int reserve);
// One amplifier box at x, w wide; hatched unless `empty`.
void DrawUsilitelSvyaz(double x, double w, bool empty);
// `working` hatched boxes, then `reserve` empty ones, from x at `step`.
void DrawRyadUsilSvyaz(int working, int reserve, double x, double step);
void DrawPssApprovveh(int variant, bool projected);

}  // namespace orvw2
