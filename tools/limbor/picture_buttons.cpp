#include "picture_buttons.h"

namespace limbor {

namespace {

struct Does {
    std::string_view module;
    int templateId, controlId;
    const char* does;  // no comma: the listing gives it among a control's flags
};

// By dialog: the microchip editor's row buttons, which put their row after the selected one
// (at the top when none is), and the connector-table style's column buttons.
constexpr Does kButtons[] = {
    {"orvw2", 11302, 9901, "adds an upper boundary row after the selected one"},
    {"orvw2", 11302, 9902, "adds a lower boundary row after the selected one"},
    {"orvw2", 11302, 9903, "adds a division row with the function text after the selected one"},
    {"orvw2", 11302, 9904, "adds an empty row after the selected one"},
    {"orvw2", 11302, 9905, "adds a notched division row after the selected one"},
    {"orvw2", 11302, 9906, "adds a double division row after the selected one"},
    {"orvw2", 11302, 9908,
     "inserts a pin row of the input and output settings after the selected one"},
    {"orvw2", 11302, 9909,
     "replaces the selected row by a pin row of the input and output settings"},
    {"orvw2", 11302, 9910, "reads the selected pin row back into the input and output settings"},
    {"orvw2", 11302, 9911, "deletes the selected row"},
    {"orvw2", 11302, 9912, "deletes every row"},
    {"orvw2", 11302, 9916, "undoes the last insert or replace or delete"},
    {"orvw2", 1027, 9901, "adds a column"},
    {"orvw2", 1027, 9902, "changes the selected column"},
    {"orvw2", 1027, 9903, "moves the selected column up"},
    {"orvw2", 1027, 9904, "moves the selected column down"},
    {"orvw2", 1027, 9905, "deletes the selected column"},
    {"orvw2", 1027, 9906, "deletes every column"},
};

}  // namespace

std::string pictureButtonDoes(std::string_view module, int templateId, int controlId) {
    for (const Does& b : kButtons)
        if (b.module == module && b.templateId == templateId && b.controlId == controlId)
            return b.does;
    return {};
}

}  // namespace limbor
