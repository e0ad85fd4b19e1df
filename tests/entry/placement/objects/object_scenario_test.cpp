// Placed symbols of the library edited from the host by their hot points, as a person plays it:
// the host program places a resistor and a switching contact with the real symbol library,
// selects each, grabs a hot point and drags it with each operation of the hot-point window.
// After each the macro's block, the hot points the interface reports and the saved drawing
// agree, and the host's reference is the only one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/session.h"
#include "host_entry.h"
#include "orvw_placement.h"
#include "player.h"
#include "registry/registry.h"
#include "shipped_data.h"
#include "user/journal.h"
#include "user/person.h"
#include "win/reset.h"

namespace {

namespace fs = std::filesystem;

class ObjectScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        unload();
        plat::win::resetModel();
        plat::host::resetHost();
        plat::fs::resetDrives();
        wipeRegistry();
        plat::user::journal().clear();
        home_ = plat::fs::limborHome() /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(home_);
        fs::create_directories(home_);
        testsupport::ownDataDrive();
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
    static void wipeRegistry() {
        plat::registry::registry().deleteKey(plat::registry::HiveId::CurrentUser,
                                             "Software\\TARNEL");
    }

    std::string play(const std::string& scenario) {
        const fs::path file = home_ / "play.scn";
        std::ofstream(file) << scenario;
        static const limbor::LinkedLibrary linked{&LIBRARYNAME, &LIBRARYID, &LIBRARYENTRY,
                                                  &LibObjInterfaceEntry};
        // What the scenario writes goes to the test's home, the run's output folder.
        limbor::PlayOptions options{file, home_, &linked};
        std::ostringstream log, err;
        EXPECT_EQ(limbor::play(options, log, err), 0) << err.str() << log.str();
        return log.str();
    }

    static std::vector<std::string> linesOf(const std::string& log, const std::string& head) {
        std::vector<std::string> out;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(head, 0) == 0) out.push_back(line.substr(head.size()));
        return out;
    }

    static std::vector<std::uint32_t> macros() {
        std::vector<std::uint32_t> out;
        const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
        for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N'))
            out.push_back(m);
        DeleteIterator(it);
        return out;
    }

    // The dump of a macro as `limbor dump` shows it, in sheet coordinates.
    static std::vector<std::string> dumpOf(std::uint32_t macro) {
        return plat::host::dumpObject(plat::host::model(), macro, {0, 0, 0});
    }
    // Its hot points as the dump shows them: "x y" of each point line with a hot point.
    static std::vector<std::string> dumpedHotPoints(std::uint32_t macro) {
        std::vector<std::string> out;
        for (const std::string& l : dumpOf(macro)) {
            if (l.rfind("  point ", 0) != 0 || l.find(" hp ") == std::string::npos) continue;
            std::istringstream in(l.substr(8));
            std::string x, y;
            in >> x >> y;
            out.push_back(x + " " + y);
        }
        return out;
    }
    // The segments of a macro's dump.
    static std::vector<std::string> segmentsOf(std::uint32_t macro) {
        std::vector<std::string> out;
        for (const std::string& l : dumpOf(macro))
            if (l.rfind("  seg ", 0) == 0) out.push_back(l.substr(2));
        return out;
    }

    fs::path home_;
};

// Placing a resistor of 0,25 W at (20, 50) and a closed contact at (20, 20).
const char* kResistor =
    "menu 1\nwindow 1 2500\nwindow 2500 2502\ndialog 10501\npress 9903\nfix 20 50\nescape\n";
const char* kContact =
    "menu 1\nwindow 1 2600\nwindow 2600 2601\ndialog 11200\npress 9903\nfix 20 20\nescape\n";

TEST_F(ObjectScenario, EachOperationMovesTheWholeSymbolByItsHotPoint) {
    struct Case {
        const char* name;
        const char* place;
        std::uint32_t id;
        int operation;  // the hot-point window's button
        const char* drag;
        // The hot points afterwards (of the symbol, then of a copy), as "x y".
        std::vector<std::vector<std::string>> points;
        std::vector<std::string> segments;  // one segment of each symbol afterwards
    } cases[] = {
        {"resistor shifted",
         kResistor,
         2502,
         6731,
         "drag 30 70\n",
         {{"30 70", "50 70"}},
         {"seg 50 70 45 70 s1"}},
        {"resistor turned up",
         kResistor,
         2502,
         6732,
         "drag 20 70\n",
         {{"20 50", "20 70"}},
         {"seg 20 70 20 65 s1"}},
        {"resistor copied",
         kResistor,
         2502,
         6733,
         "drag 20 80\n",
         {{"20 50", "40 50"}, {"20 80", "40 80"}},
         {"seg 40 50 35 50 s1", "seg 40 80 35 80 s1"}},
        // The contact's blade falls from (24.5, 20) to (31.5, 15.96); dragged upwards it is
        // mirrored to rise, dragged to the left the whole contact is.
        {"contact mirrored about a horizontal line",
         kContact,
         2601,
         6640,
         "drag 20 30\n",
         {{"20 20", "35 20"}},
         {"seg 24.5 20 31.5 24.04 s1"}},
        {"contact not mirrored while dragged to its own side",
         kContact,
         2601,
         6640,
         "drag 20 10\n",
         {{"20 20", "35 20"}},
         {"seg 24.5 20 31.5 15.96 s1"}},
        {"contact mirrored about a vertical line",
         kContact,
         2601,
         6641,
         "drag 10 20\n",
         {{"20 20", "5 20"}},
         {"seg 15.5 20 8.5 15.96 s1"}},
        {"contact shifted",
         kContact,
         2601,
         6731,
         "drag 0 0\n",
         {{"0 0", "15 0"}},
         {"seg 4.5 0 11.5 -4.04 s1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string log =
            play(std::string(c.place) + "select\nwindow 3 " + std::to_string(c.operation) +
                 "\ngrab 0\n" + c.drag + "drop\ndeselect\n");
        const auto placed = macros();
        ASSERT_EQ(placed.size(), c.points.size()) << log;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            std::uint32_t flags = 0, id = 0;
            ASSERT_TRUE(GR_GetMacroParamOrvFunck(placed[i], &flags, &id)) << i;
            EXPECT_EQ(id, c.id) << i;
            EXPECT_EQ(dumpedHotPoints(placed[i]), c.points[i]) << i;
            const auto segments = segmentsOf(placed[i]);
            EXPECT_NE(std::find(segments.begin(), segments.end(), c.segments[i]), segments.end())
                << i << ": " << ::testing::PrintToString(segments);
        }
        // What the interface reported at the selection were the points before the drag, and
        // the host's reference was the only one: letting go destroyed the interface.
        EXPECT_EQ(linesOf(log, "host: let go of object ").size(), 1u) << log;
        EXPECT_NE(log.find(", references left 0"), std::string::npos) << log;
        EXPECT_EQ(orvw::theApp.m_bHotPointBusy, 0);
        TearDown();
    }
}

TEST_F(ObjectScenario, TheInterfaceReportsWhatTheDocumentHoldsAfterEachDrag) {
    // Selected again after each drag, the interface reports the hot points that the saved
    // drawing shows.
    const std::string log = play(std::string(kResistor) +
                                 "select\nwindow 3 6732\ngrab 1\ndrag 40 30\ndrop\ndeselect\n"
                                 "select\nwindow 3 6731\ngrab 0\ndrag 60 60\ndrop\ndeselect\n"
                                 "select\ndeselect\n");
    const auto placed = macros();
    ASSERT_EQ(placed.size(), 1u);
    const auto shown = linesOf(log, "host: hot point ");
    ASSERT_EQ(shown.size(), 6u) << log;
    const std::vector<std::string> dumped = dumpedHotPoints(placed[0]);
    ASSERT_EQ(dumped.size(), 2u);
    EXPECT_EQ(shown[4], "0 at " + dumped[0] + ", cursor 6730");
    EXPECT_EQ(shown[5], "1 at " + dumped[1] + ", cursor 6730");
    // Turned a quarter about the second pin (40, 50), which brings the first to (40, 30), then
    // shifted by the first to (60, 60).
    EXPECT_EQ(dumped, (std::vector<std::string>{"60 60", "60 80"}));
    const auto grabbed = linesOf(log, "host: grabbed hot point ");
    ASSERT_EQ(grabbed.size(), 2u);
    EXPECT_EQ(grabbed[0], "1: Поворот");
    EXPECT_EQ(grabbed[1], "0: Сдвиг");
}

TEST_F(ObjectScenario, AnEditAfterwardsRedrawsTheSymbolWhereItNowStands) {
    // Shifted by its first pin to (60, 30), then edited with its parameter dialog (1,0 W) and
    // fixed at that pin.
    const std::string log = play(std::string(kResistor) +
                                 "select\ngrab 0\ndrag 60 30\ndrop\ndeselect\n"
                                 "edit\nwindow 2 6650\ndialog 10501\npress 9905\nfix 60 30\n");
    const auto placed = macros();
    ASSERT_EQ(placed.size(), 1u) << log;
    EXPECT_EQ(dumpedHotPoints(placed[0]), (std::vector<std::string>{"60 30", "80 30"}));
    EXPECT_EQ(segmentsOf(placed[0]).front(), "seg 80 30 75 30 s1");
    const auto dump = plat::host::joinLines(dumpOf(placed[0]));
    EXPECT_NE(dump.find("rec 05000000"), std::string::npos) << "the new power is stored";
}

// An edit places the symbol again through the placement window: it is drawn in the
// orientation that window has now, however the placed symbol had been turned, by its hot point
// or by the placement window when it was placed.
TEST_F(ObjectScenario, AnEditDrawsTheSymbolInThePlacementWindowsOrientationNow) {
    const std::string placedUp =
        "menu 1\nwindow 1 2500\nwindow 2500 2502\ndialog 10501\npress 9903\nwindow 2 6642\n"
        "fix 20 50\nescape\n";
    const std::string turnedByHotPoint =
        std::string(kResistor) + "select\nwindow 3 6732\ngrab 0\ndrag 20 70\ndrop\ndeselect\n";
    const std::string edit = "edit\nwindow 2 6650\ndialog 10501\npress 9905\n";
    const struct {
        const char* what;
        std::string placed, turnAtEdit;
        const char* placedLead;  // the lead at the second pin, as placed
        const char* editedLead;  // and as the edit draws it
    } cases[] = {
        {"turned by the placement window", placedUp, "", "seg 20 70 20 65 s1",
         "seg 40 50 35 50 s1"},
        {"turned by its hot point", turnedByHotPoint, "", "seg 20 70 20 65 s1",
         "seg 40 50 35 50 s1"},
        {"turned at the edit", placedUp, "window 2 6644\n", "seg 20 70 20 65 s1",
         "seg 0 50 5 50 s1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        play(c.placed);
        ASSERT_EQ(macros().size(), 1u);
        EXPECT_EQ(segmentsOf(macros()[0]).front(), c.placedLead);
        TearDown();
        SetUp();
        const std::string log = play(c.placed + edit + c.turnAtEdit + "fix 20 50\n");
        const auto placed = macros();
        ASSERT_EQ(placed.size(), 1u) << log;
        EXPECT_EQ(segmentsOf(placed[0]).front(), c.editedLead);
        EXPECT_NE(plat::host::joinLines(dumpOf(placed[0])).find("rec 05000000"), std::string::npos)
            << "the edit stored its new record";
        TearDown();
    }
}

TEST_F(ObjectScenario, WhileASymbolIsSelectedTheHotPointWindowTakesTheButtons) {
    const std::string log = play(std::string(kResistor) + "select\npicture 3 hot.svg" +
                                 "\nwindow 3 rclick 6731\npopup 32812\nwindow 3 6733\n"
                                 "grab 0\ndrag 30 80\ndrop cancel\ndeselect\n");
    EXPECT_TRUE(fs::exists(home_ / "hot.svg"));
    // The copy given up leaves only the symbol.
    EXPECT_EQ(macros().size(), 1u) << log;
    EXPECT_NE(log.find("host: dropped hot point 0, nothing kept"), std::string::npos) << log;
    const orvw::ParHotWnd& saved = orvw::theApp.m_parData.parHotWnd;
    EXPECT_EQ(saved.vertical, saved.saveCurrent ? 1u : 0u)
        << "the layout is written back only when the settings ask";
}

TEST_F(ObjectScenario, EveryButtonOfTheLibraryWindowsShowsAPicture) {
    // The library window, a catalogue window and the hot-point window while a placed resistor
    // is selected, each as it looks on the screen (the placement window's: draw_wnd_tests).
    const std::string log = play(
        "menu 1\npicture 1 library.svg\nwindow 1 2500\npicture 2500 resistors.svg\n"
        "window 2500 2502\ndialog 10501\npress 9903\nfix 20 50\nescape\nselect\n"
        "picture 3 hot.svg\ndeselect\n");
    for (const char* name : {"library.svg", "resistors.svg", "hot.svg"}) {
        SCOPED_TRACE(name);
        std::ifstream in(home_ / name);
        ASSERT_TRUE(in) << log;
        std::ostringstream all;
        all << in.rdbuf();
        const std::string svg = all.str();
        // A button without its picture shows its command id in small type instead.
        EXPECT_EQ(svg.find("font-size=\"8\""), std::string::npos) << svg;
        EXPECT_NE(svg.find("<title>"), std::string::npos) << "the window has buttons";
        EXPECT_NE(svg.find("<g>"), std::string::npos) << "and pictures on them";
    }
}

TEST_F(ObjectScenario, TheEmptyUserCatalogueIsFilledOnItsSettingsPage) {
    // The question about the empty user catalogue opens the settings sheet at its page; a
    // symbol added there makes the catalogue open as a window the next time, without the
    // question. The table of contents' button opens it first, the host's menu the next time.
    const std::string log = play(
        "menu 1\nwindow 1 4700\nok\nselect 6059 \"Постоянный с указанием мощности\"\n"
        "press 6013\nok\nmenu 3\npicture 4700 user.svg\n");
    EXPECT_EQ(linesOf(log, "dialog: open 1001").size(), 1u) << log;
    EXPECT_EQ(linesOf(log, "page: open 6120").size(), 1u) << log;
    EXPECT_EQ(orvw::theApp.m_parData.parKatPolz.ids[0], 2502u);
    EXPECT_EQ(orvw::theApp.m_parData.parKatPolz.ids[1], 0u);
    EXPECT_TRUE(fs::exists(home_ / "user.svg")) << log;
}

TEST_F(ObjectScenario, HotPointVerbsWithoutASelectionAreErrors) {
    const fs::path file = home_ / "bad.scn";
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {{"grab 0\n", "no placed symbol is selected"},
                 {"select\n", "no placed library symbol"},
                 {"drop\n", "no placed symbol is selected"}};
    for (const Case& c : cases) {
        SetUp();
        std::ofstream(file) << c.text;
        static const limbor::LinkedLibrary linked{&LIBRARYNAME, &LIBRARYID, &LIBRARYENTRY,
                                                  &LibObjInterfaceEntry};
        limbor::PlayOptions options{file, {}, &linked};
        std::ostringstream log, err;
        EXPECT_EQ(limbor::play(options, log, err), 1) << c.text << log.str();
        EXPECT_NE(err.str().find(c.expected), std::string::npos) << err.str();
        TearDown();
    }
}

}  // namespace
