// A window of the window model drawn as a picture, the way a person would see it on the screen:
// its frame and caption, its tool bars with their buttons, pictures and pressed states, its
// status bar and its controls. The host program writes library windows and open dialogs this
// way so that a person can look at them; the dialog atlas draws every dialog so; tests read the
// same picture.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "win/types.h"

namespace plat::win {

// The window as SVG: its frame and caption, its tool bars and status bar, and every control it
// holds as the person sees it (a dialog's, a property sheet's tabs and shown page): buttons
// with their pictures, check boxes and radio buttons in their states, edits and combos with
// their texts, lists, trees and list views with their rows and the selected one, labels,
// group boxes, icons; disabled controls greyed, hidden ones left out. Each text is laid out in
// the face its font draws with and names it (win/surface_svg.h, svgText): a label broken
// between words where it wraps, a button's caption centred, a list view's cells and titles
// shortened with "..." to their columns, a group box's frame broken under its whole caption.
// Each control is a nested <svg> with the class "control <kind>" and the words "checked",
// "unchecked", "grey", "disabled", its id in data-control and, for a control of a template, the
// rectangle the template gives it (dialog units: x y cx cy) in data-units; a tree's rows lie in
// a nested <svg> of the class "rows" ("rows across" while its horizontal scroll bar shows, the
// rows running on past it). Pictures are looked up in the module of the dialog that holds them,
// else in `pictureModule`; a tool bar picture whose bitmap has no file shows as the button's
// command number.
std::string windowSvg(HWND window, std::string_view pictureModule);

// What the host drew into a window's client area through its own interface (a library's
// preview, drawn by the host CAD): an SVG picture of its own, "" where it cleared the window,
// nothing where it drew nothing. The window pictures show it over the window's client area,
// fitted into it and centred, in a nested <svg> of the class "host-drawn" that holds the
// picture as an image. The host program tells the pictures so; the window layer knows no host.
using HostDrawings = std::function<std::optional<std::string>(HWND window)>;
void SetHostDrawings(HostDrawings drawings);

// A pop-up menu of `owner` as SVG, as the platform shows it when it opens: its frame and its
// items, those its owner draws as the owner draws them (win/menu_draw.h).
std::string popupMenuSvg(HMENU menu, HWND owner);

}  // namespace plat::win
