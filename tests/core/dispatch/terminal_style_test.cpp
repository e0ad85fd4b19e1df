// The terminal-style answers: radius from half the stored diameter of the current terminal
// style, and whether terminals follow the drawing scale.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_orvw.h"
#include "fs/fs.h"
#include "orvw2_exports.h"
#include "styles/stil_data.h"
#include "styles/stil_system.h"

namespace {

class TerminalStyleTest : public ::testing::Test {
  protected:
    void SetUp() override { orvw::fake::reset(); }

    // Stores a terminal style as the only record of the style library and makes it current.
    void useStyle(const char* fixed, const char* separable, std::uint8_t scale) {
        // The other numbers as the style page leaves them: the system style's.
        orvw::StilData rec;
        orvw::FillSystemStil(&rec, orvw::kStilKlemma);
        std::memset(rec.name, 0, sizeof rec.name);
        std::strcpy(rec.name, "Terminals");
        std::memset(rec.klemma.diamTerminalFixed, 0, sizeof rec.klemma.diamTerminalFixed);
        std::memcpy(rec.klemma.diamTerminalFixed, fixed, std::strlen(fixed));
        std::memset(rec.klemma.diamTerminalSeparable, 0, sizeof rec.klemma.diamTerminalSeparable);
        std::memcpy(rec.klemma.diamTerminalSeparable, separable, std::strlen(separable));
        rec.klemma.scaleTerminals = scale;
        const std::string path = orvw::fake::services().sysFolder + "orvw.los";
        ASSERT_TRUE(plat::fs::writeFileAtomic(
            path, std::string(reinterpret_cast<const char*>(&rec), sizeof rec)));
        std::strcpy(orvw::fake::services().parData.parStilObozn.names[orvw::kStilKlemma],
                    "Terminals");
    }
};

TEST_F(TerminalStyleTest, RadiusIsHalfTheDiameterOfTheAskedTerminal) {
    useStyle("3.00", "4.5", 0);
    EXPECT_DOUBLE_EQ(GetRadiusKlemma(true), 1.5);
    EXPECT_DOUBLE_EQ(GetRadiusKlemma(false), 2.25);
}

// A diameter the style page would not accept (no number, outside 0.2..8 mm) is none a user
// stored: the style counts as damaged and the terminals take the system style's 2 mm.
TEST_F(TerminalStyleTest, ADiameterThePageRefusesGivesTheSystemStyle) {
    struct Case {
        const char* fixed;
        const char* separable;
    };
    for (const Case c : {Case{"", "3"}, Case{"abc", "3"}, Case{"3", "-"}, Case{"1e300", "3"},
                         Case{"3", "8.01"}, Case{"0.1", "3"}}) {
        SCOPED_TRACE(std::string(c.fixed) + "|" + c.separable);
        orvw::fake::services().messages.clear();
        useStyle(c.fixed, c.separable, 0);
        EXPECT_DOUBLE_EQ(GetRadiusKlemma(true), 1.0);
        EXPECT_DOUBLE_EQ(GetRadiusKlemma(false), 1.0);
        EXPECT_TRUE(IsScaleKlemma());
        ASSERT_FALSE(orvw::fake::services().messages.empty());
        EXPECT_EQ(orvw::fake::services().messages.front().kind, 0);
    }
}

TEST_F(TerminalStyleTest, ScaleFollowsTheStoredFlag) {
    useStyle("2.00", "2.00", 0);
    EXPECT_FALSE(IsScaleKlemma());
    useStyle("2.00", "2.00", 1);
    EXPECT_TRUE(IsScaleKlemma());
}

TEST_F(TerminalStyleTest, NoStoredStyleAnswersFromTheSystemStyle) {
    // The system style: terminals of 2.00 mm that follow the scale.
    EXPECT_DOUBLE_EQ(GetRadiusKlemma(true), 1.0);
    EXPECT_DOUBLE_EQ(GetRadiusKlemma(false), 1.0);
    EXPECT_TRUE(IsScaleKlemma());
    EXPECT_TRUE(orvw::fake::services().messages.empty());
}

}  // namespace
