// Message boxes and beeps.
//
// A message box is written to the journal (caption, text, icon, buttons) and answered by the
// current person. An answer that is not one of the box's buttons, or no answer at all, is
// taken as the box's way out, the answer the platform gives when such a box is closed with
// Escape or its close button: Cancel when the box has one; OK for an OK box; No for a Yes/No
// box; Abort for an Abort/Retry/Ignore box. Such an answer is journaled as unanswered.
#pragma once

#include <string_view>
#include <vector>

#include "win/types.h"

namespace plat::win {

inline constexpr UINT MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2,
                      MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_TYPEMASK = 0xF,
                      MB_ICONHAND = 0x10, MB_ICONSTOP = 0x10, MB_ICONERROR = 0x10,
                      MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30,
                      MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40, MB_ICONMASK = 0xF0,
                      MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200, MB_APPLMODAL = 0x0,
                      MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;

// Texts are Windows-1251. Answers IDOK ... IDNO.
int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags);

// The answer taken when the person gives none that fits the box.
int wayOut(UINT flags);
// The buttons of a box (IDOK ... IDNO), in the order shown.
std::vector<int> buttonsOfBox(UINT flags);

inline constexpr UINT MB_SIMPLEBEEP = 0xFFFFFFFFu;
bool MessageBeep(UINT type);
// The beeps so far (their types), for tests.
const std::vector<UINT>& beeps();
void clearBeeps();

}  // namespace plat::win
