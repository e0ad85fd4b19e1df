// CBazeOrvwWnd: the base of the library's floating frame windows (the main library window,
// catalogue windows, the placement, hot-point and preview windows). It gives them the same
// look and behaviour: a small frame without a maximise box, a set-up button at the end of the
// button bar, a window menu, a status bar naming the button under the cursor and pictures in
// menus.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bases/baze_orvw_menu.h"
#include "bases/orvw_bitmap.h"
#include "slot.h"
#include "win/enabler.h"
#include "win/messages.h"
#include "win/mfc/cbars.h"
#include "win/mfc/cframewnd.h"

namespace orvw {

inline constexpr int kCmdWindowSetup = 6068;   // the set-up button and its picture
inline constexpr int kIndicatorStatus = 6001;  // the status pane whose idle update sets pane 0
inline constexpr int kCmdSettings = 32830;     // "Настройка ..."
inline constexpr int kCmdLibraryHelp = 32833;  // "Справка ..."
// Items of the window menu of the placement and hot-point windows.
inline constexpr int kCmdVertical = 32812;     // "Вертикольное окно"
inline constexpr int kCmdStatusBar = 32813;    // "Включить строку состояния"
inline constexpr int kCmdShowLibrary = 32856;  // "Показать окно библиотеки"
inline constexpr int kMainWindowId = 1;
inline constexpr const char* kFrameClassName = "OrvwBazeWnd";

// The text a status pane shows for the string of a command: everything after the first line
// break (the whole string when it has none).
std::string statusTextOf(const std::string& commandString);
// The prompt of a command while a menu is open: the text before the first line break.
std::string menuPromptOf(const std::string& commandString);

class CBazeOrvwWnd : public plat::win::CFrameWnd {
  public:
    CBazeOrvwWnd() = default;
    ~CBazeOrvwWnd() override;

    // Registers the library's frame class and creates the frame with `style` plus pop-up,
    // caption, system menu and clipping styles, at the default rectangle, owned by `owner`.
    virtual bool CreateWnd(const char* title, plat::win::UINT style, plat::win::CWnd* owner);
    // Shows the window menu at a screen point; the base has none.
    virtual void ShowWindowMenu(std::int32_t x, std::int32_t y) {}

    // Destroys any status bar; when `on`, makes one at the bottom with the message pane and
    // the indicator pane.
    void SetStatusBar(bool on);
    // Appends the set-up button to `bar` with its picture at `size`; false (and no button)
    // when the picture does not load.
    bool AddSetupButton(plat::win::CToolBar* bar, std::int32_t size);
    // Stores the window's top-left screen corner unless it is minimised.
    void SavePosition(std::int32_t* x, std::int32_t* y) const;
    // The idle update of the indicator pane: the text of the button under the cursor.
    void UpdateStatusText();
    // The frame's menu bar, drawn by this menu (not owned).
    void SetFrameMenu(CBazeOrvwMenu* menu);

    // Opens the settings sheet owned by `owner` at page `firstPage` (0 the first); bound by the
    // settings sheet (empty: the command does nothing).
    static Slot<void(plat::win::CWnd* owner, int firstPage)>& settingsSheet();

    std::int32_t margins[4] = {3, 3, 3, 3};  // left, top, right, bottom
    std::unique_ptr<plat::win::CToolBar> buttonBar;
    CBazeOrvwMenu* popupMenu = nullptr;
    std::unique_ptr<plat::win::CStatusBar> statusBarWnd;
    std::uint8_t inMenuLoop = 0;
    std::unique_ptr<COrvwBitmap> setupPicture;

  protected:
    // Whether the update handler registered for `command` enables it (true without one).
    bool IsCommandEnabled(int command);
    // The button bar's height as laid out; the button bar put at the top and the status bar at
    // the bottom of the client area.
    int ButtonBarHeight() const;
    void LayoutBars();
    // Runs the update handlers of the commands that have a button on the button bar.
    void UpdateBarButtons();
    // The command of the button-bar button under screen point `p` when `wnd` is the button bar;
    // 0 anywhere else.
    int BarCommandAt(plat::win::CWnd* wnd, plat::win::Point p) const;

    // The tool-window form of the placement and hot-point windows: a small caption and no
    // system menu.
    void MakeToolWindow();
    // A new button bar in place of the old one (destroyed): flat, at the top, with tool tips
    // when `tips`, buttons of `size` pixels showing `pictures` (0 for one that did not load);
    // null when it cannot be made. The caller adds the buttons and makes it the button bar.
    std::unique_ptr<plat::win::CToolBar> NewButtonBar(
        std::int32_t size, bool tips, std::span<const std::unique_ptr<COrvwBitmap>> pictures);
    // The pictures of the buttons of a bar of `buttonSize` pixels: bitmap `ids`[i] into
    // `pictures`[i], scaled to the button less its frame with light grey drawn in the buttons'
    // colour; one that does not load stays empty.
    static void LoadButtonPictures(std::span<std::unique_ptr<COrvwBitmap>> pictures,
                                   std::span<const int> ids, std::int32_t buttonSize);
    // A switch of the placement and hot-point windows: its button's command and whether it is
    // on.
    struct SwitchButton {
        int command;
        std::function<bool()> on;
    };
    // The update handlers those windows share: each switch's button checked while the switch is
    // on, and the window menu's status-bar item enabled only in the horizontal layout
    // (`vertical`, the window's own layout switch).
    void RegisterSwitchEnablers(const std::vector<SwitchButton>& switches,
                                const std::uint8_t& vertical);

    // The window menu of the placement and hot-point windows, shown at the cursor and drawn by
    // its menu while it is shown: the items given `pictures` (command, bitmap), the layout item
    // named for the horizontal layout while `vertical`, the status-bar item checked by
    // `statusBarOn`, the help item dropped without the library's help file, the item that shows
    // the library window kept only with `showLibrary`, every item with an update handler
    // updated.
    void ShowLayoutMenu(std::span<const std::pair<plat::win::UINT, int>> pictures, bool vertical,
                        bool statusBarOn, bool showLibrary);
    // Gives the host the library's snapping options; the windows with a snapping switch have
    // them.
    virtual void ApplyLibrarySnap() {}
    // The snapping switch pressed: `on` turns over; turned on, the host's own options are kept
    // in `hostSnap` and the library's given; turned off, the kept ones are given back.
    void SwitchLibrarySnap(std::uint8_t& on, std::array<std::uint8_t, 22>& hostSnap);
    // The right click on the snapping switch: the settings sheet at its snapping page. The new
    // options count at once while the switch is on (`snapOn`); while it is off the host keeps its
    // own, which are given back only when the switch was on.
    void OpenSnapSettings(bool snapOn);

    int OnCreate() override;
    void OnDestroy() override;
    void OnContextMenu(plat::win::CWnd* wnd, plat::win::Point p) override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;
    void OnDrawItem(int id, plat::win::LPARAM item) override;
    void OnMeasureItem(int id, plat::win::LPARAM item) override;
    bool dispatchFramework(plat::win::UINT msg, plat::win::WPARAM wp, plat::win::LPARAM lp,
                           plat::win::LRESULT& result) override;

  private:
    CBazeOrvwMenu* ownerDrawMenu() const { return popupMenu ? popupMenu : frameMenu_; }
    void showMenuPrompt(plat::win::UINT command, plat::win::UINT flags);
    CBazeOrvwMenu* frameMenu_ = nullptr;
    int idleKey_ = -1;
};

// The library's tool bars take no double clicks: a double click on a button would press it a
// third time. True (with a result of 0) when `msg` is one.
inline bool SwallowDoubleClick(plat::win::UINT msg, plat::win::LRESULT& result) {
    if (msg != plat::win::WM_LBUTTONDBLCLK) return false;
    result = 0;
    return true;
}

// The idle-time user interface of an item of a pop-up menu while it is shown: its enabled
// state, its check mark and its text.
class MenuItemEnabler : public plat::win::CommandEnabler {
  public:
    MenuItemEnabler(plat::win::HMENU menu, int id) : CommandEnabler(id), menu_(menu) {}
    void Enable(bool on) override;
    void SetCheck(int state) override;
    void SetText(std::string_view text) override;

  private:
    plat::win::HMENU menu_;
};

// The idle-time user interface of a command on a tool-bar button: enabled and pressed; buttons
// show pictures only.
class BarButtonEnabler : public plat::win::CommandEnabler {
  public:
    BarButtonEnabler(plat::win::ToolBar& bar, int id) : CommandEnabler(id), bar_(bar) {}
    void Enable(bool on) override { bar_.enable(GetId(), on); }
    void SetCheck(int state) override { bar_.check(GetId(), state == 1); }
    void SetText(std::string_view) override {}

  private:
    plat::win::ToolBar& bar_;
};

// Asks a command's update handler whether the command is enabled; nothing else is applied.
class EnabledProbe : public plat::win::CommandEnabler {
  public:
    EnabledProbe(int id, bool* enabled) : CommandEnabler(id), enabled_(enabled) {}
    void Enable(bool on) override { *enabled_ = on; }
    void SetCheck(int) override {}
    void SetText(std::string_view) override {}

  private:
    bool* enabled_;
};

// Gives items of a pop-up menu their pictures, (command, bitmap id), light grey drawn in the
// menu's colour. `bitmaps` has room for every picture and holds them while the menu is shown.
void SetMenuItemPictures(plat::win::HMENU items,
                         std::span<const std::pair<plat::win::UINT, int>> pictures,
                         COrvwBitmap* bitmaps);

}  // namespace orvw
