// The tolerance comparison of two lengths, the colour of a host line style and the junction
// dot of a schematic: the small drawing services the entry library imports as well.
#include <cstring>

#include "export_guard.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "support/program_error.h"

namespace {

// Lengths and angles of the symbols are equal within 0.01 of the caller's unit (mm or degrees).
constexpr double kTolerance = 0.01;

// The host's line-style record and where it keeps the colour.
constexpr std::uint32_t kLineStyleKind = 1;
constexpr std::uint32_t kLineStyleSize = 147;
constexpr std::size_t kLineStyleColour = 128;

// The junction dot: radius in mm and the line style of its outline and fill colour.
constexpr double kJunctionRadius = 0.75;
constexpr std::int32_t kJunctionStyle = 1;

}  // namespace

using orvw::guardExport;
using orvw2::ShowProgramError;

bool Ravno(double a, double b) {
    // Both bounds belong to the band; a NaN fails every comparison and so is never equal.
    return guardExport(ShowProgramError, false,
                       [&] { return b - kTolerance <= a && a <= b + kTolerance; });
}

std::uint32_t GetSysLineColor(std::uint16_t lineStyle) {
    return guardExport(ShowProgramError, 0, [&] {
        unsigned char record[kLineStyleSize] = {};
        GetStyleParam(kLineStyleKind, lineStyle, record, kLineStyleSize);
        std::uint32_t colour;
        std::memcpy(&colour, record + kLineStyleColour, sizeof colour);
        return colour;
    });
}

void UzelOrv(double x, double y) {
    guardExport(ShowProgramError, [&] {
        // The outline first, then a solid fill in the colour of the same line style bounded by
        // the same circle, so the dot prints in that style's colour.
        Circle(x, y, kJunctionRadius, kJunctionStyle);
        lbColouring(GetSysLineColor(kJunctionStyle));
        Circle(x, y, kJunctionRadius, kJunctionStyle);
        EndObj();
    });
}
