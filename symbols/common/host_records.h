// The host's parameter records of the objects that the library's routines read back from placed
// symbols with GetObjParam (mode -1), byte for byte.
#pragma once

#include <cstdint>

namespace orvw2 {

#pragma pack(push, 1)
// A line segment: its first and second point and its line style.
struct SegmentRecord {
    double x1, y1, x2, y2;
    std::uint16_t style;
};
// A point object: its place and its point style.
struct PointRecord {
    double x, y;
    std::uint16_t style;
};
// An arc: its centre, radius, start and end angles, start and end points, direction (+1
// counter-clockwise, -1 clockwise) and line style.
struct ArcRecord {
    double xc, yc, r, angle1, angle2, x1, y1, x2, y2;
    std::int32_t direction;
    std::uint16_t style;
};
#pragma pack(pop)
static_assert(sizeof(SegmentRecord) == 34);
static_assert(sizeof(PointRecord) == 18);
static_assert(sizeof(ArcRecord) == 78);

}  // namespace orvw2
