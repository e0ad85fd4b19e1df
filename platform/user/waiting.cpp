#include "user/waiting.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "user/journal.h"

namespace plat::user {

namespace {

struct OpenScope {
    std::uint64_t key;
    WaitingKind kind;
    WaitingDescriber describe;
};

struct Scopes {
    std::vector<OpenScope> open;  // outermost first
    std::uint64_t next = 1;
};

Scopes& scopes() {
    static Scopes s;
    return s;
}

// A text in double quotes, with the quote and the backslash escaped as a scenario writes them
// and every control character written as an escape (a listing keeps one line an entry, and
// tells a stored CR LF, a lone LF and a lone CR apart).
std::string quote(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return escapeControls(out, LineBreaks::ToldApart) + "\"";
}

bool has(const std::vector<std::string>& words, const char* w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

// The texts in brackets, the `selected` one marked: ["a", *"b"].
std::string bracketed(const std::vector<std::string>& texts, int selected = -1) {
    std::string s = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) s += ", ";
        if (static_cast<int>(i) == selected) s += "*";
        s += quote(texts[i]);
    }
    return s + "]";
}

std::string entryText(const WaitingEntry& e) {
    if (e.kind == "no files") return "files: none";
    std::string s;
    if (e.kind == "window button")
        s = "window " + std::to_string(e.window) + " button " + std::to_string(e.id);
    else if (e.kind == "window menu item")
        s = "window " + std::to_string(e.window) + " menu item " + std::to_string(e.id);
    else if (e.kind == "window menu")
        s = "window " + std::to_string(e.window) + " menu " + std::to_string(e.id);
    else if (e.kind == "file" || e.kind == "folder" || e.kind == "font" || e.kind == "fragment")
        s = e.kind;
    else
        s = e.kind + " " + std::to_string(e.id);
    if (!e.label.empty()) s += " " + quote(e.label);
    if (!e.at.empty()) s += " at " + e.at;
    const bool holdsText = e.kind == "edit" || e.kind == "combo";
    if (!e.value.empty() || holdsText) s += " = " + quote(e.value);
    if (e.check >= 0) s += e.check == 0 ? " off" : e.check == 1 ? " on" : " grey";
    if (!e.items.empty() || e.kind == "list" || e.kind == "combo" || e.kind == "tree" ||
        e.kind == "listview") {
        s += " items " + bracketed(e.items, e.selected);
    }
    if (!e.headers.empty()) s += " headers " + bracketed(e.headers);
    if (!e.flags.empty()) {
        s += " (";
        for (std::size_t i = 0; i < e.flags.size(); ++i) s += (i ? ", " : "") + e.flags[i];
        s += ")";
    }
    if (!e.enabled) s += " disabled";
    if (!e.visible) s += " hidden";
    return s;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? " | " : "") + lines[i];
    return s;
}

// The number of columns a list view's flag "columns N" gives; 0 without it.
int columnsOf(const WaitingEntry& e) {
    for (const std::string& f : e.flags)
        if (f.rfind("columns ", 0) == 0) return std::atoi(f.c_str() + 8);
    return 0;
}

}  // namespace

const char* kindName(WaitingKind kind) {
    switch (kind) {
        case WaitingKind::None:
            return "nothing";
        case WaitingKind::Host:
            return "host";
        case WaitingKind::Dialog:
            return "dialog";
        case WaitingKind::Sheet:
            return "sheet";
        case WaitingKind::MessageBox:
            return "message box";
        case WaitingKind::FileChooser:
            return "file chooser";
        case WaitingKind::FolderChooser:
            return "folder chooser";
        case WaitingKind::ColourChooser:
            return "colour chooser";
        case WaitingKind::FontChooser:
            return "font chooser";
        case WaitingKind::Popup:
            return "pop-up menu";
        case WaitingKind::Process:
            return "process";
    }
    return "nothing";
}

const std::string* Waiting::fact(const std::string& name) const {
    for (const auto& [n, v] : facts)
        if (n == name) return &v;
    return nullptr;
}

WaitingScope::WaitingScope(WaitingKind kind, WaitingDescriber describe) : key_(scopes().next++) {
    scopes().open.push_back({key_, kind, std::move(describe)});
}

WaitingScope::~WaitingScope() {
    std::erase_if(scopes().open, [this](const OpenScope& s) { return s.key == key_; });
}

std::uint64_t waitsBegun() {
    return scopes().next - 1;
}

Waiting whatWaits() {
    const auto& open = scopes().open;
    if (open.empty()) return {};
    // The describer may open a scope of its own (it must not); a copy keeps it callable.
    const WaitingDescriber describe = open.back().describe;
    const WaitingKind kind = open.back().kind;
    const std::uint64_t key = open.back().key;
    Waiting w = describe();
    w.kind = kind;
    w.scope = key;
    return w;
}

std::optional<Waiting> whatWaits(std::initializer_list<WaitingKind> kinds) {
    const auto& open = scopes().open;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (std::find(kinds.begin(), kinds.end(), it->kind) == kinds.end()) continue;
        const WaitingDescriber describe = it->describe;
        const WaitingKind kind = it->kind;
        const std::uint64_t key = it->key;
        Waiting w = describe();
        w.kind = kind;
        w.scope = key;
        return w;
    }
    return std::nullopt;
}

std::string scenarioText(const std::string& utf8) {
    const bool plain = !utf8.empty() && utf8.front() != ' ' && utf8.back() != ' ' &&
                       utf8.front() != '\t' && utf8.back() != '\t' && utf8.front() != '"' &&
                       utf8 != "cancel" && escapeControls(utf8, LineBreaks::ToldApart) == utf8;
    return plain ? utf8 : quote(utf8);
}

void fitControl(WaitingEntry& e) {
    e.lines.clear();
    if (!e.visible) return;
    if (!e.enabled) {
        // The person cannot reach it; a scenario that means to show so says it.
        WaitingEntry reachable = e;
        reachable.enabled = true;
        fitControl(reachable);
        if (reachable.lines.empty()) return;
        e.lines.push_back("expect disabled " + std::to_string(e.id));
        for (const std::string& line : reachable.lines) e.lines.push_back("expect refused " + line);
        return;
    }
    const std::string id = std::to_string(e.id);
    const bool choices = !e.items.empty();
    if (e.kind == "button") {
        e.lines.push_back(e.id == 1 ? "ok" : "press " + id);
    } else if (e.kind == "radio") {
        e.lines.push_back("radio " + id);
    } else if (e.kind == "check") {
        e.lines.push_back("check " + id + " on");
        e.lines.push_back("check " + id + " off");
        if (has(e.flags, "3state")) e.lines.push_back("check " + id + " grey");
    } else if (e.kind == "edit") {
        if (!has(e.flags, "readonly")) e.lines.push_back("edit " + id + " <text>");
    } else if (e.kind == "updown") {
        e.lines.push_back("edit " + id + " <number>");
    } else if (e.kind == "combo") {
        if (!has(e.flags, "droplist")) e.lines.push_back("edit " + id + " <text>");
        if (choices) {
            e.lines.push_back("select " + id + " <index>");
            e.lines.push_back("select " + id + " \"<text>\"");
        }
    } else if (e.kind == "list" || e.kind == "tree" || e.kind == "listview") {
        if (choices) {
            e.lines.push_back("select " + id + " <index>");
            e.lines.push_back("select " + id + " \"<text>\"");
            // The mouse on a row, and on a cell of a list view of several columns.
            const bool cells = e.kind == "listview" && columnsOf(e) > 1;
            for (const char* verb : {"click ", "dclick ", "rclick "}) {
                e.lines.push_back(verb + id + " <index>");
                if (cells) e.lines.push_back(verb + id + " <index> <column>");
            }
        }
        e.lines.push_back("rclick " + id);
    } else if (e.kind == "tab") {
        if (choices) e.lines.push_back("select " + id + " <index>");
    }
}

Waiting chooserWaiting(WaitingKind kind, std::string what,
                       std::vector<std::pair<std::string, std::string>> facts,
                       const std::string& verb, const std::string& argument,
                       const std::string& entryKind, const std::string& folder,
                       const std::vector<std::string>& names,
                       const std::vector<std::string>& subfolders) {
    Waiting w;
    w.kind = kind;
    w.what = std::move(what);
    w.facts = std::move(facts);
    // A Windows folder takes its names after a backslash, a Linux one after a slash.
    std::string prefix = folder;
    const bool slashes =
        folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
    const char separator = slashes ? '/' : '\\';
    if (!prefix.empty() && prefix.back() != '\\' && prefix.back() != '/') prefix += separator;
    for (const std::string& name : names) {
        WaitingEntry e;
        e.kind = entryKind;
        e.label = name;
        e.lines = {verb + " " + scenarioText(prefix + name)};
        w.entries.push_back(std::move(e));
    }
    if (entryKind == "file" && !folder.empty() && names.empty()) {
        WaitingEntry none;
        none.kind = "no files";
        w.entries.push_back(std::move(none));
    }
    // A file in a folder below is chosen by its path there, as the person opens the folder.
    for (const std::string& name : subfolders) {
        WaitingEntry e;
        e.kind = "folder";
        e.label = name;
        e.lines = {verb + " " + scenarioText(prefix + name + separator + "<name>")};
        w.entries.push_back(std::move(e));
    }
    w.lines = {verb + " " + argument, verb + " cancel"};
    return w;
}

namespace {

std::string factLine(const std::pair<std::string, std::string>& fact) {
    return "  " + fact.first + ": " + quote(fact.second);
}

std::string entryLine(const WaitingEntry& e) {
    std::string line = "  " + entryText(e);
    if (!e.lines.empty()) line += ": " + joined(e.lines);
    return line;
}

// What tells an entry apart for the person (kind, window, id; the name for those without an
// id), the k-th of equal keys counted apart in `seen` (labels of one id -1).
std::string entryKey(const WaitingEntry& e, std::map<std::string, int>& seen) {
    std::string key = e.kind + " " + std::to_string(e.window) + " " + std::to_string(e.id);
    if (e.id == 0) key += " " + e.label;
    return key + " #" + std::to_string(seen[key]++);
}

// Whether the entry is a library window's or one of its buttons and items.
bool ofAWindow(const WaitingEntry& e) {
    return e.kind == "window" || e.window != 0;
}

// The entries of `w` in order, by their keys, with their lines; with `ownOnly` those of no
// library window.
std::vector<std::pair<std::string, std::string>> keyedLines(const Waiting& w, bool ownOnly) {
    std::vector<std::pair<std::string, std::string>> out;
    std::map<std::string, int> seen;
    for (const WaitingEntry& e : w.entries)
        if (!ownOnly || !ofAWindow(e)) out.emplace_back(entryKey(e, seen), entryLine(e));
    return out;
}

using Windows = std::map<int, ListingMemory::Window>;

// A library window's entry and those of its buttons and items, told against what `windows`
// remembers of it, which then holds it as told.
void tellWindow(const std::vector<const WaitingEntry*>& group, Windows& windows,
                std::vector<std::string>& out) {
    const WaitingEntry& window = *group.front();
    const int id = window.kind == "window" ? window.id : window.window;
    auto [listed, first] = windows.try_emplace(id);
    ListingMemory::Window& w = listed->second;
    const std::string text = entryText(window);
    if (first || !w.open || w.text != text) out.push_back(entryLine(window));
    w.text = text;
    w.open = true;
    std::map<std::string, std::string> items;
    std::map<std::string, int> seen;
    for (std::size_t i = 1; i < group.size(); ++i) {
        const WaitingEntry& e = *group[i];
        std::string key = entryKey(e, seen), itemText = entryText(e);
        const auto was = w.items.find(key);
        if (was == w.items.end() || was->second != itemText) out.push_back(entryLine(e));
        items.emplace(std::move(key), std::move(itemText));
    }
    for (const auto& [key, itemText] : w.items)
        if (!items.contains(key)) out.push_back("  gone: " + itemText);
    w.items = std::move(items);
}

// What changed from `before` to `now` in the listing's lines, as listingChanges says; with
// `windows`, the library windows among the entries of `now` are told against what it remembers
// of them (whatever `before` holds of them), each where its entry stands.
std::vector<std::string> changedLines(const Waiting& before, const Waiting& now, Windows* windows) {
    std::vector<std::string> out;
    for (const auto& fact : now.facts)
        if (std::find(before.facts.begin(), before.facts.end(), fact) == before.facts.end())
            out.push_back(factLine(fact));
    for (const auto& fact : before.facts)
        if (!now.fact(fact.first)) out.push_back("  gone:" + factLine(fact).substr(1));
    const bool apart = windows != nullptr;
    const std::vector<std::pair<std::string, std::string>> was = keyedLines(before, apart);
    const std::map<std::string, std::string> wasByKey(was.begin(), was.end());
    std::map<std::string, std::string> is;
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < now.entries.size(); ++i) {
        const WaitingEntry& e = now.entries[i];
        if (apart && ofAWindow(e)) {
            // A window with its buttons and items, which follow its entry.
            if (e.kind != "window") continue;
            std::vector<const WaitingEntry*> group{&e};
            while (i + 1 < now.entries.size() && now.entries[i + 1].kind != "window" &&
                   now.entries[i + 1].window == e.id)
                group.push_back(&now.entries[++i]);
            tellWindow(group, *windows, out);
            continue;
        }
        std::string key = entryKey(e, seen), line = entryLine(e);
        const auto old = wasByKey.find(key);
        if (old == wasByKey.end() || old->second != line) out.push_back(line);
        is.emplace(std::move(key), std::move(line));
    }
    for (const auto& [key, line] : was)
        if (!is.contains(key)) out.push_back("  gone:" + line.substr(1));
    if (apart && now.listsWindows)
        for (auto& [id, w] : *windows) {
            const bool shown = std::any_of(
                now.entries.begin(), now.entries.end(),
                [id = id](const WaitingEntry& e) { return e.kind == "window" && e.id == id; });
            if (w.open && !shown) out.push_back("  closed: " + w.text);
            if (!shown) w.open = false;
        }
    if (now.lines != before.lines && !now.lines.empty())
        out.push_back("  also: " + joined(now.lines));
    return out;
}

}  // namespace

std::string listingHeading(const Waiting& w) {
    // One line, whatever the description holds (a message box's text has line breaks).
    return escapeControls(w.what.empty() ? std::string(kindName(w.kind)) : w.what,
                          LineBreaks::ToldApart) +
           " waits";
}

std::vector<std::string> listing(const Waiting& w) {
    std::vector<std::string> out;
    if (w.kind == WaitingKind::None) return out;
    out.push_back(listingHeading(w));
    for (const auto& fact : w.facts) out.push_back(factLine(fact));
    for (const WaitingEntry& e : w.entries) out.push_back(entryLine(e));
    if (!w.lines.empty()) out.push_back("  also: " + joined(w.lines));
    return out;
}

std::vector<std::string> listingChanges(const Waiting& before, const Waiting& now) {
    return changedLines(before, now, nullptr);
}

std::vector<std::string> ListingMemory::tell(const Waiting& now) {
    if (now.kind == WaitingKind::None) return {};
    const std::string heading = listingHeading(now);
    auto [last, fresh] = things_.try_emplace(heading);
    std::vector<std::string> lines = changedLines(last->second, now, &windows_);
    if (fresh) {
        lines.insert(lines.begin(), heading);
    } else {
        const bool again = last->second.scope != now.scope;
        if (again || !lines.empty())
            lines.insert(lines.begin(), heading + (again ? " again" : "") +
                                            (lines.empty() ? ", as before"
                                             : again       ? ", as before but:"
                                                           : ", changed:"));
    }
    // What is remembered of the thing itself: its windows are remembered apart.
    Waiting& kept = last->second;
    kept = now;
    std::erase_if(kept.entries, ofAWindow);
    return lines;
}

}  // namespace plat::user
