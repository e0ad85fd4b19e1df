// The standard-value menu: what each kind of entry inserts into the program's text, the
// multiples of a series value, the "@" search and the fraction dialog with its preview.
#include <cstring>
#include <optional>
#include <string>

#include "database_fixture.h"
#include "dialogs/library_windows.h"
#include "dialogs/win_menu.h"
#include "host/model.h"
#include "host/window_view.h"
#include "interface/orvw2_exports.h"
#include "win/menu.h"
#include "win/styles.h"
#include "win/window.h"
#include "win/window_svg.h"

namespace {

namespace act = plat::user::act;
namespace pw = plat::win;

// Tests go through the exported function or a TWinMenu of their own, with `person` standing in for
// the user. Answers queued by popup() or dialog() have to be in place before the call that opens
// the menu; an onPopup or onDialog callback answers while the window is still open and can inspect
// it.
class MenuTest : public DatabaseTest {
  protected:
    // The offsets count characters of the CP1251 buffer, one byte each, while `text` is converted
    // to UTF-8, where a Cyrillic letter takes two bytes. For "R1=кОм" the caret is 6 but
    // text.size() is 9.
    struct Result {
        std::string text;  // UTF-8
        std::int32_t start, end;
    };
    // Runs the menu on `text` (UTF-8) with the selection, the person choosing `commands` in the
    // menu and its pop-ups.
    Result run(const char* text, std::int32_t start, std::int32_t end,
               std::initializer_list<int> commands) {
        for (int c : commands) person->popup(c);
        // The buffer starts zeroed and at most its size less one is copied, so the text stays
        // terminated; a longer text is cut.
        char buffer[orvw::kTipElementTextSize] = {};
        const std::string t = cp(text);
        std::memcpy(buffer, t.data(), std::min(t.size(), sizeof buffer - 1));
        CREATEMENUTIPELEMENT(buffer, &start, &end);
        // The export writes the new selection through the pointers into this function's own
        // parameters, so they are returned after the call and the caller's values stay as they
        // were.
        return {plat::text::u8(buffer), start, end};
    }
};

// Each command's text replaces the characters from start up to end, and both offsets then equal
// start plus the inserted length. Over "R1=10 Ом" with 6 to 8 selected, three letters replace two
// and the caret lands on 6 + 3 = 9. Offsets -5 and 99 on "abc" become 0 and 3, so the whole text
// is replaced; with 2 and 1 nothing is selected and the insertion happens at 2.
TEST_F(MenuTest, AnEntryReplacesTheSelectionAndTheCaretGoesBehindIt) {
    struct Case {
        const char* what;
        const char* text;
        std::int32_t start, end;
        int command;
        const char* result;
        std::int32_t caret;
    } cases[] = {
        {"a unit", "R1=", 3, 3, 2601, "R1=кОм", 6},
        {"over a selection", "R1=10 Ом", 6, 8, 2602, "R1=10 МОм", 9},
        {"a power", "P=", 2, 2, 2303, "P=0.125", 7},
        {"a TKE group", "", 0, 0, 2413, "М750", 4},
        {"a voltage", "U=", 2, 2, 2535, "U=10000 В", 9},
        {"a plain tolerance", "", 0, 0, 2705, "±5%", 3},
        {"a stacked tolerance", "", 0, 0, 2712, "$+50;-20$%", 10},
        {"a prefix", "", 0, 0, 2820, "2Т", 2},
        {"a group letter", "", 0, 0, 2926, "Я", 1},
        {"a symbol", "a", 1, 1, 2954, "a - ", 4},
        {"the multiply sign", "", 0, 0, 2960, "&04", 3},
        {"the degree", "", 0, 0, 2961, "&01", 3},
        {"the sign &", "", 0, 0, 2962, "&68", 3},
        {"Roman 3", "", 0, 0, 2965, "&43", 3},
        {"Roman 10", "", 0, 0, 2972, "&50", 3},
        {"a selection outside the text is clamped", "abc", -5, 99, 2600, "Ом", 2},
        {"an end before the start selects nothing", "abc", 2, 1, 2600, "abОмc", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = run(c.text, c.start, c.end, {c.command});
        EXPECT_EQ(r.text, c.result);
        EXPECT_EQ(r.start, c.caret);
        EXPECT_EQ(r.end, c.caret);
    }
}

// The selection is not empty here, so that a collapsed caret would show as well as a changed text.
TEST_F(MenuTest, ADismissedMenuChangesNothing) {
    const Result r = run("R1=", 1, 2, {0});
    EXPECT_EQ(r.text, "R1=");
    EXPECT_EQ(r.start, 1);
    EXPECT_EQ(r.end, 2);
}

TEST_F(MenuTest, ASeriesValueOffersItsMultiplesInASecondPopup) {
    std::vector<std::string> offered;
    // The queued answer serves the first menu, which leaves only the second pop-up to the
    // callback; otherwise `offered` would also hold the main menu's items.
    person->popup(2216);  // 4.7 of E24
    person->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        for (const auto& item : q.items) offered.push_back(item.text);
        return 1998;
    };
    char buffer[orvw::kTipElementTextSize] = "C=";
    std::int32_t start = 2, end = 2;
    CREATEMENUTIPELEMENT(buffer, &start, &end);
    // The eight items are 4.7 times the powers of ten from 0.001 to 10000. Command 1998 takes the
    // last of them, and the caret moves from 2 to 2 + 5 = 7.
    EXPECT_EQ(offered, (std::vector<std::string>{"0.0047", "0.047", "0.47", "4.7", "47", "470",
                                                 "4700", "47000"}));
    EXPECT_STREQ(buffer, "C=47000");
    EXPECT_EQ(start, 7);
}

TEST_F(MenuTest, TheSeriesShareTheirCommands) {
    // Null buffer and offsets will do, as only the menu built by the constructor is looked at and
    // Show is not called.
    orvw::TWinMenu menu(nullptr, nullptr, nullptr);
    const struct {
        int command;
        const char* text;
    } items[] = {{2000, "1.00"}, {2004, "1.05"}, {2191, "9.88"}, {2096, "3.16"},
                 {2200, "1.0"},  {2216, "4.7"},  {2223, "9.1"}};
    // E192 numbers its values from 2000 and E24 from 2200, so a value's command is the base plus
    // its index: 4.7 is item 16 of E24, hence 2216.
    for (const auto& i : items)
        EXPECT_EQ(pw::GetMenuString(menu.menu(), i.command, pw::MF_BYCOMMAND), i.text) << i.command;
    // E48 holds every fourth value of E192 and starts a column every 12 items.
    pw::HMENU nominal = pw::GetSubMenu(menu.menu(), 0);
    pw::HMENU e48 = pw::GetSubMenu(nominal, 4);
    ASSERT_EQ(pw::GetMenuItemCount(e48), 48);
    // Position 1 of E48 is value 4 of E192, so it carries the command 2004 and has none of its
    // own.
    EXPECT_EQ(pw::GetMenuItemID(e48, 1), 2004u);
    // The break flag belongs to the first item of a new column, so position 12 has it and position
    // 11, the last of the first column, does not.
    EXPECT_TRUE(pw::GetMenuState(e48, 12, pw::MF_BYPOSITION) & pw::MF_MENUBREAK);
    EXPECT_FALSE(pw::GetMenuState(e48, 11, pw::MF_BYPOSITION) & pw::MF_MENUBREAK);
}

// The limit is checked on the length of the result: 157 characters are accepted and 158 are
// refused as a whole, without cutting the insertion.
TEST_F(MenuTest, TooLongAResultBeepsAndKeepsTextAndSelection) {
    const std::string a154(154, 'a');
    Result r = run(a154.c_str(), 154, 154, {2601});  // 154 + 3 = 157 characters
    EXPECT_EQ(r.text.size(), 157u + 3u) << "кОм is three letters of two UTF-8 bytes";
    EXPECT_EQ(r.start, 157);
    const std::string a155(155, 'a');
    r = run(a155.c_str(), 155, 155, {2601});
    EXPECT_EQ(r.text, a155);
    EXPECT_EQ(r.start, 155);
    // A single beep over both runs shows that the accepted insertion was silent.
    EXPECT_EQ(journalOf("beep").size(), 1u);
}

// The digit decides, not the position: "@0" at offset 5 wins over the earlier "@2", and the
// selection 5 to 7 covers the sign and its digit. The text itself stays as it was.
TEST_F(MenuTest, TheSearchSelectsThePlaceholderOfTheSmallestDigit) {
    Result r = run("@2 x @0 y @1", 0, 0, {1990});
    EXPECT_EQ(r.text, "@2 x @0 y @1");
    EXPECT_EQ(r.start, 5);
    EXPECT_EQ(r.end, 7);
    EXPECT_TRUE(messages().empty());
    // An "@" without a digit behind it stops the search with a message and is itself selected, 0
    // to 2, although a valid "@0" follows.
    r = run("@x@0", 3, 3, {1990});
    EXPECT_EQ(r.start, 0);
    EXPECT_EQ(r.end, 2);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              "Ошибка в структуре макроподстановки!\n"
              "После символа \"@\" длжна быть цифра 0...9!");
}

TEST_F(MenuTest, TheSearchIsGreyedWithoutAPlaceholder) {
    std::vector<plat::user::PopupQuestion> seen;
    person->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        seen.push_back(q);
        return 0;
    };
    // With no command queued, the menu's question goes to the callback, whose 0 dismisses it.
    run("R1", 0, 0, {});
    run("R@1", 0, 0, {});
    ASSERT_EQ(seen.size(), 2u);
    auto search = [](const plat::user::PopupQuestion& q) {
        for (const auto& i : q.items)
            if (i.command == 1990) return i.enabled;
        // The failure is already recorded at this point; the return only gives the lambda a value.
        ADD_FAILURE() << "no search item";
        return true;
    };
    EXPECT_FALSE(search(seen[0]));
    EXPECT_TRUE(search(seen[1]));
}

// Between the dollar signs stand upper and lower text, parted by a semicolon, and a leading "d"
// marks a fraction. An upper text that itself begins with "d" gets a space before it when no
// fraction is wanted: "$dB;5$" would be the same as the fraction of "B" over "5". "2" needs no
// such space.
TEST_F(MenuTest, TheFractionDialogComposesTheHostsNotation) {
    struct Case {
        const char* what;
        const char* upper;
        const char* lower;
        bool fraction;
        const char* inserted;
    } cases[] = {
        {"superscript over subscript", "dB", "5", false, "$ dB;5$"},
        {"a fraction", "dB", "5", true, "$ddB;5$"},
        {"upper only", "2", "", false, "$2;$"},
        {"lower only", "", "x", false, "$;x$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        person->dialog({act::edit(9920, c.upper), act::edit(9921, c.lower),
                        act::check(9951, c.fraction ? 1 : 0), act::ok()});
        const Result r = run("U", 1, 1, {2980});
        EXPECT_EQ(r.text, std::string("U") + c.inserted);
    }
}

TEST_F(MenuTest, ACancelledOrEmptyFractionInsertsNothing) {
    person->dialog({act::edit(9920, "dB"), act::cancel()});
    EXPECT_EQ(run("U", 1, 1, {2980}).text, "U");
    // OK on untouched fields. Had "dB" survived from the cancelled dialog, this would insert "$
    // dB;$".
    person->dialog(act::ok());
    EXPECT_EQ(run("U", 1, 1, {2980}).text, "U");
}

TEST_F(MenuTest, ALongestFractionIsInsertedWhole) {
    const std::string upper(15, 'u'), lower(15, 'l');
    person->dialog(
        {act::edit(9920, upper), act::edit(9921, lower), act::check(9951, 1), act::ok()});
    const Result r = run("", 0, 0, {2980});
    EXPECT_EQ(r.text, "$d" + upper + ";" + lower + "$");
    // Two characters for "$d", 15 + 1 + 15 for the texts and the semicolon, and one for the
    // closing dollar sign make 34.
    EXPECT_EQ(r.text.size(), 34u);
    EXPECT_EQ(r.start, 34);
}

TEST_F(MenuTest, ThePreviewFollowsTheControls) {
    // The text of the preview's one host text, drawn into static 9941 of the open dialog.
    std::vector<std::string> previews;
    auto look = [&] {
        pw::HWND preview = pw::GetDlgItem(pw::GetActiveWindow(), 9941);
        const auto& drawn = plat::host::session().settings.drawnGroups;
        auto it = drawn.find(preview);
        ASSERT_NE(it, drawn.end()) << "nothing drawn into the preview";
        const auto& members = plat::host::model().children(it->second);
        // Exactly one member on every look also shows that a redraw replaces the previous text and
        // does not add to it.
        ASSERT_EQ(members.size(), 1u);
        const plat::host::Extra* e = plat::host::model().findExtra(members[0]);
        ASSERT_NE(e, nullptr);
        previews.push_back(plat::text::u8(e->text));
    };
    const std::vector<plat::user::DialogAction> actions = {
        act::edit(9920, "dB"), act::edit(9921, "5"), act::check(9951, 1), act::ok()};
    std::size_t step = 0;
    person->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        // The callback runs before its action is applied, so each look sees the effect of the
        // action before it. The first call has nothing to look at, and four actions give three
        // previews.
        if (step > 0) look();
        return actions[step++];
    };
    const Result r = run("", 0, 0, {2980});
    EXPECT_EQ(r.text, "$ddB;5$");
    EXPECT_EQ(previews, (std::vector<std::string>{"$ dB;$", "$ dB;5$", "$ddB;5$"}));
}

TEST_F(MenuTest, TheDialogsPictureShowsThePreviewTheHostDrewIntoIt) {
    // The pictures show what the host draws into the windows, as the host program has them.
    pw::SetHostDrawings([](pw::HWND window) -> std::optional<std::string> {
        const plat::host::WindowView view = plat::host::windowView(window);
        if (!view.drawn) return std::nullopt;
        return view.svg;
    });
    std::string picture, drawn;
    bool typed = false;
    person->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        // The first question types the text; the pictures wait for the second, when the preview
        // has been drawn.
        if (!typed) {
            typed = true;
            return act::edit(9920, "dB");
        }
        const pw::HWND dialog = pw::GetActiveWindow();
        drawn = plat::host::windowView(pw::GetDlgItem(dialog, 9941)).svg;
        picture = pw::windowSvg(dialog, "");
        return act::cancel();
    };
    run("", 0, 0, {2980});
    // The hook is global and has to be removed before the checks, since a failing ASSERT leaves
    // the test at once.
    pw::SetHostDrawings(nullptr);
    // The host's picture of the preview's text, over the static's client area.
    EXPECT_NE(drawn.find("<text"), std::string::npos) << drawn;
    const std::size_t control = picture.find("data-control=\"9941\"");
    const std::size_t shown = picture.find("class=\"host-drawn\"", control);
    // The search starts behind the control's own attribute. If the control was not found, the
    // start is npos, and this search fails too.
    ASSERT_NE(shown, std::string::npos) << picture;
    EXPECT_NE(picture.find("href=\"data:image/svg+xml;base64,", shown), std::string::npos);
}

TEST_F(MenuTest, TheFractionDialogIsParentedByTheMenuWhichOutlivesIt) {
    pw::CreateParams params;
    params.className = "DatabaseFrame";
    params.style = pw::WS_POPUP | pw::WS_CAPTION;
    const pw::HWND program = pw::CreateWindow(params);
    ASSERT_NE(program, 0u);
    // No window is handed to the menu below, so the program's window is made active before the
    // menu is created.
    pw::SetActiveWindow(program);
    pw::TWindow* parent = nullptr;
    person->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        // The parent is read while the dialog is open; it stays null, and the check below fails,
        // if no dialog appeared.
        if (pw::TWindow* dialog = orvw::LibraryWindowOf(pw::GetActiveWindow()))
            parent = dialog->Parent;
        return act::cancel();
    };
    char buffer[orvw::kTipElementTextSize] = "U";
    std::int32_t start = 1, end = 1;
    orvw::TWinMenu menu(buffer, &start, &end);
    person->popup(2980);
    // Show is called directly, not through the export, because the test needs the menu's address
    // to compare with.
    menu.Show();
    EXPECT_EQ(parent, &menu) << "the dialog's parent is the menu, the library's object of the "
                                "program's window";
    EXPECT_EQ(orvw::LibraryWindowOf(program), &menu) << "the dialog left the menu alone";
    EXPECT_EQ(pw::GetActiveWindow(), program);
}

}  // namespace
