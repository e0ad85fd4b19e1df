// Every element of the catalogues below is placed through the host program: the person opens
// the catalogue's window from the library window, presses the element's button, answers its
// dialog (a chooser's first button, OK of a parameter dialog), and fixes the symbol; the saved
// drawing holds one symbol of each element, in order, and nothing was left unanswered.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/model.h"
#include "host/persist.h"
#include "player.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// An element and what its dialog wants: nothing, a chooser's button, or OK.
struct Placed {
    int id;
    int dialog = 0;  // the template that opens, 0: none
    bool chooser = false;
    // After the fix the placement goes on: it offers the symbol again (flags 0x1, drawing in a
    // cycle) or asks for a symbol to join the new one with into one macro (0x4 with 0x2000).
    // The person ends it with Escape.
    bool escapes = false;
};

struct Catalogue {
    const char* name;
    int window;  // the catalogue's number times 100
    std::vector<Placed> elements;
};

std::vector<Placed> plain(int first, int last) {
    std::vector<Placed> out;
    for (int id = first; id <= last; ++id) out.push_back({id});
    return out;
}

// `elements` with those from `first` to `last` going on after their fix.
std::vector<Placed> escaping(std::vector<Placed> elements, int first, int last) {
    for (Placed& p : elements)
        if (p.id >= first && p.id <= last) p.escapes = true;
    return elements;
}
std::vector<Placed> escaping(std::vector<Placed> elements, const std::vector<int>& ids) {
    for (Placed& p : elements)
        for (int id : ids)
            if (p.id == id) p.escapes = true;
    return elements;
}

// `plain` with the elements that open a chooser.
std::vector<Placed> withChoosers(std::vector<Placed> elements,
                                 const std::vector<std::pair<int, int>>& choosers) {
    for (Placed& p : elements)
        for (const auto& [id, dialog] : choosers)
            if (p.id == id) p = {id, dialog, true};
    return elements;
}

// `plain` with the elements that open a parameter dialog.
std::vector<Placed> withParameters(std::vector<Placed> elements,
                                   const std::vector<std::pair<int, int>>& dialogs) {
    for (Placed& p : elements)
        for (const auto& [id, dialog] : dialogs)
            if (p.id == id) p = {id, dialog, false};
    return elements;
}

const std::vector<Catalogue>& catalogues() {
    static const std::vector<Catalogue> all = {
        {"igniters", 1600, plain(1601, 1605)},
        {"current_collectors", 2800, plain(2801, 2804)},
        {"electrothermal", 1700, escaping(plain(1701, 1724), 1708, 1724)},
        {"fuses", 1800, escaping(plain(1801, 1832), 1832, 1832)},
        {"antennas", 3400,
         withChoosers(plain(3401, 3423),
                      {{3412, 11600}, {3414, 11601}, {3418, 11602}, {3420, 11603}})},
        {"earthing", 1500,
         escaping(withParameters(withChoosers(plain(1501, 1521), {{1502, 10105},
                                                                  {1503, 10106},
                                                                  {1505, 10100},
                                                                  {1507, 10100},
                                                                  {1510, 10100},
                                                                  {1515, 10103},
                                                                  {1521, 10107}}),
                                 {{1511, 10101}, {1512, 10102}, {1516, 10104}, {1520, 10108}}),
                  {1501, 1502, 1508, 1509, 1510, 1511, 1512, 1513, 1514, 1516, 1518, 1519})},
        {"power_sources", 1900, {{1901}, {1902}, {1903, 10200}, {1904}, {1905}, {1906}, {1907}}},
        {"piezo", 3600,
         withChoosers(plain(3601, 3608), {{3604, 11700}, {3605, 11701}, {3606, 11702}})},
    };
    return all;
}

void PrintTo(const Catalogue& c, std::ostream* out) {
    *out << c.name;
}

class ComponentsPlaced : public ::testing::TestWithParam<Catalogue> {
  protected:
    void SetUp() override {
        dir_ = fs::path(ORVW_BINARY_DIR) / "test-home" / "components_placed" / GetParam().name;
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        testsupport::ownDataDrive();
        setenv("LIMBOR_LIBRARY", (fs::path(ORVW_BINARY_DIR) / "bin" / "liborvw.so").c_str(), 1);
    }
    void TearDown() override { unsetenv("LIMBOR_LIBRARY"); }
    fs::path dir_;
};

TEST_P(ComponentsPlaced, EveryElementIsPlacedFromItsCatalogueWindow) {
    const Catalogue& c = GetParam();
    std::ostringstream scenario;
    scenario << "menu 1\nwindow 1 " << c.window << "\n";
    double x = 20;
    for (const Placed& p : c.elements) {
        scenario << "window " << c.window << " " << p.id << "\n";
        if (p.dialog != 0)
            scenario << "dialog " << p.dialog << "\n" << (p.chooser ? "press 9901\n" : "ok\n");
        scenario << "fix " << x << " 100\n";
        if (p.escapes) scenario << "escape\n";
        x += 30;
    }
    const fs::path file = dir_ / (std::string(c.name) + ".scn");
    std::ofstream(file) << scenario.str();

    std::ostringstream log, err;
    const int code = limbor::play({file, dir_ / "out"}, log, err);
    ASSERT_EQ(code, 0) << err.str() << log.str();
    EXPECT_EQ(log.str().find("unanswered"), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("msgbox"), std::string::npos) << log.str();

    const auto loaded =
        plat::host::loadDocument((dir_ / "out" / (std::string(c.name) + ".lim")).string());
    ASSERT_TRUE(loaded) << loaded.error;
    std::vector<int> placed, wanted;
    const plat::host::Model& m = plat::host::model();
    for (plat::host::Ref obj : m.document(loaded.doc)->objects)
        if (const plat::host::Extra* e = m.findExtra(obj); e && e->macroParams)
            placed.push_back(static_cast<int>(e->macroParams->elementId));
    for (const Placed& p : c.elements) wanted.push_back(p.id);
    EXPECT_EQ(placed, wanted);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, ComponentsPlaced, ::testing::ValuesIn(catalogues()),
                         [](const ::testing::TestParamInfo<Catalogue>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
