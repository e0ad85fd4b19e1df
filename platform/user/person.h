// The person at the machine: one interface that answers everything a person answers.
//
// Every stand-in that would wait for a human (a message box, a dialog, a chooser, a pop-up
// menu, the cursor in a host process, the host's own menu) asks the current Person instead.
// Nothing ever blocks: an implementation that has no answer gives the "give up" answer
// (Cancel, Escape, end of work) and the question is written to the journal.
//
// Texts handed to the person are Windows-1251, as the libraries keep them; implementations
// convert at the edge (scenario files and logs are UTF-8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat::user {

// Message-box buttons, numbered as the platform numbers them (IDOK ... IDNO).
enum class Button : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxQuestion {
    std::string text;         // Windows-1251
    std::string caption;      // Windows-1251
    std::uint32_t flags = 0;  // MB_* style bits: buttons in the low nibble, icon in 0xF0
};

// One control of an open dialog as the person sees it.
struct ControlView {
    int id = 0;
    std::string kind;  // "button", "radio", "check", "edit", "combo", "list", "static", ...
    std::string text;  // Windows-1251
    bool enabled = true;
    bool visible = true;
    int checked = 0;
};

struct DialogView {
    int templateId = 0;
    std::string caption;  // Windows-1251
    std::vector<ControlView> controls;
};

// An open dialog as the person is asked about it: its template and caption, which every person
// reads, and the view of its controls, built the first time it is looked at (a person who
// answers from a script never looks at it) and kept for the rest of the question.
class DialogQuestion {
  public:
    using Controls = std::function<void(std::vector<ControlView>&)>;
    DialogQuestion(int templateId, std::string caption, Controls controls);
    // A view made already.
    explicit DialogQuestion(DialogView view);

    int templateId() const { return view_.templateId; }
    const std::string& caption() const { return view_.caption; }
    const DialogView& view() const;
    bool viewBuilt() const { return !controls_; }

  private:
    mutable DialogView view_;
    mutable Controls controls_;  // null once the view is built
};

// What a person does in an open dialog, one step at a time.
struct DialogAction {
    enum class Kind {
        SetRadio,  // click radio `control`
        SetCheck,  // set check box `control` to `value` (0 off, 1 on, 2 grey)
        SetText,   // type `text` into edit or combo `control` (replaces its text)
        Select,    // select item `value` (from 0) of list/combo/tree `control`, or the item
                   // whose text is `text` when `text` is not empty
        Press,     // press button `control` (1 OK, 2 Cancel included)
        Cancel,    // give up: the dialog's Cancel or Escape
        // The mouse on row `value` (from 0; a tree's rows in display order) of list, tree or
        // list view `control`, in column `column` of a list view; row -1 is the blank area
        // below the rows (a right click only).
        Click,
        DoubleClick,
        RightClick,
    };
    Kind kind = Kind::Cancel;
    int control = 0;
    int value = 0;
    std::string text;  // Windows-1251
    int column = 0;    // Click, DoubleClick, RightClick: a list view's column
};

struct FileQuestion {
    bool save = false;
    std::string title;          // Windows-1251
    std::string filter;         // "description|pattern|..." as the caller gives it
    std::string initialFolder;  // Windows path
    std::string initialName;
    bool libraryEntry = false;  // the answer names an entry of a fragment library, not a file
};

struct FolderQuestion {
    std::string title;
    std::string initialFolder;
};

struct PopupQuestion {
    struct Item {
        int command = 0;  // 0 for separators
        std::string text;
        bool enabled = true;
        bool checked = false;
    };
    std::vector<Item> items;
};

// The cursor in a running host process.
struct CursorQuestion {
    std::string prompt;       // Windows-1251, the process's prompt
    bool wantsAngle = false;  // placement process with an angle
};

struct CursorAction {
    enum class Kind {
        Move,        // move to (x, y)
        Fix,         // fix at (x, y), with `angle` when `hasAngle`
        Escape,      // end the process
        Command,     // press command `command` of library window `window` while the process runs
        RightClick,  // right-click the button `command` of library window `window` (0: the
                     // window's caption) while the process runs
        Wait,        // let `command` milliseconds of the clock pass while the process waits
        WindowMenu,  // open pop-up `command` (from 0) of the menu bar of library window
                     // `window` while the process runs
    };
    Kind kind = Kind::Escape;
    double x = 0, y = 0, angle = 0;
    bool hasAngle = false;
    int window = 0;
    int command = 0;
};

// A verb of the host program itself (`host <verb> ...` of a scenario), read into its parts.
struct HostVerb {
    std::string name;             // "line", "text", "change", "erase", "move", "fragment"
    std::vector<double> numbers;  // line: x1 y1 x2 y2 ...; text: x y height; change and erase:
                                  // x y; move: x y dx dy
    std::string text;             // text and change: the text; fragment: the reference (UTF-8)
};

// What a person does at the host when nothing else waits: the host's own loop and the
// nested loop that runs while a library window is open.
struct HostAction {
    enum class Kind {
        End,               // nothing more to do: the host leaves its loop
        LibraryCommand,    // command `number` of the library's menu
        WindowCommand,     // press command `number` of the library window with id `window`
        CloseWindow,       // close the library window with id `window`
        WindowRightClick,  // right-click the button `number` of library window `window`
                           // (0: the window's caption)
        WindowMenu,        // open the pop-up `number` (from 0) of library window `window`'s
                           // menu bar
        Wait,              // let `number` milliseconds pass (timers fire, idle runs)
        NewDocument,       // open a new empty document named `text`
        OpenDocument,      // open the document `text` (path)
        EditSymbol,        // ask the library to edit the placed object `number` (0 = last placed),
                           // or with `at` the one under (x, y)
        Save,              // save the current document to `text` (path)
        Svg,               // write the current document as SVG to `text` (path); `number` 1:
                           // as printed, without the host's point objects
        WindowPicture,     // write the library window with id `window` as SVG to `text` (path)
        Host,              // a host-specific verb: `text` holds the verb and its arguments
        SelectSymbol,      // select placed symbol `number` (0 = last placed), or with `at` the
                           // one under (x, y), for hot-point editing
        GrabHotPoint,      // start dragging hot point `number` of the selected symbol
        DragHotPoint,      // drag the grabbed hot point to (x, y)
        DropHotPoint,      // end the drag; `number` 1 keeps what it made, 0 gives it up
        Deselect,          // let go of the selected symbol
        ElementCommand,    // the element command `number` (an element id), the same request
                           // as a menu command
    };
    Kind kind = Kind::End;
    int number = 0;
    int window = 0;
    bool at = false;      // EditSymbol, SelectSymbol: the symbol under (x, y), not `number`
    std::string text;     // UTF-8 for paths and names given by the person
    double x = 0, y = 0;  // DragHotPoint, and EditSymbol and SelectSymbol with `at`
    // Host: the verb read, which `text` holds as written; kept apart, so that the other actions
    // (most lines of a scenario) are no bigger for it, and shared by the copies of the action.
    std::shared_ptr<const HostVerb> verb;
};

class Person {
  public:
    virtual ~Person() = default;

    virtual Button answerMessageBox(const MessageBoxQuestion& q) = 0;
    virtual DialogAction nextDialogAction(const DialogView& dialog) = 0;
    // What the dialogs ask, one action at a time: by default the person is shown the whole
    // view; a person who does not look at the controls answers from the template and caption.
    virtual DialogAction answerDialog(const DialogQuestion& dialog) {
        return nextDialogAction(dialog.view());
    }
    virtual std::optional<std::string> chooseFile(const FileQuestion& q) = 0;  // nullopt = Cancel
    virtual std::optional<std::string> chooseFolder(
        const FolderQuestion& q) = 0;  // nullopt = Cancel
    virtual std::optional<std::uint32_t> chooseColour(std::uint32_t initial) = 0;   // 0x00BBGGRR
    virtual std::optional<std::string> chooseFont(const std::string& initial) = 0;  // family name
    virtual int choosePopup(const PopupQuestion& q) = 0;  // command of the chosen item, 0 = none
    virtual CursorAction nextCursorAction(const CursorQuestion& q) = 0;
    virtual HostAction nextHostAction() = 0;
    // What the person's last answer asked could not be done: it named a control or a button
    // that is not there, is disabled or hidden, or is of another kind (`why`, UTF-8, says
    // which). By default nothing more comes of it than the journal's line; a person who plays
    // a scenario ends the play there, unless the line expected the refusal.
    virtual void refused(const std::string& why) {}
    // How many written steps (a scenario's lines) the person has taken so far; a person who
    // answers only by itself has none. An answer that takes a step is meant as it stands, and
    // written steps end by themselves: a loop gives up only on a person who repeats answers of
    // its own.
    virtual std::size_t stepsTaken() const { return 0; }
};

// Refuses what the current person's last answer asked: journals `<topic>: <action> refused:
// <why>` and tells the person (Person::refused).
void refuse(const std::string& topic, const std::string& action, const std::string& why);

// The person every stand-in asks. There is always one: by default a person who answers
// nothing (every question is journaled and given up).
Person& current();
// Installs `p` as the current person (nullptr restores the default); returns the previous one.
std::shared_ptr<Person> setCurrent(std::shared_ptr<Person> p);

}  // namespace plat::user
