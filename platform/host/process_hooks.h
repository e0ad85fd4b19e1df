// What the rest of the host's program sees of a running process: the hooks through which the
// window layer takes part in it, and the process's state.
//
// The host does not know the library's windows. While a process runs, a person who presses a
// button of a library window (a Command action) reaches that window through the command hook,
// a right click on one of its buttons (or its caption) through the right-click hook, a click on
// a pop-up of its menu bar through the menu hook, and the
// window layer's timers and idle work run through the idle hook, called each time the process
// waits for the person, and what the person may do at those windows joins the description of
// what waits through the waiting hook; a person who lets time pass while the cursor waits
// (`wait`) reaches the clock through the time hook. All are installed by whoever owns the
// windows and the clock.
#pragma once

#include <cstdint>
#include <functional>

#include "host/process.h"
#include "user/waiting.h"

namespace plat::host {

using ProcessCommandHook = std::function<void(int window, int command)>;
// `command` 0: the window's caption.
using ProcessRightClickHook = std::function<void(int window, int command)>;
// A click on pop-up `position` (from 0) of a library window's menu bar.
using ProcessMenuHook = std::function<void(int window, int position)>;
using ProcessIdleHook = std::function<void()>;
// Lets `ms` milliseconds of the clock pass, the timers firing on the way.
using ProcessTimeHook = std::function<void(std::uint64_t ms)>;

// Adds to the description of a running process what the window owner knows: the library
// windows the person can press and right-click while the process runs (user/waiting.h).
using ProcessWaitingHook = std::function<void(plat::user::Waiting&)>;

// Install a hook (an empty one removes it); each answers the hook it replaces.
ProcessCommandHook setProcessCommandHook(ProcessCommandHook hook);
ProcessWaitingHook setProcessWaitingHook(ProcessWaitingHook hook);
ProcessRightClickHook setProcessRightClickHook(ProcessRightClickHook hook);
ProcessMenuHook setProcessMenuHook(ProcessMenuHook hook);
ProcessIdleHook setProcessIdleHook(ProcessIdleHook hook);
ProcessTimeHook setProcessTimeHook(ProcessTimeHook hook);

struct ProcessState {
    bool running = false;
    // The process has been ended (by the library, while it runs) and takes nothing more.
    bool ended = false;
    int kind = 0;  // LB_PROCESS_CURSOR or LB_PROCESS_PLACEMENT
    const lbRequestRecord* request = nullptr;
    const lbFantomRecord* fantom = nullptr;
    bool fantomDrawn = true;  // false while suspended
    bool hasPoint = false;
    double x = 0, y = 0;
    // The process belongs to the edit of a placed symbol (lbPrepareProcessEdit came before it).
    bool forEdit = false;
    // The cursor id of the request the process runs with now (0 = the host's own cursor).
    std::uint32_t cursor = 0;
};

// The running process (running == false when there is none).
ProcessState processState();

// Forgets the process that ended last, so that no end call counts as its second end: the host
// started afresh (resetHost).
void forgetEndedProcess();

}  // namespace plat::host
