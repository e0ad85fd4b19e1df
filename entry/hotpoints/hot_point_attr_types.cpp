#include "hotpoints/hot_point_attr_types.h"

#include <cstring>
#include <string_view>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "res/resources.h"

namespace orvw {

namespace {

// String ids of the six type names, by kind.
constexpr int kNameIds[kAttrKinds] = {kStrAttrHotPoint,       kStrAttrPinText,
                                      kStrAttrPositionText,   kStrAttrValueText,
                                      kStrAttrAdditionalText, kStrAttrMicrochipText};

constexpr std::uint32_t kTypeItemSize = 136;  // u32 number, u32 columns, char name[128]
constexpr std::size_t kTypeNameAt = 8;
constexpr std::size_t kTypeNameSize = 128;

// Set once the library was read; a library that could not be opened is tried again on the next
// use (the system folder may not be known yet).
bool g_lookedUp = false;

void lookUp() {
    const std::uint32_t array = lbOpenAttrLibrary(attrLibraryPath().c_str());
    if (!array) {
        ResultNULL();
        return;
    }
    g_lookedUp = true;
    for (double& number : theApp.m_attrType) number = 0;
    const std::uint32_t count = GetArrayCount(array);
    for (std::uint32_t k = 0; k < count; ++k) {
        unsigned char item[kTypeItemSize] = {};
        if (!GetArrayItem(array, k, item, kTypeItemSize)) continue;
        const char* name = reinterpret_cast<const char*>(item + kTypeNameAt);
        const std::string_view itemName(name, strnlen(name, kTypeNameSize));
        std::uint32_t number = 0;
        std::memcpy(&number, item, sizeof number);
        for (int kind = 0; kind < kAttrKinds; ++kind) {
            const std::string* wanted = plat::res::loadString(kModule, kNameIds[kind]);
            if (wanted && theApp.m_attrType[kind] == 0 && itemName == *wanted)
                theApp.m_attrType[kind] = number;
        }
    }
    DeleteArray(array);
    ResultNULL();
}

}  // namespace

void forgetAttrTypes() {
    g_lookedUp = false;
    for (double& number : theApp.m_attrType) number = 0;
}

std::string attrLibraryPath() {
    return theApp.m_strSysPath + "orvw.mqa";
}

std::uint32_t attrTypeNumber(int kind) {
    if (kind < 0 || kind >= kAttrKinds) return 0;
    if (!g_lookedUp) lookUp();
    return static_cast<std::uint32_t>(theApp.m_attrType[kind]);
}

}  // namespace orvw
