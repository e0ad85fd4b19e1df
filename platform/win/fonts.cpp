/*
 * Keeps one list of font families, which starts as the built-in defaults and can be replaced whole
 * or reset. The enumeration and the lookup by name both read that list.
 */
#include "win/fonts.h"

#include "text/letter_case.h"

namespace plat::win {

namespace {
std::vector<FontFamily> defaults() {
    return {{"Arial", TRUETYPE_FONTTYPE},       {"Courier New", TRUETYPE_FONTTYPE},
            {"GOST type A", TRUETYPE_FONTTYPE}, {"GOST type B", TRUETYPE_FONTTYPE},
            {"Symbol", TRUETYPE_FONTTYPE},      {"Times New Roman", TRUETYPE_FONTTYPE},
            {"Courier", RASTER_FONTTYPE},       {"MS Sans Serif", RASTER_FONTTYPE},
            {"System", RASTER_FONTTYPE},        {"Line Printer", DEVICE_FONTTYPE}};
}
std::vector<FontFamily>& families() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& f = *new std::vector<FontFamily>(defaults());
    return f;
}
}  // namespace

const std::vector<FontFamily>& fontFamilies() {
    return families();
}
void setFontFamilies(std::vector<FontFamily> f) {
    families() = std::move(f);
}
void resetFontFamilies() {
    families() = defaults();
}

bool EnumFontFamilies(const std::function<bool(const FontFamily&)>& f) {
    bool go = true;
    // A copy, so that a callback which replaces the list does not break the loop.
    auto copy = families();
    for (const auto& fam : copy)
        if (!(go = f(fam))) break;
    return go;
}

// The answer points into the list itself and holds only until the list is next set or reset.
const FontFamily* findFontFamily(std::string_view name) {
    for (const auto& f : families())
        if (plat::text::equalsNoCase(f.name, name)) return &f;
    return nullptr;
}

}  // namespace plat::win
