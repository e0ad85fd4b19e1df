/*
 * Keeps the pictures as coordinate tables, built together on the first request and then shared by
 * every caller. The header kind is the index, and entry 0 stays empty to answer unknown kinds.
 */
#include "styles/tabl_raz_header_pictures.h"

#include <array>

namespace orvw {

namespace {

using Lines = std::vector<TablRazPictureLine>;

// A box 8 by 5 mm with the line running into both sides.
Lines box() {
    // The two leads come first, then the four sides in one closed round from the lower left
    // corner.
    return {{-6, 0, -4, 0},    {6, 0, 4, 0},      {-4, -2.5, -4, 2.5},
            {-4, 2.5, 4, 2.5}, {4, 2.5, 4, -2.5}, {4, -2.5, -4, -2.5}};
}

// Takes the first list by value, so the result of box() is extended without touching anything
// shared.
Lines join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::array<TablRazHeaderPicture, kTablRazPictureCount + 1> makePictures() {
    // One entry more than there are pictures, so that kinds index directly; entry 0 is never
    // assigned.
    std::array<TablRazHeaderPicture, kTablRazPictureCount + 1> p{};
    // clang-format off
    p[1].lines = {{-6, 0, -1, 0}, {1, 0, 6, 0}, {-1, 0, 1.5, 2.5}, {-1, 0, 1.5, -2.5},
                  {1, 0, 3.5, 2.5}, {1, 0, 3.5, -2.5}};
    p[2].lines = {{-6, 0, -1, 0}, {1, 0, 6, 0}, {-1, 0, -3.5, 2.5}, {-1, 0, -3.5, -2.5},
                  {1, 0, -1.5, 2.5}, {1, 0, -1.5, -2.5}};
    p[3].lines = {{-6, 0, 6, 0}, {-6, 0, -3.5, 2.5}, {-6, 0, -3.5, -2.5}};
    p[4].lines = {{-6, 0, 6, 0}, {6, 0, 3.5, 2.5}, {6, 0, 3.5, -2.5}};
    p[5].lines = {{-3.5, 0, 6, 0}, {-3.5, 0, -6, 2.5}, {-3.5, 0, -6, -2.5}};
    p[6].lines = {{-6, 0, 3.5, 0}, {3.5, 0, 6, 2.5}, {3.5, 0, 6, -2.5}};
    p[7].lines = join(box(), {{-1.25, 0, 1.25, 2.5}, {-1.25, 0, 1.25, -2.5}});
    p[8].lines = join(box(), {{1.25, 0, -1.25, 2.5}, {1.25, 0, -1.25, -2.5}});
    p[9].lines = {{-6, 0, -3.5, 2.5}, {-6, 0, -3.5, -2.5}, {-3.5, 2.5, 2, 2.5},
                  {-3.5, -2.5, 2, -2.5}, {2, -2.5, 2, 2.5}, {2, 0, 6, 0}};
    p[10].lines = {{-3.5, 0, -6, 2.5}, {-3.5, 0, -6, -2.5}, {-6, 2.5, 2, 2.5},
                   {-6, -2.5, 2, -2.5}, {2, -2.5, 2, 2.5}, {2, 0, 6, 0}};
    // Pictures 11 and 12 mirror 9 and 10, with the sign of every x reversed; change them in pairs.
    p[11].lines = {{6, 0, 3.5, 2.5}, {6, 0, 3.5, -2.5}, {3.5, 2.5, -2, 2.5},
                   {3.5, -2.5, -2, -2.5}, {-2, -2.5, -2, 2.5}, {-2, 0, -6, 0}};
    p[12].lines = {{3.5, 0, 6, 2.5}, {3.5, 0, 6, -2.5}, {6, 2.5, -2, 2.5},
                   {6, -2.5, -2, -2.5}, {-2, -2.5, -2, 2.5}, {-2, 0, -6, 0}};
    // clang-format on
    for (int t = 13; t <= 16; ++t) {  // two circles on a line
        p[t].lines = {{-3, 0, 3, 0}};
        // A circle at -4.5 with radius 1.5 spans -6 to -3, where the line starts. Filled circles:
        // none in 13, left in 14, right in 15, both in 16.
        p[t].circles = {{-4.5, 0, 1.5, t == 14 || t == 16}, {4.5, 0, 1.5, t == 15 || t == 16}};
    }
    for (int t = 17; t <= 18; ++t) {  // a circle in the line
        p[t].lines = {{-6, 0, -1.5, 0}, {6, 0, 1.5, 0}};
        p[t].circles = {{0, 0, 1.5, t == 18}};
    }
    for (int t = 19; t <= 20; ++t) {  // a circle at the left end
        p[t].lines = {{-3, 0, 6, 0}};
        p[t].circles = {{-4.5, 0, 1.5, t == 20}};
    }
    for (int t = 21; t <= 22; ++t) {  // a circle at the right end
        p[t].lines = {{-6, 0, 3, 0}};
        p[t].circles = {{4.5, 0, 1.5, t == 22}};
    }
    return p;
}

}  // namespace

const TablRazHeaderPicture& TablRazHeaderPictureOf(std::int32_t type) {
    // Built once and kept until the program ends, so returned references stay valid.
    static const auto pictures = makePictures();
    // Kinds such as 0, -1 or 23 get the empty entry instead of an index out of range.
    if (type < 1 || type > kTablRazPictureCount) return pictures[0];
    return pictures[static_cast<std::size_t>(type)];
}

}  // namespace orvw
