// The calls of the placement engine that lead out of it, grouped by what they stand in for: the
// symbol library, the placement processes and point handlers of the modules built on the engine
// (fragments, microchips, mechanical links, the placement window), and the host's state
// operations around an edit. Each is a slot (slot.h), bound where its piece is built; an empty
// one ends its path the way a missing or failed piece ends it.
#pragma once

#include <cstdint>

#include "slot.h"

namespace orvw {

class COrvwObjGR;
class COrvwGRDrawWnd;

// The symbol library's exports the engine calls (bound in obj_gr_seams.cpp).
struct SymbolLibrarySeams {
    // Runs the creator of an element (an element without one sets the silent error -1).
    Slot<void(std::int32_t elementId)> createFantomAndData;
    // Draws a symbol onto a pointed object; answers whether it did.
    Slot<bool(std::int32_t elementId, void* record, std::uint32_t object, std::int32_t extra)>
        createFantomUkazaniem;
    // The terminal radius, whether terminals follow the drawing scale, the colour of a line
    // style.
    Slot<double(bool nonSeparable)> getRadiusKlemma;
    Slot<bool()> isScaleKlemma;
    Slot<std::uint32_t(std::uint16_t style)> getSysLineColor;
    // The contact type 1..6 of a placed contact, 0 when its block cannot be read.
    Slot<std::uint32_t(std::uint32_t hostObject)> getTypeKontaktReference;
    // The additional drawing parameters dialog (empty: they are not offered).
    Slot<bool(void* record, std::uint8_t noTerminals, std::uint8_t noNode, std::uint8_t noTwoLetter,
              std::uint8_t noSplit, std::uint8_t* styleChanged)>
        setDopParamDrawObozn;
    // The completions of the pointing prompts for pushers and for contact functions (the latter
    // also answers the contact-function kind); empty, the prompts stay as they are.
    Slot<void(void* record, char* prompt)> pusherPrompt;
    Slot<void(void* record, char* prompt, std::int32_t* kind)> contactFunctionPrompt;
    // The microchip subsystem: draws the next part into the open group and answers its object
    // (0 when none is left), and text `index` of a part's list or (index < 0) appends `text`.
    Slot<std::uint32_t(void* context, void* data, std::uint8_t repeat)> fantomMikros;
    Slot<const char*(void* list, std::int32_t index, const char* text)> saveLoadStrToDataCBox;
};

// The processes and point handlers of the modules on the engine (empty: nothing is placed, the
// host process ends, nothing is redrawn).
struct PlacementSeams {
    // The placement processes of a drawn symbol (placement_processes.cpp).
    Slot<void(COrvwObjGR&)> runGeneric;
    Slot<void(COrvwObjGR&)> runTwoCorners;
    Slot<void(COrvwObjGR&)> runPointing;
    // The placement window's current terminal option (orvw_gr_draw_wnd.cpp).
    Slot<std::uint32_t(COrvwGRDrawWnd*)> windowTerminalKind;
    // The point handlers of fragments and microchips and the next microchip phantom
    // (fragment_placement.cpp, microchip_placement.cpp).
    Slot<std::int32_t(COrvwGRDrawWnd&, double x, double y, double angle)> fixFantomMqh;
    Slot<std::int32_t(COrvwGRDrawWnd&, double x, double y, double angle)> fixFantomMikros;
    Slot<bool(COrvwGRDrawWnd&, bool repeat)> nextFantomMikros;
    // The point handlers of mechanical links (links/meh_svz.cpp).
    Slot<std::int32_t(COrvwObjGR&, double x, double y)> linkByParts;
    Slot<std::int32_t(COrvwObjGR&, double* baseX, double* baseY, double x, double y, double angle)>
        linkByPoints;
};

// The host's operations around an edit: the call before it, the current state object, and
// restoring a state (bound in obj_gr_seams.cpp).
struct HostEditSeams {
    Slot<void(std::uint32_t document, std::uint32_t keep)> beforeEdit;
    Slot<std::uint32_t()> currentState;
    Slot<void(std::uint32_t state)> restoreState;
};

SymbolLibrarySeams& symbolLibrarySeams();
PlacementSeams& placementSeams();
HostEditSeams& hostEditSeams();

}  // namespace orvw
