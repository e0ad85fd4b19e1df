// Reading the pictures the window layer draws: each control is a nested <svg> whose class names
// its kind and state and whose data-control holds its id.
#pragma once

#include <string>

namespace testsupport {

// The drawing of control `id` in a window's picture, from its opening tag to its end; empty when
// the picture has no such control (a hidden one is not drawn). The first of equal ids.
inline std::string svgControl(const std::string& svg, int id) {
    const std::size_t at = svg.find("data-control=\"" + std::to_string(id) + "\"");
    if (at == std::string::npos) return {};
    const std::size_t open = svg.rfind("<svg", at);
    // The control's own viewport, with the viewports nested in it (what its owner drew).
    std::size_t from = at, depth = 1;
    while (true) {
        const std::size_t inner = svg.find("<svg", from), close = svg.find("</svg>", from);
        if (close == std::string::npos) return svg.substr(open);
        if (inner != std::string::npos && inner < close) {
            ++depth;
            from = inner + 4;
            continue;
        }
        if (--depth == 0) return svg.substr(open, close - open);
        from = close + 6;
    }
}

}  // namespace testsupport
