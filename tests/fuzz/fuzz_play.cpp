// Scenarios written while they play, through the host program's player with both libraries
// linked in. Each time something waits for the person, the input's next bytes choose what the
// person does among the lines that fit what waits (plat::user::whatWaits(): the controls of a
// dialog or property sheet, the buttons of a message box, the files of a chooser, the items of a
// pop-up menu, the cursor of a running process, and at the host the library's menu, the buttons
// of every open library window (the hot-point window's among them), the placed symbols and the
// host's own verbs), and fill the line's placeholders. When the input is used up, or after
// kMaxLines lines, the person gives up and the run ends as the host program ends it: its end of
// work closes the library's windows and unloads the library.
//
// The library is linked, not loaded: its unload is what the end of its global objects does, and
// from then on a call of the host into it (an entry point, or a method of an object interface
// the library handed out) stands for a call into code that is gone. The target stops with a
// message then, where the host program would crash.
//
// A line that what waits lists and that does not fit it stops the target as well: the
// description and the person who plays it disagree; so does an `expect` line it lists for a
// disabled control that does not hold. A line that fits and is refused (a text chosen for
// `select <id> "<text>"` that names no item) ends the play as the host program ends it, with
// its error: an outcome like any other. So does a run the host program fails for a
// breach of the host's protocol (a group left open when a command ends, an interface released
// too often, ...), which a real host would not forgive.
//
// Every input plays from the same start: a home of the process's own made afresh (drive L: a
// fresh copy of the shipped data, nothing else), an empty registry, the window model and the
// host reset, and the library as just loaded. With FUZZ_PLAY_ECHO set, the lines written and the
// run's log go to standard error, so that an input can be read as the scenario it plays (and
// played by the host program).
//
// The seeds are made by the target from scenarios of what waits, seeds/play/*.scn (where each
// input that made the target fail is kept as the scenario it played, since the meaning of an
// input's bytes changes with what waits): it plays the scenario, finds for each line the choice
// and the filling that write it, plays the bytes found again and writes them when they write
// the same lines. seeds/make-seeds makes them all; one is made by
//   FUZZ_PLAY_SEED=tests/fuzz/seeds/play/NAME.scn
//   FUZZ_PLAY_SEED_OUT=tests/fuzz/corpus/play/NAME.bin build/bin/fuzz_play /dev/null
// (the corpus runner of a build without ORVW_FUZZ; the libFuzzer program wants a file of any
// bytes in place of /dev/null).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/orvw_app.h"
#include "dispatch/element_ids.h"
#include "fs/drives.h"
#include "host/lib_obj_interface.h"
#include "host/session.h"
#include "host_entry.h"
#include "player.h"
#include "registry/registry.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/waiting.h"
#include "win/reset.h"

namespace {

namespace stdfs = std::filesystem;
using plat::user::Waiting;
using plat::user::WaitingEntry;

// The most lines one input writes: enough for a symbol placed from a catalogue, edited in its
// dialogs, selected and dragged by its hot points several times over.
constexpr int kMaxLines = 200;

// ---- The library as the host program loads and unloads it ----

// Whether the library is loaded: from the start of a run to its unload at the end of work.
bool g_loaded = false;

void whileLoaded(const char* what) {
    if (g_loaded) return;
    std::fprintf(stderr, "fuzz_play: the host calls %s after the library was unloaded\n", what);
    std::abort();
}

// The host's view of an object interface the library handed out: every method is a call into
// the library, allowed only while it is loaded.
class GuardedObject final : public plat::host::LibObjInterface {
  public:
    explicit GuardedObject(plat::host::LibObjInterface* inner) : inner_(inner) {}

    std::uint32_t QueryInterface(const void* riid, void** out) override {
        whileLoaded("QueryInterface of an object interface");
        void* got = nullptr;
        const std::uint32_t r = inner_->QueryInterface(riid, &got);
        if (out) *out = got == inner_ ? this : got;
        return r;
    }
    std::uint32_t AddRef() override {
        whileLoaded("AddRef of an object interface");
        return inner_->AddRef();
    }
    std::uint32_t Release() override {
        whileLoaded("Release of an object interface");
        const std::uint32_t left = inner_->Release();
        if (left == 0) delete this;
        return left;
    }
    std::uint32_t BeginDrag(std::int32_t index) override {
        whileLoaded("BeginDrag of an object interface");
        return inner_->BeginDrag(index);
    }
    std::uint32_t EndDrag(std::int32_t index, std::int32_t keep) override {
        whileLoaded("EndDrag of an object interface");
        return inner_->EndDrag(index, keep);
    }
    std::uint32_t GetPoint(void* record, std::int32_t index) override {
        whileLoaded("GetPoint of an object interface");
        return inner_->GetPoint(record, index);
    }
    std::uint32_t Drag(const void* point, std::int32_t index) override {
        whileLoaded("Drag of an object interface");
        return inner_->Drag(point, index);
    }
    std::uint32_t GetCaption(std::int32_t index, const char** out) override {
        whileLoaded("GetCaption of an object interface");
        return inner_->GetCaption(index, out);
    }
    std::uint32_t Reserved8(std::uint32_t a) override {
        whileLoaded("a method of an object interface");
        return inner_->Reserved8(a);
    }
    std::uint32_t Reserved9(std::uint32_t a, std::uint32_t b) override {
        whileLoaded("a method of an object interface");
        return inner_->Reserved9(a, b);
    }

  private:
    plat::host::LibObjInterface* inner_;
};

const char* guardedName() {
    whileLoaded("LIBRARYNAME");
    return LIBRARYNAME();
}
std::int32_t guardedMenuId() {
    whileLoaded("LIBRARYID");
    return LIBRARYID();
}
void guardedEntry(std::uint32_t command) {
    whileLoaded("LIBRARYENTRY");
    LIBRARYENTRY(command);
}
void guardedObjInterface(std::int32_t type, std::uint32_t symbolId, void** out) {
    whileLoaded("LibObjInterfaceEntry");
    void* given = nullptr;
    LibObjInterfaceEntry(type, symbolId, &given);
    if (given && out) *out = new GuardedObject(static_cast<plat::host::LibObjInterface*>(given));
}

// The library's file loaded: its application object made as at load time, which starts it.
void loadLibrary() {
    orvw::theApp.~COrvwApp();
    new (&orvw::theApp) orvw::COrvwApp();
    orvw::theApp.InitInstance();
    g_loaded = true;
}

// The library's file unloaded: what its global objects do as they end (the application ends,
// its windows go).
void unloadLibrary() {
    orvw::theApp.ExitInstance();
    orvw::theApp.m_pOrvwWnd.reset();
    orvw::theApp.ReleaseWindows();
    g_loaded = false;
}

const limbor::LinkedLibrary kLibrary{&guardedName, &guardedMenuId, &guardedEntry,
                                     &guardedObjInterface, &unloadLibrary};

// ---- The clean start ----

// The process's own home: the host, the registry and the library's drives all lie in it. It
// goes when the process ends. It lies below LIMBOR_HOME (scripts/fuzz gives each target one on
// the memory file system), else in the memory file system where there is one, else in the
// temporary folder: every file the host replaces is flushed to its disk, dozens a run (each
// change of the registry rewrites its hive), which costs nothing in memory.
struct Home {
    stdfs::path folder;
    Home() {
        const char* given = std::getenv("LIMBOR_HOME");
        std::error_code ec;
        const stdfs::path base =
            given && *given ? stdfs::path(given)
            : stdfs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                ? stdfs::path("/dev/shm")
                : stdfs::temp_directory_path();
        folder = stdfs::absolute(base / ("fuzz-play-" + std::to_string(::getpid())));
        stdfs::remove_all(folder);
        stdfs::create_directories(folder);
        ::setenv("LIMBOR_HOME", folder.c_str(), 1);
    }
    ~Home() {
        std::error_code ec;
        stdfs::remove_all(folder, ec);
    }
};

const Home& home() {
    static const Home h;
    return h;
}

stdfs::path playFolder() {
    return home().folder / "play";
}

// The build's copy of the shipped data, read once: each folder and file by its path below the
// data folder, with the file's bytes.
struct ShippedEntry {
    stdfs::path relative;
    bool folder;
    std::string bytes;
};

const std::vector<ShippedEntry>& shippedData() {
    static const std::vector<ShippedEntry> entries = [] {
        std::vector<ShippedEntry> all;
        const stdfs::path root = ORVW_SHIPPED_DATA;
        for (const auto& e : stdfs::recursive_directory_iterator(root)) {
            ShippedEntry entry{e.path().lexically_relative(root), e.is_directory(), {}};
            if (!entry.folder) {
                std::ifstream in(e.path(), std::ios::binary);
                entry.bytes.assign(std::istreambuf_iterator<char>(in), {});
            }
            all.push_back(std::move(entry));
        }
        return all;
    }();
    return entries;
}

// Everything of earlier inputs is forgotten: the home holds its configuration, drive L: as
// shipped and an empty scenario; the registry holds no key. The files are written by the
// streams, which go on where the fuzzer's timer interrupts a call (the file system's own copy
// gives up there).
void cleanStart() {
    const stdfs::path& folder = home().folder;
    for (const auto& e : stdfs::directory_iterator(folder))
        if (e.path().filename() != "registry") stdfs::remove_all(e.path());
    stdfs::create_directories(folder / "l");
    for (const ShippedEntry& e : shippedData()) {
        if (e.folder)
            stdfs::create_directories(folder / "l" / e.relative);
        else
            std::ofstream(folder / "l" / e.relative, std::ios::binary)
                .write(e.bytes.data(), static_cast<std::streamsize>(e.bytes.size()));
    }
    std::ofstream(folder / "limbor.ini") << "[drives]\nL = " << (folder / "l").string() << "\n";
    stdfs::create_directories(playFolder());
    std::ofstream(playFolder() / "play.scn").flush();

    using plat::registry::HiveId;
    for (HiveId hive : {HiveId::CurrentUser, HiveId::LocalMachine}) {
        const plat::registry::Key root = plat::registry::registry().root(hive);
        for (const std::string& name : root.subKeyNames()) root.deleteSubKey(name);
    }
    plat::win::resetModel();
    plat::host::resetHost();
    plat::fs::resetDrives();
    plat::user::journal().clear();
    plat::user::setCurrent(nullptr);
    loadLibrary();
}

// ---- The lines, written from what waits ----

// The input's bytes as the person's choices, taken from the front.
class Choices {
  public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool usedUp() const { return at_ >= size_; }
    // The next byte; 0 once the input is used up.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // One of `n` (n > 0): one byte, two where there are more than 256 to choose from; none
    // where there is no choice.
    std::size_t pick(std::size_t n) {
        if (n <= 1) return 0;
        std::size_t v = byte();
        if (n > 256) v = v << 8 | byte();
        return v % n;
    }
    template <class T, std::size_t N>
    const T& among(const T (&table)[N]) {
        return table[pick(N)];
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The bytes that make pick(n) choose `k`.
std::vector<std::uint8_t> picking(std::size_t k, std::size_t n) {
    if (n <= 1) return {};
    if (n > 256) return {static_cast<std::uint8_t>(k >> 8), static_cast<std::uint8_t>(k)};
    return {static_cast<std::uint8_t>(k)};
}

// Texts a person types that tell the libraries' readers apart: numbers at and past their
// bounds, fractions in both notations, letters of both alphabets, quotes, a text past every
// field's length.
const std::string kTexts[] = {
    "",
    "0",
    "1",
    "-1",
    "2.5",
    "1,5",
    "10",
    "999",
    "65535",
    "65536",
    "2147483647",
    "-2147483648",
    "4294967296",
    "99999999999999999999",
    "1e5",
    "0x1F",
    ".",
    "-",
    "+5",
    "007",
    "abc",
    "A1.2",
    "К1",
    "Реле времени",
    "КМ1.3",
    "ёЁ№",
    " ",
    "x y",
    "%s%n%d",
    "\\",
    "\"",
    "a\"b\\c",
    "\xE2\x9C\x93",  // a letter Windows-1251 does not have
    std::string(40, '9'),
    std::string(300, 'W'),
};
static_assert(std::size(kTexts) < 0x80);

// Letters of the texts made up from the bytes; no slash, so that no text the libraries take
// as a file name reads as a Linux path out of the home.
const std::string_view kLetters[] = {
    "0", "1", "2", "3", "4", "5", "6", "7",  "8",  "9", "-", "+", ".", ",", " ",
    "a", "b", "x", "z", "R", "K", "_", "\\", "\"", "*", "?", ":", "%", "(", "#",
    "А", "Б", "В", "К", "М", "Я", "а", "б",  "в",  "к", "я", "ё", "№", "€",
};
// The most letters of a text made up.
constexpr std::size_t kMaxLetters = 24;

// Paths the host takes (inside the scenario's folder, which is the output folder too). A path
// that leads out of it is refused.
const char* const kHostPaths[] = {"a.lim",     "b.lim", "a.svg", "w.svg",
                                  "sub/c.lim", "c.lim", "x.txt", "../out.lim"};
// Paths a chooser answers with, on the drives of the home.
const char* const kChooserPaths[] = {
    "C:\\a.lim", "C:\\sub\\b.mqk", "L:\\orvw\\sys\\x.ept", "L:\\orvw\\new.zqj", "a.txt",
    "L:\\orvw",  "C:\\",           "Z:\\none\\f.mqk"};
const char* const kNames[] = {"n", "doc", "Схема 1", "x.y"};
const int kMilliseconds[] = {0, 1, 50, 100, 250, 500, 1000, 2000, 5000, 60000};

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// A text as a quoted scenario argument, whatever it holds.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A placeholder this writer does not know: it would never play the lines that have it.
[[noreturn]] void unknown(const std::string& pattern) {
    std::fprintf(stderr, "fuzz_play: a line with a placeholder of an unknown kind: %s\n",
                 pattern.c_str());
    std::abort();
}

// One choice among the lines that fit what waits: the line and its placeholders' values.
class Line {
  public:
    Line(const WaitingEntry* entry, plat::user::WaitingKind kind, const std::string& pattern)
        : entry_(entry),
          kind_(kind),
          pattern_(pattern),
          verb_(pattern.substr(0, pattern.find(' '))) {}

    // The line with every placeholder filled from the next bytes.
    std::string fill(Choices& c) const { return fillPart(pattern_, c); }

    // The bytes that fill the line so that it reads `wanted`, or nullopt when no filling does.
    std::optional<std::vector<std::uint8_t>> bytesFor(const std::string& wanted) const {
        for (const std::string& flat : expanded(pattern_)) {
            std::vector<std::uint8_t> bytes;
            if (match(flat, 0, wanted, 0, bytes)) return bytes;
        }
        return std::nullopt;
    }

  private:
    // The parts of a pattern: a literal letter, an optional part "[...]" (repeated when it
    // ends in " ..."), a placeholder "<name>" (with `"<text>"` and `<section>\<fragment>` as
    // one each).
    struct Part {
        enum Kind { Letter, Optional, Repeated, Placeholder, Count } kind;
        std::string text;  // the letter, the optional part's pattern, the placeholder's name
        std::size_t end;   // where the next part starts
    };

    Part partAt(const std::string& pattern, std::size_t i) const {
        // In an expanded pattern: how often the optional part there was taken.
        if (pattern[i] == kCount) return {Part::Count, pattern.substr(i + 1, 1), i + 2};
        if (pattern[i] == '[') {
            const std::size_t close = pattern.find(']', i);
            if (close == std::string::npos) unknown(pattern_);
            std::string inner = pattern.substr(i + 1, close - i - 1);
            constexpr std::string_view kMore = " ...";
            if (inner.size() > kMore.size() &&
                inner.compare(inner.size() - kMore.size(), kMore.size(), kMore) == 0) {
                inner.resize(inner.size() - kMore.size());
                return {Part::Repeated, inner, close + 1};
            }
            return {Part::Optional, inner, close + 1};
        }
        constexpr std::string_view kQuotedText = "\"<text>\"", kFragment = "<section>\\<fragment>";
        if (pattern.compare(i, kQuotedText.size(), kQuotedText) == 0)
            return {Part::Placeholder, "\"text\"", i + kQuotedText.size()};
        if (pattern.compare(i, kFragment.size(), kFragment) == 0)
            return {Part::Placeholder, "section\\fragment", i + kFragment.size()};
        if (pattern[i] != '<') return {Part::Letter, pattern.substr(i, 1), i + 1};
        const std::size_t close = pattern.find('>', i);
        if (close == std::string::npos) unknown(pattern_);
        return {Part::Placeholder, pattern.substr(i + 1, close - i - 1), close + 1};
    }

    std::string fillPart(const std::string& pattern, Choices& c) const {
        std::string out;
        for (std::size_t i = 0; i < pattern.size();) {
            const Part p = partAt(pattern, i);
            i = p.end;
            switch (p.kind) {
                case Part::Letter:
                    out += p.text;
                    break;
                case Part::Optional:
                    if (c.byte() & 1) out += fillPart(p.text, c);
                    trimEnd(out);
                    break;
                case Part::Repeated:
                    for (int k = c.byte() % 4; k > 0; --k) out += fillPart(p.text, c) + " ";
                    trimEnd(out);
                    break;
                case Part::Placeholder:
                    out += value(p.text, c);
                    break;
                case Part::Count:
                    break;
            }
        }
        return out;
    }

    // Marks the count of an optional part in an expanded pattern.
    static constexpr char kCount = '\x01';

    // `pattern` with each optional part taken as often as it can be (once, or up to three
    // times when it repeats): the parts written out, the count marked before them, and the
    // blanks before an optional part that is not taken dropped, as fillPart drops them.
    std::vector<std::string> expanded(const std::string& pattern) const {
        std::vector<std::string> out{""};
        for (std::size_t i = 0; i < pattern.size();) {
            const Part p = partAt(pattern, i);
            const std::string source = pattern.substr(i, p.end - i);
            i = p.end;
            if (p.kind != Part::Optional && p.kind != Part::Repeated) {
                for (std::string& o : out) o += source;
                continue;
            }
            std::vector<std::string> more;
            for (const std::string& o : out)
                for (int k = 0; k <= (p.kind == Part::Optional ? 1 : 3); ++k) {
                    std::string e = o;
                    if (k == 0)
                        while (!e.empty() && e.back() == ' ') e.pop_back();
                    e += kCount;
                    e += static_cast<char>('0' + k);
                    for (int n = 0; n < k; ++n) e += (n ? " " : "") + p.text;
                    more.push_back(e);
                }
            out = std::move(more);
        }
        return out;
    }

    static void trimEnd(std::string& s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
    }

    // The value of placeholder `name` from the next bytes.
    std::string value(const std::string& name, Choices& c) const {
        using K = plat::user::WaitingKind;
        if (name == "text") return plat::user::scenarioText(text(c));
        if (name == "\"text\"") return quoted(itemText(c));
        if (name == "section\\fragment") {
            // Each choice read by itself: the operands of one expression are read in the order
            // the compiler likes, and an input must play the same scenario whichever built it.
            const std::string section = c.among(kNames);
            const std::string fragment = c.among(kNames);
            return plat::user::scenarioText(section + "\\" + fragment);
        }
        if (name == "index") return std::to_string(c.pick(items()));
        if (name == "column") return std::to_string(c.pick(columns()));
        if (name == "number") return std::to_string(rangeNumber(c));
        if (name == "x" || name == "y" || name == "x1" || name == "y1" || name == "x2" ||
            name == "y2" || name == "dx" || name == "dy")
            return number(static_cast<std::int8_t>(c.byte()) * 2.5);
        if (name == "angle") return number(c.byte() % 24 * 15.0);
        if (name == "height") return number(1 + c.byte() % 10);
        if (name == "r" || name == "g" || name == "b") return std::to_string(c.byte());
        if (name == "milliseconds") return std::to_string(c.among(kMilliseconds));
        if (name == "name") return plat::user::scenarioText(c.among(kNames));
        if (name == "id" && verb_ == "element")
            return std::to_string(orvw2::elementIdAt(
                static_cast<int>(c.pick(static_cast<std::size_t>(orvw2::kElementCount)))));
        if (name == "n") return std::to_string(1 + c.pick(8));
        if (name == "path") {
            const bool atHost = kind_ == K::Host || verb_ == "picture";
            return plat::user::scenarioText(atHost ? c.among(kHostPaths) : c.among(kChooserPaths));
        }
        unknown(pattern_);
    }

    std::size_t items() const {
        return entry_ && !entry_->items.empty() ? entry_->items.size() : 4;
    }

    // A list view's columns, as its flag "columns N" gives them.
    std::size_t columns() const {
        if (entry_)
            for (const std::string& flag : entry_->flags)
                if (flag.rfind("columns ", 0) == 0) {
                    const long n = std::strtol(flag.c_str() + 8, nullptr, 10);
                    if (n > 0) return static_cast<std::size_t>(n);
                }
        return 1;
    }

    // A text: one of the telling ones, or one made of the next bytes' letters.
    static std::string text(Choices& c) {
        const std::uint8_t b = c.byte();
        if (b < 0x80) return kTexts[b % std::size(kTexts)];
        std::string t;
        for (std::size_t n = (b - 0x80u) % kMaxLetters; n > 0; --n)
            t += kLetters[c.pick(std::size(kLetters))];
        return t;
    }

    // For `select <id> "<text>"`: an item's text mostly (without a tree's indent), else any.
    // The line takes no empty text (an item without one is selected by its index): a blank
    // stands for it.
    std::string itemText(Choices& c) const {
        std::string t;
        if (entry_ && !entry_->items.empty() && (c.byte() & 3) != 0) {
            t = entry_->items[c.pick(entry_->items.size())];
            t.erase(0, t.find_first_not_of(' '));
        } else {
            t = text(c);
        }
        return t.empty() ? " " : t;
    }

    // An up-down position within the entry's range, at its bounds or just past them.
    int rangeNumber(Choices& c) const {
        long lo = -10, hi = 100;
        if (entry_)
            for (const std::string& flag : entry_->flags)
                if (flag.rfind("range ", 0) == 0) {
                    const std::size_t dots = flag.find("..");
                    if (dots == std::string::npos) continue;
                    lo = std::strtol(flag.c_str() + 6, nullptr, 10);
                    hi = std::strtol(flag.c_str() + dots + 2, nullptr, 10);
                }
        if (hi < lo) std::swap(lo, hi);
        switch (c.byte() % 8) {
            case 0:
                return static_cast<int>(lo);
            case 1:
                return static_cast<int>(hi);
            case 2:
                return static_cast<int>(lo - 1);
            case 3:
                return static_cast<int>(hi + 1);
            default:
                return static_cast<int>(
                    lo + static_cast<long>(c.pick(static_cast<std::size_t>(hi - lo + 1))));
        }
    }

    // The byte strings that could fill placeholder `name` where `wanted` goes on at `at`: for
    // most every value there is, for texts those that give the text written there.
    std::vector<std::vector<std::uint8_t>> candidates(const std::string& name,
                                                      const std::string& wanted,
                                                      std::size_t at) const {
        std::vector<std::vector<std::uint8_t>> out;
        const auto bytes = [&](std::size_t n) {
            if (n > 256)
                for (std::size_t k = 0; k < n; ++k) out.push_back(picking(k, n));
            else
                for (int b = 0; b < 256; ++b) out.push_back({static_cast<std::uint8_t>(b)});
        };
        if (name == "text" || name == "\"text\"") {
            std::vector<std::vector<std::uint8_t>> texts;
            for (std::size_t i = 0; i < std::size(kTexts); ++i)
                texts.push_back({static_cast<std::uint8_t>(i)});
            if (auto letters = spelled(written(wanted, at))) texts.push_back(*letters);
            if (name == "text") return texts;
            // An item's text, or any text.
            for (std::size_t k = 0; k < items(); ++k) {
                std::vector<std::uint8_t> v{1};
                for (std::uint8_t b : picking(k, items())) v.push_back(b);
                out.push_back(v);
            }
            for (auto& t : texts) {
                t.insert(t.begin(), 0);
                out.push_back(t);
            }
            return out;
        }
        if (name == "section\\fragment") {
            for (std::size_t a = 0; a < std::size(kNames); ++a)
                for (std::size_t b = 0; b < std::size(kNames); ++b)
                    out.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
            return out;
        }
        if (name == "index" || name == "column") {
            const std::size_t n = name == "index" ? items() : columns();
            for (std::size_t k = 0; k < n; ++k) out.push_back(picking(k, n));
            return out;
        }
        if (name == "number") {
            for (int b = 0; b < 4; ++b) out.push_back({static_cast<std::uint8_t>(b)});
            for (int b = 0; b < 256; ++b) out.push_back({4, static_cast<std::uint8_t>(b)});
            return out;
        }
        if (name == "id") {
            bytes(static_cast<std::size_t>(orvw2::kElementCount));
            return out;
        }
        bytes(1);
        return out;
    }

    // The text written at `at` of a line: a quoted one, or the rest of the line.
    static std::string written(const std::string& line, std::size_t at) {
        if (at >= line.size() || line[at] != '"') return line.substr(std::min(at, line.size()));
        std::string t;
        for (std::size_t i = at + 1; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            t += line[i];
        }
        return t;
    }

    // The bytes that make a text of kLetters read `t`, or nullopt.
    static std::optional<std::vector<std::uint8_t>> spelled(const std::string& t) {
        std::vector<std::uint8_t> v{0x80};
        for (std::size_t at = 0; at < t.size();) {
            std::size_t k = 0;
            while (k < std::size(kLetters) && t.compare(at, kLetters[k].size(), kLetters[k]) != 0)
                ++k;
            if (k == std::size(kLetters) || v.size() == kMaxLetters) return std::nullopt;
            v.push_back(static_cast<std::uint8_t>(k));
            at += kLetters[k].size();
        }
        v[0] = static_cast<std::uint8_t>(0x80 + v.size() - 1);
        return v;
    }

    // Whether the parts of the expanded `pattern` from `i` read `wanted` from `at` to its end;
    // the bytes that do it are appended to `bytes`.
    bool match(const std::string& pattern, std::size_t i, const std::string& wanted, std::size_t at,
               std::vector<std::uint8_t>& bytes) const {
        if (i >= pattern.size()) return at == wanted.size();
        const Part p = partAt(pattern, i);
        switch (p.kind) {
            case Part::Letter:
                return at < wanted.size() && wanted.compare(at, 1, p.text) == 0 &&
                       match(pattern, p.end, wanted, at + 1, bytes);
            case Part::Count:
                bytes.push_back(static_cast<std::uint8_t>(p.text[0] - '0'));
                if (match(pattern, p.end, wanted, at, bytes)) return true;
                bytes.pop_back();
                return false;
            case Part::Placeholder: {
                const std::size_t mark = bytes.size();
                for (const auto& candidate : candidates(p.text, wanted, at)) {
                    Choices c(candidate.data(), candidate.size());
                    const std::string v = value(p.text, c);
                    if (wanted.compare(at, v.size(), v) != 0) continue;
                    bytes.insert(bytes.end(), candidate.begin(), candidate.end());
                    if (match(pattern, p.end, wanted, at + v.size(), bytes)) return true;
                    bytes.resize(mark);
                }
                return false;
            }
            case Part::Optional:
            case Part::Repeated:
                break;  // written out by expanded()
        }
        return false;
    }

    const WaitingEntry* entry_;
    plat::user::WaitingKind kind_;
    std::string pattern_;
    std::string verb_;
};

// What the person can do now: each entry with its lines, and the thing as a whole with its own.
struct Options {
    std::vector<std::pair<const WaitingEntry*, const std::vector<std::string>*>> groups;
    explicit Options(const Waiting& w) {
        for (const WaitingEntry& e : w.entries)
            if (!e.lines.empty()) groups.emplace_back(&e, &e.lines);
        if (!w.lines.empty()) groups.emplace_back(nullptr, &w.lines);
    }
};

// The person's lines, each written when something waits for one. Every line takes one byte
// at least (for the choice among what waits), so that an input's end is where its lines end.
class Writer {
  public:
    Writer(Choices& choices, bool echo) : choices_(choices), echo_(echo) {}

    std::optional<std::string> next() {
        if (written_.size() >= kMaxLines || choices_.usedUp()) return std::nullopt;
        const Waiting w = plat::user::whatWaits();
        const Options o(w);
        if (o.groups.empty()) return std::nullopt;
        const std::size_t g = o.groups.size() <= 256 ? choices_.byte() % o.groups.size()
                                                     : choices_.pick(o.groups.size());
        const auto& [entry, lines] = o.groups[g];
        const std::string& pattern = (*lines)[choices_.pick(lines->size())];
        written_.push_back(Line(entry, w.kind, pattern).fill(choices_));
        if (echo_) std::cerr << "fuzz_play: " << written_.back() << '\n';
        return written_.back();
    }

    const std::vector<std::string>& written() const { return written_; }

  private:
    Choices& choices_;
    bool echo_;
    std::vector<std::string> written_;
};

// The bytes of an input that writes the lines of a scenario, found while the scenario plays:
// for each line, among what waits, the choice and the filling that write it.
class SeedMaker {
  public:
    explicit SeedMaker(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    std::optional<std::string> next() {
        if (taken_ >= lines_.size()) return std::nullopt;
        const std::string& wanted = lines_[taken_];
        const Waiting w = plat::user::whatWaits();
        const Options o(w);
        for (std::size_t g = 0; g < o.groups.size(); ++g) {
            const auto& [entry, lines] = o.groups[g];
            for (std::size_t l = 0; l < lines->size(); ++l) {
                auto fill = Line(entry, w.kind, (*lines)[l]).bytesFor(wanted);
                if (!fill) continue;
                std::vector<std::uint8_t> choice =
                    o.groups.size() <= 256 ? std::vector<std::uint8_t>{static_cast<std::uint8_t>(g)}
                                           : picking(g, o.groups.size());
                for (std::uint8_t b : picking(l, lines->size())) choice.push_back(b);
                bytes_.insert(bytes_.end(), choice.begin(), choice.end());
                bytes_.insert(bytes_.end(), fill->begin(), fill->end());
                return lines_[taken_++];
            }
        }
        std::cerr << "fuzz_play: no choice writes `" << wanted << "`; what waits:\n";
        for (const std::string& l : plat::user::listing(w)) std::cerr << l << '\n';
        std::exit(1);
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    bool allTaken() const { return taken_ == lines_.size(); }

  private:
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// What a failed run says when the line it failed on was one that what waited listed.
bool misfit(const std::string& err) {
    for (const char* words : {"does not fit what is waiting", "expects dialog", "unknown verb",
                              "`: expected ", "`: the line was not refused", " has control "})
        if (err.find(words) != std::string::npos) return true;
    return false;
}

// Plays the lines `source` writes from the clean start; answers the log and the errors.
std::pair<std::string, std::string> playWritten(
    std::function<std::optional<std::string>()> source) {
    cleanStart();
    limbor::PlayOptions options;
    options.scenario = playFolder() / "play.scn";
    options.outDir = playFolder();
    options.linked = &kLibrary;
    options.lines = std::move(source);
    std::ostringstream log, err;
    limbor::play(options, log, err);
    return {log.str(), err.str()};
}

// FUZZ_PLAY_SEED=SCENARIO FUZZ_PLAY_SEED_OUT=FILE: the input that writes the scenario's lines
// goes to FILE, once it has been played back and has written them again.
int makeSeed(const char* scenario, const char* out) {
    std::vector<std::string> lines;
    std::ifstream in(scenario);
    for (std::string line; std::getline(in, line);) {
        line.erase(0, line.find_first_not_of(" \t"));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    }
    SeedMaker maker(lines);
    const auto made = playWritten([&maker] { return maker.next(); });
    if (!maker.allTaken()) {
        std::cerr << "fuzz_play: the play ended before the scenario's end\n"
                  << made.first << made.second;
        return 1;
    }
    const std::vector<std::uint8_t> bytes = maker.bytes();
    Choices choices(bytes.data(), bytes.size());
    Writer writer(choices, false);
    playWritten([&writer] { return writer.next(); });
    if (writer.written() != lines) {
        std::cerr << "fuzz_play: played back, the input writes other lines:\n";
        for (const std::string& l : writer.written()) std::cerr << l << '\n';
        return 1;
    }
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::cerr << "fuzz_play: " << bytes.size() << " bytes for " << lines.size() << " lines\n";
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const char* scenario = std::getenv("FUZZ_PLAY_SEED")) {
        const char* out = std::getenv("FUZZ_PLAY_SEED_OUT");
        std::exit(out ? makeSeed(scenario, out) : 64);
    }
    const bool echo = std::getenv("FUZZ_PLAY_ECHO") != nullptr;
    const auto play = [&](bool echoing) {
        Choices choices(data, size);
        Writer writer(choices, echoing);
        auto [log, err] = playWritten([&writer] { return writer.next(); });
        if (echoing) std::cerr << log << err;
        if (misfit(err)) {
            std::fprintf(stderr, "fuzz_play: a line that what waits listed did not fit it:\n%s",
                         err.c_str());
            std::abort();
        }
        if (err.find("the library broke the host's protocol") != std::string::npos) {
            std::fprintf(stderr, "fuzz_play: %s", err.c_str());
            std::abort();
        }
        return std::make_pair(writer.written(), log + err);
    };
    const auto first = play(echo);
    // FUZZ_PLAY_TWICE (the corpus test sets it): the input is played again, which must write
    // the same lines and log the same; else something of a run outlived it, and an input found
    // by the fuzzer would not do alone what it did there.
    if (std::getenv("FUZZ_PLAY_TWICE")) {
        const auto second = play(false);
        if (second != first) {
            std::fprintf(stderr, "fuzz_play: played again, the input plays otherwise:\n%s\n%s",
                         first.second.c_str(), second.second.c_str());
            std::abort();
        }
    }
    return 0;
}
