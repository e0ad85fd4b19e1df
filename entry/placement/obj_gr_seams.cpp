// The seam groups of the placement engine, and the bindings of the two groups whose pieces are
// outside this library: the symbol library's exports and the host's edit state.
#include "placement/obj_gr_seams.h"

#include "host/lapi2d5.h"
#include "orvw2_exports.h"

namespace orvw {

SymbolLibrarySeams& symbolLibrarySeams() {
    static SymbolLibrarySeams seams;
    return seams;
}

PlacementSeams& placementSeams() {
    static PlacementSeams seams;
    return seams;
}

HostEditSeams& hostEditSeams() {
    static HostEditSeams seams;
    return seams;
}

namespace {

// The exports whose arguments are the seams' own are bound as they are.
const Binding kCreate{symbolLibrarySeams().createFantomAndData, CreateFantomAndData};
const Binding kPointed{symbolLibrarySeams().createFantomUkazaniem, CreateFantomUkazaniem};
const Binding kRadius{symbolLibrarySeams().getRadiusKlemma, GetRadiusKlemma};
const Binding kScale{symbolLibrarySeams().isScaleKlemma, IsScaleKlemma};
const Binding kColor{symbolLibrarySeams().getSysLineColor, GetSysLineColor};
const Binding kContactType{symbolLibrarySeams().getTypeKontaktReference, GetTypeKontaktReference};
const Binding kDopParam{symbolLibrarySeams().setDopParamDrawObozn, SetDopParamDrawOboznOrv};
// The pointing prompts of pushers and contact functions end with the name of what is drawn.
const Binding kPusherPrompt{symbolLibrarySeams().pusherPrompt, GetStrNaimTolkKontAvtDraw};
const Binding kFunctionPrompt{symbolLibrarySeams().contactFunctionPrompt,
                              GetStrNaimFunkcKontAvtDraw};
// The microchips: the phantom of each part and the texts of a designation list.
const Binding kFantomMikros{symbolLibrarySeams().fantomMikros, FantomMikros};
const Binding kListTexts{symbolLibrarySeams().saveLoadStrToDataCBox, SaveLoadStrToDataCBox};

// The host keeps the document before an edit and puts it back when the edit is given up.
const Binding kBeforeEdit{
    hostEditSeams().beforeEdit, [](std::uint32_t document, std::uint32_t keep) {
        lbPrepareEdit(static_cast<std::int32_t>(document), static_cast<std::int32_t>(keep));
    }};
const Binding kCurrentState{hostEditSeams().currentState, [] { return lbGetEditState(); }};
const Binding kRestoreState{hostEditSeams().restoreState, [](std::uint32_t state) {
                                if (!lbRestoreEditState(state)) ResultNULL();
                            }};

}  // namespace

}  // namespace orvw
