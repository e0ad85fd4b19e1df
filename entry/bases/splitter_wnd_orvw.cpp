/*
 * Lets default processing finish the button release first, then posts the command, so the parent
 * handles it later from its message queue.
 */
#include "bases/splitter_wnd_orvw.h"

namespace orvw {

using namespace plat::win;

bool CSplitterWndOrvw::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg != WM_LBUTTONUP) return CWnd::dispatchFramework(msg, wp, lp, result);
    result = defaultProcessing();
    plat::win::PostMessage(plat::win::GetParent(handle()), WM_COMMAND,
                           MAKEWPARAM(kSplitterMovedCommand, 0), 0);
    return true;
}

}  // namespace orvw
