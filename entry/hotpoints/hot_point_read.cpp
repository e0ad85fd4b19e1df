// Reading the hot points of a placed symbol back from its macro.
#include <cstring>

#include "host/lapi2d5.h"
#include "hotpoints/hot_point_attr_types.h"
#include "hotpoints/hot_point_record.h"
#include "hotpoints/hot_point_set.h"
#include "hotpoints/system_layer.h"
#include "records.h"

namespace orvw {

namespace {

constexpr std::uint32_t kPointParamSize = 18;  // f64 x, f64 y, u16 style
constexpr std::uint32_t kTextParamSize = 54;   // f64 x, f64 y, ..., u16 layer @46
constexpr std::size_t kTextLayerAt = 46;
constexpr std::uint32_t kAllTypes = 0x7F;

bool selects(std::uint32_t mask, std::int32_t type) {
    return type >= 1 && type <= 7 && (mask & (1u << (type - 1))) != 0;
}

// Copies a text of `from` that may lack its zero into `to`, cut to the field.
void cutText(char* to, std::size_t size, const char* from, std::size_t fromSize) {
    std::memset(to, 0, size);
    std::memcpy(to, from, strnlen(from, fromSize < size - 1 ? fromSize : size - 1));
}

template <typename T>
T at(const unsigned char* bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

// Calls `fn` for every object of `type` directly in `macro`.
template <typename Fn>
void forEachIn(std::uint32_t macro, std::int32_t type, Fn fn) {
    const std::uint32_t it = CreateIterator(type, macro);
    if (!it) return;
    for (std::uint32_t obj = MoveIterator(it, 'F'); obj; obj = MoveIterator(it, 'N')) fn(obj);
    DeleteIterator(it);
}

// The stored hot point of point object `point`, when it carries one.
bool readPoint(std::uint32_t point, CHotPoint& hp) {
    const std::uint32_t type = attrTypeNumber(kAttrHotPoint);
    if (!type) return false;
    const std::uint32_t attr = FindAttr(point, type, kAttrKey);
    HotPointRecord rec{};
    if (!attr || !GetAttrRecord(attr, 0, &rec, sizeof rec)) return false;
    unsigned char params[kPointParamSize] = {};
    if (!GetObjParam(point, params, kPointParamSize, -1)) return false;
    hp.refObj = point;
    hp.number = rec.number;
    hp.type = rec.type;
    cutText(hp.name, sizeof hp.name, rec.name, sizeof rec.name);
    cutText(hp.text, sizeof hp.text, rec.text, sizeof rec.text);
    cutText(hp.text2, sizeof hp.text2, rec.text2, sizeof rec.text2);
    hp.x = at<double>(params, 0);
    hp.y = at<double>(params, 8);
    hp.style = at<std::uint16_t>(params, 16);
    return true;
}

// The hot point type of a text of the symbol (4 to 7) among those `mask` selects, with the pin
// number of a pin-number text; 0 when the text is none of them.
std::int32_t textType(std::uint32_t text, std::uint32_t mask, std::int32_t& number) {
    for (int kind = kAttrPinText; kind <= kAttrAdditionalText; ++kind) {
        const std::int32_t type = kHotPinText + (kind - kAttrPinText);
        const std::uint32_t attrType = attrTypeNumber(kind);
        if (!attrType || !selects(mask, type)) continue;
        const std::uint32_t attr = FindAttr(text, attrType, kAttrKey);
        if (!attr) continue;
        if (kind == kAttrPinText && !GetAttrColumn(attr, 0, 0, &number, sizeof number)) continue;
        return type;
    }
    return 0;
}

}  // namespace

void CHotPointSet::ReadHotPoints(std::uint32_t macro, std::uint32_t mask) {
    if (mask == 0) mask = kAllTypes;
    forEachIn(macro, LT_POINT, [&](std::uint32_t point) {
        CHotPoint hp;
        if (readPoint(point, hp) && selects(mask, hp.type)) points.push_back(hp);
    });
    if (mask & ~0x7u) {
        forEachIn(macro, LT_TEXT, [&](std::uint32_t text) {
            std::int32_t number = 0;
            const std::int32_t type = textType(text, mask, number);
            unsigned char params[kTextParamSize] = {};
            if (!type || !GetObjParam(text, params, kTextParamSize, -1)) return;
            CHotPoint hp;
            hp.refObj = text;
            hp.type = type;
            hp.x = at<double>(params, 0);
            hp.y = at<double>(params, 8);
            if (type == kHotPinText) {
                hp.number = number;
                const bool onSystemLayer =
                    at<std::uint16_t>(params, kTextLayerAt) == kSystemLayerNumber;
                for (CHotPoint& pin : points)
                    if ((pin.type == kHotPin || pin.type == kHotNumbered) && pin.number == number)
                        pin.numberTextKind = onSystemLayer ? 1 : 2;
            }
            points.push_back(hp);
        });
    }
    ResultNULL();
}

void CHotPointSet::ReadPositions() {
    for (CHotPoint& hp : points) {
        const std::uint32_t size = hp.type < kHotPinText ? kPointParamSize : kTextParamSize;
        unsigned char params[kTextParamSize] = {};
        if (!GetObjParam(hp.refObj, params, size, -1)) continue;
        hp.x = at<double>(params, 0);
        hp.y = at<double>(params, 8);
    }
    ResultNULL();
}

}  // namespace orvw
