// COrvwWnd: the main library window. A small floating frame owned by the application's idle
// window with the library menu, the parameter tool bar of the drawing options in a band bar,
// the table of contents (one picture button per catalogue) and an optional status bar. Every
// symbol command of the library ends here: the window opens catalogue windows, runs one symbol
// operation at a time (queueing the next one) and hides the library while the host is busy.
//
// The window itself (creation, layout, menu, options, window menu, chevron, closing) lives in
// orvw_wnd.cpp, the catalogue and symbol commands and the visibility of the library in
// orvw_wnd_commands.cpp, the arrangement of catalogue windows in orvw_wnd_arrange.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/app_modules.h"
#include "bases/baze_orvw_wnd.h"
#include "bases/orvw_menu.h"
#include "win/bars.h"
#include "windows/kat_tool_bar_ctrl.h"
#include "windows/orvw_tool_bar_ctrl.h"

namespace orvw {

// Private commands of the window.
inline constexpr int kCmdStartCommand = 19499;
// The command the host entry adds to the first command of a window it has just made.
inline constexpr std::uint32_t kNewWindowBit = 0x10000;
// The commands that name a catalogue or a symbol.
inline constexpr int kFirstSymbolCommand = 1100;
inline constexpr int kLastSymbolCommand = 5050;
inline constexpr int kUserCatalogueId = 4700;
inline constexpr int kCommunicationLines = 5000;

// The number of symbol buttons of catalogue `id`; -1 when `id` names no catalogue. The user
// catalogue counts the leading non-zero entries of its list.
std::int32_t CatalogueButtonCount(std::int32_t id);

// The band bar that holds the parameter tool bar: one band that draws a chevron when it is
// narrower than its bar.
class COrvwReBar : public plat::win::CWnd {
  public:
    bool Create(plat::win::CWnd* parent);
    plat::win::ReBarBand band;
};

class COrvwWnd : public CBazeOrvwWnd, public MainLibraryWindow {
  public:
    // Takes the working copies from the settings; no window yet.
    COrvwWnd();
    ~COrvwWnd() override;

    bool CreateLibraryWindow(bool open) override;
    void PostLibraryCommand(std::uint32_t command) override;
    plat::win::HWND GetSafeHwnd() const override { return handle(); }
    void HideLibraryWindow(bool hide) override;
    std::int32_t ShownBandBarHeight() const override;
    void ShowWindowMenu(std::int32_t x, std::int32_t y) override;

    // Building and laying out (public for the commands and for tests).
    void BuildMenu();
    void ApplyBars();  // status bar and band bar from the working copies
    void BuildContents();
    void LayoutWindow();
    // The popup of the chevron with the buttons the band cuts off.
    void ShowChevron();
    // Whether a command may run now (the enabling rules), and the rules applied to a menu.
    bool IsCommandEnabled(int command) const;
    void UpdateMenuEnabling(plat::win::HMENU menu) const;

    // The catalogue and symbol commands and the library's visibility.
    void RunStartCommand();
    void RunLibraryCommand(int command);
    void VisibilityCheck();

    bool menuIsCollapsed() const { return collapsedMenu_ != nullptr; }
    // The menu kMenuMain as built (inside the collapsed item when collapsed).
    plat::win::HMENU libraryMenu() const { return libraryMenu_; }
    plat::win::HMENU frameMenu() const;
    COrvwToolBarCtrl* parameterBar() const { return paramBar_.get(); }
    CKatToolBarCtrl* contents() const;
    COrvwReBar* bandBar() const { return reBar.get(); }

    // Own members, in this order.
    std::uint8_t commandQueued = 0;
    std::uint8_t keptHidden = 0;
    std::uint32_t command = 0;
    std::unique_ptr<COrvwReBar> reBar;
    std::int32_t buttonsInRow = 0;
    std::uint8_t statusBarOn = 0;
    std::uint8_t paramBarOn = 0;
    std::uint8_t menuCollapsed = 0;

  protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;
    void OnTimer(std::uintptr_t id) override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;
    bool OnNotify(plat::win::WPARAM wp, plat::win::LPARAM lp, plat::win::LRESULT* result) override;
    void OnContextMenu(plat::win::CWnd* wnd, plat::win::Point p) override;
    bool dispatchFramework(plat::win::UINT msg, plat::win::WPARAM wp, plat::win::LPARAM lp,
                           plat::win::LRESULT& result) override;
    // The host entry owns the object and deletes it after the host's loop.
    void PostNcDestroy() override {}

  private:
    bool bandShown() const { return paramBarOn && buttonsInRow >= 5; }
    void createBandBar();
    int contentsHeight() const;
    int bandHeight() const;
    int statusHeight() const;
    void placeBars();
    void savePosition();
    void setOptionChecks();
    bool runOption(int command);
    bool runWindowCommand(int command);
    void toggleBar(int command);
    void resizeWindow();
    // Symbol commands.
    void runCatalogue(int id, std::int32_t buttons);
    void runSymbol(int id);
    bool endRunningOperation();
    void minimiseAll(bool minimise);
    void setAllVisible(bool show);

    std::unique_ptr<COrvwMenu> menu_;           // the menu kMenuMain and its pictures
    std::unique_ptr<COrvwMenu> collapsedMenu_;  // the one item that carries it, when collapsed
    plat::win::HMENU libraryMenu_ = 0;
    std::unique_ptr<COrvwToolBarCtrl> paramBar_;
};

}  // namespace orvw
