// The pictures of the editor's row list, as small vector drawings of our own on a 32 x 32 grid
// (y downwards): input side (icons 1030..1057), output side (1058..1085), middle and markers
// (1086..1113), each set 14 pictures for light backgrounds and the same 14 for dark ones (drawn
// in the item's text colour).
#pragma once

#include <vector>

namespace orvw2 {

// A line from (x1, y1) to (x2, y2), or with r > 0 a circle of radius r around (x1, y1).
struct IconStroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
};

inline constexpr int kMikrosIconSize = 32;

// The drawing of icon `iconId`; empty for an id outside the three sets (and for the middle
// picture of an empty row, which shows nothing).
std::vector<IconStroke> MikrosIconStrokes(int iconId);

}  // namespace orvw2
