#include "pin_roles.h"

#include <vector>

#include "keyed_texts.h"

namespace orvw::reference {

namespace {

// Elements whose pins take the same roles: the role of pin k + 1 is roles[k] (null: none).
struct SameRoles {
    std::vector<std::int32_t> elements;
    std::vector<const char*> roles;
};

// Each role as the symbol's drawing gives it at the element's defaults.
const std::vector<SameRoles>& table() {
    static const std::vector<SameRoles> rows = {
        // Polar and polarised capacitors: the plus sign stands beside the first lead.
        {{1302, 1303}, {"+"}},
        // Two sections on one common plate, whose lead ends at the base point.
        {{1308, 1316}, {"common plate", "section", "section"}},
        // The rotor plate on the first lead, a stator plate on each of the others.
        {{1317}, {"rotor", "stator", "stator"}},
        {{1318}, {nullptr, nullptr, nullptr, nullptr, "rotor"}},
        // Logic gates: the inputs on the left, the output on the right.
        {{1403, 1404, 1405, 1406}, {"input", "input", "output"}},
        {{1407}, {"input", "output"}},
        // The igniter of the igniting ball arrester; the control lead of the controlled one.
        {{1824}, {nullptr, nullptr, "igniter"}},
        {{1830}, {nullptr, nullptr, "control electrode"}},
        // Cells and batteries: the long plate is the plus, the short one the minus.
        {{1901, 1902, 1906, 1907}, {"−", "+"}},
        // Thermocouples: the plus sign beside the upper electrode.
        {{1903, 1904, 1905}, {"+"}},
        // The photocell's anode on the left, its cathode the arc on the right.
        {{2009}, {"anode", "cathode"}},
        // Electron-tube cathodes: the cathode's lead, the filament's or heater's two leads.
        {{2013}, {"cathode"}},
        {{2014}, {"filament", "filament"}},
        {{2015}, {"cathode", "heater", "heater"}},
        // The two-winding relay: the upper winding's leads level with the base point, the lower
        // winding's below them.
        {{2102}, {"upper winding", "upper winding", "lower winding", "lower winding"}},
        // The relay with a tap: the tap leaves the middle of the winding for the upper right lead.
        {{2107}, {nullptr, "tap"}},
        // The sliding contact of the coil.
        {{2206}, {nullptr, nullptr, "sliding contact"}},
        // The thermal converter: the plus sign beside the upper electrode.
        {{2409}, {"+"}},
        // Resistors: the slider's arrow or the trimmer's bar, and the taps.
        {{2503, 2518}, {nullptr, nullptr, "tap"}},
        {{2504, 2506, 2514, 2515}, {nullptr, nullptr, "slider"}},
        {{2505}, {nullptr, nullptr, "slider", "tap", "tap"}},
        {{2520}, {nullptr, "slider"}},
        // Contacts, open and hinged on the left at their defaults: the blade's lead at the base
        // point, the fixed contact's on the right.
        {{2601, 2602, 2603, 2604, 2606, 2607, 2608, 2609, 2610, 2611, 2612, 2613, 2616},
         {"common (blade)", "switched, normally open"}},
        // The circuit breaker's three poles, each an open contact.
        {{2605},
         {"pole 1 common", "pole 1 switched", "pole 2 common", "pole 2 switched", "pole 3 common",
          "pole 3 switched"}},
        // The toggle with a middle position: the blade between its two fixed contacts.
        {{2614}, {"common (blade)", "switched", "switched"}},
        // The multi-position switch: the common lead, then a lead for each position.
        {{2615}, {"common", "position 1", "position 2", "position 3", "position 4", "position 5"}},
        {{2617}, {"track", "slider"}},
        // The changeover: the blade rests on the upper fixed contact.
        {{2619}, {"common (blade)", "switched, normally open", "switched, normally closed"}},
        // The switch of independent circuits: the two leads of each circuit.
        {{2620},
         {"circuit 1", "circuit 1", "circuit 2", "circuit 2", "circuit 3", "circuit 3", "circuit 4",
          "circuit 4", "circuit 5", "circuit 5"}},
        // Windings: the tap of the autotransformer's winding; the two windings of a
        // transformer, left and right of its core; the current transformer's winding on the
        // primary line through it.
        {{2901}, {nullptr, nullptr, "tap"}},
        {{2903, 2906}, {"left winding", "left winding", "right winding", "right winding"}},
        {{2904, 2905}, {"winding", "winding", "primary line", "primary line"}},
        // The three-phase transformer: a lead of each of its three windings on either side,
        // the other ends joined in the star or delta between them.
        {{2907},
         {"left winding 1", "left winding 2", "left winding 3", "right winding 1",
          "right winding 2", "right winding 3"}},
        {{2913}, {nullptr, nullptr, "primary line", "primary line"}},
        // Diodes: the anode's lead at the base point, the cathode's at the bar.
        {{3001, 3002, 3003, 3006, 3008, 3009, 3010, 3011}, {"anode", "cathode"}},
        // The bridge: its diode mark points from the anodes' corner to the cathodes'.
        {{3005}, {"−", "+", "AC", "AC"}},
        // The diode module with a common cathode.
        {{3013}, {"common cathode", "anode", "anode", "anode"}},
        // Optocouplers: the anode (or collector) of each element is numbered first.
        {{3101, 3102, 3103, 3108}, {"anode", "cathode"}},
        {{3105}, {"collector", "emitter"}},
        {{3109}, {"LED anode", "LED cathode", "photodiode anode", "photodiode cathode"}},
        {{3110}, {"LED anode", "LED cathode", "photoresistor", "photoresistor"}},
        {{3111}, {"LED anode", "LED cathode", "triac", "triac"}},
        {{3112}, {"LED anode", "LED cathode", "thyristor anode", "thyristor cathode"}},
        {{3113}, {"LED anode", "LED cathode", "collector", "emitter"}},
        // Thyristors: anode and cathode as a diode's, the control lead below.
        {{3201, 3202, 3203, 3204, 3205, 3206}, {"anode", "cathode", "gate"}},
        {{3207}, {nullptr, nullptr, "gate"}},
        {{3208, 3209, 3211}, {"anode", "cathode"}},
        // Transistors: the base or gate lead ends at the base point; the collector above, the
        // emitter (with its arrow) below.
        {{3301, 3302, 3311, 3312, 3313, 3315}, {"base", "collector", "emitter"}},
        {{3303, 3304, 3305, 3306}, {"gate", "source", "drain"}},
        {{3307, 3308}, {"emitter", "base", "base"}},
        {{3309, 3310}, {"base", "base", "collector", "emitter"}},
        {{3314}, {"base", "collector", "emitter", "emitter"}},
        // Connectors: the plug's half on the left, the socket's on the right.
        {{3506}, {"plug", "socket"}},
        {{3508},
         {"plug, contact 1", "socket, contact 1", "plug, contact 2", "socket, contact 2",
          "plug, contact 3", "socket, contact 3", "plug, contact 4", "socket, contact 4"}},
    };
    return rows;
}

}  // namespace

const std::map<std::pair<std::int32_t, std::int32_t>, std::string>& pinRoles() {
    static const auto roles = [] {
        std::map<std::pair<std::int32_t, std::int32_t>, std::string> out;
        for (const SameRoles& row : table())
            for (std::int32_t element : row.elements)
                for (std::size_t k = 0; k < row.roles.size(); ++k)
                    if (row.roles[k])
                        out[{element, static_cast<std::int32_t>(k + 1)}] = row.roles[k];
        return out;
    }();
    return roles;
}

std::string pinRole(std::int32_t element, std::int32_t number) {
    const auto& roles = pinRoles();
    const auto at = roles.find({element, number});
    return at == roles.end() ? std::string() : at->second;
}

const std::map<std::int32_t, std::string>& pinNotes() {
    static const std::map<std::int32_t, std::string> notes = {
        // Where the pins stand follows the microchip's rows, its extra fields and its part, at
        // the distances of the default microchip style.
        {1402,
         "a microchip is composed of rows in its editor and placed part by part, a part "
         "running from an upper to a lower boundary row; each pin row's input (left) and "
         "output (right) is a pin, numbered from the top row down, the input before the "
         "output, and the number written at a pin is the one typed into its row. The end of "
         "the part's first input pin is the base point (of its first output pin, where the "
         "part has no input pin). Across: the input pins end 5 mm left of the body and the "
         "output pins 5 mm right of it; the body is 15 mm wide, and 7.5 mm wider for each extra "
         "field drawn (on both sides at the editor's defaults, its «Дополнительное поле» on, "
         "and on a side whose rows have a label), so that an output pin ends 40 mm right of an "
         "input pin at the defaults. Down: a pin row takes 5 mm with its pins across its "
         "middle, a boundary, a division line or a double line 2.5 mm, an empty row or a "
         "notched division 5 mm; so the first pin row's pins stand 5 mm below the part's top "
         "and each further pin row's 5 mm lower, and lower still by the rows between. The "
         "distances are those of the microchip style: «До входа, мм.», «Между выводами, мм.», "
         "«Длина вывода, мм.», «Основного поля, мм.» and «Дополнительного поля, мм.»"},
        // The winding's drawing marks neither end as its start.
        {2902,
         "the drawing marks no start of the winding (the standard's dot): its half circles run "
         "from pin 1, the upper lead at the base point, down to pin 2, 4 mm a half circle "
         "lower, and the two pins are alike; where the phasing matters, a dot drawn beside the "
         "end that is the start marks it"},
        // The rows a person adds to the table stay blank until something is written in them.
        {3526,
         "a row of the table is drawn blank, its lines without a text, until its contacts are "
         "numbered («Контакт ...» of the table's editor numbers a column's rows from a first to "
         "a last number) or its cells are given texts (a cell of the editor's list clicked "
         "twice, or double-clicked, opens its text; «Чтение ...» reads a stored set of rows); "
         "«Добавить» adds blank rows. Here the survey numbered its 10 rows; a point stands "
         "at each side of each row, in the order of the rows, and the base point is on the "
         "middle of the first row («На первой строке таблицы»)"},
    };
    return notes;
}

std::string pinNote(std::int32_t element) {
    return textOf(pinNotes(), element);
}

}  // namespace orvw::reference
