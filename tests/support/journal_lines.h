// The lines of the stand-ins' journal, and looking for one among them.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A log split into its lines.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Whether one of `lines` starts with `start` and holds `part` after it.
inline bool hasLine(const std::vector<std::string>& lines, std::string_view start,
                    std::string_view part) {
    for (const std::string& line : lines)
        if (line.starts_with(start) && line.find(part, start.size()) != std::string::npos)
            return true;
    return false;
}

}  // namespace testsupport
