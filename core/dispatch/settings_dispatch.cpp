/*
 * Routes the two settings commands to launchers held in replaceable slots. Each export runs its
 * helper inside the export guard; the helper picks a slot from the number it was given and calls
 * the launcher only if the slot is filled. The slot accessors hand out the same shared set, so a
 * launcher changed through them is the one the next command runs.
 */
#include "dispatch/settings_dispatch.h"

#include <array>

#include "export_guard.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "sheets/katalog_settings.h"
#include "sheets/style_sheets.h"
#include "styles/stil_data.h"
#include "support/program_error.h"

namespace orvw2 {

namespace {

// The sheets of the style kinds (the answer whether OK closed them is not wanted here).
template <int Kind>
void styleSheet() {
    // A kind for which the lookup gives no sheet does nothing, even though its slot is filled.
    if (auto open = orvw::StilSheetOfKind(Kind)) open();
}

void catalogueSettings(std::int32_t page) {
    orvw::SetParamKatalog(page);
}

struct Launchers {
    std::array<orvw::Slot<StyleSheetLauncher>, 8> styles{
        orvw::Slot<StyleSheetLauncher>(styleSheet<0>),
        orvw::Slot<StyleSheetLauncher>(styleSheet<1>),
        orvw::Slot<StyleSheetLauncher>(styleSheet<2>),
        orvw::Slot<StyleSheetLauncher>(styleSheet<3>),
        orvw::Slot<StyleSheetLauncher>(styleSheet<4>),
        orvw::Slot<StyleSheetLauncher>(styleSheet<5>),
        orvw::Slot<StyleSheetLauncher>(styleSheet<6>),
        orvw::Slot<StyleSheetLauncher>(styleSheet<7>)};
    orvw::Slot<FontSheetLauncher> font{orvw::SetParamShriftObozn};
    orvw::Slot<CatalogueSettingsLauncher> catalogue{catalogueSettings};
};

// Built on the first call, so the slots are ready whichever caller comes first, and references to
// them stay valid until program exit.
Launchers& launchers() {
    static Launchers all;
    return all;
}

// Selector of SetParamNastrObozn -> page of the catalogue settings: graphic designations,
// microchips, elements, wires.
std::int32_t cataloguePage(std::int32_t selector) {
    // Zero means no page, so a page id must never be zero. Selector 1 ends there, as does 6.
    switch (selector) {
        case 2:
            return orvw2::kDlgKatObozn;
        case 3:
            return orvw2::kDlgKatMikros;
        case 4:
            return orvw2::kDlgKatElement;
        case 5:
            return orvw2::kDlgKatProvod;
        default:
            return 0;
    }
}

}  // namespace

orvw::Slot<StyleSheetLauncher>* styleSheetSlot(std::int32_t kind) {
    // The negative test must come before the cast, which would turn -1 into a huge index. With
    // eight slots, 7 passes and 8 gives null.
    if (kind < 0 || kind >= static_cast<std::int32_t>(launchers().styles.size())) return nullptr;
    return &launchers().styles[static_cast<std::size_t>(kind)];
}

orvw::Slot<FontSheetLauncher>& fontSheetSlot() {
    return launchers().font;
}

orvw::Slot<CatalogueSettingsLauncher>& catalogueSettingsSlot() {
    return launchers().catalogue;
}

}  // namespace orvw2

namespace {

void getNameAndSetParamTekStil(std::int32_t styleKind) {
    if (const auto* open = orvw2::styleSheetSlot(styleKind); open && *open) (*open)();
}

void setParamNastrObozn(std::int32_t selector) {
    // Selector 0 is the font sheet and must be taken here, because the page lookup would answer it
    // with no page.
    if (selector == 0) {
        if (const auto& open = orvw2::fontSheetSlot()) open();
        return;
    }
    if (std::int32_t page = orvw2::cataloguePage(selector))
        if (const auto& open = orvw2::catalogueSettingsSlot()) open(page);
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
