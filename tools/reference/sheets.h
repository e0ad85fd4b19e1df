// The sheets of the element reference: each catalogue drawn on a sheet of its own, every element
// placed as the reference places it (its defaults, the symbol it is drawn onto placed first)
// under its id and name, with a red ring at each of its hot points and the number of each pin
// and numbered point beside it, a cross open in its middle at each reference point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "survey.h"

namespace orvw::reference {

// The folder the README's main command writes the sheets to, as the reference names it, and
// the name of a catalogue's sheet in it ("catalogue-13.svg").
inline constexpr const char* kSheetFolder = "out/elements";
std::string sheetFile(std::int32_t catalogue);

// The name of the marks' line style that a sheet adds to its document.
inline constexpr const char* kMarkStyle = "marks";

// Draws the sheet of catalogue `catalogue`, whose entries of the survey are `list`, into the
// current document.
void drawSheet(std::int32_t catalogue, const std::vector<const Entry*>& list,
               plat::user::ProgrammablePerson& person);

// Draws the sheet of every catalogue that `entries` (the survey, in the order of the ids) holds
// into `folder`, each in a document of its own under the running host; answers the files that
// could not be written.
std::vector<std::string> writeSheets(const std::vector<Entry>& entries,
                                     plat::user::ProgrammablePerson& person,
                                     const std::string& folder);

}  // namespace orvw::reference
