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
// (message kErrProgram, error orvw::kErrorCancelled) and answers false.
bool UkazTolkatel(void* record, std::uint32_t object);

// The text of string `stringId` of the symbol library at the symbol's origin, as the slides of
// the symbols that no drawing of their own shows.
void DrawSlideText(std::int32_t stringId);

}  // namespace orvw2
