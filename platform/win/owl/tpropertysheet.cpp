/*
 * Links pages to their sheet as they are built, collects a page's data when it is deactivated, and
 * deletes the pages with the sheet.
 */
#include "win/owl/tpropertysheet.h"

#include "win/resource_module.h"

namespace plat::win {

TPropertyPage::TPropertyPage(TPropertySheet* sheet, int resId, std::string_view module)
    : TWindow(sheet),
      sheet_(sheet),
      core_(module.empty() ? std::string_view(resourceModule()) : module, resId, 0, *this) {
    useTable(core_.responses());
    if (sheet) sheet->AddPage(*this);
}

void TPropertyPage::SetupWindow() {
    TWindow::SetupWindow();
    core_.baseSetup();
}

bool TPropertyPage::KillActive() {
    if (!CanClose()) return false;
    core_.transferData(Dialog::Direction::GetData);
    return true;
}

TPropertySheet::~TPropertySheet() {
    // The pages were made on the heap for this sheet and go with it.
    std::vector<TWindow*> kids = children();
    // Each deleted page erases itself from the sheet's child list, so the loop walks a copy.
    // Children that are not pages are left alone here.
    for (TWindow* k : kids)
        if (auto* p = dynamic_cast<TPropertyPage*>(k)) delete p;
}

TPropertySheet::TPropertySheet(TWindow* parent, std::string_view title, int startPage, UINT flags)
    : TWindow(parent),
      sheet_(std::string(title), parent ? parent->GetHandle() : 0, flags, startPage) {}

}  // namespace plat::win
