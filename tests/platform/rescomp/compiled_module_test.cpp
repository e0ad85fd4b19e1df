// The fixture folder compiled by the build rule into this program: the module registered
// itself at load time and answers its texts in Windows-1251.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include "orvw_ids.h"
#include "res/resources.h"
#include "rescomp_fixture_ids.h"
#include "text/text.h"

namespace {

using plat::text::cp;
using namespace plat::res;
using rescomp_fixture::kModule;

// The names the fixture gives: one of each kind, in the namespace of the module, of the type the
// look-ups take.
static_assert(kModule == std::string_view("rescomp_fixture"));
// These are checked while compiling, so a changed number stops the build, and the names are proved
// usable as constants. The relay bitmap and the node icon share 2001: a number is unique within
// its kind, not across the module.
static_assert(rescomp_fixture::kStrLibrary == 1001);
static_assert(rescomp_fixture::kDlgElement == 300);
static_assert(rescomp_fixture::kMenuMain == 400);
static_assert(rescomp_fixture::kBmpRelay == 2001);
static_assert(rescomp_fixture::kIconNodeOn == 2001);
static_assert(rescomp_fixture::kCurDraw == 2003);
// is_same_v compares the exact type, const included, so a change to an enum or another integer
// type would be noticed even if the values still matched.
static_assert(std::is_same_v<decltype(rescomp_fixture::kStrLibrary), const int>);
static_assert(std::is_same_v<decltype(kModule), const std::string_view>);
// The library's own module, compiled into this program too, has a header of its own.
static_assert(orvw::kModule == std::string_view("orvw"));

TEST(CompiledModule, NamedIdsFindTheirEntries) {
    EXPECT_EQ(*loadString(kModule, rescomp_fixture::kStrLibrary), cp("Библиотека ORV"));
    EXPECT_NE(loadDialog(kModule, rescomp_fixture::kDlgElement), nullptr);
    EXPECT_NE(loadMenu(kModule, rescomp_fixture::kMenuMain), nullptr);
    EXPECT_EQ(findModule(kModule)->bitmaps.at(rescomp_fixture::kBmpRelay), "relay.bmp");
    EXPECT_TRUE(hasIcon(kModule, rescomp_fixture::kIconNodeOn));
    EXPECT_TRUE(hasCursor(kModule, rescomp_fixture::kCurDraw));
}

TEST(CompiledModule, RegistersItselfAndAnswersStringsInWindows1251) {
    const Module* m = findModule(kModule);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, kModule);
    // The texts cover what an escaping step could spoil on the way into the program: a line break,
    // a tab, spaces at both ends, an empty text, a quote and a backslash.
    const std::pair<int, std::string> want[] = {
        {1001, cp("Библиотека ORV")},
        {1002, cp("Первая строка\nвторая строка\tс табуляцией")},
        {1003, cp("  с пробелами по краям  ")},
        {1004, ""},
        {1005, cp("Кавычка \" и обратная черта \\ и знак ? в тексте")},
    };
    for (const auto& [id, text] : want) {
        const std::string* s = loadString(kModule, id);
        // Null means that the id is unknown. The empty text of 1004 must therefore come back as a
        // pointer to an empty string.
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(*s, text) << id;
    }
    // The loop proves that each wanted string is there; the equal count proves that there are no
    // others.
    EXPECT_EQ(m->strings.size(), std::size(want));
    // The cast is needed where char is signed, since 0xC1 would otherwise compare as a negative
    // number. In UTF-8 the first byte of this letter would be 0xD0, so the check also tells the
    // encodings apart.
    EXPECT_EQ(static_cast<unsigned char>((*loadString(kModule, 1001))[0]), 0xC1);  // "Б"
    EXPECT_EQ(loadString(kModule, 9999), nullptr);
    EXPECT_EQ(m->bitmaps.at(2001), "relay.bmp");
}

TEST(CompiledModule, BitmapsCarryTheBytesOfTheirFilesWhenTheFileShips) {
    std::ifstream f(ORVW_SOURCE_DIR "/tests/platform/rescomp/fixture/pictures/two_dots.bmp",
                    std::ios::binary);
    std::ostringstream file;
    file << f.rdbuf();
    // A file that could not be opened leaves this text empty. Stopping here keeps a wrong path
    // from looking like a fault in the embedded bytes.
    ASSERT_EQ(file.str().size(), 62u);
    const std::string* bytes = loadBitmapFile(kModule, 2002);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(*bytes, file.str());  // every byte, the zeros of the header and padding too
    EXPECT_EQ(findModule(kModule)->bitmaps.at(2002), "pictures/two_dots.bmp");
    // A bitmap without a file is a name only; no bitmap, no module: nothing.
    EXPECT_EQ(loadBitmapFile(kModule, 2001), nullptr);
    EXPECT_EQ(loadBitmapFile(kModule, 2009), nullptr);
    EXPECT_EQ(loadBitmapFile("nosuchmodule", 2002), nullptr);
}

TEST(CompiledModule, IconsCarryTheBytesOfTheirFilesWhenTheFileShips) {
    std::ifstream f(ORVW_SOURCE_DIR "/tests/platform/rescomp/fixture/node_on.ico",
                    std::ios::binary);
    std::ostringstream file;
    file << f.rdbuf();
    // The size check fails first if the fixture file was not found, before the comparison with the
    // embedded bytes.
    ASSERT_GT(file.str().size(), 22u);
    const std::string* bytes = loadIconFile(kModule, 2001);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(*bytes, file.str());
    // An icon without a file is a name only; a cursor is no icon.
    EXPECT_EQ(loadIconFile(kModule, 2002), nullptr);
    // 2003 exists in the module, but as a cursor, so the icon look-up must not find it.
    EXPECT_EQ(loadIconFile(kModule, 2003), nullptr);
    EXPECT_EQ(loadIconFile("nosuchmodule", 2001), nullptr);
}

TEST(CompiledModule, CursorsCarryTheBytesOfTheirFilesWhenTheFileShips) {
    std::ifstream f(ORVW_SOURCE_DIR "/tests/platform/rescomp/fixture/cursor_draw1.cur",
                    std::ios::binary);
    std::ostringstream file;
    file << f.rdbuf();
    ASSERT_GT(file.str().size(), 22u);
    const std::string* bytes = loadCursorFile(kModule, 2003);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(*bytes, file.str());
    // An icon is no cursor.
    EXPECT_EQ(loadCursorFile(kModule, 2001), nullptr);
    EXPECT_EQ(loadCursorFile("nosuchmodule", 2003), nullptr);
}

TEST(CompiledModule, IconsAndCursorsAreKindsOfTheirOwn) {
    const Module* m = findModule(kModule);
    ASSERT_NE(m, nullptr);
    // Whole maps are compared, so an entry filed under the wrong kind fails here as well as a
    // missing one.
    EXPECT_EQ(m->icons,
              (std::map<int, std::string>{{2001, "node_on.ico"}, {2002, "snap_off.ico"}}));
    EXPECT_EQ(m->cursors, (std::map<int, std::string>{{2003, "cursor_draw1.cur"}}));
    struct Case {
        int id;
        bool icon, cursor;
    };
    // 2004 belongs to neither kind and shows that the look-ups do not simply say yes to nearby
    // numbers.
    const Case cases[] = {
        {2001, true, false}, {2002, true, false}, {2003, false, true}, {2004, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(hasIcon(kModule, c.id), c.icon) << c.id;
        EXPECT_EQ(hasCursor(kModule, c.id), c.cursor) << c.id;
    }
    EXPECT_FALSE(hasIcon("nosuchmodule", 2001));
    EXPECT_FALSE(hasCursor("nosuchmodule", 2003));
    // The bitmap of the same number stays what it was.
    EXPECT_EQ(m->bitmaps.at(2001), "relay.bmp");
}

// The library's cursors and status icons as the placement needs them, and the icons of the
// user catalogue's buttons.
TEST(CompiledModule, TheLibraryShipsItsCursorsAndStatusIcons) {
    // The expected ids must be added in rising order, because they are compared with ids read from
    // std::map, which iterates by key. The ranges give 12 cursors, 6665 to 6675 and 6730, and 24
    // icons: 19 from 6676 to 6695 without 6693, then 5 from 6725 to 6729.
    std::vector<int> cursors, icons;
    for (int id = 6665; id <= 6675; ++id) cursors.push_back(id);
    cursors.push_back(6730);
    for (int id = 6676; id <= 6695; ++id)
        if (id != 6693) icons.push_back(id);
    for (int id = 6725; id <= 6729; ++id) icons.push_back(id);
    const Module* m = findModule("orvw");
    ASSERT_NE(m, nullptr);
    std::vector<int> gotCursors, gotIcons;
    for (const auto& [id, file] : m->cursors) gotCursors.push_back(id);
    for (const auto& [id, file] : m->icons) gotIcons.push_back(id);
    // Equality of the full lists means that adding or removing a cursor or icon in the library
    // requires a change to the ranges above.
    EXPECT_EQ(gotCursors, cursors);
    EXPECT_EQ(gotIcons, icons);
    EXPECT_EQ(m->cursors.at(6665), "glyphs/cursor_draw1.cur");
    EXPECT_EQ(m->cursors.at(6672), "glyphs/cursor_draw8.cur");
    EXPECT_EQ(m->icons.at(6682), "glyphs/terminal_fixed.ico");
    EXPECT_EQ(m->icons.at(6695), "glyphs/split_grey.ico");
}

TEST(CompiledModule, DialogKeepsControlsInOrderWithTheirFields) {
    const DialogTemplate* d = loadDialog(kModule, 300);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, cp("Параметры элемента"));
    EXPECT_EQ(d->styles, std::vector<std::string>{"modal"});
    EXPECT_EQ(d->cx, 220);
    EXPECT_EQ(d->cy, 140);
    // The count must hold before the loop below indexes the controls, and it equals the number of
    // rows in the table.
    ASSERT_EQ(d->controls.size(), 11u);

    struct Want {
        int id;
        ControlKind kind;
        const char* text;
    };
    const Want order[] = {
        {-1, ControlKind::Group, "Тип"},          {101, ControlKind::Radio, "Замыкающий"},
        {102, ControlKind::Radio, "Размыкающий"}, {103, ControlKind::Check, "Ёмкость"},
        {-1, ControlKind::Static, "Номер:"},      {110, ControlKind::Edit, ""},
        {111, ControlKind::UpDown, ""},           {112, ControlKind::Combo, "Серия"},
        {120, ControlKind::PictureButton, ""},    {1, ControlKind::Button, "OK"},
        {2, ControlKind::Button, "Отмена"}};
    // Controls are compared by position, not looked up by id, because -1 stands for both the group
    // box and the static text. Position matters in itself too: the up-down 111 has to come right
    // after the edit 110.
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(d->controls[i].id, order[i].id) << i;
        EXPECT_EQ(d->controls[i].kind, order[i].kind) << i;
        EXPECT_EQ(d->controls[i].text, cp(order[i].text)) << i;
    }
    const ControlTemplate* radio = d->control(101);
    ASSERT_NE(radio, nullptr);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ((std::array{radio->x, radio->y, radio->cx, radio->cy}), (std::array{10, 15, 80, 10}));
    EXPECT_TRUE(radio->hasStyle("group"));
    EXPECT_TRUE(d->control(103)->hasStyle("disabled"));
    EXPECT_EQ(d->control(110)->limit, 5);
    EXPECT_EQ(d->control(112)->styles, (std::vector<std::string>{"dropdownlist", "sorted"}));
    // The picture button refers to its bitmap by number, here the relay bitmap of the same module.
    EXPECT_EQ(d->control(120)->picture, 2001);
    EXPECT_TRUE(d->control(1)->hasStyle("default"));
}

TEST(CompiledModule, MenuNestsPopupsWithFlagsAndSeparators) {
    const MenuTemplate* menu = loadMenu(kModule, 400);
    ASSERT_NE(menu, nullptr);
    // The sizes are asserted, not just expected, since the references below index into these
    // lists.
    ASSERT_EQ(menu->items.size(), 2u);
    const MenuItem& file = menu->items[0];
    EXPECT_TRUE(file.isPopup());
    EXPECT_EQ(file.text, cp("&Файл"));
    ASSERT_EQ(file.items.size(), 4u);
    EXPECT_EQ(file.items[0].command, 101);
    // The text is kept whole: the ampersand that marks the access key and the shortcut after the
    // tab are not split off.
    EXPECT_EQ(file.items[0].text, cp("&Открыть...\tCtrl+O"));
    EXPECT_TRUE(file.items[1].grayed);
    EXPECT_FALSE(file.items[0].grayed);
    EXPECT_TRUE(file.items[2].separator);
    // The fourth entry is a popup inside a popup, so its command is reached through a second level
    // of items.
    const MenuItem& exportMenu = file.items[3];
    ASSERT_EQ(exportMenu.items.size(), 1u);
    EXPECT_EQ(exportMenu.items[0].command, 110);
    EXPECT_TRUE(exportMenu.items[0].checked);
    const MenuItem& help = menu->items[1];
    EXPECT_EQ(help.command, 200);
    EXPECT_TRUE(help.columnBreak);
    // Help sits at the top level beside File but carries a command of its own, and so must not
    // count as a popup.
    EXPECT_FALSE(help.isPopup());
}

}  // namespace
