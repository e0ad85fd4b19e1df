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

// The arguments of the entry library's link process: a double line (else dashed), pointing at
// the parts (else at the end points), joining the parts into one device, including the link.
struct LinkRequest {
    bool doubleLine = false, byParts = false, join = false, include = false;
};

// The mechanical links of contacts (2623) and of connector parts (3527): the record of `size`
// bytes (seven u32 radio and check words, the radios in pairs) is taken from the placed symbol
// and checked; then, while the link process asks for more, the dialog of `dialogId` runs when
// the pass edits or the process asks for it (a cancel ends without an error id), `setpf` sets
// the flags from the record, and `request` gives the next link's arguments.
void RunMehSvyaz(std::uint32_t flags, std::int32_t dialogId, void* record, std::uint32_t size,
                 void (*setpf)(const void* record), LinkRequest (*request)(const void* record));

}  // namespace orvw2
