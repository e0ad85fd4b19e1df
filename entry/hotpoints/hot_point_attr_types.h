// The library's attribute types, looked up by name in the attribute-type library orvw.mqa of the
// system folder on first use and cached in the application object for the rest of the process.
#pragma once

#include <cstdint>
#include <string>

namespace orvw {

// Kinds of the library's attribute types.
enum AttrKind : int {
    kAttrHotPoint = 0,        // point hot points
    kAttrPinText = 1,         // pin-number texts
    kAttrPositionText = 2,    // position designation texts
    kAttrValueText = 3,       // nominal value texts
    kAttrAdditionalText = 4,  // additional texts
    kAttrMicrochipText = 5,   // microchip designation texts
    kAttrKinds = 6,
};

// Key under which the library's attributes are stored.
inline constexpr std::uint32_t kAttrKey = 76;

// The host's type number of attribute kind `kind`; 0 when the library lacks its name, the file
// is missing or the kind is unknown.
std::uint32_t attrTypeNumber(int kind);
// The numbers are looked up again at the next use (the library starts up anew).
void forgetAttrTypes();
// Path of the attribute-type library (the system folder's orvw.mqa).
std::string attrLibraryPath();

}  // namespace orvw
