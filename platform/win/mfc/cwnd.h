// CWnd: the framework's window object over the window model.
#pragma once

#include <string>

#include "win/facade_window.h"
#include "win/queue.h"
#include "win/timer.h"

namespace plat::win {

// Forward declared, since only pointers to it are used here.
class CMenu;

// A window handle with methods. The wrappers call the free function of the same name with
// handle(), qualified with plat::win because the member hides it. Messages come in through
// dispatchFramework, which calls the virtual handlers below.
class CWnd : public FacadeWindow {
  public:
    CWnd() = default;
    HWND GetSafeHwnd() const { return handle(); }
    operator HWND() const { return handle(); }
    // The object of a window; a window made elsewhere gets a stand-in object that only names it.
    static CWnd* FromHandle(HWND hwnd);
    // Finds only an object that already exists; unlike FromHandle it never makes an alias.
    static CWnd* FromHandlePermanent(HWND hwnd);
    // Destroys the aliases, so pointers to them from FromHandle must not be used afterwards.
    static void dropAliases();

    // `parentOrOwner` becomes the parent with WS_CHILD in `style`, else the owner; nullptr means
    // none.
    bool CreateEx(UINT exStyle, std::string_view className, std::string_view text, UINT style,
                  const Rect& rect, CWnd* parentOrOwner, int id);
    virtual bool DestroyWindow();

    bool ShowWindow(int cmd) { return plat::win::ShowWindow(handle(), cmd); }
    bool IsWindowVisible() const { return plat::win::IsWindowVisible(handle()); }
    bool IsIconic() const { return plat::win::IsIconic(handle()); }
    bool EnableWindow(bool on = true) { return plat::win::EnableWindow(handle(), on); }
    bool IsWindowEnabled() const { return plat::win::IsWindowEnabled(handle()); }
    // May make an alias for the control; nullptr when no control has this id.
    CWnd* GetDlgItem(int id) const { return FromHandle(plat::win::GetDlgItem(handle(), id)); }
    int GetDlgCtrlID() const { return plat::win::GetDlgCtrlID(handle()); }
    CWnd* GetParent() const { return FromHandle(plat::win::GetParent(handle())); }
    void SetWindowText(std::string_view text) { plat::win::SetWindowText(handle(), text); }
    std::string GetWindowText() const { return plat::win::GetWindowText(handle()); }
    void GetWindowRect(Rect* r) const { *r = plat::win::GetWindowRect(handle()); }
    void GetClientRect(Rect* r) const { *r = plat::win::GetClientRect(handle()); }
    // Converts the point in place, so `p` must not be null.
    void ClientToScreen(Point* p) const { *p = plat::win::ClientToScreen(handle(), *p); }
    void ScreenToClient(Point* p) const { *p = plat::win::ScreenToClient(handle(), *p); }
    void MoveWindow(const Rect& r) { plat::win::MoveWindow(handle(), r); }
    // A null `after` is passed as handle 0, which the platform reads as HWND_TOP; SWP_NOZORDER
    // leaves the order alone.
    bool SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
        return plat::win::SetWindowPos(handle(), after ? after->handle() : 0, x, y, cx, cy, flags);
    }
    UINT GetStyle() const { return static_cast<UINT>(GetWindowLong(handle(), GWL_STYLE)); }
    UINT GetExStyle() const { return static_cast<UINT>(GetWindowLong(handle(), GWL_EXSTYLE)); }
    // A bit in both `remove` and `add` ends up set.
    bool ModifyStyle(UINT remove, UINT add);
    bool ModifyStyleEx(UINT remove, UINT add);
    std::uintptr_t SetTimer(std::uintptr_t id, UINT ms) {
        return plat::win::SetTimer(handle(), id, ms);
    }
    bool KillTimer(std::uintptr_t id) { return plat::win::KillTimer(handle(), id); }
    // Queues the message and returns without waiting for it to be handled; SendMessage returns
    // only with the handler's result.
    bool PostMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
        return plat::win::PostMessage(handle(), msg, wp, lp);
    }
    LRESULT SendMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
        return plat::win::SendMessage(handle(), msg, wp, lp);
    }
    CWnd* SetActiveWindow() { return FromHandle(plat::win::SetActiveWindow(handle())); }
    bool SetForegroundWindow() { return plat::win::SetForegroundWindow(handle()); }
    // Gives the window that had the focus before, or nullptr when there was none.
    CWnd* SetFocus() { return FromHandle(plat::win::SetFocus(handle())); }
    // Centres the window on its owner, or on the screen when it has none.
    void CenterWindow(CWnd* alternate = nullptr);
    int MessageBox(std::string_view text, std::string_view caption, UINT flags);
    CMenu* GetSystemMenu(bool revert);
    CMenu* GetMenu();
    bool SetMenu(CMenu* menu);

  protected:
    // The handlers the frameworks' message maps reach; the defaults do the platform's default.
    virtual int OnCreate() { return static_cast<int>(defaultProcessing()); }
    // An override that does not call the base method or defaultProcessing leaves out the
    // platform's own handling.
    virtual void OnDestroy() { defaultProcessing(); }
    virtual void OnClose() { defaultProcessing(); }
    virtual void OnTimer(std::uintptr_t id) { defaultProcessing(); }
    virtual void OnSysCommand(UINT id, LPARAM lp) { defaultProcessing(); }
    virtual void OnShowWindow(bool show, UINT status) { defaultProcessing(); }
    virtual void OnContextMenu(CWnd* wnd, Point p) { defaultProcessing(); }
    virtual void OnSetFocus(CWnd* old) { defaultProcessing(); }
    virtual void OnKillFocus(CWnd* next) { defaultProcessing(); }
    virtual void OnDrawItem(int id, LPARAM item) { defaultProcessing(); }
    virtual void OnMeasureItem(int id, LPARAM item) { defaultProcessing(); }
    // A command or a notification; answers whether it was handled.
    virtual bool OnCommand(WPARAM wp, LPARAM lp) { return false; }
    // `*result` is the message result, which dispatchFramework sets to 0 before the call.
    virtual bool OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) { return false; }
    // Runs after the window is destroyed. An override may delete the object, as CFrameWnd does, so
    // this must be the last use of it.
    virtual void PostNcDestroy() {}

    bool dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    void afterDestroy() override { PostNcDestroy(); }
};

}  // namespace plat::win
