// TWindow: the ObjectWindows-style window object over the window model. Child objects are
// kept in creation order (the order the transfer mechanism follows).
#pragma once

#include <string>
#include <vector>

#include "win/dialog.h"
#include "win/facade_window.h"
#include "win/queue.h"
#include "win/timer.h"

namespace plat::win {

class TWindow : public FacadeWindow {
  public:
    explicit TWindow(TWindow* parent = nullptr, std::string_view title = {});
    ~TWindow() override;

    // The window: its own, or for controls bound to a dialog's template the control there.
    virtual HWND GetHandle() const { return handle(); }
    operator HWND() const { return GetHandle(); }
    TWindow* Parent = nullptr;
    // The dialog model behind a dialog or page object (nullptr for other windows).
    virtual Dialog* dialogModel() { return nullptr; }
    const std::vector<TWindow*>& children() const { return children_; }

    // Makes a top-level window owned by the parent's window.
    virtual bool Create();
    void Destroy(int retVal = 0);
    void SetCaption(std::string_view title);
    std::string GetCaption() const { return GetWindowText(GetHandle()); }
    void ShowWindow(int cmd) { plat::win::ShowWindow(GetHandle(), cmd); }
    void EnableWindow(bool on) { plat::win::EnableWindow(GetHandle(), on); }
    bool IsWindowEnabled() const { return plat::win::IsWindowEnabled(GetHandle()); }
    HWND GetDlgItem(int id) const { return plat::win::GetDlgItem(GetHandle(), id); }
    LRESULT SendDlgItemMessage(int id, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
        return plat::win::SendMessage(GetDlgItem(id), msg, wp, lp);
    }
    bool PostMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
        return plat::win::PostMessage(GetHandle(), msg, wp, lp);
    }
    LRESULT SendMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
        return plat::win::SendMessage(GetHandle(), msg, wp, lp);
    }
    std::uintptr_t SetTimer(std::uintptr_t id, UINT ms) {
        return plat::win::SetTimer(GetHandle(), id, ms);
    }
    bool KillTimer(std::uintptr_t id) { return plat::win::KillTimer(GetHandle(), id); }
    int MessageBox(std::string_view text, std::string_view caption, UINT flags);

    virtual void SetupWindow();
    virtual bool CanClose();
    virtual void CloseWindow(int retVal = 0) { Destroy(retVal); }
    virtual void EvTimer(std::uintptr_t id) { defaultProcessing(); }
    virtual void EvClose();
    virtual void EvDestroy() { defaultProcessing(); }
    virtual void EvShowWindow(bool show, UINT status) { defaultProcessing(); }

  protected:
    bool dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

  private:
    std::string title_;
    std::vector<TWindow*> children_;
};

}  // namespace plat::win
