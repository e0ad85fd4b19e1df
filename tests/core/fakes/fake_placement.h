// A programmable stand-in for the entry library's placement services (the GR_ and HP_
// exports), for test programs built from the symbol library's objects. The services record
// what the code under test asked for and answer from the state below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvw::fake {

struct HotPointCall {
    double x, y;
    std::int32_t type;
};

struct Placement {
    // Answers of the creator protocol.
    bool slide = false;      // GR_IsCreateSlide
    bool editParam = true;   // GR_IsEditParam
    bool acceptData = true;  // GR_SetDataToFantomGR answers this when no stored record refuses
    // The record of a placed symbol being redrawn or edited: GR_GetsizedataF answers its size
    // and GR_SetDataToFantomGR copies it into the creator's record when the sizes agree (and
    // answers false when they do not).
    std::vector<std::uint8_t> storedRecord;
    std::uint32_t editedSymbol = 0;  // GR_GetEditedSymbol

    // What the code under test did.
    std::vector<std::uint32_t> errorIds;  // every GR_SeterrorID, in order
    std::uint32_t flags = 0;  // the flags word as GR_Setpf and GR_SetDataToFantomGR left it
    std::vector<std::uint8_t> handedRecord;  // the last record given to GR_InitDataOrvwObjGR
    std::vector<HotPointCall> hotPoints;     // every HP_AddHotPoint
    bool addHotPoints = true;                // as HP_SetYesNoAddHotPoint left it
    // Every other service, as one line of text: its name and its arguments.
    std::vector<std::string> calls;
};

// The one state the GR_ and HP_ services use.
Placement& placement();

// Puts every value back to its default. Tests call it in their fixture's set-up.
void resetPlacement();

}  // namespace orvw::fake
