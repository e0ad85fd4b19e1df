// Reading a written picture in tests: the writer puts one element a line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace plat::host {

// The number of lines that begin (after their indentation) with `start` and hold `holds`.
inline std::size_t countElements(std::string_view svg, std::string_view start,
                                 std::string_view holds = {}) {
    std::size_t n = 0;
    while (!svg.empty()) {
        const std::size_t end = std::min(svg.find('\n'), svg.size());
        std::string_view line = svg.substr(0, end);
        svg.remove_prefix(std::min(end + 1, svg.size()));
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (line.substr(0, start.size()) == start && line.find(holds) != std::string_view::npos)
            ++n;
    }
    return n;
}

}  // namespace plat::host
