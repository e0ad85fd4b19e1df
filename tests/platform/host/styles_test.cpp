// Line and text styles and the length of a text.
#include <array>
#include <cstring>

#include "host_fixture.h"
#include "text/text.h"

TEST_F(HostTest, SystemLineStylesByNumber) {
    // A line style's record takes 147 bytes: its name from the start, ended by a zero, the line's
    // width as a double at offset 132 and, at 140, a byte that is 0 for solid and 1 for dashed.
    std::array<char, 147> b{};
    ASSERT_EQ(GetStyleParam(1, 1, b.data(), 147), 147u);
    EXPECT_EQ(std::string(b.data()), plat::text::cp("Основная"));
    ASSERT_EQ(GetStyleParam(1, 11, b.data(), 147), 147u);
    EXPECT_EQ(std::string(b.data()), plat::text::cp("Тонкая, включаемая в штриховку"));
    double main = 0, thick = 0;
    GetStyleParam(1, 1, b.data(), 147);
    // Copied bytewise, since offset 132 is no multiple of 8 and the double may lie unaligned.
    std::memcpy(&main, b.data() + 132, 8);
    GetStyleParam(1, 7, b.data(), 147);
    std::memcpy(&thick, b.data() + 132, 8);
    EXPECT_GT(thick, main) << "the thickened line is wider than the main one";
    // The buffer still holds style 7 here, so the solid check that follows is on the thickened
    // line.
    EXPECT_EQ(b[140], 0) << "solid";
    GetStyleParam(1, 4, b.data(), 147);
    EXPECT_EQ(b[140], 1) << "dashed";
    // The system styles end at 11, and a buffer one byte short is refused.
    EXPECT_EQ(GetStyleParam(1, 12, b.data(), 147), 0u);
    EXPECT_EQ(GetStyleParam(1, 1, b.data(), 146), 0u);
    EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE);
}

TEST_F(HostTest, AddedLineStyleDrawsAndReadsBack) {
    std::array<char, 147> b{};
    GetStyleParam(1, 4, b.data(), 147);
    const uint32_t n = AddStyle(1, b.data(), 147, 0);
    // Added styles are numbered on from the system's 11.
    ASSERT_EQ(n, 12u);
    std::array<char, 147> back{};
    ASSERT_EQ(GetStyleParam(1, n, back.data(), 147), 147u);
    EXPECT_EQ(b, back);
    EXPECT_NE(LineSeg(0, 0, 1, 0, static_cast<int32_t>(n)), 0u);
}

TEST_F(HostTest, TextStylesAndTextLength) {
    std::array<unsigned char, 328> block{};
    ASSERT_EQ(GetStyleParam(3, 0, block.data(), 328), 328u);
    double h = 0;
    std::memcpy(&h, block.data() + 128, 8);
    ASSERT_GT(h, 0);
    const double one = GetTextLength("R", 0);
    EXPECT_GT(one, 0);
    // Characters are equally wide, so three of them run three times as long as one.
    EXPECT_DOUBLE_EQ(GetTextLength("R12", 0), 3 * one);

    // A style of twice the height and half the narrowing gives the same length.
    const double h2 = 2 * h, n2 = 0.5;
    // Height is at offset 128 and narrowing at 136. Length goes with their product, and 2h times
    // 0.5 equals h times the default style's narrowing of 1.
    std::memcpy(block.data() + 128, &h2, 8);
    std::memcpy(block.data() + 136, &n2, 8);
    const uint32_t s = AddStyle(3, block.data(), 328, 0);
    ASSERT_GE(s, 1u);
    EXPECT_DOUBLE_EQ(GetTextLength("R12", s), 3 * one);
    ASSERT_EQ(SetCurrentTextStyle(s), 1u);
    // Text takes no style argument: it gets the current one, while its height of 2 and narrowing
    // of 1 come from the call.
    EXPECT_EQ(dumpOf(Text(0, 0, 0, 2, 1, 0, "x")),
              "text 0 0 0 2 1 0 t" + std::to_string(s) + " \"x\"\n");
    EXPECT_EQ(SetCurrentTextStyle(s + 1), 0u);
}

TEST_F(HostTest, AnIdenticalTextStyleIsAnsweredWithTheOneTheDocumentHas) {
    std::array<unsigned char, 328> block{};
    ASSERT_EQ(GetStyleParam(3, 0, block.data(), 328), 328u);
    const auto styles = [] { return plat::host::model().document()->textStyles.size(); };
    const std::size_t before = styles();
    // The default style's own record is added as a style of its own: style 0 is never answered.
    const uint32_t first = AddStyle(3, block.data(), 328, 0);
    ASSERT_GE(first, 1u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(AddStyle(3, block.data(), 328, 0), first);
    // Any byte that differs makes another style.
    block[327] ^= 1;
    const uint32_t other = AddStyle(3, block.data(), 328, 0);
    EXPECT_NE(other, first);
    EXPECT_EQ(AddStyle(3, block.data(), 328, 0), other);
    // Of the 1003 calls only two added a style.
    EXPECT_EQ(styles(), before + 2);
}
