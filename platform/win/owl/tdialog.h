// TDialog: the ObjectWindows-style dialog over the dialog model, with its transfer buffer
// laid out by the control objects in the order they were made.
#pragma once

#include "win/facade_dialog.h"
#include "win/owl/twindow.h"

namespace plat::win {

enum TTransferDirection { tdGetData, tdSetData };

class TDialog : public TWindow, private FacadeHooks {
  public:
    // The template `resId` of `module` (the current resource module when empty).
    TDialog(TWindow* parent, int resId, std::string_view module = {});

    HWND GetHandle() const override { return core_.hwnd(); }
    int GetId() const { return core_.templateId(); }
    virtual int Execute();  // -1 when the template is missing
    bool Create() override;
    void SetTransferBuffer(void* buffer) { core_.setTransferBuffer(buffer); }
    void* GetTransferBuffer() const { return core_.transferBuffer(); }
    void TransferData(TTransferDirection d);
    Dialog& dialog() { return core_; }
    Dialog* dialogModel() override { return &core_; }

    void SetupWindow() override;
    bool CanClose() override;
    void CloseWindow(int retVal = IDCANCEL) override { core_.endDialog(retVal); }
    virtual void CmOk();
    virtual void CmCancel() { CloseWindow(IDCANCEL); }

  protected:
    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp) override {
        return core_.baseProc(msg, wp, lp);
    }

  private:
    FacadeWindow& facade() override { return *this; }
    void setup() override { SetupWindow(); }
    void ok() override { CmOk(); }
    void cancel() override { CmCancel(); }
    bool close() override { return CanClose(); }
    FacadeDialog core_;
};

}  // namespace plat::win
