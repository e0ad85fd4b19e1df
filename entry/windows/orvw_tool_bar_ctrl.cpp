/*
 * Creates the bar in one pass: window, sizes, pictures, then buttons. Buttons refer to pictures by
 * index, so the order of kPictureIds and the numbers given to `add` must change together. The
 * pressed states are a snapshot of theApp.m_parData.parDrawObozn taken during Create.
 */
#include "windows/orvw_tool_bar_ctrl.h"

#include <cstdint>

#include "app/orvw_app.h"
#include "bases/baze_orvw_wnd.h"
#include "orvw_services.h"
#include "res/resources.h"
#include "win/messages.h"
#include "win/resource_module.h"
#include "win/system.h"

namespace orvw {

using namespace plat::win;

bool COrvwToolBarCtrl::Create(CWnd* parent, int buttonSize, bool toolTips) {
    const UINT style =
        WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_SIZE_FIXED | (toolTips ? CBRS_TOOLTIPS : 0);
    if (!CreateEx(parent, TBSTYLE_FLAT, style, 0)) return false;
    SetBorders(3, 1, 3, 1);
    // A button size of 24 gives a 17 by 17 picture on a button of 24 by 23.
    const int imageSize = buttonSize - 7;
    SetSizes(Size{buttonSize, buttonSize - 1}, Size{imageSize, imageSize});

    bar.images.clear();
    for (std::size_t i = 0; i < kPictureCount; ++i) {
        // A picture that does not load is an empty image: the image indices stay in place.
        pictures[i].LoadScaled(static_cast<UINT>(kPictureIds[i]), imageSize, greyTo(COLOR_BTNFACE));
        bar.addImage(pictures[i].id);
    }

    // A copy: the settings block is packed, its fields are not bound by reference.
    const ParDrawObozn options = theApp.m_parData.parDrawObozn;
    bar.buttons.clear();
    // Appends one button; call order is the order on the bar. The tip text is looked up by the
    // command number, so a new command needs a string resource with the same id.
    auto add = [&](int image, int command, UINT kind, bool pressed) {
        ToolBar::Button b;
        b.command = command;
        b.image = image;
        b.style = kind;
        b.state = TBSTATE_ENABLED | (pressed ? TBSTATE_CHECKED : 0);
        if (toolTips) b.tip = statusTextOf(plat::res::stringOr(resourceModule(), command));
        bar.buttons.push_back(b);
    };
    auto separator = [&] {
        ToolBar::Button s;
        s.style = TBBS_SEPARATOR;
        bar.buttons.push_back(s);
    };
    // Images 3 (element-list data) and 5 (two-letter designation) have no button here.
    add(0, 32771, TBBS_CHECKBOX, options.cycle != 0);
    add(1, 32772, TBBS_CHECKBOX, options.angleEntry != 0);
    add(2, 32773, TBBS_CHECKBOX, options.snap != 0);
    separator();
    add(4, 32777, TBBS_CHECKBOX, options.nodeAuto != 0);
    add(6, 32779, TBBS_CHECKBOX, options.terminalFixed != 0);
    add(7, 32780, TBBS_CHECKBOX, options.terminalSeparable != 0);
    separator();
    add(8, 32845, TBBS_CHECKBOX, options.hideWhileRunning != 0);
    add(9, 32846, TBBS_CHECKBOX, options.minimiseWhileRunning != 0);
    add(10, 32847, TBBS_CHECKBOX, options.closeAfter != 0);
    separator();
    add(11, kCmdSettings, TBBS_BUTTON, false);
    // The separator sits inside the condition, so without the help file the bar ends at the
    // settings button.
    if (ORV_IsFileHelpOrv()) {
        separator();
        add(12, kCmdHelpContents, TBBS_BUTTON, false);
    }
    return true;
}

// The short circuit keeps a swallowed double click from reaching CToolBar.
bool COrvwToolBarCtrl::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    return SwallowDoubleClick(msg, result) || CToolBar::dispatchFramework(msg, wp, lp, result);
}

}  // namespace orvw
