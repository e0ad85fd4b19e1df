#include "placement/obj_gr_seams.h"

#include "placement/fragment_placement.h"
#include "host/lapi2d5.h"
#include "links/meh_svz.h"
#include "placement/microchip_placement.h"
#include "placement/obj_gr.h"
#include "orvw2_exports.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "orvw_placement.h"

namespace orvw {

ObjGRSeams defaultObjGRSeams() {
    ObjGRSeams s;
    s.createFantomAndData = [](std::int32_t id) { CreateFantomAndData(id); };
    s.createFantomUkazaniem = [](std::int32_t id, void* record, std::uint32_t object,
                                 std::int32_t extra) {
        return CreateFantomUkazaniem(id, record, object, extra);
    };
    s.getRadiusKlemma = [](bool nonSeparable) {
        return GetRadiusKlemma(nonSeparable);
    };
    s.isScaleKlemma = [] { return IsScaleKlemma(); };
    s.getSysLineColor = [](std::uint16_t style) {
        return GetSysLineColor(style);
    };
    s.getTypeKontaktReference = [](std::uint32_t object) {
        return GetTypeKontaktReference(object);
    };
    s.setDopParamDrawObozn = [](void* record, std::uint8_t noTerminals, std::uint8_t noNode,
                                std::uint8_t noTwoLetter, std::uint8_t noSplit,
                                std::uint8_t* styleChanged) {
        return SetDopParamDrawOboznOrv(record, noTerminals, noNode, noTwoLetter, noSplit,
                                       styleChanged);
    };
    s.linkByParts = LinkByParts;
    s.linkByPoints = LinkByPoints;
    s.runGeneric = [](COrvwObjGR& obj) { obj.RunGeneric(); };
    s.runTwoCorners = [](COrvwObjGR& obj) { obj.RunTwoCorners(); };
    s.runPointing = [](COrvwObjGR& obj) { obj.RunPointing(); };
    s.fixFantomMqh = FixFantomMqh;
    s.fixFantomMikros = FixFantomMikros;
    s.nextFantomMikros = NextFantomMikrosForWindow;
    s.windowTerminalKind = [](COrvwGRDrawWnd* wnd) {
        return static_cast<std::uint32_t>(wnd->GetTerminalKind());
    };
    // The host keeps the document before an edit and puts it back when the edit is given up.
    s.beforeEdit = [](std::uint32_t document, std::uint32_t keep) {
        lbPrepareEdit(static_cast<std::int32_t>(document), static_cast<std::int32_t>(keep));
    };
    s.currentState = [] { return lbGetEditState(); };
    s.restoreState = [](std::uint32_t state) {
        if (!lbRestoreEditState(state)) ResultNULL();
    };
    return s;
}

ObjGRSeams& objGRSeams() {
    static ObjGRSeams seams = defaultObjGRSeams();
    return seams;
}

}  // namespace orvw
