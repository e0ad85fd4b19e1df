// The element reference: the committed docs/ELEMENTS.md is what orvw_reference makes now; the
// survey tells the placement processes apart and reads the hot points of the placed symbols
// from the document; the Markdown keeps every row a row of five cells whatever the texts hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fs/drives.h"
#include "gallery.h"
#include "markdown.h"
#include "run_program.h"
#include "survey.h"
#include "tools/common/in_process_host.h"

namespace {

namespace fs = std::filesystem;
using orvw::reference::After;
using orvw::reference::Entry;
using orvw::reference::HotPoint;
using orvw::reference::Process;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The first line where two texts differ, both sides shown.
std::string firstDifference(const std::string& committed, const std::string& made) {
    std::istringstream a(committed), b(made);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "no line differs (line ends?)";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  committed: " + (moreA ? la : "(end)") +
                   "\n  made now:  " + (moreB ? lb : "(end)");
    }
}

TEST(ElementReference, TheCommittedReferenceIsWhatTheLibraryMakesNow) {
    const fs::path folder = plat::fs::limborHome() / "reference";
    fs::remove_all(folder);
    const testsupport::ProgramRun r = testsupport::runProgram("orvw_reference", {folder.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string made = contentOf(folder / orvw::reference::kFileName);
    ASSERT_FALSE(made.empty()) << r.output;
    const std::string committed = contentOf(fs::path(ORVW_SOURCE_DIR) / "docs" / "ELEMENTS.md");
    EXPECT_TRUE(committed == made)
        << "docs/ELEMENTS.md is not the reference the library makes now, at "
        << firstDifference(committed, made) << "\nrun build/bin/orvw_reference docs";
}

// The reference is written whatever becomes of standard output; a summary that could not be
// written there makes the status 2, with one line on standard error.
TEST(ElementReference, TheReferenceIsWrittenWhenTheSummaryCannotBe) {
    const fs::path folder = plat::fs::limborHome() / "reference-unseen";
    const struct {
        testsupport::Output output;
        const char* why;
    } cases[] = {{testsupport::Output::Full, "No space left on device"},
                 {testsupport::Output::Closed, "it is closed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(folder);
        const testsupport::ProgramStreams r =
            testsupport::runProgramInto(c.output, "orvw_reference", {folder.string()});
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.err, std::string("orvw_reference: the summary could not be written to "
                                     "standard output: ") +
                             c.why + "\n");
        EXPECT_FALSE(contentOf(folder / orvw::reference::kFileName).empty());
    }
}

TEST(ElementReference, TheProgramTakesOneFolder) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"a", "b"}, {"--help"}})
        EXPECT_EQ(testsupport::runProgram("orvw_reference", args).exitCode, 64) << args.size();
}

// Every element surveyed once, under a host of this process's own.
class Survey : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const fs::path base = plat::fs::limborHome();
        home_ = new fs::path(base / ("reference-home-" + std::to_string(getpid())));
        auto person = orvw::tools::startHost(*home_, testsupport::shippedData());
        entries_ = new std::vector<Entry>(orvw::reference::surveyAll(*person));
        orvw::tools::endHost();
        setenv("LIMBOR_HOME", base.c_str(), 1);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*home_);
        delete home_;
        delete entries_;
    }
    static const Entry& entry(std::int32_t id) {
        static const Entry none;
        for (const Entry& e : *entries_)
            if (e.id == id) return e;
        return none;
    }

    static fs::path* home_;
    static std::vector<Entry>* entries_;
};

fs::path* Survey::home_ = nullptr;
std::vector<Entry>* Survey::entries_ = nullptr;

TEST_F(Survey, EveryElementOnceInTheOrderOfItsIdWithItsName) {
    const std::vector<orvw::gallery::Element> all = orvw::gallery::elements();
    ASSERT_EQ(entries_->size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ((*entries_)[i].id, all[i].id);
        EXPECT_FALSE((*entries_)[i].name.empty()) << all[i].id;
    }
}

TEST_F(Survey, TellsTheProcessesApartAndWhatFollowsTheFirstCopy) {
    struct Case {
        std::int32_t id;
        Process process;
        After after;
        bool placed;
        std::int32_t onto;
    };
    const Case cases[] = {
        // A resistor repeats; a device general symbol is placed once.
        {2501, Process::BasePoint, After::Repeats, true, 0},
        {1102, Process::BasePoint, After::Ends, true, 0},
        // A function mark asks for the symbol to join with.
        {1127, Process::BasePoint, After::Prompt, true, 0},
        // The device outline by two corners, the magnetic core by two points.
        {1101, Process::TwoCorners, After::Ends, true, 0},
        {2914, Process::TwoPoints, After::Prompt, true, 0},
        // A housing onto the first transistor; the pusher onto a contact, its dialog again.
        {3316, Process::Pointing, After::Ends, true, 3301},
        {2622, Process::Pointing, After::Dialog, true, 2601},
        // The mechanical link between two contacts goes on with the next part.
        {2623, Process::LinkByParts, After::Goes, true, 2601},
        // The graphic-symbol catalogue places its first ready drawing and opens again.
        {4800, Process::ReadyDrawing, After::Dialog, true, 0},
        // The microchip editor refuses its defaults.
        {1402, Process::None, After::Ends, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Entry& e = entry(c.id);
        EXPECT_EQ(e.process, c.process);
        EXPECT_EQ(e.after, c.after);
        EXPECT_EQ(e.placed, c.placed);
        EXPECT_EQ(e.onto, c.onto);
    }
    EXPECT_EQ(entry(2623).afterPrompt, entry(2623).prompts.back());
    EXPECT_EQ(entry(2622).afterDialog.id, entry(2622).dialogs.front().id);
    ASSERT_FALSE(entry(1402).messages.empty());
    EXPECT_NE(entry(1402).messages.front().find("Последняя строка"), std::string::npos);
    ASSERT_EQ(entry(4800).choosers.size(), 1u);
    EXPECT_EQ(entry(4800).choosers.front(), "«Выбор фрагмента»: «Реле\\Реле с двумя контактами»");
}

TEST_F(Survey, ReadsTheHotPointsOfThePlacedSymbolWithTheirKindAndPlace) {
    const auto points = [](std::int32_t id) {
        std::vector<std::string> out;
        for (const HotPoint& p : entry(id).hotPoints)
            out.push_back(std::to_string(p.type) + ":" + std::to_string(p.number) + "@" +
                          std::to_string(p.x) + "," + std::to_string(p.y));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(points(2501), (V{"1:1@0.000000,0.000000", "1:2@20.000000,0.000000"}));
    EXPECT_EQ(points(3301),
              (V{"1:1@0.000000,0.000000", "1:2@10.000000,7.500000", "1:3@10.000000,-7.500000"}));
    // The corners come from the two points the survey gives: the origin and (10, 20).
    EXPECT_EQ(points(1101), (V{"3:0@0.000000,0.000000", "3:0@0.000000,20.000000",
                               "3:0@10.000000,20.000000", "3:0@10.000000,0.000000"}));
    // The connector table: a numbered point at each side of each of its rows.
    const std::vector<HotPoint>& table = entry(3526).hotPoints;
    int rows = 0;
    for (const HotPoint& p : table) rows += p.type == 2 ? 1 : 0;
    EXPECT_EQ(rows, 20);
    // Drawn onto a placed symbol: the housing's own drawing has none, the transistor's are not
    // counted as its.
    EXPECT_TRUE(entry(3316).hotPoints.empty());
}

TEST(ReferenceMarkdown, ARowStaysFiveCellsWhateverItsTextsHold) {
    Entry e;
    e.id = 9999;
    e.name = "a | b <i>*c*</i>";
    e.process = Process::Pointing;
    e.prompts = {"Укажите | символ"};
    e.placed = true;
    e.dialogs = {{"orvw2", 10504, "x|y"}};
    e.messages = {"first line\nsecond | line"};
    e.hotPoints = {{1, 1, "A|B", 0, 0}};
    const std::string doc = orvw::reference::markdown({e});
    const std::size_t at = doc.find("| 9999 |");
    ASSERT_NE(at, std::string::npos) << doc;
    const std::string row = doc.substr(at, doc.find('\n', at) - at);
    int bars = 0;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == '|' && (i == 0 || row[i - 1] != '\\')) ++bars;
    EXPECT_EQ(bars, 6) << row;
    EXPECT_NE(row.find("a \\| b &lt;i&gt;\\*c\\*&lt;/i&gt;"), std::string::npos) << row;
    EXPECT_NE(row.find("first line second \\| line"), std::string::npos) << row;
    EXPECT_NE(row.find("10504 «x\\|y» `orvw2-105.svg`"), std::string::npos) << row;
}

TEST(ReferenceMarkdown, CellsSayWhatTheSurveyFound) {
    Entry e;
    e.process = Process::BasePoint;
    e.placed = true;
    // Stored in this order: a reference point, two pins (one named), a numbered point.
    e.hotPoints = {{0, 3, "", 5, 5}, {1, 1, "", 0, 0}, {2, 1, "K", 20, -2.5}, {3, 2, "", 10, 7}};
    EXPECT_EQ(orvw::reference::hotPointsCell(e),
              "pins 1 (0, 0), 2 «K» (20, -2.5); points 3 (10, 7); reference (5, 5)");
    EXPECT_EQ(orvw::reference::dialogsCell(e), "—");

    // The library's own base-point prompt says nothing more; what follows is numbered, the same
    // prompt under the same number.
    std::vector<std::string> notes;
    e.prompts = {"Укажите базовую точку обозначения"};
    e.after = After::Prompt;
    e.afterPrompt = "join";
    EXPECT_EQ(orvw::reference::placementCell(e, notes), "base point; then P1");
    e.afterPrompt = "other";
    EXPECT_EQ(orvw::reference::placementCell(e, notes), "base point; then P2");
    e.afterPrompt = "join";
    EXPECT_EQ(orvw::reference::placementCell(e, notes), "base point; then P1");
    EXPECT_EQ(notes, (std::vector<std::string>{"join", "other"}));

    Entry refused;
    refused.messages = {"Нет!"};
    refused.choosers = {"«Выбор», given up"};
    EXPECT_EQ(orvw::reference::placementCell(refused, notes),
              "no placement process; nothing placed at the defaults<br>message «Нет!»"
              "<br>chooser «Выбор», given up");
}

}  // namespace
