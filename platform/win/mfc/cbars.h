// CToolBar and CStatusBar: the bar data of the window model as child windows of a frame.
#pragma once

#include <string>
#include <vector>

#include "win/bars.h"
#include "win/mfc/cwnd.h"

namespace plat::win {

inline constexpr int AFX_IDW_TOOLBAR = 0xE800, AFX_IDW_STATUS_BAR = 0xE801, AFX_IDW_REBAR = 0xE804,
                     AFX_IDW_PANE_FIRST = 0xE900;

class CToolBar : public CWnd {
  public:
    bool CreateEx(CWnd* parent, UINT ctrlStyle, UINT style, int id = AFX_IDW_TOOLBAR);
    void SetSizes(Size button, Size image) {
        bar.setSizes(button.cx, button.cy, image.cx, image.cy);
    }
    void SetBorders(int l, int t, int r, int b) { bar.borders = {l, t, r, b}; }
    // One button per id, 0 for a separator; images are given in order to the non-separators.
    bool SetButtons(const std::vector<int>& ids);
    int CommandToIndex(int id) const { return bar.commandToIndex(id); }
    void SetButtonInfo(int index, int id, UINT style, int image);
    void GetItemRect(int index, Rect* r) const { *r = bar.itemRect(index); }
    ToolBar bar;
};

class CStatusBar : public CWnd {
  public:
    bool Create(CWnd* parent, UINT style = WS_CHILD | WS_VISIBLE, int id = AFX_IDW_STATUS_BAR);
    bool SetIndicators(const std::vector<int>& ids) {
        bar.setIndicators(ids);
        return true;
    }
    void SetPaneInfo(int index, int id, UINT style, int width) {
        bar.setPaneInfo(index, id, style, width);
    }
    bool SetPaneText(int index, std::string text) {
        return bar.setPaneText(index, std::move(text));
    }
    std::string GetPaneText(int index) const {
        return index >= 0 && index < static_cast<int>(bar.panes.size())
                   ? bar.panes[static_cast<std::size_t>(index)].text
                   : std::string{};
    }
    int CommandToIndex(int id) const { return bar.commandToIndex(id); }
    StatusBar bar;

  protected:
    // The status bar's own messages: SB_SETICON puts an icon into a pane (drawn as high as the
    // bar's client area less its borders), SB_GETICON answers it.
    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp) override;
};

// A button of one of the tool bars of a window, as the person finds it there.
struct WindowButton {
    const CToolBar* bar = nullptr;
    HWND barWindow = 0;
    int index = 0;  // in the bar
    const ToolBar::Button* button = nullptr;
    // The person sees it: its bar is shown and the button is not hidden.
    bool shown = false;
    Rect screenRect() const;
};
// The buttons (no separators) of the tool bars among the descendants of `window` (a bar in a
// band of a band bar too), bar by bar in creation order, each bar's in its order.
std::vector<WindowButton> windowButtons(HWND window);

}  // namespace plat::win
