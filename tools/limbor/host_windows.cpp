#include "host_windows.h"

#include <cstdint>

#include "host/process_hooks.h"
#include "host/session.h"
#include "text/text.h"
#include "user/journal.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/mfc/cbars.h"
#include "win/queue.h"
#include "win/window.h"

namespace limbor {

namespace {

void postContextMenu(plat::win::HWND window, plat::win::HWND under, plat::win::Point screen) {
    const auto packed = (static_cast<std::uint32_t>(screen.y & 0xFFFF) << 16) |
                        static_cast<std::uint32_t>(screen.x & 0xFFFF);
    plat::win::PostMessage(window, plat::win::WM_CONTEXTMENU, static_cast<plat::win::WPARAM>(under),
                           static_cast<plat::win::LPARAM>(packed));
}

// The command items of a library window's menu bar, its pop-ups' items in order: the person
// clicks one as a command of the window.
void addMenuBar(plat::user::Waiting& w, plat::win::HWND window, plat::win::HMENU menu) {
    using namespace plat::win;
    const std::vector<MenuItem>* items = menuItems(menu);
    if (!items) return;
    for (const MenuItem& item : *items) {
        if (item.popup) {
            addMenuBar(w, window, item.popup);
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
        if (e.enabled)
            e.lines = {"window " + std::to_string(e.window) + " " + std::to_string(e.id)};
        w.entries.push_back(std::move(e));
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

void noSuchWindow(int window) {
    plat::user::journal().write("host",
                                "no library window with id " + std::to_string(window) + " is open");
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

void settle() {
    plat::win::pumpMessages();
    plat::win::runIdle();
}

void installProcessHooks() {
    plat::host::setProcessCommandHook([](int window, int command) {
        if (plat::win::HWND w = findWindow(window))
            plat::win::PostMessage(w, plat::win::WM_COMMAND,
                                   static_cast<plat::win::WPARAM>(command));
        else
            noSuchWindow(window);
    });
    plat::host::setProcessRightClickHook([](int window, int command) {
        if (plat::win::HWND w = findWindow(window))
            rightClick(w, command);
        else
            noSuchWindow(window);
    });
    plat::host::setProcessIdleHook([] { settle(); });
    plat::host::setProcessWaitingHook([](plat::user::Waiting& w) { addLibraryWindows(w, false); });
}

void removeProcessHooks() {
    plat::host::setProcessCommandHook(nullptr);
    plat::host::setProcessRightClickHook(nullptr);
    plat::host::setProcessIdleHook(nullptr);
    plat::host::setProcessWaitingHook(nullptr);
}

void addLibraryWindows(plat::user::Waiting& w, bool atHost) {
    using namespace plat::win;
    w.listsWindows = true;
    for (const HWND window : libraryWindows()) {
        const std::string id = std::to_string(GetDlgCtrlID(window));
        plat::user::WaitingEntry e;
        e.kind = "window";
        e.id = GetDlgCtrlID(window);
        e.label = plat::text::u8(GetWindowText(window));
        e.enabled = IsWindowEnabled(window);
        // A window the library keeps hidden (while a symbol is selected or edited) is open
        // still, and the host hands it the person's lines as before.
        e.visible = IsWindowVisible(window);
        e.flags = {windowName(e.id, false)};
        if (e.enabled) {
            if (atHost) e.lines.push_back("window " + id + " close");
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
            if (k.enabled)
                k.lines = {"window " + id + " " + command, "window " + id + " rclick " + command};
            w.entries.push_back(std::move(k));
        }
        addMenuBar(w, window, GetMenu(window));
    }
}

}  // namespace limbor
