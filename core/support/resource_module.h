// The symbol library's resource module: the name under which its string tables, dialog
// templates, menus and pictures are registered.
#pragma once

namespace orvw {

inline constexpr const char* kModuleOrvw2 = "orvw2";

}  // namespace orvw
