// What the person sees of a window's controls and what the person's actions do to them.
#pragma once

#include <string>
#include <string_view>

#include "user/person.h"
#include "user/waiting.h"
#include "win/types.h"

namespace plat::win {

// Appends the views of the direct child controls of `container`, in creation order.
void viewControls(HWND container, std::vector<plat::user::ControlView>& out);

// The direct child controls of `container` in tab order as entries of what waits
// (user/waiting.h): kind, id, label (an input's is the text of the label just before it),
// value, check state, items, flags, whether enabled and shown, and the lines that fit each. The
// controls are those of template `templateId` of resource module `module` (0 and "" for none):
// a button that shows only its picture is told by what it does, in the words the host program
// set (SetPictureButtonWords).
void waitingControls(HWND container, std::string_view module, int templateId,
                     std::vector<plat::user::WaitingEntry>& out);
// What the button `controlId` of template `templateId` of module `module` does, in words for
// the listing, for a button that shows a picture and no text ("" where none are known). The
// platform knows no library's dialogs: the host program sets them; by default there are none.
using PictureButtonWords = std::string (*)(std::string_view module, int templateId, int controlId);
void SetPictureButtonWords(PictureButtonWords words);

// The lines that fit an open dialog or sheet as a whole, whose shown template is `templateId`.
std::vector<std::string> dialogLines(int templateId);

// What a person can tell apart of the direct child controls of `container` from one action to
// the next: each control's view and the number of items of its lists, trees and rows, in a form
// made to be compared, not read. Cheap enough for a modal loop to take every round, however long
// a list grows; appended to `out`, so that a loop reuses one buffer for it.
void appendControlsState(HWND container, std::string& out);
std::string controlsState(HWND container);

// Applies one action (not Cancel) to control `control` as the person would do it: the focus
// moves to the control first (the control that had it gets its kill-focus notification), then
// the click, check, typing or selection happens with the platform's notifications. An action
// on a control that is missing, disabled or hidden, or that the control cannot take (one of
// another kind, a read-only edit, a state, item, row or cell it does not have, typing of which
// it takes no character) is refused: journaled under `topic`, told to the person
// (plat::user::refuse), and false answered. False too, journaled alone, when the dialog takes
// nothing of it (a selection it keeps, a state its box does not reach), which is its own answer.
bool applyPersonAction(HWND control, const plat::user::DialogAction& a, const std::string& topic);

// A short UTF-8 description of an action for the journal.
std::string describeAction(const plat::user::DialogAction& a);

}  // namespace plat::win
