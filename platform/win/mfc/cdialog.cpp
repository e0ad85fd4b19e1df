/*
 * Ties dialog controls to the members of a dialog object and drives opening, filling, reading and
 * closing. UpdateData makes one exchange object and hands it to DoDataExchange, whose DDX calls
 * share its direction and its failure flag: once one of them fails, the rest return at once. Setup
 * fills the controls, and OnOK reads them back and ends the dialog only if that succeeded.
 */
#include "win/mfc/cdialog.h"

#include <charconv>

#include "win/control.h"
#include "win/msgbox.h"
#include "win/resource_module.h"

namespace plat::win {

namespace {
HWND item(CDataExchange* dx, int id) {
    return GetDlgItem(dx->dialog(), id);
}
}  // namespace

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND h = item(dx, id);
    if (!h || dx->failed()) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessage(h, BM_GETCHECK));
    else
        SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value));
}

void DDX_Radio(CDataExchange* dx, int firstId, int& index) {
    if (dx->failed()) return;
    // The group: the radio buttons from `firstId` in creation order up to the next group start.
    std::vector<HWND> group;
    bool in = false;
    for (HWND h : GetChildren(dx->dialog())) {
        if (GetDlgCtrlID(h) == firstId)
            in = true;
        else if (in && (GetWindowLong(h, GWL_STYLE) & WS_GROUP))
            break;
        // Other controls between the buttons are skipped and do not count: for radio, label,
        // radio, the second radio has index 1.
        Control* c = controlOf(h);
        if (in && c && c->kind() == ControlKind::Radio) group.push_back(h);
    }
    if (dx->m_bSaveAndValidate) {
        index = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (SendMessage(group[i], BM_GETCHECK) == BST_CHECKED) index = static_cast<int>(i);
    } else {
        for (std::size_t i = 0; i < group.size(); ++i)
            SendMessage(group[i], BM_SETCHECK,
                        static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    HWND h = item(dx, id);
    if (!h || dx->failed()) return;
    if (dx->m_bSaveAndValidate)
        value = GetWindowText(h);
    else
        SetWindowText(h, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    HWND h = item(dx, id);
    if (!h || dx->failed()) return;
    if (!dx->m_bSaveAndValidate) {
        SetWindowText(h, std::to_string(value));
        return;
    }
    std::string t = GetWindowText(h);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be one number that fits an int. Empty text or a leading space gives an
    // error code, and "12a" stops at the `a`, short of the end; `value` then keeps what it had.
    if (ec != std::errc{} || end != t.data() + t.size()) {
        // The framework tells the person and keeps the focus in the field.
        MessageBox(dx->dialog(), "Please enter an integer.", "", MB_OK | MB_ICONEXCLAMATION);
        SetFocus(h);
        dx->Fail();
        return;
    }
    value = v;
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : core_(resourceModule(), static_cast<int>(templateId), parent ? parent->GetSafeHwnd() : 0,
            *this) {
    useTable(core_.responses());
}

long CDialog::DoModal() {
    if (!core_.hasTemplate()) return -1;
    return core_.execute();
}

bool CDialog::Create(CWnd* parent) {
    if (!core_.hasTemplate()) return false;
    // Without a parent here, the one given to the constructor stays.
    if (parent) core_.setParent(parent->GetSafeHwnd());
    return core_.create() != 0;
}

// Members exchanged before a failing field keep their new values.
bool CDialog::UpdateData(bool save) {
    CDataExchange dx(core_.hwnd(), save);
    DoDataExchange(&dx);
    return !dx.failed();
}

void CDialog::setup() {
    core_.baseSetup();
    OnInitDialog();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // The order matters: a refusal by the first check leaves the members untouched by the
    // exchange.
    if (!core_.baseCanClose() || !UpdateData(true)) return;
    core_.transferData(Dialog::Direction::GetData);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

}  // namespace plat::win
