// Catalogue 37, designations on plans: the numbered plan shapes that sixteen elements pick from,
// their shared sub-shapes, and the drawings of the switch, the changeover switch, the socket
// outlets, the electrical device and the push-button station.
#pragma once

#include <cstdint>

namespace orvw2 {

// DrawOboznPlan draws shapes 0 to kPlanShapes - 1.
inline constexpr std::int32_t kPlanShapes = 89;
// Shapes from this one on end with a reference hot point at the origin.
inline constexpr std::int32_t kPlanFirstReferencedShape = 60;
// The most cabinets the cabinet row's dialog admits (from 1).
inline constexpr int kPlanMostCabinets = 99;

// Draws plan shape `shape` about the origin into the open host object and adds its hot points.
// `text` is read by shapes 10 to 13 (the number of cabinets, decimal) and 82 (the laying mark);
// null reads as empty. A shape outside 0 .. 88 draws nothing and adds no hot point.
void DrawOboznPlan(std::int32_t shape, const char* text);

// The sub-shapes, in line style 1, adding no hot point.
void DrawKvadratPlan();                      // 5 x 5, left side on the y axis
void DrawPryamougPlan();                     // 10 x 5, left side on the y axis
void DrawKvadratCentrPlan(double s);         // side s, standing on the x axis, centred
void DrawLampaSignPlan(double x, double y);  // crossed circle of radius 1.5
void DrawTochkaPlan();                       // filled dot of radius 1.25 at the origin

// The switch: poles 0 (general symbol) to 3, count 1 to 3 strokes, binding 1 cursor left, 2 right,
// 3 below (any other: the circle's centre).
void DrawVyklPlan(std::int32_t poles, std::int32_t isProtected, std::int32_t count,
                  std::int32_t binding, std::int32_t concealed);
// The changeover switch: poles 1 to 3.
void DrawPereklPlan(std::int32_t poles, std::int32_t isProtected, std::int32_t binding,
                    std::int32_t concealed);
// The socket outlet: kind 0 general, 1 one pole, 2 two poles doubled, 3 two poles with a
// protective contact, 4 three poles with one; switches 0 to 3.
void DrawRozetkaPlan(std::int32_t kind, std::int32_t isProtected, std::int32_t concealed,
                     std::int32_t switches);
// The electrical device, variant 1 to 11 (any other: the box alone).
void DrawUstroistvoPlan(std::uint32_t variant);

// The push-button station: layout 0 to 5 (any other draws nothing); layout 5 is drawn from the
// structure text, one line a row: "0" a button, "$" a lamp, anything else an empty place.
void DrawPostKnPlan(std::uint32_t layout, const char* structure);
// Draws the box and controls of layout 5 from a zero-terminated structure text and answers its
// rows and columns.
void DrawStrukturaPostKn(const char* structure, std::uint32_t* rows, std::uint32_t* columns);

}  // namespace orvw2
