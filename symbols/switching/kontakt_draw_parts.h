// What the contact drawing and the button, pusher and table drawing share: stroke lists
// lowered by a contact's offset, the groups of contact types, and the point where a blade
// meets its fixed contact.
#pragma once

#include <cstdint>

#include "common/stroke_list.h"

namespace orvw2::kontakt {

// A thin rod piece on the contact's middle line x = 7.5.
constexpr Stroke rod(double y1, double y2) {
    return seg(7.5, y1, 7.5, y2, kLineThin);
}

// The groups of contact types: open (1, 2), closed (3, 4), changeover (5, 6); any other type
// belongs to none and gets no actuator.
enum class Group : std::uint8_t { Open, Closed, Changeover, None };

constexpr Group groupOf(std::int32_t type) {
    switch (type) {
        case 1:
        case 2:
            return Group::Open;
        case 3:
        case 4:
            return Group::Closed;
        case 5:
        case 6:
            return Group::Changeover;
        default:
            return Group::None;
    }
}
constexpr bool isClosed(std::int32_t type) {
    return type == 3 || type == 4;
}
constexpr bool isRight(std::int32_t type) {
    return type == 1 || type == 3 || type == 5;
}

// The x where the blade meets the fixed contact: 10.5 for right types, 4.5 for left ones.
constexpr double contactPointX(std::int32_t type) {
    return isRight(type) ? 10.5 : 4.5;
}

// Draws the segments, circles, arcs and hot points of `strokes` with every y lowered by
// `offset` (the contact line at y = -offset), in order.
void drawLowered(Strokes strokes, double offset);

// The type-1 hot points of one contact with its line at y = -offset: both leads and, for a
// changeover (type 5 or more), the end of its second fixed contact.
void addContactHotPoints(std::int32_t type, double offset);

}  // namespace orvw2::kontakt
