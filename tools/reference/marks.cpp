/*
 * Builds a fixed table that pairs each wanted mark with the ways to draw it. Three small helpers
 * turn element and radio numbers into MarkWay values, and marks() lists them row by row, the
 * element placed by itself before the one pointed onto a contact.
 */
#include "marks.h"

namespace orvw::reference {

namespace {

// The pusher drawn onto a contact, and the contact functions drawn onto one.
constexpr std::int32_t kPusher = 2622, kFunctionsOnAContact = 2719;
// Radio numbers repeat between the two dialogs: 9972 is the pick-up delay in 11215 but the switch
// function in 11208, so a radio means something only together with its dialog.
constexpr int kPusherDialog = 11215, kFunctionsDialog = 11208;

// Zero dialog and radio leave the element at its defaults.
MarkWay alone(std::int32_t element) {
    return {element, 0, 0, false};
}
// The fields are filled by position, so swapping dialog and radio would still compile;
// pusher(9972) gives {2622, 11215, 9972, true}.
MarkWay pusher(int radio) {
    return {kPusher, kPusherDialog, radio, true};
}
MarkWay functions(int radio) {
    return {kFunctionsOnAContact, kFunctionsDialog, radio, true};
}

}  // namespace

// The rows are built on the first call and shared by later ones; a note may be null, as in both
// self-return rows.
const std::vector<Mark>& marks() {
    static const std::vector<Mark> rows = {
        {"time delay on pick-up (the contact acts a set time after its device is energised)",
         {alone(2604), pusher(9972)},
         "a contact with the delay drawn on it, or the delay drawn onto a placed contact"},
        {"time delay on drop-out (the contact returns a set time after its device is released)",
         {alone(2603), pusher(9971)},
         "as above; the pusher's default"},
        {"time delay on pick-up and on drop-out", {alone(2602), pusher(9973)}, "as above"},
        {"lead: the contact acts before the other contacts of its device",
         {alone(2709), functions(9979)},
         "no time delay: a mark of the order in which the contacts of one device act; placed "
         "with its base point on a contact's base point, or pointed onto a contact"},
        {"lag: the contact acts after the other contacts of its device",
         {alone(2710), functions(9980)},
         "no time delay, as the lead; a contact that acts a set time late is one with a time "
         "delay (above)"},
        {"contactor",
         {alone(2704), functions(9974)},
         "the half circle on the fixed contact; pointed onto a contact, «Функцию \"Контактор\" "
         "- зеркально» (9953) of 2719 chooses its side"},
        {"circuit breaker (automatic tripping)",
         {alone(2701), functions(9971)},
         "the circuit breaker 2605 draws its poles with the mark"},
        {"switch (the switching function)",
         {alone(2702), functions(9972)},
         "the cross; not drawn onto a closed contact"},
        {"disconnector",
         {alone(2705), functions(9975)},
         "the bar; not drawn onto a closed contact"},
        {"switch-disconnector", {alone(2703), functions(9973)}, "not drawn onto a closed contact"},
        {"self-return", {alone(2707), functions(9977)}, nullptr},
        {"without self-return", {alone(2708), functions(9978)}, nullptr},
    };
    return rows;
}

}  // namespace orvw::reference
