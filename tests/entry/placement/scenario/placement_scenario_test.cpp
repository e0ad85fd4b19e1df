// Whole placements as a person plays them: the host program plays a scenario against the entry
// library linked into this test, whose symbol library is a test creator. The log and the
// document show what the person saw and what stayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/session.h"
#include "host/svg.h"
#include "host_entry.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "player.h"
#include "records.h"
#include "registry/registry.h"
#include "res/resources.h"
#include "shipped_data.h"
#include "slot.h"
#include "text/text.h"
#include "user/journal.h"
#include "user/person.h"
#include "win/msgbox.h"
#include "win/reset.h"

namespace {

namespace fs = std::filesystem;

// The test symbol and what the scenario tests tune of it.
struct TestSymbol {
    std::uint32_t flags = 0;
    // Applied at the first call, once the library has started and read its settings: what a
    // person would have chosen in the settings sheet before.
    std::function<void(orvw::ParDataOrvw&)> settings;
    bool settingsApplied = false;
    std::vector<std::uint32_t> modes;
    std::uint32_t value = 1;               // first word of the record; mode 3 stores the next value
    std::vector<std::uint32_t> pointedAt;  // the objects drawn onto
};

TestSymbol& symbol() {
    static TestSymbol s;
    return s;
}

#pragma pack(push, 1)
struct Record {
    std::uint32_t value;
    std::uint32_t spare;
};
#pragma pack(pop)

// A small symbol drawn to the right of its pin: a lead 10 mm long and a mark 4 mm up at its
// end; in mode 3 (edit with the dialog) the record's value goes up by one, as a person who
// changed a parameter.
void testCreator(std::int32_t) {
    TestSymbol& s = symbol();
    if (!s.settingsApplied && s.settings) s.settings(orvw::theApp.m_parData);
    s.settingsApplied = true;
    const std::uint32_t mode = orvw::CurrentObjGR()->m_mode;
    s.modes.push_back(mode);
    Record r{s.value, 0};
    // In modes 2 and 3 the stored record comes back here.
    if (!GR_SetDataToFantomGR(s.flags, &r, sizeof r)) return;
    if (mode == orvw::kModeEdit) ++r.value;
    LineSeg(0, 0, 10, 0, 1);
    LineSeg(10, 0, 10, 4, 1);
    HP_AddHotPoint(0, 0, 1, "1", 0, nullptr);
    GR_InitDataOrvwObjGR(&r, sizeof r);
}

constexpr int kTestId = 1205;

class PlacementScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        unload();
        plat::win::resetModel();
        plat::host::resetHost();
        plat::fs::resetDrives();
        wipeRegistry();
        plat::user::journal().clear();
        plat::win::clearBeeps();
        symbol() = {};

        home_ = plat::fs::limborHome() /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(home_);
        fs::create_directories(home_);
        // The shipped data copied, so that the library's write probe stays below this test.
        testsupport::ownDataDrive();
        overrides_.put(orvw::symbolLibrarySeams().createFantomAndData, testCreator);
        // A housing drawn onto the pointed symbol: a circle round it.
        overrides_.put(orvw::symbolLibrarySeams().createFantomUkazaniem,
                       [](std::int32_t, void*, std::uint32_t object, std::int32_t) {
                           if (!object) return true;  // the element is drawn onto a pointed symbol
                           symbol().pointedAt.push_back(object);
                           double r[4] = {};
                           GetObjGabaritRect(object, r);
                           const double cx = (r[0] + r[2]) / 2, cy = (r[1] + r[3]) / 2;
                           Circle(cx, cy, 6, 1);
                           HP_AddHotPoint(cx, cy, 3, "", 0, nullptr);
                           return true;
                       });
        overrides_.put(orvw::symbolLibrarySeams().getRadiusKlemma, [](bool) { return 1.0; });
        overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma, [] { return false; });
        overrides_.put(orvw::symbolLibrarySeams().getSysLineColor,
                       [](std::uint16_t) { return 0u; });
    }

    void TearDown() override {
        unload();
        wipeRegistry();
        plat::user::setCurrent(nullptr);
    }

    static void unload() {
        orvw::theApp.ExitInstance();
        orvw::theApp.m_pOrvwWnd.reset();
        orvw::theApp.ReleaseWindows();
        orvw::theApp.InitInstance();
    }

    // The seams this test overrides, put back when it ends.
    orvw::ScopedOverrides overrides_;

    static void wipeRegistry() {
        plat::registry::registry().deleteKey(plat::registry::HiveId::CurrentUser,
                                             "Software\\TARNEL");
    }

    // Plays `scenario`; answers the log. The play must succeed.
    std::string play(const std::string& scenario) {
        const fs::path file = home_ / "play.scn";
        std::ofstream(file) << scenario;
        static const limbor::LinkedLibrary linked{&LIBRARYNAME, &LIBRARYID, &LIBRARYENTRY,
                                                  &LibObjInterfaceEntry};
        limbor::PlayOptions options{file, {}, &linked};
        std::ostringstream log, err;
        const int code = limbor::play(options, log, err);
        EXPECT_EQ(code, 0) << err.str() << log.str();
        return log.str();
    }

    // The lines of `log` that start with `topic: `, without the topic.
    static std::vector<std::string> linesOf(const std::string& log, const std::string& topic) {
        std::vector<std::string> out;
        std::istringstream in(log);
        const std::string head = topic + ": ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(head, 0) == 0) out.push_back(line.substr(head.size()));
        return out;
    }

    // The top-level macros of the current document, in drawing order.
    static std::vector<std::uint32_t> macros() {
        std::vector<std::uint32_t> out;
        const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
        for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N'))
            out.push_back(m);
        DeleteIterator(it);
        return out;
    }

    // The stored block of a placed macro: element id, flags and the record's value.
    struct Block {
        std::uint32_t id = 0, flags = 0, value = 0;
    };
    static Block blockOf(std::uint32_t macro) {
        Block b;
        EXPECT_TRUE(GR_GetMacroParamOrvFunck(macro, &b.flags, &b.id)) << macro;
        const plat::host::Extra* e = plat::host::model().findExtra(macro);
        if (e && e->macroParams && e->macroParams->block.size() >= 4)
            std::memcpy(&b.value, e->macroParams->block.data() + e->macroParams->block.size() - 8,
                        sizeof b.value);
        return b;
    }

    // The drawing of a macro in its own frame at (x, y) turned by `angle`.
    static std::vector<std::string> drawingOf(std::uint32_t macro, double x, double y,
                                              double angle = 0) {
        std::vector<std::string> lines;
        for (const std::string& l :
             plat::host::dumpObject(plat::host::model(), macro, {x, y, angle}))
            if (l.rfind("  seg ", 0) == 0) lines.push_back(l.substr(2));
        return lines;
    }

    static std::string u8(int id) { return plat::text::u8(plat::res::stringOr("orvw", id)); }

    fs::path home_;
};

const std::vector<std::string> kSymbolDrawing = {"seg 0 0 10 0 s1", "seg 10 0 10 4 s1"};

TEST_F(PlacementScenario, TheGenericProcessPlacesTheSymbolWhereThePersonFixesIt) {
    const std::string log = play(
        "element 1205\n"
        "move 10 10\n"
        "move 20 15\n"
        "fix 30 20\n");
    const auto process = linesOf(log, "process");
    ASSERT_GE(process.size(), 5u) << log;
    EXPECT_EQ(process[0], "cursor \"" + u8(20039) + "\"");
    EXPECT_EQ(process[1].substr(0, 21), "move 10 10, phantom g") << process[1];
    EXPECT_NE(process[1].find(" at angle 0"), std::string::npos) << process[1];
    EXPECT_EQ(process[2].substr(0, 21), "move 20 15, phantom g") << process[2];
    EXPECT_EQ(process[3], "fix 30 20");
    EXPECT_EQ(process[4], "ended, answer 1");

    const auto placed = macros();
    ASSERT_EQ(placed.size(), 1u) << log;
    EXPECT_EQ(drawingOf(placed[0], 30, 20), kSymbolDrawing);
    const Block b = blockOf(placed[0]);
    EXPECT_EQ(b.id, static_cast<std::uint32_t>(kTestId));
    EXPECT_EQ(b.value, 1u);
    // Its pin is a hot point of the placed symbol.
    const auto dump =
        plat::host::joinLines(plat::host::dumpObject(plat::host::model(), placed[0], {30, 20, 0}));
    EXPECT_NE(dump.find("hp 1 1 \"1\""), std::string::npos) << dump;
    EXPECT_EQ(symbol().modes, std::vector<std::uint32_t>{orvw::kModeCreate});
}

TEST_F(PlacementScenario, WithTheCycleOnEveryFixPlacesACopyUntilEscape) {
    symbol().settings = [](orvw::ParDataOrvw& p) { p.parDrawObozn.cycle = 1; };
    const std::string log = play(
        "element 1205\n"
        "fix 0 0\n"
        "move 5 5\n"
        "fix 20 0\n"
        "fix 40 0\n"
        "escape\n");
    const auto placed = macros();
    ASSERT_EQ(placed.size(), 3u) << log;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(drawingOf(placed[i], 20.0 * static_cast<double>(i), 0), kSymbolDrawing) << i;
    // The copies after the first are drawn again from the stored data.
    EXPECT_EQ(symbol().modes, (std::vector<std::uint32_t>{orvw::kModeCreate, orvw::kModeRedraw,
                                                          orvw::kModeRedraw, orvw::kModeRedraw}));
    const auto process = linesOf(log, "process");
    EXPECT_EQ(process.back(), "ended, answer 0");
}

TEST_F(PlacementScenario, WithAngleEntryThePlacementProcessTakesTheAngle) {
    // The person switches angle entry on from the window: the cursor process ends and the
    // placement process with an angle takes over.
    const std::string log = play(
        "element 1205\n"
        "window 2 6012\n"
        "fix 50 40 90\n");
    const auto process = linesOf(log, "process");
    const auto placement =
        std::find(process.begin(), process.end(), "placement \"" + u8(20039) + "\"");
    ASSERT_NE(placement, process.end()) << log;
    EXPECT_NE(std::find(placement, process.end(), "fix 50 40 angle 90"), process.end()) << log;
    const auto placed = macros();
    ASSERT_EQ(placed.size(), 1u) << log;
    EXPECT_EQ(drawingOf(placed[0], 50, 40, 90), kSymbolDrawing);
}

TEST_F(PlacementScenario, EditingRewritesThePlacedSymbolInPlaceInBothModes) {
    struct Case {
        std::uint32_t paramsBeforeEdit;
        std::uint32_t mode;
        std::uint32_t value;  // the record's value after the edit
    };
    for (const Case c : {Case{0, orvw::kModeRedraw, 1}, Case{1, orvw::kModeEdit, 2}}) {
        SCOPED_TRACE(c.mode);
        TearDown();
        SetUp();
        symbol().settings = [c](orvw::ParDataOrvw& p) {
            p.parEditObozn.paramsBeforeEdit = c.paramsBeforeEdit;
        };
        const std::string log = play(
            "element 1205\n"
            "fix 10 10\n"
            "edit\n"
            "fix 30 10\n");
        const auto placed = macros();
        ASSERT_EQ(placed.size(), 1u) << log;
        EXPECT_EQ(drawingOf(placed[0], 30, 10), kSymbolDrawing);
        EXPECT_EQ(blockOf(placed[0]).value, c.value);
        const auto dump = plat::host::joinLines(
            plat::host::dumpObject(plat::host::model(), placed[0], {30, 10, 0}));
        EXPECT_NE(dump.find("hp 1 1 \"1\""), std::string::npos) << dump;
        EXPECT_EQ(symbol().modes, (std::vector<std::uint32_t>{orvw::kModeCreate, c.mode}));
        EXPECT_NE(log.find("host: edit object"), std::string::npos) << log;
    }
}

TEST_F(PlacementScenario, EscapeDuringAnEditLeavesTheSymbolAsItWas) {
    symbol().settings = [](orvw::ParDataOrvw& p) { p.parEditObozn.paramsBeforeEdit = 1; };
    const std::string log = play(
        "element 1205\n"
        "fix 10 10\n"
        "edit\n"
        "move 40 40\n"
        "escape\n");
    const auto placed = macros();
    ASSERT_EQ(placed.size(), 1u) << log;
    EXPECT_EQ(drawingOf(placed[0], 10, 10), kSymbolDrawing);
    EXPECT_EQ(blockOf(placed[0]).value, 1u);
}

TEST_F(PlacementScenario, EveryButtonOfThePlacementWindowCanBePressed) {
    // Mirror, rotate, base point, cycle, snapping and the window menu from the set-up button
    // and from a right click, all while the process runs; then the symbol is fixed.
    symbol().flags = 0x2 | 0x4;  // parameters may change, joining offered
    const std::string log = play(
        "element 1205\n"
        "window 2 6640\n"
        "window 2 6641\n"
        "window 2 6642\n"
        "window 2 6645\n"
        "window 2 6011\n"
        "window 2 6011\n"
        "window 2 6013\n"
        "window 2 6013\n"
        "window 2 6651\n"
        "dialog 1021\n"
        "check 9951 on\n"
        "ok\n"
        "window 2 6068\n"
        "popup cancel\n"
        "window 2 rclick 6011\n"
        "popup 32812\n"
        "window 2 rclick\n"
        "popup cancel\n"
        "fix 10 10\n");
    EXPECT_EQ(log.find("no library window"), std::string::npos) << log;
    EXPECT_EQ(log.find("unanswered"), std::string::npos) << log;
    EXPECT_EQ(log.find("no button"), std::string::npos) << log;
    const auto placed = macros();
    ASSERT_EQ(placed.size(), 1u) << log;
    // Mirrored about both axes and turned back to the right: a half turn.
    EXPECT_EQ(drawingOf(placed[0], 10, 10, 180), kSymbolDrawing);
}

// A picture for a person to look at: the drawing of the last play.
void writePicture(const std::string& name) {
    const fs::path out = fs::path(ORVW_BINARY_DIR) / "pictures" / (name + ".svg");
    fs::create_directories(out.parent_path());
    EXPECT_TRUE(plat::host::writeSvg(lbGetCurrentDocument(0), out.string()));
}

TEST_F(PlacementScenario, TwoCornerSymbolsAreDrawnBetweenTheFixedPoints) {
    // A dashed magnetic core (variant 2), then a device outline whose second corner is first
    // given on the first corner's line (a beep, nothing placed) and then properly.
    symbol().value = 2;
    const std::string log = play(
        "element 2914\n"
        "fix 0 0\n"
        "move 5 0\n"
        "fix 18.5 0\n"
        "element 1101\n"
        "fix 0 10\n"
        "move 10 20\n"
        "fix 30 10\n"
        "fix 30 25\n");
    const auto process = linesOf(log, "process");
    EXPECT_EQ(process[0], "cursor \"" + u8(20101) + "\"");
    EXPECT_NE(std::find(process.begin(), process.end(), "move 5 0, line from 0 0"), process.end())
        << log;
    EXPECT_NE(std::find(process.begin(), process.end(), "move 10 20, rectangle from 0 10"),
              process.end())
        << log;
    const auto placed = macros();
    ASSERT_EQ(placed.size(), 2u) << log;
    // 18.5 + 1.5 = 20: four dashes 3.5 long, 5 apart.
    EXPECT_EQ(drawingOf(placed[0], 0, 0),
              (std::vector<std::string>{"seg 0 0 3.5 0 s1", "seg 5 0 8.5 0 s1",
                                        "seg 10 0 13.5 0 s1", "seg 15 0 18.5 0 s1"}));
    // Variant 2 of the device outline is a functional group: line style 10.
    EXPECT_EQ(drawingOf(placed[1], 0, 10),
              (std::vector<std::string>{"seg 0 0 0 15 s10", "seg 0 15 30 15 s10",
                                        "seg 30 15 30 0 s10", "seg 30 0 0 0 s10"}));
    EXPECT_EQ(blockOf(placed[1]).id, 1101u);
    EXPECT_EQ(plat::win::beeps().size(), 1u);
    writePicture("two_corner_symbols");
}

TEST_F(PlacementScenario, APointedSymbolGetsItsHousingAndAMissIsReported) {
    // A diode (a test symbol under a diode's id), then its housing: a click far from it first.
    const std::string log = play(
        "element 3001\n"
        "fix 10 10\n"
        "element 3012\n"
        "move 40 40\n"
        "fix 40 40\n"
        "answer ok\n"
        "fix 12 10\n");
    std::vector<std::string> boxes;
    for (const std::string& line : linesOf(log, "msgbox"))
        if (line.rfind("answer", 0) != 0) boxes.push_back(line);
    ASSERT_EQ(boxes.size(), 1u) << log;
    EXPECT_NE(boxes[0].find(u8(20113)), std::string::npos) << boxes[0];
    const auto placed = macros();
    ASSERT_EQ(placed.size(), 2u) << log;
    EXPECT_EQ(symbol().pointedAt, std::vector<std::uint32_t>{placed[0]});
    EXPECT_EQ(blockOf(placed[1]).id, 3012u);
    writePicture("pointed_housing");
}

}  // namespace
