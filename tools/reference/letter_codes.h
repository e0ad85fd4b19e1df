// The letter codes of position designations (GOST 2.710), for the element reference. The library
// gives its symbols no position designation of its own (a placed symbol carries no designation
// text, and no dialog proposes a letter code), so the reference gives each element that draws a
// device the code an electrical engineer gives that device; an element that draws no device (a
// line, a mark, a node, a frame, a link, a table blank, a part a device is put together from, a
// plan designation of what is no device) has none, and says which of these it is.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvw::reference {

struct LetterCode {
    const char* code;     // "VT", "K", ... (Latin letters)
    const char* meaning;  // what the standard designates by it, in English (UTF-8)
    // Where the code's devices are drawn with the elements of other codes, or its elements do not
    // show all of them: how (UTF-8, element ids as they stand); null for nothing.
    const char* drawnAs;
};

// Every code of the reference, in the order of the letters: each has elements or says how its
// devices are drawn.
const std::vector<LetterCode>& letterCodes();

// The code of each element that draws a device.
const std::map<std::int32_t, std::string>& elementCodes();
// The code of `element`, "" for one that draws no device.
std::string letterCodeOf(std::int32_t element);

// What each element that draws no device is ("a mark", "a line", ...), by element.
const std::map<std::int32_t, std::string>& noDevices();

// The elements that the data gives more than once (a code twice, or a code and no device), in
// the order of their ids: none, once the data is whole.
std::vector<std::int32_t> givenMoreThanOnce();

}  // namespace orvw::reference
