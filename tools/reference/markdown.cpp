#include "markdown.h"

#include <algorithm>
#include <map>

#include "atlas.h"
#include "gallery.h"
#include "host/format.h"
#include "orvw_ids.h"
#include "res/resources.h"
#include "text/text.h"

namespace orvw::reference {

namespace {

// A text as it stands in a table cell: the characters that would end the cell or start a markup
// are escaped, line breaks become blanks.
std::string cellText(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '|':
            case '\\':
            case '*':
            case '_':
            case '`':
            case '[':
            case ']':
                out += '\\';
                out += c;
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\r':
                break;
            case '\n':
                out += ' ';
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string inQuotes(const std::string& utf8) {
    return "«" + cellText(utf8) + "»";
}

std::string point(double x, double y) {
    return "(" + plat::host::num(x) + ", " + plat::host::num(y) + ")";
}

const char* processName(Process p) {
    switch (p) {
        case Process::None:
            return "no placement process";
        case Process::BasePoint:
            return "base point";
        case Process::BaseAndAngle:
            return "base point and angle";
        case Process::TwoCorners:
            return "two corners";
        case Process::TwoPoints:
            return "two points";
        case Process::Pointing:
            return "onto a placed symbol";
        case Process::LinkByParts:
            return "link between placed parts";
        case Process::LinkByPoints:
            return "link through points";
        case Process::Microchip:
            return "part by part";
        case Process::ReadyDrawing:
            return "ready drawing at its base point";
        case Process::Other:
            return "a process of its own";
    }
    return "";
}

std::string elementName(std::int32_t id) {
    for (const gallery::Element& e : gallery::elements())
        if (e.id == id) return plat::text::u8(e.name);
    return {};
}

std::string catalogueTitle(std::int32_t catalogue) {
    return std::to_string(catalogue / 100) + " " +
           plat::text::u8(gallery::catalogueName(catalogue));
}

const char* kIntroduction =
    "# The elements of the library\n"
    "\n"
    "Every element of the library as it is placed at a fresh install: how it is placed, the "
    "dialogs it opens and the hot points of the placed symbol, so that the wires can be drawn "
    "to its pins without a trial run. Made by `build/bin/orvw_reference docs` "
    "(`tools/reference/`), which places each element in the library under the host stand-in; "
    "do not edit it by hand.\n"
    "\n"
    "How each element was placed: from its catalogue, in a document of its own, with the "
    "library's default settings; each dialog answered as it stands (OK, or where OK cannot be "
    "pressed its first button, a chooser's first picture) and cancelled when that does not "
    "close it, a file chooser with the first entry it offers, each message box with its default "
    "button; the first point fixed at the origin at angle 0, and a second point, where the "
    "process asks for one, at (10, 20). A symbol "
    "drawn onto a placed one is drawn onto the first symbol that takes it (those of its own "
    "catalogue first, then the first of each other catalogue), placed at the origin "
    "beforehand, with a second copy at (10, 20) for a link between two parts.\n"
    "\n"
    "- **placement**: the host process that places it: *base point* (the symbol follows the "
    "cursor and is fixed at its base point), *two corners* or *two points* (a rectangle or a "
    "line follows the cursor from the first), *onto a placed symbol* (a point without a "
    "phantom; the symbol found there is drawn onto), *link between placed parts* (the parts "
    "of a device pointed at in turn), *ready drawing*, *part by part*. The prompts are shown "
    "where they say more than the base point's own, «@BASE@». Then what follows the "
    "first copy: *repeats until Escape* (the next copy follows the cursor), *then* a further "
    "prompt (listed below), or the dialog again; nothing said: the placement ends. Messages "
    "and choosers met on the way follow.\n"
    "- **dialogs**: the templates it opens, in order: id, the caption it shows, and the sheet "
    "of the dialog "
    "atlas that shows it (`out/dialogs/` after `scripts/demo`, or `build/bin/orvw_dialogs "
    "FOLDER`).\n"
    "- **hot points**: read from the placed symbol in the document, in millimetres from its "
    "base point: *pins* (numbered; each takes a connection terminal and a wire), *points* "
    "(numbered, without a terminal), *reference* (unnumbered points that move and turn it).\n";

}  // namespace

std::string placementCell(const Entry& e, std::vector<std::string>& notes) {
    std::string s = processName(e.process);
    // The prompts that say more than the library's own for a base point.
    const std::string basePoint = plat::text::u8(plat::res::stringOr(kModule, kStrBasePoint));
    std::string prompts;
    for (const std::string& p : e.prompts)
        if (p != basePoint) prompts += (prompts.empty() ? " " : ", ") + inQuotes(p);
    if (!prompts.empty()) s += ":" + prompts;
    if (e.onto) s += "; here onto " + std::to_string(e.onto) + " " + cellText(elementName(e.onto));
    if (e.placed) {
        switch (e.after) {
            case After::Ends:
                break;
            case After::Repeats:
                s += "; repeats until Escape";
                break;
            case After::Goes:
                s += "; then " + inQuotes(e.afterPrompt) + " again until Escape";
                break;
            case After::Prompt: {
                auto at = std::find(notes.begin(), notes.end(), e.afterPrompt);
                if (at == notes.end()) at = notes.insert(notes.end(), e.afterPrompt);
                s += "; then P" + std::to_string(at - notes.begin() + 1);
                break;
            }
            case After::Dialog:
                s += "; then its dialog " + std::to_string(e.afterDialog.id) + " again";
                break;
        }
    } else {
        s += "; nothing placed at the defaults";
    }
    for (const std::string& m : e.messages) s += "<br>message " + inQuotes(m);
    for (const std::string& c : e.choosers) s += "<br>chooser " + cellText(c);
    return s;
}

std::string dialogsCell(const Entry& e) {
    std::string s;
    for (const DialogSeen& d : e.dialogs) {
        if (!s.empty()) s += "<br>";
        s += std::to_string(d.id) + " " + inQuotes(d.caption) + " `" +
             atlas::sheetFile({d.module, d.id}) + "`";
    }
    return s.empty() ? "—" : s;
}

std::string hotPointsCell(const Entry& e) {
    static const std::pair<std::int32_t, const char*> kKinds[] = {
        {1, "pins"}, {2, "points"}, {3, "reference"}};
    std::string s;
    for (const auto& [type, kind] : kKinds) {
        std::string list;
        for (const HotPoint& p : e.hotPoints) {
            if (p.type != type) continue;
            if (!list.empty()) list += ", ";
            if (type != 3) list += std::to_string(p.number) + " ";
            if (!p.name.empty()) list += inQuotes(p.name) + " ";
            list += point(p.x, p.y);
        }
        if (list.empty()) continue;
        if (!s.empty()) s += "; ";
        s += std::string(kind) + " " + list;
    }
    // Any other kind as it is stored.
    for (const HotPoint& p : e.hotPoints)
        if (p.type < 1 || p.type > 3)
            s += (s.empty() ? "" : "; ") + std::string("type ") + std::to_string(p.type) + " " +
                 std::to_string(p.number) + " " + point(p.x, p.y);
    return s.empty() ? "—" : s;
}

std::string markdown(const std::vector<Entry>& entries) {
    std::vector<std::pair<std::int32_t, std::vector<const Entry*>>> catalogues;
    for (const Entry& e : entries) {
        const std::int32_t c = gallery::catalogueOf(e.id);
        if (catalogues.empty() || catalogues.back().first != c) catalogues.push_back({c, {}});
        catalogues.back().second.push_back(&e);
    }

    std::vector<std::string> notes;
    std::string tables;
    for (const auto& [catalogue, list] : catalogues) {
        tables += "\n<a id=\"c" + std::to_string(catalogue / 100) + "\"></a>\n\n## " +
                  cellText(catalogueTitle(catalogue)) + "\n\n";
        tables += "| id | name | placement | dialogs | hot points |\n|---|---|---|---|---|\n";
        for (const Entry* e : list)
            tables += "| " + std::to_string(e->id) + " | " + cellText(e->name) + " | " +
                      placementCell(*e, notes) + " | " + dialogsCell(*e) + " | " +
                      hotPointsCell(*e) + " |\n";
    }

    std::string out = kIntroduction;
    const std::string base = "@BASE@";
    out.replace(out.find(base), base.size(),
                cellText(plat::text::u8(plat::res::stringOr(kModule, kStrBasePoint))));
    out += "\n" + std::to_string(entries.size()) + " elements in " +
           std::to_string(catalogues.size()) +
           " catalogues:\n\n| catalogue | elements |\n|---|---|\n";
    for (const auto& [catalogue, list] : catalogues)
        out += "| [" + cellText(catalogueTitle(catalogue)) + "](#c" +
               std::to_string(catalogue / 100) + ") | " + std::to_string(list.size()) + " |\n";
    if (!notes.empty()) {
        out += "\nThe prompts that follow the first copy:\n\n";
        for (std::size_t i = 0; i < notes.size(); ++i)
            out += "- P" + std::to_string(i + 1) + ": " + inQuotes(notes[i]) + "\n";
    }
    return out + tables;
}

}  // namespace orvw::reference
