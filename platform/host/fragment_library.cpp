// Reading a fragment library file: its sections, nested as deep as they go, and the names of
// its fragments. The fragments' documents are passed over.
#include <sstream>

#include "fs/fs.h"
#include "host/persist.h"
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

FragmentIndex fragmentLibraryIndex(std::string_view path) {
    FragmentIndex index;
    if (auto entries = readFragmentLibrary(path, &index.error))
        flatten(*entries, "", index.fragments);
    return index;
}

}  // namespace plat::host
