// Looking for a line among the lines of the stand-ins' journal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Whether one of `lines` starts with `start` and holds `part` after it.
inline bool hasLine(const std::vector<std::string>& lines, std::string_view start,
                    std::string_view part) {
    for (const std::string& line : lines)
        if (line.starts_with(start) && line.find(part, start.size()) != std::string::npos)
            return true;
    return false;
}

}  // namespace testsupport
