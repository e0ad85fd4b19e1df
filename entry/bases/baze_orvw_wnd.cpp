/*
 * Gives the library's frame windows their common creation, status bar, button bar, menu drawing
 * and snapping switch. Idle time and menu messages both write pane 0 of the status bar: the idle
 * handler added in OnCreate shows the button under the cursor, and it stands back while inMenuLoop
 * is set so that menu prompts stay. Owner-draw requests reach the frame, which hands them to
 * popupMenu while one is set and otherwise to the frame menu. Enabled and checked states come from
 * the handlers in responses(), run against a menu, a bar or a probe by a factory that returns null
 * for commands the target lacks. Bars are optional, so the methods that use them first test the
 * pointer.
 */
#include "bases/baze_orvw_wnd.h"

#include <algorithm>
#include <vector>

#include "app/shared_text.h"
#include "bases/baze_orvw_dialog.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/mfc/cmenu.h"
#include "win/owner_draw.h"
#include "win/system.h"
#include "win/window_class.h"

namespace orvw {

using namespace plat::win;

namespace {
constexpr int kStatusBarHeight = 20;  // the bar's strip at the bottom of the client area
constexpr int kPageSnapping = 9;      // the settings sheet's snapping page

// The direct visible child of `parent` under a screen point, or 0.
HWND childAt(HWND parent, Point screen) {
    // Window rectangles are in screen coordinates, so the point needs no conversion. The first
    // match in GetChildren order wins, and grandchildren are not searched.
    for (HWND child : GetChildren(parent))
        if (IsWindowVisible(child) && GetWindowRect(child).contains(screen)) return child;
    return 0;
}
}  // namespace

// "Opens the list\nOpen" gives "Open"; "Open" alone comes back whole.
std::string statusTextOf(const std::string& commandString) {
    const auto lineBreak = commandString.find('\n');
    return lineBreak == std::string::npos ? commandString : commandString.substr(lineBreak + 1);
}

std::string menuPromptOf(const std::string& commandString) {
    // Without a line break find returns npos, and substr(0, npos) is the whole string. "Opens the
    // list\nOpen" gives "Opens the list".
    return commandString.substr(0, commandString.find('\n'));
}

Slot<void(CWnd*, int)>& CBazeOrvwWnd::settingsSheet() {
    // A function-local static is built on the first call, so the slot exists for whichever caller
    // comes first, even one that binds it during static initialisation.
    static Slot<void(CWnd*, int)> open;
    return open;
}

CBazeOrvwWnd::~CBazeOrvwWnd() {
    // The idle handler captures this, so it must not outlive the object. OnDestroy normally
    // removes it and sets the key to -1; this covers an object that goes without OnDestroy having
    // run.
    if (idleKey_ >= 0) removeIdleHandler(idleKey_);
}

bool CBazeOrvwWnd::CreateWnd(const char* title, UINT style, CWnd* owner) {
    WNDCLASS wc;
    wc.name = kFrameClassName;
    wc.style = 0;
    wc.cursor = 0;
    // Windows takes a system colour as a class background only with 1 added, so that colour number
    // 0 differs from a null brush.
    wc.background = COLOR_WINDOW + 1;
    wc.icon = kLibraryIcon;
    RegisterClass(wc);  // false when an earlier window registered it: the class stands
    return Create(kFrameClassName, title ? title : "",
                  style | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                  rectDefault, owner);
}

int CBazeOrvwWnd::OnCreate() {
    const int result = CFrameWnd::OnCreate();
    // -1 means the creation failed; leaving here keeps the idle handler from being registered for
    // a window that will not exist.
    if (result == -1) return result;
    ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    // With false, GetSystemMenu gives this window's own copy of the menu, so the deletions touch
    // no other window. MakeToolWindow counts on these two items being gone.
    if (CMenu* sys = GetSystemMenu(false)) {
        sys->DeleteMenu(SC_SIZE, MF_BYCOMMAND);
        sys->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
    }
    // The frame's idle time updates the indicator pane, as the framework's idle update of a
    // status bar does.
    idleKey_ = addIdleHandler([this](long) {
        UpdateStatusText();
        return false;
    });
    return result;
}

void CBazeOrvwWnd::OnDestroy() {
    if (idleKey_ >= 0) removeIdleHandler(idleKey_);
    // Marks the handler as removed, so the destructor does not remove the same key again.
    idleKey_ = -1;
    CFrameWnd::OnDestroy();
}

void CBazeOrvwWnd::SetStatusBar(bool on) {
    // An existing bar goes even when on is true, so a repeated call rebuilds it. If Create fails
    // below, statusBarWnd stays empty and the status text methods do nothing.
    if (statusBarWnd) {
        statusBarWnd->DestroyWindow();
        statusBarWnd.reset();
    }
    if (!on) return;
    auto bar = std::make_unique<CStatusBar>();
    if (!bar->Create(this, WS_CHILD | WS_VISIBLE, AFX_IDW_STATUS_BAR)) return;
    bar->SetIndicators({ID_SEPARATOR, kIndicatorStatus});
    // Pane 0 takes the free width and is the one that UpdateStatusText and showMenuPrompt write
    // to.
    bar->SetPaneInfo(0, ID_SEPARATOR, SBPS_NORMAL | SBPS_STRETCH, 0);
    bar->SetPaneInfo(1, kIndicatorStatus, SBPS_DISABLED | SBPS_NOBORDERS, 0);
    Rect client;
    GetClientRect(&client);
    // In a client area of 300 by 200 the bar gets the strip from (0, 180) to (300, 200).
    bar->MoveWindow(Rect{0, client.bottom - kStatusBarHeight, client.right, client.bottom});
    bar->bar.totalWidth = client.right;
    statusBarWnd = std::move(bar);
}

bool CBazeOrvwWnd::AddSetupButton(CToolBar* bar, std::int32_t size) {
    if (!bar) return false;
    setupPicture = std::make_unique<COrvwBitmap>();
    if (!setupPicture->LoadScaled(kBmpWindowSetup, size, greyTo(COLOR_BTNFACE))) return false;
    ToolBar::Button button;
    button.command = kCmdWindowSetup;
    // The index is read before addImage appends the picture: with five images already there the
    // new one becomes number 5. Swapping the two steps would point the button past the last image.
    button.image = static_cast<int>(bar->bar.images.size());
    button.style = TBBS_BUTTON;
    button.state = TBSTATE_ENABLED;
    bar->bar.addImage(setupPicture->id);
    bar->bar.buttons.push_back(button);
    return true;
}

void CBazeOrvwWnd::SavePosition(std::int32_t* x, std::int32_t* y) const {
    // A minimised window does not report its normal place, so *x and *y keep what the caller had
    // in them.
    if (IsIconic()) return;
    Rect r;
    GetWindowRect(&r);
    *x = r.left;
    *y = r.top;
}

void CBazeOrvwWnd::SetFrameMenu(CBazeOrvwMenu* menu) {
    // Set before SetMenu, so that a measure or draw request brought on by attaching the menu
    // already finds its drawer. The pointer is not owned, so the menu must live as long as the
    // frame uses it.
    frameMenu_ = menu;
    SetMenu(menu);
}

void CBazeOrvwWnd::UpdateStatusText() {
    if (!statusBarWnd || inMenuLoop || !IsEnableTaskAccess()) return;
    Point cursor;
    GetCursorPos(&cursor);
    HWND under = childAt(handle(), cursor);
    // Bars inside another child (a band, a pane) are found one level deeper.
    if (under && (!buttonBar || under != buttonBar->GetSafeHwnd()))
        if (HWND inner = childAt(under, cursor)) under = inner;
    // Stays empty unless the cursor is on a button of a tool bar, so moving off the buttons clears
    // the pane.
    std::string text;
    if (auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(under))) {
        // hitTest works in the bar's client coordinates; a negative index means no button is
        // there.
        const int index = bar->bar.hitTest(plat::win::ScreenToClient(under, cursor));
        if (index >= 0) {
            const int command = bar->bar.buttons[static_cast<std::size_t>(index)].command;
            text = statusTextOf(libraryString(command));
        }
    }
    // Idle calls come often, so the pane is written only when its text changes.
    if (statusBarWnd->GetPaneText(0) != text) statusBarWnd->SetPaneText(0, text);
}

void CBazeOrvwWnd::showMenuPrompt(UINT command, UINT flags) {
    if (!statusBarWnd) return;
    // For an item that opens a sub-menu Windows sends a position instead of a command, which would
    // look up the wrong string. Such items, separators and command 0 empty the pane.
    const bool commandItem = !(flags & (MF_POPUP | MF_SEPARATOR)) && command != 0;
    statusBarWnd->SetPaneText(
        0, commandItem ? menuPromptOf(libraryString(static_cast<int>(command))) : std::string{});
}

void CBazeOrvwWnd::OnContextMenu(CWnd* wnd, Point p) {
    // A right click on the frame itself opens the system menu; one that comes from a child window
    // opens the window's own menu.
    if (wnd && wnd->GetSafeHwnd() == handle()) {
        CMenu* sys = GetSystemMenu(false);
        if (!sys) return;
        const bool iconic = IsIconic();
        // Minimise and restore exclude each other, so their states are set from the current one
        // each time before the menu is shown.
        sys->EnableMenuItem(SC_MINIMIZE, MF_BYCOMMAND | (iconic ? MF_GRAYED : MF_ENABLED));
        sys->EnableMenuItem(SC_RESTORE, MF_BYCOMMAND | (iconic ? MF_ENABLED : MF_GRAYED));
        sys->TrackPopupMenu(TPM_LEFTBUTTON | TPM_RIGHTBUTTON, p.x, p.y, this);
        return;
    }
    ShowWindowMenu(p.x, p.y);
}

bool CBazeOrvwWnd::OnCommand(WPARAM wp, LPARAM lp) {
    const UINT command = LOWORD(wp);
    switch (command) {
        case kCmdWindowSetup: {
            if (!buttonBar) return true;
            const int index = buttonBar->CommandToIndex(kCmdWindowSetup);
            if (index < 0) return true;
            Rect r;
            buttonBar->GetItemRect(index, &r);
            // GetItemRect answers in the bar's coordinates, so the bar, not the frame, converts
            // the lower-left corner to the screen. The menu then opens right below the button.
            Point corner{r.left, r.bottom};
            buttonBar->ClientToScreen(&corner);
            ShowWindowMenu(corner.x, corner.y);
            return true;
        }
        // Posted rather than sent, so this handler has returned before the window acts, which
        // matters when the action is closing.
        case SC_CLOSE:
        case SC_MOVE:
        case SC_MINIMIZE:
        case SC_RESTORE:
            // The pop-up system menu sends these as commands; the window acts on them as
            // system commands.
            PostMessage(WM_SYSCOMMAND, command, 0);
            return true;
        case kCmdSettings:
            // The main window opens the sheet at page 0, the other windows at page 1.
            if (settingsSheet()) settingsSheet()(this, GetWindowId() == kMainWindowId ? 0 : 1);
            return true;
        case kCmdLibraryHelp:
            ORV_WinHelp(static_cast<std::uint32_t>(GetWindowId()));
            return true;
        default:
            return CFrameWnd::OnCommand(wp, lp);
    }
}

void CBazeOrvwWnd::OnDrawItem(int id, LPARAM item) {
    const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(item);
    // Windows sends menu drawing to the window that owns the menu. Items of controls, and menu
    // items when no owner-draw menu is set, go on to the base class.
    if (d && d->CtlType == ODT_MENU)
        if (CBazeOrvwMenu* menu = ownerDrawMenu()) {
            menu->DrawItem(item);
            return;
        }
    CFrameWnd::OnDrawItem(id, item);
}

void CBazeOrvwWnd::OnMeasureItem(int id, LPARAM item) {
    const auto* m = reinterpret_cast<const MEASUREITEMSTRUCT*>(item);
    // Sizes are asked for before an item is first drawn, so popupMenu has to be set before the
    // pop-up is shown.
    if (m && m->CtlType == ODT_MENU)
        if (CBazeOrvwMenu* menu = ownerDrawMenu()) {
            menu->MeasureItem(item);
            return;
        }
    CFrameWnd::OnMeasureItem(id, item);
}

bool CBazeOrvwWnd::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_ENTERMENULOOP:
            // Silences UpdateStatusText, which would otherwise overwrite the prompt of the
            // highlighted item at the next idle time.
            inMenuLoop = 1;
            return false;  // then the platform's default
        case WM_EXITMENULOOP:
            inMenuLoop = 0;
            return false;
        case WM_MENUSELECT: {
            const UINT flags = HIWORD(wp);
            if (flags == 0xFFFFu && lp == 0)  // the menu closed
                showMenuPrompt(0, 0);
            else
                showMenuPrompt(LOWORD(wp), flags);
            result = 0;
            return true;
        }
        default:
            return CFrameWnd::dispatchFramework(msg, wp, lp, result);
    }
}

bool CBazeOrvwWnd::IsCommandEnabled(int command) {
    if (!responses().hasEnabler(command)) return true;
    // Starts as true, so a handler that sets just a check mark or a text leaves the command
    // enabled.
    bool enabled = true;
    responses().runEnablers([command, &enabled](int id) -> CommandEnabler* {
        return id == command ? new EnabledProbe(id, &enabled) : nullptr;
    });
    return enabled;
}

void MenuItemEnabler::Enable(bool on) {
    EnableMenuItem(menu_, static_cast<UINT>(GetId()), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

void MenuItemEnabler::SetCheck(int state) {
    // Only state 1 counts as checked; any other value, such as 2 for undetermined, clears the
    // mark.
    CheckMenuItem(menu_, static_cast<UINT>(GetId()),
                  MF_BYCOMMAND | (state == 1 ? MF_CHECKED : MF_UNCHECKED));
}

void MenuItemEnabler::SetText(std::string_view text) {
    const plat::win::MenuItem* it = menuItem(menu_, static_cast<UINT>(GetId()), MF_BYCOMMAND);
    if (!it || it->text == text) return;
    // ModifyMenu replaces the whole item, so its old flags and its id are passed again.
    // MF_BYPOSITION is masked out because it would make the id be read as a position.
    ModifyMenu(menu_, static_cast<UINT>(GetId()), MF_BYCOMMAND | (it->flags & ~MF_BYPOSITION),
               static_cast<std::uintptr_t>(GetId()), text);
}

void SetMenuItemPictures(HMENU items, std::span<const std::pair<UINT, int>> pictures,
                         COrvwBitmap* bitmaps) {
    // bitmaps[i] belongs to pictures[i], so the array needs at least pictures.size() elements. The
    // same bitmap serves as unchecked and checked picture, so it shows in both states; an item
    // whose picture fails to load is left as it was.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (bitmaps[i].LoadScaled(static_cast<UINT>(pictures[i].second), COrvwBitmap::kSourceSize,
                                  greyTo(COLOR_MENU)))
            SetMenuItemBitmaps(items, pictures[i].first, MF_BYCOMMAND, bitmaps[i].id,
                               bitmaps[i].id);
}

int CBazeOrvwWnd::ButtonBarHeight() const {
    if (!buttonBar) return 0;
    const ToolBar& bar = buttonBar->bar;
    // The lowest button edge decides, so wrapped rows count. With borders of 2, and rows ending at
    // 24 and 46, the height is 48; a bar without buttons gives the two borders alone.
    int bottom = bar.borders.top;
    for (int i = 0; i < static_cast<int>(bar.buttons.size()); ++i)
        bottom = std::max(bottom, bar.itemRect(i).bottom);
    return bottom + bar.borders.bottom;
}

void CBazeOrvwWnd::LayoutBars() {
    Rect client;
    GetClientRect(&client);
    if (buttonBar) {
        buttonBar->MoveWindow(Rect{0, 0, client.right, ButtonBarHeight()});
        buttonBar->bar.origin = Point{0, 0};
    }
    if (statusBarWnd) {
        // The bar's present height is kept, and only its place and width follow the client area.
        const int height = plat::win::GetWindowRect(statusBarWnd->GetSafeHwnd()).height();
        statusBarWnd->MoveWindow(Rect{0, client.bottom - height, client.right, client.bottom});
        statusBarWnd->bar.totalWidth = client.right;
    }
}

void CBazeOrvwWnd::UpdateBarButtons() {
    if (!buttonBar) return;
    ToolBar& bar = buttonBar->bar;
    responses().runEnablers([&bar](int id) -> CommandEnabler* {
        // Null for a command without a button, so no enabler is made for it.
        return bar.commandToIndex(id) >= 0 ? new BarButtonEnabler(bar, id) : nullptr;
    });
}

int CBazeOrvwWnd::BarCommandAt(CWnd* wnd, Point p) const {
    if (!wnd || !buttonBar || wnd->GetSafeHwnd() != buttonBar->GetSafeHwnd()) return 0;
    const ToolBar& bar = buttonBar->bar;
    const int index = bar.hitTest(plat::win::ScreenToClient(buttonBar->GetSafeHwnd(), p));
    return index >= 0 ? bar.buttons[static_cast<std::size_t>(index)].command : 0;
}

void CBazeOrvwWnd::MakeToolWindow() {
    if (CMenu* sys = GetSystemMenu(false)) {
        sys->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
        sys->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
        sys->DeleteMenu(SC_CLOSE, MF_BYCOMMAND);
        // Must come last and after OnCreate. The standard menu is then restore, move, minimise,
        // separator, close; with the three deletions above, move is at position 0 and the
        // separator at 1. Deleting by position earlier would hit another item.
        sys->DeleteMenu(1, MF_BYPOSITION);  // the separator that stood before the close item
    }
    ModifyStyle(WS_SYSMENU, 0);
    ModifyStyleEx(0, WS_EX_TOOLWINDOW);
}

std::unique_ptr<CToolBar> CBazeOrvwWnd::NewButtonBar(
    std::int32_t size, bool tips, std::span<const std::unique_ptr<COrvwBitmap>> pictures) {
    // The old bar goes before the new one is tried, so the frame has no button bar until the
    // caller stores the result, nor after a failure.
    if (buttonBar) {
        buttonBar->DestroyWindow();
        buttonBar.reset();
    }
    auto bar = std::make_unique<CToolBar>();
    const UINT style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | (tips ? CBRS_TOOLTIPS : 0);
    if (!bar->CreateEx(this, TBSTYLE_FLAT, style)) return nullptr;
    // The button is 7 pixels wider and 6 higher than its image, the margin a tool bar needs: size
    // 29 gives buttons of 29 by 28 with images of 22 by 22.
    bar->SetSizes(Size{size, size - 1}, Size{size - 7, size - 7});
    // A missing picture still takes its place with 0, so image i remains pictures[i].
    for (const auto& picture : pictures) bar->bar.addImage(picture ? picture->id : 0);
    return bar;
}

void CBazeOrvwWnd::LoadButtonPictures(std::span<std::unique_ptr<COrvwBitmap>> pictures,
                                      std::span<const int> ids, std::int32_t buttonSize) {
    // The same 7 pixels that NewButtonBar takes off for the image size; change both together.
    const int size = buttonSize - 7;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto picture = std::make_unique<COrvwBitmap>();
        // The index is tested first because ids may be shorter than pictures. A slot without an id
        // or with a failed load is emptied, so no picture from an earlier size remains.
        if (i < ids.size() &&
            picture->LoadScaled(static_cast<UINT>(ids[i]), size, greyTo(COLOR_BTNFACE)))
            pictures[i] = std::move(picture);
        else
            pictures[i].reset();
    }
}

void CBazeOrvwWnd::RegisterSwitchEnablers(const std::vector<SwitchButton>& switches,
                                          const std::uint8_t& vertical) {
    ResponseTable& t = responses();
    // Each handler keeps its own copy of the function on, so the vector may go after this call.
    // The state is asked for at every run, not fixed here.
    for (const SwitchButton& s : switches)
        t.onEnable(s.command, [on = s.on](CommandEnabler& e) { e.SetCheck(on() ? 1 : 0); });
    // Held by reference to follow later layout changes, so the variable must live as long as the
    // handlers; a temporary or a caller's local would dangle.
    t.onEnable(kCmdStatusBar, [&vertical](CommandEnabler& e) { e.Enable(!vertical); });
}

void CBazeOrvwWnd::ShowLayoutMenu(std::span<const std::pair<UINT, int>> pictures, bool vertical,
                                  bool statusBarOn, bool showLibrary) {
    CBazeOrvwMenu menu;
    if (!menu.LoadMenu(kMenuDrawWindow)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    const HMENU items = popup->GetSafeHmenu();

    // The pictures of the items, light grey drawn in the menu's colour.
    std::vector<COrvwBitmap> bitmaps(pictures.size());
    SetMenuItemPictures(items, pictures, bitmaps.data());
    // The item names the layout it switches to, so in the vertical layout it gets the horizontal
    // text. Its flags are passed again because ModifyMenu replaces them.
    if (vertical) {
        const plat::win::MenuItem* it = menuItem(items, kCmdVertical, MF_BYCOMMAND);
        if (it)
            ModifyMenu(items, kCmdVertical, MF_BYCOMMAND | it->flags, kCmdVertical,
                       libraryString(kStrDrawHorizontal));
    }
    menu.SetCheckPicture(kCmdStatusBar);
    CheckMenuItem(items, kCmdStatusBar, MF_BYCOMMAND | (statusBarOn ? MF_CHECKED : MF_UNCHECKED));
    if (!ORV_IsFileHelpOrv()) DeleteMenu(items, kCmdLibraryHelp, MF_BYCOMMAND);
    if (!showLibrary) DeleteMenu(items, kCmdShowLibrary, MF_BYCOMMAND);
    // Runs after the deletions, so dropped items get no enabler, and after the check mark is set,
    // so a handler has the last word on an item's state.
    responses().runEnablers([items](int id) -> CommandEnabler* {
        return menuItem(items, static_cast<UINT>(id), MF_BYCOMMAND) ? new MenuItemEnabler(items, id)
                                                                    : nullptr;
    });

    Point cursor;
    GetCursorPos(&cursor);
    // The menu is a local. TrackPopupMenu returns only when the pop-up has closed, so menu and
    // bitmaps last while it is shown, and the pointer must be cleared afterwards or later draw
    // requests would use a dead menu.
    popupMenu = &menu;
    popup->TrackPopupMenu(TPM_LEFTBUTTON | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
    popupMenu = nullptr;
}

void CBazeOrvwWnd::SwitchLibrarySnap(std::uint8_t& on, std::array<std::uint8_t, 22>& hostSnap) {
    on = !on;
    if (on) {
        // The host's options must be read before the library's are applied; in the other order
        // hostSnap would hold the library's own. The caller keeps the array unchanged until the
        // switch is turned off.
        GetSnapParam(1, hostSnap.data(), static_cast<std::uint32_t>(hostSnap.size()));
        ApplyLibrarySnap();
    } else {
        SetSnapParam(1, hostSnap.data(), static_cast<std::uint32_t>(hostSnap.size()));
    }
}

void CBazeOrvwWnd::OpenSnapSettings(bool snapOn) {
    if (settingsSheet()) settingsSheet()(this, kPageSnapping);
    // Follows the sheet's call, to apply the options as they stand when it returns. The host's
    // kept options are not touched here, so turning the switch off still restores them.
    if (snapOn) ApplyLibrarySnap();
}

}  // namespace orvw
