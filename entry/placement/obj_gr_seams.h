// The calls of the current symbol object that lead out of this module: into the symbol
// library, into the placement processes and windows built elsewhere, and into the host's
// state operations around an edit. Each is replaceable (tests put their own creators here);
// an unset one ends its path the way a missing or failed piece ends it.
#pragma once

#include <cstdint>
#include <functional>

namespace orvw {

class COrvwObjGR;
class COrvwGRDrawWnd;

struct ObjGRSeams {
    // The symbol library: runs the creator of an element (an element without one sets the
    // silent error -1), answers whether it is drawn onto a pointed object, the terminal
    // radius, whether terminals scale, and the colour of a line style.
    std::function<void(std::int32_t elementId)> createFantomAndData;
    std::function<bool(std::int32_t elementId, void* record, std::uint32_t object,
                       std::int32_t extra)>
        createFantomUkazaniem;
    std::function<double(bool nonSeparable)> getRadiusKlemma;
    std::function<bool()> isScaleKlemma;
    std::function<std::uint32_t(std::uint16_t style)> getSysLineColor;
    // The contact type 1..6 of a placed contact, 0 when its block cannot be read.
    std::function<std::uint32_t(std::uint32_t hostObject)> getTypeKontaktReference;

    // The placement processes of a drawn symbol (unset: nothing is placed and the cycle ends).
    std::function<void(COrvwObjGR&)> runGeneric;
    std::function<void(COrvwObjGR&)> runTwoCorners;
    std::function<void(COrvwObjGR&)> runPointing;
    // The placement window's current terminal option.
    std::function<std::uint32_t(COrvwGRDrawWnd*)> windowTerminalKind;

    // Calls into the symbol library that are bound once it has them (unset: the additional
    // parameters are not offered and the pointing prompts stay as they are): the additional
    // drawing parameters dialog, and the completions of the prompts for pushers and for contact
    // functions (the latter also answers the contact-function kind).
    std::function<bool(void* record, std::uint8_t noTerminals, std::uint8_t noNode,
                       std::uint8_t noTwoLetter, std::uint8_t noSplit, std::uint8_t* styleChanged)>
        setDopParamDrawObozn;
    std::function<void(void* record, char* prompt)> pusherPrompt;
    std::function<void(void* record, char* prompt, std::int32_t* kind)> contactFunctionPrompt;

    // The point handlers of fragments, microchips and mechanical links, and the next microchip
    // phantom (unset: the host process ends, nothing is redrawn).
    std::function<std::int32_t(COrvwGRDrawWnd&, double x, double y, double angle)> fixFantomMqh;
    std::function<std::int32_t(COrvwGRDrawWnd&, double x, double y, double angle)>
        fixFantomMikros;
    std::function<std::int32_t(COrvwObjGR&, double x, double y)> linkByParts;
    std::function<std::int32_t(COrvwObjGR&, double* baseX, double* baseY, double x, double y,
                               double angle)>
        linkByPoints;
    std::function<bool(COrvwGRDrawWnd&, bool repeat)> nextFantomMikros;

    // The host's operations around an edit: the call before it, the current state object,
    // and restoring a state.
    std::function<void(std::uint32_t, std::uint32_t)> beforeEdit;
    std::function<std::uint32_t()> currentState;
    std::function<void(std::uint32_t)> restoreState;
};

// The seams in use; `defaultObjGRSeams()` gives the ones bound to the symbol library.
ObjGRSeams& objGRSeams();
ObjGRSeams defaultObjGRSeams();

}  // namespace orvw
