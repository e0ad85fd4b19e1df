// How the window pictures and the device contexts set a text: the shortcut marks a label's text
// carries, and the width the pictures give a text.
#pragma once

#include <string>
#include <string_view>

namespace plat::win {

// A text as the platform shows a label's: its shortcut marks dropped ("&&" is one "&").
std::string withoutShortcutMarks(std::string_view cp1251);

// The width the picture gives a text of `size` pixels in its sans-serif font: some 0.65 of the
// size a character. Where the room a control gives a text is narrower, the text is narrowed to it.
double textWidth(std::string_view cp1251, int size);
// The same for the bold face of the font.
double boldTextWidth(std::string_view cp1251, int size);

}  // namespace plat::win
