// Which element draws which mark of a switching device: from what an engineer wants drawn (a
// time delay on pick-up or drop-out, a lead or a lag, the contactor's, breaker's or disconnector's
// function, self-return) to the elements that draw it and the choice of their dialogs that makes
// them draw it, as data; the reference writes it as a table, with the names of the elements and
// the texts of the radio buttons as the library's resources hold them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvw::reference {

// One way to draw a mark: an element placed (`onto` a placed contact, pointed at, for the symbols
// drawn onto one), with a radio button of its dialog chosen (0: its defaults).
struct MarkWay {
    std::int32_t element = 0;
    int dialog = 0;
    int radio = 0;
    bool onto = false;
};

struct Mark {
    const char* mark;  // what is wanted, as an engineer says it (English)
    // The element that draws the mark itself first, then the others that draw the same mark.
    std::vector<MarkWay> ways;
    const char* note;  // what tells it from a mark that looks alike, where to put it (or null)
};

const std::vector<Mark>& marks();

}  // namespace orvw::reference
