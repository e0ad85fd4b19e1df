#include "win/window.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "win/messages.h"
#include "win/system.h"

namespace plat::win {

namespace {

struct WindowRec {
    HWND handle = 0;
    std::string className;
    std::string text;
    UINT style = 0, exStyle = 0;
    Rect rect;
    HWND parent = 0, owner = 0;
    int id = 0;
    LPARAM userData = 0;
    bool minimised = false;
    bool destroying = false;
    WindowProc* proc = nullptr;
    // The children in creation order, and beside each its control id: a control is found by
    // its id in the parent's own list, without a look-up of every child.
    std::vector<HWND> children;
    std::vector<int> childIds;
    std::vector<HWND> owned;  // the top-level windows it owns, in creation order
    std::shared_ptr<Control> control;
    HMENU menuBar = 0;
};

// The live windows by handle. Handles are handed out in order and never again, so they are
// near one another: a table of a power of two of slots, each handle at its low bits (the next
// free slot after it when that one is taken), finds every window in about one step. A window
// that goes leaves a mark in its slot, which searches pass over and which the next handle of
// that slot takes; the table is made again without marks when they fill a quarter of it.
class HandleTable {
  public:
    WindowRec* find(HWND h) const {
        if (h == 0 || h == kGone || slots_.empty()) return nullptr;
        for (std::size_t i = h & mask(); slots_[i].handle; i = (i + 1) & mask())
            if (slots_[i].handle == h) return slots_[i].rec;
        return nullptr;
    }
    void insert(WindowRec* r) {
        if ((count_ + gone_ + 1) * 2 > slots_.size()) rebuild();
        std::size_t i = r->handle & mask();
        while (slots_[i].handle && slots_[i].handle != kGone) i = (i + 1) & mask();
        if (slots_[i].handle == kGone) --gone_;
        slots_[i] = {r->handle, r};
        ++count_;
    }
    void erase(HWND h) {
        if (h == 0 || h == kGone || slots_.empty()) return;
        for (std::size_t i = h & mask(); slots_[i].handle; i = (i + 1) & mask())
            if (slots_[i].handle == h) {
                slots_[i] = {kGone, nullptr};
                --count_;
                ++gone_;
                return;
            }
    }
    void clear() {
        for (Slot& s : slots_) s = {};
        count_ = gone_ = 0;
    }
    // Every handle, in order: the order of creation.
    std::vector<HWND> handles() const {
        std::vector<HWND> out;
        out.reserve(count_);
        for (const Slot& s : slots_)
            if (s.handle && s.handle != kGone) out.push_back(s.handle);
        std::sort(out.begin(), out.end());
        return out;
    }

    // The mark of a slot whose window went; no window is given this handle (CreateWindow).
    static constexpr HWND kGone = 0xFFFFFFFFu;

  private:
    struct Slot {
        HWND handle = 0;
        WindowRec* rec = nullptr;
    };
    std::size_t mask() const { return slots_.size() - 1; }
    // Room for the windows without the marks: twice as many slots when they fill half of the
    // table with the next one, as many when the marks took the room.
    void rebuild() {
        std::vector<Slot> old = std::move(slots_);
        std::size_t size = old.empty() ? 256 : old.size();
        while ((count_ + 1) * 4 > size) size *= 2;
        slots_.assign(size, Slot{});
        gone_ = 0;
        for (const Slot& s : old)
            if (s.handle && s.handle != kGone) {
                std::size_t i = s.handle & mask();
                while (slots_[i].handle) i = (i + 1) & mask();
                slots_[i] = s;
            }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0, gone_ = 0;
};

struct Table {
    // Every live window, owned here. Handles grow, so their order is the order of creation.
    HandleTable byHandle;
    HWND nextHandle = 0x10000;
    HWND active = 0, foreground = 0, focus = 0;
};

Table& table() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static Table& t = *new Table;
    return t;
}

std::vector<WindowForgetting>& forgetting() {
    static std::vector<WindowForgetting>& w = *new std::vector<WindowForgetting>;
    return w;
}

WindowRec* rec(HWND h) {
    return table().byHandle.find(h);
}

// A child's new control id, in its parent's list too.
void setChildId(WindowRec* r, int id) {
    r->id = id;
    if (WindowRec* parent = rec(r->parent)) {
        const auto it = std::find(parent->children.begin(), parent->children.end(), r->handle);
        if (it != parent->children.end())
            parent->childIds[static_cast<std::size_t>(it - parent->children.begin())] = id;
    }
}

WindowProc& defaultProc() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static WindowProc& p = *new WindowProc;
    return p;
}

}  // namespace

LRESULT WindowProc::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0u) {
                case SC_CLOSE:
                    callWindowProc(hwnd, WM_CLOSE, 0, 0);
                    break;
                case SC_MINIMIZE:
                    ShowWindow(hwnd, SW_MINIMIZE);
                    break;
                case SC_RESTORE:
                    ShowWindow(hwnd, SW_RESTORE);
                    break;
                default:
                    break;
            }
            return 0;
        case WM_RBUTTONUP: {
            // The right button coming up asks for the context menu, at the point on the screen.
            const auto packed = static_cast<std::uintptr_t>(lParam);
            const Point at = ClientToScreen(
                hwnd, {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))});
            callWindowProc(hwnd, WM_CONTEXTMENU, static_cast<WPARAM>(hwnd),
                           static_cast<LPARAM>((static_cast<std::uint32_t>(at.y & 0xFFFF) << 16) |
                                               static_cast<std::uint32_t>(at.x & 0xFFFF)));
            return 0;
        }
        case WM_CONTEXTMENU:
            // A child that does not show a menu of its own leaves it to its parent.
            if (const WindowRec* r = rec(hwnd); r && (r->style & WS_CHILD) && r->parent)
                return callWindowProc(r->parent, WM_CONTEXTMENU, wParam, lParam);
            return 0;
        default:
            return 0;
    }
}

LRESULT callWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowRec* r = rec(hwnd);
    if (!r) return 0;
    WindowProc* p = r->proc ? r->proc : &defaultProc();
    std::shared_ptr<Control> keep = r->control;  // a control outlives its own messages
    return p->windowProc(hwnd, msg, wParam, lParam);
}

HWND CreateWindow(const CreateParams& p) {
    auto& t = table();
    if (p.parent && !rec(p.parent)) return 0;
    if (t.nextHandle == HandleTable::kGone) return 0;  // every handle was given out
    HWND h = t.nextHandle++;
    auto made = std::make_unique<WindowRec>();
    WindowRec& r = *made;
    r.handle = h;
    r.className = p.className;
    r.text = p.text;
    r.style = p.style | (p.parent ? WS_CHILD : 0);
    r.exStyle = p.exStyle;
    r.rect = p.rect;
    r.parent = p.parent;
    r.owner = p.parent ? 0 : p.owner;
    r.id = p.id;
    r.proc = p.proc;
    r.minimised = (p.style & WS_MINIMIZE) != 0;
    t.byHandle.insert(made.release());
    if (WindowRec* parent = rec(p.parent)) {
        parent->children.push_back(h);
        parent->childIds.push_back(p.id);
    }
    if (WindowRec* owner = rec(r.owner)) owner->owned.push_back(h);
    if (callWindowProc(h, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(h);
        return 0;
    }
    return h;
}

bool DestroyWindow(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    if (!r || r->destroying) return false;
    r->destroying = true;
    auto& t = table();
    // Owned windows go first, as the platform destroys them before their owner.
    if (!r->owned.empty()) {
        const std::vector<HWND> owned = r->owned;
        for (HWND h : owned) DestroyWindow(h);
    }
    callWindowProc(hwnd, WM_DESTROY, 0, 0);
    if (WindowRec* self = rec(hwnd); self && !self->children.empty()) {
        const std::vector<HWND> kids = self->children;
        for (HWND k : kids) DestroyWindow(k);
    }
    callWindowProc(hwnd, WM_NCDESTROY, 0, 0);
    // A copy: a keeper told may make another keeper watch.
    for (const WindowForgetting& w : std::vector(forgetting())) w.one(hwnd);
    if (WindowRec* self = rec(hwnd)) {
        if (WindowRec* parent = rec(self->parent)) {
            const auto it = std::find(parent->children.begin(), parent->children.end(), hwnd);
            if (it != parent->children.end()) {
                parent->childIds.erase(parent->childIds.begin() + (it - parent->children.begin()));
                parent->children.erase(it);
            }
        }
        if (WindowRec* owner = rec(self->owner)) std::erase(owner->owned, hwnd);
    }
    if (t.focus == hwnd) t.focus = 0;
    if (t.active == hwnd) t.active = 0;
    if (t.foreground == hwnd) t.foreground = 0;
    const std::unique_ptr<WindowRec> gone(rec(hwnd));
    t.byHandle.erase(hwnd);
    return true;
}

bool IsWindow(HWND hwnd) {
    return rec(hwnd) != nullptr;
}

HWND GetParent(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? (r->parent ? r->parent : r->owner) : 0;
}
HWND GetOwner(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? r->owner : 0;
}
std::vector<HWND> GetChildren(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? r->children : std::vector<HWND>{};
}
std::span<const HWND> childrenOf(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? std::span<const HWND>(r->children) : std::span<const HWND>();
}
void viewChildren(HWND parent, std::vector<ChildView>& out) {
    out.clear();
    const WindowRec* r = rec(parent);
    if (!r) return;
    out.reserve(r->children.size());
    for (HWND k : r->children) {
        const WindowRec* c = rec(k);
        out.push_back({k, c->id, !(c->style & WS_DISABLED), (c->style & WS_VISIBLE) != 0, &c->text,
                       c->control.get()});
    }
}
HWND GetDlgItem(HWND parent, int id) {
    WindowRec* r = rec(parent);
    if (!r) return 0;
    const auto it = std::find(r->childIds.begin(), r->childIds.end(), id);
    return it == r->childIds.end()
               ? 0
               : r->children[static_cast<std::size_t>(it - r->childIds.begin())];
}
int GetDlgCtrlID(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? r->id : 0;
}
void SetWindowId(HWND hwnd, int id) {
    if (WindowRec* r = rec(hwnd)) setChildId(r, id);
}
std::string GetClassName(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? r->className : std::string{};
}

std::string GetWindowText(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? r->text : std::string{};
}
bool SetWindowText(HWND hwnd, std::string_view text) {
    WindowRec* r = rec(hwnd);
    if (!r) return false;
    // A control takes its text as the platform hands it one: by WM_SETTEXT, through whatever
    // procedure it has now.
    if (r->control) {
        const std::string held(text);
        return callWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(held.c_str())) != 0;
    }
    r->text = text;
    return true;
}

namespace detail {
// The control layer stores a control's text here after its own checks.
void storeText(HWND hwnd, std::string text) {
    if (WindowRec* r = rec(hwnd)) r->text = std::move(text);
}
}  // namespace detail

LPARAM GetWindowLong(HWND hwnd, int index) {
    WindowRec* r = rec(hwnd);
    if (!r) return 0;
    switch (index) {
        case GWL_STYLE:
            return static_cast<LPARAM>(r->style | (r->minimised ? WS_MINIMIZE : 0));
        case GWL_EXSTYLE:
            return r->exStyle;
        case GWL_ID:
            return r->id;
        case GWL_USERDATA:
            return r->userData;
        default:
            return 0;
    }
}
LPARAM SetWindowLong(HWND hwnd, int index, LPARAM value) {
    WindowRec* r = rec(hwnd);
    if (!r) return 0;
    LPARAM old = GetWindowLong(hwnd, index);
    switch (index) {
        case GWL_STYLE:
            r->style = static_cast<UINT>(value);
            break;
        case GWL_EXSTYLE:
            r->exStyle = static_cast<UINT>(value);
            break;
        case GWL_ID:
            setChildId(r, static_cast<int>(value));
            break;
        case GWL_USERDATA:
            r->userData = value;
            break;
        default:
            break;
    }
    return old;
}

bool ShowWindow(HWND hwnd, int cmd) {
    WindowRec* r = rec(hwnd);
    if (!r) return false;
    bool was = (r->style & WS_VISIBLE) != 0;
    bool show = cmd != SW_HIDE;
    if (cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE)
        r->minimised = true;
    else if (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL)
        r->minimised = false;
    if (show != was) {
        if (show)
            r->style |= WS_VISIBLE;
        else
            r->style &= ~WS_VISIBLE;
        callWindowProc(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
    }
    bool activates =
        cmd == SW_SHOWNORMAL || cmd == SW_SHOW || cmd == SW_RESTORE || cmd == SW_SHOWMAXIMIZED;
    r = rec(hwnd);  // the handler may have destroyed it
    if (activates && r && !(r->style & WS_CHILD)) SetActiveWindow(hwnd);
    return was;
}
bool IsWindowVisible(HWND hwnd) {
    for (WindowRec* r = rec(hwnd); r; r = rec(r->parent))
        if (!(r->style & WS_VISIBLE)) return false;
    return rec(hwnd) != nullptr;
}
bool IsIconic(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r && r->minimised;
}
bool EnableWindow(HWND hwnd, bool enable) {
    WindowRec* r = rec(hwnd);
    if (!r) return false;
    bool wasDisabled = (r->style & WS_DISABLED) != 0;
    if (enable)
        r->style &= ~WS_DISABLED;
    else
        r->style |= WS_DISABLED;
    if (wasDisabled == enable) callWindowProc(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    if (!enable && table().focus == hwnd) table().focus = 0;
    return wasDisabled;
}
bool IsWindowEnabled(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r && !(r->style & WS_DISABLED);
}

static Rect nonClient(const WindowRec* r) {
    return NonClientInsets(r->style, r->exStyle, r->menuBar != 0);
}

static Point origin(const WindowRec* r) {
    // Screen position of the window's top-left corner: its place in its parent's client area.
    Point p{r->rect.left, r->rect.top};
    for (const WindowRec* a = rec(r->parent); a; a = rec(a->parent)) {
        const Rect nc = nonClient(a);
        p.x += a->rect.left + nc.left;
        p.y += a->rect.top + nc.top;
    }
    return p;
}

// Screen position of the top-left corner of the window's client area.
static Point clientOrigin(const WindowRec* r) {
    const Point o = origin(r);
    const Rect nc = nonClient(r);
    return {o.x + nc.left, o.y + nc.top};
}

Rect NonClientInsets(UINT style, UINT exStyle, bool menu) {
    // A control or a page inside another window draws its own edges within its rectangle; a
    // sunken client edge (the field of a list, a tree, a list view) lies outside its client area.
    if (style & WS_CHILD) {
        if (!(exStyle & WS_EX_CLIENTEDGE)) return {};
        const int x = GetSystemMetrics(SM_CXEDGE), y = GetSystemMetrics(SM_CYEDGE);
        return {x, y, x, y};
    }
    int x = 0, y = 0;
    if (style & WS_THICKFRAME) {
        x = GetSystemMetrics(SM_CXFRAME);
        y = GetSystemMetrics(SM_CYFRAME);
    } else if (style & WS_DLGFRAME) {
        x = GetSystemMetrics(SM_CXDLGFRAME);
        y = GetSystemMetrics(SM_CYDLGFRAME);
    } else if (style & WS_BORDER) {
        x = GetSystemMetrics(SM_CXBORDER);
        y = GetSystemMetrics(SM_CYBORDER);
    }
    // A tool window's caption is the small one; the menu bar lies below the caption.
    const int caption = (style & WS_CAPTION) != WS_CAPTION ? 0
                        : (exStyle & WS_EX_TOOLWINDOW)     ? GetSystemMetrics(SM_CYSMCAPTION)
                                                           : GetSystemMetrics(SM_CYCAPTION);
    return {x, y + caption + (menu ? GetSystemMetrics(SM_CYMENU) : 0), x, y};
}

Rect NonClientInsets(HWND hwnd) {
    const WindowRec* r = rec(hwnd);
    return r ? nonClient(r) : Rect{};
}

Rect AdjustWindowRect(const Rect& client, UINT style, bool menu, UINT exStyle) {
    const Rect nc = NonClientInsets(style, exStyle, menu);
    return {client.left - nc.left, client.top - nc.top, client.right + nc.right,
            client.bottom + nc.bottom};
}

Rect GetWindowRect(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    if (!r) return {};
    Point o = origin(r);
    return {o.x, o.y, o.x + r->rect.width(), o.y + r->rect.height()};
}
Rect GetClientRect(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    if (!r) return {};
    const Rect nc = nonClient(r);
    return {0, 0, std::max(0, r->rect.width() - nc.left - nc.right),
            std::max(0, r->rect.height() - nc.top - nc.bottom)};
}
bool MoveWindow(HWND hwnd, const Rect& rc) {
    WindowRec* r = rec(hwnd);
    if (!r) return false;
    bool moved = rc.left != r->rect.left || rc.top != r->rect.top;
    bool sized = rc.width() != r->rect.width() || rc.height() != r->rect.height();
    r->rect = rc;
    if (moved) callWindowProc(hwnd, WM_MOVE, 0, 0);
    if (sized) callWindowProc(hwnd, WM_SIZE, 0, 0);
    return true;
}
bool SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    WindowRec* r = rec(hwnd);
    if (!r) return false;
    Rect rc = r->rect;
    if (!(flags & SWP_NOMOVE)) rc = {x, y, x + rc.width(), y + rc.height()};
    if (!(flags & SWP_NOSIZE)) rc.right = rc.left + cx, rc.bottom = rc.top + cy;
    bool child = (r->style & WS_CHILD) != 0;
    MoveWindow(hwnd, rc);
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    if (!(flags & SWP_NOACTIVATE) && !child && IsWindow(hwnd)) SetActiveWindow(hwnd);
    return true;
}
Point ClientToScreen(HWND hwnd, Point p) {
    WindowRec* r = rec(hwnd);
    if (!r) return p;
    Point o = clientOrigin(r);
    return {p.x + o.x, p.y + o.y};
}
Point ScreenToClient(HWND hwnd, Point p) {
    WindowRec* r = rec(hwnd);
    if (!r) return p;
    Point o = clientOrigin(r);
    return {p.x - o.x, p.y - o.y};
}
HWND ChildWindowFromPoint(HWND parent, Point cp) {
    WindowRec* r = rec(parent);
    if (!r || !GetClientRect(parent).contains(cp)) return 0;
    for (auto it = r->children.rbegin(); it != r->children.rend(); ++it) {
        WindowRec* k = rec(*it);
        if ((k->style & WS_VISIBLE) && k->rect.contains(cp)) return *it;
    }
    return parent;
}
HWND WindowFromPoint(Point sp) {
    const std::vector<HWND> all = table().byHandle.handles();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const WindowRec& top = *rec(*it);
        if (top.parent || !(top.style & WS_VISIBLE) || top.minimised) continue;
        if (!top.rect.contains(sp)) continue;
        HWND h = top.handle;
        for (;;) {
            HWND k = ChildWindowFromPoint(h, ScreenToClient(h, sp));
            if (k == h || k == 0) return h;
            h = k;
        }
    }
    return 0;
}

HWND GetTopLevel(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    while (r && r->parent) r = rec(r->parent);
    return r ? r->handle : 0;
}
HWND GetActiveWindow() {
    return table().active;
}
HWND SetActiveWindow(HWND hwnd) {
    auto& t = table();
    HWND top = GetTopLevel(hwnd);
    HWND old = t.active;
    if (top == old) return old;
    t.active = top;
    if (old) callWindowProc(old, WM_ACTIVATE, 0, static_cast<LPARAM>(top));
    if (top) callWindowProc(top, WM_ACTIVATE, 1, static_cast<LPARAM>(old));
    return old;
}
HWND GetForegroundWindow() {
    return table().foreground;
}
bool SetForegroundWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return false;
    table().foreground = GetTopLevel(hwnd);
    SetActiveWindow(hwnd);
    return true;
}
HWND GetFocus() {
    return table().focus;
}
HWND SetFocus(HWND hwnd) {
    auto& t = table();
    HWND old = t.focus;
    if (hwnd && (!IsWindow(hwnd) || !IsWindowEnabled(hwnd))) return old;
    if (hwnd == old) return old;
    t.focus = hwnd;
    if (old) callWindowProc(old, WM_KILLFOCUS, static_cast<WPARAM>(hwnd), 0);
    if (hwnd) {
        SetActiveWindow(hwnd);
        callWindowProc(hwnd, WM_SETFOCUS, static_cast<WPARAM>(old), 0);
    }
    return old;
}

std::uint32_t GetCurrentThreadId() {
    return 1;
}

bool EnumThreadWindows(std::uint32_t thread, const std::function<bool(HWND)>& f) {
    if (thread != GetCurrentThreadId()) return false;
    for (HWND h : allWindows()) {
        WindowRec* r = rec(h);
        if (r && !r->parent && !f(h)) return false;
    }
    return true;
}

std::vector<HWND> allWindows() {
    return table().byHandle.handles();
}

Control* controlOf(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? r->control.get() : nullptr;
}
std::shared_ptr<Control> sharedControlOf(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? r->control : nullptr;
}
void attachControl(HWND hwnd, std::shared_ptr<Control> control) {
    if (WindowRec* r = rec(hwnd)) r->control = std::move(control);
}
WindowProc* setWindowProc(HWND hwnd, WindowProc* proc) {
    WindowRec* r = rec(hwnd);
    if (!r) return nullptr;
    return std::exchange(r->proc, proc);
}
WindowProc* getWindowProc(HWND hwnd) {
    WindowRec* r = rec(hwnd);
    return r ? r->proc : nullptr;
}

void forgetAllWindows() {
    auto& t = table();
    const std::vector<HWND> handles = t.byHandle.handles();
    for (const WindowForgetting& w : std::vector(forgetting())) {
        if (w.all)
            w.all();
        else
            for (HWND h : handles) w.one(h);
    }
    std::vector<std::unique_ptr<WindowRec>> gone;
    for (HWND h : handles) gone.emplace_back(rec(h));
    t.byHandle.clear();
    gone.clear();
    t.active = t.foreground = t.focus = 0;
}

bool SetMenu(HWND hwnd, HMENU menu) {
    WindowRec* r = rec(hwnd);
    if (!r) return false;
    r->menuBar = menu;
    return true;
}

HMENU GetMenu(HWND hwnd) {
    const WindowRec* r = rec(hwnd);
    return r ? r->menuBar : 0;
}

void watchWindowsForgotten(WindowForgetting watcher) {
    forgetting().push_back(watcher);
}

}  // namespace plat::win
