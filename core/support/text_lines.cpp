#include "support/text_lines.h"

namespace orvw {

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    if (bytes.empty()) return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find('\n', start);
        std::string line(
            bytes.substr(start, end == std::string_view::npos ? bytes.npos : end - start));
        // "\r\n" ends a line as "\n" does; a '\r' at the very end, with no line break after
        // it, is the last line's own (written back, it must read back the same).
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "\r\n";
        out += lines[i];
    }
    return out;
}

}  // namespace orvw
