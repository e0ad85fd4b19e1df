// Catalogue 38, the drawing functions of elements 3801 to 3816, each in its element's local
// frame. Variants outside an element's table draw nothing, so that a stored record whose radio
// words fold to such a variant is drawn as that.
#pragma once

#include <cstdint>

namespace orvw2 {

// Network nodes and stations.
void DrawPssUsp(std::int32_t variant, bool projected, const char* above, const char* inside,
                const char* below);
void DrawPssOkstanUpr(std::int32_t point, bool projected, std::int32_t cables, double height);
void DrawPssOkstan(std::int32_t point, bool projected, std::int32_t cables, double height,
                   const char* abbreviation);
void DrawPssUsstan(std::int32_t separate, bool existing, std::int32_t markA, std::int32_t markB,
                   bool inout, const char* textA, const char* textB);
void DrawPssRegstan(std::int32_t variant, bool existing, bool cable1, bool cable2, bool leftToRight,
                    bool rightToLeft);

// Transmission equipment.
void DrawPssAppreobr(std::int32_t variant, bool projected, bool inputs, bool output,
                     std::int32_t count, double pitch);
void DrawPssAppreobrUpr(std::int32_t variant, bool projected, bool inputs, bool output,
                        std::int32_t count, double pitch);
// Whether a conversion apparatus draws its inputs: only when asked for, and never in the
// simplified form of the coupling and combining apparatus (variants 11 and 12).
bool AppreobrInputsDrawn(bool simplified, std::int32_t variant, bool inputs);
void DrawPssTranzit(std::int32_t variant, bool existing, bool inout);
// The channel circle: a lead to x -3 and the circle about (-4, 0), filled unless projected.
void DrawKrugKanalaSvyaz(bool projected);
void DrawPssKanpd(std::int32_t variant, bool projected);
void DrawPssApsvpr(std::int32_t variant, bool projected, const char* above, const char* inside);

// Telephone network devices and telephone sets.
void DrawBlokStupeniSvyaz(bool projected, bool smallText, const char* text);
void DrawTrapeciyaSvyaz(bool projected);
void DrawIskatelSvyaz(bool arrow);
void DrawPssUstrtels(std::int32_t variant, bool projected, const char* above, const char* inside);
void DrawPssTelapp(std::int32_t variant, bool projected, const char* above, const char* inside);

// Telegraph nodes, channel switching stations and discrete-channel equipment.
void DrawPssTeluzl(std::int32_t variant, bool existing, const char* above, const char* left,
                   const char* right);
void DrawKrugSegmentSvyaz(bool projected);
void DrawTreugolnikPolosaSvyaz(bool projected);
void DrawPssStkomk(std::int32_t variant, bool projected);
void DrawStoikaStoronaSvyaz(bool projected, double h, bool right);
void DrawPssApdisksig(std::int32_t variant, bool projected, bool inputs, bool outputs,
                      std::int32_t count, double pitch, const char* text);

// Switching devices, telegraph apparatus and telegraph channels.
void DrawPssUstrkom(std::int32_t variant, bool projected, const char* above);
void DrawAbonPunktSvyaz(bool roof, double x0, bool projected);
void DrawPssTelegrapp(std::int32_t variant, bool projected);
void DrawPssTelegrkan(std::int32_t variant, bool existing);

}  // namespace orvw2
