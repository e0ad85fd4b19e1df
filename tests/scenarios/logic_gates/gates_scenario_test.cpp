// The host program plays the gates' scenario against the libraries as built: each gate is placed
// from the catalogue window with its dialog answered, and the saved drawing holds the five gates
// in order, each with its element id, the flags word and the record its answers gave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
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

TEST(LogicGateScenario, EveryGateIsPlacedFromTheCatalogueWindowWithItsRecord) {
    const fs::path home = plat::fs::limborHome() / "logic-gates", out = home / "out";
    const testsupport::ProgramRun r = testsupport::playInHome(
        home, fs::path(ORVW_SOURCE_DIR) / "tests" / "scenarios" / "logic_gates" / "gates.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;

    const auto loaded = plat::host::loadDocument((out / "gates.lim").string());
    ASSERT_TRUE(loaded) << loaded.error;
    const plat::host::Model& m = plat::host::model();
    struct Seen {
        std::uint32_t id;
        std::vector<std::uint8_t> block;
    };
    std::vector<Seen> seen;
    for (plat::host::Ref obj : m.document(loaded.doc)->objects)
        if (const plat::host::Extra* e = m.findExtra(obj); e && e->macroParams)
            seen.push_back({e->macroParams->elementId, e->macroParams->block});
    ASSERT_EQ(seen.size(), 5u);
    // inputs, first input's pin, output pin, sign.
    const struct {
        std::uint32_t id;
        std::int32_t inputs;
        const char* in1;
        const char* out;
        const char* sign;
    } expected[] = {{1403, 2, "1", "", "&&"},
                    {1404, 2, "", "", "&&"},
                    {1405, 5, "", "", "1"},
                    {1406, 2, "", "", "1"},
                    {1407, 1, "3", "", "1"}};
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(expected[k].id);
        EXPECT_EQ(seen[k].id, expected[k].id);
        ASSERT_EQ(seen[k].block.size(), 12u + 70u);
        const std::uint8_t* rec = seen[k].block.data() + 12;
        std::int32_t inputs = 0;
        std::memcpy(&inputs, rec + 32, 4);
        EXPECT_EQ(inputs, expected[k].inputs);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec + 40)), expected[k].in1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec + 64)), expected[k].out);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec + 67)), expected[k].sign);
    }
    // The second input of 1403 got the next number from the keypad's ">+".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(seen[0].block.data() + 12 + 43)), "2");
}

}  // namespace
