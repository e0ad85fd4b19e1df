/*
 * Lets the user act on several open catalogue windows at once through a list whose lines carry the
 * control id of each window rather than its handle. The constructor loads the stored options and
 * registers the enablers, OnInitDialog fills the list and the check boxes from them, and OnCommand
 * then routes each button to its action. Actions turn the selected lines back into live windows at
 * the moment of use, so a window closed in the meantime is passed over. Leaving through Finish
 * writes the options back before the dialog ends.
 */
#include "windows/wnd_all_kat.h"

#include <algorithm>
#include <string>

#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "bases/baze_orvw_wnd.h"
#include "bases/orvw_menu.h"
#include "orvw_ids.h"
#include "settings/settings_store.h"
#include "win/cursor.h"
#include "win/enabler.h"
#include "win/menu.h"
#include "win/mfc/cmenu.h"
#include "win/system.h"
#include "win/window.h"
#include "windows/kat_windows.h"

namespace orvw {

using namespace plat::win;

namespace {

// The name of the registry value, a string and not a number; reading and storing must use the same
// one or the options are lost between runs.
constexpr const char* kOptionsValue = "0";

// Gives 0 when there is no main window object, no handle yet or a handle that is no longer a
// window, so callers test the result before they use it.
HWND mainWindow() {
    if (!theApp.m_pOrvwWnd) return 0;
    const HWND main = theApp.m_pOrvwWnd->GetSafeHwnd();
    return main && plat::win::IsWindow(main) ? main : 0;
}

}  // namespace

CWndAllKat::CWndAllKat() : CBazeOrvwDialog(kDlgAllKatWindows) {
    WndAllKatOptions options;
    // The record is read into a local first, so a failed read leaves the members at 0. Any stored
    // non-zero number becomes 1: a stored 5 is kept as 1.
    if (Settings().readValue(kSectionWndAllKat, &options, sizeof options, kOptionsValue)) {
        applyToLibrary = options.applyToLibrary ? 1 : 0;
        selectAll = options.selectAll ? 1 : 0;
        autoExit = options.autoExit ? 1 : 0;
    }
    // Only stores the callbacks. They look at the list when they are run, so registering them
    // before the dialog has its controls does no harm.
    RegisterEnablers();
}

HWND CWndAllKat::list() const {
    return plat::win::GetDlgItem(handle(), kWndAllKatList);
}

int CWndAllKat::lineCount() const {
    const HWND l = list();
    if (!l) return 0;
    const LRESULT n = plat::win::SendMessage(l, LB_GETCOUNT, 0, 0);
    return n > 0 ? static_cast<int>(n) : 0;
}

// LB_GETSEL answers a positive number for a selected line, 0 for an unselected one and LB_ERR (-1)
// for a bad index; the comparison counts the error as not selected.
bool CWndAllKat::selected(int line) const {
    return plat::win::SendMessage(list(), LB_GETSEL, static_cast<WPARAM>(line), 0) > 0;
}

int CWndAllKat::selectedCount() const {
    int n = 0;
    for (int i = 0; i < lineCount(); ++i)
        if (selected(i)) ++n;
    return n;
}

HWND CWndAllKat::windowOf(int line) const {
    const LRESULT id = plat::win::SendMessage(list(), LB_GETITEMDATA, static_cast<WPARAM>(line), 0);
    if (id == LB_ERR) return 0;
    // The search goes through the windows open now, comparing control ids, so a line left behind
    // by a closed window yields 0 and not a stale handle.
    for (HWND w : KatWindows())
        if (plat::win::GetDlgCtrlID(w) == static_cast<int>(id)) return w;
    return 0;
}

std::vector<HWND> CWndAllKat::selectedWindows() const {
    std::vector<HWND> windows;
    for (int i = lineCount() - 1; i >= 0; --i)
        if (selected(i))
            if (const HWND w = windowOf(i)) windows.push_back(w);
    return windows;
}

void CWndAllKat::RegisterEnablers() {
    ResponseTable& t = dialog().responses();
    t.onEnable(kWndAllKatSelectAllButton, [this](CommandEnabler& e) { e.Enable(lineCount() > 0); });
    for (int id : {kWndAllKatMinimise, kWndAllKatRestore, kWndAllKatClose})
        t.onEnable(id, [this](CommandEnabler& e) {
            // The option alone is enough here, since these three commands then have the main
            // window to work on. Arranging takes catalogue windows only and so needs a selected
            // line.
            e.Enable(applyToLibrary != 0 || selectedCount() > 0);
        });
    t.onEnable(kWndAllKatArrange, [this](CommandEnabler& e) { e.Enable(selectedCount() > 0); });
}

bool CWndAllKat::OnInitDialog() {
    const bool result = CBazeOrvwDialog::OnInitDialog();
    if (const HWND l = list()) {
        for (HWND w : KatWindows()) {
            const int id = plat::win::GetDlgCtrlID(w);
            const std::string text = statusTextOf(libraryString(id));
            const LRESULT line =
                plat::win::SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            // The id goes to the index that LB_ADDSTRING answered, not to a running count, because
            // a sorting list box may insert the text elsewhere. Negative answers are errors and
            // get no data.
            if (line >= 0) plat::win::SendMessage(l, LB_SETITEMDATA, static_cast<WPARAM>(line), id);
        }
        // Index -1 makes LB_SETSEL apply to every line; it works only on a list box with multiple
        // selection.
        if (selectAll) plat::win::SendMessage(l, LB_SETSEL, 1, -1);
    }
    const std::pair<int, std::uint32_t> checks[] = {{kWndAllKatApplyToLibrary, applyToLibrary},
                                                    {kWndAllKatSelectAll, selectAll},
                                                    {kWndAllKatAutoExit, autoExit}};
    for (const auto& [id, on] : checks)
        if (const HWND box = plat::win::GetDlgItem(handle(), id))
            plat::win::SendMessage(box, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    // Selecting lines and setting checks by message sends the dialog no notification, so the
    // buttons are brought up to date by hand, after the list is filled.
    dialog().runEnablers();
    return result;
}

void CWndAllKat::StoreOptions() {
    WndAllKatOptions options;
    options.applyToLibrary = applyToLibrary;
    options.selectAll = selectAll;
    options.autoExit = autoExit;
    WriteSettingsValue(kSectionWndAllKat, &options, sizeof options, kOptionsValue);
}

void CWndAllKat::Finish() {
    StoreOptions();
    EndDialog(IDOK);
}

void CWndAllKat::MinimiseOrRestore(bool minimise) {
    const int show = minimise ? SW_MINIMIZE : SW_RESTORE;
    for (HWND w : selectedWindows()) plat::win::ShowWindow(w, show);
    const HWND main = mainWindow();
    if (applyToLibrary && main) plat::win::ShowWindow(main, show);
    // The main window is activated even when the command was not applied to it.
    if (main) plat::win::SetActiveWindow(main);
    if (autoExit) Finish();
}

void CWndAllKat::CloseSelected() {
    if (applyToLibrary) {
        // The main library window closes everything of the library as it goes.
        if (const HWND main = mainWindow()) plat::win::PostMessage(main, WM_CLOSE, 0, 0);
        Finish();
        return;
    }
    const HWND l = list();
    for (int i = lineCount() - 1; i >= 0; --i) {
        if (!selected(i)) continue;
        // The close request is posted, so the window handles it later from the message queue and
        // not in the middle of this loop.
        if (const HWND w = windowOf(i)) plat::win::PostMessage(w, WM_CLOSE, 0, 0);
        plat::win::SendMessage(l, LB_DELETESTRING, static_cast<WPARAM>(i), 0);
    }
    if (autoExit) Finish();
}

void CWndAllKat::ArrangeMenu() {
    CBazeOrvwMenu menu;
    if (!menu.LoadMenu(kMenuArrange)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    const HMENU items = popup->GetSafeHmenu();
    // The same pictures as the main window's menu gives these commands.
    std::vector<COrvwBitmap> bitmaps(kCmdArrangeLast - kCmdArrangeFirst + 1);
    // Counts the bitmap slots in use. There are 32841 - 32836 + 1 = 6, allocated in advance; the
    // menu does not own the bitmaps, so they must live until tracking has ended.
    std::size_t next = 0;
    for (const auto& entry : COrvwMenu::kCommandPictures) {
        if (entry.command < static_cast<UINT>(kCmdArrangeFirst) ||
            entry.command > static_cast<UINT>(kCmdArrangeLast) || next >= bitmaps.size())
            continue;
        COrvwBitmap& b = bitmaps[next++];
        if (b.LoadScaled(entry.picture, COrvwBitmap::kSourceSize, greyTo(COLOR_MENU)))
            SetMenuItemBitmaps(items, entry.command, MF_BYCOMMAND, b.id, b.id);
    }
    Point cursor;
    GetCursorPos(&cursor);
    // Points at a local menu, so it is set only for the time of tracking and cleared before the
    // menu goes out of scope.
    popupMenu = &menu;
    // TPM_RETURNCMD hands the chosen id back here and sends no WM_COMMAND. A dismissed menu gives
    // 0, which the range check below turns away.
    const int command = popup->TrackPopupMenu(TPM_LEFTBUTTON | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                              cursor.x, cursor.y, this);
    popupMenu = nullptr;
    if (command >= kCmdArrangeFirst && command <= kCmdArrangeLast)
        Arrange(static_cast<std::uint32_t>(command));
}

void CWndAllKat::Arrange(std::uint32_t command) {
    ArrangeKatWindows(command, selectedWindows());
    Finish();
}

bool CWndAllKat::OnCommand(WPARAM wp, LPARAM lp) {
    const int id = static_cast<int>(LOWORD(wp));
    const UINT code = HIWORD(wp);
    // A disabled button does nothing, whoever sends its command.
    auto enabled = [this](int button) {
        const HWND b = plat::win::GetDlgItem(handle(), button);
        // A button missing from the dialog counts as enabled, so its command still runs.
        return !b || plat::win::IsWindowEnabled(b);
    };
    switch (id) {
        case kWndAllKatApplyToLibrary:
        case kWndAllKatSelectAll:
        case kWndAllKatAutoExit: {
            if (code != BN_CLICKED) return false;
            // The state is read from the box after the click and never set here, so the box has to
            // switch itself.
            const bool on = plat::win::SendMessage(plat::win::GetDlgItem(handle(), id), BM_GETCHECK,
                                                   0, 0) == BST_CHECKED;
            (id == kWndAllKatApplyToLibrary ? applyToLibrary
             : id == kWndAllKatSelectAll    ? selectAll
                                            : autoExit) = on ? 1 : 0;
            return true;
        }
        case kWndAllKatSelectAllButton:
            if (code == BN_CLICKED && enabled(id)) plat::win::SendMessage(list(), LB_SETSEL, 1, -1);
            return code == BN_CLICKED;
        case kWndAllKatMinimise:
        case kWndAllKatRestore:
            if (code == BN_CLICKED && enabled(id)) MinimiseOrRestore(id == kWndAllKatMinimise);
            return code == BN_CLICKED;
        case kWndAllKatClose:
            if (code == BN_CLICKED && enabled(id)) CloseSelected();
            return code == BN_CLICKED;
        case kWndAllKatArrange:
            if (code == BN_CLICKED && enabled(id)) ArrangeMenu();
            return code == BN_CLICKED;
        case IDOK:
            // "Выход"
            Finish();
            return true;
        default:
            // The arrange commands are also accepted directly as WM_COMMAND, without the popup
            // menu, and end the dialog in the same way.
            if (id >= kCmdArrangeFirst && id <= kCmdArrangeLast) {
                Arrange(static_cast<std::uint32_t>(id));
                return true;
            }
            return CBazeOrvwDialog::OnCommand(wp, lp);
    }
}

}  // namespace orvw
