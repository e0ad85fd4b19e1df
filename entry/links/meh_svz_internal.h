// What the files of the mechanical link share besides meh_svz.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace orvw {

// A host call that should not fail did: the link ends with the program error.
struct LinkFailure : std::runtime_error {
    LinkFailure() : std::runtime_error("mechanical link: host call failed") {}
};

// Two values equal within 0.01; directions that are horizontal (0, 180) or vertical (90, 270).
bool LinkEqual(double a, double b);
bool LinkHorizontal(double direction);
bool LinkVertical(double direction);

struct LinkSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The end points of a line segment; false when it cannot be read.
bool ReadSegment(std::uint32_t line, LinkSegment* s);
// The first `most` line segments of a macro in their stored order.
std::vector<LinkSegment> SegmentsOf(std::uint32_t macro, std::size_t most);
// Whether the segment has a point in the square of half side `half` about (cx, cy), its border
// included.
bool SegmentMeetsSquare(const LinkSegment& s, double cx, double cy, double half);

}  // namespace orvw
