// CWaitCursor: shows the wait cursor for the lifetime of the object and puts the cursor that
// was shown before back when it ends. Restore() shows the wait cursor again after something
// in between (a message box) changed the shape.
#pragma once

#include "win/cursor.h"

namespace plat::win {

class CWaitCursor {
  public:
    CWaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(previous_); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    void Restore() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }

  private:
    HCURSOR previous_;
};

}  // namespace plat::win
