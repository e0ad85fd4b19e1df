// The words of one resource line: blank-separated words and double-quoted texts with the
// escapes \n, \t, \" and \\.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rescomp {

struct Token {
    std::string text;
    bool quoted = false;
};

// Throws std::invalid_argument with a message (without the place) for a bad quote or escape.
std::vector<Token> splitLine(std::string_view line);
// The escapes of a text given as the rest of a line (\n, \t, \\, \").
std::string unescape(std::string_view text);

}  // namespace rescomp
