// A placed contact read back from the document: its line segments in the order in which the
// contact drew them, and what they tell of the contact's place (its scale, the direction of its
// contact line and whether it was mirrored). The pusher and the contact-function marks that are
// drawn onto a pointed contact both stand on it.
#pragma once

#include <cstdint>

#include "common/host_records.h"

namespace orvw2 {

// The first `count` (at most 4) segments of a placed contact: the fixed segment on the blade's
// hinge side, the other fixed segment, the blade and, for changeover contacts, the stub. False
// when the contact holds fewer or one of them cannot be read.
bool ReadKontaktSegments(std::uint32_t contact, int count, std::uint32_t* refs,
                         SegmentRecord* records);

// Where a contact of `type` (1..6) stands, measured on its first three segments.
struct KontaktPlace {
    double scale = 1.0;  // the first segment is 4.5 mm long at scale 1
    double angle = 0.0;  // the contact line's direction in degrees, from the first segment's end
    bool mirrored = false;
};
KontaktPlace MeasureKontakt(std::int32_t type, const SegmentRecord* segments);

// An angle difference in degrees brought into (-180, 180].
double ReducedAngle(double d);

}  // namespace orvw2
