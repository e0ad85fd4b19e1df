// The lines of the library's small text files (named sets, value lists): lines separated by
// CR LF on writing; on reading CR LF or LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvw {

// Every line of `bytes`, none for empty bytes. A line break at the very end is followed by one
// empty line: formats without empty lines drop it, formats whose empty lines are values keep it.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// The lines joined by CR LF, without a line break after the last.
std::string JoinTextLines(const std::vector<std::string>& lines);

}  // namespace orvw
