// The drawing of every telemechanics device and qualifying symbol as the host receives it,
// against the family's expected drawings (tests/data/telemechanics): each subtype with its
// default text, and the number and letter rules of the texts.
#include <string>
#include <vector>

#include "automation/telemechanics.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/svg.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace tmtest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "telemechanics";

// The text a subtype's default record gives: the letter "I" for 17 and 18, the number "0" for
// 19 to 38, none for the others.
const char* defaultText(std::uint32_t subtype) {
    if (subtype == 17 || subtype == 18) return "I";
    if (subtype >= 19) return "0";
    return nullptr;
}

std::vector<Case> telemechanicsCases() {
    std::vector<Case> cases;
    for (std::uint32_t s = 0; s <= orvw2::kTelemehSubtypes; ++s)
        cases.push_back({"device-" + std::to_string(s), [s] { orvw2::DrawTelemeh(s); }});
    for (std::uint32_t s = 0; s <= orvw2::kFunkcTelemehSubtypes; ++s)
        cases.push_back({"qualifying-" + std::to_string(s),
                         [s] { orvw2::DrawFunkcTelemeh(s, defaultText(s)); }});
    const struct {
        std::uint32_t subtype;
        const char* text;
        const char* name;
    } texts[] = {
        {17, "", "qualifying-17-empty"},         {17, "5", "qualifying-17-digit"},
        {18, "", "qualifying-18-empty"},         {19, "", "qualifying-19-empty"},
        {19, "12", "qualifying-19-number-12"},   {23, "7", "qualifying-23-number-7"},
        {28, "999", "qualifying-28-number-999"}, {29, "3", "qualifying-29-number-3"},
        {31, "45", "qualifying-31-number-45"},   {32, "12", "qualifying-32-number-12"},
        {33, "5", "qualifying-33-number-5"},     {35, "100", "qualifying-35-number-100"},
        {38, "7", "qualifying-38-number-7"},
    };
    for (const auto& t : texts)
        cases.push_back({t.name, [t] { orvw2::DrawFunkcTelemeh(t.subtype, t.text); }});
    return cases;
}

class TelemechanicsDrawing : public componenttest::SymbolObjectTest,
                             public ::testing::WithParamInterface<Case> {};

TEST_P(TelemechanicsDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Telemechanics, TelemechanicsDrawing,
                         ::testing::ValuesIn(telemechanicsCases()), drawingdata::testNameOf);

TEST(TelemechanicsDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, telemechanicsCases()));
}

class TelemechanicsTexts : public componenttest::SymbolObjectTest {
  protected:
    // The drawing lines of subtype 19 with `text` (its circle, then the number if any).
    static std::vector<std::string> drawn(const char* text) {
        return drawingdata::drawnInMacro([text] { orvw2::DrawFunkcTelemeh(19, text); });
    }
};

// What is no non-zero decimal number writes no number; the rest is written as it stands.
TEST_F(TelemechanicsTexts, OnlyANonZeroIntegerIsWrittenAsTheNumber) {
    const struct {
        const char* text;
        bool written;
    } cases[] = {{nullptr, false}, {"", false},  {"0", false}, {"00", false}, {"abc", false},
                 {"1x", false},    {" ", false}, {"1", true},  {"007", true}, {"999", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        nextRow();
        const auto lines = drawn(c.text);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "circle 0 0 3 s1");
        EXPECT_EQ(lines.size(), c.written ? 3u : 1u);
        if (c.written) {
            EXPECT_EQ(lines[2], std::string("  line 0x1000 0 - \"") + c.text + "\"");
        }
    }
}

// Every case side by side, written into the build folder to be looked at.
class TelemechanicsPicture : public componenttest::SymbolObjectTest {};

TEST_F(TelemechanicsPicture, WritesAPictureOfEveryCase) {
    EXPECT_TRUE(drawingdata::writeCasesSheet(telemechanicsCases(), {8, 40, 30, -6, -12, 2},
                                             std::string(ORVW_BINARY_DIR) + "/telemechanics.svg"));
}

}  // namespace
}  // namespace tmtest
