// Reading a fragment library file: its sections, nested as deep as they go, and the names of
// its fragments. The fragments' documents are passed over.
#include <algorithm>
#include <sstream>

#include "fs/fs.h"
#include "host/persist.h"
#include "text/letter_case.h"
#include "text/text.h"

namespace plat::host {

namespace {

struct Line {
    std::size_t indent;
    std::string word, rest;
};

std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        const std::size_t first = l.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        Line line{first, {}, {}};
        const std::size_t space = l.find(' ', first);
        line.word = l.substr(first, space == std::string::npos ? std::string::npos : space - first);
        if (space != std::string::npos) line.rest = l.substr(space + 1);
        out.push_back(line);
    }
    return out;
}

// Reads entries from `at` until an "end" of indentation `closing` (or the end of the lines at
// the top level).
bool readEntries(const std::vector<Line>& lines, std::size_t& at, std::size_t closing,
                 bool topLevel, std::vector<FragmentLibraryEntry>& out) {
    while (at < lines.size()) {
        const Line& l = lines[at];
        if (l.word == "end" && !topLevel && l.indent == closing) {
            ++at;
            return true;
        }
        if (l.rest.empty()) return false;
        if (l.word == "section") {
            FragmentLibraryEntry e{plat::text::cp(l.rest), FragmentLibraryEntry::Section, {}};
            ++at;
            if (!readEntries(lines, at, l.indent, false, e.children)) return false;
            out.push_back(std::move(e));
        } else if (l.word == "fragment") {
            out.push_back({plat::text::cp(l.rest), FragmentLibraryEntry::Fragment, {}});
            const std::size_t own = l.indent;
            for (++at; at < lines.size(); ++at)
                if (lines[at].word == "end" && lines[at].indent == own) break;
            if (at == lines.size()) return false;
            ++at;
        } else {
            return false;
        }
    }
    return topLevel;
}

void flatten(const std::vector<FragmentLibraryEntry>& entries, const std::string& section,
             std::vector<FragmentEntry>& out) {
    for (const auto& e : entries) {
        if (e.kind == FragmentLibraryEntry::Fragment)
            out.push_back({section, e.name});
        else
            flatten(e.children, section.empty() ? e.name : section + "\\" + e.name, out);
    }
}

}  // namespace

std::optional<std::vector<FragmentLibraryEntry>> readFragmentLibrary(std::string_view path,
                                                                     std::string* error) {
    auto failed = [&](const char* why) -> std::optional<std::vector<FragmentLibraryEntry>> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto text = fs::readFile(path);
    if (!text) return failed("cannot read the file");
    const std::vector<Line> lines = linesOf(*text);
    if (lines.empty() || lines[0].word + " " + lines[0].rest != kFragmentLibraryHeader)
        return failed("the file does not start with \"limbor-fragment-library 1\"");
    std::vector<FragmentLibraryEntry> top;
    std::size_t at = 1;
    if (!readEntries(lines, at, 0, true, top))
        return failed("a section or fragment is damaged or not closed by its \"end\"");
    return top;
}

std::optional<LibraryReference> splitLibraryReference(std::string_view reference) {
    const std::size_t bar = reference.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    LibraryReference r;
    r.library = std::string(reference.substr(0, bar));
    std::string inside(reference.substr(bar + 1));
    for (char& c : inside)
        if (c == '|') c = '\\';
    const std::size_t last = inside.rfind('\\');
    if (last == std::string::npos) {
        r.name = inside;
    } else {
        r.section = inside.substr(0, last);
        r.name = inside.substr(last + 1);
    }
    return r;
}

std::optional<std::string> libraryFragmentText(std::string_view path, std::string_view section,
                                               std::string_view name, std::string* error) {
    auto failed = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto text = fs::readFile(path);
    if (!text) return failed("cannot read the file");
    if (!readFragmentLibrary(path, error)) return std::nullopt;
    const std::vector<Line> lines = linesOf(*text);
    // The sections on the way, outermost first (names in Windows-1251, the file in UTF-8).
    std::vector<std::string> wanted;
    for (std::size_t at = 0; !section.empty();) {
        const std::size_t next = section.find('\\', at);
        wanted.emplace_back(section.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    std::vector<std::string> open;  // the sections around the line
    std::vector<std::size_t> indents;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (l.word == "section") {
            open.push_back(plat::text::cp(l.rest));
            indents.push_back(l.indent);
            continue;
        }
        if (l.word == "end" && !indents.empty() && indents.back() == l.indent) {
            open.pop_back();
            indents.pop_back();
            continue;
        }
        if (l.word != "fragment") continue;
        const std::size_t own = l.indent;
        std::size_t end = i + 1;
        while (end < lines.size() && !(lines[end].word == "end" && lines[end].indent == own)) ++end;
        const bool here = open.size() == wanted.size() &&
                          std::equal(open.begin(), open.end(), wanted.begin(),
                                     [](const std::string& a, const std::string& b) {
                                         return plat::text::equalsNoCase(a, b);
                                     });
        if (here && plat::text::equalsNoCase(plat::text::cp(l.rest), std::string(name))) {
            // The fragment's own lines, taken from the file as they stand, one level less.
            std::istringstream in(*text);
            std::vector<std::string> raw;
            for (std::string r; std::getline(in, r);) raw.push_back(r);
            std::string out;
            bool header = false;
            std::size_t seen = 0;
            for (const std::string& r : raw) {
                const std::size_t first = r.find_first_not_of(' ');
                if (first == std::string::npos) continue;
                ++seen;  // the numbering of linesOf: non-blank lines only
                if (seen <= i + 1 || seen > end) continue;
                std::string body =
                    r.size() > own + 2 ? r.substr(std::min(first, own + 2)) : r.substr(first);
                if (out.empty() && body.rfind("limbor-document", 0) == 0) header = true;
                out += body + "\n";
            }
            if (!header) out = "limbor-document 1 fragment\n" + out;
            return out;
        }
        i = end;
    }
    return failed("the library holds no such fragment");
}

FragmentIndex fragmentLibraryIndex(std::string_view path) {
    FragmentIndex index;
    if (auto entries = readFragmentLibrary(path, &index.error))
        flatten(*entries, "", index.fragments);
    return index;
}

}  // namespace plat::host
