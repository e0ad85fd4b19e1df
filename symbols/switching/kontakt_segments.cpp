#include "switching/kontakt_segments.h"

#include <cmath>

#include "host/lapi2d5.h"

namespace orvw2 {

bool ReadKontaktSegments(std::uint32_t contact, int count, std::uint32_t* refs,
                         SegmentRecord* records) {
    if (count < 1 || count > 4) return false;
    const std::uint32_t it = CreateIterator(LT_SEGMENT, contact);
    if (!it) return false;
    bool found = true;
    for (int i = 0; i < count && found; ++i) {
        refs[i] = MoveIterator(it, i == 0 ? 'F' : 'N');
        found = refs[i] != 0 && ExistObj(refs[i]) != 0;
    }
    DeleteIterator(it);
    if (!found) return false;
    for (int i = 0; i < count; ++i)
        if (GetObjParam(refs[i], &records[i], sizeof records[i], -1) != sizeof records[i])
            return false;
    return true;
}

double ReducedAngle(double d) {
    d = std::fmod(d, 360.0);
    if (d <= -180.0) d += 360.0;
    if (d > 180.0) d -= 360.0;
    return d;
}

KontaktPlace MeasureKontakt(std::int32_t type, const SegmentRecord* s) {
    KontaktPlace place;
    place.scale = 2.0 / 9.0 * DistancePntPnt(s[0].x1, s[0].y1, s[0].x2, s[0].y2);
    place.angle = Angle(s[0].x2, s[0].y2, s[0].x1, s[0].y1);
    // The blade rises by 30 degrees from the contact line (types 1, 4, 5) or falls by 30
    // (2, 3, 6) unless the contact was mirrored. The difference is taken round the circle, so
    // that a contact turned such that only one of the two directions passes 360 is judged
    // alike.
    const double d = ReducedAngle(Angle(s[2].x1, s[2].y1, s[2].x2, s[2].y2) - place.angle);
    const bool rising = type == 1 || type == 4 || type == 5;
    const bool risesBy30 = d > 29.0 && d < 31.0;
    place.mirrored = rising ? !risesBy30 : risesBy30;
    return place;
}

}  // namespace orvw2
