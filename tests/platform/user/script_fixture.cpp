/*
 * Puts one question to a person and flattens the typed answer into a line of words and numbers
 * that a test can compare as a plain string. The ask function picks the Person call by the kind of
 * question, feeds it small fixed arguments, and passes the result to a render overload, orCancel
 * or a number conversion. Tests match these strings exactly, so a change of format here breaks
 * their tables.
 */
#include "script_fixture.h"

#include <cstdio>

#include "text/text.h"

namespace plat::user::testing {

namespace {
// %g drops trailing zeros, so 12.5 gives "12.5" and -3.0 gives "-3"; it keeps six significant
// digits.
std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}
// The quotes keep a chosen name apart from a give-up: a file called cancel renders with quotes, no
// choice without them.
std::string orCancel(const std::optional<std::string>& s) {
    return s ? "\"" + text::u8(*s) + "\"" : "cancel";
}

std::string render(const HostAction& a) {
    // clang-format off
    static const char* kinds[] = {"end",     "menu",   "window", "close", "rclick", "windowmenu",
                                  "wait",    "new",    "open",   "edit",  "save",   "svg",
                                  "picture", "host",   "select", "grab",  "drag",   "drop",
                                  "deselect", "element"};
    // clang-format on
    std::string s = kinds[static_cast<int>(a.kind)];
    // Window and number are printed even when zero, so "menu 6002" reads "menu 0 6002".
    s += " " + std::to_string(a.window) + " " + std::to_string(a.number);
    if (!a.text.empty()) s += " " + a.text;
    if (a.at) s += " at";
    // A drag has coordinates without the word at; other kinds print them only when at is set.
    if (a.kind == HostAction::Kind::DragHotPoint || a.at) s += " " + num(a.x) + " " + num(a.y);
    return s;
}

std::string render(const DialogAction& a) {
    // Indexed by the enum's value, so the words must stay in the order of DialogAction::Kind.
    static const char* kinds[] = {"radio", "check", "text", "select", "press", "cancel"};
    std::string s = kinds[static_cast<int>(a.kind)];
    s += " " + std::to_string(a.control) + " " + std::to_string(a.value);
    if (!a.text.empty()) s += " " + text::u8(a.text);
    return s;
}

std::string render(const CursorAction& a) {
    switch (a.kind) {
        case CursorAction::Kind::Move:
            return "move " + num(a.x) + " " + num(a.y);
        case CursorAction::Kind::Fix:
            return "fix " + num(a.x) + " " + num(a.y) + (a.hasAngle ? " " + num(a.angle) : "");
        case CursorAction::Kind::Escape:
            return "escape";
        case CursorAction::Kind::Command:
            return "command " + std::to_string(a.window) + " " + std::to_string(a.command);
        case CursorAction::Kind::RightClick:
            return "rclick " + std::to_string(a.window) + " " + std::to_string(a.command);
        case CursorAction::Kind::Wait:
            return "wait " + std::to_string(a.command);
        case CursorAction::Kind::WindowMenu:
            return "windowmenu " + std::to_string(a.window) + " " + std::to_string(a.command);
    }
    return "?";
}
}  // namespace

const char* name(Ask what) {
    static const char* names[] = {"host",   "dialog", "message box", "file",  "folder",
                                  "colour", "font",   "popup",       "cursor"};
    return names[static_cast<int>(what)];
}

std::string ask(Person& p, Ask what) {
    switch (what) {
        case Ask::Host:
            return render(p.nextHostAction());
        case Ask::Dialog:
            return render(p.nextDialogAction({kDialogId, "Options", {}}));
        case Ask::MessageBox: {
            int b = static_cast<int>(p.answerMessageBox({"Save?", "ORV", kBoxFlags}));
            return std::to_string(b);
        }
        case Ask::File:
            return orCancel(p.chooseFile({}));
        case Ask::Folder:
            return orCancel(p.chooseFolder({}));
        case Ask::Colour: {
            auto c = p.chooseColour(0);
            if (!c) return "cancel";
            char b[16];
            // Red is in the lowest byte: 255 128 0 prints as 0080FF.
            std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(*c));
            return b;
        }
        case Ask::Font:
            return orCancel(p.chooseFont("Arial"));
        case Ask::Popup:
            return std::to_string(p.choosePopup({{{7, "Copy"}}}));
        case Ask::Cursor:
            return render(p.nextCursorAction({"Point", false}));
    }
    return "?";
}

}  // namespace plat::user::testing
