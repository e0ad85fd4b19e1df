/*
 * Runs property pages with the same data exchange as CDialog and a sheet that starts with
 * PSH_NOAPPLYNOW set; leaving a page reads its controls.
 */
#include "win/mfc/cpropertysheet.h"

#include "win/resource_module.h"

namespace plat::win {

CPropertyPage::CPropertyPage(UINT templateId)
    : core_(resourceModule(), static_cast<int>(templateId), 0, *this) {
    useTable(core_.responses());
}

bool CPropertyPage::UpdateData(bool save) {
    CDataExchange dx(core_.hwnd(), save);
    DoDataExchange(&dx);
    return !dx.failed();
}

bool CPropertyPage::OnKillActive() {
    // When the base check refuses, the exchange does not run.
    return core_.baseKillActive() && UpdateData(true);
}

CPropertySheet::CPropertySheet(std::string_view caption, CWnd* parent, UINT startPage)
    : sheet_(std::string(caption), parent ? parent->GetSafeHwnd() : 0,
             PropertySheet::PSH_NOAPPLYNOW, static_cast<int>(startPage)) {}

}  // namespace plat::win
