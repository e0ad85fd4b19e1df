#include "host_windows.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "host/process_hooks.h"
#include "host/session.h"
#include "host/window_view.h"
#include "text/text.h"
#include "user/journal.h"
#include "user/person.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/menu_draw.h"
#include "win/messages.h"
#include "win/mfc/cbars.h"
#include "win/queue.h"
#include "win/timer.h"
#include "win/window.h"
#include "win/window_svg.h"

namespace limbor {

namespace {

void postContextMenu(plat::win::HWND window, plat::win::HWND under, plat::win::Point screen) {
    const auto packed = (static_cast<std::uint32_t>(screen.y & 0xFFFF) << 16) |
                        static_cast<std::uint32_t>(screen.x & 0xFFFF);
    plat::win::PostMessage(window, plat::win::WM_CONTEXTMENU, static_cast<plat::win::WPARAM>(under),
                           static_cast<plat::win::LPARAM>(packed));
}

// The pop-ups of a library window's menu bar, each with its items in order: when the window is
// `reached` (shown and enabled), the person opens a pop-up of the bar (`window 1 menu 0`) to
// choose from it, or clicks an item as a command of the window.
void addMenuBar(plat::user::Waiting& w, plat::win::HWND window, plat::win::HMENU menu, bool reached,
                bool bar = true) {
    using namespace plat::win;
    const std::vector<MenuItem>* items = menuItems(menu);
    if (!items) return;
    for (std::size_t position = 0; position < items->size(); ++position) {
        const MenuItem& item = (*items)[position];
        if (item.popup) {
            if (bar) {
                plat::user::WaitingEntry e;
                e.kind = "window menu";
                e.window = GetDlgCtrlID(window);
                e.id = static_cast<int>(position);
                e.label = plat::text::u8(item.text);
                e.enabled = IsWindowEnabled(window);
                if (e.enabled && reached)
                    e.lines = {"window " + std::to_string(e.window) + " menu " +
                               std::to_string(position)};
                w.entries.push_back(std::move(e));
            }
            addMenuBar(w, window, item.popup, reached, false);
            continue;
        }
        if ((item.flags & MF_SEPARATOR) || item.id == 0) continue;
        plat::user::WaitingEntry e;
        e.kind = "window menu item";
        e.window = GetDlgCtrlID(window);
        e.id = static_cast<int>(item.id);
        e.label = plat::text::u8(item.text);
        e.check = (item.flags & MF_CHECKED) ? 1 : -1;
        e.enabled = !(item.flags & (MF_GRAYED | MF_DISABLED)) && IsWindowEnabled(window);
        const std::string line = "window " + std::to_string(e.window) + " " + std::to_string(e.id);
        if (e.enabled && reached)
            e.lines = {line};
        else if (reached)
            e.lines = {"expect refused " + line};
        w.entries.push_back(std::move(e));
    }
}

// A person reaches a command of a menu bar by opening its pop-up (and the sub-menus on the way),
// and the window brings the items up to date as each opens (WM_INITMENUPOPUP): so the host
// does for every pop-up of a bar the person can reach before it lists or takes an item, and
// what it lists is the state the person meets, whatever a pop-up showed when it was last opened.
void bringUpToDate(plat::win::HWND window, plat::win::HMENU menu) {
    using namespace plat::win;
    const std::vector<MenuItem>* items = menuItems(menu);
    if (!items) return;
    for (std::size_t position = 0; position < items->size(); ++position) {
        if (!IsWindow(window) || !IsMenu(menu) || position >= menuItems(menu)->size()) return;
        const HMENU popup = (*menuItems(menu))[position].popup;
        if (!popup) continue;
        SendMessage(window, WM_INITMENUPOPUP, static_cast<WPARAM>(popup),
                    static_cast<LPARAM>(position));
        bringUpToDate(window, popup);
    }
}

// Whether the person sees the button when its window `window` is shown: shown now, or, while
// the library keeps the window hidden, its bar and what holds the bar in the window are shown
// and the button is not hidden.
bool shownInItsWindow(const plat::win::WindowButton& b, plat::win::HWND window) {
    using namespace plat::win;
    if (b.shown) return true;
    const Rect r = b.bar->bar.itemRect(b.index);
    if (r.right <= r.left) return false;
    for (HWND w = b.barWindow; w && w != window; w = GetParent(w))
        if (!(static_cast<UINT>(GetWindowLong(w, GWL_STYLE)) & WS_VISIBLE)) return false;
    return true;
}

// Whether the person can close the window: its caption shows a close box, which a window without
// a system menu (a tool window, a catalogue window too narrow for it) lacks, and which the
// system menu's close item enables.
bool hasCloseBox(plat::win::HWND window) {
    using namespace plat::win;
    if (!(static_cast<UINT>(GetWindowLong(window, GWL_STYLE)) & WS_SYSMENU)) return false;
    const UINT state = GetMenuState(GetSystemMenu(window, false), SC_CLOSE, MF_BYCOMMAND);
    return state != kMenuError && !(state & (MF_GRAYED | MF_DISABLED));
}

}  // namespace

void makeMainWindow() {
    plat::win::CreateParams p;
    p.className = "Limbor";
    p.text = plat::text::cp("Лимбор");
    p.style = plat::win::WS_CAPTION | plat::win::WS_SYSMENU | plat::win::WS_THICKFRAME |
              plat::win::WS_VISIBLE;
    p.rect = {0, 0, 1024, 768};
    const plat::win::HWND main = plat::win::CreateWindow(p);
    plat::host::session().settings.mainWindow =
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(main));
}

plat::win::HWND findWindow(int windowId) {
    using namespace plat::win;
    HWND target{};
    for (auto w : allWindows())
        if (GetDlgCtrlID(w) == windowId && IsWindow(w) &&
            (static_cast<UINT>(GetWindowLong(w, GWL_STYLE)) & WS_CHILD) == 0)
            target = w;
    return target;
}

bool windowShown(int windowId) {
    const plat::win::HWND w = findWindow(windowId);
    return w && plat::win::IsWindowVisible(w);
}

std::vector<plat::win::HWND> libraryWindows() {
    using namespace plat::win;
    std::vector<HWND> out;
    for (HWND w : allWindows())
        if (GetDlgCtrlID(w) > 0 && findWindow(GetDlgCtrlID(w)) == w) out.push_back(w);
    return out;
}

std::string windowName(int windowId, bool withId) {
    std::string role;
    if (windowId == kMainLibraryWindowId)
        role = "the library window";
    else if (windowId == kPlacementWindowId)
        role = "the placement window";
    else if (windowId == kHotPointWindowId)
        role = "the hot-point window";
    else
        role = "the catalogue window";
    return withId ? role + " (window " + std::to_string(windowId) + ")" : role;
}

std::optional<std::string> windowRefusal(int windowId, int command, bool rightClick, bool close) {
    const plat::win::HWND window = findWindow(windowId);
    if (!window) return "no library window with id " + std::to_string(windowId) + " is open";
    // What the person sees of the window, as what waits lists it.
    plat::user::Waiting shown;
    addLibraryWindows(shown, true);
    const auto seen = [&](const char* kind, int id) {
        return std::find_if(shown.entries.begin(), shown.entries.end(), [&](const auto& e) {
            return e.kind == kind && e.id == id && (e.kind == "window" || e.window == windowId);
        });
    };
    const auto whole = seen("window", windowId);
    // A window the library keeps hidden a while is listed, but the person cannot reach it.
    if (whole == shown.entries.end() || !whole->visible)
        return windowName(windowId) + " is not shown";
    if (!whole->enabled) return windowName(windowId) + " is disabled";
    if (close)
        return hasCloseBox(window) ? std::nullopt
                                   : std::optional(windowName(windowId) + " has no close box");
    if (rightClick && command == 0) return std::nullopt;
    auto it = seen("window button", command);
    if (it == shown.entries.end() && !rightClick) it = seen("window menu item", command);
    if (it == shown.entries.end())
        return "no button " + std::to_string(command) + " on " + windowName(windowId);
    if (rightClick || it->enabled) return std::nullopt;
    return (it->kind == "window button" ? "button " : "menu item ") + std::to_string(command) +
           " of " + windowName(windowId) + " is disabled";
}

std::string windowLine(int windowId, int command, bool rightClick, bool close) {
    std::string line = "window " + std::to_string(windowId);
    if (close) return line + " close";
    if (rightClick) line += " rclick";
    if (!rightClick || command) line += " " + std::to_string(command);
    return line;
}

bool rightClick(plat::win::HWND window, int command) {
    using namespace plat::win;
    if (command == 0) {
        const Rect r = GetWindowRect(window);
        postContextMenu(window, window, Point{r.left + 8, r.top + 4});
        return true;
    }
    for (const WindowButton& b : windowButtons(window)) {
        if (b.button->command != command) continue;
        const Rect r = b.screenRect();
        postContextMenu(window, b.barWindow, Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        return true;
    }
    plat::user::journal().write(
        "host", "no button " + std::to_string(command) + " on " + windowName(GetDlgCtrlID(window)));
    return false;
}

void openMenuBarPopup(int windowId, int position, const std::string& note) {
    const std::string line =
        "window " + std::to_string(windowId) + " menu " + std::to_string(position);
    if (const auto why = windowRefusal(windowId, 0, true)) {
        plat::user::refuse("host", line, *why + note);
        return;
    }
    if (!plat::win::TrackMenuBarPopup(findWindow(windowId), position))
        plat::user::refuse("host", line,
                           "no pop-up " + std::to_string(position) + " in the menu bar of " +
                               windowName(windowId));
}

void settle() {
    plat::win::pumpMessages();
    plat::win::runIdle();
}

std::string timePassed(std::uint64_t ms, std::uint64_t clock, const char* why) {
    return std::to_string(ms) + " ms passed" + why + ", the clock at " + std::to_string(clock) +
           " ms";
}

void letTimePass(std::uint64_t ms) {
    plat::user::journal().write("host", timePassed(ms, plat::win::now() + ms, " (wait)"));
    plat::win::advance(ms);
}

void installProcessHooks(std::function<std::string(int window)> refusalNote) {
    const auto refused = [refusalNote](int window, int command, bool rightClicked,
                                       const std::string& why) {
        plat::user::refuse("host", windowLine(window, command, rightClicked),
                           why + (refusalNote ? refusalNote(window) : std::string()));
    };
    plat::host::setProcessCommandHook([refused](int window, int command) {
        if (const auto why = windowRefusal(window, command, false))
            refused(window, command, false, *why);
        else
            plat::win::PostMessage(findWindow(window), plat::win::WM_COMMAND,
                                   static_cast<plat::win::WPARAM>(command));
    });
    plat::host::setProcessRightClickHook([refused](int window, int command) {
        if (const auto why = windowRefusal(window, command, true))
            refused(window, command, true, *why);
        else
            rightClick(findWindow(window), command);
    });
    plat::host::setProcessMenuHook([refusalNote](int window, int position) {
        openMenuBarPopup(window, position, refusalNote ? refusalNote(window) : std::string());
    });
    plat::host::setProcessIdleHook([] { settle(); });
    plat::host::setProcessTimeHook(letTimePass);
    plat::host::setProcessWaitingHook([](plat::user::Waiting& w) { addLibraryWindows(w, false); });
    // What the host draws into the library's windows shows in their pictures.
    plat::win::SetHostDrawings([](plat::win::HWND window) -> std::optional<std::string> {
        const plat::host::WindowView view = plat::host::windowView(window);
        if (!view.drawn) return std::nullopt;
        return view.svg;
    });
}

void removeProcessHooks() {
    plat::host::setProcessCommandHook(nullptr);
    plat::host::setProcessRightClickHook(nullptr);
    plat::host::setProcessMenuHook(nullptr);
    plat::host::setProcessIdleHook(nullptr);
    plat::host::setProcessTimeHook(nullptr);
    plat::host::setProcessWaitingHook(nullptr);
    plat::win::SetHostDrawings(nullptr);
}

void addLibraryWindows(plat::user::Waiting& w, bool atHost) {
    using namespace plat::win;
    w.listsWindows = true;
    for (const HWND window : libraryWindows()) {
        if (IsWindowEnabled(window) && IsWindowVisible(window))
            bringUpToDate(window, GetMenu(window));
        if (!IsWindow(window)) continue;
        const std::string id = std::to_string(GetDlgCtrlID(window));
        plat::user::WaitingEntry e;
        e.kind = "window";
        e.id = GetDlgCtrlID(window);
        e.label = plat::text::u8(GetWindowText(window));
        e.enabled = IsWindowEnabled(window);
        // A window the library keeps hidden (while a symbol is selected or edited) is open
        // still and listed with its buttons; a line for it waits until the library shows it
        // again.
        e.visible = IsWindowVisible(window);
        e.flags = {windowName(e.id, false)};
        // Only what the person can do: a hidden window takes no line until it is shown again,
        // and only a window with a close box is closed.
        const bool reached = e.enabled && e.visible;
        if (reached) {
            if (atHost && hasCloseBox(window)) e.lines.push_back("window " + id + " close");
            e.lines.push_back("window " + id + " rclick");
        }
        e.lines.push_back("picture " + id + " <path>");
        w.entries.push_back(std::move(e));
        for (const WindowButton& b : windowButtons(window)) {
            if (!shownInItsWindow(b, window)) continue;
            plat::user::WaitingEntry k;
            k.kind = "window button";
            k.window = GetDlgCtrlID(window);
            k.id = b.button->command;
            k.label = plat::text::u8(b.button->tip);
            if (b.button->style & TBBS_CHECKBOX)
                k.check = (b.button->state & TBSTATE_CHECKED) ? 1 : 0;
            k.enabled = (b.button->state & TBSTATE_ENABLED) != 0 && IsWindowEnabled(window);
            const std::string command = std::to_string(k.id);
            if (k.enabled && reached)
                k.lines = {"window " + id + " " + command, "window " + id + " rclick " + command};
            else if (reached)
                k.lines = {"expect refused window " + id + " " + command};
            w.entries.push_back(std::move(k));
        }
        addMenuBar(w, window, GetMenu(window), reached);
    }
}

}  // namespace limbor
