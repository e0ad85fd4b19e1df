// What waits for the person, described on demand.
//
// Whatever asks the person something (the host's loop, a dialog, a property sheet, a message
// box, a chooser, a pop-up menu, a running host process) keeps a WaitingScope open while it
// waits. The scope holds only a function that can describe the thing; the description is built
// when somebody asks for it with whatWaits(): the host program's --explain, the error of a
// scenario line that does not fit, a test, a program that writes scenarios from what it finds.
// Keeping a scope open costs a few words; nothing is described on the way.
//
// A description (Waiting) names the kind of thing that waits, says what it shows (its facts:
// a caption, a prompt, a folder, ...) and lists its entries, the things in it a person can
// tell apart: the controls of a dialog in tab order, the buttons of a message box, the items
// of a menu, the files of a chooser's folder, the buttons of the library windows, the host's
// verbs. Each entry, and the thing as a whole, carries the scenario lines that fit it now
// (`lines`), as SCENARIO.md writes them, with concrete ids; where the person chooses, a
// placeholder in angle brackets stands:
//
//   <text>          any text; quoted when it has blanks at its ends or reads as a keyword
//   <index>         an item's index, from 0 to the entry's items.size() - 1
//   <column>        a list view's column, from 0 to one less than its flag "columns N" gives
//   <number>        an integer (an up-down control's position: within the entry's range)
//   <x> <y>         a point, millimetres of the sheet; <angle> degrees
//   <height>        a text height, millimetres
//   <path>          a path; <name> a name (a document's, a font family's)
//   <section>\<fragment>  a fragment of a fragment library by the path of its sections
//   <milliseconds>  a time of the virtual clock
//   <r> <g> <b>     the components of a colour, 0 to 255
//   <n>             a placed library symbol, counted from 1 in the order the symbols came
//                   into the document (an edited one keeps its number)
//
// An entry that is hidden takes no line (the person cannot reach it), yet it is listed; a
// library window that the library keeps hidden a while is listed as hidden with its buttons,
// which take no line until the library shows it again. A disabled control takes only the
// lines that say it cannot be reached (`expect disabled <id>`, `expect refused <line>`). The
// description is deterministic: the same state gives the same
// description, entries in the order the person meets them. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat::user {

enum class WaitingKind {
    None,  // nothing waits for the person (no scope is open)
    Host,  // the host's loop, also while a library window is open
    Dialog,
    Sheet,  // a property sheet: its tabs, its buttons and the controls of the shown page
    MessageBox,
    FileChooser,  // the file open and save choosers, the host's own file and fragment choosers
    FolderChooser,
    ColourChooser,
    FontChooser,
    Popup,
    Process,  // the cursor of a running host process
};

// "host", "dialog", "sheet", "message box", "file chooser", ...
const char* kindName(WaitingKind kind);

struct WaitingEntry {
    // Controls: "button", "radio", "check", "group", "static", "edit", "updown", "combo",
    // "list", "tree", "listview", "tab". Otherwise "box button" (a message box's), "window
    // button" (a library window's tool bar button), "window menu" (a pop-up of a library
    // window's menu bar, its id the pop-up's position in the bar), "window menu item" (an item
    // of such a pop-up), "window" (a library window as a whole), "menu item", "file",
    // "folder", "font", "fragment" (of a fragment library), "no files" (a file chooser whose
    // folder holds none that its filter takes), "hot point", "symbol" (a placed library symbol).
    std::string kind;
    int id = 0;         // control id, button id (IDOK ...), command, hot point index, symbol number
    int window = 0;     // window buttons and menu items: the id of the library window they are on
    std::string label;  // the control's text or the label before it, a button's tip, a name
    std::string value;  // the current value: an edit's text, the selected item's text
    // A point of the drawing that picks the entry out, "x y" in millimetres of the sheet: a
    // placed symbol's, which `select at` and `edit at` take; empty for none.
    std::string at;
    int check = -1;     // check boxes, radio buttons, ticked items, pressed buttons: 0, 1, 2
    int selected = -1;  // lists, combos, tabs, trees, list views: the selected item's index
    // The items of a list, combo or tab; a tree's shown items in display order, two blanks of
    // indent a level; a list view's rows, their columns joined by " | ".
    std::vector<std::string> items;
    // A list view's column headers, in order.
    std::vector<std::string> headers;
    // Words the person can see of the entry's make: "default", "readonly", "droplist",
    // "3state", "multiline", "ownerdraw", "limit 6", "icon 10517", "picture 11800",
    // "range 0..10", "columns 4" (a list view's), "at 5 10", "in a group" (a placed symbol
    // joined with others).
    std::vector<std::string> flags;
    bool enabled = true;
    bool visible = true;
    std::vector<std::string> lines;  // the lines that fit the entry now
};

struct Waiting {
    WaitingKind kind = WaitingKind::None;
    // The one-line description the errors use: `dialog 10504 "..."`, `host`, `cursor "..."`.
    std::string what;
    // What the thing shows besides its entries, by name: ("caption", ...), ("text", ...),
    // ("prompt", ...), ("folder", ...), ("filter", ...), ("page", "1 of 3"), ...
    std::vector<std::pair<std::string, std::string>> facts;
    std::vector<WaitingEntry> entries;
    std::vector<std::string> lines;  // the lines that fit the thing as a whole
    // Dialogs and sheets: the window (a handle of the window layer), the template (a sheet's:
    // the shown page's) and the resource module the template came from.
    std::uintptr_t window = 0;
    int templateId = 0;
    std::string module;
    // Which wait this is: the same number while the same thing goes on waiting (a dialog from
    // one action of the person to the next), a new one for each thing that starts to wait.
    std::uint64_t scope = 0;
    // The open library windows are among its entries, every one of them, shown or hidden (the
    // host's loop and a running process list them): a window listed before and missing now has
    // been closed.
    bool listsWindows = false;

    const std::string* fact(const std::string& name) const;
};

using WaitingDescriber = std::function<Waiting()>;

// Open while `kind` waits for the person; scopes nest (a message box over a dialog over the
// host's loop) and close in any order.
class WaitingScope {
  public:
    WaitingScope(WaitingKind kind, WaitingDescriber describe);
    ~WaitingScope();
    WaitingScope(const WaitingScope&) = delete;
    WaitingScope& operator=(const WaitingScope&) = delete;

  private:
    std::uint64_t key_;
};

// How many things have begun to wait for the person so far: two readings that differ tell that
// something asked the person in between.
std::uint64_t waitsBegun();

// The innermost thing waiting now, described; kind None when nothing waits.
Waiting whatWaits();
// The innermost waiting thing of one of `kinds` (a dialog below the message box it opened).
std::optional<Waiting> whatWaits(std::initializer_list<WaitingKind> kinds);

// The lines a dialog control takes by its kind, id, flags and state (fills `entry.lines`).
void fitControl(WaitingEntry& entry);

// What waits while a chooser is open: `what` and `facts` as the chooser shows them, as entries
// the `names` found in `folder` (files, folders or font families: `entryKind`), each with its
// line `<verb> <folder>\<name>` (`<verb> <name>` without a folder), then the `subfolders` of a
// file chooser's folder, each with the line that enters it, `<verb> <folder>\<subfolder>\<name>`,
// and the lines `<verb> <argument>` and `<verb> cancel`. A chooser of files that finds none in
// its folder lists "files: none". Texts are UTF-8.
Waiting chooserWaiting(WaitingKind kind, std::string what,
                       std::vector<std::pair<std::string, std::string>> facts,
                       const std::string& verb, const std::string& argument,
                       const std::string& entryKind, const std::string& folder,
                       const std::vector<std::string>& names,
                       const std::vector<std::string>& subfolders = {});

// A text as a scenario writes it: as it stands, or quoted when it must be.
std::string scenarioText(const std::string& utf8);

// The description as text, one line each, for the journal and for the error of a line that
// does not fit: a heading line, then the facts and the entries indented, each entry with the
// lines that fit it, and the lines that fit the whole thing.
std::vector<std::string> listing(const Waiting& w);
// The heading of the listing: "<what> waits".
std::string listingHeading(const Waiting& w);
// What changed from `before` to `now`, the same thing waiting again, in the listing's lines:
// the facts and entries that are new or changed, the facts and entries that are gone, and the
// lines that fit the whole when they changed. Empty when nothing changed.
std::vector<std::string> listingChanges(const Waiting& before, const Waiting& now);

// What has been listed so far of what waited, so that each listing tells only what changed
// (the host program's --explain). A thing that waits is listed whole the first time its heading
// is met; when it waits again (the same heading: after an action of the person, or opened anew)
// the heading says so ("again" when it began to wait anew) and what changed since it was listed
// last follows. The library windows, which the host's loop and every running process list, are
// remembered apart, whoever lists them: a window is listed with its buttons and menu items when
// it first opens; after that its own line only when it is hidden, shown again, changed or opened
// anew, a line "closed: ..." when it has been closed, and those of its buttons and items that
// came, changed or went ("gone: ...").
class ListingMemory {
  public:
    // The lines that tell `now`; none when it goes on waiting and nothing changed.
    std::vector<std::string> tell(const Waiting& now);

    struct Window {
        std::string text;  // the window's entry as listed last, without its lines
        bool open = false;
        std::map<std::string, std::string> items;  // its buttons and items by key, the same
    };

  private:
    std::map<std::string, Waiting> things_;  // by heading: what was listed last, windows apart
    std::map<int, Window> windows_;          // by window id
};

}  // namespace plat::user
