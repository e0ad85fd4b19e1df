// The walk-through of docs/FIRST_SCHEMATIC.md is played as a newcomer plays it: its scenario
// blocks one after another, each time with every block before it, through the host program.
// Every line must be taken (no line that does not fit, no question left unanswered), and the
// whole scenario draws the circuit the page describes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "journal_lines.h"
#include "run_program.h"
#include "std_regex.h"

namespace {

namespace fs = std::filesystem;

// The fenced blocks of `markdown` marked `scn`, in their order.
std::vector<std::string> scenarioBlocks(const std::string& markdown) {
    std::vector<std::string> blocks;
    std::istringstream in(markdown);
    std::string line;
    std::string* open = nullptr;
    bool fenced = false;
    while (std::getline(in, line)) {
        if (line.rfind("```", 0) == 0) {
            if (fenced) {
                fenced = false;
                open = nullptr;
            } else {
                fenced = true;
                if (line == "```scn") open = &blocks.emplace_back();
            }
            continue;
        }
        if (open) *open += line + "\n";
    }
    return blocks;
}

std::string firstSchematic() {
    std::ifstream in(fs::path(ORVW_SOURCE_DIR) / "docs" / "FIRST_SCHEMATIC.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The element reference the page sends the reader to.
std::string elementsReference() {
    std::ifstream in(fs::path(ORVW_SOURCE_DIR) / "docs" / "ELEMENTS.md");
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::string> firstSchematicBlocks() {
    return scenarioBlocks(firstSchematic());
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class FirstSchematic : public ::testing::Test {
  protected:
    // Plays blocks 0 to `last` as one scenario "first.scn" in a home of its own, followed by
    // `more`.
    testsupport::ProgramRun play(std::size_t last, const std::string& more = {}) {
        const std::vector<std::string> blocks = firstSchematicBlocks();
        const fs::path dir = plat::fs::limborHome() / ("upto-" + std::to_string(last));
        home_ = dir / "home";
        fs::create_directories(dir);
        const fs::path scenario = dir / "first.scn";
        std::ofstream out(scenario);
        for (std::size_t i = 0; i <= last && i < blocks.size(); ++i) out << blocks[i];
        out << more;
        out.close();
        return testsupport::playInHome(home_, scenario);
    }

    // Plays `scenario` as "first.scn" with --explain in a home of its own, `name`.
    static testsupport::ProgramRun explain(const std::string& name, const std::string& scenario) {
        const fs::path home = plat::fs::limborHome() / name;
        fs::remove_all(home);
        testsupport::ownDataDrive(home);
        std::ofstream(home / "first.scn") << scenario;
        return testsupport::runProgram(
            "limbor",
            {"run", (home / "first.scn").string(), "--out", (home / "out").string(), "--explain"},
            {{"LIMBOR_HOME", home.string()}});
    }
    fs::path home_;
};

TEST_F(FirstSchematic, EveryBlockPlaysWithTheBlocksBeforeIt) {
    const std::vector<std::string> blocks = firstSchematicBlocks();
    ASSERT_GE(blocks.size(), 5u) << "the page's scenario blocks were not found";
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        SCOPED_TRACE("blocks 1 to " + std::to_string(k + 1) + ", the last:\n" + blocks[k]);
        const testsupport::ProgramRun run = play(k);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("unanswered:"), std::string::npos) << run.output;
    }
}

TEST_F(FirstSchematic, TheWholeScenarioDrawsTheCircuitOfThePage) {
    const std::vector<std::string> blocks = firstSchematicBlocks();
    ASSERT_FALSE(blocks.empty());
    const testsupport::ProgramRun run = play(blocks.size() - 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(home_ / "out" / "circuit.svg"));
    const testsupport::ProgramRun dump =
        testsupport::runProgram("limbor", {"dump", (home_ / "out" / "first.lim").string()});
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    const std::vector<std::string> lines = linesOf(dump.output);
    const auto has = [&lines](const std::string& wanted) {
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    };
    // The four symbols, the resistor with the power chosen in its edit (the fifth button).
    EXPECT_TRUE(has("macro 1 id 1901 flags 0x0")) << dump.output;
    EXPECT_TRUE(has("macro 1 id 2601 flags 0x40003 rec 01000000")) << dump.output;
    EXPECT_TRUE(has("macro 1 id 2502 flags 0x3 rec 05000000")) << dump.output;
    EXPECT_TRUE(has("macro 1 id 2001 flags 0x1")) << dump.output;
    // Their pins where the page's wires end: the upright battery, the resistor fixed again in
    // its place, the lamp dragged by its first pin to the end of its wire.
    for (const char* pin : {"  point 0 10 s0 l250 hp 1 1 \"\" \"\" \"\"",
                            "  point 0 30 s0 l250 hp 2 1 \"\" \"\" \"\"",
                            "  point 50 40 s0 l250 hp 1 1 \"\" \"\" \"\"",
                            "  point 70 40 s0 l250 hp 2 1 \"\" \"\" \"\"",
                            "  point 90 25 s0 l250 hp 1 1 \"\" \"\" \"\"",
                            "  point 90 10 s0 l250 hp 2 1 \"\" \"\" \"\""})
        EXPECT_TRUE(has(pin)) << pin << "\n" << dump.output;
    EXPECT_TRUE(has("text 96 16 0 3.5 1 0 t0 \"HL1\"")) << dump.output;
}

// The sections and tables of the element reference that the page sends the reader to are there,
// under the names the page gives them.
TEST_F(FirstSchematic, TheSectionsOfTheReferenceThePageNamesAreThere) {
    const std::string page = firstSchematic();
    const std::string reference = elementsReference();
    const std::regex named("(?:section|table) \"([^\"]+)\"");
    std::string joined = page;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    int names = 0;
    for (auto it = std::sregex_iterator(joined.begin(), joined.end(), named);
         it != std::sregex_iterator(); ++it) {
        ++names;
        EXPECT_NE(reference.find("\n## " + (*it)[1].str() + "\n"), std::string::npos) << (*it)[1];
    }
    EXPECT_EQ(names, 2);
}

// The letter codes that the wires' section gives its elements are the ones the element reference
// gives them, row by row.
TEST_F(FirstSchematic, TheLetterCodesThePageGivesAreTheReferences) {
    const std::string page = firstSchematic();
    const std::string reference = elementsReference();
    const std::size_t from = page.find("\n## Wires and texts\n");
    ASSERT_NE(from, std::string::npos);
    const std::string section = page.substr(from, page.find("```", from) - from);
    const std::regex given("([0-9]{4})(?: \"[^\"]*\")? (?:a relay's )?([A-Z]{1,2})\\b");
    int codes = 0;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), given);
         it != std::sregex_iterator(); ++it) {
        ++codes;
        const std::string row = "\n| " + (*it)[1].str() + " | ";
        const std::size_t at = reference.find(row);
        ASSERT_NE(at, std::string::npos) << (*it)[1];
        const std::string line = reference.substr(at + 1, reference.find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find(" | " + (*it)[2].str() + " | "), std::string::npos) << (*it)[0] << "\n"
                                                                                << line;
    }
    EXPECT_EQ(codes, 4) << section;
}

// The journal lines that the editing section quotes are what the host says: the drop of the
// lamp's hot point, and the edit of the lamp that the text names (its object numbers aside).
TEST_F(FirstSchematic, TheEditingSectionQuotesWhatTheJournalSays) {
    std::ifstream in(fs::path(ORVW_SOURCE_DIR) / "docs" / "FIRST_SCHEMATIC.md");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    const std::size_t from = page.find("\n## Editing\n"), to = page.find("\n## ", from + 1);
    ASSERT_NE(from, std::string::npos);
    const std::regex object("object [0-9]+");
    std::vector<std::string> quoted;
    for (const std::string& line : linesOf(page.substr(from, to - from)))
        if (line.rfind("    host: ", 0) == 0)
            quoted.push_back(std::regex_replace(line.substr(4), object, "object N"));
    ASSERT_EQ(quoted.size(), 2u);

    const std::vector<std::string> blocks = firstSchematicBlocks();
    const fs::path dir = plat::fs::limborHome() / "editing-quotes";
    fs::create_directories(dir);
    const fs::path scenario = dir / "first.scn";
    std::ofstream out(scenario);
    for (const std::string& block : blocks) out << block;
    out << "edit at 90 17.5\nfix 90 25\n";
    out.close();
    const testsupport::ProgramRun run = testsupport::playInHome(dir / "home", scenario);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> said;
    for (const std::string& line : linesOf(run.output))
        said.push_back(std::regex_replace(line, object, "object N"));
    for (const std::string& q : quoted)
        EXPECT_NE(std::find(said.begin(), said.end(), q), said.end()) << q << "\n" << run.output;
}

// The point the editing section gives for the lamp is the one the listing gives it, when the
// blocks before that section are played with --explain.
TEST_F(FirstSchematic, TheEditingSectionsPointOfTheLampIsTheListings) {
    const std::string page = firstSchematic();
    const std::size_t from = page.find("\n## Editing\n");
    ASSERT_NE(from, std::string::npos);
    const std::size_t at = page.find("`symbol 4 ", from);
    ASSERT_NE(at, std::string::npos);
    const std::string quoted = page.substr(at + 1, page.find('`', at + 1) - at - 1);
    std::string before;
    const std::vector<std::string> blocks = firstSchematicBlocks();
    for (const std::string& block : blocks) {
        if (block.rfind("select at", 0) == 0) break;
        before += block;
    }
    const testsupport::ProgramRun run = explain("lamp-point", before);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("explain:   " + quoted + ": edit 4 | select 4"), std::string::npos)
        << quoted << "\n"
        << run.output;
    // And the point selects the lamp.
    const testsupport::ProgramRun selected = explain(
        "lamp-selected", before + "select at " + quoted.substr(quoted.rfind(" at ") + 4) + "\n");
    ASSERT_EQ(selected.exitCode, 0) << selected.output;
    EXPECT_TRUE(testsupport::hasLine(linesOf(selected.output), "host: selected object ",
                                     " of element 2001, 2 hot points"))
        << selected.output;
}

// The page's first steps, played as it says: `menu 1` alone, then the battery placed, with
// --explain. The log shows what the page quotes of it, in the page's order ("..." stands for
// lines left out, a line's "| ..." for the rest of it).
TEST_F(FirstSchematic, TheFirstStepsShowWhatThePageQuotes) {
    const std::string page = firstSchematic();
    const std::size_t from = page.find("## Open the library and ask what waits");
    ASSERT_NE(from, std::string::npos);
    std::vector<std::string> quoted;
    for (const std::string& line : linesOf(page.substr(from, page.find("```scn", from) - from)))
        if (line.rfind("    explain:", 0) == 0) quoted.push_back(line.substr(4));
    ASSERT_GE(quoted.size(), 4u);
    // The first line of the first block alone: the library opened.
    const testsupport::ProgramRun menu = explain("menu-1", "menu 1\n");
    ASSERT_EQ(menu.exitCode, 0) << menu.output;
    const std::vector<std::string> log = linesOf(menu.output);
    auto at = log.begin();
    for (const std::string& q : quoted) {
        const bool cut = q.size() > 4 && q.compare(q.size() - 4, 4, " ...") == 0;
        const std::string start = cut ? q.substr(0, q.size() - 4) : q;
        at = std::find_if(at, log.end(), [&](const std::string& l) {
            return cut ? l.rfind(start, 0) == 0 : l == start;
        });
        ASSERT_NE(at, log.end()) << q << "\n" << menu.output;
        ++at;
    }
    // Then the battery placed: it is listed as the page says, and `select 1` lists its hot
    // points.
    const testsupport::ProgramRun placed = explain("battery", firstSchematicBlocks().at(0));
    ASSERT_EQ(placed.exitCode, 0) << placed.output;
    EXPECT_NE(placed.output.find("explain:   symbol 1 \"element 1901 Батарея\""), std::string::npos)
        << placed.output;
    const testsupport::ProgramRun selected = play(0, "select 1\ndeselect\n");
    ASSERT_EQ(selected.exitCode, 0) << selected.output;
    for (const char* point : {"host: hot point 0 at 0 10", "host: hot point 1 at 0 30"})
        EXPECT_NE(selected.output.find(point), std::string::npos) << selected.output;
}

}  // namespace
