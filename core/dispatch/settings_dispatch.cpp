#include "dispatch/settings_dispatch.h"

#include <array>

#include "export_guard.h"
#include "orvw2_exports.h"
#include "styles/stil_data.h"
#include "sheets/style_sheets.h"
#include "support/program_error.h"

namespace orvw2 {

namespace {

// The sheets of the style kinds (the answer whether OK closed them is not wanted here).
template <int Kind>
void styleSheet() {
    if (auto open = orvw::StilSheetOfKind(Kind)) open();
}

// A kind whose sheet is not built (the connector table) starts empty.
template <int Kind>
constexpr StyleSheetLauncher builtSheet() {
    return Kind == orvw::kStilTablRazem ? nullptr : styleSheet<Kind>;
}

struct Launchers {
    std::array<StyleSheetLauncher, 8> styles{builtSheet<0>(), builtSheet<1>(), builtSheet<2>(),
                                             builtSheet<3>(), builtSheet<4>(), builtSheet<5>(),
                                             builtSheet<6>(), builtSheet<7>()};
    FontSheetLauncher font = orvw::SetParamShriftObozn;
    CatalogueSettingsLauncher catalogue = nullptr;
};

Launchers& launchers() {
    static Launchers all;
    return all;
}

// Selector of SetParamNastrObozn -> page of the catalogue settings: graphic designations,
// microchips, elements, wires.
std::int32_t cataloguePage(std::int32_t selector) {
    switch (selector) {
        case 2: return 1014;
        case 3: return 1016;
        case 4: return 1015;
        case 5: return 1022;
        default: return 0;
    }
}

template <class F>
F replace(F& slot, F launcher) {
    F old = slot;
    slot = launcher;
    return old;
}

}  // namespace

StyleSheetLauncher registerStyleSheet(std::int32_t kind, StyleSheetLauncher launcher) {
    if (kind < 0 || kind >= static_cast<std::int32_t>(launchers().styles.size())) return nullptr;
    return replace(launchers().styles[static_cast<std::size_t>(kind)], launcher);
}

FontSheetLauncher registerFontSheet(FontSheetLauncher launcher) {
    return replace(launchers().font, launcher);
}

CatalogueSettingsLauncher registerCatalogueSettings(CatalogueSettingsLauncher launcher) {
    return replace(launchers().catalogue, launcher);
}

}  // namespace orvw2

using orvw2::launchers;

namespace {

void getNameAndSetParamTekStil(std::int32_t styleKind) {
    if (styleKind < 0 || styleKind >= 8) return;
    if (auto open = launchers().styles[static_cast<std::size_t>(styleKind)]) open();
}

void setParamNastrObozn(std::int32_t selector) {
    if (selector == 0) {
        if (auto open = launchers().font) open();
        return;
    }
    if (std::int32_t page = orvw2::cataloguePage(selector))
        if (auto open = launchers().catalogue) open(page);
}

}  // namespace

// The entry library calls this with its menu command id minus 32793.
ORVW_EXPORT void GetNameAndSetParamTekStil(std::int32_t styleKind) {
    orvw::guardExport(orvw2::ShowProgramError, [&] { getNameAndSetParamTekStil(styleKind); });
}

// The entry library calls this with its menu command id minus 32804.
ORVW_EXPORT void SetParamNastrObozn(std::int32_t selector) {
    orvw::guardExport(orvw2::ShowProgramError, [&] { setParamNastrObozn(selector); });
}
