#include "cpp_writer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace rescomp {

using namespace plat::res;

namespace {

// `bytes` as a quoted C++ string literal.
std::string quoted(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {  // '?' kept out of trigraph reach
            out += static_cast<char>(c);
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03o", c);  // always three digits: never greedy
            out += esc;
        }
    }
    return out + "\"";
}

}  // namespace

std::string literal(const std::string& bytes) {
    return "std::string(" + quoted(bytes) + ", " + std::to_string(bytes.size()) + ")";
}

namespace {

const char* kindName(ControlKind k) {
    switch (k) {
        case ControlKind::Button:
            return "Button";
        case ControlKind::PictureButton:
            return "PictureButton";
        case ControlKind::Radio:
            return "Radio";
        case ControlKind::Check:
            return "Check";
        case ControlKind::Group:
            return "Group";
        case ControlKind::Static:
            return "Static";
        case ControlKind::Edit:
            return "Edit";
        case ControlKind::UpDown:
            return "UpDown";
        case ControlKind::Combo:
            return "Combo";
        case ControlKind::List:
            return "List";
        case ControlKind::Tree:
            return "Tree";
        case ControlKind::ListView:
            return "ListView";
        case ControlKind::Tab:
            return "Tab";
    }
    return "Static";
}

std::string words(const std::vector<std::string>& styles) {
    std::string s = "{";
    for (std::size_t i = 0; i < styles.size(); ++i) s += (i ? ", " : "") + literal(styles[i]);
    return s + "}";
}

const char* flag(bool b) {
    return b ? "true" : "false";
}

void writeItems(std::ostream& out, const std::vector<MenuItem>& items, int depth) {
    std::string pad(static_cast<std::size_t>(depth) * 4, ' ');
    out << "{\n";
    for (const MenuItem& i : items) {
        out << pad << "    MenuItem{" << i.command << ", " << literal(i.text) << ", "
            << flag(i.separator) << ", " << flag(i.grayed) << ", " << flag(i.checked) << ", "
            << flag(i.columnBreak) << ", ";
        writeItems(out, i.items, depth + 1);
        out << "},\n";
    }
    out << pad << "}";
}

}  // namespace

std::string writeModuleSource(const Module& m, const std::vector<std::string>& inputs) {
    std::ostringstream out;
    out << "// Resources of module " << m.name << ", compiled by rescomp from:\n";
    for (const auto& in : inputs) out << "//   " << in << "\n";
    out << "// Texts are Windows-1251. Do not edit: edit the sources and rebuild.\n"
        << "#include \"res/resources.h\"\n\n"
        << "namespace {\n\n"
        << "using namespace plat::res;\n\n"
        << "const Module& table() {\n"
        << "    static const Module m = [] {\n"
        << "        Module m;\n"
        << "        m.name = " << literal(m.name) << ";\n";
    for (const auto& [id, text] : m.strings)
        out << "        m.strings.emplace(" << id << ", " << literal(text) << ");\n";
    for (const auto& [id, file] : m.bitmaps)
        out << "        m.bitmaps.emplace(" << id << ", " << literal(file) << ");\n";
    for (const auto& [id, bytes] : m.bitmapFiles)
        out << "        m.bitmapFiles.emplace(" << id << ", " << literal(bytes) << ");\n";
    for (const auto& [id, file] : m.icons)
        out << "        m.icons.emplace(" << id << ", " << literal(file) << ");\n";
    for (const auto& [id, file] : m.cursors)
        out << "        m.cursors.emplace(" << id << ", " << literal(file) << ");\n";
    for (const auto& [id, d] : m.dialogs) {
        out << "        {\n"
            << "            DialogTemplate& d = m.dialogs[" << id << "];\n"
            << "            d.id = " << id << ";\n"
            << "            d.caption = " << literal(d.caption) << ";\n"
            << "            d.styles = " << words(d.styles) << ";\n"
            << "            d.cx = " << d.cx << ";\n"
            << "            d.cy = " << d.cy << ";\n";
        for (const ControlTemplate& c : d.controls)
            out << "            d.controls.push_back(ControlTemplate{" << c.id
                << ", ControlKind::" << kindName(c.kind) << ", " << literal(c.text) << ", "
                << words(c.styles) << ", " << c.limit << ", " << c.picture << ", " << c.x << ", "
                << c.y << ", " << c.cx << ", " << c.cy << "});\n";
        out << "        }\n";
    }
    for (const auto& [id, menu] : m.menus) {
        out << "        m.menus[" << id << "] = MenuTemplate{" << id << ", std::vector<MenuItem>";
        writeItems(out, menu.items, 2);
        out << "};\n";
    }
    out << "        return m;\n"
        << "    }();\n"
        << "    return m;\n"
        << "}\n\n"
        << "// Registers the table when the library that holds it is loaded, and takes it back\n"
        << "// when the library is unloaded, before the table ends.\n"
        << "struct Registration {\n"
        << "    Registration() { registerModule(&table()); }\n"
        << "    ~Registration() { unregisterModule(&table()); }\n"
        << "} registration;\n\n"
        << "}  // namespace\n";
    return out.str();
}

std::string writeIdsHeader(const std::string& module, const std::string& ns,
                           const std::vector<NamedId>& names) {
    static const char* const kinds[][2] = {{"string", "Strings"}, {"dialog", "Dialogs"},
                                           {"menu", "Menus"},     {"bitmap", "Bitmaps"},
                                           {"icon", "Icons"},     {"cursor", "Cursors"}};
    std::ostringstream out;
    out << "// Named resource ids of module " << module << ", written by rescomp from the names\n"
        << "// its texts give to ids (`name=id`, resources/README.md). Do not edit.\n"
        << "#pragma once\n\n"
        << "#include <string_view>\n\n"
        << "namespace " << ns << " {\n\n"
        << "inline constexpr std::string_view kModule = " << quoted(module) << ";\n";
    for (const auto& [kind, heading] : kinds) {
        std::vector<const NamedId*> ofKind;
        for (const NamedId& n : names)
            if (n.kind == kind) ofKind.push_back(&n);
        if (ofKind.empty()) continue;
        std::stable_sort(ofKind.begin(), ofKind.end(),
                         [](const NamedId* a, const NamedId* b) { return a->id < b->id; });
        out << "\n// " << heading << "\n";
        for (const NamedId* n : ofKind)
            out << "inline constexpr int " << n->name << " = " << n->id << ";\n";
    }
    out << "\n}  // namespace " << ns << "\n";
    return out.str();
}

}  // namespace rescomp
