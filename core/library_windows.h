// Window objects of the library whose windows are not bound to them by the window layer (the
// property sheets): registered here, so that a dialog opened over one finds it as its parent.
#pragma once

#include "win/owl/twindow.h"

namespace orvw {

void RegisterLibraryWindow(plat::win::TWindow* window);
void UnregisterLibraryWindow(plat::win::TWindow* window);
// The library's object of a window, or nullptr.
plat::win::TWindow* LibraryWindowOf(plat::win::HWND hwnd);

}  // namespace orvw
