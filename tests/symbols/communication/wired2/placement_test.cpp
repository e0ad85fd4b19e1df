// Catalogue 38 as one catalogue window: every one of its 31 elements placed through the host
// program from the window's buttons, each dialog answered with its defaults, each symbol fixed.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/symbols/components/family_support/family_support.h"

namespace wired2test {
namespace {

TEST(Wired2Placement, EveryElementOfTheCataloguePlacesFromItsWindow) {
    // The dialogs of the catalogue run from 12350 (3801) to 12380 (3831), one an element.
    std::string scenario = "menu 1\nwindow 1 3800\n";
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 3801; id <= 3831; ++id) {
        const int n = static_cast<int>(id - 3801);
        scenario += "window 3800 " + std::to_string(id) + "\n";
        scenario += "dialog " + std::to_string(12350 + n) + "\nok\n";
        scenario += "fix " + std::to_string(20 + 40 * (n % 6)) + " " +
                    std::to_string(260 - 40 * (n / 6)) + "\n";
        ids.push_back(id);
    }
    EXPECT_TRUE(famtest::placesThroughTheHost("svyaz-wired2", scenario, ids));
}

}  // namespace
}  // namespace wired2test
