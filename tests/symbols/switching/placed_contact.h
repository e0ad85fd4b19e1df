// A contact of the library as the document holds it after placement, for the tests of what is
// drawn onto pointed contacts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "host/lapi2d5.h"
#include "orvw_placement.h"
#include "switching/kontakt_draw.h"

namespace swtest {

// A contact placed as element 2601 of `type`: drawn under the local system (x, y, angle,
// scale) and, when `mirrored`, mirrored about its own contact line, then given its block.
inline std::uint32_t placeContact(std::int32_t type, double x, double y, double angle, double scale,
                                  bool mirrored) {
    Macro(1);
    Mtr(x, y, angle, scale);
    orvw2::DrawKontaktBazov(type, 0, 0.0);
    DeleteMtr();
    const std::uint32_t contact = EndObj();
    if (mirrored) lbSymmetryObj(contact, x, y, x + CosD(angle), y + SinD(angle), 0);
    const std::uint32_t variant = static_cast<std::uint32_t>(type);
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(contact, 2601, 0x40003, &variant, sizeof variant));
    return contact;
}

}  // namespace swtest
