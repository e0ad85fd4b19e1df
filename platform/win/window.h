// The window table: every window of the thread, its state and the handler of its messages.
//
// Windows are records kept here, addressed by handle. A window's behaviour is its
// `WindowProc`, an object owned elsewhere (a control, a dialog, a facade); the table only
// points at it. Functions carry the platform's names so that code written against the
// platform reads the same here.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "win/messages.h"
#include "win/styles.h"
#include "win/types.h"

namespace plat::win {

class Control;

// The handler of one window's messages.
class WindowProc {
  public:
    virtual ~WindowProc() = default;
    // The default answers the platform's default processing (DefWindowProc).
    virtual LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

// The platform's default processing: WM_CLOSE destroys the window; WM_SYSCOMMAND closes,
// minimises and restores; everything else answers 0.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

struct CreateParams {
    std::string className;
    std::string text;  // Windows-1251
    UINT style = 0;
    UINT exStyle = 0;
    Rect rect;
    HWND parent = 0;  // children: the parent; top-level windows: 0
    HWND owner = 0;   // top-level windows only
    int id = 0;       // children: the control id; top-level windows: the window id (help id)
    WindowProc* proc = nullptr;  // nullptr: the default processing
};

// Creates the window, adds it to its parent's children (in creation order), sends WM_CREATE
// (a handler answering -1 refuses: the window is destroyed and 0 answered).
HWND CreateWindow(const CreateParams& p);
// Destroys owned windows, then the window (WM_DESTROY), then its children, then WM_NCDESTROY.
// Its timers stop; messages still queued for it are dropped when their turn comes.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

HWND GetParent(HWND hwnd);  // the parent of a child, the owner of a top-level window
HWND GetOwner(HWND hwnd);
std::vector<HWND> GetChildren(HWND hwnd);  // in creation order
// The same without a copy, for a walk that makes and destroys no window: it holds until a
// child of `hwnd` is made or destroyed.
std::span<const HWND> childrenOf(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);  // the first direct child with that id
// A child window as the walks over a dialog's controls read it, found with one look-up.
struct ChildView {
    HWND handle = 0;
    int id = 0;
    bool enabled = false;
    bool visibleItself = false;         // its own visible bit, whatever its parents show
    const std::string* text = nullptr;  // its text, until the text changes
    Control* control = nullptr;         // nullptr when it is no control
};
// The direct children of `parent` in creation order, into `out` (replaced).
void viewChildren(HWND parent, std::vector<ChildView>& out);
int GetDlgCtrlID(HWND hwnd);
void SetWindowId(HWND hwnd, int id);
std::string GetClassName(HWND hwnd);

std::string GetWindowText(HWND hwnd);
bool SetWindowText(HWND hwnd, std::string_view text);  // controls see WM_SETTEXT semantics

inline constexpr int GWL_STYLE = -16, GWL_EXSTYLE = -20, GWL_ID = -12, GWL_USERDATA = -21;
LPARAM GetWindowLong(HWND hwnd, int index);
LPARAM SetWindowLong(HWND hwnd, int index, LPARAM value);  // answers the previous value

inline constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
                     SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7,
                     SW_SHOWNA = 8, SW_RESTORE = 9;
// Answers whether the window was visible before; sends WM_SHOWWINDOW when visibility changes.
bool ShowWindow(HWND hwnd, int cmd);
bool IsWindowVisible(HWND hwnd);  // the window and all its parents visible
bool IsIconic(HWND hwnd);
bool EnableWindow(HWND hwnd, bool enable);  // answers whether it was disabled before
bool IsWindowEnabled(HWND hwnd);

// Positions are screen coordinates for top-level windows and parent-client coordinates for
// children. Headless, the client area is the whole window.
Rect GetWindowRect(HWND hwnd);  // screen coordinates, frame and caption included
Rect GetClientRect(HWND hwnd);  // (0, 0, width, height) inside frame and caption
// The frame, the caption and the menu bar a top-level window of these styles keeps around its
// client area: the widths at its left, top (the caption's and the menu bar's heights too), right
// and bottom. A child window has none: a control draws its own edges within its rectangle.
Rect NonClientInsets(UINT style, UINT exStyle, bool menu);
Rect NonClientInsets(HWND hwnd);
// The window rectangle whose client area is `client`.
Rect AdjustWindowRect(const Rect& client, UINT style, bool menu, UINT exStyle);
bool MoveWindow(HWND hwnd, const Rect& r);  // r in the coordinates of the window's placement
inline constexpr UINT SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOREDRAW = 0x8,
                      SWP_NOACTIVATE = 0x10, SWP_SHOWWINDOW = 0x40, SWP_HIDEWINDOW = 0x80;
inline constexpr HWND HWND_TOP = 0;
bool SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
Point ClientToScreen(HWND hwnd, Point p);
Point ScreenToClient(HWND hwnd, Point p);
// The deepest visible child of `parent` (or `parent` itself) under a point in its client area.
HWND ChildWindowFromPoint(HWND parent, Point clientPoint);
// The deepest visible window under a screen point, top-level windows searched newest first.
HWND WindowFromPoint(Point screenPoint);

// Active, foreground and focus windows. Activation goes to top-level windows (the
// top-level ancestor of a child); it sends WM_ACTIVATE to the old and the new window.
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
HWND GetForegroundWindow();
bool SetForegroundWindow(HWND hwnd);
HWND GetFocus();
HWND SetFocus(HWND hwnd);  // sends WM_KILLFOCUS and WM_SETFOCUS; answers the previous focus
HWND GetTopLevel(HWND hwnd);

// The one user-interface thread of the model.
std::uint32_t GetCurrentThreadId();
// Calls `f` for every top-level window of the thread, oldest first, until it answers false.
bool EnumThreadWindows(std::uint32_t thread, const std::function<bool(HWND)>& f);

// Every live window, oldest first (for dumps and tests).
std::vector<HWND> allWindows();

// The control state of a child window made by the control layer, or nullptr.
Control* controlOf(HWND hwnd);
// The same, shared: a caller that acts on a control keeps it alive even when the handler of a
// notification destroys the control's window meanwhile.
std::shared_ptr<Control> sharedControlOf(HWND hwnd);
void attachControl(HWND hwnd, std::shared_ptr<Control> control);

// Replaces the handler of a live window (answers the previous one).
WindowProc* setWindowProc(HWND hwnd, WindowProc* proc);
WindowProc* getWindowProc(HWND hwnd);

// Delivers a message to the window's handler at once; 0 for a dead window.
LRESULT callWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Drops every window without a message (their handler objects may be gone already) and
// forgets the active and focus windows: a new run or test starts clean.
void forgetAllWindows();

// The menu bar of a window: its menu (win/menu.h), or 0. The bar's menu stays when the window
// goes, its maker's to destroy.
bool SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);

// What other parts of the platform keep of a window (its timers, its system menu, what was
// painted onto its surfaces) goes with the window: the model calls `one` as a window is
// destroyed, and `all` when every window is forgotten at once (`one` for each window where
// `all` is null). A keeper watches so, and the model needs to know none of them.
struct WindowForgetting {
    void (*one)(HWND hwnd);
    void (*all)();
};
void watchWindowsForgotten(WindowForgetting watcher);

}  // namespace plat::win
