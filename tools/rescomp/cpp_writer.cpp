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
    // The texts, pictures and dialogs are written as constant tables that a few loops turn into
    // the module when it is first used: one statement a resource would make a function that
    // compilers take minutes over once a module holds thousands of them.
    std::ostringstream out;
    out << "// Resources of module " << m.name << ", compiled by rescomp from:\n";
    for (const auto& in : inputs) out << "//   " << in << "\n";
    out << "// Texts are Windows-1251. Do not edit: edit the sources and rebuild.\n"
        << "#include <cstddef>\n\n"
        << "#include \"res/resources.h\"\n\n"
        << "namespace {\n\n"
        << "using namespace plat::res;\n\n"
        << "struct Text {\n"
        << "    int id;\n"
        << "    const char* bytes;\n"
        << "    std::size_t size;\n"
        << "    std::string text() const { return std::string(bytes, size); }\n"
        << "};\n"
        << "struct Dialog {\n"
        << "    int id;\n"
        << "    Text caption;\n"
        << "    int firstStyle, styles, cx, cy, firstControl, controls;\n"
        << "};\n"
        << "struct Control {\n"
        << "    int id;\n"
        << "    ControlKind kind;\n"
        << "    Text text;\n"
        << "    int firstStyle, styles, limit, picture, x, y, cx, cy;\n"
        << "};\n\n";
    auto table = [&out](const char* name, const std::map<int, std::string>& texts) {
        out << "constexpr Text " << name << "[] = {\n";
        for (const auto& [id, text] : texts)
            out << "    {" << id << ", " << quoted(text) << ", " << text.size() << "},\n";
        out << "    {0, nullptr, 0}};\n";
    };
    table("kStrings", m.strings);
    table("kBitmaps", m.bitmaps);
    table("kBitmapFiles", m.bitmapFiles);
    table("kIcons", m.icons);
    table("kIconFiles", m.iconFiles);
    table("kCursors", m.cursors);
    table("kCursorFiles", m.cursorFiles);

    // The style words of every dialog and control, one table; each names its run of it.
    std::vector<std::string> styleWords;
    auto styleRun = [&styleWords](const std::vector<std::string>& styles) {
        const std::size_t first = styleWords.size();
        styleWords.insert(styleWords.end(), styles.begin(), styles.end());
        return std::to_string(first) + ", " + std::to_string(styles.size());
    };
    std::ostringstream dialogs, controls;
    int controlCount = 0;
    for (const auto& [id, d] : m.dialogs) {
        const std::string dialogStyles = styleRun(d.styles);
        dialogs << "    {" << id << ", {0, " << quoted(d.caption) << ", " << d.caption.size()
                << "}, " << dialogStyles << ", " << d.cx << ", " << d.cy << ", " << controlCount
                << ", " << d.controls.size() << "},\n";
        for (const ControlTemplate& c : d.controls) {
            controls << "    {" << c.id << ", ControlKind::" << kindName(c.kind) << ", {0, "
                     << quoted(c.text) << ", " << c.text.size() << "}, " << styleRun(c.styles)
                     << ", " << c.limit << ", " << c.picture << ", " << c.x << ", " << c.y << ", "
                     << c.cx << ", " << c.cy << "},\n";
            ++controlCount;
        }
    }
    out << "constexpr Text kStyleWords[] = {\n";
    for (const std::string& w : styleWords)
        out << "    {0, " << quoted(w) << ", " << w.size() << "},\n";
    out << "    {0, nullptr, 0}};\n"
        << "constexpr Control kControls[] = {\n"
        << controls.str()
        << "    {0, ControlKind::Static, {0, nullptr, 0}, 0, 0, 0, 0, 0, 0, 0, 0}};\n"
        << "constexpr Dialog kDialogs[] = {\n"
        << dialogs.str() << "    {0, {0, nullptr, 0}, 0, 0, 0, 0, 0, 0}};\n\n"
        << "std::vector<std::string> stylesOf(int first, int count) {\n"
        << "    std::vector<std::string> out;\n"
        << "    for (int i = first; i < first + count; ++i) out.push_back(kStyleWords[i].text());\n"
        << "    return out;\n"
        << "}\n\n"
        << "void fill(std::map<int, std::string>& into, const Text* texts) {\n"
        << "    for (const Text* t = texts; t->bytes; ++t) into.emplace(t->id, t->text());\n"
        << "}\n\n"
        << "const Module& table() {\n"
        << "    static const Module m = [] {\n"
        << "        Module m;\n"
        << "        m.name = " << literal(m.name) << ";\n"
        << "        fill(m.strings, kStrings);\n"
        << "        fill(m.bitmaps, kBitmaps);\n"
        << "        fill(m.bitmapFiles, kBitmapFiles);\n"
        << "        fill(m.icons, kIcons);\n"
        << "        fill(m.iconFiles, kIconFiles);\n"
        << "        fill(m.cursors, kCursors);\n"
        << "        fill(m.cursorFiles, kCursorFiles);\n"
        << "        for (const Dialog* e = kDialogs; e->caption.bytes; ++e) {\n"
        << "            DialogTemplate& d = m.dialogs[e->id];\n"
        << "            d.id = e->id;\n"
        << "            d.caption = e->caption.text();\n"
        << "            d.styles = stylesOf(e->firstStyle, e->styles);\n"
        << "            d.cx = e->cx;\n"
        << "            d.cy = e->cy;\n"
        << "            for (int i = e->firstControl; i < e->firstControl + e->controls; ++i) {\n"
        << "                const Control& c = kControls[i];\n"
        << "                d.controls.push_back(ControlTemplate{c.id, c.kind, c.text.text(),\n"
        << "                                                     stylesOf(c.firstStyle, "
           "c.styles),\n"
        << "                                                     c.limit, c.picture, c.x, c.y, "
           "c.cx,\n"
        << "                                                     c.cy});\n"
        << "            }\n"
        << "        }\n";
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
        << "// when the library is unloaded, before the table ends. A module's resources are part\n"
        << "// of its image: the registration is made before every other static object of the\n"
        << "// library and ends after them, so that what the library does while it ends (a window\n"
        << "// that saves its place under a section named by a string) still finds its texts.\n"
        << "struct Registration {\n"
        << "    Registration() { registerModule(&table()); }\n"
        << "    ~Registration() { unregisterModule(&table()); }\n"
        << "} registration __attribute__((init_priority(101)));\n\n"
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
