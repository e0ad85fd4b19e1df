// Reading a sheet of the dialog atlas back as a person looks at it: its title and headings, the
// dialogs' pictures, and in each the controls with the texts they show, each with the box it
// takes on the sheet, measured again with the face the picture names for it (fonts/faces.h, the
// measure the picture was laid out with), and the part of it that shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace atlastest {

// A box on the sheet, pixels.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    // Whether `o` lies inside, give or take half a pixel of rounding.
    bool holds(const Box& o) const {
        return left <= o.left + 0.5 && top <= o.top + 0.5 && o.right <= right + 0.5 &&
               o.bottom <= bottom + 0.5;
    }
    bool empty() const { return right <= left || bottom <= top; }
    Box cut(const Box& o) const;  // the part inside `o`
};

// A line of text: what it says (UTF-8), the box of its line in the face it is drawn in (as wide
// as the face advances over it, as high as the face's cell) and the part of that box that
// shows inside the viewports around it.
struct SheetText {
    std::string text;
    Box box;
    Box shown;
    // Narrowed or widened to a length rather than drawn as its face draws it.
    bool squeezed = false;
    // Drawn by the library itself: in what an owner drew of its control, or a window painted.
    bool ownDrawing = false;
};

struct SheetControl {
    std::string kind;  // the first word of its class: "button", "static", ...
    int id = 0;
    Box box;  // a drop-down combo box's field, without the list it drops
    std::vector<SheetText> texts;
    // Where its dialog's template puts it, dialog units; none for a control made in code.
    std::optional<Box> units;
    // A group box's: the horizontal lines of its frame.
    std::vector<Box> frameLines;
};

struct SheetDialog {
    std::string heading;  // the first line of its heading
    Box box;
    std::vector<SheetText> texts;     // the texts of its frame (its caption)
    std::vector<Box> captionButtons;  // the close box
    std::vector<SheetControl> controls;
};

struct Sheet {
    double width = 0, height = 0;
    std::vector<SheetText> headings;  // the title and the dialogs' headings, line by line
    std::vector<SheetDialog> dialogs;
};

Sheet readSheet(const std::string& svg);

// A text of a picture as it reads: its entities (&lt; &gt; &quot; &amp;) taken back.
std::string unescaped(std::string text);

// What a person would see amiss on the sheet, one line a fault: a heading or a title off the
// sheet, headings that run into one another or into a dialog, dialogs on one another.
std::vector<std::string> sheetFaults(const Sheet& sheet);
// In a dialog: a caption that runs out of it or under its close box; a text squeezed; a label's
// text (a static's, a button's, a check box's, a group box's, a tab's) cut by its control or
// drawn outside it; a field's text (an edit's, a list's, a tree's, a combo box's, a list
// view's), which the field cuts at its edge as it shows the start of a longer one, drawn
// outside the field; a text under a control drawn after it; a group box's caption crossed by
// its frame; controls that cover one another where neither holds the other (a group box or a
// tab control holds what it frames; an up-down rides on its edit), or where their template
// keeps them apart.
std::vector<std::string> dialogFaults(const SheetDialog& dialog);

}  // namespace atlastest
