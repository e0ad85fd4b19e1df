#include "obj_gr_seams.h"

#include "host/lapi2d5.h"

#include "orvw2_exports.h"

// Parts of the symbol library that may not be linked in yet: an absent one ends its path as a
// missing element does.
extern "C" __attribute__((weak)) void CreateFantomAndData(std::int32_t elementId);
extern "C" __attribute__((weak)) bool CreateFantomUkazaniem(std::int32_t elementId, void* record,
                                                            std::uint32_t pointedObject,
                                                            std::int32_t extra);
extern "C" __attribute__((weak)) bool IsScaleKlemma();
extern "C" __attribute__((weak)) double GetRadiusKlemma(bool first);
extern "C" __attribute__((weak)) std::uint32_t GetSysLineColor(std::uint16_t lineStyle);

#include "orvw_placement.h"

namespace orvw {

ObjGRSeams defaultObjGRSeams() {
    ObjGRSeams s;
    s.createFantomAndData = [](std::int32_t id) {
        if (CreateFantomAndData)
            CreateFantomAndData(id);
        else
            GR_SeterrorID(static_cast<std::uint32_t>(-1));
    };
    s.createFantomUkazaniem = [](std::int32_t id, void* record, std::uint32_t object,
                                 std::int32_t extra) {
        return CreateFantomUkazaniem ? CreateFantomUkazaniem(id, record, object, extra) : false;
    };
    s.getRadiusKlemma = [](bool nonSeparable) {
        return GetRadiusKlemma ? GetRadiusKlemma(nonSeparable) : 0.0;
    };
    s.isScaleKlemma = [] { return IsScaleKlemma ? IsScaleKlemma() : false; };
    s.getSysLineColor = [](std::uint16_t style) {
        return GetSysLineColor ? GetSysLineColor(style) : 0u;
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
