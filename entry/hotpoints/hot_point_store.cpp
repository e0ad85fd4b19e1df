// Storing the hot points of a symbol in its macro.
#include <cstring>
#include <string>

#include "host/lapi2d5.h"
#include "hotpoints/hot_point_attr_types.h"
#include "hotpoints/hot_point_record.h"
#include "hotpoints/hot_point_set.h"
#include "hotpoints/system_layer.h"

namespace orvw {

namespace {

void attachHotPointRecord(const CHotPoint& hp, std::uint32_t type, const std::string& library) {
    // The set's shorter fields go into 255-character ones; the zeroed record supplies their
    // terminators and padding.
    HotPointRecord rec{};
    rec.number = hp.number;
    rec.type = hp.type;
    std::memcpy(rec.name, hp.name, strnlen(hp.name, sizeof hp.name));
    std::memcpy(rec.text, hp.text, strnlen(hp.text, sizeof hp.text));
    std::memcpy(rec.text2, hp.text2, strnlen(hp.text2, sizeof hp.text2));
    CreateAttr(hp.refObj, type, kAttrKey, kHotPointColumns, &rec, sizeof rec, library.c_str());
}

void attachPinNumber(const CHotPoint& hp, std::uint32_t type, const std::string& library) {
    const std::int32_t number = hp.number;
    CreateAttr(hp.refObj, type, kAttrKey, 1, &number, sizeof number, library.c_str());
}

}  // namespace

// Makes the objects first and their attributes second, all while the macro is open and the system
// layer current. The points stay in the set afterwards with their references.
bool CHotPointSet::CreateHotPoints(std::uint32_t macro, bool slide) {
    if (points.empty() || slide) {
        Clear();
        return true;
    }
    if (!lbOpenMacro(macro)) return false;
    SystemLayerSwitch layer;
    // The macro is already open here, so it has to be closed before giving up.
    if (!layer.MakeCurrent()) {
        EndObj();
        return false;
    }
    // Points are collected relative to the origin: with the origin at (100, 50), a point at (5, 0)
    // lands at (105, 50).
    Mtr(xOrigin, yOrigin, 0.0, 1.0);
    // Texts keep the reference they were added with.
    for (CHotPoint& hp : points)
        if (hp.type < kHotPinText) hp.refObj = PointObj(hp.x, hp.y, 0);
    DeleteMtr();

    // A missing attribute type leaves the points without their attribute.
    const std::string library = attrLibraryPath();
    const std::uint32_t pointType = attrTypeNumber(kAttrHotPoint);
    const std::uint32_t pinTextType = attrTypeNumber(kAttrPinText);
    // A point whose object could not be made has reference 0 and is skipped.
    for (const CHotPoint& hp : points) {
        if (hp.type < kHotPinText && pointType && hp.refObj)
            attachHotPointRecord(hp, pointType, library);
        else if (hp.type == kHotPinText && pinTextType && hp.refObj)
            attachPinNumber(hp, pinTextType, library);
    }
    layer.Restore();
    EndObj();
    ResultNULL();
    return true;
}

}  // namespace orvw
