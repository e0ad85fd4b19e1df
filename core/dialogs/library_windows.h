// Window objects of the library whose windows are not bound to them by the window layer (the
// property sheets): registered here, so that a dialog opened over one finds it as its parent.
#pragma once

#include "win/owl/twindow.h"

namespace orvw {

// An object standing for a window the library does not own (the host's, another program's, or
// none): it only names the handle, so that a library window can be owned by that window.
class ParentAlias : public plat::win::TWindow {
  public:
    explicit ParentAlias(plat::win::HWND hwnd) : hwnd_(hwnd) {}
    plat::win::HWND GetHandle() const override { return hwnd_; }

  private:
    plat::win::HWND hwnd_;
};

void RegisterLibraryWindow(plat::win::TWindow* window);
void UnregisterLibraryWindow(plat::win::TWindow* window);
// The library's object of a window, or nullptr.
plat::win::TWindow* LibraryWindowOf(plat::win::HWND hwnd);

}  // namespace orvw
