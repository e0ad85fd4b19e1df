// How the window pictures and the device contexts set a text: the shortcut marks a label's text
// carries, the dialog font, and the width of a text in its face.
#pragma once

#include <string>
#include <string_view>

namespace plat::win {

// A text as the platform shows a label's: its shortcut marks dropped ("&&" is one "&").
std::string withoutShortcutMarks(std::string_view cp1251);

// The dialog font, which controls draw with unless given another: MS Sans Serif of 8 points,
// its characters 11 pixels high on the screen's 96 dots an inch (drawn with the face the set-up
// installs in its place, fonts/faces.h).
inline constexpr std::string_view kDialogFace = "MS Sans Serif";
inline constexpr int kDialogFontPixels = 11;

// How far a text advances in the dialog font's face at an em of `size` pixels (win/gdi.h
// measures a text in any font: textAdvance, textExtent). The pictures draw every text whole, as
// wide as its face draws it, and cut one that runs out of its control at the control's edge.
double textWidth(std::string_view cp1251, int size);

}  // namespace plat::win
