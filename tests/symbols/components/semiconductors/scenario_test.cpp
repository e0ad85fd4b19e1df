// The host program plays semiconductors.scn against the libraries as they are built: every
// element of the diodes', thyristors' and transistors' catalogues is pressed in its catalogue
// window, its dialog answered and the symbol fixed, and the housings are placed by hand and
// fitted by pointing. The saved drawing holds every element, the fitted housings together with
// the symbols they were fitted onto.
#include <gtest/gtest.h>

#include <algorithm>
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

// The element ids of the library's macros in drawing order, a macro's contents after it.
void collect(const plat::host::Model& m, plat::host::Ref r, std::vector<std::uint32_t>& ids,
             std::vector<std::vector<std::uint32_t>>* joined) {
    const plat::host::Extra* e = m.findExtra(r);
    if (e && e->macroParams) ids.push_back(e->macroParams->elementId);
    if (!m.exists(r, plat::host::ObjType::Macro)) return;
    std::vector<std::uint32_t> inner;
    for (plat::host::Ref c : m.children(r)) collect(m, c, inner, nullptr);
    if (joined && !inner.empty()) joined->push_back(inner);
    ids.insert(ids.end(), inner.begin(), inner.end());
}

TEST(SemiconductorScenario, EveryElementIsPlacedFromItsCatalogueWindow) {
    const fs::path home = plat::fs::limborHome() / "semiconductors", out = home / "out";
    const testsupport::ProgramRun r = testsupport::playInHome(
        home,
        fs::path(ORVW_SOURCE_DIR) / "tests/symbols/components/semiconductors/semiconductors.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(out / "semiconductors.svg"));

    const auto loaded = plat::host::loadDocument((out / "semiconductors.lim").string());
    ASSERT_TRUE(loaded) << loaded.error;
    const plat::host::Model& m = plat::host::model();
    std::vector<std::uint32_t> ids;
    std::vector<std::vector<std::uint32_t>> joined;
    for (plat::host::Ref obj : m.document(loaded.doc)->objects) collect(m, obj, ids, &joined);

    std::vector<std::uint32_t> want;
    for (std::uint32_t id = 3001; id <= 3014; ++id) want.push_back(id);
    for (std::uint32_t id = 3201; id <= 3212; ++id) want.push_back(id);
    for (std::uint32_t id = 3301; id <= 3316; ++id) want.push_back(id);
    std::vector<std::uint32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // The diode housing twice: by hand and fitted.
    std::vector<std::uint32_t> expected = want;
    expected.push_back(3012);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);

    // Each fitted housing was joined with the symbol it was fitted onto.
    const std::vector<std::vector<std::uint32_t>> pairs = {
        {3012, 3004}, {3212, 3207}, {3316, 3314}};
    for (const auto& pair : pairs)
        EXPECT_NE(std::find(joined.begin(), joined.end(), pair), joined.end())
            << pair[0] << " onto " << pair[1];
}

}  // namespace
