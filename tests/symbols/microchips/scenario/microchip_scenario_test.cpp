// Element 1402 as a person reaches it: the host program plays examples/microchip.scn (the
// catalogue window's button, the editor, the designation list, the part choice, two fixes) and
// the saved drawing holds the two parts, each with the whole block and its part number.
#include <gtest/gtest.h>

#include <cstdint>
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

TEST(MicrochipScenario, TheTwoPartsArePlacedFromTheCatalogueWindow) {
    const fs::path home = plat::fs::limborHome() / "microchip", out = home / "out";
    const testsupport::ProgramRun r =
        testsupport::playInHome(home, fs::path(ORVW_SOURCE_DIR) / "examples" / "microchip.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(out / "microchip.svg"));

    const auto loaded = plat::host::loadDocument((out / "microchip.lim").string());
    ASSERT_TRUE(loaded) << loaded.error;
    const plat::host::Model& m = plat::host::model();
    std::vector<std::int32_t> parts;
    for (plat::host::Ref obj : m.document(loaded.doc)->objects) {
        const plat::host::Extra* e = m.findExtra(obj);
        if (!e || !e->macroParams) continue;
        EXPECT_EQ(e->macroParams->elementId, 1402u);
        // The 12-byte head, the record and the nine rows: two parts of four and the empty row
        // between them.
        const std::vector<std::uint8_t>& block = e->macroParams->block;
        ASSERT_EQ(block.size(), 12u + 240u + 9 * 38u);
        const std::uint8_t* record = block.data() + 12;
        std::int32_t current = 0, count = 0;
        std::memcpy(&count, record + 44, sizeof count);
        std::memcpy(&current, record + 48, sizeof current);
        EXPECT_EQ(count, 2);
        parts.push_back(current);
    }
    EXPECT_EQ(parts, (std::vector<std::int32_t>{0, 1}));
}

}  // namespace
