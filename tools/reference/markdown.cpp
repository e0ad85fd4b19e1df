#include "markdown.h"

#include <algorithm>
#include <map>

#include "atlas.h"
#include "gallery.h"
#include "host/format.h"
#include "letter_codes.h"
#include "marks.h"
#include "orvw_ids.h"
#include "pin_roles.h"
#include "pin_rules.h"
#include "res/resources.h"
#include "sheets.h"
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
    "Every element of the library as it is placed at a fresh install: the letter code of the "
    "device it draws, how it is placed, the dialogs it opens and the hot points of the placed "
    "symbol with the roles of its pins, so that the wires can be drawn to its pins without a "
    "trial run. Made by `build/bin/orvw_reference docs` (`tools/reference/`), which places "
    "each element in the library under the host stand-in; do not edit it by hand. The "
    "elements are also found by the [letter code](#codes) of their position designation, and "
    "the marks of switching devices by [what they mark](#marks) (a time delay, a lead or a "
    "lag, the contactor's function, ...).\n"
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
    "- **code**: the letter code (GOST 2.710) of the device the element draws, — for an "
    "element that draws no device; [the elements by letter code](#codes) lists the elements "
    "under each code.\n"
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
    "(numbered, without a terminal), *reference* (unnumbered points that move and turn it). "
    "Beside a number, in italics, the role the symbol's drawing gives that pin at the "
    "defaults: a transistor's *base*, *collector* and *emitter*, a diode's *anode* and "
    "*cathode*, the *+* of a polar capacitor or a cell, a contact's *common (blade)* and "
    "*switched* ends, the ends of each winding; a pin whose drawing gives it no role has "
    "none. After them, a note where the defaults do not show how the pins come to stand: "
    "the microchip composed part by part, the connector table's rows, the transformer's "
    "winding; one where what is placed keeps no record of the element; and, where a choice of "
    "its dialogs puts the pins elsewhere, a link to their rule among [the pins that move with "
    "the choices](#moving), with where each choice puts them.\n"
    "\n"
    "`scripts/demo` also draws each catalogue on a sheet of its own, every element placed as "
    "here under its id and name, a red ring at each of its pins and points with the number "
    "beside it and a red cross at each reference point, open in its middle so that a mark "
    "drawn about the point shows through: `@SHEETS@/catalogue-13.svg` and so "
    "on, named in the table of the catalogues below (`build/bin/orvw_reference FOLDER "
    "--sheets SHEETS` draws them into SHEETS).\n";

// The first line of a text of the entry library's string table (the tool tip follows it).
std::string caption(int id) {
    const std::string s = plat::text::u8(plat::res::stringOr(kModule, id));
    return s.substr(0, s.find('\n'));
}

// What the placement window's and the hot-point window's buttons do to a symbol's pins.
std::string turningAndMirroring() {
    const auto button = [](int id) { return std::to_string(id) + " " + inQuotes(caption(id)); };
    return "\n## Turning and mirroring\n"
           "\n"
           "While a symbol follows the cursor, the placement window (window 2) turns and mirrors "
           "it about its base point; the pins keep their numbers. Take the capacitor 1302: pin 1 "
           "at the base point, pin 2 10 mm to the right, its + above the leads beside pin 1.\n"
           "\n"
           "- " +
           button(6645) + ", " + button(6642) + ", " + button(6644) + " and " + button(6643) +
           " turn the symbol about its base point so that it points right, up, left or down: "
           "one drawn to the right, as most are, counter-clockwise by 0, 90, 180 or 270 "
           "degrees; one drawn upwards, such as 1308, starts with 6642 pressed, and 6645 turns "
           "it by 270 degrees. Pin 1 at the base point stays there and the other pins turn "
           "about it; a polarity mark turns with them: the + of 1302 stands left of the leads "
           "at 90 degrees, below them at 180, right of them at 270. While " +
           button(6012) +
           " is on, the four are disabled and the angle given with the fix turns the symbol.\n"
           "- " +
           button(6640) +
           " mirrors the symbol about the horizontal line through its base point: the pins of "
           "1302 stay where they are and its + goes below the leads, still beside pin 1.\n"
           "- " +
           button(6641) +
           " mirrors it about the vertical line through its base point: pin 1 stays at the base "
           "point, pin 2 goes to its left, at (-10, 0), and the + stays above the leads beside "
           "pin 1. Turned to 180 degrees instead, pin 2 stands at the same place but the + is "
           "below the leads.\n"
           "- The mirrors act in the symbol's own frame before the turn, in whatever order the "
           "buttons are pressed: 6640 and 6642 give 1302 upright, pin 2 above pin 1, its + right "
           "of the leads.\n"
           "\n"
           "A placed symbol selected (`select`) is edited by its hot points through the "
           "hot-point window (window 3); a drag reads the cursor against the grabbed hot "
           "point:\n"
           "\n"
           "- 6731 " +
           inQuotes(caption(kStrHotShift)) +
           ": the symbol moves with the cursor.\n"
           "- 6732 " +
           inQuotes(caption(kStrHotRotate)) +
           ": the symbol turns about the grabbed point a quarter turn at a time, so that the "
           "side to which it reached farthest from the point when it was grabbed (right, up, "
           "left or down) points into the cursor's quarter around the point: right or left where "
           "the cursor is farther across than up or down, else up or down. 1302 grabbed by pin "
           "1 and dragged above it turns by 90 degrees.\n"
           "- 6640 " +
           inQuotes(caption(kStrHotMirrorX)) + " and 6641 " + inQuotes(caption(kStrHotMirrorY)) +
           ": the symbol is mirrored about the horizontal (vertical) line through the grabbed "
           "point when the cursor crosses that line to the side away from the symbol: the side "
           "the symbol reaches farther to when it is grabbed is its side, one that reaches as "
           "far both ways lies below (left of) the line, and a cursor on the line is below (left "
           "of) it. A drag that stays on the symbol's side changes nothing; crossing back "
           "mirrors it back. A text hot point cannot be mirrored.\n"
           "- 6733 " +
           inQuotes(caption(kStrHotCopy)) +
           ": a copy follows the cursor; `drop` keeps it, `drop cancel` gives it up.\n"
           "\n"
           "Each drop says in the journal what the drag did, as the host sees the symbol before "
           "the grab and after the drop: `host: dropped hot point 0: turned by 90 degrees about "
           "0 0` (*moved by*, *turned by ... about*, *mirrored about* a line, *a copy moved by*, "
           "or *nothing changed*). An edit (`edit`) draws the symbol again in the placement "
           "window's orientation, not in the one it was placed in or turned to by its hot "
           "points; when the two differ the journal says so in one line, `host: the edit drew "
           "object N in the placement window's orientation, turned by 270 degrees from object M "
           "as it stood: ...`.\n";
}

// An element as the index names it: its id, which leads to its catalogue's table, and its name.
std::string elementLink(const Entry& e) {
    return "[" + std::to_string(e.id) + "](#c" + std::to_string(gallery::catalogueOf(e.id) / 100) +
           ") " + cellText(e.name);
}

// The index of the letter codes: each code with the elements that draw its devices, and how
// those of a code without elements of its own are drawn.
std::string letterCodeIndex(const std::vector<Entry>& entries) {
    std::string out =
        "\n<a id=\"codes\"></a>\n\n## The elements by letter code\n"
        "\n"
        "The library gives its symbols no position designation of its own: a placed symbol "
        "carries no designation text and no dialog proposes a letter code. Beside each element "
        "stands the code that GOST 2.710 gives the device it draws, as an electrical engineer "
        "designates it on a circuit diagram (`tools/reference/letter_codes.cpp`, which says "
        "which code was taken where the device's use decides); below, the elements under each "
        "code. A contact takes the code of the device it belongs to. An element that draws no "
        "device has none: a line, a mark, a function mark drawn onto a device or a contact, a "
        "node, a body or earth connection, a frame, a mechanical link, a table blank, a plan "
        "designation of no device; a part that a device is put together from (a tube's "
        "envelope and electrodes, a machine's stator, rotor and windings, a transformer's "
        "winding and core, an optocoupler's channels and housing, the housing fitted onto a "
        "semiconductor), whose device takes the code; and the catalogue of ready drawings, "
        "whose drawings take the codes of the devices they draw.\n"
        "\n"
        "| code | designates | elements |\n|---|---|---|\n";
    for (const LetterCode& c : letterCodes()) {
        std::string list;
        for (const Entry& e : entries)
            if (letterCodeOf(e.id) == c.code) list += (list.empty() ? "" : ", ") + elementLink(e);
        if (c.drawnAs) list += (list.empty() ? "" : "; ") + cellText(c.drawnAs);
        out += "| " + std::string(c.code) + " | " + cellText(c.meaning) + " | " +
               (list.empty() ? "—" : list) + " |\n";
    }
    return out;
}

// The letter codes of a catalogue's elements, in the order of the letters ("—" for none).
std::string codesOf(const std::vector<const Entry*>& list) {
    std::string out;
    for (const LetterCode& c : letterCodes())
        if (std::any_of(list.begin(), list.end(),
                        [&](const Entry* e) { return letterCodeOf(e->id) == c.code; }))
            out += (out.empty() ? "" : ", ") + std::string(c.code);
    return out.empty() ? "—" : out;
}

// What is said of a placement that leaves the host's own geometry alone, without the element's
// record.
const char* kNoRecord =
    "placed as the host's own geometry, with no record of the element: it has no hot points, "
    "and it cannot be selected (`select`, `select at`), edited (`edit`, `edit at`) or turned by "
    "a hot point as a symbol of the library can; choose in its dialog what it is to be, and "
    "place it where it is to stand";

// A way of drawing a mark, with the element's name and the radio button's text.
std::string wayText(const MarkWay& w) {
    std::string s = std::to_string(w.element) + " " + inQuotes(elementName(w.element));
    if (w.radio) {
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", w.dialog);
        const plat::res::ControlTemplate* c = t ? t->control(w.radio) : nullptr;
        s += " with `radio " + std::to_string(w.radio) + "` " +
             inQuotes(c ? plat::text::u8(c->text) : std::string());
    }
    if (w.onto) s += ", pointed onto a contact 2601";
    return s;
}

// Whether the table of the marks names the element.
bool drawsAMark(std::int32_t id) {
    for (const Mark& m : marks())
        for (const MarkWay& w : m.ways)
            if (w.element == id) return true;
    return false;
}

// The table of the marks of switching devices.
std::string markTable() {
    std::string out =
        "\n<a id=\"marks\"></a>\n\n## Which element draws which mark\n"
        "\n"
        "The marks that GOST 2.755 puts on a contact to say how its device switches, and the "
        "elements that draw each: the element of the mark itself first, then the others that "
        "draw the same mark, with the radio button of their dialog that chooses it (the "
        "element's defaults where none is given). The pusher 2622 and the automatic drawing of "
        "functions 2719 draw onto a placed contact 2601 that the person points at (onto no "
        "other element), at its place, angle and size; a mark 2701 to 2718 placed alone lands "
        "on the blade of a contact when its base point is put on the contact's base point "
        "(«На контакте», its default), and beside it with «На функции».\n"
        "\n"
        "| mark | drawn by | note |\n|---|---|---|\n";
    for (const Mark& m : marks()) {
        std::string ways;
        for (const MarkWay& w : m.ways) ways += (ways.empty() ? "" : "; ") + wayText(w);
        out += "| " + cellText(m.mark) + " | " + ways + " | " + cellText(m.note ? m.note : "") +
               " |\n";
    }
    return out;
}

// The anchor of an element's entry among the pins that move with the choices.
std::string movingAnchor(std::int32_t id) {
    return "p" + std::to_string(id);
}

// A list of points of one kind, "1 (0, 0), 2 (15, 0)": one longer than kLongList is given by its
// first few and its last, with its length.
constexpr std::size_t kLongList = 12, kListHead = 3;

std::string numberedList(const std::vector<const HotPoint*>& list) {
    const auto one = [](const HotPoint& p) {
        return std::to_string(p.number) + " " + point(p.x, p.y);
    };
    std::string s;
    const bool cut = list.size() > kLongList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (cut && i == kListHead) {
            s += ", …, " + one(*list.back()) + " (" + std::to_string(list.size()) + " in all)";
            break;
        }
        s += (i ? ", " : "") + one(*list[i]);
    }
    return s;
}

// The pins and numbered points of a placement, "pins 1 (0, 0), 2 (15, 0); points 3 (5, 5)".
std::string pinsText(const std::vector<HotPoint>& points) {
    std::string s;
    for (const auto& [type, kind] :
         {std::pair<std::int32_t, const char*>{1, "pins"}, {2, "points"}}) {
        std::vector<const HotPoint*> list;
        for (const HotPoint& p : points)
            if (p.type == type) list.push_back(&p);
        if (list.empty()) continue;
        s += (s.empty() ? "" : "; ") + std::string(kind) + " " + numberedList(list);
    }
    return s.empty() ? "no pins or numbered points" : s;
}

// A choice as the scenario line that makes it and the text of its control.
std::string choiceText(const Choice& c) {
    std::string line;
    switch (c.kind) {
        case Choice::Kind::Radio:
            line = "radio " + std::to_string(c.control);
            break;
        case Choice::Kind::Check:
            line = "check " + std::to_string(c.control) + (c.value ? " on" : " off");
            break;
        case Choice::Kind::Button:
            line = "press " + std::to_string(c.control);
            break;
        case Choice::Kind::Text:
            line = "edit " + std::to_string(c.control) + " " + c.text;
            break;
    }
    std::string s = "`" + line + "`";
    if (!c.label.empty()) s += " " + inQuotes(c.label);
    return s;
}

const char* kMovingIntroduction =
    "\n<a id=\"moving\"></a>\n\n## Pins that move with the choices\n"
    "\n"
    "The pins of these elements stand elsewhere, or are more or fewer, when a choice of their "
    "dialogs is made. The survey placed each element again for each choice that its dialogs "
    "offer as they first ask, the rest at the defaults, at the origin: each radio button, each "
    "check box turned over, each other picture button of a chooser, each end of an up-down's "
    "range typed into its edit. Under each element stands the rule of its pins, where a number "
    "typed, a count or the kind chosen decides more than the list shows, and then each choice "
    "that put its pins and numbered points elsewhere than the defaults do, as the scenario line "
    "that makes it (in the dialog named, when the element opens more than one), with where they "
    "stood; a choice not listed leaves them as the defaults put them. A list of more than 12 "
    "gives its first 3 and its last.\n";

// Each element whose pins move with its choices: its rule and where each choice put them.
std::string movingPins(const std::vector<Entry>& entries) {
    std::string out = kMovingIntroduction;
    for (const Entry& e : entries) {
        const std::vector<const Variant*> moving = movingVariants(e);
        if (moving.empty()) continue;
        out += "\n<a id=\"" + movingAnchor(e.id) + "\"></a>\n\n### " + std::to_string(e.id) + " " +
               cellText(e.name) + "\n\n";
        if (const std::string rule = pinRule(e.id); !rule.empty()) out += cellText(rule) + "\n\n";
        out += "At the defaults: " + pinsText(e.hotPoints) + ".\n\n";
        for (const Variant* v : moving) {
            out += "- " + choiceText(v->choice);
            if (e.dialogs.size() > 1) out += " in " + std::to_string(v->choice.dialog);
            out += ": " + pinsText(v->hotPoints);
            if (v->noRecord) out += std::string("; ") + kNoRecord;
            out += "\n";
        }
    }
    return out;
}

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

std::string codeCell(const Entry& e) {
    const std::string code = letterCodeOf(e.id);
    return code.empty() ? "—" : code;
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
            if (const std::string role = type != 3 ? pinRole(e.id, p.number) : std::string();
                !role.empty())
                list += "*" + cellText(role) + "* ";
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
    if (s.empty()) s = "—";
    if (const std::string note = pinNote(e.id); !note.empty()) s += "; " + cellText(note);
    if (e.noRecord) s += std::string("; ") + kNoRecord;
    if (pinsMove(e)) s += "; they move with its choices: [how](#" + movingAnchor(e.id) + ")";
    return s;
}

std::string markdown(const std::vector<Entry>& entries) {
    const CatalogueEntries catalogues = byCatalogue(entries);

    std::vector<std::string> notes;
    std::string tables;
    for (const auto& [catalogue, list] : catalogues) {
        tables += "\n<a id=\"c" + std::to_string(catalogue / 100) + "\"></a>\n\n## " +
                  cellText(catalogueTitle(catalogue)) + "\n\n";
        tables += "Letter codes: " + codesOf(list) + "; its sheet: `" + kSheetFolder + "/" +
                  sheetFile(catalogue) + "`";
        if (std::any_of(list.begin(), list.end(), [](const Entry* e) { return drawsAMark(e->id); }))
            tables += "; which of its elements draws which mark: [the marks](#marks)";
        tables += ".\n\n";
        tables +=
            "| id | name | code | placement | dialogs | hot points |\n|---|---|---|---|---|---|\n";
        for (const Entry* e : list)
            tables += "| " + std::to_string(e->id) + " | " + cellText(e->name) + " | " +
                      codeCell(*e) + " | " + placementCell(*e, notes) + " | " + dialogsCell(*e) +
                      " | " + hotPointsCell(*e) + " |\n";
    }

    std::string out = kIntroduction;
    for (const auto& [mark, text] :
         {std::pair<std::string, std::string>{
              "@BASE@", cellText(plat::text::u8(plat::res::stringOr(kModule, kStrBasePoint)))},
          {"@SHEETS@", kSheetFolder}})
        out.replace(out.find(mark), mark.size(), text);
    out += "\n" + std::to_string(entries.size()) + " elements in " +
           std::to_string(catalogues.size()) +
           " catalogues:\n\n| catalogue | elements | letter codes | sheet |\n|---|---|---|---|\n";
    for (const auto& [catalogue, list] : catalogues)
        out += "| [" + cellText(catalogueTitle(catalogue)) + "](#c" +
               std::to_string(catalogue / 100) + ") | " + std::to_string(list.size()) + " | " +
               codesOf(list) + " | `" + sheetFile(catalogue) + "` |\n";
    if (!notes.empty()) {
        out += "\nThe prompts that follow the first copy:\n\n";
        for (std::size_t i = 0; i < notes.size(); ++i)
            out += "- P" + std::to_string(i + 1) + ": " + inQuotes(notes[i]) + "\n";
    }
    return out + turningAndMirroring() + markTable() + letterCodeIndex(entries) + tables +
           movingPins(entries);
}

}  // namespace orvw::reference
