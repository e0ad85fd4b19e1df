// Fragment library files: their sections, nested as deep as they go, and their fragments, each
// with its document's lines; reading one fragment as a document and adding a fragment.
#include <algorithm>
#include <sstream>

#include "fs/fs.h"
#include "host/persist.h"
#include "text/letter_case.h"
#include "text/text.h"

namespace plat::host {

namespace {

// Turns the text of a fragment library into a tree of sections and fragments and back, and serves
// lookups, additions and a flat index on top of it. Reading goes through readFragmentLibrary:
// linesOf cuts the text into Line records and readEntries nests them by their indentation;
// writeEntries is the reverse. Names are converted by cp on reading and by u8 on writing, while
// body lines pass through unconverted. An addition changes the tree in memory first, and the file
// is then written again as a whole.
struct Line {
    std::size_t indent;
    std::string word, rest, raw;
};

// "  section Bolts M8" gives indent 2, word "section", rest "Bolts M8" and the whole line as raw.
// Only one space parts word from rest, so further spaces stay in the name.
std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // Carriage returns at a line's end are its line end, however many there are: the writer
        // ends every line with a line feed alone, so a name or document line read with one of
        // them would come back without it from the library written again.
        while (!l.empty() && l.back() == '\r') l.pop_back();
        const std::size_t first = l.find_first_not_of(' ');
        // Empty lines and lines of spaces are dropped here, so a position in the result is not a
        // line number of the file, and no fragment body holds a blank line.
        if (first == std::string::npos) continue;
        Line line{first, {}, {}, l};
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
    // All levels of the recursion share `at`: a nested call leaves it just past the "end" it
    // consumed, and this loop goes on from there.
    while (at < lines.size()) {
        const Line& l = lines[at];
        if (l.word == "end" && !topLevel && l.indent == closing) {
            ++at;
            return true;
        }
        // Also refuses a bare "end" that closes nothing here: one at the top level or at another
        // indentation than `closing` has an empty rest.
        if (l.rest.empty()) return false;
        if (l.word == "section") {
            FragmentLibraryEntry e{plat::text::cp(l.rest), FragmentLibraryEntry::Section, {}, {}};
            ++at;
            if (!readEntries(lines, at, l.indent, false, e.children)) return false;
            out.push_back(std::move(e));
        } else if (l.word == "fragment") {
            FragmentLibraryEntry e{plat::text::cp(l.rest), FragmentLibraryEntry::Fragment, {}, {}};
            // `l` stays bound to the opening line while `at` moves on; its indentation decides
            // which "end" closes the fragment.
            const std::size_t own = l.indent;
            for (++at; at < lines.size(); ++at) {
                // Only an "end" exactly as deep as the fragment's own line closes it. Deeper ones
                // belong to the document and are kept as body lines.
                if (lines[at].word == "end" && lines[at].indent == own) break;
                if (lines[at].indent <= own) return false;
                // Takes off the indentation writeEntries put on and keeps the document's own: with
                // the fragment at 2, a line at 6 loses 4 spaces and keeps 2. A line just one space
                // deeper than the fragment loses only what it has.
                e.body.push_back(
                    lines[at].raw.substr(own + 2 <= lines[at].indent ? own + 2 : lines[at].indent));
            }
            if (at == lines.size()) return false;
            ++at;
            out.push_back(std::move(e));
        } else {
            return false;
        }
    }
    // Running out of lines is the regular end at the top level, but inside a section it means that
    // its "end" is missing.
    return topLevel;
}

// Walks depth first, so fragments come in file order. One in M8 inside Bolts gets the section
// "Bolts\M8", one at the top level an empty section; a section without fragments leaves no entry.
void flatten(const std::vector<FragmentLibraryEntry>& entries, const std::string& section,
             std::vector<FragmentEntry>& out) {
    for (const auto& e : entries) {
        if (e.kind == FragmentLibraryEntry::Fragment)
            out.push_back({section, e.name});
        else
            flatten(e.children, section.empty() ? e.name : section + "\\" + e.name, out);
    }
}

void writeEntries(const std::vector<FragmentLibraryEntry>& entries, std::size_t indent,
                  std::string& out) {
    const std::string pad(indent, ' ');
    for (const auto& e : entries) {
        if (e.kind == FragmentLibraryEntry::Section) {
            out += pad + "section " + plat::text::u8(e.name) + "\n";
            writeEntries(e.children, indent + 2, out);
        } else {
            out += pad + "fragment " + plat::text::u8(e.name) + "\n";
            // The two extra spaces keep a document's own "end" lines deeper than the fragment's,
            // so that readEntries does not close the fragment early.
            for (const auto& line : e.body) out += pad + "  " + line + "\n";
        }
        out += pad + "end\n";
    }
}

// The entry list that holds the entries under `sections` (names compared ignoring case), null
// when a section is missing.
std::vector<FragmentLibraryEntry>* sectionEntries(std::vector<FragmentLibraryEntry>& top,
                                                  const std::vector<std::string>& sections) {
    // The result points into `top` itself, so additions through it change the library; it holds
    // only as long as the lists on the way are not changed. No sections at all gives `top`.
    std::vector<FragmentLibraryEntry>* at = &top;
    for (const auto& name : sections) {
        auto found = std::find_if(at->begin(), at->end(), [&](const FragmentLibraryEntry& e) {
            return e.kind == FragmentLibraryEntry::Section &&
                   plat::text::equalsNoCase(e.name, name);
        });
        if (found == at->end()) return nullptr;
        at = &found->children;
    }
    return at;
}

}  // namespace

// Library path first, fragment name last, section names between: "a.lib|Bolts|Nut" gives three
// parts. The result has at least one part, and "a.lib|" gives two, the last one empty.
std::vector<std::string> splitFragmentReference(std::string_view reference) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = reference.find('|', from);
        parts.emplace_back(
            reference.substr(from, bar == std::string_view::npos ? bar : bar - from));
        if (bar == std::string_view::npos) return parts;
        from = bar + 1;
    }
}

std::string fragmentLibraryText(const std::vector<FragmentLibraryEntry>& entries) {
    std::string out = std::string(kFragmentLibraryHeader) + "\n";
    writeEntries(entries, 0, out);
    return out;
}

std::optional<std::string> fragmentDocumentText(std::string_view reference, std::string* error) {
    const std::vector<std::string> parts = splitFragmentReference(reference);
    auto failed = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The check for two parts also keeps the iterator range for the sections below valid; with
    // exactly two it is empty and the fragment is sought at the top level.
    if (parts.size() < 2 || parts.back().empty()) return failed("no fragment is named");
    auto entries = readFragmentLibrary(parts.front(), error);
    // readFragmentLibrary has already set the error, so it is passed on unchanged.
    if (!entries) return std::nullopt;
    const std::vector<std::string> sections(parts.begin() + 1, parts.end() - 1);
    const auto* list = sectionEntries(*entries, sections);
    if (!list) return failed("the library has no such section");
    for (const auto& e : *list) {
        if (e.kind != FragmentLibraryEntry::Fragment ||
            !plat::text::equalsNoCase(e.name, parts.back()))
            continue;
        std::string text =
            "limbor-document " + std::to_string(kDocumentFormatVersion) + " fragment\n";
        for (const auto& line : e.body) text += line + "\n";
        text += std::string(kEndOfDocument) + "\n";
        return text;
    }
    return failed("the library has no such fragment");
}

// The entry is appended as the last step, so a failure leaves the library unchanged.
bool addFragmentEntry(std::vector<FragmentLibraryEntry>& library,
                      const std::vector<std::string>& sections, std::string_view name,
                      std::string_view documentFileText, std::string* error) {
    auto failed = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (name.empty()) return failed("no fragment is named");
    auto* list = sectionEntries(library, sections);
    if (!list) return failed("the library has no such section");
    // Sections count as well as fragments: a fragment may not share its name with a section beside
    // it, ignoring case.
    const bool taken = std::any_of(list->begin(), list->end(), [&](const FragmentLibraryEntry& e) {
        return plat::text::equalsNoCase(e.name, name);
    });
    if (taken) return failed("the name is taken in that section");
    // The document's own lines, without its header and its end mark: the fragment's body (the
    // library's "end" closes it, and reading it as a document gives both back).
    std::istringstream in{std::string(documentFileText)};
    std::string line;
    // rfind from position 0 tests only whether the line starts with the text.
    if (!std::getline(in, line) || line.rfind("limbor-document ", 0) != 0 ||
        line.find(" fragment") == std::string::npos)
        return failed("the file is no fragment document");
    FragmentLibraryEntry added{std::string(name), FragmentLibraryEntry::Fragment, {}, {}};
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') == std::string::npos || line == kEndOfDocument) continue;
        added.body.push_back(line);
    }
    list->push_back(std::move(added));
    return true;
}

bool addFragmentToLibrary(std::string_view reference, std::string_view documentFileText,
                          std::string* error) {
    const std::vector<std::string> parts = splitFragmentReference(reference);
    if (parts.size() < 2 || parts.back().empty()) {
        if (error) *error = "no fragment is named";
        return false;
    }
    auto entries = readFragmentLibrary(parts.front(), error);
    // The addition is tried only on a library that was read; whichever step fails has set the
    // error, and the file has not been touched.
    if (!entries || !addFragmentEntry(*entries, {parts.begin() + 1, parts.end() - 1}, parts.back(),
                                      documentFileText, error))
        return false;
    if (!fs::writeFileAtomic(parts.front(), fragmentLibraryText(*entries))) {
        if (error) *error = "the library file cannot be written";
        return false;
    }
    return true;
}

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

// A library that cannot be read gives an index with its error set and no fragments.
FragmentIndex fragmentLibraryIndex(std::string_view path) {
    FragmentIndex index;
    if (auto entries = readFragmentLibrary(path, &index.error))
        flatten(*entries, "", index.fragments);
    return index;
}

}  // namespace plat::host
