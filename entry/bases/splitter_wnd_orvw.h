// CSplitterWndOrvw: the splitter of the preview window. When a drag of the split bar ends
// (the left button is released) it asks its parent to redraw its view with command 19499.
#pragma once

#include "win/mfc/cwnd.h"

namespace orvw {

inline constexpr plat::win::UINT kSplitterMovedCommand = 19499;

class CSplitterWndOrvw : public plat::win::CWnd {
  protected:
    bool dispatchFramework(plat::win::UINT msg, plat::win::WPARAM wp, plat::win::LPARAM lp,
                           plat::win::LRESULT& result) override;
};

}  // namespace orvw
