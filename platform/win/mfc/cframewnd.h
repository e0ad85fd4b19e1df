// CFrameWnd: a frame window; it deletes its object when its window is gone, as the
// framework's frames do.
#pragma once

#include "win/mfc/cwnd.h"

namespace plat::win {

class CFrameWnd : public CWnd {
  public:
    static constexpr Rect rectDefault{0, 0, 400, 300};
    // Makes the frame (a top-level window owned by `owner`).
    bool Create(std::string_view className, std::string_view title, UINT style,
                const Rect& rect = rectDefault, CWnd* owner = nullptr, int id = 0) {
        return CreateEx(0, className.empty() ? "AfxFrameOrView" : className, title, style, rect,
                        owner, id);
    }
    // The frame's window id (its help id).
    int GetWindowId() const { return GetDlgCtrlID(); }

  protected:
    void PostNcDestroy() override { delete this; }
};

}  // namespace plat::win
