// The 22 header pictures of connector-table columns: lines and circles in mm about the
// picture's centre, 12 mm wide and 5 mm high, y upwards. The table's drawing and the header-kind
// list of the style page both draw them from here.
#pragma once

#include <cstdint>
#include <vector>

namespace orvw {

struct TablRazPictureLine {
    double x1, y1, x2, y2;
};

struct TablRazPictureCircle {
    double x, y, radius;
    bool filled;
};

struct TablRazHeaderPicture {
    std::vector<TablRazPictureLine> lines;
    std::vector<TablRazPictureCircle> circles;
};

inline constexpr std::int32_t kTablRazPictureCount = 22;

// The picture of header kind `type` (1 to 22); empty for any other kind.
const TablRazHeaderPicture& TablRazHeaderPictureOf(std::int32_t type);

}  // namespace orvw
