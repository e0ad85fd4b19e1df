// The standard-value menu of the element-database program: while the program edits an element's
// text, the menu offers series values, units, tolerances, prefixes, group letters and special
// signs; the chosen entry replaces the selected part of the text. It also finds the next "@"
// placeholder, and composes a superscript/subscript pair or a fraction in the host's text
// notation in a small dialog with a live preview.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/par_win_opc.h"
#include "win/types.h"

namespace orvw {

// The caller's text buffer holds at least this many bytes; a text must stay shorter.
inline constexpr std::size_t kTipElementTextSize = 158;
// The commands of the second pop-up, the multiples of a series value.
inline constexpr int kCmdFirstMultiple = 1991;
inline constexpr int kMultiples = 8;

// The menu's object: an alias of the caller's active window (it makes no window of its own),
// the caller's text and selection, the pop-up of menu 2000 and the pop-up of multiples. While
// it lives it is the library's object of that window, so a dialog it runs is parented by it
// and leaves it alone when it goes.
class TWinMenu : public plat::win::TWindow {
  public:
    TWinMenu(char* text, std::int32_t* start, std::int32_t* end);
    ~TWinMenu() override;
    TWinMenu(const TWinMenu&) = delete;
    TWinMenu& operator=(const TWinMenu&) = delete;

    plat::win::HWND GetHandle() const override { return window_; }

    // Shows the menu at the cursor and performs the chosen command; a dismissed menu does
    // nothing.
    void Show();

    char* text() const { return text_; }
    std::int32_t* start() const { return start_; }
    std::int32_t* end() const { return end_; }
    plat::win::HMENU menu() const { return popup_; }
    plat::win::HMENU multiples() const { return multiples_; }

  private:
    plat::win::HWND window_;
    char* text_;
    std::int32_t* start_;
    std::int32_t* end_;
    plat::win::HMENU menu_ = 0;
    plat::win::HMENU popup_ = 0;
    plat::win::HMENU multiples_ = 0;
};

// Performs command `command` of the menu on its text (see the menu's commands in the source).
void ExecMenuTipElement(TWinMenu* menu, std::uint32_t command);

// The "@" search: selects the first placeholder "@n" of the smallest digit n; a first "@" that
// no digit follows is reported and selected with the character after it.
void CheckMakroPodstanovka(TWinMenu* menu);

// Runs the fraction dialog and composes its text into `out`: false when it was cancelled or
// both texts are empty (then `out` is left alone).
bool RunFractionEntry(std::string& out);

// The host's notation of a superscript/subscript pair or, with `fraction`, of a fraction.
std::string ComposeFraction(bool fraction, std::string_view upper, std::string_view lower);

// The fraction dialog (template 11801): edits 9920 (upper) and 9921 (lower), check box 9951
// (fraction) and the preview 9941, a host group of one text redrawn as the controls change.
class TParWinOpcDrob : public TParWinOpc {
  public:
    explicit TParWinOpcDrob(ParWinOpcData* data);
    ~TParWinOpcDrob() override;

    // The preview's group (a temporary host group).
    std::uint32_t group() const { return group_; }
    // Makes the preview anew from the controls and draws it.
    void UpdatePreview();

  private:
    void drawPreview();
    std::uint32_t group_ = 0;
};

}  // namespace orvw
