// Reading the index of a fragment library file: its sections and the names of its fragments.
#include <optional>

#include "fs/fs.h"
#include "host/persist.h"
#include "host/persist_format.h"

namespace plat::host {

namespace {

// One word after the keyword, a quoted text.
std::optional<std::string> quotedName(const persist::Words& w) {
    if (w.items.size() != 2 || !w.quoted[1] || w.items[1].empty()) return std::nullopt;
    return w.items[1];
}

}  // namespace

FragmentIndex fragmentLibraryIndex(std::string_view path) {
    FragmentIndex index;
    const auto text = fs::readFile(path);
    if (!text) {
        index.error = "cannot read the file";
        return index;
    }
    auto bad = [&](int line, std::string what) {
        index.fragments.clear();
        index.line = line;
        index.error = std::move(what);
        return index;
    };
    std::string_view rest = *text;
    std::string section;
    bool header = false, inFragment = false;
    for (int lineNo = 1; !rest.empty(); ++lineNo) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (inFragment) {
            inFragment = line != "end";
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        persist::Words w = persist::splitLine(line);
        if (!w.error.empty()) return bad(lineNo, w.error);
        const std::string& key = w.items[0];
        if (!header) {
            if (key != kFragmentLibraryMagic || w.items.size() != 2 || w.items[1] != "1")
                return bad(lineNo, "the file does not start with \"limbor-fragment-library 1\"");
            header = true;
        } else if (key == "section") {
            auto name = quotedName(w);
            if (!name) return bad(lineNo, "expected: section \"NAME\"");
            section = *name;
        } else if (key == "fragment") {
            auto name = quotedName(w);
            if (!name) return bad(lineNo, "expected: fragment \"NAME\"");
            if (section.empty()) return bad(lineNo, "a fragment before the first section");
            index.fragments.push_back({section, *name});
            inFragment = true;
        } else {
            return bad(lineNo, "expected a section or a fragment");
        }
    }
    if (!header) return bad(0, "the file is empty");
    if (inFragment) return bad(0, "the last fragment has no \"end\"");
    return index;
}

}  // namespace plat::host
