#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

#include "text/text.h"
#include "user/actions.h"
#include "user/scenario.h"

namespace plat::user {

ScenarioError::~ScenarioError() = default;

std::string ScenarioStep::where() const {
    return fileName + ":" + std::to_string(line) + ": ";
}

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool isDecimal(std::string_view w) {
    if (!w.empty() && w.front() == '-') w.remove_prefix(1);
    bool digit = false, point = false;
    for (char c : w) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// The arguments of one line, taken from left to right.
class Args {
  public:
    Args(const ScenarioStep& step, std::string_view rest) : step_(step), rest_(rest) { skip(); }

    [[noreturn]] void fail(const std::string& expected) const { refuse("expected " + expected); }
    [[noreturn]] void refuse(const std::string& why) const {
        throw ScenarioError(step_.where() + "`" + step_.source + "`: " + why);
    }

    bool atEnd() const { return rest_.empty(); }
    void end(const std::string& usage) const {
        if (!atEnd()) fail(usage + " (unexpected \"" + std::string(rest_) + "\")");
    }

    std::string word() {
        std::size_t n = 0;
        while (n < rest_.size() && !isSpace(rest_[n])) ++n;
        std::string w(rest_.substr(0, n));
        rest_.remove_prefix(n);
        skip();
        return w;
    }

    int integer(const std::string& usage) {
        std::string w = word();
        int v = 0;
        auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (w.empty() || ec != std::errc() || p != w.data() + w.size()) fail(usage);
        return v;
    }

    // A decimal: an optional minus, digits and at most one point among them. The number reader
    // alone would also take nan, inf and their kin.
    double number(const std::string& usage) {
        std::string w = word();
        if (!isDecimal(w)) fail(usage);
        double v = 0;
        auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v, std::chars_format::fixed);
        if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v)) fail(usage);
        return v;
    }

    // Takes the next word when it is `keyword` (not quoted).
    bool take(std::string_view keyword) {
        Args probe = *this;
        if (quotedNext() || probe.word() != keyword) return false;
        rest_ = probe.rest_;
        return true;
    }

    // Takes the line's last word when it is `keyword` and something stands before it.
    bool takeLast(std::string_view keyword) {
        const std::size_t blank = rest_.find_last_of(" \t");
        if (blank == std::string_view::npos || rest_.substr(blank + 1) != keyword) return false;
        rest_.remove_suffix(rest_.size() - blank);
        skip();
        return true;
    }

    // A line whose only argument is one integer.
    int onlyInteger(const std::string& usage) {
        int v = integer(usage);
        end(usage);
        return v;
    }

    // A text that must be there.
    std::string requiredText(const std::string& usage) {
        if (atEnd()) fail(usage);
        return text(usage);
    }

    bool quotedNext() const { return !rest_.empty() && rest_.front() == '"'; }

    // The rest of the line as it stands, which is then used up.
    std::string_view rest() { return std::exchange(rest_, std::string_view{}); }

    // The rest of the line, or one double-quoted string with \" and \\ escapes.
    std::string text(const std::string& usage) {
        if (!quotedNext()) {
            std::string t(rest_);
            rest_ = {};
            return t;
        }
        std::string t;
        std::size_t i = 1;
        for (; i < rest_.size() && rest_[i] != '"'; ++i) {
            if (rest_[i] == '\\' && i + 1 < rest_.size() &&
                (rest_[i + 1] == '"' || rest_[i + 1] == '\\'))
                ++i;
            t += rest_[i];
        }
        if (i >= rest_.size()) fail(usage + " (the closing quote is missing)");
        rest_.remove_prefix(i + 1);
        skip();
        end(usage);
        return t;
    }

  private:
    void skip() {
        while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
        while (!rest_.empty() && isSpace(rest_.back())) rest_.remove_suffix(1);
    }

    const ScenarioStep& step_;
    std::string_view rest_;
};

using H = HostAction::Kind;
using Reader = std::function<void(ScenarioStep&, Args&)>;

HostAction hostText(H kind, std::string utf8) {
    return act::host(kind, 0, std::move(utf8));
}

// `edit at <x> <y>`, `select at <x> <y>`: the symbol under the point.
HostAction symbolAt(H kind, Args& a, const char* usage) {
    HostAction h = act::host(kind);
    h.at = true;
    h.x = a.number(usage);
    h.y = a.number(usage);
    a.end(usage);
    return h;
}

// A text that goes into the host's document or to the library as Windows-1251: a character that
// Windows-1251 cannot hold would be stored or typed as "?", so the line is refused with it.
void heldInCp1251(Args& a, std::string_view utf8) {
    const std::optional<text::Utf8Character> c = text::firstNotInCp1251(utf8);
    if (!c) return;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c->code));
    a.refuse("the text holds \"" + std::string(utf8.substr(c->at, c->size)) + "\" (" + code +
             "), which Windows-1251 cannot hold");
}

// The text as the library takes it, in Windows-1251, once it is known to hold every character.
std::string cp1251Of(Args& a, std::string_view utf8) {
    heldInCp1251(a, utf8);
    return text::cp(utf8);
}

// `<verb> <path>|cancel` of the choosers: the path goes to the library as Windows-1251.
std::optional<std::string> pathOrCancel(Args& a, const std::string& usage) {
    bool quoted = a.quotedNext();
    std::string t = a.requiredText(usage);
    if (!quoted && t == "cancel") return std::nullopt;
    return cp1251Of(a, t);
}

int check(Args& a, const std::string& usage) {
    std::string v = a.word();
    if (v == "off") return 0;
    if (v == "on") return 1;
    if (v == "grey") return 2;
    a.fail(usage);
}

Button button(Args& a, const std::string& usage) {
    static const std::map<std::string, Button> names = {
        {"ok", Button::Ok},       {"cancel", Button::Cancel}, {"abort", Button::Abort},
        {"retry", Button::Retry}, {"ignore", Button::Ignore}, {"yes", Button::Yes},
        {"no", Button::No}};
    auto it = names.find(a.word());
    if (it == names.end()) a.fail(usage);
    return it->second;
}

// `<verb> <control> <row> [<column>]`; a right click may leave out the row (the blank area
// below the rows).
DialogAction mouse(Args& a, DialogAction::Kind kind, const std::string& usage) {
    DialogAction d;
    d.kind = kind;
    d.control = a.integer(usage);
    d.value = -1;
    // A click without a row clicks the control itself (a combo box's field); a right click
    // without one the blank area below the rows.
    if (kind == DialogAction::Kind::DoubleClick || !a.atEnd()) {
        d.value = a.integer(usage);
        if (d.value < 0) a.fail(usage);
        if (!a.atEnd()) {
            d.column = a.integer(usage);
            if (d.column < 0) a.fail(usage);
        }
    }
    a.end(usage);
    return d;
}

// `host <verb> ...`: a verb of the host program itself, read whole as the other lines are, so that
// a number that is none (nan, inf) or a verb the host lacks stops the run before anything is
// played. `text` keeps the verb and its arguments as written.
void readHost(ScenarioStep& s, Args& a) {
    s.host = hostText(H::Host, a.requiredText("host <verb> [arguments]"));
    ScenarioStep words = s;
    words.source = "host " + s.host->text;
    Args args(words, s.host->text);
    HostVerb v;
    v.name = args.word();
    // The numbers of `usage`, `count` of them, then the rest of the line as the text when
    // `text` (which must be there) or nothing.
    // The texts follow the rule of every other line (the rest of the line, or one quoted
    // string) and go into the document as Windows-1251, which must hold each of their
    // characters.
    const auto read = [&](const std::string& usage, int count, bool text) {
        for (int i = 0; i < count; ++i) v.numbers.push_back(args.number(usage));
        if (!text) return args.end(usage);
        v.text = args.requiredText(usage);
        heldInCp1251(args, v.text);
    };
    if (v.name == "line") {
        const std::string u = "host line <x1> <y1> <x2> <y2> [<x> <y> ...]";
        while (!args.atEnd()) v.numbers.push_back(args.number(u));
        if (v.numbers.size() < 4 || v.numbers.size() % 2 != 0) args.fail(u);
    } else if (v.name == "text") {
        const std::string u = "host text <x> <y> <height> <text>";
        read(u, 3, true);
        if (v.numbers[2] <= 0) args.fail(u);
    } else if (v.name == "change" || v.name == "erase" || v.name == "move") {
        const std::string u = v.name == "change" ? "host change at <x> <y> <text>"
                              : v.name == "move" ? "host move at <x> <y> <dx> <dy>"
                                                 : "host erase at <x> <y>";
        if (!args.take("at")) args.fail(u);
        read(u, v.name == "move" ? 4 : 2, v.name == "change");
    } else if (v.name == "fragment") {
        // The reference is the host's to take apart; the names of its sections and its
        // fragment go into the library as Windows-1251 (its library is a path of ours).
        v.text = args.text("host fragment <library>|<section>|...|<name>");
        const std::size_t bar = v.text.find('|');
        if (bar != std::string::npos) heldInCp1251(args, v.text.substr(bar + 1));
    } else {
        throw ScenarioError(s.where() + "unknown host verb: " + s.host->text);
    }
    s.host->verb = std::make_shared<const HostVerb>(std::move(v));
}

const std::map<std::string, Reader>& verbs();

// `expect disabled <control>`, and `expect refused <line>`, whose line is read as a line of its
// own and keeps the meanings of it that can be refused.
void expect(ScenarioStep& s, Args& a) {
    const char* u = "expect disabled <control> or expect refused <line>";
    if (a.take("disabled")) {
        s.expectDisabled = a.onlyInteger("expect disabled <control>");
        return;
    }
    if (!a.take("refused") || a.atEnd()) a.fail(u);
    const std::string_view line = a.rest();
    ScenarioStep inner = s;
    inner.source = std::string(line);
    Args args(inner, line);
    const std::string word = args.word();
    // What is expected of a line is said once: an expectation of an expectation would be
    // taken for the expectation alone.
    if (word == "expect") a.fail("expect refused <line>, a line of an action, not another expect");
    const auto verb = verbs().find(word);
    if (verb == verbs().end()) throw ScenarioError(s.where() + "unknown verb `" + word + "`");
    verb->second(inner, args);
    using K = HostAction::Kind;
    if (inner.host &&
        (inner.host->kind == K::WindowCommand || inner.host->kind == K::CloseWindow ||
         inner.host->kind == K::WindowRightClick || inner.host->kind == K::LibraryCommand ||
         inner.host->kind == K::ElementCommand || inner.host->kind == K::WindowMenu))
        s.host = inner.host;
    if (inner.cursor && (inner.cursor->kind == CursorAction::Kind::Command ||
                         inner.cursor->kind == CursorAction::Kind::RightClick ||
                         inner.cursor->kind == CursorAction::Kind::WindowMenu ||
                         (inner.cursor->kind == CursorAction::Kind::Fix && inner.cursor->hasAngle)))
        s.cursor = inner.cursor;
    if (inner.dialog && inner.dialog->kind != DialogAction::Kind::Cancel) s.dialog = inner.dialog;
    if (inner.popup && *inner.popup != 0) s.popup = inner.popup;
    if (!s.host && !s.cursor && !s.dialog && !s.popup)
        a.fail(
            "expect refused <line>, a line of an action that can be refused: in a dialog, of a "
            "library window, a menu or element command, a pop-up menu's item, a fix with an "
            "angle");
    s.expectRefused = true;
}

const std::map<std::string, Reader>& verbs() {
    static const std::map<std::string, Reader> table = {
        // The host and the library's windows.
        {"menu",
         [](ScenarioStep& s, Args& a) { s.host = act::menu(a.onlyInteger("menu <command>")); }},
        {"element",
         [](ScenarioStep& s, Args& a) { s.host = act::element(a.onlyInteger("element <id>")); }},
        {"window",
         [](ScenarioStep& s, Args& a) {
             const char* u = "window <id> <command>|close|rclick [<command>]|menu <position>";
             int id = a.integer(u);
             if (a.take("close")) {
                 s.host = act::closeWindow(id);
             } else if (a.take("menu")) {
                 const int position = a.integer(u);
                 if (position < 0) a.fail(u);
                 s.host = act::windowMenu(id, position);
                 s.cursor = act::windowMenuPopup(id, position);
             } else if (a.take("rclick")) {
                 const int command = a.atEnd() ? 0 : a.integer(u);
                 s.host = act::rightClick(id, command);
                 s.cursor = act::windowRightClick(id, command);
             } else {
                 int command = a.integer(u);
                 s.host = act::window(id, command);
                 s.cursor = act::windowCommand(id, command);
             }
             a.end(u);
         }},
        {"wait",
         [](ScenarioStep& s, Args& a) {
             const char* u = "wait <milliseconds>";
             int ms = a.integer(u);
             if (ms < 0) a.fail(u);
             s.host = act::host(H::Wait, ms);
             // Time passes as well while the cursor of a host process waits.
             s.cursor = act::wait(ms);
             a.end(u);
         }},
        {"new",
         [](ScenarioStep& s, Args& a) { s.host = hostText(H::NewDocument, a.text("new [name]")); }},
        {"open",
         [](ScenarioStep& s, Args& a) {
             s.host = hostText(H::OpenDocument, a.requiredText("open <path>"));
         }},
        {"save", [](ScenarioStep& s,
                    Args& a) { s.host = hostText(H::Save, a.requiredText("save <path>")); }},
        // `svg <path> print`: the drawing as printed, without the host's point objects.
        {"svg",
         [](ScenarioStep& s, Args& a) {
             const bool print = a.takeLast("print");
             s.host = hostText(H::Svg, a.requiredText("svg <path> [print]"));
             s.host->number = print ? 1 : 0;
         }},
        // `picture <window> <path>` at the host is its action, and taken on the way while a
        // host process runs; `picture dialog <path>` is taken on the way while a dialog waits,
        // `picture menu <path>` while a pop-up menu does.
        {"picture",
         [](ScenarioStep& s, Args& a) {
             const char* u =
                 "picture <window id> <path>, picture dialog <path> or picture menu <path>";
             if (a.take("dialog")) {
                 s.picture = PictureRequest{PictureRequest::kDialog, a.requiredText(u)};
                 return;
             }
             if (a.take("menu")) {
                 s.picture = PictureRequest{PictureRequest::kMenu, a.requiredText(u)};
                 return;
             }
             const int id = a.integer(u);
             s.host = hostText(H::WindowPicture, a.requiredText(u));
             s.host->window = id;
             s.picture = PictureRequest{id, s.host->text};
         }},
        {"host", readHost},
        // Hot-point editing of a placed symbol at the host.
        {"grab",
         [](ScenarioStep& s, Args& a) {
             const int index = a.onlyInteger("grab <hot point>");
             if (index < 0) a.fail("grab <hot point>");
             s.host = act::host(H::GrabHotPoint, index);
         }},
        {"drag",
         [](ScenarioStep& s, Args& a) {
             const char* u = "drag <x> <y>";
             s.host = act::host(H::DragHotPoint);
             s.host->x = a.number(u);
             s.host->y = a.number(u);
             a.end(u);
         }},
        {"drop",
         [](ScenarioStep& s, Args& a) {
             const char* u = "drop [cancel]";
             const bool keep = !a.take("cancel");
             a.end(u);
             s.host = act::host(H::DropHotPoint, keep ? 1 : 0);
         }},
        {"deselect",
         [](ScenarioStep& s, Args& a) {
             a.end("deselect");
             s.host = act::host(H::Deselect);
         }},
        // `edit [n]` and `edit at <x> <y>` at the host, `edit <id> <text>` in a dialog.
        {"edit",
         [](ScenarioStep& s, Args& a) {
             const char* u = "edit [<object>], edit at <x> <y> or edit <control> <text>";
             if (a.take("at")) {
                 s.host = symbolAt(H::EditSymbol, a, "edit at <x> <y>");
                 return;
             }
             if (a.atEnd()) {
                 s.host = act::host(H::EditSymbol, 0);
                 return;
             }
             int n = a.integer(u);
             if (a.atEnd())
                 s.host = act::host(H::EditSymbol, n);
             else
                 s.dialog = act::edit(n, cp1251Of(a, a.text(u)));
         }},
        // Dialogs.
        {"radio",
         [](ScenarioStep& s, Args& a) { s.dialog = act::radio(a.onlyInteger("radio <control>")); }},
        {"check",
         [](ScenarioStep& s, Args& a) {
             const char* u = "check <control> on|off|grey";
             int id = a.integer(u);
             s.dialog = act::check(id, check(a, u));
             a.end(u);
         }},
        // `select [n]` and `select at <x> <y>` at the host, `select <control> ...` in a dialog.
        {"select",
         [](ScenarioStep& s, Args& a) {
             const char* u = "select <control> <index> or select <control> \"<text>\"";
             if (a.take("at")) {
                 s.host = symbolAt(H::SelectSymbol, a, "select at <x> <y>");
                 return;
             }
             if (a.atEnd()) {
                 s.host = act::host(H::SelectSymbol, 0);
                 return;
             }
             int id = a.integer(u);
             if (a.atEnd()) {
                 if (id < 0) a.fail("select [<object>]");
                 s.host = act::host(H::SelectSymbol, id);
                 return;
             }
             if (a.quotedNext()) {
                 std::string t = a.text(u);
                 if (t.empty()) a.fail(u + std::string(" (the text is empty)"));
                 s.dialog = act::selectText(id, cp1251Of(a, t));
                 return;
             }
             int index = a.integer(u);
             if (index < 0) a.fail(u);
             s.dialog = act::select(id, index);
             a.end(u);
         }},
        {"press",
         [](ScenarioStep& s, Args& a) { s.dialog = act::press(a.onlyInteger("press <control>")); }},
        // The mouse on a row of a list, tree or list view (a list view's cell by its column), or
        // on a combo box.
        {"click",
         [](ScenarioStep& s, Args& a) {
             s.dialog = mouse(a, DialogAction::Kind::Click, "click <control> [<row> [<column>]]");
         }},
        {"dclick",
         [](ScenarioStep& s, Args& a) {
             s.dialog =
                 mouse(a, DialogAction::Kind::DoubleClick, "dclick <control> <row> [<column>]");
         }},
        {"rclick",
         [](ScenarioStep& s, Args& a) {
             s.dialog =
                 mouse(a, DialogAction::Kind::RightClick, "rclick <control> [<row> [<column>]]");
         }},
        {"ok",
         [](ScenarioStep& s, Args& a) {
             a.end("ok");
             s.dialog = act::ok();
         }},
        {"cancel",
         [](ScenarioStep& s, Args& a) {
             a.end("cancel");
             s.dialog = act::cancel();
         }},
        {"dialog",
         [](ScenarioStep& s, Args& a) { s.dialogIs = a.onlyInteger("dialog <template id>"); }},
        {"expect", expect},
        // Message boxes and choosers.
        {"answer",
         [](ScenarioStep& s, Args& a) {
             const char* u = "answer ok|cancel|yes|no|abort|retry|ignore";
             s.button = button(a, u);
             a.end(u);
         }},
        {"file", [](ScenarioStep& s, Args& a) { s.file = pathOrCancel(a, "file <path>|cancel"); }},
        {"folder",
         [](ScenarioStep& s, Args& a) { s.folder = pathOrCancel(a, "folder <path>|cancel"); }},
        {"font", [](ScenarioStep& s, Args& a) { s.font = pathOrCancel(a, "font <name>|cancel"); }},
        {"colour",
         [](ScenarioStep& s, Args& a) {
             const char* u = "colour <r> <g> <b>|cancel";
             if (a.take("cancel")) {
                 a.end(u);
                 s.colour = std::optional<std::uint32_t>{};
                 return;
             }
             std::uint32_t bgr = 0;
             for (int shift = 0; shift < 24; shift += 8) {
                 int c = a.integer(u);
                 if (c < 0 || c > 255) a.fail(std::string(u) + " (0 to 255)");
                 bgr |= static_cast<std::uint32_t>(c) << shift;
             }
             a.end(u);
             s.colour = bgr;
         }},
        {"popup",
         [](ScenarioStep& s, Args& a) {
             const char* u = "popup <command>|cancel";
             if (a.take("cancel")) {
                 s.popup = 0;
             } else {
                 s.popup = a.integer(u);
             }
             a.end(u);
         }},
        // The cursor of a running host process.
        {"move",
         [](ScenarioStep& s, Args& a) {
             const char* u = "move <x> <y>";
             double x = a.number(u);
             s.cursor = act::move(x, a.number(u));
             a.end(u);
         }},
        {"fix",
         [](ScenarioStep& s, Args& a) {
             const char* u = "fix <x> <y> [<angle>]";
             double x = a.number(u);
             double y = a.number(u);
             s.cursor = a.atEnd() ? act::fix(x, y) : act::fix(x, y, a.number(u));
             a.end(u);
         }},
        {"escape",
         [](ScenarioStep& s, Args& a) {
             a.end("escape");
             s.cursor = act::escape();
         }},
    };
    return table;
}

}  // namespace

std::optional<ScenarioStep> readScenarioLine(std::string_view line, const std::string& fileName,
                                             int number) {
    // Bytes a scenario cannot mean: the file is UTF-8 text, and a NUL would cut a text or a
    // path short where the host hands it on.
    const auto refuse = [&](const std::string& why, std::size_t at) {
        throw ScenarioError(fileName + ":" + std::to_string(number) + ": " + why + " at column " +
                            std::to_string(at + 1));
    };
    if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
        refuse("the line holds a NUL byte", nul);
    if (const std::optional<std::size_t> at = text::notUtf8At(line)) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned char>(line[*at]));
        refuse(std::string("the line is not UTF-8: byte ") + byte, *at);
    }
    while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
    while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') return std::nullopt;

    ScenarioStep step;
    step.fileName = fileName;
    step.line = number;
    step.source = std::string(line);
    Args args(step, line);
    std::string verb = args.word();
    auto it = verbs().find(verb);
    if (it == verbs().end()) throw ScenarioError(step.where() + "unknown verb `" + verb + "`");
    it->second(step, args);
    return step;
}

std::vector<ScenarioStep> readScenario(std::string_view text, const std::string& fileName) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
    std::vector<ScenarioStep> steps;
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        if (auto step = readScenarioLine(line, fileName, number)) steps.push_back(std::move(*step));
    }
    return steps;
}

std::vector<ScenarioStep> readScenarioFile(const std::filesystem::path& path) {
    // A folder would read as an empty scenario and a device as an endless one.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw ScenarioError(path.string() + ": the scenario is not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioError(path.string() + ": cannot read the scenario");
    std::string all;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        all.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (all.size() > kMaxScenarioBytes)
            throw ScenarioError(path.string() + ": the scenario is larger than " +
                                std::to_string(kMaxScenarioBytes >> 20) + " MiB");
    }
    if (in.bad()) throw ScenarioError(path.string() + ": cannot read the scenario");
    return readScenario(all, path.string());
}

}  // namespace plat::user
