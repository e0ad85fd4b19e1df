// The catalogue windows as the rest of the library sees them: finding the open ones, opening
// one, the place a new one takes and what a closing one leaves in the registry, and running the
// two small dialogs that manage them.
#include "windows/kat_windows.h"

#include <algorithm>
#include <exception>

#include "app/idle_timer_wnd.h"
#include "app/messages.h"
#include "app/orvw_app.h"
#include "orvw_ids.h"
#include "settings/settings_clamp.h"
#include "settings/settings_store.h"
#include "win/system.h"
#include "win/window.h"
#include "windows/kat_wnd.h"
#include "windows/orvw_wnd_size.h"
#include "windows/wnd_all_kat.h"

namespace orvw {

using namespace plat::win;

namespace {

constexpr std::int32_t kFirstCatalogueWindowId = 1100, kLastCatalogueWindowId = 4999;
constexpr std::int32_t kMinButtonsInRow = 1, kMaxButtonsInRow = 40;

// First placement modes (parKat.firstPlace) and the next-window rule (parKat.nextPlace).
constexpr std::int32_t kPlaceOnLibrary = 0, kPlaceRight = 1, kPlaceLeft = 2, kPlaceBelow = 3,
                       kPlaceGiven = 4, kPlaceStoredEach = 5;
constexpr std::int32_t kNextWithOffset = 1;

HWND idleWindow() {
    CIdleTimerWnd* idle = theApp.IdleWindow();
    return idle ? idle->GetSafeHwnd() : 0;
}

HWND mainWindow() {
    if (!theApp.m_pOrvwWnd) return 0;
    const HWND main = theApp.m_pOrvwWnd->GetSafeHwnd();
    return main && IsWindow(main) ? main : 0;
}

}  // namespace

std::vector<HWND> KatWindows() {
    std::vector<HWND> windows;
    const HWND idle = idleWindow();
    EnumThreadWindows(GetCurrentThreadId(), [&](HWND hwnd) {
        const int id = GetDlgCtrlID(hwnd);
        if (GetParent(hwnd) == idle && id >= kFirstCatalogueWindowId &&
            id <= kLastCatalogueWindowId)
            windows.push_back(hwnd);
        return true;
    });
    return windows;
}

bool OpenKatWnd(std::int32_t catalogueId, std::int32_t buttonCount) {
    CKatWnd* wnd = nullptr;
    bool created = false;
    try {
        wnd = new CKatWnd(catalogueId, buttonCount);
        created = wnd->Create();
    } catch (const std::exception&) {
        created = false;
    }
    if (created) return true;
    // The window goes first (a half-made one would still count as the catalogue's), then
    // the object.
    if (wnd) {
        if (wnd->GetSafeHwnd() && IsWindow(wnd->GetSafeHwnd())) wnd->DestroyWindow();
        delete wnd;
    }
    MessageOrvId(kErrCreateKatWnd, kMessageError);
    return false;
}

void GetKatWndPlace(std::int32_t catalogueId, KatWndPlace& place) {
    // Copied out: the settings block is packed.
    const ParKat parKat = theApp.m_parData.parKat;

    KatWndPlace stored{};
    if (Settings().readValue(catalogueId, &stored, sizeof stored, nullptr)) {
        place = stored;
        // The registry is outside input: a window of no buttons a row, or of more than the
        // window-size dialog allows, would have no size at all or run off any screen.
        const std::int32_t inRow = place.buttonsInRow;  // a copy: the record is packed
        place.buttonsInRow = std::clamp(inRow, kMinButtonsInRow, kMaxButtonsInRow);
        place.statusBar = place.statusBar ? 1 : 0;
    } else {
        place.buttonsInRow = parKat.buttonsInRow;
        place.statusBar = parKat.statusBar ? 1 : 0;
        place.x = parKat.xPos;
        place.y = parKat.yPos;
    }
    place.buttonSize = parKat.sizeButton;
    place.toolTips = parKat.tips ? 1 : 0;
    if (parKat.applyAll) {
        place.buttonsInRow = parKat.buttonsInRow;
        place.statusBar = parKat.statusBar ? 1 : 0;
    }

    const HWND main = mainWindow();
    if (parKat.firstPlace != kPlaceStoredEach && (main || parKat.firstPlace == kPlaceGiven)) {
        const Rect r = main ? GetWindowRect(main) : Rect{};
        const int caption = GetSystemMetrics(SM_CYCAPTION);
        const int frameX = GetSystemMetrics(SM_CXDLGFRAME);
        const int frameY = GetSystemMetrics(SM_CYDLGFRAME);
        switch (parKat.firstPlace) {
            case kPlaceOnLibrary:
                place.x = r.left + (parKat.nextPlace == kNextWithOffset ? caption / 2 : 0);
                // Just below the main window's bars.
                place.y = r.bottom - GetClientRect(main).height() +
                          theApp.m_pOrvwWnd->ShownBandBarHeight();
                break;
            case kPlaceRight:
                place.x = r.right;
                place.y = r.top;
                break;
            case kPlaceLeft:
                // The new window's right edge meets the main window.
                place.x = r.left - 2 * frameX - place.buttonsInRow * place.buttonSize - 3 - 3;
                place.y = r.top;
                break;
            case kPlaceBelow:
                place.x = r.left;
                place.y = r.bottom;
                break;
            default:  // kPlaceGiven, and any other value
                place.x = parKat.xPos;
                place.y = parKat.yPos;
                break;
        }
        const int open = static_cast<int>(KatWindows().size());
        if (open > 0 && parKat.nextPlace == kNextWithOffset) {
            const int dx = caption * open / 2;
            place.x += parKat.firstPlace == kPlaceLeft ? -dx : dx;
            place.y += (frameY + caption) * open;
        }
    }
    std::int32_t x = place.x, y = place.y;  // copies: the record is packed
    clampToScreen(&x, &y);
    place.x = x;
    place.y = y;
}

void SaveKatWndPlace(std::int32_t catalogueId, const KatWndPlace& place, bool notMinimised) {
    KatWndPlace record = place;
    WriteSettingsValue(catalogueId, &record, sizeof record, nullptr);
    if (!notMinimised) return;
    ParKat& parKat = theApp.m_parData.parKat;
    if (parKat.firstPlace != kPlaceGiven) return;
    // The only catalogue window: no other catalogue's window is open (this one may still be
    // in the list while it is being destroyed).
    const auto windows = KatWindows();
    const bool others = std::any_of(windows.begin(), windows.end(), [catalogueId](HWND w) {
        return GetDlgCtrlID(w) != catalogueId;
    });
    if (others) return;
    parKat.xPos = place.x;
    parKat.yPos = place.y;
}

namespace {
// The library's dialogs are owned by the active window: the caller's window becomes it.
void activateOwner(HWND owner) {
    if (owner && IsWindow(owner)) SetActiveWindow(owner);
}
}  // namespace

bool RunOrvwWndSize(HWND owner, std::int32_t* buttonsInRow) {
    if (!buttonsInRow) return false;
    // The dialog edits a copy: a failure on the way leaves the value as it was.
    std::int32_t value = *buttonsInRow;
    long result = -1;
    try {
        activateOwner(owner);
        COrvwWndSize dialog(&value);
        result = dialog.DoModal();
    } catch (const std::exception&) {
        result = -1;
    }
    if (result == -1) {
        MessageOrvId(kErrCreateSizeWnd, kMessageError);
        return false;
    }
    if (result != IDOK) return false;
    *buttonsInRow = value;
    return true;
}

void RunWndAllKat(HWND owner) {
    activateOwner(owner);
    CWndAllKat dialog;
    dialog.DoModal();
}

}  // namespace orvw
