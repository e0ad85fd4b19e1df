// What the placement window tests share: the host's main window as the host program makes it,
// and the routing of a person's window presses while a host process runs.
#pragma once

#include <cstdint>

#include "host/process_hooks.h"
#include "host/session.h"
#include "win/idle.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"

namespace placementtest {

// The host's main window, which the library's windows give the activation back to; the host
// session knows it as its main window.
inline plat::win::HWND makeHostMainWindow() {
    plat::win::CreateParams p;
    p.className = "HostMain";
    p.style = plat::win::WS_CAPTION | plat::win::WS_VISIBLE;
    p.rect = {0, 0, 1024, 768};
    const plat::win::HWND main = plat::win::CreateWindow(p);
    plat::host::session().settings.mainWindow =
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(main));
    return main;
}

// While a cursor process runs, the window's commands and idle work reach the window as the
// host program routes them: commands by the window id, posted.
struct ProcessHooks {
    ProcessHooks() {
        plat::host::setProcessCommandHook([](int window, int command) {
            for (plat::win::HWND w : plat::win::allWindows())
                if (plat::win::GetDlgCtrlID(w) == window && plat::win::IsWindow(w))
                    plat::win::PostMessage(w, plat::win::WM_COMMAND,
                                           static_cast<plat::win::WPARAM>(command), 0);
        });
        plat::host::setProcessIdleHook([] {
            plat::win::pumpMessages();
            plat::win::runIdle();
        });
    }
    ~ProcessHooks() {
        plat::host::setProcessCommandHook({});
        plat::host::setProcessIdleHook({});
    }
    ProcessHooks(const ProcessHooks&) = delete;
    ProcessHooks& operator=(const ProcessHooks&) = delete;
};

}  // namespace placementtest
