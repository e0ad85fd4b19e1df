// The terminal-style answers: radius from half the stored diameter of the current terminal
// style, and whether terminals follow the drawing scale.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_orvw.h"
#include "fs/fs.h"
#include "orvw2_exports.h"
#include "styles/stil_data.h"

namespace {

class TerminalStyleTest : public ::testing::Test {
  protected:
    void SetUp() override { orvw::fake::reset(); }

    // Stores a terminal style as the only record of the style library and makes it current.
    void useStyle(const char* fixed, const char* separable, std::uint8_t scale) {
        orvw::StilData rec;
        std::memset(&rec, 0, sizeof rec);
        rec.kind = orvw::kStilKlemma;
        std::strcpy(rec.name, "Terminals");
        std::memcpy(rec.klemma.diamTerminalFixed, fixed, std::strlen(fixed));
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

TEST_F(TerminalStyleTest, TextThatIsNoNumberGivesZero) {
    struct Case {
        const char* fixed;
        const char* separable;
    };
    for (const Case c : {Case{"", ""}, Case{"abc", "-"}, Case{"  ", "."}}) {
        SCOPED_TRACE(std::string(c.fixed) + "|" + c.separable);
        useStyle(c.fixed, c.separable, 1);
        EXPECT_EQ(GetRadiusKlemma(true), 0.0);
        EXPECT_EQ(GetRadiusKlemma(false), 0.0);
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
