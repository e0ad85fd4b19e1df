// CPropertySheet and CPropertyPage over the property-sheet model. Pages are the caller's
// objects (usually members of the sheet's owner); the sheet does not delete them.
#pragma once

#include <string>

#include "win/facade_dialog.h"
#include "win/mfc/cdialog.h"

namespace plat::win {

class CPropertyPage : public CWnd, private PageHooks {
  public:
    explicit CPropertyPage(UINT templateId);
    PropertyPage& page() { return core_; }
    bool UpdateData(bool save = true);

    virtual bool OnSetActive() { return true; }
    // The default reads the page's controls (validators and data exchange); false refuses.
    virtual bool OnKillActive();
    virtual bool OnApply() { return true; }
    virtual void OnReset() {}
    virtual void OnHelp() {}
    virtual void OnOK() {}
    virtual void OnCancel() {}

  protected:
    virtual bool OnInitDialog() {
        UpdateData(false);
        return true;
    }
    virtual void DoDataExchange(CDataExchange* dx) {}
    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp) override {
        return core_.baseProc(msg, wp, lp);
    }

  private:
    FacadeWindow& facade() override { return *this; }
    void setup() override {
        core_.baseSetup();
        OnInitDialog();
    }
    void ok() override { OnOK(); }
    void cancel() override { OnCancel(); }
    bool close() override { return core_.baseCanClose(); }
    bool setActive() override { return OnSetActive(); }
    bool killActive() override { return OnKillActive(); }
    bool applyPage() override { return OnApply(); }
    void reset() override { OnReset(); }
    void help() override { OnHelp(); }
    FacadePage core_;
};

class CPropertySheet {
  public:
    CPropertySheet(std::string_view caption, CWnd* parent = nullptr, UINT startPage = 0);
    void AddPage(CPropertyPage* page) { sheet_.addPage(&page->page(), false); }
    long DoModal() { return sheet_.execute(); }
    int GetPageCount() const { return sheet_.pageCount(); }
    int GetActiveIndex() const { return sheet_.activeIndex(); }
    bool SetActivePage(int index) { return sheet_.setActivePage(index); }
    void SetTitle(std::string_view title) { sheet_.setCaption(std::string(title)); }
    HWND GetSafeHwnd() const { return sheet_.hwnd(); }
    // The header flags (PSH_NOAPPLYNOW, PSH_HASHELP) as the sheet's m_psh.dwFlags holds them.
    PropertySheet& sheet() { return sheet_; }

  private:
    PropertySheet sheet_;
};

}  // namespace plat::win
