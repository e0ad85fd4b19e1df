/*
 * Runs one catalogue window: a frame around a bar of symbol buttons and an optional status bar.
 * The constructor reads the remembered place record, and creation then builds the bars from it and
 * sizes the frame to fit them. Commands that alter the record repeat the same steps in the same
 * order: save the corner, settle the bars, lay out. Symbol commands are passed on to the main
 * library window by message. The record is written back when the window is destroyed, and from a
 * successful Create on the object lives and dies with its window.
 */
#include "windows/kat_wnd.h"

#include <algorithm>
#include <utility>

#include "app/idle_timer_wnd.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "placement/obj_gr.h"
#include "win/menu.h"
#include "win/mfc/cmenu.h"
#include "win/system.h"
#include "win/window.h"
#include "windows/kat_tool_bar_ctrl.h"

namespace orvw {

using namespace plat::win;

namespace {

constexpr int kFitSize = 2000;  // the provisional size at which the bars lay themselves out

}  // namespace

CKatWnd::CKatWnd(std::int32_t catalogueId_, std::int32_t buttonCount_)
    : buttonCount(buttonCount_), catalogueId(catalogueId_) {
    GetKatWndPlace(catalogueId, place);
    RegisterEnablers();
}

CKatWnd::~CKatWnd() = default;

bool CKatWnd::Create() {
    CWnd* owner = theApp.IdleWindow();
    if (!CreateWnd(nullptr, WS_MINIMIZEBOX | WS_VISIBLE, owner) || !plat::win::IsWindow(handle()))
        return false;
    // From now on the window owns the object, as a frame's does.
    ownedByWindow_ = true;
    return true;
}

void CKatWnd::PostNcDestroy() {
    // The flag is set only after Create has succeeded, so when a half-made window is torn down the
    // object survives for the caller to delete. No member may be touched after this line.
    if (ownedByWindow_) delete this;
}

void CKatWnd::RegisterEnablers() {
    responses().onEnable(kCmdKatStatusBar, [this](CommandEnabler& e) {
        e.Enable(place.buttonsInRow >= 5);
        // The check shows the stored wish, not the bar itself: with 4 buttons a row and statusBar
        // 1 the item is disabled but still checked, and the bar returns at 5 a row.
        e.SetCheck(place.statusBar ? 1 : 0);
    });
}

int CKatWnd::OnCreate() {
    // The window id is the catalogue: set first, so that everything made below already sees
    // the window as this catalogue's.
    SetWindowId(handle(), catalogueId);
    const int result = CBazeOrvwWnd::OnCreate();
    // An answer of -1 makes the system give up the window, so nothing is built on it.
    if (result == -1) return result;
    ModifyStyle(0, WS_MINIMIZEBOX);
    ApplyStatusBar();
    BuildButtonBar();
    LayoutWindow();
    return result;
}

void CKatWnd::SavePlace() {
    // Through copies: the record is packed, its fields may sit unaligned.
    std::int32_t x = place.x, y = place.y;
    SavePosition(&x, &y);
    place.x = x;
    place.y = y;
}

void CKatWnd::ApplyStatusBar() {
    SetStatusBar(place.buttonsInRow > 4 && place.statusBar);
}

void CKatWnd::BuildButtonBar() {
    // The bar is replaced, never resized. If the new one cannot be made, buttonBar stays null, its
    // height counts as 0 and placeBars passes over it.
    if (buttonBar) {
        buttonBar->DestroyWindow();
        buttonBar.reset();
    }
    auto bar = std::make_unique<CKatToolBarCtrl>(catalogueId, buttonCount, true);
    if (bar->Create(this, place.buttonsInRow, place.buttonSize, place.toolTips != 0)) {
        AddSetupButton(bar.get(), place.buttonSize - 7);
        buttonBar = std::move(bar);
    }
    // Narrow windows have no room for the system menu's button.
    if (place.buttonsInRow < 5)
        ModifyStyle(WS_SYSMENU, 0);
    else
        ModifyStyle(0, WS_SYSMENU);
    SetWindowText(place.buttonsInRow < 2 ? libraryString(kStrShortTitle)
                                         : statusTextOf(libraryString(catalogueId)));
}

int CKatWnd::ButtonBarHeight() const {
    if (!buttonBar) return 0;
    const ToolBar& bar = buttonBar->bar;
    // The lowest button edge decides, whichever row it is in, so wrapped rows need no counting. A
    // bar without buttons is as high as its two borders.
    int bottom = bar.borders.top;
    for (int i = 0; i < static_cast<int>(bar.buttons.size()); ++i)
        bottom = std::max(bottom, bar.itemRect(i).bottom);
    return bottom + bar.borders.bottom;
}

int CKatWnd::StatusBarHeight() const {
    return statusBarWnd ? plat::win::GetWindowRect(statusBarWnd->GetSafeHwnd()).height() : 0;
}

void CKatWnd::placeBars() {
    Rect client;
    GetClientRect(&client);
    if (buttonBar) {
        buttonBar->MoveWindow(Rect{0, 0, client.right, ButtonBarHeight()});
        buttonBar->bar.origin = Point{0, 0};
    }
    if (statusBarWnd) {
        const int height = StatusBarHeight();
        statusBarWnd->MoveWindow(Rect{0, client.bottom - height, client.right, client.bottom});
        statusBarWnd->bar.totalWidth = client.right;
    }
}

// Works in two passes: at the large provisional size the bars are placed and their heights can be
// measured, then the frame shrinks to them and they are placed again in the smaller client area.
// The window is hidden meanwhile.
void CKatWnd::LayoutWindow() {
    ShowWindow(SW_HIDE);
    // The corner comes from the record, so a caller must run SavePlace first, or a window the user
    // has dragged jumps back to its old place.
    MoveWindow(Rect{place.x, place.y, place.x + kFitSize, place.y + kFitSize});
    placeBars();
    // For example, 5 buttons of 32 with a frame of 3 and margins of 0 give 5 * 32 + 2 * 3 = 166.
    const int width = place.buttonsInRow * place.buttonSize + 2 * GetSystemMetrics(SM_CXDLGFRAME) +
                      margins[0] + margins[2];
    const int height = StatusBarHeight() + ButtonBarHeight() + 2 * GetSystemMetrics(SM_CYDLGFRAME) +
                       GetSystemMetrics(SM_CYCAPTION);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    placeBars();
    ShowWindow(SW_SHOW);
}

void CKatWnd::OnClose() {
    // The running symbol operation of this catalogue ends with its window; another catalogue's
    // goes on.
    if (const COrvwObjGR* symbol = theApp.m_pObjGR) {
        const auto id = static_cast<std::int64_t>(symbol->m_id);
        // For catalogue 1200 this matches symbols 1201 to 1299; both ends are excluded. The 64-bit
        // sum cannot overflow.
        if (id > catalogueId && id < static_cast<std::int64_t>(catalogueId) + 100) lbEndProcess();
    }
    CBazeOrvwWnd::OnClose();
}

void CKatWnd::OnDestroy() {
    // A window whose creation failed leaves nothing behind.
    if (ownedByWindow_) {
        // Both reads need the living window, so they come before the base class's handling.
        const bool notMinimised = !IsIconic();
        SavePlace();
        SaveKatWndPlace(catalogueId, place, notMinimised);
    }
    CBazeOrvwWnd::OnDestroy();
}

bool CKatWnd::OnCommand(WPARAM wp, LPARAM lp) {
    const int command = static_cast<int>(LOWORD(wp));
    if (command >= kFirstLibraryCommand && command <= kLastLibraryCommand) {
        // The main library window runs every catalogue and symbol command.
        if (theApp.m_pOrvwWnd) {
            const HWND main = theApp.m_pOrvwWnd->GetSafeHwnd();
            // Posted, not sent, so this handler returns before the symbol command starts. Without
            // a main window the command is dropped but still counts as handled.
            if (main && plat::win::IsWindow(main))
                plat::win::PostMessage(main, WM_COMMAND, static_cast<WPARAM>(command), 0);
        }
        return true;
    }
    // A disabled command is swallowed here too, so the status bar cannot be switched below 5
    // buttons a row, whatever way the command came.
    if (!IsCommandEnabled(command)) return true;
    switch (command) {
        case kCmdKatStatusBar:
            SavePlace();
            place.statusBar = place.statusBar ? 0 : 1;
            ApplyStatusBar();
            LayoutWindow();
            return true;
        case kCmdWindowSize: {
            std::int32_t inRow = place.buttonsInRow;  // a copy: the record is packed
            if (RunOrvwWndSize(handle(), &inRow)) {
                place.buttonsInRow = inRow;
                SavePlace();
                ApplyStatusBar();
                BuildButtonBar();
                LayoutWindow();
            }
            return true;
        }
        default:
            return CBazeOrvwWnd::OnCommand(wp, lp);
    }
}

void CKatWnd::ShowWindowMenu(std::int32_t x, std::int32_t y) {
    CBazeOrvwMenu menu;
    if (!menu.LoadMenu(kMenuKatWindow)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    const HMENU items = popup->GetSafeHmenu();

    menu.SetCheckPicture(kCmdKatStatusBar);
    // The pictures of the items, light grey drawn in the menu's colour.
    COrvwBitmap bitmaps[std::size(kWindowMenuPictures)];
    SetMenuItemPictures(items, kWindowMenuPictures, bitmaps);
    CheckMenuItem(items, kCmdKatStatusBar,
                  MF_BYCOMMAND | (place.statusBar ? MF_CHECKED : MF_UNCHECKED));
    if (!ORV_IsFileHelpOrv()) DeleteMenu(items, kCmdLibraryHelp, MF_BYCOMMAND);
    // Runs after the help item may have been deleted; a command that the menu does not hold gets
    // no enabler.
    responses().runEnablers([items](int id) -> CommandEnabler* {
        return menuItem(items, static_cast<UINT>(id), MF_BYCOMMAND) ? new MenuItemEnabler(items, id)
                                                                    : nullptr;
    });

    popupMenu = &menu;
    popup->TrackPopupMenu(TPM_LEFTBUTTON | TPM_RIGHTBUTTON, x, y, this);
    // The menu is a local object, so the pointer must not outlive this call.
    popupMenu = nullptr;
}

}  // namespace orvw
