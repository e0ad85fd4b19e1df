#include "windows/orvw_property_sheet.h"

#include <exception>
#include <utility>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "bases/baze_orvw_dialog.h"
#include "bases/baze_orvw_wnd.h"
#include "bases/edit_checks.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw {

using namespace plat::win;

COrvwPropertySheet::COrvwPropertySheet(CWnd* owner, int startPage)
    : CPropertySheet(libraryString(kStrSettingsTitle), owner, static_cast<UINT>(startPage)),
      icon(kLibraryIcon),
      working_(theApp.m_parData) {
    if (IsEnableTaskAccess()) {
        SetEnableTaskAccess(0);
        taskAccessChanged = 1;
    }
    // No Apply button (the framework's default here), a Help button.
    sheet().addFlags(PropertySheet::PSH_NOAPPLYNOW | PropertySheet::PSH_HASHELP);
}

COrvwPropertySheet::~COrvwPropertySheet() {
    if (taskAccessChanged) SetEnableTaskAccess(1);
}

void COrvwPropertySheet::Add(std::unique_ptr<COrvwPropertyPage> page) {
    AddPage(page.get());
    pages.push_back(std::move(page));
}

COrvwPropertyPage* COrvwPropertySheet::Page(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < pages.size()
               ? pages[static_cast<std::size_t>(index)].get()
               : nullptr;
}

long COrvwPropertySheet::Run() {
    const long result = DoModal();
    if (result != IDOK) return result;
    theApp.m_parData = working_;
    for (const auto& page : pages) page->Commit();
    return result;
}

void COrvwPropertySheet::SetupSheetWindow() {
    const HWND hwnd = GetSafeHwnd();
    if (setUp_ || !hwnd) return;
    setUp_ = true;
    if (const HMENU sys = plat::win::GetSystemMenu(hwnd, false))
        InsertMenu(sys, 1, MF_BYPOSITION | MF_SEPARATOR, 0);
    // Settings windows always open in the middle of the desktop.
    const Rect r = plat::win::GetWindowRect(hwnd);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - r.width()) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - r.height()) / 2;
    plat::win::SetWindowPos(hwnd, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CWnd* window = CWnd::FromHandle(hwnd);
    okButton.ReplaceDlgButton(window, IDOK);
    cancelButton.ReplaceDlgButton(window, IDCANCEL);
    if (helpButton.ReplaceDlgButton(window, IDHELP))
        plat::win::EnableWindow(helpButton.GetSafeHwnd(), ORV_IsFileHelpOrv());
}

COrvwPropertyPage::COrvwPropertyPage(UINT templateId, COrvwPropertySheet& sheet)
    : CPropertyPage(templateId), sheet_(sheet), templateId_(static_cast<int>(templateId)) {}

void COrvwPropertyPage::SetNumberEdits(std::vector<NumberEdit> edits) {
    edits_ = std::move(edits);
    // An edit and the edit field of a combo box tell the same with different codes.
    const UINT focusLost[] = {EN_KILLFOCUS, CBN_KILLFOCUS};
    const UINT changed[] = {EN_CHANGE, CBN_EDITCHANGE};
    for (const NumberEdit& e : edits_) {
        for (const UINT code : focusLost)
            responses().onCommand(
                e.control,
                [this, e] {
                    // The focus going to the sheet itself (OK, another tab) leaves the page
                    // through its own checks, which will tell: one message, not two.
                    const HWND sheet = plat::win::GetParent(pageHwnd());
                    const HWND focus = plat::win::GetFocus();
                    const bool toSheet = sheet && focus && plat::win::GetParent(focus) == sheet;
                    if (checksOn && !toSheet) checkEdit(e);
                },
                code);
        if (e.filter == NumberEdit::Filter::DigitsOnly) continue;
        for (const UINT code : changed)
            responses().onCommand(
                e.control,
                [this, e] {
                    const HWND edit = plat::win::GetDlgItem(pageHwnd(), e.control);
                    if (e.filter == NumberEdit::Filter::DigitsAndMinus)
                        FilterNumberEdit(edit, true, false, true);
                    else
                        FilterNumberEdit(edit, false, true, false);
                },
                code);
    }
}

bool COrvwPropertyPage::checkEdit(const NumberEdit& e) {
    const HWND page = pageHwnd();
    if (e.filter == NumberEdit::Filter::DigitsAndPoint)
        return CheckRealEdit(page, e.control, e.min, e.max, e.message);
    return CheckIntEdit(page, e.control, static_cast<int>(e.min), static_cast<int>(e.max),
                        e.message);
}

bool COrvwPropertyPage::EditsValid() const {
    const HWND page = pageHwnd();
    for (const NumberEdit& e : edits_) {
        const bool valid =
            e.filter == NumberEdit::Filter::DigitsAndPoint
                ? RealEditValid(page, e.control, e.min, e.max)
                : IntEditValid(page, e.control, static_cast<int>(e.min), static_cast<int>(e.max));
        if (!valid) return false;
    }
    return true;
}

bool COrvwPropertyPage::CheckEdits() {
    // The page's own checks move the focus: the checks on focus loss keep quiet meanwhile.
    checksOn = 0;
    bool passed = true;
    for (const NumberEdit& e : edits_)
        if (!checkEdit(e)) {
            passed = false;
            break;
        }
    checksOn = 1;
    return passed;
}

bool COrvwPropertyPage::OnInitDialog() {
    Load(sheet_.working());
    return true;
}

bool COrvwPropertyPage::OnSetActive() {
    sheet_.SetupSheetWindow();
    if (pendingCheck_) {
        // OK found this page's numbers wrong while it was not shown: now that it is, the
        // person is told which and put into the field.
        pendingCheck_ = false;
        plat::win::ShowWindow(pageHwnd(), SW_SHOW);
        CheckEdits();
    }
    return true;
}

bool COrvwPropertyPage::OnKillActive() {
    return CheckEdits();
}

bool COrvwPropertyPage::OnApply() {
    // The controls go into the sheet's working copy; the library's block gets it only when
    // every shown page has passed.
    if (!EditsValid()) {
        if (plat::win::IsWindowVisible(pageHwnd()))
            CheckEdits();
        else
            pendingCheck_ = true;
        return false;
    }
    Store(sheet_.working());
    return true;
}

void COrvwPropertyPage::OnHelp() {
    ORV_WinHelp(static_cast<std::uint32_t>(templateId_));
}

void RunSettingsSheet(CWnd* owner, int startPage) {
    try {
        COrvwPropertySheet sheet(owner, startPage);
        AddSettingsPages(sheet);
        sheet.Run();
    } catch (const std::exception&) {
        MessageOrvId(kErrCreateSizeWnd, kMessageError);
    }
    if (const HWND host = HostMainWindow()) plat::win::SetActiveWindow(host);
    if (owner && plat::win::IsWindow(owner->GetSafeHwnd()))
        plat::win::SetActiveWindow(owner->GetSafeHwnd());
}

namespace {
const Binding kSettingsSheet{CBazeOrvwWnd::settingsSheet(), RunSettingsSheet};
}  // namespace

}  // namespace orvw
