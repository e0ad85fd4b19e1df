// The library's message boxes, the task access switch and the owner of its dialogs.
#pragma once

#include <cstdint>

#include "win/types.h"

namespace orvw {

// Message kinds: 0 an error (caption kStrCaptionError, stop icon), any other kind a notice
// (caption kStrCaptionNotice, exclamation icon).
inline constexpr int kMessageError = 0;
inline constexpr int kMessageNotice = 1;

// Shows `text` (Windows-1251) in a task-modal box owned by the active window. Task access is
// switched off around the box and on again when that switch-off changed it.
void MessageOrv(const char* text, int kind);
// The same with the text of string `id` of the library's string table.
void MessageOrvId(int id, int kind);
// The program's error (string 20006) as an error message: what the person sees of an exception
// that reached one of the library's exports. Never throws; a box that cannot be shown is left.
void ShowProgramError() noexcept;

// Enables or disables every top-level window of the user-interface thread and tells the host.
// Nothing happens and the answer is false when the host's task access already is `enable`.
bool SetTaskAccess(bool enable);

// The host's main window.
plat::win::HWND HostMainWindow();

// The owner for the library's dialogs: the hidden idle window while no main library window
// exists; otherwise the active window, or the main library window when none is active.
plat::win::HWND DialogOwner();

}  // namespace orvw
