// What the host takes as the person's commands to the library: the commands of the library's
// menu, and the elements a person finds as buttons of its catalogue windows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gallery.h"
#include "library.h"
#include "text/text.h"

namespace {

TEST(LibraryCommands, TheMenuCommandsAreThoseOfTheLibrarysMenu) {
    const std::vector<std::pair<int, std::string>> expected = {
        {1, plat::text::cp("Открыть библиотеку ORV")},
        {2, plat::text::cp("Закрыть библиотеку ORV")},
        {3, plat::text::cp("Каталог пользователя")}};
    EXPECT_EQ(limbor::menuCommands("orvw", 6002), expected);
    EXPECT_TRUE(limbor::menuCommands("orvw", 6003).empty()) << "a menu the library lacks";
    EXPECT_TRUE(limbor::menuCommands("no module", 6002).empty());
}

// Every element the gallery places from its catalogue, and no other id: the catalogues, the
// microchip editor's element without a button (1409), the mechanical link, which is drawn from
// the switching devices' catalogue (4900), the ids above a catalogue's last button.
TEST(LibraryCommands, TheElementsAreTheButtonsOfTheCatalogueWindows) {
    std::set<int> gallery, host;
    for (const orvw::gallery::Element& e : orvw::gallery::elements()) gallery.insert(e.id);
    for (int id = 0; id < 10000; ++id)
        if (limbor::catalogueElement("orvw", id)) host.insert(id);
    EXPECT_EQ(host, gallery);
    EXPECT_TRUE(host.contains(4800)) << "the catalogue of graphic symbols is an element";
    for (const int none : {1100, 2500, 1409, 1132, 2522, 4601, 4700, 4900, 5000})
        EXPECT_FALSE(host.contains(none)) << none;
    EXPECT_FALSE(limbor::catalogueElement("no module", 2501));
}

}  // namespace
