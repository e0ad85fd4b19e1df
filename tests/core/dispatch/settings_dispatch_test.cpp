// The two exports that open settings sheets: each style kind its own sheet, the selectors of
// the font sheet and of the catalogue settings pages; every other value does nothing.
#include "dispatch/settings_dispatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "orvw2_exports.h"

namespace {

// The launchers are plain functions without any object to write to, so they share this static
// list. It outlives a single test, which is why SetUp clears it.
std::vector<int>& opened() {
    static std::vector<int> calls;
    return calls;
}

// Each Kind instantiates a separate function, so the number recorded tells which slot was really
// called.
template <int Kind>
void styleSheet() {
    opened().push_back(Kind);
}
// 100 lies outside the kinds 0 to 7 and differs from the page numbers expected below, so the
// entries cannot be confused.
void fontSheet() {
    opened().push_back(100);
}
void catalogueSettings(std::int32_t page) {
    opened().push_back(page);
}

class SettingsDispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        opened().clear();
        const orvw2::StyleSheetLauncher sheets[] = {styleSheet<0>, styleSheet<1>, styleSheet<2>,
                                                    styleSheet<3>, styleSheet<4>, styleSheet<5>,
                                                    styleSheet<6>, styleSheet<7>};
        // The slot pointer is dereferenced unchecked, which holds only for kinds 0 to 7; outside
        // them styleSheetSlot answers null.
        for (int k = 0; k < 8; ++k) overrides_.put(*orvw2::styleSheetSlot(k), sheets[k]);
        overrides_.put(orvw2::fontSheetSlot(), fontSheet);
        overrides_.put(orvw2::catalogueSettingsSlot(), catalogueSettings);
    }
    orvw::ScopedOverrides overrides_;
};

TEST_F(SettingsDispatch, EachStyleKindOpensItsOwnSheetAndOtherKindsNothing) {
    for (int kind : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 32793}) GetNameAndSetParamTekStil(kind);
    EXPECT_EQ(opened(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(orvw2::styleSheetSlot(8), nullptr);  // no slot beyond kind 7
    EXPECT_EQ(orvw2::styleSheetSlot(-1), nullptr);
}

TEST_F(SettingsDispatch, SelectorsOpenTheFontSheetOrACataloguePage) {
    // Eight calls leave five entries, so three selectors open nothing. The pages do not come in
    // numeric order: 1016 stands before 1015.
    for (int selector : {-1, 0, 1, 2, 3, 4, 5, 6}) SetParamNastrObozn(selector);
    EXPECT_EQ(opened(), (std::vector<int>{100, 1014, 1016, 1015, 1022}));
}

TEST_F(SettingsDispatch, ASheetNotRegisteredLeavesItsCommandWithoutEffect) {
    overrides_.put(*orvw2::styleSheetSlot(3), nullptr);
    overrides_.put(orvw2::catalogueSettingsSlot(), nullptr);
    GetNameAndSetParamTekStil(3);
    SetParamNastrObozn(4);
    // The font sheet is still registered and serves as the control: its single entry shows that
    // the two calls before it were dropped while the export itself works.
    SetParamNastrObozn(0);
    EXPECT_EQ(opened(), (std::vector<int>{100}));
}

}  // namespace
