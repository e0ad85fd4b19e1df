#include "user/waiting.h"

#include <algorithm>
#include <cstdlib>
#include <map>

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
// and line breaks shown as \n (a listing keeps one line an entry).
std::string quote(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out + "\"";
}

bool has(const std::vector<std::string>& words, const char* w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

std::string entryText(const WaitingEntry& e) {
    std::string s;
    if (e.kind == "window button")
        s = "window " + std::to_string(e.window) + " button " + std::to_string(e.id);
    else if (e.kind == "window menu item")
        s = "window " + std::to_string(e.window) + " menu item " + std::to_string(e.id);
    else if (e.kind == "file" || e.kind == "folder" || e.kind == "font" || e.kind == "fragment")
        s = e.kind;
    else
        s = e.kind + " " + std::to_string(e.id);
    if (!e.label.empty()) s += " " + quote(e.label);
    const bool holdsText = e.kind == "edit" || e.kind == "combo";
    if (!e.value.empty() || holdsText) s += " = " + quote(e.value);
    if (e.check >= 0) s += e.check == 0 ? " off" : e.check == 1 ? " on" : " grey";
    if (!e.items.empty() || e.kind == "list" || e.kind == "combo" || e.kind == "tree" ||
        e.kind == "listview") {
        s += " items [";
        for (std::size_t i = 0; i < e.items.size(); ++i) {
            if (i) s += ", ";
            if (static_cast<int>(i) == e.selected) s += "*";
            s += quote(e.items[i]);
        }
        s += "]";
    }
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
                       utf8 != "cancel" && utf8.find('\n') == std::string::npos;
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
                       const std::vector<std::string>& names) {
    Waiting w;
    w.kind = kind;
    w.what = std::move(what);
    w.facts = std::move(facts);
    // A Windows folder takes its names after a backslash, a Linux one after a slash.
    std::string prefix = folder;
    const bool slashes =
        folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
    if (!prefix.empty() && prefix.back() != '\\' && prefix.back() != '/')
        prefix += slashes ? '/' : '\\';
    for (const std::string& name : names) {
        WaitingEntry e;
        e.kind = entryKind;
        e.label = name;
        e.lines = {verb + " " + scenarioText(prefix + name)};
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

// The entries by what tells them apart for the person (kind, window, id; the name for those
// without an id), the k-th of equal keys counted apart (labels of one id -1), with their lines.
std::vector<std::pair<std::string, std::string>> keyedEntries(const Waiting& w) {
    std::vector<std::pair<std::string, std::string>> out;
    std::map<std::string, int> seen;
    for (const WaitingEntry& e : w.entries) {
        std::string key = e.kind + " " + std::to_string(e.window) + " " + std::to_string(e.id);
        if (e.id == 0) key += " " + e.label;
        key += " #" + std::to_string(seen[key]++);
        out.emplace_back(std::move(key), entryLine(e));
    }
    return out;
}

}  // namespace

std::string listingHeading(const Waiting& w) {
    // One line, whatever the description holds (a message box's text has line breaks).
    std::string what;
    for (char c : w.what.empty() ? std::string(kindName(w.kind)) : w.what) {
        if (c == '\n')
            what += "\\n";
        else if (c != '\r')
            what += c;
    }
    return what + " waits";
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
    std::vector<std::string> out;
    for (const auto& fact : now.facts)
        if (std::find(before.facts.begin(), before.facts.end(), fact) == before.facts.end())
            out.push_back(factLine(fact));
    const auto was = keyedEntries(before), is = keyedEntries(now);
    const std::map<std::string, std::string> wasByKey(was.begin(), was.end()),
        isByKey(is.begin(), is.end());
    for (const auto& [key, line] : is) {
        const auto old = wasByKey.find(key);
        if (old == wasByKey.end() || old->second != line) out.push_back(line);
    }
    for (const auto& [key, line] : was)
        if (!isByKey.contains(key)) out.push_back("  gone:" + line.substr(1));
    if (now.lines != before.lines && !now.lines.empty())
        out.push_back("  also: " + joined(now.lines));
    return out;
}

}  // namespace plat::user
