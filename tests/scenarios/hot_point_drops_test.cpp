// What the journal says of an edit by hot points and of an edit by the library: each drop of a
// grabbed hot point says what it did to the placed symbol (moved, turned, mirrored, a copy made,
// or nothing changed, as a mirror drag to the side the symbol lies on does), an edit that draws
// a turned symbol in the placement window's orientation says so in one line, and a new or
// opened document ends the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "journal_lines.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

class HotPointDrops : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::ownDataDrive();
        dir_ = fs::path(getenv("LIMBOR_HOME")) / "drops";
        fs::create_directories(dir_);
    }

    // Plays `scenario`; answers the journal's lines that start with `head`.
    std::vector<std::string> play(const std::string& scenario, const std::string& head) {
        const fs::path file = dir_ / "d.scn";
        std::ofstream(file) << scenario;
        const auto r = testsupport::runProgramApart(
            "limbor", {"run", file.string(), "--out", (dir_ / "out").string()});
        EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
        all_ = r.out;
        std::vector<std::string> out;
        std::istringstream in(r.out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(head, 0) == 0) out.push_back(line);
        return out;
    }

    fs::path dir_;
    std::string all_;
};

// The polar capacitor 1302 placed at the origin: pins at (0, 0) and (10, 0), its plates 4 mm
// above and below the leads.
constexpr const char* kCapacitor = "menu 1\nwindow 1 1300\nwindow 1300 1302\nfix 0 0\nescape\n";

TEST_F(HotPointDrops, EachDropSaysWhatItDidToTheSymbol) {
    const std::string drags =
        // Shifted by its second pin to (15, 5).
        "select\nwindow 3 6731\ngrab 1\ndrag 15 5\ndrop\n"
        // Turned about its first pin, now at (5, 5), by the cursor above it: the capacitor, which
        // reached to the right, now stands above the pin.
        "window 3 6732\ngrab 0\ndrag 5 20\ndrop\n"
        // Mirrored about the horizontal line through the pin: a drag to the side the symbol
        // lies on changes nothing, one across the line mirrors it.
        "window 3 6640\ngrab 0\ndrag 5 12\ndrop\n"
        "grab 0\ndrag 5 -3\ndrop\n"
        // About the vertical line: the symbol reaches as far to the left as to the right, which
        // counts as lying on the left.
        "window 3 6641\ngrab 0\ndrag 2 5\ndrop\n"
        "grab 0\ndrag 8 5\ndrop\n"
        // Turned away and back within one drag: nothing changed.
        "window 3 6732\ngrab 0\ndrag 20 5\ndrag 5 -20\ndrop\n"
        // A copy kept, one given up.
        "window 3 6733\ngrab 0\ndrag 30 30\ndrop\n"
        "grab 0\ndrag 40 40\ndrop cancel\n"
        "deselect\n";
    const std::vector<std::string> drops =
        play(std::string(kCapacitor) + drags, "host: dropped hot point");
    EXPECT_EQ(drops, (std::vector<std::string>{
                         "host: dropped hot point 1: moved by 5 5",
                         "host: dropped hot point 0: turned by 90 degrees about 5 5",
                         "host: dropped hot point 0: nothing changed",
                         "host: dropped hot point 0: mirrored about the horizontal line y = 5",
                         "host: dropped hot point 0: nothing changed",
                         "host: dropped hot point 0: mirrored about the vertical line x = 5",
                         "host: dropped hot point 0: nothing changed",
                         "host: dropped hot point 0: a copy moved by 25 25",
                         "host: dropped hot point 0, nothing kept: nothing changed",
                     }))
        << all_;
}

// An edit draws the symbol again as the placement window stands: a resistor turned up when it
// was placed, or turned by its hot point, comes back lying to the right, and the journal says
// so once; an edit of a symbol that was never turned says nothing of it, also where the edit
// changes the drawing into the mirror image of the one placed.
TEST_F(HotPointDrops, AnEditOfATurnedSymbolSaysItIsDrawnInThePlacementWindowsOrientation) {
    const std::string resistor = "menu 1\nwindow 1 2500\nwindow 2500 2502\npress 9903\n";
    const std::string edit = "edit\nwindow 2 6650\npress 9905\nfix 20 50\n";
    // A pusher drawn by hand (element 2622) with a pick-up delay, edited into a drop-out delay,
    // whose mark is the mirror image of the other.
    const std::string pusher = "element 2622\ncheck 9951 on\nradio 9972\nok\n";
    const std::string delay = "edit\nwindow 2 6650\nradio 9971\nok\nfix 20 50\nescape\n";
    const struct {
        const char* what;
        std::string placed, edited;
        const char* said;  // empty: nothing said of the orientation
    } cases[] = {
        {"turned by the placement window", resistor + "window 2 6642\nfix 20 50\nescape\n", edit,
         "in the placement window's orientation, turned by 270 degrees from object "},
        {"turned by its hot point",
         resistor + "fix 20 50\nescape\nselect\nwindow 3 6732\ngrab 0\ndrag 20 70\ndrop\n"
                    "deselect\n",
         edit, "in the placement window's orientation, turned by 270 degrees from object "},
        {"mirrored by its hot point",
         resistor + "fix 20 50\nescape\nselect\nwindow 3 6641\ngrab 0\ndrag 10 50\ndrop\n"
                    "deselect\n",
         edit,
         "in the placement window's orientation, mirrored about a vertical line from object "},
        {"never turned", resistor + "fix 20 50\nescape\n", edit, ""},
        {"never turned, its mark edited into its mirror image", pusher + "fix 20 50\nescape\n",
         delay, ""},
        {"turned, its mark edited into its mirror image",
         pusher + "window 2 6642\nfix 20 50\nescape\n", delay,
         "in the placement window's orientation, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> said =
            play(c.placed + c.edited, "host: the edit drew object");
        if (!*c.said) {
            EXPECT_TRUE(said.empty()) << all_;
            continue;
        }
        ASSERT_EQ(said.size(), 1u) << all_;
        EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("an edit does not keep the placed orientation"), std::string::npos)
            << said[0];
    }
}

// A new or opened document ends the hot-point editing of a symbol of the one before, as it does
// for a person: the host lets go of the symbol, the library closes its hot-point window, and a
// line that goes on with the editing has nothing selected to act on.
TEST_F(HotPointDrops, ANewOrOpenedDocumentEndsTheSelection) {
    const std::string selected = std::string(kCapacitor) + "save c.lim\nselect 1\n";
    const struct {
        const char* what;
        const char* document;  // the line that brings the other document
        const char* said;      // the journal's line of it
    } cases[] = {
        {"a new document", "new\n", "host: new document"},
        {"an opened document", "open out/c.lim\n", "host: opened out/c.lim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir_ / "d.scn";
        std::ofstream(file) << selected << c.document << "grab 0\ndrag 10 30\ndrop\n";
        const auto r = testsupport::runProgramApart(
            "limbor", {"run", file.string(), "--out", (dir_ / "out").string()});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.err.find("d.scn:9: no placed symbol is selected"), std::string::npos) << r.err;
        const std::vector<std::string> log = testsupport::linesOf(r.out);
        const auto let = std::find_if(log.begin(), log.end(), [](const std::string& l) {
            return l.starts_with("host: let go of object ");
        });
        const auto other = std::find_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.starts_with(c.said); });
        ASSERT_NE(let, log.end()) << r.out;
        EXPECT_LT(let, other) << r.out;
        EXPECT_FALSE(testsupport::hasLine(log, "host: grabbed hot point", "")) << r.out;
        EXPECT_FALSE(testsupport::hasLine(log, "host: dropped hot point", "")) << r.out;
    }
}

}  // namespace
