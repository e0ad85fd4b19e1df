// The two exports that open settings sheets: each style kind its own sheet, the selectors of
// the font sheet and of the catalogue settings pages; every other value does nothing.
#include <gtest/gtest.h>

#include <vector>

#include "orvw2_exports.h"
#include "dispatch/settings_dispatch.h"

namespace {

std::vector<int>& opened() {
    static std::vector<int> calls;
    return calls;
}

template <int Kind>
void styleSheet() { opened().push_back(Kind); }
void fontSheet() { opened().push_back(100); }
void catalogueSettings(std::int32_t page) { opened().push_back(page); }

class SettingsDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        opened().clear();
        using orvw2::registerStyleSheet;
        registerStyleSheet(0, styleSheet<0>);
        registerStyleSheet(1, styleSheet<1>);
        registerStyleSheet(2, styleSheet<2>);
        registerStyleSheet(3, styleSheet<3>);
        registerStyleSheet(4, styleSheet<4>);
        registerStyleSheet(5, styleSheet<5>);
        registerStyleSheet(6, styleSheet<6>);
        registerStyleSheet(7, styleSheet<7>);
        orvw2::registerFontSheet(fontSheet);
        orvw2::registerCatalogueSettings(catalogueSettings);
    }
    void TearDown() override {
        for (int k = 0; k < 8; ++k) orvw2::registerStyleSheet(k, nullptr);
        orvw2::registerFontSheet(nullptr);
        orvw2::registerCatalogueSettings(nullptr);
    }
};

TEST_F(SettingsDispatch, EachStyleKindOpensItsOwnSheetAndOtherKindsNothing) {
    for (int kind : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 32793}) GetNameAndSetParamTekStil(kind);
    EXPECT_EQ(opened(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(orvw2::registerStyleSheet(8, styleSheet<0>), nullptr);  // no slot beyond kind 7
}

TEST_F(SettingsDispatch, SelectorsOpenTheFontSheetOrACataloguePage) {
    for (int selector : {-1, 0, 1, 2, 3, 4, 5, 6}) SetParamNastrObozn(selector);
    EXPECT_EQ(opened(), (std::vector<int>{100, 1014, 1016, 1015, 1022}));
}

TEST_F(SettingsDispatch, ASheetNotRegisteredLeavesItsCommandWithoutEffect) {
    orvw2::registerStyleSheet(3, nullptr);
    orvw2::registerCatalogueSettings(nullptr);
    GetNameAndSetParamTekStil(3);
    SetParamNastrObozn(4);
    SetParamNastrObozn(0);
    EXPECT_EQ(opened(), (std::vector<int>{100}));
}

}  // namespace
