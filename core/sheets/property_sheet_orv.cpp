/*
 * Gives the library's property sheets their common frame and keeps the Help button in step with
 * the page on view. The constructor registers the sheet and an idle handler, Execute makes the
 * window, and an idle pass then calls SetupWindow, which measures, centres and lays out the
 * buttons. The destructor takes back both registrations and the task access. Two free functions
 * translate between a page object and its index through the sheet's model.
 */
#include "sheets/property_sheet_orv.h"

#include "dialogs/dialog_baza.h"
#include "dialogs/library_windows.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/styles.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {
// A null window is passed over, so callers can hand in the result of GetDlgItem unchecked.
void clearStyle(pw::HWND hwnd, int index, pw::UINT bits) {
    if (!hwnd) return;
    auto style = static_cast<pw::UINT>(pw::GetWindowLong(hwnd, index));
    pw::SetWindowLong(hwnd, index, static_cast<pw::LPARAM>(style & ~bits));
}
}  // namespace

TPropertySheetOrv::TPropertySheetOrv(std::int32_t captionId)
    : pw::TPropertySheet(GetActiveParentWindow(), {}, 0,
                         pw::PropertySheet::PSH_NOAPPLYNOW | pw::PropertySheet::PSH_HASHELP) {
    // Remembers whether this call returned 1; only then does the destructor switch the access on
    // again.
    taskAccessOff_ = ORV_EnableTaskAccessOrvwWnd(0) == 1;
    glyphs_.add(kIdOk, orvw2::kBmpOk, orvw2::kBmpOkDisabled);
    glyphs_.add(kIdCancel, orvw2::kBmpCancel, 0);
    glyphs_.add(kIdSheetHelp, orvw2::kBmpHelp, orvw2::kBmpHelpDisabled);
    sheet().setCaption(orvw2String(captionId));
    RegisterLibraryWindow(this);
    // The sheet's window is made inside Execute; its set-up runs in the first idle time, before
    // the person acts on it.
    idleKey_ = pw::addIdleHandler([this](long) {
        // Without a window the flag is cleared, so a sheet executed again gets its new window set
        // up too.
        if (!GetHandle())
            setUp_ = false;
        else if (!setUp_) {
            // Set before the call, so an idle pass that runs inside SetupWindow does not enter it
            // again.
            setUp_ = true;
            SetupWindow();
        }
        return false;
    });
}

TPropertySheetOrv::~TPropertySheetOrv() {
    // The handler captured `this`, so it must be gone before the object is.
    pw::removeIdleHandler(idleKey_);
    UnregisterLibraryWindow(this);
    if (taskAccessOff_) ORV_EnableTaskAccessOrvwWnd(1);
}

void TPropertySheetOrv::SetupWindow() {
    pw::HWND self = GetHandle();
    if (!self) return;
    glyphs_.attach(self);
    if (pw::HMENU menu = pw::GetSystemMenu(self, false))
        pw::InsertMenu(menu, 1, pw::MF_BYPOSITION | pw::MF_SEPARATOR, 0);
    clearStyle(self, pw::GWL_EXSTYLE, pw::WS_EX_CONTEXTHELP);
    clearStyle(self, pw::GWL_STYLE, pw::DS_CONTEXTHELP);

    // Measured before the sheet moves.
    pw::Rect sheetRect = pw::GetWindowRect(self);
    pw::Rect ok = pw::GetWindowRect(GetDlgItem(kIdOk));
    // Turns the button's screen position into one inside the client area, as MoveWindow expects
    // for a child: with the sheet at 100, the button at 500, a frame of 3 and a caption of 19,
    // okTop is 378.
    int okTop = ok.top - sheetRect.top - pw::GetSystemMetrics(pw::SM_CYDLGFRAME) -
                pw::GetSystemMetrics(pw::SM_CYCAPTION);

    int x = (pw::GetSystemMetrics(pw::SM_CXSCREEN) - sheetRect.width()) / 2;
    int y = (pw::GetSystemMetrics(pw::SM_CYSCREEN) - sheetRect.height()) / 2;
    pw::SetWindowPos(self, pw::HWND_TOP, x, y, 0, 0,
                     pw::SWP_NOSIZE | pw::SWP_NOZORDER | pw::SWP_NOACTIVATE | pw::SWP_NOREDRAW);

    clearStyle(GetDlgItem(kIdCancel), pw::GWL_STYLE, pw::WS_TABSTOP);
    clearStyle(GetDlgItem(kIdSheetHelp), pw::GWL_STYLE, pw::WS_TABSTOP | pw::WS_GROUP);

    pw::SetWindowText(GetDlgItem(kIdOk), orvw2String(orvw2::kStrOk));
    pw::SetWindowText(GetDlgItem(kIdCancel), orvw2String(orvw2::kStrCancel));
    pw::SetWindowText(GetDlgItem(kIdSheetHelp), orvw2String(orvw2::kStrHelp));

    layoutButtons(sheetRect.width(), okTop, ok.width(), ok.height());
}

void TPropertySheetOrv::layoutButtons(int sheetWidth, int okTop, int bw, int bh) {
    // A seventh is added in whole pixels: 23 becomes 26. For a width of 400 and buttons 75 wide,
    // the left edges come out at 63, 163 and 263.
    const int height = bh + bh / 7;
    const struct {
        int id, left;
    } places[] = {{kIdOk, sheetWidth / 4 - bw / 2},
                  {kIdCancel, sheetWidth / 2 - bw / 2},
                  {kIdSheetHelp, 3 * sheetWidth / 4 - bw / 2}};
    for (const auto& p : places)
        if (pw::HWND b = GetDlgItem(p.id))
            pw::MoveWindow(b, pw::Rect{p.left, okTop, p.left + bw, okTop + height});
}

TPropertyPageOrv::TPropertyPageOrv(pw::TPropertySheet* sheet, int resId)
    : pw::TPropertyPage(sheet, resId, orvw2::kModule), hasHelp_(ORV_IsFileHelpOrv()) {}

void TPropertyPageOrv::Help() {
    ORV_WinHelp(static_cast<std::uint32_t>(page().templateId()));
}

bool TPropertyPageOrv::SetActive() {
    // The pages share one Help button, so each sets it anew on becoming active; otherwise the
    // former page's state would stay.
    if (pw::TPropertySheet* s = sheet())
        if (pw::HWND help = pw::GetDlgItem(s->GetHandle(), kIdSheetHelp))
            pw::EnableWindow(help, hasHelp_);
    return pw::TPropertyPage::SetActive();
}

namespace {
// The facade object of the model page `p` among the children of `sheet`.
pw::TPropertyPage* facadeOf(pw::TPropertySheet* sheet, const pw::PropertyPage* p) {
    if (!p) return nullptr;
    // Children that are not pages fail the cast and are skipped; a page matches by the address of
    // its model, not by its place in the list.
    for (pw::TWindow* child : sheet->children())
        if (auto* page = dynamic_cast<pw::TPropertyPage*>(child); page && &page->page() == p)
            return page;
    return nullptr;
}
}  // namespace

std::int32_t GetPageIndex(pw::TPropertyPage* page) {
    if (!page || !page->sheet()) return -1;
    return page->sheet()->sheet().indexOf(&page->page());
}

pw::TPropertyPage* GetPageByIndex(pw::TPropertyPage* page, std::int32_t index) {
    if (!page || !page->sheet()) return nullptr;
    pw::TPropertySheet* sheet = page->sheet();
    return facadeOf(sheet, sheet->sheet().page(index));
}

}  // namespace orvw
