// Attribute-type libraries: the host's readable file of attribute types.
//
// The file is UTF-8 text, one statement a line, '#' starts a comment line:
//   mqa 1                          first statement: the format and its version
//   type NUMBER KIND NAME...       an attribute type; KIND is "record" (one row) or "table"
//   column NAME WIDTH              a column of the type above, WIDTH in bytes
// Names are kept as Windows-1251. A file that breaks these rules is not a library.
#include <charconv>

#include "fs/file_ops.h"
#include "host/model.h"
#include "text/text.h"

namespace plat::host {

namespace {

bool toU32(std::string_view s, std::uint32_t& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc{} && res.ptr == s.data() + s.size();
}

// The next blank-separated word of `line` from `pos`.
std::string_view word(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    return line.substr(start, pos - start);
}

std::string_view rest(std::string_view line, std::size_t pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return pos < line.size() ? line.substr(pos) : std::string_view{};
}

bool parse(std::string_view content, std::vector<Model::AttrType>& types) {
    bool header = false;
    std::size_t lineStart = 0;
    while (lineStart <= content.size()) {
        std::size_t end = content.find('\n', lineStart);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(lineStart, end - lineStart);
        lineStart = end + 1;
        std::size_t pos = 0;
        const std::string_view key = word(line, pos);
        if (key.empty() || key.front() == '#' || key == "\r") continue;
        if (!header) {
            if (key != "mqa" || rest(line, pos) != "1") return false;
            header = true;
        } else if (key == "type") {
            Model::AttrType t;
            const bool numbered = toU32(word(line, pos), t.number) && t.number != 0;
            const std::string_view kind = word(line, pos);
            const std::string_view name = rest(line, pos);
            if (!numbered || (kind != "record" && kind != "table") || name.empty()) return false;
            t.kind = std::string(kind);
            t.name = text::cp(name);
            types.push_back(std::move(t));
        } else if (key == "column") {
            AttrColumn c;
            c.name = text::cp(word(line, pos));
            if (types.empty() || c.name.empty() || !toU32(rest(line, pos), c.width) || c.width == 0)
                return false;
            types.back().columns.push_back(std::move(c));
        } else {
            return false;
        }
        if (end == content.size()) break;
    }
    return header;
}

}  // namespace

const Model::AttrLibrary* Model::attrLibrary(const std::string& path) {
    for (const auto& lib : attrLibs_)
        if (text::equalsNoCase(lib->path, path)) return lib.get();
    const auto content = fs::readFile(path);
    if (!content) return nullptr;
    auto lib = std::make_unique<AttrLibrary>();
    lib->path = path;
    if (!parse(*content, lib->types)) return nullptr;
    attrLibs_.push_back(std::move(lib));
    return attrLibs_.back().get();
}

const Model::AttrType* Model::attrType(std::uint32_t number) const {
    for (const auto& lib : attrLibs_)
        for (const auto& t : lib->types)
            if (t.number == number) return &t;
    return nullptr;
}

}  // namespace plat::host
