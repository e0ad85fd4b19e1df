// InitStil: the current style of a kind from the settings block.
#include <cstring>

#include "styles/stil_library.h"
#include "styles_fixture.h"

namespace {

using InitStilTest = StylesTest;

TEST_F(InitStilTest, EmptySlotNamesTheSystemStyleAndKeepsIt) {
    orvw::StilData rec;
    std::memset(&rec, 0x5A, sizeof rec);
    orvw::InitStil(&rec, 5);
    EXPECT_EQ(rec.kind, 5u);
    EXPECT_EQ(std::string(rec.name), systemName());
    EXPECT_EQ(std::string(settings().parStilObozn.names[5]), systemName());
    // Only the kind and the name are set.
    const auto* b = reinterpret_cast<const unsigned char*>(&rec);
    for (std::size_t i = 36; i < sizeof rec; ++i) ASSERT_EQ(b[i], 0) << i;
    // The other slots stay empty.
    EXPECT_EQ(settings().parStilObozn.names[4][0], 0);
    EXPECT_EQ(settings().parStilObozn.names[6][0], 0);
}

TEST_F(InitStilTest, FilledSlotGivesItsName) {
    std::strcpy(settings().parStilObozn.names[2], cp("Мой стиль").c_str());
    orvw::StilData rec;
    orvw::InitStil(&rec, 2);
    EXPECT_EQ(std::string(rec.name), cp("Мой стиль"));
    EXPECT_EQ(std::string(settings().parStilObozn.names[2]), cp("Мой стиль"));
}

TEST_F(InitStilTest, SlotWithoutZeroIsCopiedWithinTheField) {
    // A slot full to its last byte runs straight into the next slot.
    std::memset(settings().parStilObozn.names[3], 'A', 32);
    std::strcpy(settings().parStilObozn.names[4], "next");
    orvw::StilData rec;
    orvw::InitStil(&rec, 3);
    EXPECT_EQ(std::string(rec.name), std::string(31, 'A'));
    EXPECT_EQ(rec.comment[0], 0);
}

TEST_F(InitStilTest, KindOutsideTheEightTouchesNoSlot) {
    orvw::StilData rec;
    orvw::InitStil(&rec, 8);
    EXPECT_EQ(rec.kind, 8u);
    EXPECT_EQ(rec.name[0], 0);
    EXPECT_EQ(settings().parStilObozn.names[8][0], 0);
}

}  // namespace
