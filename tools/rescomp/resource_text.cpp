/*
 * Turns resource texts into a module's tables of strings, dialogs, menus and picture names, and
 * loads the picture files in a separate second step. A reader takes the sources line by line; the
 * open block decides how a line is parsed, and ids and names stay known across sources, so a
 * repeat in a later one is caught. Picture references are collected on the way and checked after
 * the last source. The first fault found ends the work with a ResourceError naming the place.
 */
#include "resource_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "line_tokens.h"
#include "text/text.h"

namespace rescomp {

using namespace plat::res;

namespace {

// Built at the first call and kept. Each call returns the same map, so an iterator from one call
// may be compared with end() of another, as control() does.
const std::map<std::string, ControlKind>& controlKinds() {
    static const std::map<std::string, ControlKind> kinds = {
        {"button", ControlKind::Button}, {"picturebutton", ControlKind::PictureButton},
        {"radio", ControlKind::Radio},   {"check", ControlKind::Check},
        {"group", ControlKind::Group},   {"static", ControlKind::Static},
        {"edit", ControlKind::Edit},     {"updown", ControlKind::UpDown},
        {"combo", ControlKind::Combo},   {"list", ControlKind::List},
        {"tree", ControlKind::Tree},     {"listview", ControlKind::ListView},
        {"tab", ControlKind::Tab}};
    return kinds;
}

bool isStyleWord(const std::string& w) {
    if (w.empty() || w[0] < 'a' || w[0] > 'z') return false;
    for (char c : w)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

const std::set<std::string>& keywords() {
    // clang-format off
    static const std::set<std::string> words = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
        "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
        "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
        "co_return", "co_yield", "decltype", "default", "delete", "do", "double",
        "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
        "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
        "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
        "protected", "public", "register", "reinterpret_cast", "requires", "return", "short",
        "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
        "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid",
        "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t",
        "while", "xor", "xor_eq"};
    // clang-format on
    return words;
}

// Compared by ASCII range, so the answer does not hang on the locale, and a byte of a UTF-8
// sequence is simply no letter.
bool letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Strips the same characters the line splitter takes as blanks, so a line that is not empty
// afterwards gives at least one token; readLine counts on that when it looks at t[0]. The carriage
// return of a CRLF line goes here too.
std::string trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// Pop-ups stand at most this many levels below their menu.
constexpr std::size_t kMaxMenuDepth = 16;

// The name of the constant the ids header gives the module's name.
constexpr const char* kModuleConstant = "kModule";

// Keeps only references to the ResourceTexts it fills, which must outlive it. read() may be called
// for several sources, and checkPictures() belongs after the last. An exception leaves the entries
// stored so far in place, so the result is complete only when no call threw.
class Reader {
  public:
    explicit Reader(ResourceTexts& r) : m_(r.module), names_(r.names) {}

    void read(const SourceText& src) {
        file_ = src.name;
        line_ = 0;
        std::string_view text = src.text;
        // A UTF-8 byte order mark would otherwise stick to the first word and make it unknown.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        while (!text.empty()) {
            ++line_;
            std::size_t eol = text.find('\n');
            std::string line = trim(text.substr(0, eol));
            text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
            // Skipped inside blocks as well, so a line of a string table that begins with # is no
            // entry. The line has been counted already, which keeps the places in messages right.
            if (line.empty() || line[0] == '#') continue;
            try {
                readLine(line);
            } catch (const std::invalid_argument& e) {
                fail(e.what());
            }
        }
        if (block_ != Block::None)
            throw ResourceError(file_ + ":" + std::to_string(openedAt_) + ": `" + opened_ +
                                "` has no `end`");
    }

    // Every picture a template names is one of the module's: an icon (or a cursor, which an
    // icon static shows as well) for a control with the `icon` style, a bitmap for any other.
    // Checked once all texts are read, since a picture may be listed after the dialog using it.
    void checkPictures() const {
        for (const PictureUse& u : pictureUses_) {
            const bool found = u.icon ? m_.icons.count(u.picture) || m_.cursors.count(u.picture)
                                      : m_.bitmaps.count(u.picture) > 0;
            if (!found)
                throw ResourceError(u.where + ": control " + std::to_string(u.control) +
                                    " of dialog " + std::to_string(u.dialog) + " names " +
                                    (u.icon ? "icon" : "bitmap") + " " + std::to_string(u.picture) +
                                    ", which the module does not have");
        }
    }

  private:
    // What the next line belongs to. Blocks do not nest; pop-ups are tracked on menus_ while the
    // block stays Menu.
    enum class Block { None, Strings, Dialog, Menu };

    [[noreturn]] void fail(const std::string& message) const {
        throw ResourceError(here() + ": " + message);
    }
    std::string here() const { return file_ + ":" + std::to_string(line_); }

    // Takes the whole word as a decimal int or fails: 12x leaves p before the end, 99999999999
    // sets ec, and from_chars refuses a leading +. A minus sign passes, so callers that need a
    // range check it themselves.
    int number(const Token& t, const char* what) const {
        int v = 0;
        auto [p, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
        if (t.quoted || t.text.empty() || ec != std::errc() || p != t.text.data() + t.text.size())
            fail(std::string(what) + " expected, found \"" + t.text + "\"");
        return v;
    }

    // A library text: UTF-8 in, Windows-1251 out; a character 1251 cannot hold is an error.
    std::string libraryText(const std::string& utf8) const {
        std::string cp = plat::text::cp(utf8);
        // Converting back and comparing finds a character that did not survive, without needing to
        // know what cp puts in its place.
        if (plat::text::u8(cp) != utf8) fail("\"" + utf8 + "\" has a character Windows-1251 lacks");
        return cp;
    }

    const Token& quotedText(const std::vector<Token>& t, std::size_t i, const char* what) const {
        if (i >= t.size() || !t[i].quoted) fail(std::string(what) + " expected as a quoted text");
        return t[i];
    }

    // An entry's own id, written `<id>` or `<name>=<id>`.
    struct EntryId {
        int id = 0;
        std::string name;  // "" when the id has none
    };

    // For kStrTitle=1001 the split at the first = gives the name kStrTitle and the number 1001; a
    // plain 1001 leaves the name empty. In a=b=3 the number would be b=3 and is refused, and =5
    // fails for its empty name.
    EntryId entryId(const Token& t, const std::string& kind) const {
        const std::string what = kind + " id";
        std::size_t eq = t.quoted ? std::string::npos : t.text.find('=');
        EntryId e = eq == std::string::npos
                        ? EntryId{number(t, what.c_str()), {}}
                        : EntryId{number({t.text.substr(eq + 1), false}, what.c_str()),
                                  t.text.substr(0, eq)};
        // Windows takes resource ids as unsigned 16-bit numbers; a negative one names nothing.
        if (e.id < 0) fail(what + " " + std::to_string(e.id) + " is negative");
        if (eq == std::string::npos) return e;
        if (!isIdName(e.name))
            fail("\"" + e.name + "\" is no name for " + kind + " " + std::to_string(e.id) +
                 " (a C++ identifier that starts with a letter and is no keyword)");
        if (e.name == kModuleConstant)
            fail("\"" + e.name + "\" is the name of the module's own constant");
        return e;
    }

    // Ids are unique within their kind, names within the module over all kinds.
    void define(const std::string& kind, const EntryId& e) {
        std::string key = kind + " " + std::to_string(e.id);
        // emplace leaves an existing entry alone and returns it, so the message can name the first
        // place. The kind is part of the key: string 1001 and dialog 1001 do not clash.
        auto [it, fresh] = seen_.emplace(key, here());
        if (!fresh) fail(key + " is already defined at " + it->second);
        if (e.name.empty()) return;
        auto [named, freshName] = namedAt_.emplace(e.name, key + " at " + here());
        if (!freshName) fail("name " + e.name + " is already given to " + named->second);
        names_.push_back({kind, e.name, e.id});
    }

    void open(Block b, const std::string& line) {
        block_ = b;
        opened_ = line;
        openedAt_ = line_;
    }

    void readLine(const std::string& line) {
        // Comes before the split because a string's text may be bare: 1001 say "hi"! is a valid
        // entry, but splitLine would reject it for the character after the closing quote.
        if (block_ == Block::Strings) return stringEntry(line);
        std::vector<Token> t = splitLine(line);
        // A quoted first token counts as an empty word, so "end" in quotes neither closes a block
        // nor starts an entry.
        const std::string& word = t[0].quoted ? std::string() : t[0].text;
        if (block_ == Block::Dialog) {
            if (word == "end" && t.size() == 1) {
                block_ = Block::None;
                return;
            }
            return control(t);
        }
        if (block_ == Block::Menu) return menuLine(t, word);

        if (word == "strings" && t.size() == 1) return open(Block::Strings, line);
        if (word == "dialog") return dialogHead(t, line);
        if (word == "menu") {
            if (t.size() != 2) fail("menu <id> expected");
            EntryId e = entryId(t[1], "menu");
            // Done before the table is touched, so a repeated id fails instead of adding items to
            // the first menu.
            define("menu", e);
            MenuTemplate& menu = m_.menus[e.id];
            menu.id = e.id;
            // Starts the stack anew with the menu's own item list. The address stays good because
            // a std::map does not move its values when others are inserted.
            menus_.assign(1, &menu.items);
            return open(Block::Menu, line);
        }
        // Pictures, icons and cursors: an id and the name of a file, each kind its own ids.
        const std::pair<const char*, std::map<int, std::string>*> files[] = {
            {"bitmap", &m_.bitmaps}, {"icon", &m_.icons}, {"cursor", &m_.cursors}};
        for (const auto& [kind, map] : files) {
            if (word != kind) continue;
            const std::string what = kind;
            // The file name may be bare or quoted, so one with blanks can be given as "my
            // logo.bmp". The file is not opened here.
            if (t.size() != 3) fail(what + " <id> <file> expected");
            EntryId e = entryId(t[1], what);
            define(what, e);
            (*map)[e.id] = t[2].text;
            return;
        }
        fail("unknown line \"" + line +
             "\" (expected strings, dialog, menu, bitmap, icon or cursor)");
    }

    // <id> <text>: the rest of the line with escapes, or one quoted text.
    void stringEntry(const std::string& line) {
        if (line == "end") {
            block_ = Block::None;
            return;
        }
        // The id goes up to the first blank. Without one, gap is npos: the whole line is the id
        // and the text counts as missing.
        std::size_t gap = line.find_first_of(" \t");
        EntryId e = entryId({line.substr(0, gap), false}, "string");
        std::string rest = gap == std::string::npos ? std::string() : trim(line.substr(gap));
        if (rest.empty())
            fail("the text of string " + std::to_string(e.id) + " is missing (\"\" for none)");
        std::string text;
        // Quotes keep the blanks at the ends, which trim takes from a bare text, and are the way
        // to give an empty one. A bare text that must begin with a quote escapes it as \".
        if (rest[0] == '"') {
            auto t = splitLine(rest);
            if (t.size() != 1) fail("one quoted text expected after the string id");
            text = t[0].text;
        } else {
            text = unescape(rest);
        }
        define("string", e);
        m_.strings[e.id] = libraryText(text);
    }

    // dialog <id> <cx> <cy> "<caption>" [style...]
    void dialogHead(const std::vector<Token>& t, const std::string& line) {
        if (t.size() < 5) fail("dialog <id> <cx> <cy> \"<caption>\" [style...] expected");
        EntryId e = entryId(t[1], "dialog");
        // Filled apart and moved into the module only once the whole line has been read and the id
        // is known to be new.
        DialogTemplate d;
        d.id = e.id;
        d.cx = number(t[2], "dialog width");
        d.cy = number(t[3], "dialog height");
        d.caption = libraryText(quotedText(t, 4, "the dialog's caption").text);
        for (std::size_t i = 5; i < t.size(); ++i) d.styles.push_back(style(t[i]));
        define("dialog", e);
        // control() adds to the dialog through this pointer; a std::map keeps its values in place,
        // so it stays valid while the block is open.
        dialog_ = &(m_.dialogs[e.id] = std::move(d));
        open(Block::Dialog, line);
    }

    std::string style(const Token& t) const {
        if (t.quoted || !isStyleWord(t.text))
            fail("style word expected (lower-case letters and digits), found \"" + t.text + "\"");
        return t.text;
    }

    // <kind> <id> "<text>" <x> <y> <cx> <cy> [style...] [limit=<n>] [picture=<n>]
    void control(const std::vector<Token>& t) {
        const char* usage = "<kind> <id> \"<text>\" <x> <y> <cx> <cy> [style...] expected";
        if (t.size() < 7) fail(usage);
        auto kind = controlKinds().find(t[0].text);
        if (t[0].quoted || kind == controlKinds().end())
            fail("unknown control kind \"" + t[0].text + "\"");
        ControlTemplate c;
        c.kind = kind->second;
        // Read with number() and not entryId(): a control id takes no name and may be negative.
        c.id = number(t[1], "control id");
        c.text = libraryText(quotedText(t, 2, "the control's text").text);
        c.x = number(t[3], "x");
        c.y = number(t[4], "y");
        c.cx = number(t[5], "width");
        c.cy = number(t[6], "height");
        for (std::size_t i = 7; i < t.size(); ++i) {
            const std::string& w = t[i].text;
            // For limit=255 the six characters of the prefix are cut and 255 is read. A quoted
            // "limit=255" is no option; it falls through to style(), which refuses it.
            if (!t[i].quoted && w.rfind("limit=", 0) == 0) {
                c.limit = number({w.substr(6), false}, "text limit");
                if (c.limit < 0) fail("text limit " + std::to_string(c.limit) + " is negative");
            } else if (!t[i].quoted && w.rfind("picture=", 0) == 0)
                c.picture = number({w.substr(8), false}, "picture id");
            else
                c.styles.push_back(style(t[i]));
        }
        // A picture id of 0 counts as none. The use is recorded after the option loop because icon
        // may stand before or after picture=, and it decides which tables checkPictures()
        // searches.
        if (c.picture)
            pictureUses_.push_back(
                {here(), dialog_->id, c.id, c.picture,
                 std::find(c.styles.begin(), c.styles.end(), "icon") != c.styles.end()});
        // Labels share the id -1, as they do on the platform; every other id is one control.
        if (c.id != -1)
            for (const auto& other : dialog_->controls)
                if (other.id == c.id)
                    fail("control " + std::to_string(c.id) + " is already in dialog " +
                         std::to_string(dialog_->id));
        dialog_->controls.push_back(std::move(c));
    }

    // popup "<text>" [flags] ... end | item <command> "<text>" [flags] | separator | end
    void menuLine(const std::vector<Token>& t, const std::string& word) {
        // The innermost open list: entries go to the last pop-up opened until its end, then to its
        // parent again.
        std::vector<MenuItem>& items = *menus_.back();
        if (word == "end" && t.size() == 1) {
            if (items.empty())
                fail(menus_.size() > 1 ? "a popup with no items" : "a menu with no items");
            menus_.pop_back();
            // Popping the menu's own list empties the stack and closes the block; the end of a
            // pop-up leaves the block open.
            if (menus_.empty()) block_ = Block::None;
            return;
        }
        if (word == "separator" && t.size() == 1) {
            MenuItem s;
            s.separator = true;
            items.push_back(s);
            return;
        }
        MenuItem item;
        std::size_t flagsFrom = 0;
        if (word == "item") {
            if (t.size() < 3) fail("item <command> \"<text>\" [grayed] [checked] [break] expected");
            item.command = number(t[1], "command");
            item.text = libraryText(quotedText(t, 2, "the item's text").text);
            flagsFrom = 3;
        } else if (word == "popup") {
            if (t.size() < 2) fail("popup \"<text>\" [grayed] [break] expected");
            item.text = libraryText(quotedText(t, 1, "the popup's text").text);
            flagsFrom = 2;
        } else {
            fail("item, popup, separator or end expected in a menu");
        }
        for (std::size_t i = flagsFrom; i < t.size(); ++i) {
            const std::string& f = t[i].text;
            if (t[i].quoted) fail("a flag expected, found a text");
            if (f == "grayed")
                item.grayed = true;
            else if (f == "checked")
                item.checked = true;
            else if (f == "break")
                item.columnBreak = true;
            else
                fail("unknown menu flag \"" + f + "\" (grayed, checked, break)");
        }
        items.push_back(std::move(item));
        // The stack holds the menu as well, so its size is the level of the pop-up being opened: 1
        // for one directly in the menu. At 16 the pop-up is still taken, at 17 it fails.
        if (word == "popup") {
            // Menus a person uses are a few levels deep; the compiled table grows with the
            // square of the depth.
            if (menus_.size() > kMaxMenuDepth)
                fail("pop-ups nested deeper than " + std::to_string(kMaxMenuDepth) + " levels");
            // Points into the parent's vector, which could move its elements if it grew. It does
            // not grow while the pop-up is open, because lines go to menus_.back() alone, and the
            // pointer is popped before the parent takes another item.
            menus_.push_back(&items.back().items);
        }
    }

    Module& m_;
    std::vector<NamedId>& names_;
    std::string file_;
    int line_ = 0;
    Block block_ = Block::None;
    std::string opened_;
    int openedAt_ = 0;
    DialogTemplate* dialog_ = nullptr;
    std::vector<std::vector<MenuItem>*> menus_;   // the open menu and its open popups
    std::map<std::string, std::string> seen_;     // "string 1001" -> where it was defined
    std::map<std::string, std::string> namedAt_;  // "kStrTitle" -> "string 1001 at a.txt:3"
    // The pictures the templates name, where they name them.
    struct PictureUse {
        // Kept as text because the check runs after reading, when here() would give the last line
        // read.
        std::string where;
        int dialog = 0, control = 0, picture = 0;
        bool icon = false;
    };
    std::vector<PictureUse> pictureUses_;
};

}  // namespace

ResourceTexts readResources(const std::string& module, const std::vector<SourceText>& sources) {
    ResourceTexts r;
    r.module.name = module;
    Reader reader(r);
    for (const auto& s : sources) reader.read(s);
    reader.checkPictures();
    return r;
}

// kStr_1 passes; _x, 1a and class do not. main asks it about the namespace of the ids header too,
// so a nested a::b is refused.
bool isIdName(const std::string& name) {
    if (name.empty() || !letter(name[0])) return false;
    for (char c : name)
        if (!(letter(c) || (c >= '0' && c <= '9') || c == '_')) return false;
    return !keywords().count(name);
}

namespace {

// Takes the bytes from the highest down: 36 01 00 00 gives 0x136, that is 310. The cast to
// unsigned char stops a byte from 0x80 up from turning negative and filling the upper bits. The
// caller must make sure that at + 3 lies inside b.
std::uint32_t littleEndian32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

namespace {

struct PictureFile {
    std::filesystem::path path;
    std::string bytes;
};

// The picture file `name` of a `kind` (bitmap, icon) of id `id`, read from the module's folder;
// nothing when the file is not there (the picture stays a name only).
std::optional<PictureFile> pictureFile(const std::filesystem::path& folder, const std::string& name,
                                       const char* kind, int id) {
    // A picture ships in the module's folder: a name that leads out of it is refused.
    const std::filesystem::path rel = std::filesystem::path(name).lexically_normal();
    // The test is on the normalised path: icons/../a.bmp becomes a.bmp and passes,
    // icons/../../a.bmp becomes ../a.bmp and fails. An empty name is refused as well.
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..")
        throw ResourceError((folder / name).string() + ": the file of " + kind + " " +
                            std::to_string(id) + " lies outside the module's folder");
    const std::filesystem::path file = folder / rel;
    std::error_code ec;
    // With ec a failed lookup answers false instead of throwing, so whatever is no regular file,
    // such as a folder, counts as not there.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream f(file, std::ios::binary);
    std::ostringstream all;
    // An empty file ends here too: inserting a buffer that yields no characters sets the stream's
    // fail bit.
    if (!(f && (all << f.rdbuf())))
        throw ResourceError(file.string() + ": cannot read the file of " + kind + " " +
                            std::to_string(id));
    return PictureFile{file, all.str()};
}

std::uint32_t littleEndian16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8);
}

}  // namespace

// Needs a module whose picture names are already read, and stores the bytes of each file found,
// unchanged, under the id of its name. A file that is not there leaves no entry. Throws at the
// first file that does not fit; those before it are then already stored.
void readPictureFiles(Module& m, const std::filesystem::path& folder) {
    for (const auto& [id, name] : m.bitmaps) {
        std::optional<PictureFile> f = pictureFile(folder, name, "bitmap", id);
        if (!f) continue;
        const std::string& b = f->bytes;
        // The file header (14 bytes) and at least the size field of the info header; the
        // header's file size must be the file's.
        if (b.size() < 18 || b.compare(0, 2, "BM") != 0 || littleEndian32(b, 2) != b.size())
            throw ResourceError(f->path.string() + ": the file of bitmap " + std::to_string(id) +
                                " is no Windows bitmap");
        m.bitmapFiles[id] = std::move(f->bytes);
    }
    // Icons and cursors: the directory, reserved 0, type 1 (an icon) or 2 (a cursor), at least
    // one image, and its entries there.
    const struct {
        const char* kind;
        std::uint32_t type;
        // References into m, so the one loop below reads and fills the right pair of tables for
        // each kind.
        const std::map<int, std::string>& names;
        std::map<int, std::string>& files;
    } directories[] = {{"icon", 1, m.icons, m.iconFiles}, {"cursor", 2, m.cursors, m.cursorFiles}};
    for (const auto& d : directories)
        for (const auto& [id, name] : d.names) {
            std::optional<PictureFile> f = pictureFile(folder, name, d.kind, id);
            if (!f) continue;
            const std::string& b = f->bytes;
            // The test for 6 bytes guards the reads at 0, 2 and 4. Each entry takes 16 bytes after
            // those 6, so a file with 2 images needs at least 38. The images themselves are not
            // looked at.
            if (b.size() < 6 || littleEndian16(b, 0) != 0 || littleEndian16(b, 2) != d.type ||
                littleEndian16(b, 4) == 0 || b.size() < 6 + 16 * std::size_t{littleEndian16(b, 4)})
                throw ResourceError(f->path.string() + ": the file of " + d.kind + " " +
                                    std::to_string(id) + " is no Windows " + d.kind);
            d.files[id] = std::move(f->bytes);
        }
}

}  // namespace rescomp
