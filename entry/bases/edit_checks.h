// Checks of the number edits of the settings pages and of the library's small dialogs.
#pragma once

#include "win/types.h"

namespace orvw {

// Checks that edit `controlId` of `dialog` holds an integer within min..max (bounds included).
// Answers true at once while the dialog is hidden or the focus is on the Cancel button of the
// dialog or of its parent (the settings sheet). Otherwise a text that is no whole integer, a
// lone "-" among them, or a value out of range shows message `messageId` formatted with min and
// max (e.g. kStrWndSizeRange "... от %i до %i."), as a notice, puts the focus back on the edit and
// answers false. At most the first 29 characters of the text are read.
bool CheckIntEdit(plat::win::HWND dialog, int controlId, int min, int max, int messageId);

// The same for a decimal number with an optional point; the message takes two reals (e.g.
// 20030 "... от %.2f до %.2f."). A lone "-" or "." is no number.
bool CheckRealEdit(plat::win::HWND dialog, int controlId, double min, double max, int messageId);

// The same checks without a message, whether the dialog is shown or not.
bool IntEditValid(plat::win::HWND dialog, int controlId, int min, int max);
bool RealEditValid(plat::win::HWND dialog, int controlId, double min, double max);

// The input filter of a number edit: when the text holds a character other than a digit, a "-"
// in first place (allowMinus) or the first "." (allowDot), the first such character is
// removed, the text is set again (notifying the edit's parent of the change), the caret goes
// to the end when caretToEnd is set, and the person hears a beep.
void FilterNumberEdit(plat::win::HWND edit, bool allowMinus, bool allowDot, bool caretToEnd);

}  // namespace orvw
