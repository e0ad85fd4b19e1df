#include "startup/library_commands.h"

#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "win/window.h"

namespace orvw {

namespace {
using namespace plat::win;

// A new window gets its first command with this bit, so it knows it was just made.
constexpr std::uint32_t kFirstCommandBit = 0x10000;
// The host's loop answers this when it keeps the window.
constexpr std::int32_t kHostKeepsWindow = -2;

void dropMainWindow() {
    theApp.m_pOrvwWnd.reset();
    if (HWND host = HostMainWindow()) SetActiveWindow(host);
}

// Makes the main library window and hands it its first command; false when that failed.
bool openMainWindow(std::uint32_t command) {
    try {
        const auto& make = appModules().newMainWindow;
        if (make) theApp.m_pOrvwWnd = make();
        if (theApp.m_pOrvwWnd && theApp.m_pOrvwWnd->CreateLibraryWindow(command < 2)) {
            theApp.m_pOrvwWnd->PostLibraryCommand(command | kFirstCommandBit);
            return true;
        }
        MessageOrvId(kErrCreateLibraryWindow, kMessageError);
    } catch (...) {
        MessageOrvId(kErrProgram, kMessageError);
    }
    dropMainWindow();
    return false;
}
}  // namespace

void RunElementCommand(std::uint32_t elementId) {
    // One symbol object at a time: a command that comes while one is at work is dropped.
    if (theApp.m_pObjGR) return;
    // A visible library is hidden for the command: kept hidden, so that the visibility check
    // leaves it so while the symbol is drawn.
    HWND hidden = 0;
    if (theApp.m_pOrvwWnd) {
        const HWND lib = theApp.m_pOrvwWnd->GetSafeHwnd();
        if (lib && IsWindowVisible(lib)) {
            theApp.m_pOrvwWnd->HideLibraryWindow(true);
            if (IsWindowVisible(lib)) ShowWindow(lib, SW_HIDE);
            hidden = lib;
        }
    }
    // However the command ends, by an exception too: the edit mode is left and the library
    // window is shown again.
    const auto giveBack = [hidden] {
        theApp.m_refMacroEdit = 0;
        if (hidden && IsWindow(hidden) && theApp.m_pOrvwWnd &&
            theApp.m_pOrvwWnd->GetSafeHwnd() == hidden) {
            theApp.m_pOrvwWnd->HideLibraryWindow(false);
            if (!IsWindowVisible(hidden)) ShowWindow(hidden, SW_SHOW);
        }
    };
    try {
        const AppModules& modules = appModules();
        theApp.m_refMacroEdit = lbGetEditObject();
        if (theApp.m_refMacroEdit) {
            if (modules.editPlacedSymbol) modules.editPlacedSymbol(theApp.m_refMacroEdit);
        } else if (modules.createAndDrawSymbol) {
            modules.createAndDrawSymbol(static_cast<std::int32_t>(elementId));
        }
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

void RunWindowCommand(std::uint32_t command) {
    if (theApp.m_pOrvwWnd)
        theApp.m_pOrvwWnd->PostLibraryCommand(command);
    else if (!openMainWindow(command))
        return;
    // The caption is copied: the shared buffer may be used again while the loop runs.
    const std::string caption = sharedString(kStrCloseLibrary);
    if (lbRunLibraryLoop(caption.c_str()) != kHostKeepsWindow) dropMainWindow();
    theApp.SaveSettings();
}

}  // namespace orvw
