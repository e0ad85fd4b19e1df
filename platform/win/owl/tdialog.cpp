/*
 * Joins the dialog model in core_ to the tree of window objects: the model runs the dialog and
 * calls back through the hooks, while control objects are set up and validated as children.
 */
#include "win/owl/tdialog.h"

#include "win/resource_module.h"

namespace plat::win {

TDialog::TDialog(TWindow* parent, int resId, std::string_view module)
    : TWindow(parent),
      core_(module.empty() ? std::string_view(resourceModule()) : module, resId,
            parent ? parent->GetHandle() : 0, *this) {
    useTable(core_.responses());
}

int TDialog::Execute() {
    if (!core_.hasTemplate()) return -1;
    // The parent's window may have been made after this object was constructed, so its handle is
    // fetched again.
    if (Parent) core_.setParent(Parent->GetHandle());
    return core_.execute();
}

bool TDialog::Create() {
    if (!core_.hasTemplate()) return false;
    if (Parent) core_.setParent(Parent->GetHandle());
    return core_.create() != 0;
}

void TDialog::TransferData(TTransferDirection d) {
    core_.transferData(d == tdSetData ? Dialog::Direction::SetData : Dialog::Direction::GetData);
}

void TDialog::SetupWindow() {
    // The control objects bind to their template controls first, then the record goes in.
    TWindow::SetupWindow();
    core_.baseSetup();
}

bool TDialog::CanClose() {
    return TWindow::CanClose();
}

void TDialog::CmOk() {
    // Checked before the transfer, so a refused field leaves the buffer untouched and the dialog
    // open.
    if (!CanClose()) return;
    TransferData(tdGetData);
    CloseWindow(IDOK);
}

}  // namespace plat::win
