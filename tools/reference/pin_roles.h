// Which pin is which: the role the library's drawing gives a hot point of an element placed
// with its defaults (a transistor's base, collector and emitter; a diode's anode and cathode;
// the "+" of a polar capacitor or a cell; a contact's common and switched ends; a winding's
// ends), as data keyed by the element and the hot point's number. An element whose drawing
// gives its pins no role has none here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace orvw::reference {

// The role of the numbered hot point `number` of element `element` (UTF-8), empty for none.
std::string pinRole(std::int32_t element, std::int32_t number);

// Every role the table holds, by element and number.
const std::map<std::pair<std::int32_t, std::int32_t>, std::string>& pinRoles();

// What the reference says of the pins of an element beside them, where its drawing places or
// numbers them in a way that its defaults do not show (the microchip composed row by row, the
// connector table's rows, a winding without a mark of its start); empty for none.
std::string pinNote(std::int32_t element);
const std::map<std::int32_t, std::string>& pinNotes();

}  // namespace orvw::reference
