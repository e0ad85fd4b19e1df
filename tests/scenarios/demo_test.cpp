// The README's main job: the host program plays the demo scenario against the libraries as
// they are built, and the saved drawing holds the symbols the scenario places, in order.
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

TEST(Demo, ThePlayedDemoHoldsTheSymbolsPlacedFromTheCatalogueWindows) {
    // A home of its own for the host program, whose configuration puts drive L: on a copy of
    // the data folder, so that what the library writes (its value histories) stays below it.
    const fs::path home = plat::fs::limborHome() / "demo", out = home / "out";
    const testsupport::ProgramRun r =
        testsupport::playInHome(home, fs::path(ORVW_SOURCE_DIR) / "share",
                                fs::path(ORVW_SOURCE_DIR) / "examples" / "demo.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(out / "demo.svg"));

    const auto loaded = plat::host::loadDocument((out / "demo.lim").string());
    ASSERT_TRUE(loaded) << loaded.error;
    std::vector<std::uint32_t> ids;
    const plat::host::Model& m = plat::host::model();
    for (plat::host::Ref obj : m.document(loaded.doc)->objects)
        if (const plat::host::Extra* e = m.findExtra(obj); e && e->macroParams)
            ids.push_back(e->macroParams->elementId);
    // The edited resistor with its power was taken out and placed again at the end.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1301, 1301, 1302, 1305, 1308, 1310, 2507, 2513, 2514,
                                               2601, 2605, 2615, 2502}));
    // The library window and two catalogue windows as the person saw them.
    for (const char* picture : {"library-window.svg", "capacitors.svg", "switching-devices.svg"})
        EXPECT_TRUE(fs::exists(out / picture)) << picture;
}

}  // namespace
