// The creators of the switching devices of catalogue 26 (elements 2601 to 2624) and the services
// around placed contacts that the entry library calls: the contact type of a placed contact,
// the name of a pusher kind for the pointing prompt, and the pusher drawn onto a pointed contact.
#pragma once

#include <cstdint>

namespace orvw2 {

// Case 2622 of CreateFantomUkazaniem. Without an object (0) it answers whether the pusher of
// `record` (a ParTolkatel) is drawn by pointing at contacts; with the host reference of a placed
// contact it draws the pusher onto that contact, into the macro the entry library has opened,
// turned, scaled and mirrored as the contact is. A contact that cannot be read is reported
// (message 20014, error -1) and answers false.
bool UkazTolkatel(void* record, std::uint32_t object);

// The strings of this catalogue in the symbol library.
inline constexpr int kStrKnopkaMnogokont = 20018;  // slide of 2609
inline constexpr int kStrTablKommut = 20020;       // slide of 2624
inline constexpr int kStrMehSvyaz = 20022;         // slide of 2623
inline constexpr int kStrCannotWrite = 20241;      // the record of 2609 cannot be made
inline constexpr int kStrFirstPusherName = 20737;  // + kind 0..9

}  // namespace orvw2
