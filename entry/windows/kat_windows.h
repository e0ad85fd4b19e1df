// The catalogue windows as the rest of the library sees them: finding them, opening one,
// remembering their places, arranging them, and the two small dialogs that manage them.
#pragma once

#include <cstdint>
#include <vector>

#include "win/types.h"

namespace orvw {

#pragma pack(push, 1)
// The remembered state of one catalogue window, stored as raw bytes in the registry section
// "KatWnd" under the catalogue's name (a value of another size counts as missing).
struct KatWndPlace {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t buttonSize = 0;
    std::uint8_t toolTips = 0;
    std::int32_t buttonsInRow = 0;
    std::uint8_t statusBar = 0;
};
#pragma pack(pop)
static_assert(sizeof(KatWndPlace) == 18);

// The open catalogue windows in the order the thread's top-level windows are enumerated: those
// owned by the application's idle window whose window id is from 1100 to 4999.
std::vector<plat::win::HWND> KatWindows();

// Creates the catalogue window of `catalogueId` with `buttonCount` symbol buttons and its
// frame. A failure discards the window, shows message kErrCreateKatWnd and answers false.
bool OpenKatWnd(std::int32_t catalogueId, std::int32_t buttonCount);

// The place, button layout and status bar of a catalogue window that opens now, and writing
// them back when it closes.
void GetKatWndPlace(std::int32_t catalogueId, KatWndPlace& place);
void SaveKatWndPlace(std::int32_t catalogueId, const KatWndPlace& place, bool notMinimised);

// Arranges `windows` by the main window's commands 32836 to 32841 (restoring, moving and
// activating each in turn from the main window's rectangle).
void ArrangeKatWindows(std::uint32_t command, const std::vector<plat::win::HWND>& windows);

// The window-size dialog (kDlgWndSize) on a buttons-per-row value, centred on the cursor; true when
// the value was changed with OK.
bool RunOrvwWndSize(plat::win::HWND owner, std::int32_t* buttonsInRow);
// The all-catalogue-windows dialog (kDlgAllKatWindows), modal.
void RunWndAllKat(plat::win::HWND owner);

}  // namespace orvw
