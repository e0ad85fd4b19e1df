// What the host drew into a window of a library (a preview pane, a dialog's preview): the
// canonical lines of the group, fragment file or nothing it was last asked to draw there, in
// sheet coordinates, and the picture of it as the host shows it there. For tests and the host
// program; the libraries draw through lapi2d5.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/model.h"

namespace plat::host {

struct WindowView {
    bool drawn = false;  // the host was asked to draw into the window at all
    std::string source;  // "group", "fragment <path>" or "empty"
    std::vector<std::string> lines;
    // The drawing as SVG (svg.h), as it stood when it was drawn, without point objects; empty
    // when nothing was drawn there or the window was cleared.
    std::string svg;
};

WindowView windowView(std::uintptr_t window);
void forgetWindowViews();
// The host draws `group` into `window`, replacing what it drew there (lbDrawGroupInWindow,
// lbDrawLimborGroup); false when there is no such group.
bool drawGroupIntoWindow(std::uintptr_t window, Ref group);

}  // namespace plat::host
