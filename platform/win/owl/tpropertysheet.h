// TPropertySheet and TPropertyPage: a page adds itself to its sheet when made, and the sheet
// deletes its pages with it.
#pragma once

#include <string>

#include "win/facade_dialog.h"
#include "win/owl/tdialog.h"

namespace plat::win {

// Declared ahead because the page keeps a pointer to its sheet, while the sheet's AddPage takes a
// page.
class TPropertySheet;

// Adapts the hooks of the page model to overridable methods: core_ is given this object as its
// hooks, and the private lower-case overrides forward to the capitalized methods. A derived page
// changes its behaviour by overriding the latter.
class TPropertyPage : public TWindow, private PageHooks {
  public:
    TPropertyPage(TPropertySheet* sheet, int resId, std::string_view module = {});
    HWND GetHandle() const override { return core_.hwnd(); }
    PropertyPage& page() { return core_; }
    // Control objects made with this page as parent find the transfer record through this;
    // TControl::addTransfer asks for it.
    Dialog* dialogModel() override { return &core_; }
    TPropertySheet* sheet() const { return sheet_; }
    void SetTransferBuffer(void* buffer) { core_.setTransferBuffer(buffer); }

    void SetupWindow() override;
    bool CanClose() override { return TWindow::CanClose(); }
    virtual bool SetActive() { return true; }
    virtual bool KillActive();
    virtual bool Apply() { return true; }
    virtual void Reset() {}
    virtual void Help() {}

  protected:
    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp) override {
        return core_.baseProc(msg, wp, lp);
    }

  private:
    FacadeWindow& facade() override { return *this; }
    void setup() override { SetupWindow(); }
    // OK and Cancel do nothing on a page by itself; its data is taken in KillActive instead.
    void ok() override {}
    void cancel() override {}
    bool close() override { return CanClose(); }
    bool setActive() override { return SetActive(); }
    bool killActive() override { return KillActive(); }
    bool applyPage() override { return Apply(); }
    void reset() override { Reset(); }
    void help() override { Help(); }
    TPropertySheet* sheet_;
    FacadePage core_;
};

// Wraps a PropertySheet as a window object so that pages can be its children. The destructor's
// body deletes them while sheet_ still exists, since members are destroyed after the body.
class TPropertySheet : public TWindow {
  public:
    TPropertySheet(TWindow* parent, std::string_view title, int startPage = 0,
                   UINT flags = PropertySheet::PSH_NOAPPLYNOW);
    ~TPropertySheet() override;
    HWND GetHandle() const override { return sheet_.hwnd(); }
    // The sheet is handed the address of the page's own model, not a copy.
    void AddPage(TPropertyPage& page) { sheet_.addPage(&page.page(), false); }
    int Execute() { return sheet_.execute(); }
    int GetPageCount() const { return sheet_.pageCount(); }
    PropertySheet& sheet() { return sheet_; }

  private:
    PropertySheet sheet_;
};

}  // namespace plat::win
