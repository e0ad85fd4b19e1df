// The host program plays one scenario per catalogue against the libraries as they are built:
// every element is placed from its catalogue window with its dialog answered, and the saved
// drawing holds the symbols in the order the scenario placed them, each with its element id and
// the record its answers gave.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "host/model.h"
#include "host/persist.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

struct Placed {
    std::uint32_t id = 0;
    std::vector<std::uint8_t> record;
};

// The record behind the 12-byte head of a macro parameter block.
std::vector<std::uint8_t> recordOf(const std::vector<std::uint8_t>& block) {
    if (block.size() <= 12) return {};
    return {block.begin() + 12, block.end()};
}

// Plays `scenario` of this folder in a home of its own whose drive L: is a copy of the data
// folder, and answers the library symbols of the saved drawing in order.
std::vector<Placed> play(const std::string& scenario, std::string* output) {
    const fs::path home = plat::fs::limborHome() / ("components-" + scenario);
    const fs::path drive = home / "l", out = home / "out";
    fs::remove_all(home);
    fs::create_directories(home);
    fs::copy(fs::path(ORVW_SOURCE_DIR) / "share", drive, fs::copy_options::recursive);
    std::ofstream(home / "limbor.ini") << "[drives]\nL = " << drive.string() << "\n";

    const std::string ownHome = plat::fs::limborHome().string();
    setenv("LIMBOR_HOME", home.c_str(), 1);
    const fs::path script =
        fs::path(ORVW_SOURCE_DIR) / "tests" / "scenarios" / "components" / (scenario + ".scn");
    const testsupport::ProgramRun r =
        testsupport::runProgram("limbor", {"run", script.string(), "--out", out.string()});
    setenv("LIMBOR_HOME", ownHome.c_str(), 1);
    *output = r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;

    std::vector<Placed> placed;
    const auto loaded = plat::host::loadDocument((out / (scenario + ".lim")).string());
    EXPECT_TRUE(loaded) << loaded.error;
    if (!loaded) return placed;
    const plat::host::Model& m = plat::host::model();
    for (plat::host::Ref obj : m.document(loaded.doc)->objects)
        if (const plat::host::Extra* e = m.findExtra(obj); e && e->macroParams)
            placed.push_back({e->macroParams->elementId, recordOf(e->macroParams->block)});
    return placed;
}

std::vector<std::uint32_t> idsOf(const std::vector<Placed>& placed) {
    std::vector<std::uint32_t> ids;
    for (const Placed& p : placed) ids.push_back(p.id);
    return ids;
}

std::vector<std::uint8_t> word(std::uint32_t w) {
    return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24)};
}

std::vector<std::uint8_t> text(const std::string& t, std::size_t size) {
    std::vector<std::uint8_t> r(size, 0);
    for (std::size_t i = 0; i < t.size() && i < size; ++i) r[i] = static_cast<std::uint8_t>(t[i]);
    return r;
}

TEST(CatalogueScenarios, EveryInductiveElementIsPlacedFromItsCatalogueWindow) {
    std::string log;
    const std::vector<Placed> placed = play("inductors", &log);
    ASSERT_EQ(idsOf(placed),
              (std::vector<std::uint32_t>{2201, 2202, 2203, 2204, 2205, 2206, 2207, 2208}))
        << log;
    EXPECT_EQ(placed[3].record, word(1));
    EXPECT_EQ(placed[4].record, word(2));
    EXPECT_EQ(placed[6].record, text("6", 8));
}

}  // namespace
