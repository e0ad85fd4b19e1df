// What the host drew into a window of a library (a preview pane): the canonical lines of the
// group, fragment file or nothing it was last asked to draw there, in sheet coordinates. For
// tests and the host program; the libraries draw through lapi2d5.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::host {

struct WindowView {
    bool drawn = false;  // the host was asked to draw into the window at all
    std::string source;  // "group", "fragment <path>" or "empty"
    std::vector<std::string> lines;
};

WindowView windowView(std::uintptr_t window);
void forgetWindowViews();

}  // namespace plat::host
