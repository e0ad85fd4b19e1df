// A window of the window model drawn as a picture, the way a person would see it on the screen:
// its frame and caption, its tool bars with their buttons, pictures and pressed states, its
// status bar and its controls. The host program writes library windows and open dialogs this
// way so that a person can look at them; the dialog atlas draws every dialog so; tests read the
// same picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/types.h"

namespace plat::win {

// The pixels of a Windows bitmap file (uncompressed, 24 bits a pixel), by row from the top.
struct BitmapPixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB
    std::uint32_t at(int x, int y) const {
        return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
    }
};
// Nothing for a file that is no such bitmap.
std::optional<BitmapPixels> decodeBitmap(std::string_view file);

// Nothing for a file that is no such icon or cursor (its first image, 24 or 32 bits a pixel,
// uncompressed); the pixels its mask leaves clear take the light grey surface.
std::optional<BitmapPixels> decodeIcon(std::string_view file);

// The width the picture gives a text of `size` pixels in its sans-serif font: some 0.65 of the
// size a character. Where the room a control gives a text is narrower, the text is narrowed to it.
double textWidth(std::string_view cp1251, int size);

// The window as SVG: its frame and caption, its tool bars and status bar, and every control it
// holds as the person sees it (a dialog's, a property sheet's tabs and shown page): buttons
// with their pictures, check boxes and radio buttons in their states, edits and combos with
// their texts, lists, trees and list views with their rows and the selected one, labels,
// group boxes, icons; disabled controls greyed, hidden ones left out. Each control is a nested
// <svg> with the class "control <kind>" and the words "checked", "unchecked", "grey",
// "disabled", and its id in data-control. Pictures are looked up in the module of the dialog
// that holds them, else in `pictureModule`; a tool bar picture whose bitmap has no file shows
// as the button's command number.
std::string windowSvg(HWND window, std::string_view pictureModule);

// A text as the platform shows a label's: its shortcut marks dropped ("&&" is one "&").
std::string withoutShortcutMarks(std::string_view cp1251);
// A UTF-8 text as the content or an attribute value of SVG.
std::string svgEscaped(std::string_view utf8);

// A pop-up menu of `owner` as SVG, as the platform shows it when it opens: its frame and its
// items, those its owner draws as the owner draws them (win/menu_draw.h).
std::string popupMenuSvg(HMENU menu, HWND owner);

}  // namespace plat::win
