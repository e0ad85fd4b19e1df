// The letter codes of position designations (GOST 2.710), for the index of the element
// reference. The library gives its symbols no position designation of its own (a placed symbol
// carries no designation text, and no dialog proposes a letter code), so the codes are those the
// standard gives the kind of device a catalogue draws: one table for each catalogue as a whole,
// never a code made up for a single element.
#pragma once

#include <cstdint>
#include <vector>

namespace orvw::reference {

struct LetterCode {
    const char* code;                      // "VT", "K", ... (Latin letters)
    const char* meaning;                   // what the standard designates by it, in English (UTF-8)
    std::vector<std::int32_t> catalogues;  // the catalogues (their ids, 1300, ...) that draw it
};

// Every code of the index, in the order of the letters.
const std::vector<LetterCode>& letterCodes();

}  // namespace orvw::reference
