// The table of contents of a fragment library: a text file that starts with the line
// "limbor-fragment-library 1" and holds sections ("section NAME" ... "end", nested as deep as
// wanted) and fragments ("fragment NAME", the fragment's document lines, "end" at the
// fragment's own indentation). Only the names and the structure are read here.
#include <sstream>
#include <string>
#include <vector>

#include "fs/file_ops.h"
#include "host/api_util.h"
#include "text/text.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

constexpr std::uint32_t kEntrySize = 72;  // char name[64], u32 kind @64, u32 sub-entries @68
constexpr const char* kMagic = "limbor-fragment-library 1";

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

struct Entry {
    std::string name;  // Windows-1251
    std::uint32_t kind = 0;
    std::vector<Entry> children;
};

// Reads entries from `at` until an "end" of indentation `closing` (or the end of the lines).
bool readEntries(const std::vector<Line>& lines, std::size_t& at, std::size_t closing,
                 bool topLevel, std::vector<Entry>& out) {
    while (at < lines.size()) {
        const Line& l = lines[at];
        if (l.word == "end" && !topLevel && l.indent == closing) {
            ++at;
            return true;
        }
        if (l.word == "section") {
            Entry e{plat::text::cp(l.rest), 1, {}};
            ++at;
            if (!readEntries(lines, at, l.indent, false, e.children)) return false;
            out.push_back(std::move(e));
        } else if (l.word == "fragment") {
            out.push_back(Entry{plat::text::cp(l.rest), 2, {}});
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

Ref arrayOf(const std::vector<Entry>& entries) {
    Object o;
    o.type = ObjType::Array;
    o.i = kEntrySize;
    const Ref arr = M().addEntry(o);
    std::vector<std::uint8_t> items(entries.size() * kEntrySize, 0);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        void* item = items.data() + k * kEntrySize;
        wrText(item, 0, 64, entries[k].name);
        wr<std::uint32_t>(item, 64, entries[k].kind);
        wr<std::uint32_t>(item, 68, entries[k].kind == 1 ? arrayOf(entries[k].children) : 0);
    }
    M().extra(arr).record = std::move(items);
    return arr;
}

}  // namespace

uint32_t lbGetLibraryContents(const char* path) {
    logCall("lbGetLibraryContents", path);
    if (!path || !*path) return badArgument("Нет имени библиотеки фрагментов");
    const auto text = plat::fs::readFile(path);
    if (!text) return fail(LR_NOT_FOUND, "Не найдена библиотека фрагментов");
    const std::vector<Line> lines = linesOf(*text);
    if (lines.empty() || lines[0].word + " " + lines[0].rest != kMagic)
        return fail(LR_CANNOT, "Файл не является библиотекой фрагментов");
    std::vector<Entry> top;
    std::size_t at = 1;
    if (!readEntries(lines, at, 0, true, top))
        return fail(LR_CANNOT, "Библиотека фрагментов повреждена");
    return arrayOf(top);
}
