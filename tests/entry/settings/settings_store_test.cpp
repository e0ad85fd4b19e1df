// The registry layout of the settings: sections, the user part, the exact-size rule, saving and
// loading the eleven values.
#include <cstring>
#include <string>
#include <vector>

#include "res/resources.h"
#include "settings/settings_defaults.h"
#include "settings_fixture.h"

namespace {

using settingstest::bytesOf;
using settingstest::SettingsTest;

// The eleven values of section ParOrvw with their sizes and offsets in the block.
struct BlockValue {
    const char* name;
    // The rows of kValues join without a gap, each offset being the sum of the sizes before it,
    // and end at 867 + 36 = 903. Comparing all rows therefore compares the whole block; a field
    // added to one structure shifts the offsets of all rows behind it.
    std::size_t offset, size;
};
const std::vector<BlockValue> kValues = {
    {"parOgl", 0, 52},          {"parKat", 52, 40},        {"parParamWnd", 92, 28},
    {"parDrawWnd", 120, 28},    {"parHotWnd", 148, 28},    {"parKatPolz", 176, 164},
    {"parEditObozn", 340, 8},   {"parDrawObozn", 348, 64}, {"parTextObNoStil", 412, 135},
    {"parStilObozn", 547, 320}, {"parPrivObozn", 867, 36},
};

// A block with values in range that differ from the defaults in every value.
orvw::ParDataOrvw changedBlock() {
    // Two rules hold for the numbers below. Each of the eleven values needs at least one change,
    // or the test of wrong sizes could not tell a default from a saved value. Each number must
    // also be in range, since loading repairs the others and the round trip would no longer be
    // exact.
    orvw::ParDataOrvw d = orvw::defaultSettings();
    d.parOgl.xPos = 300;
    d.parOgl.buttonsInRow = 7;
    d.parKat.firstPlace = 5;
    d.parKat.sizeButton = 30;
    d.parParamWnd.placeMode = 2;
    d.parDrawWnd.vertical = 1;
    d.parHotWnd.dx = -15;
    d.parKatPolz.ids[0] = 1101;
    d.parKatPolz.ids[1] = 2601;
    d.parKatPolz.openAtStart = 1;
    d.parEditObozn.dblClickMode = 1;
    d.parDrawObozn.scale = 0.5;
    // Only one terminal kind may be set here, because loading clears the separable one when both
    // are.
    d.parDrawObozn.terminalFixed = 1;
    // The default name, GOST type A, is longer, so its last letters stay behind the new
    // terminator. The round trip compares raw bytes and expects them back too.
    std::strcpy(d.parTextObNoStil.fontName, "Arial");
    d.parTextObNoStil.colour = 0x0000FF;
    std::strcpy(d.parStilObozn.names[3], "Micro");
    d.parPrivObozn.grid = 1;
    return d;
}

// Checks the two directions apart: first the bytes in the registry against slices of the block,
// then a load by a second store. A wrong name or offset used alike by save and load would pass the
// round trip but not the first check.
TEST_F(SettingsTest, SavedSettingsLoadBackUnchangedFromElevenValuesOfTheirSizes) {
    const orvw::ParDataOrvw saved = changedBlock();
    ASSERT_TRUE(freshStore().save(saved));
    for (const BlockValue& v : kValues) {
        const auto bytes = stored("AllUser\\ParOrvw", v.name);
        // Must stop the test, as the next line reads the content of the optional.
        ASSERT_TRUE(bytes) << v.name;
        EXPECT_EQ(*bytes, bytesOf(reinterpret_cast<const char*>(&saved) + v.offset, v.size))
            << v.name;
    }
    const orvw::ParDataOrvw loaded = loadBlock();
    EXPECT_EQ(bytesOf(&loaded, sizeof loaded), bytesOf(&saved, sizeof saved));
}

TEST_F(SettingsTest, AValueOfAnotherSizeKeepsAllItsDefaultsWhileTheOthersAreRead) {
    const orvw::ParDataOrvw defaults = orvw::defaultSettings();
    const orvw::ParDataOrvw saved = changedBlock();
    struct Case {
        const char* name;
        std::size_t storedSize;
    };
    // The sizes lie on both sides of the right ones: parKat has 40 bytes, parTextObNoStil 135 and
    // parPrivObozn 36. The empty parDrawObozn is a value that exists but has no bytes.
    for (const Case& c : {Case{"parKat", 36}, Case{"parKat", 41}, Case{"parDrawObozn", 0},
                          Case{"parTextObNoStil", 136}, Case{"parPrivObozn", 32}}) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.storedSize));
        wipe();
        ASSERT_TRUE(freshStore().save(saved));
        // Replaces one value after a complete save. A partial read would leave sevens in the
        // block, where untouched defaults are wanted.
        store("AllUser\\ParOrvw", c.name, std::string(c.storedSize, '\x07'));
        const orvw::ParDataOrvw loaded = loadBlock();
        for (const BlockValue& v : kValues) {
            // Only the value of the wrong size falls back to defaults, and it does so as a whole;
            // its ten neighbours must carry the saved bytes.
            const auto* want = std::strcmp(v.name, c.name) == 0 ? &defaults : &saved;
            EXPECT_EQ(bytesOf(reinterpret_cast<const char*>(&loaded) + v.offset, v.size),
                      bytesOf(reinterpret_cast<const char*>(want) + v.offset, v.size))
                << v.name;
        }
    }
}

TEST_F(SettingsTest, ReadValueFillsTheBufferOnlyForTheExactSize) {
    // The length is passed because the text holds zero bytes and would otherwise end after the
    // first one. The four bytes are the number 2, lowest byte first.
    store("AllUser\\TypeKat", "0", std::string("\x02\0\0\0", 4));
    store("AllUser\\TypeKat", "1", std::string("\x02\0\0", 3));
    orvw::SettingsStore s = freshStore();
    std::int32_t type = -1;
    EXPECT_TRUE(s.readValue(orvw::kSectionTypeKat, &type, 4, "0"));
    EXPECT_EQ(type, 2);
    // Set to a number that neither failing read could deliver, so the check below proves that the
    // buffer was left alone both times.
    type = -1;
    EXPECT_FALSE(s.readValue(orvw::kSectionTypeKat, &type, 4, "1"));
    EXPECT_FALSE(s.readValue(orvw::kSectionTypeKat, &type, 4, "2"));  // missing
    EXPECT_EQ(type, -1);

    const std::int32_t written = 3;
    // Writing does not depend on what was there: the three-byte value from above is replaced by
    // one of four bytes.
    EXPECT_TRUE(s.writeValue(orvw::kSectionTypeKat, &written, 4, "1"));
    EXPECT_EQ(stored("AllUser\\TypeKat", "1"), std::string("\x03\0\0\0", 4));
}

// The prefix comes from parGlobal and is settled by load, which is why each case loads a fresh
// store before it asks for section names.
TEST_F(SettingsTest, EverySectionButParGlobalLiesBelowTheUserPart) {
    plat::win::setUserName("ivanov");
    struct Case {
        std::uint32_t parGlobal;
        std::string prefix;
    };
    for (const Case& c : {Case{0, "AllUser\\"}, Case{1, "ivanov\\"}}) {
        SCOPED_TRACE(c.prefix);
        wipe();
        // Has to lie between the wipe, which would delete it, and the load, which reads it.
        store("ParGlobal", "parGlobalOrvw", bytesOf(&c.parGlobal, 4));
        orvw::ParDataOrvw d{};
        std::uint32_t g = 9;
        orvw::SettingsStore s = freshStore();
        s.load(d, g);
        EXPECT_EQ(g, c.parGlobal);
        EXPECT_EQ(s.sectionOf(orvw::kSectionPathKat), c.prefix + "PathKat");
        EXPECT_EQ(s.sectionOf(orvw::kSectionVievWnd), c.prefix + "VievWnd");
        EXPECT_EQ(s.sectionOf(orvw::kSectionTypeKat), c.prefix + "TypeKat");
        EXPECT_EQ(s.sectionOf(orvw::kSectionWndAllKat), c.prefix + "WndAllKat");
        EXPECT_EQ(s.sectionOf(orvw::kSectionParOrvw), c.prefix + "ParOrvw");
        // parGlobal decides on the prefix, so it must be found without one.
        EXPECT_EQ(s.sectionOf(orvw::kSectionParGlobal), "ParGlobal");
        // A number that is a catalogue id and not one of the section constants leads to KatWnd.
        EXPECT_EQ(s.sectionOf(1100), c.prefix + "KatWnd");
        ASSERT_TRUE(s.save(d));
        EXPECT_TRUE(stored(c.prefix + "ParOrvw", "parPrivObozn"));
    }
}

TEST_F(SettingsTest, AUserNameThatCannotBeReadUsesTheSectionOfAllUsers) {
    // One name is a character longer than the 256 that can be read; the other holds a backslash,
    // which in a registry path would open a further key level. Both fall back to AllUser even
    // though parGlobal asks for the user's own section.
    for (const std::string& name : {std::string(257, 'u'), std::string("dom\\user")}) {
        SCOPED_TRACE(name);
        wipe();
        plat::win::setUserName(name);
        const std::uint32_t one = 1;
        store("ParGlobal", "parGlobalOrvw", bytesOf(&one, 4));
        orvw::ParDataOrvw d{};
        std::uint32_t g = 0;
        orvw::SettingsStore s = freshStore();
        s.load(d, g);
        EXPECT_EQ(s.sectionOf(orvw::kSectionParOrvw), "AllUser\\ParOrvw");
    }
    // The longest name that can be read is still used.
    plat::win::setUserName(std::string(256, 'u'));
    // The registry is not wiped after the loop: this load still finds the parGlobal of 1 stored by
    // the last pass, and without it the prefix would be AllUser.
    orvw::ParDataOrvw d{};
    std::uint32_t g = 0;
    orvw::SettingsStore s = freshStore();
    s.load(d, g);
    EXPECT_EQ(s.sectionOf(orvw::kSectionParOrvw), std::string(256, 'u') + "\\ParOrvw");
}

TEST_F(SettingsTest, SwitchingToPerUserSettingsTakesEffectAtTheNextStartUp) {
    plat::win::setUserName("petrov");
    orvw::ParDataOrvw d{};
    std::uint32_t g = 0;
    orvw::SettingsStore running = freshStore();
    running.load(d, g);
    ASSERT_EQ(g, 0u);

    const std::uint32_t one = 1;
    // Changes the registry only. The running store keeps the prefix it chose in load, so the save
    // below still goes to AllUser and the settings of one session are not split over two sections.
    ASSERT_TRUE(running.writeValue(orvw::kSectionParGlobal, &one, 4, "parGlobalOrvw"));
    EXPECT_EQ(stored("ParGlobal", "parGlobalOrvw"), bytesOf(&one, 4));
    d.parOgl.buttonsInRow = 9;
    ASSERT_TRUE(running.save(d));
    EXPECT_TRUE(stored("AllUser\\ParOrvw", "parOgl"));
    EXPECT_FALSE(stored("petrov\\ParOrvw", "parOgl"));

    // The next start-up reads the user's own section, which has no values yet.
    std::uint32_t next = 0;
    const orvw::ParDataOrvw reloaded = loadBlock(&next);
    EXPECT_EQ(next, 1u);
    // 14 is the default. The 9 saved under AllUser is not carried over to the section of the user.
    EXPECT_EQ(+reloaded.parOgl.buttonsInRow, 14);
}

TEST_F(SettingsTest, ParGlobalOtherThanOneMeansAllUsers) {
    plat::win::setUserName("sidorov");
    const std::uint32_t damaged = 7;
    store("ParGlobal", "parGlobalOrvw", bytesOf(&damaged, 4));
    std::uint32_t g = 9;
    loadBlock(&g);
    // The caller gets the cleaned number and not the stored 7, so it can only see 0 or 1.
    EXPECT_EQ(g, 0u);
}

// The catalogue strings belong to the catalogue module; this case lends the module a string of
// its own for catalogue 1100 and gives the table back afterwards.
class CatalogueWindowValues : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        original_ = plat::res::findModule("orvw");
        ASSERT_TRUE(original_);
        // Works on a copy, so the added strings never get into the original module and giving back
        // its pointer undoes everything.
        lent_ = *original_;
        lent_.strings[1100] = plat::text::cp("Каталог устройств\nУСТРОЙСТВА");
        lent_.strings[1200] = plat::text::cp("РЕЛЕ");
        plat::res::registerModule(&lent_);
    }
    void TearDown() override {
        // Must happen before the fixture goes away, because the registered pointer leads to its
        // member lent_.
        plat::res::registerModule(original_);
        SettingsTest::TearDown();
    }
    const plat::res::Module* original_ = nullptr;
    plat::res::Module lent_;
};

// With a null name the catalogue's string supplies the value name: the part behind the line break,
// or the whole string when it has none. The exact-size rule applies here too, so reading 17 of the
// 18 stored bytes fails.
TEST_F(CatalogueWindowValues, ACatalogueIdSelectsKatWndUnderTheCataloguesName) {
    orvw::SettingsStore s = freshStore();
    const std::string place(18, '\x11');
    ASSERT_TRUE(s.writeValue(1100, place.data(), 18, nullptr));
    EXPECT_EQ(stored("AllUser\\KatWnd", plat::text::cp("УСТРОЙСТВА")), place);
    // A string without a line break names the value as a whole.
    ASSERT_TRUE(s.writeValue(1200, place.data(), 18, nullptr));
    EXPECT_EQ(stored("AllUser\\KatWnd", plat::text::cp("РЕЛЕ")), place);

    std::string back(18, '\0');
    EXPECT_TRUE(s.readValue(1100, back.data(), 18, nullptr));
    EXPECT_EQ(back, place);
    EXPECT_FALSE(s.readValue(1100, back.data(), 17, nullptr));
}

TEST_F(CatalogueWindowValues, ASelectorWithoutAValueNameReadsAndWritesNothing) {
    orvw::SettingsStore s = freshStore();
    std::uint32_t v = 5;
    // The first two selectors are sections whose values need a name from the caller; 1399 and -1
    // yield no catalogue name. In each case the call must fail and not fall back to a nameless
    // value, which the last check looks for.
    for (std::int32_t selector : {orvw::kSectionPathKat, orvw::kSectionParOrvw, 1399, -1}) {
        SCOPED_TRACE(selector);
        EXPECT_FALSE(s.writeValue(selector, &v, 4, nullptr));
        EXPECT_FALSE(s.readValue(selector, &v, 4, nullptr));
    }
    EXPECT_EQ(v, 5u);
    EXPECT_FALSE(stored("AllUser\\KatWnd", ""));
}

}  // namespace
