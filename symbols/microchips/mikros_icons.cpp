// The row list's pictures. An input side picture shows the body's left edge at x = 26 with what
// stands before it; an output side picture is its mirror image; the middle pictures show the
// body between the edges with the dividers of the extra fields (e = 1 left, 2 right, 3 both).
#include "microchips/mikros_icons.h"

#include <array>

#include "orvw2_ids.h"

namespace orvw2 {

namespace {

using Strokes = std::vector<IconStroke>;

constexpr double kEdge = 26, kMid = 16, kEnd = 32;
constexpr double kLeftDivider = 8, kRightDivider = 24;

IconStroke line(double x1, double y1, double x2, double y2) {
    return {x1, y1, x2, y2, 0};
}
IconStroke circle(double x, double y, double r) {
    return {x, y, 0, 0, r};
}

Strokes join(Strokes a, const Strokes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Strokes kOutline = {line(kEdge, 0, kEdge, kEnd)};
const Strokes kPin = {line(4, kMid, kEdge, kMid)};
const Strokes kInverse = {line(4, kMid, 20, kMid), circle(23, kMid, 3)};
const Strokes kTriangle = {line(kEdge, 12, 31, kMid), line(31, kMid, kEdge, 20)};
const Strokes kCross = {line(12, 12, 18, 20), line(12, 20, 18, 12)};
const Strokes kPolarity = {line(18, kMid, kEdge, 20)};

// The fourteen input side pictures, by index.
Strokes inputSide(int index) {
    switch (index) {
        case 0:  // interval
        case 9:
            return kOutline;
        case 1:  // zone boundary, and the division's edge
            return join(kOutline, {line(kEdge, kMid, kEnd, kMid)});
        case 2:  // direct static
            return join(kOutline, kPin);
        case 3:  // inverse static
            return join(kOutline, kInverse);
        case 4:  // direct dynamic
            return join(join(kOutline, kPin), kTriangle);
        case 5:  // inverse dynamic
            return join(join(kOutline, kInverse), kTriangle);
        case 6:  // no logic information
            return join(join(kOutline, kPin), kCross);
        case 7:  // static with polarity
            return join(join(kOutline, kPin), kPolarity);
        case 8:  // dynamic with polarity
            return join(join(join(kOutline, kPin), kPolarity), kTriangle);
        case 10:  // upper boundary
            return {line(kEdge, kMid, kEnd, kMid), line(kEdge, kMid, kEdge, kEnd)};
        case 11:  // lower boundary
            return {line(kEdge, 0, kEdge, kMid), line(kEdge, kMid, kEnd, kMid)};
        case 12:  // notched division
            return {line(kEdge, 0, kEdge, 8),     line(kEdge, 8, 30, 8),
                    line(30, 8, 30, 24),          line(30, 24, kEdge, 24),
                    line(kEdge, 24, kEdge, kEnd), line(kEdge, 24, kEnd, 24)};
        case 13:  // double division
            return join(kOutline, {line(kEdge, 14, kEnd, 14), line(kEdge, 18, kEnd, 18)});
        default:
            return {};
    }
}

Strokes mirrored(Strokes s) {
    for (IconStroke& k : s) {
        k.x1 = kEnd - k.x1;
        if (k.r == 0) k.x2 = kEnd - k.x2;
    }
    return s;
}

Strokes dividers(int e, double top, double bottom) {
    Strokes s;
    if (e & 1) s.push_back(line(kLeftDivider, top, kLeftDivider, bottom));
    if (e & 2) s.push_back(line(kRightDivider, top, kRightDivider, bottom));
    return s;
}

const Strokes kDouble = {line(0, 14, kEnd, 14), line(0, 18, kEnd, 18)};

// The output side pictures: the inputs' mirrored, the output kinds in their own order, and the
// double division's middle (6 to 9: without and with the dividers).
Strokes outputSide(int index) {
    switch (index) {
        case 4:  // no logic information
            return mirrored(inputSide(6));
        case 5:  // static with polarity
            return mirrored(inputSide(7));
        case 6:
        case 7:
        case 8:
        case 9: {
            const int e = index - 6;
            return join(join(kDouble, dividers(e, 0, 14)), dividers(e, 18, kEnd));
        }
        default:
            return mirrored(inputSide(index));
    }
}

const Strokes kBoundary = {line(0, kMid, kEnd, kMid)};

// The middle pictures: the pin row's body (0 to 2), the upper boundary's (3 to 5), the lower
// boundary's (6 to 8), a line (9, also the markers), a division's (10 to 12), nothing (13).
Strokes middle(int index) {
    if (index <= 2) return dividers(index + 1, 0, kEnd);
    if (index <= 5) return join(kBoundary, dividers(index - 2, kMid, kEnd));
    if (index <= 8) return join(kBoundary, dividers(index - 5, 0, kMid));
    if (index == 9) return kBoundary;
    if (index <= 12) return join(kBoundary, dividers(index - 9, 0, kEnd));
    return {};
}

}  // namespace

std::vector<IconStroke> MikrosIconStrokes(int iconId) {
    const struct {
        int first;
        Strokes (*picture)(int);
    } sets[] = {{kIconMikrosInFirst, inputSide},
                {kIconMikrosOutFirst, outputSide},
                {kIconMikrosMidFirst, middle}};
    for (const auto& set : sets) {
        const int k = iconId - set.first;
        // The dark pictures are the light ones, drawn in the item's text colour.
        if (k >= 0 && k < 28) return set.picture(k % 14);
    }
    return {};
}

}  // namespace orvw2
