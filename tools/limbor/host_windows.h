// The host's side of the library's windows: its own main window, which owns them, the library
// windows as the person knows them (by their window ids), what the person does at them (a
// press, a right click), also while a host process runs, and what they offer to the person.
// The host program and the tools that play the library in-process share these.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "user/waiting.h"
#include "win/types.h"

namespace limbor {

// The window ids of the library's main window, of the placement window beside the cursor and
// of the hot-point window beside a selected symbol; the catalogue windows have their
// catalogue's id.
inline constexpr int kMainLibraryWindowId = 1, kPlacementWindowId = 2, kHotPointWindowId = 3;

// Makes the host's own main window, the owner of the library's windows (GetHWindow).
void makeMainWindow();

// The library window with id `windowId`, 0 when none is open. Only frames count: the buttons
// and bars inside windows carry ids of their own (an OK button is 1, as the main window is).
plat::win::HWND findWindow(int windowId);
// Whether the library window with id `windowId` is open and shown, so that the person can use
// it (the library hides its windows for a while, as when a placed symbol is edited).
bool windowShown(int windowId);
// The library windows open, shown on the screen or hidden, oldest first.
std::vector<plat::win::HWND> libraryWindows();
// What the person knows a library window by: "the placement window", and with `withId`
// " (window 2)".
std::string windowName(int windowId, bool withId = true);

// Why the library windows refuse the person's `window <windowId> <command>` (a press; with
// `rightClick` a right click on the button of `command`, 0 the caption; with `close` the window's
// close), or nullopt when they take it. The window must be open and shown; a press must name an
// enabled button of its tool bars or item of its menu bar, a right click a button shown, and a
// close needs the close box of the window's caption (the hot-point window has none).
std::optional<std::string> windowRefusal(int windowId, int command, bool rightClick,
                                         bool close = false);
// The scenario line of such an action, as the journal tells a refusal of it.
std::string windowLine(int windowId, int command, bool rightClick, bool close = false);

// A right click as the window gets it: the window's context menu message with the window under
// the cursor and the cursor's screen point, on the caption (command 0) or on the button of
// `command` of one of its tool bars. False (journaled, naming the window) when there is no such
// button.
bool rightClick(plat::win::HWND window, int command);

// A click on pop-up `position` (from 0) of the menu bar of library window `windowId`: the pop-up
// opens and waits for the person as a pop-up menu. A window that is not shown, or a position
// that holds no pop-up, is refused (`note` follows the window's reason).
void openMenuBarPopup(int windowId, int position, const std::string& note = {});

// Lets the window layer catch up: posted messages, then idle processing.
void settle();

// "400 ms passed for the library, the clock at 2400 ms" (`why` " for the library").
std::string timePassed(std::uint64_t ms, std::uint64_t clock, const char* why);
// The person lets `ms` milliseconds of the virtual clock pass (`wait`), at the host's loop or
// while a host process waits: the journal tells the time first, since what the timers do
// comes after it has passed; then the clock runs from timer to timer.
void letTimePass(std::uint64_t ms);

// While a host process runs, the person's presses and right clicks on library windows reach
// them, the window layer's timers and idle work run, time passes when the person lets it, and
// what waits lists the open windows' buttons. A window that is not there is journaled; a press
// or right click refused for a window gets `refusalNote(window)` after its reason (what the host
// did before, such as waiting for the window in vain).
void installProcessHooks(std::function<std::string(int window)> refusalNote = nullptr);
void removeProcessHooks();

// The open library windows (shown or hidden) and their buttons as entries of what waits, with
// the lines that fit them: at the host (`atHost`) a window that has a close box is also closed
// by the host's own line. A window the library keeps hidden is listed with its buttons, which
// take no line until it is shown again (but for its picture).
void addLibraryWindows(plat::user::Waiting& w, bool atHost);

}  // namespace limbor
