// Tool bars, status bars and a rebar band, as data. Nothing is painted; button and pane
// rectangles are computed from the sizes so that hit tests and positions can be answered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win/types.h"

namespace plat::win {

// Button kinds and states of tool bars, with the platform's values.
inline constexpr UINT TBBS_BUTTON = 0x0, TBBS_SEPARATOR = 0x1, TBBS_CHECKBOX = 0x2,
                      TBBS_GROUP = 0x4, TBBS_CHECKGROUP = 0x6;
inline constexpr UINT TBSTATE_CHECKED = 0x1, TBSTATE_PRESSED = 0x2, TBSTATE_ENABLED = 0x4,
                      TBSTATE_HIDDEN = 0x8, TBSTATE_INDETERMINATE = 0x10, TBSTATE_WRAP = 0x20;
inline constexpr UINT TBSTYLE_FLAT = 0x0800;
inline constexpr UINT CBRS_SIZE_FIXED = 0x4, CBRS_TOOLTIPS = 0x10, CBRS_BORDER_LEFT = 0x100,
                      CBRS_BORDER_TOP = 0x200, CBRS_BORDER_RIGHT = 0x400,
                      CBRS_BORDER_BOTTOM = 0x800, CBRS_ALIGN_TOP = 0x1000;
inline constexpr UINT SBPS_NORMAL = 0x0, SBPS_NOBORDERS = 0x100, SBPS_POPOUT = 0x200,
                      SBPS_DISABLED = 0x04000000, SBPS_STRETCH = 0x08000000;
inline constexpr int ID_SEPARATOR = 0;

class ToolBar {
  public:
    struct Button {
        int command = 0;  // 0 for separators
        int image = -1;   // index in the bar's image list
        UINT style = TBBS_BUTTON;
        UINT state = TBSTATE_ENABLED;
        std::string tip;  // Windows-1251
        int width = 0;    // separators: their width (0 = the default 8)
    };
    std::vector<Button> buttons;
    std::vector<int> images;  // picture ids in image-list order
    UINT style = 0;           // TBSTYLE_* and CBRS_* bits
    int buttonCx = 23, buttonCy = 22, imageCx = 16, imageCy = 15;
    Rect borders{1, 1, 1, 1};
    Point origin;  // top-left of the bar in its parent's client area

    int addImage(int pictureId);  // answers its index
    void setSizes(int bcx, int bcy, int icx, int icy);
    int commandToIndex(int command) const;  // -1 when missing
    // The rectangle of button `index` in the bar: buttons go left to right, a wrap state
    // starts a new row after the button.
    Rect itemRect(int index) const;
    // The index of the button (not a separator) under a point of the bar, -1 for none.
    int hitTest(Point p) const;
    // A check button toggles; a check-group button checks itself and clears its group.
    void press(int index);
    bool isChecked(int command) const;
    void enable(int command, bool on);
    void check(int command, bool on);
};

class StatusBar {
  public:
    struct Pane {
        int id = ID_SEPARATOR;
        UINT style = SBPS_NORMAL;
        int width = 0;
        std::string text, tip;  // Windows-1251
        // The icon before the text (SB_SETICON): its module and resource id (0 none), and the
        // side of the square it is drawn as, pixels; the handle it was given as.
        std::string iconModule;
        int icon = 0;
        int iconSize = 0;
        std::uintptr_t iconHandle = 0;
    };
    std::vector<Pane> panes;
    int totalWidth = 0;  // of the bar, for stretching panes
    // The bar's borders, as the platform reports them: horizontal, vertical and the spacing
    // between panes, pixels.
    int borders[3] = {0, 2, 2};

    void setIndicators(const std::vector<int>& ids);
    bool setPaneInfo(int index, int id, UINT style, int width);
    bool setPaneText(int index, std::string text);
    int commandToIndex(int id) const;
    // Pane widths as laid out: a stretching pane takes what the others leave.
    std::vector<int> layout() const;
};

struct ReBarBand {
    std::uintptr_t child = 0;  // the bar in the band
    int minChildHeight = 0, minChildWidth = 0, idealWidth = 0;
    bool chevron = false;
    int width = 0;  // the band's current width
    // The chevron shows when the band is narrower than the ideal width of its child.
    bool chevronShown() const { return chevron && width < idealWidth; }
};

}  // namespace plat::win
