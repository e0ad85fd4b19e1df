// Window classes as records: a library registers its classes (name, style, extra bytes, icon,
// background colour) and reads them back. Making a window does not require its class to be
// registered: the standard classes of the platform exist without it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win/types.h"

namespace plat::win {

struct WNDCLASS {
    std::string name;
    UINT style = 0;
    int classExtra = 0;
    int windowExtra = 0;  // bytes of extra data per window (e.g. 30 for the library's dialogs)
    int icon = 0;         // icon resource id, 0 none
    int cursor = 0;       // cursor resource id, 0 none
    int background = -1;  // a COLOR_* index + 1 as the platform counts it, -1 none
};

// Answers false when a class of that name (ignoring case) is registered already.
bool RegisterClass(const WNDCLASS& wc);
std::optional<WNDCLASS> GetClassInfo(std::string_view name);
bool UnregisterClass(std::string_view name);
void clearClasses();

}  // namespace plat::win
