// CDialog: the framework's dialog over the dialog model, with data exchange (DDX).
#pragma once

#include <string>

#include "win/facade_dialog.h"
#include "win/mfc/cwnd.h"

namespace plat::win {

// Moves values between a dialog's controls and the dialog object's members.
class CDataExchange {
  public:
    CDataExchange(HWND dialog, bool save) : m_bSaveAndValidate(save), dialog_(dialog) {}
    const bool m_bSaveAndValidate;  // true: controls -> members
    HWND dialog() const { return dialog_; }
    // A value did not convert: the exchange stops and the dialog stays open.
    void Fail() { failed_ = true; }
    bool failed() const { return failed_; }

  private:
    HWND dialog_;
    bool failed_ = false;
};

void DDX_Check(CDataExchange* dx, int id, int& value);
// `index` is the checked button of the group that starts at `firstId` (-1 none).
void DDX_Radio(CDataExchange* dx, int firstId, int& index);
void DDX_Text(CDataExchange* dx, int id, std::string& value);
void DDX_Text(CDataExchange* dx, int id, int& value);

class CDialog : public CWnd, private FacadeHooks {
  public:
    // The template `templateId` of the current resource module.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    virtual long DoModal();  // -1 when the template is missing
    bool Create(CWnd* parent = nullptr);
    void EndDialog(int result) { core_.endDialog(result); }
    bool UpdateData(bool save = true);
    Dialog& dialog() { return core_; }

  protected:
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx) {}
    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp) override {
        return core_.baseProc(msg, wp, lp);
    }

  private:
    FacadeWindow& facade() override { return *this; }
    void setup() override;
    void ok() override { OnOK(); }
    void cancel() override { OnCancel(); }
    bool close() override { return core_.baseCanClose(); }
    FacadeDialog core_;
};

}  // namespace plat::win
