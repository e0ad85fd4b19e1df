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
    return svg.substr(open, svg.find("</svg>", at) - open);
}

}  // namespace testsupport
