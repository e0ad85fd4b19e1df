// Reading a sheet of the dialog atlas back as a person looks at it: its title and headings, the
// dialogs' pictures, and in each the controls with the texts they show, each with the box it
// takes on the sheet by the measure the pictures are drawn with.
#pragma once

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
};

// A line of text: what it says (UTF-8) and the box its letters take, from the top of its
// capitals to the bottom of its descenders.
struct SheetText {
    std::string text;
    Box box;
};

struct SheetControl {
    std::string kind;  // the first word of its class: "button", "static", ...
    int id = 0;
    Box box;  // a drop-down combo box's field, without the list it drops
    std::vector<SheetText> texts;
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
// sheet, headings that run into one another or into a dialog, dialogs on one another; in a
// dialog, a caption that runs out of it or under its close box, a text that runs out of its
// control (clipped there) and controls that cover one another where neither holds the other (a
// group box or a tab control holds what it frames; an up-down rides on its edit).
std::vector<std::string> sheetFaults(const Sheet& sheet);
std::vector<std::string> dialogFaults(const SheetDialog& dialog);

}  // namespace atlastest
