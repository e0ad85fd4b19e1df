// A first start-up on a clean registry: the block holds the documented defaults, byte for byte.
#include <cstring>
#include <string>
#include <vector>

#include "settings_fixture.h"

namespace {

using settingstest::SettingsTest;

// The documented default of every field that is not zero, by its offset in the 903-byte block.
struct Field {
    std::size_t offset;
    std::int32_t value;  // a 4-byte field
};
// clang-format off
const std::vector<Field> kNonZeroDefaults = {
    // main library window
    {0, 100}, {4, 100}, {8, 23}, {12, 21}, {16, 1}, {20, 1}, {24, 1}, {28, 1}, {32, 1},
    {36, 14}, {40, 1}, {44, 1},
    // catalogue windows
    {52, 100}, {56, 100}, {60, 23}, {64, 3}, {68, 1}, {72, 1}, {76, 1}, {80, 1}, {84, 13},
    {88, 1},
    // parameter dialogs
    {92, 100}, {96, 100}, {104, 1}, {108, 1}, {112, 1}, {116, 21},
    // placement window
    {120, 200}, {124, 100}, {128, 23}, {132, 1}, {136, 1}, {140, 1},
    // hot-point window
    {148, 20}, {152, 20}, {156, 23}, {160, 1}, {164, 1},
    // drawing of symbols: scale texts, snap
    {364, 1}, {376, 1},
    // snapping
    {867, 1}, {871, 1}, {883, 1}, {887, 1}, {891, 1}, {895, 1},
};
// clang-format on
constexpr std::size_t kScaleOffset = 356;   // f64 1.0
constexpr std::size_t kFontOffset = 412;    // char[128]
constexpr std::size_t kItalicOffset = 541;  // u8 1

std::string expectedDefaults() {
    std::string block(903, '\0');
    for (const Field& f : kNonZeroDefaults)
        for (int i = 0; i < 4; ++i)
            block[f.offset + i] =
                static_cast<char>((static_cast<std::uint32_t>(f.value) >> (8 * i)) & 0xFF);
    const double one = 1.0;
    std::memcpy(block.data() + kScaleOffset, &one, sizeof one);
    const std::string font = "GOST type A";
    std::memcpy(block.data() + kFontOffset, font.data(), font.size());
    block[kItalicOffset] = 1;
    return block;
}

TEST_F(SettingsTest, ACleanRegistryLoadsTheDefaultsByteForByte) {
    std::uint32_t parGlobal = 7;
    const orvw::ParDataOrvw d = loadBlock(&parGlobal);
    const std::string got = settingstest::bytesOf(&d, sizeof d);
    const std::string want = expectedDefaults();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(got[i])),
                  static_cast<int>(static_cast<unsigned char>(want[i])))
            << "byte " << i;
    EXPECT_EQ(parGlobal, 0u);
    EXPECT_STREQ(d.parTextObNoStil.fontName, "GOST type A");
    for (const auto& name : d.parStilObozn.names) EXPECT_STREQ(name, "");
}

TEST_F(SettingsTest, ACleanStartUpWritesNothingUntilTheSettingsAreSaved) {
    loadBlock();
    EXPECT_FALSE(stored("AllUser\\ParOrvw", "parOgl"));
    EXPECT_FALSE(stored("ParGlobal", "parGlobalOrvw"));
}

}  // namespace
