// The element reference: what placing each element of the library does at a fresh install, found
// by placing it. Every element is placed as a person places it from its catalogue window, its
// dialogs answered with their defaults, the first point fixed at the origin at angle 0 (a second
// one, where the process asks for it, 10 mm to the right and 20 mm up); what the host's process
// runs, the prompts, the dialogs and messages on the way, what follows the first copy and the hot
// points of the placed symbol as the host's document holds them are written down. A symbol drawn
// onto a placed one is drawn onto the first symbol that takes it, placed for it beforehand.
// The program orvw_reference writes the reference as Markdown; its test compares it with the
// committed one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "user/programmable_person.h"

namespace orvw::reference {

// The host process that places the element, told apart by the callback the library gives it and
// by what follows the cursor.
enum class Process {
    None,          // no process ran
    BasePoint,     // the phantom follows the cursor and is fixed at its base point
    BaseAndAngle,  // the same with the angle given at the point
    TwoCorners,    // two corners with a rectangle following the cursor from the first
    TwoPoints,     // two points with a line following the cursor from the first
    Pointing,      // a point without phantom: drawn onto the placed symbol found there
    LinkByParts,   // the parts of a placed device, pointed at in turn
    LinkByPoints,  // a link drawn through fixed points
    Microchip,     // a microchip's parts, one after another
    ReadyDrawing,  // a ready drawing placed at its base point
    Other,         // a process of another callback
};

// What follows the first copy.
enum class After {
    Ends,     // the placement ends
    Repeats,  // the next copy is asked for with the first prompt, until Escape
    Goes,     // the process goes on with a prompt it showed before (`afterPrompt`), until Escape
    Prompt,   // the process goes on with another prompt (in `afterPrompt`)
    Dialog,   // the element's dialog opens again (in `afterDialog`)
};

struct DialogSeen {
    std::string module;   // the resource module of the template
    int id = 0;           // the template id
    std::string caption;  // UTF-8, as the template has it
    bool operator==(const DialogSeen&) const = default;
};

// A hot point of the placed symbol: a point object of its macro with the hot-point attribute.
struct HotPoint {
    std::int32_t number = 0;  // the pin's number; 0 for a reference point
    std::int32_t type = 0;    // 1 pin, 2 numbered point without terminal, 3 reference point
    std::string name;         // UTF-8, mostly empty
    double x = 0, y = 0;      // mm of the sheet
};

// A choice a dialog offers in place of its defaults, made alone, as a person goes from the
// defaults by one step: a radio button clicked, a check box turned over, another picture button
// of a chooser pressed (or of a dialog whose OK waits for a first entry), a number typed into an
// edit at an end of its up-down's range.
struct Choice {
    enum class Kind { Radio, Check, Button, Text };
    int dialog = 0;  // the template id
    Kind kind = Kind::Radio;
    int control = 0;
    int value = 0;      // Check: the state set, 0 or 1
    std::string text;   // Text: what is typed (digits, UTF-8)
    std::string label;  // the control's text as the dialog shows it (UTF-8); an edit's label
    bool operator==(const Choice&) const = default;
};

// An element placed with one choice of its dialogs made, what stood then.
struct Variant {
    Choice choice;
    bool placed = false;
    bool noRecord = false;  // as Entry::noRecord
    std::vector<HotPoint> hotPoints;
};

struct Entry {
    std::int32_t id = 0;
    std::string name;  // UTF-8
    Process process = Process::None;
    // The prompts the process showed before the first copy stood, each once, in order (UTF-8).
    std::vector<std::string> prompts;
    After after = After::Ends;
    std::string afterPrompt;
    DialogSeen afterDialog;
    // A symbol drawn onto a placed one: the element it was drawn onto (0: none took it).
    std::int32_t onto = 0;
    bool placed = false;
    std::vector<DialogSeen> dialogs;    // each once, in the order they opened
    std::vector<std::string> messages;  // message boxes shown, each once (UTF-8)
    // The file and folder choosers asked, «title»: «the entry chosen» or «title», given up (UTF-8).
    std::vector<std::string> choosers;
    std::vector<HotPoint> hotPoints;  // in the order the macro holds them
    // Placed as the host's own geometry alone: what was placed carries no record of the element,
    // no symbol of the library that the person could select or edit.
    bool noRecord = false;
    // The choices its dialogs offered when each first asked, in the order they asked, and the
    // element placed with each of them (surveyAll places them).
    std::vector<Choice> choices;
    std::vector<Variant> variants;
};

// A document of its own, the current one while it lives.
class OwnDocument {
  public:
    OwnDocument();
    ~OwnDocument();
    OwnDocument(const OwnDocument&) = delete;
    OwnDocument& operator=(const OwnDocument&) = delete;
    std::uint32_t ref() const { return doc_; }

  private:
    std::uint32_t doc_;
};

// The entries of each catalogue, the catalogues in the order the entries come.
using CatalogueEntries = std::vector<std::pair<std::int32_t, std::vector<const Entry*>>>;
CatalogueEntries byCatalogue(const std::vector<Entry>& entries);

// Places every element of the library (as orvw_gallery lists them) in a document of its own
// under the host that tools::startHost made, with `person` answering, and then once for each
// choice of its dialogs; the library is started first, so that its start-up belongs to no
// element.
std::vector<Entry> surveyAll(plat::user::ProgrammablePerson& person);
// One element, the library started.
Entry survey(std::int32_t id, plat::user::ProgrammablePerson& person);
// The element that `found` describes placed again in the current document as the survey
// placed it, at (x, y) in place of the origin (onto the symbol it was drawn onto, placed there
// for it first), with `steps` made in its dialogs as placeWith makes them; answers what this
// placement found, its hot points where they stand now.
Entry placeAgain(const Entry& found, plat::user::ProgrammablePerson& person, double x, double y,
                 const std::vector<Choice>& steps = {});

// The element that `found` describes placed at the origin as the survey placed it, in a document
// of its own, with `steps` made in its dialogs as they ask, each where its dialog asks next (one
// step an ask, the defaults after them).
Entry placeWith(const Entry& found, const std::vector<Choice>& steps,
                plat::user::ProgrammablePerson& person);

// The element that `found` describes placed once for each of its choices, as the survey placed
// it but with that one choice made, each in a document of its own.
std::vector<Variant> variantsOf(const Entry& found, plat::user::ProgrammablePerson& person);

// Whether the pins and numbered points (hot points of types 1 and 2) of two placements stand
// apart: another number of them, or one of them of another type or at another place.
bool pinsDiffer(const std::vector<HotPoint>& a, const std::vector<HotPoint>& b);

// The variants of `e` that place its pins and numbered points otherwise than its defaults, and
// whether any does.
std::vector<const Variant*> movingVariants(const Entry& e);
bool pinsMove(const Entry& e);

}  // namespace orvw::reference
