// DrawRele and its two boxes called directly under an open macro: what the host received, in
// order with styles in the symbol's frame, and the hot points reported, against the family's
// expected drawings (tests/data/relays).
#include <string>
#include <vector>

#include "components/relays.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace reltest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "relays";

std::vector<Case> relayCases() {
    const struct {
        const char* name;
        std::uint32_t subtype;
        std::int32_t variant;
    } elements[] = {
        {"2101", 0, 0}, {"2102", 5, 1},  {"2103", 2, 1},  {"2104", 3, 1},
        {"2105", 4, 1}, {"2106", 6, 0},  {"2107", 7, 1},  {"2108", 8, 0},
        {"2109", 9, 0}, {"2110", 10, 0}, {"2111", 11, 0}, {"2112", 1, 0},
    };
    std::vector<Case> cases;
    const auto add = [&cases](const std::string& name, std::uint32_t subtype,
                              std::int32_t variant) {
        cases.push_back({name, [subtype, variant] { orvw2::DrawRele(subtype, variant); }});
    };
    for (const auto& e : elements) add(e.name, e.subtype, e.variant);
    // Every other button of the choosers, and the variants past their last.
    for (std::int32_t v = 2; v <= 7; ++v) add("subtype-3-variant-" + std::to_string(v), 3, v);
    for (std::int32_t v = 2; v <= 11; ++v) add("subtype-4-variant-" + std::to_string(v), 4, v);
    for (std::int32_t v = 2; v <= 4; ++v) add("subtype-5-variant-" + std::to_string(v), 5, v);
    add("subtype-12", 12, 1);
    cases.push_back({"korpus", [] { orvw2::DrawReleKorpus(0); }});
    cases.push_back({"korpus-no-leads", [] { orvw2::DrawReleKorpus(1); }});
    cases.push_back({"pole", [] { orvw2::DrawReleKorpusPole(false); }});
    cases.push_back({"pole-tall", [] { orvw2::DrawReleKorpusPole(true); }});
    return cases;
}

class RelayDrawing : public componenttest::SymbolObjectTest,
                     public ::testing::WithParamInterface<Case> {};

TEST_P(RelayDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Relays, RelayDrawing, ::testing::ValuesIn(relayCases()),
                         drawingdata::testNameOf);

TEST(RelayDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, relayCases()));
}

}  // namespace
}  // namespace reltest
