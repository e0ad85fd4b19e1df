// The connector-table style sheet: its graphics page with the column list and the column
// dialog, the header-kind list and its pictures, and the way the columns reach the style
// library and come back.
#include <algorithm>
#include <cstring>

#include "orvw2_exports.h"
#include "sheets/page_win_tabl_raz_stil.h"
#include "sheets/style_sheets.h"
#include "styles/stil_library.h"
#include "styles/stil_system.h"
#include "stylesheets_fixture.h"
#include "win/facade_window.h"
#include "win/gdi.h"
#include "win/messages.h"
#include "win/system.h"
#include "win/window.h"

namespace act = plat::user::act;

namespace {

// These ids are looked up through item(), which searches the open sheet and its shown page. Tab 1
// is the graphics page that holds the column list, tab 0 the style page.
constexpr int kTab = pw::PropertySheet::kTabId;
constexpr int kList = 9938, kKind = 9960, kTypeName = 9944;
// The buttons of the graphics page, which act on the selected column. Two of these ids also exist
// on the style page, so a press reaches the right button only after the right tab has been
// selected.
constexpr int kAdd = 9901, kChange = 9902, kUp = 9903, kDown = 9904, kDelete = 9905,
              kDeleteAll = 9906;
constexpr int kWidth = 9920, kHeaderHeight = 9921, kRowHeight = 9922;
constexpr int kAutoWidth = 9951, kAutoHeader = 9952, kAutoRows = 9953;
// The style page reuses ids of the graphics page: 9960 is the style list here and the header-kind
// list there, 9902 is Write here and Change there, 9901 is Read here and Add there. A script must
// select tab 0 before using these names and tab 1 before using the others.
constexpr int kStilList = 9960, kWrite = 9902, kRead = 9901;
// The same number as kWidth. After Add or Change has opened the column dialog it means the
// dialog's name edit, otherwise the page's width edit.
constexpr int kColumnName = 9920;  // in the column dialog

// A column of a stored style: name, width, header kind, automatic width, alignment, type.
struct Col {
    // Both strings are copied with strcpy into the fixed fields of the column record, so they must
    // be terminated and fit there. The width is kept as text, which is why the tests compare
    // "15.50" and not a number.
    const char* name;
    const char* width;
    // The header is the index in the header-kind list (0 is the text, 1 to 22 the pictures). The
    // alignment runs from 0 to 3 and the type from 0 to 4, both counted from the radio with id
    // 9971. Type 0 means no type and may occur in several columns.
    std::uint8_t header, autoWidth, align, type;
};

// Prepares a stored connector-table style and a script for the person, then leaves it to the test
// to open the sheet with SetParamStilTablRazem. That call runs the steps and returns when the
// sheet has closed, so the tests copy what they want to check into locals from look steps and
// assert on them afterwards. The helpers that read controls find them only while the graphics page
// is shown.
class TablRazPageTest : public StyleSheetsTest {
  protected:
    // A connector-table style `name` with its column records, as the library keeps it.
    std::string styleBytes(const std::string& name, const std::vector<Col>& cols,
                           const char* headerHeight = "10.00", const char* rowHeight = "10.00") {
        // The record starts as the system style, so the fields not set below, such as the fonts
        // and the automatic heights, hold the system values.
        orvw::StilData rec;
        orvw::FillSystemStil(&rec, orvw::kStilTablRazem);
        // The name is cleared first because memcpy brings no terminator: without this the tail of
        // a longer system name would stay behind the new one. The new name must be shorter than
        // the field.
        std::memset(rec.name, 0, sizeof rec.name);
        std::memcpy(rec.name, name.data(), name.size());
        std::strcpy(rec.tablRazem.headerHeight, headerHeight);
        std::strcpy(rec.tablRazem.rowHeight, rowHeight);
        // The count must match the column records that follow. Three columns give one style record
        // with the count 3 and then three column records, in the order the list shows them.
        rec.tablRazem.columnCount = static_cast<std::uint32_t>(cols.size());
        std::string out = bytesOf(&rec);
        for (const Col& c : cols) {
            // Zero initialisation terminates the style name copied by memcpy below and gives the
            // fields not set here a known value.
            orvw::StilColumnRecord r{};
            r.kind = orvw::kStilColumn;
            // A column record carries the name of the style it belongs to, not only its own column
            // name.
            std::memcpy(r.name, name.data(), name.size());
            std::strcpy(r.columnName, c.name);
            std::strcpy(r.columnWidth, c.width);
            r.headerType = c.header;
            r.autoWidth = c.autoWidth;
            r.textAlign = c.align;
            r.columnType = c.type;
            out += bytesOf(&r);
        }
        return out;
    }
    // Opens the sheet on the current style `name` stored with `cols`, goes to the page and takes
    // the steps there.
    void onPage(const std::string& name, const std::vector<Col>& cols, std::vector<Step> steps) {
        // Only the library, the current name and the script are set here; the sheet opens when the
        // test calls SetParamStilTablRazem. No closing step is needed, since the person cancels
        // once the steps are used up. The library file is written anew, so a test can call this in
        // a loop and start from the same columns.
        writeLibrary(styleBytes(name, cols));
        setCurrentName(orvw::kStilTablRazem, name);
        std::vector<Step> all{Step{act::select(kTab, 1)}};
        for (Step& s : steps) all.push_back(std::move(s));
        script(std::move(all));
    }
    // Goes from the column list to its parent window and from there to the page object. The result
    // is valid only while the sheet is open on the graphics page, so it is used inside look steps
    // and not kept.
    static orvw::TPageWinTablRazStil* page() {
        return dynamic_cast<orvw::TPageWinTablRazStil*>(
            pw::FacadeWindow::fromHandle(pw::GetParent(item(kList))));
    }
    static std::vector<std::string> names() { return itemsOf(kList); }
    // The result -1 stands both for a missing list and for a list without a selection, so tests
    // that expect -1 start their variable at -2.
    static int selected() { return control(kList) ? control(kList)->items.current() : -1; }
    // Finds the checked one of the four alignment radios, 9971 to 9974: with 9972 checked the
    // result is 1. It gives -1 if none is checked.
    static int alignShown() {
        for (int i = 0; i < 4; ++i)
            if (checkOf(9971 + i) == 1) return i;
        return -1;
    }
    // The column dialog's steps: type radio (0 to 4), the name, OK.
    static std::vector<Step> columnDialog(int type, const std::string& name) {
        // The type radios of the dialog start at the same id as the alignment radios of the page,
        // so these steps must directly follow the press that opens the dialog. Type 4 becomes
        // radio 9975.
        return {act::radio(9971 + type), act::edit(kColumnName, name), act::ok()};
    }
};

// The three columns differ in width, header kind and alignment, so a value read from the page
// tells which column it came from. Types 1 and 2 are taken, 3 and 4 are free, and C has none. Only
// B has the automatic width, which disables its width edit.
const std::vector<Col> kThree = {
    {"A", "10.00", 0, 0, 0, 1}, {"B", "15.50", 3, 1, 1, 2}, {"C", "20.00", 13, 0, 2, 0}};

// Joins step lists in the order given. The first list is taken by value, so the caller's list
// stays unchanged; the fold over the comma operator appends the others from left to right.
template <class... V>
std::vector<Step> steps(std::vector<Step> a, const V&... more) {
    (a.insert(a.end(), more.begin(), more.end()), ...);
    return a;
}

TEST_F(TablRazPageTest, TheSheetOpensFromTheStyleCommandOfKindOne) {
    std::string caption;
    std::vector<int> templates;
    std::vector<std::string> tabs;
    // The look is the only step, after which the person cancels. The captions are copied here
    // because the sheet is gone when the call below returns.
    script({[&] {
        caption = openSheet()->caption();
        templates = pageTemplates();
        tabs = tabCaptions();
    }});
    GetNameAndSetParamTekStil(1);
    EXPECT_EQ(caption, str(20371));
    // The last two pages share template 1008 and are told apart only by their captions, which is
    // why the templates and the tabs are both compared.
    EXPECT_EQ(templates, (std::vector<int>{1009, 1027, 1008, 1008}));
    EXPECT_EQ(tabs, (std::vector<std::string>{cp("Стиль"), cp("Графика"), str(20172), str(20372)}));
}

TEST_F(TablRazPageTest, ThePageShowsTheStoredColumnsAndHeights) {
    std::vector<std::string> shown;
    // The start values differ from the expected ones, so a look that never ran fails the test
    // instead of passing by chance.
    int sel = -2, kind = -1, autoWidth = -1, align = -1;
    std::string width, type, header, rows;
    bool widthOn = true, headerOn = false;
    // The heights are passed here, unlike in onPage, so that 12.5 and 7 can be told from the usual
    // 10.00.
    writeLibrary(styleBytes("T", kThree, "12.5", "7"));
    setCurrentName(orvw::kStilTablRazem, "T");
    script({act::select(kTab, 1),
            [&] {
                shown = names();
                sel = selected();
                kind = control(kKind)->items.current();
                autoWidth = checkOf(kAutoWidth);
                width = textOf(kWidth);
                align = alignShown();
                type = textOf(kTypeName);
                header = textOf(kHeaderHeight);
                rows = textOf(kRowHeight);
                widthOn = enabledOf(kWidth);
                headerOn = enabledOf(kHeaderHeight);
            },
            act::select(kList, 1),
            [&] {
                kind = control(kKind)->items.current();
                autoWidth = checkOf(kAutoWidth);
                width = textOf(kWidth);
                align = alignShown();
                type = textOf(kTypeName);
                widthOn = enabledOf(kWidth);
            }});
    // The list and the heights as the page opened; the selection-dependent controls as they show
    // the second column.
    orvw::SetParamStilTablRazem();
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(header, "12.5");
    EXPECT_EQ(rows, "7");
    EXPECT_TRUE(headerOn);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(autoWidth, 1);
    EXPECT_EQ(width, "15.50");
    EXPECT_EQ(align, 1);
    EXPECT_EQ(type, str(20886));
    // B has the automatic width, so the edit is disabled, yet it still shows the stored 15.50.
    EXPECT_FALSE(widthOn);
}

TEST_F(TablRazPageTest, TheButtonsFollowTheSelection) {
    struct Look {
        bool change, up, down, del, all;
    };
    std::vector<Look> looks;
    auto look = [&] {
        looks.push_back({enabledOf(kChange), enabledOf(kUp), enabledOf(kDown), enabledOf(kDelete),
                         enabledOf(kDeleteAll)});
    };
    // The same look is taken with the first, the middle and the last column selected and then with
    // the list empty, in the order of the expected rows below.
    onPage("T", kThree,
           {look, act::select(kList, 1), look, act::select(kList, 2), look, act::press(kDeleteAll),
            look});
    orvw::SetParamStilTablRazem();
    ASSERT_EQ(looks.size(), 4u);
    // Up is off on the first column and Down on the last. With no column left all five buttons are
    // off, Delete all included.
    const Look expected[] = {{true, false, true, true, true},
                             {true, true, true, true, true},
                             {true, true, false, true, true},
                             {false, false, false, false, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(looks[i].change, expected[i].change);
        EXPECT_EQ(looks[i].up, expected[i].up);
        EXPECT_EQ(looks[i].down, expected[i].down);
        EXPECT_EQ(looks[i].del, expected[i].del);
        EXPECT_EQ(looks[i].all, expected[i].all);
    }
}

TEST_F(TablRazPageTest, WithoutColumnsThePageOffersTheDefaultsOfANewColumn) {
    int kind = -1, autoWidth = -1, align = -1;
    // The type is expected to be empty, so it starts with a text that an unread variable would
    // keep.
    std::string width, type = "unread";
    bool widthOn = false;
    // C is selected before the list is emptied because its settings differ from the defaults: the
    // header kind has to go from 13 to 0 and the alignment from 2 to 1, which shows that the
    // controls were reset and not left on the deleted column.
    onPage("T", kThree, {act::select(kList, 2), act::press(kDeleteAll), [&] {
                             kind = control(kKind)->items.current();
                             autoWidth = checkOf(kAutoWidth);
                             width = textOf(kWidth);
                             align = alignShown();
                             type = textOf(kTypeName);
                             widthOn = enabledOf(kWidth);
                         }});
    orvw::SetParamStilTablRazem();
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(autoWidth, 0);
    EXPECT_EQ(width, "20.00");
    EXPECT_EQ(align, 1);
    EXPECT_EQ(type, "");
    EXPECT_TRUE(widthOn);
}

TEST_F(TablRazPageTest, DeletingSelectsTheNeighbourTheRuleNames) {
    // Two cases delete index 1 with different results. Of four columns three remain and the
    // selection stays at 1, now C; of three columns two remain and it goes back to 0, which is A.
    // Deleting the only column leaves no selection, -1.
    const struct {
        std::vector<Col> cols;
        int deleted;
        int selectedAfter;
        std::vector<std::string> left;
    } cases[] = {
        {{{"A", "10", 0, 0, 0, 0},
          {"B", "10", 0, 0, 0, 0},
          {"C", "10", 0, 0, 0, 0},
          {"D", "10", 0, 0, 0, 0}},
         1,
         1,
         {"A", "C", "D"}},
        {kThree, 1, 0, {"A", "C"}},
        {kThree, 2, 1, {"A", "B"}},
        {kThree, 0, 0, {"B", "C"}},
        {{{"A", "10", 0, 0, 0, 0}}, 0, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        int sel = -2;
        std::vector<std::string> left;
        onPage("T", c.cols, {act::select(kList, c.deleted), act::press(kDelete), [&] {
                                 sel = selected();
                                 left = names();
                             }});
        orvw::SetParamStilTablRazem();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(sel, c.selectedAfter);
    }
}

TEST_F(TablRazPageTest, MovingTakesTheColumnOnePlaceAndKeepsItSelected) {
    // The last two cases are moves past an end of the list: order and selection must stay as they
    // were.
    const struct {
        int from, button;
        std::vector<std::string> order;
        int sel;
    } cases[] = {
        {1, kUp, {"B", "A", "C"}, 0},
        {1, kDown, {"A", "C", "B"}, 2},
        {0, kUp, {"A", "B", "C"}, 0},
        {2, kDown, {"A", "B", "C"}, 2},
    };
    for (const auto& c : cases) {
        // Joins both inputs into one number for the failure text: moving index 1 up gives 109903.
        // Button ids are below 100000, so the two parts do not mix.
        SCOPED_TRACE(c.from * 100000 + c.button);
        std::vector<std::string> order;
        int sel = -2, kind = -1;
        // Up on the first and down on the last are disabled; the commands themselves do nothing.
        const bool disabled =
            (c.button == kUp && c.from == 0) || (c.button == kDown && c.from == 2);
        // The direct call passes by the disabled button to test the command's own guard at the
        // ends. The lambda holds c by reference, which is sound because the sheet opens and closes
        // within the same turn of the loop.
        const Step press = disabled ? Step{[&] {
            if (c.button == kUp)
                page()->CmMoveUp();
            else
                page()->CmMoveDown();
        }}
                                    : Step{act::press(c.button)};
        onPage("T", kThree, {act::select(kList, c.from), press, [&] {
                                 order = names();
                                 sel = selected();
                                 kind = control(kKind)->items.current();
                             }});
        orvw::SetParamStilTablRazem();
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(sel, c.sel);
        // The definition travels with its name.
        const std::string moved = c.order[static_cast<std::size_t>(c.sel)];
        // The header kind shows which definition is selected, as A, B and C have 0, 3 and 13.
        // After index 1 moves up the order is B, A, C with 0 selected, so the kind must be 3.
        EXPECT_EQ(kind, moved == "A" ? 0 : moved == "B" ? 3 : 13);
    }
}

TEST_F(TablRazPageTest, AddTakesTheDialogsNameAndTypeAndThePagesSettings) {
    std::vector<orvw::TDataTablRaz> defs;
    int sel = -2;
    // The selection comes first because selecting a column fills the page's controls and would
    // overwrite the edits. The kind, width and alignment are then changed on the page, while the
    // name and type come from the dialog that Add opens. Radio 9974 is alignment 3.
    onPage("T", kThree,
           steps({act::select(kList, 2), act::select(kKind, 17), act::check(kAutoWidth, 0),
                  act::edit(kWidth, "12.75"), act::radio(9974), act::press(kAdd)},
                 columnDialog(4, cp("Адрес")), std::vector<Step>{[&] {
                     defs = page()->definitions();
                     sel = selected();
                 }}));
    orvw::SetParamStilTablRazem();
    ASSERT_EQ(defs.size(), 4u);
    // The new column goes to the end, index 3, and becomes the selected one.
    EXPECT_EQ(sel, 3);
    const orvw::TDataTablRaz& d = defs[3];
    EXPECT_EQ(d.nameText(), cp("Адрес"));
    EXPECT_EQ(d.widthText(), "12.75");
    EXPECT_EQ(d.headerType, 17);
    EXPECT_EQ(d.autoWidth, 0);
    EXPECT_EQ(d.textAlign, 3);
    EXPECT_EQ(d.columnType, 4);
}

TEST_F(TablRazPageTest, AColumnTypeBelongsToOneColumnOnly) {
    // Type 2 belongs to B and type 1 to A. B may keep type 2 when it is changed, so the comparison
    // must leave out the column being changed. Type 0 is accepted although C has it already.
    const struct {
        const char* what;
        int select;
        int button;
        int type;
        bool refused;
    } cases[] = {
        {"a new column of a type another has", 0, kAdd, 2, true},
        {"a new column without a type", 0, kAdd, 0, false},
        {"a new column of a free type", 0, kAdd, 3, false},
        {"changing a column and keeping its type", 1, kChange, 2, false},
        {"changing a column to another's type", 1, kChange, 1, true},
        {"changing a column to no type", 1, kChange, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The message list belongs to the shared services and is not emptied by opening a new
        // sheet, so an earlier case's refusal would otherwise be counted here.
        messages().clear();
        std::vector<orvw::TDataTablRaz> defs;
        onPage(
            "T", kThree,
            steps({act::select(kList, c.select), act::press(c.button)}, columnDialog(c.type, "New"),
                  std::vector<Step>{[&] { defs = page()->definitions(); }}));
        orvw::SetParamStilTablRazem();
        std::vector<std::string> expectedNames = {"A", "B", "C"};
        // A refused column leaves the three names as they were. An accepted new one is appended,
        // and an accepted change replaces index 1, which both Change cases that succeed have
        // selected.
        if (!c.refused) {
            if (c.button == kAdd)
                expectedNames.push_back("New");
            else
                expectedNames[1] = "New";
        }
        std::vector<std::string> got;
        for (const auto& d : defs) got.emplace_back(d.nameText());
        EXPECT_EQ(got, expectedNames);
        EXPECT_EQ(messageTexts(),
                  c.refused ? std::vector<std::string>{str(20889)} : std::vector<std::string>{});
    }
}

TEST_F(TablRazPageTest, ChangeStartsFromTheSelectedColumnAndCancelKeepsIt) {
    std::string nameShown;
    int typeShown = -1;
    std::vector<std::string> after;
    onPage("T", kThree,
           {act::select(kList, 1), act::press(kChange), act::cancel(), [&] { after = names(); }});
    orvw::SetParamStilTablRazem();
    // What the column dialog showed when it opened.
    for (const auto& v : person->askedOf<pu::DialogView>())
        if (v.templateId == 1028)
            for (const auto& c : v.controls) {
                // The views shown to the person are kept after the sheet has closed, so the
                // dialog's first state can be read here without a look step. A checked radio 9973
                // gives type 2, that of B.
                if (c.id == kColumnName) nameShown = c.text;
                if (c.kind == "radio" && c.checked == 1) typeShown = c.id - 9971;
            }
    EXPECT_EQ(nameShown, "B");
    EXPECT_EQ(typeShown, 2);
    EXPECT_EQ(after, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(TablRazPageTest, AWidthThePageWouldNotAcceptAddsNoColumn) {
    std::vector<std::string> after;
    // The page's own check runs before the column dialog: the dialog never opens.
    onPage("T", kThree, {act::select(kList, 0), act::edit(kWidth, "200"), act::press(kAdd), [&] {
                             after = names();
                         }});
    orvw::SetParamStilTablRazem();
    EXPECT_EQ(after, (std::vector<std::string>{"A", "B", "C"}));
    for (const auto& v : person->askedOf<pu::DialogView>()) EXPECT_NE(v.templateId, 1028);
    // One message is expected, and it need only contain the library text, since the shown message
    // may hold more than that string.
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts()[0].find(str(20680)), std::string::npos);
}

TEST_F(TablRazPageTest, TheAutomaticBoxesDisableTheirEditsAndLabels) {
    // The label has to follow the edit, so both are read after the box is cleared and again after
    // it is checked. The flags start at the opposite of what is expected.
    const struct {
        int check, edit, label;
    } rules[] = {{kAutoWidth, kWidth, 9941},
                 {kAutoHeader, kHeaderHeight, 9942},
                 {kAutoRows, kRowHeight, 9943}};
    for (const auto& r : rules) {
        SCOPED_TRACE(r.check);
        bool onEdit = false, onLabel = false, offEdit = true, offLabel = true;
        onPage("T", kThree,
               {act::check(r.check, 0),
                [&] {
                    onEdit = enabledOf(r.edit);
                    onLabel = enabledOf(r.label);
                },
                act::check(r.check, 1),
                [&] {
                    offEdit = enabledOf(r.edit);
                    offLabel = enabledOf(r.label);
                }});
        orvw::SetParamStilTablRazem();
        EXPECT_TRUE(onEdit);
        EXPECT_TRUE(onLabel);
        EXPECT_FALSE(offEdit);
        EXPECT_FALSE(offLabel);
    }
}

TEST_F(TablRazPageTest, TheEditsCheckTheirRanges) {
    // The limits themselves are valid: a width from 3 to 150 and a header height from 2 to 50. The
    // cases just outside, such as 2.9 and 150.1, are not, and neither is a text that is no number.
    const struct {
        int id;
        const char* text;
        bool valid;
    } cases[] = {
        {kWidth, "3", true},           {kWidth, "150", true},       {kWidth, "2.9", false},
        {kWidth, "150.1", false},      {kHeaderHeight, "2", true},  {kHeaderHeight, "50", true},
        {kHeaderHeight, "1.9", false}, {kRowHeight, "50.5", false}, {kRowHeight, "a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
        // Starts at the wrong answer. A failed ASSERT inside the look leaves only the lambda, and
        // the comparison after the sheet then fails as well.
        bool valid = !c.valid;
        onPage("T", kThree, {[&] {
                   pw::TWindow* edit = nullptr;
                   for (pw::TWindow* w : page()->children())
                       if (auto* e = dynamic_cast<orvw::TEditPar*>(w); e && e->GetId() == c.id)
                           edit = e;
                   ASSERT_TRUE(edit);
                   // Asks the validator directly, so no text is typed and no message comes up. The
                   // static cast is correct because the pointer was set only after the dynamic
                   // cast to the same type had succeeded.
                   valid = static_cast<orvw::TEditPar*>(edit)->GetValidator()->IsValid(c.text);
               }});
        orvw::SetParamStilTablRazem();
        EXPECT_EQ(valid, c.valid);
    }
}

TEST_F(TablRazPageTest, WriteStoresTheColumnsAndReadShowsThemAgain) {
    std::vector<std::string> shown;
    std::string width;
    writeLibrary(styleBytes("T", kThree));
    setCurrentName(orvw::kStilTablRazem, "T");
    // Change takes the width 12.75 from the page and the name and type from the dialog, so it must
    // come after the width edit. The automatic header and the row height are set before going to
    // the style page, where Write stores what the graphics page holds under the name Saved.
    script(steps(
        {act::select(kTab, 1), act::select(kList, 0), act::check(kAutoWidth, 0),
         act::edit(kWidth, "12.75"), act::press(kChange)},
        columnDialog(1, "First"),
        std::vector<Step>{act::check(kAutoHeader, 1), act::edit(kRowHeight, "8"),
                          act::select(kTab, 0), act::edit(kStilList, "Saved"), act::press(kWrite),
                          // The page is emptied, then Read fills it from the library again.
                          act::select(kTab, 1), act::press(kDeleteAll), act::select(kTab, 0),
                          act::press(kRead), act::select(kTab, 1),
                          [&] {
                              shown = names();
                              width = textOf(kWidth);
                          },
                          act::ok()}));
    // OK makes the call return true, and the name that was written becomes the current style in
    // place of T.
    EXPECT_TRUE(orvw::SetParamStilTablRazem());
    EXPECT_EQ(currentName(orvw::kStilTablRazem), "Saved");
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "B", "C"}));
    EXPECT_EQ(width, "12.75");

    // Reads the result back through the library's loader, independently of the page. No name is
    // passed here, and the record must come back as Saved.
    orvw::StilData rec;
    orvw::InitStil(&rec, orvw::kStilTablRazem);
    orvw::TablRazColumns cols(6, 0, 5);
    orvw::LoadStilTablRazem(&rec, &cols);
    EXPECT_EQ(std::string(rec.name), "Saved");
    EXPECT_EQ(rec.tablRazem.columnCount, 3u);
    EXPECT_EQ(rec.tablRazem.headerHeightAuto, 1);
    EXPECT_EQ(std::string(rec.tablRazem.rowHeight), "8");
    ASSERT_EQ(cols.GetItemsInContainer(), 3);
    // Only the name and width of A were changed, so its header kind, automatic width, alignment
    // and type are still 0, 0, 0 and 1. B and C must come back as they were stored.
    EXPECT_EQ(cols[0], orvw::TDataTablRaz("First", "12.75", 0, 0, 0, 1));
    EXPECT_EQ(cols[1], orvw::TDataTablRaz("B", "15.50", 3, 1, 1, 2));
    EXPECT_EQ(cols[2], orvw::TDataTablRaz("C", "20.00", 13, 0, 2, 0));
}

// The system fonts are 5 mm high with 1.5 mm above and below: a row needs 8 mm.
TEST_F(TablRazPageTest, WriteTakesTheColumnsAndHeightsThePageShows) {
    // The need is 1.5 + 5 + 1.5 = 8 mm, so 8 is accepted and 7.9 is refused. With the automatic
    // header height the 7.9 left in the edit no longer counts. A successful write also shows a
    // message, 20687, so that number marks the written cases.
    const struct {
        const char* what;
        std::vector<Step> onPage;
        int message;  // 0: written
    } cases[] = {
        {"heights that hold their fonts",
         {act::edit(kHeaderHeight, "8"), act::edit(kRowHeight, "8")},
         20687},
        {"a header row too low", {act::edit(kHeaderHeight, "7.9")}, 20681},
        {"an automatic header row",
         {act::edit(kHeaderHeight, "7.9"), act::check(kAutoHeader, 1)},
         20687},
        {"rows too low", {act::edit(kRowHeight, "7.9")}, 20684},
        {"no column", {act::press(kDeleteAll)}, 20685},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        // The library is written anew for each case, so that a style New stored by the case before
        // cannot be taken for this one's.
        writeLibrary(styleBytes("T", kThree));
        setCurrentName(orvw::kStilTablRazem, "T");
        // The sheet ends with Cancel, yet a style that passed the checks is expected in the file:
        // Write stores at once and does not wait for OK.
        script(steps({act::select(kTab, 1)}, c.onPage,
                     std::vector<Step>{act::select(kTab, 0), act::edit(kStilList, "New"),
                                       act::press(kWrite), act::cancel()}));
        orvw::SetParamStilTablRazem();
        EXPECT_EQ(messageTexts(), std::vector<std::string>{str(c.message)});
        const auto stored = stylesOf(readLibrary());
        const bool written = std::find(stored.begin(), stored.end(),
                                       std::make_pair(1u, std::string("New"))) != stored.end();
        EXPECT_EQ(written, c.message == 20687);
    }
}

TEST_F(TablRazPageTest, CancelLeavesTheLibraryAndTheCurrentStyleAlone) {
    writeLibrary(styleBytes("T", kThree));
    setCurrentName(orvw::kStilTablRazem, "T");
    const std::string before = readLibrary();
    // Write is never pressed, so the emptied columns, the new height and the chosen system style
    // exist only in the sheet. Cancel must drop them, which the comparison of the whole file and
    // of the current name shows.
    script({act::select(kTab, 1), act::press(kDeleteAll), act::edit(kRowHeight, "30"),
            act::select(kTab, 0), act::edit(kStilList, orvw::SystemStilName()), act::cancel()});
    EXPECT_FALSE(orvw::SetParamStilTablRazem());
    EXPECT_EQ(readLibrary(), before);
    EXPECT_EQ(currentName(orvw::kStilTablRazem), "T");
}

// ---- the header-kind list

class TypeZagTest : public TablRazPageTest {
  protected:
    // Draws item `id` of the list in a 60 by 20 pixel rectangle at (100, 40) into `dc`.
    static void draw(pw::DrawingContext& dc, pw::UINT id, pw::UINT action, pw::UINT state) {
        // Sends the request to the parent of the box, as the platform does for owner-drawn
        // controls, so the page has to pass it on. The rectangle's centre is (130, 50), from which
        // the expected positions are derived. It works only while the graphics page is shown.
        pw::DRAWITEMSTRUCT d;
        d.CtlType = pw::ODT_COMBOBOX;
        d.CtlID = kKind;
        d.itemID = id;
        d.itemAction = action;
        d.itemState = state;
        d.rcItem = {100, 40, 160, 60};
        d.hDC = dc.handle();
        pw::SendMessage(pw::GetParent(item(kKind)), pw::WM_DRAWITEM, kKind,
                        reinterpret_cast<pw::LPARAM>(&d));
    }
};

TEST_F(TypeZagTest, TheListHoldsTheTextAndTheTwentyTwoPicturesAndStartsOnText) {
    std::vector<std::string> items;
    int sel = -1;
    // With no columns no stored header kind can set the selection, so index 0 is the list's own
    // start.
    onPage("T", {}, {[&] {
               items = itemsOf(kKind);
               sel = control(kKind)->items.current();
           }});
    orvw::SetParamStilTablRazem();
    EXPECT_EQ(items.size(), 23u);
    EXPECT_EQ(sel, 0);
}

TEST_F(TypeZagTest, EveryItemIsAsHighAsTheControlsItemZero) {
    std::vector<pw::UINT> heights;
    onPage("T", kThree, {[&] {
               const pw::HWND box = item(kKind);
               // The first turn, 0, leaves the box at its default height and the second sets item
               // zero to 22 pixels. The question is asked for item 7 with the height preset to 3,
               // so the answer must be taken from item zero and replace the preset.
               for (pw::LPARAM set : {0, 22}) {
                   if (set) pw::SendMessage(box, pw::CB_SETITEMHEIGHT, 0, set);
                   pw::MEASUREITEMSTRUCT m;
                   m.CtlType = pw::ODT_COMBOBOX;
                   m.CtlID = kKind;
                   m.itemID = 7;
                   m.itemHeight = 3;
                   pw::SendMessage(pw::GetParent(box), pw::WM_MEASUREITEM, kKind,
                                   reinterpret_cast<pw::LPARAM>(&m));
                   heights.push_back(m.itemHeight);
               }
           }});
    orvw::SetParamStilTablRazem();
    EXPECT_EQ(heights, (std::vector<pw::UINT>{16, 22}));
}

TEST_F(TypeZagTest, ItemsAreDrawnAboutTheirCentreAtTwoAndAHalfPixelsAMillimetre) {
    using Kind = pw::DrawnOp::Kind;
    // The contexts live outside the look, so what was drawn into them can still be read after the
    // sheet has closed. Using one context per item keeps the operations apart.
    pw::DrawingContext text, arrow, filled, open, focus;
    onPage("T", kThree, {[&] {
               draw(text, 0, pw::ODA_DRAWENTIRE, 0);
               draw(arrow, 3, pw::ODA_DRAWENTIRE, pw::ODS_SELECTED | pw::ODS_FOCUS);
               draw(filled, 16, pw::ODA_DRAWENTIRE, 0);
               draw(open, 19, pw::ODA_DRAWENTIRE, 0);
               draw(focus, 5, pw::ODA_FOCUS, pw::ODS_FOCUS);
           }});
    orvw::SetParamStilTablRazem();
    const pw::COLORREF window = pw::GetSysColor(pw::COLOR_WINDOW),
                       ink = pw::GetSysColor(pw::COLOR_WINDOWTEXT),
                       highlight = pw::GetSysColor(pw::COLOR_HIGHLIGHT),
                       highlightText = pw::GetSysColor(pw::COLOR_HIGHLIGHTTEXT);
    const pw::Rect item{100, 40, 160, 60};
    // Item 0: the item filled, then the text centred 2 pixels below the top.
    const std::vector<pw::DrawnOp>& t = text.surface().ops();
    ASSERT_EQ(t.size(), 2u);
    // The order matters: a fill after the text would cover it.
    EXPECT_EQ(t[0].kind, Kind::Fill);
    EXPECT_EQ(t[0].rect, item);
    EXPECT_EQ(t[0].colour, window);
    EXPECT_EQ(t[1].kind, Kind::Text);
    EXPECT_EQ(t[1].text, cp("Текст"));
    EXPECT_EQ(t[1].align, pw::TA_CENTER);
    EXPECT_NEAR(t[1].rect.left + t[1].rect.right, 2 * 130, 1) << "to the pixel an odd width leaves";
    EXPECT_EQ(t[1].rect.top, 42);
    EXPECT_EQ(t[1].colour, ink);
    EXPECT_FALSE(t[1].opaque);
    // Item 3: a line with an arrow at its left end, in the highlight colours, and the focus.
    const std::vector<std::pair<pw::Point, pw::Point>> lines = {
        {{115, 50}, {145, 50}}, {{115, 50}, {121, 44}}, {{115, 50}, {121, 56}}};
    const auto drawn = arrow.surface().of(Kind::Line);
    ASSERT_EQ(drawn.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(drawn[i].from, lines[i].first) << i;
        EXPECT_EQ(drawn[i].to, lines[i].second) << i;
        EXPECT_EQ(drawn[i].colour, highlightText) << i;
        EXPECT_EQ(drawn[i].penWidth, 1) << i;
    }
    ASSERT_FALSE(arrow.surface().empty());
    // The background comes first and the focus rectangle last, so that the picture lies on the
    // highlight and the focus stays visible on top.
    EXPECT_EQ(arrow.surface().ops().front().colour, highlight);
    EXPECT_EQ(arrow.surface().ops().back().kind, Kind::FocusRect);
    EXPECT_EQ(arrow.surface().ops().back().rect, item);
    EXPECT_TRUE(arrow.surface().of(Kind::Text).empty());
    // Item 16: two circles of radius 3 on a line, filled with the ink; item 19 one open circle
    // at the left.
    const auto two = filled.surface().of(Kind::Ellipse);
    ASSERT_EQ(two.size(), 2u);
    // The right and bottom edges lie one past the last pixel: 119 - 3 = 116 and 119 + 3 + 1 = 123.
    // The centres 119 and 141 are both 11 pixels from the middle of the item.
    EXPECT_EQ(two[0].rect, (pw::Rect{116, 47, 123, 54})) << "about (119, 50)";
    EXPECT_EQ(two[1].rect, (pw::Rect{138, 47, 145, 54})) << "about (141, 50)";
    for (const pw::DrawnOp& c : two) {
        EXPECT_FALSE(c.hollow);
        EXPECT_EQ(c.fill, ink);
        EXPECT_EQ(c.colour, ink);
    }
    const auto one = open.surface().of(Kind::Ellipse);
    ASSERT_EQ(one.size(), 1u);
    // Takes away the extra pixel of the right edge to get twice the centre, as 116 + 123 - 1 = 238
    // for a circle of radius 3.
    EXPECT_EQ(one[0].rect.left + one[0].rect.right - 1, 2 * 119);
    EXPECT_TRUE(one[0].hollow);
    // A change of focus only: just the focus rectangle.
    ASSERT_EQ(focus.surface().ops().size(), 1u);
    EXPECT_EQ(focus.surface().ops()[0].kind, Kind::FocusRect);
    EXPECT_EQ(focus.surface().ops()[0].rect, item);
}

// The platform asks the box to draw its field and, while its list is dropped, the items the
// list shows; the person names and chooses an item by what it shows.
TEST_F(TypeZagTest, ThePlatformHasTheBoxDrawItsFieldAndItsDroppedItems) {
    std::string field, dropped;
    std::vector<std::string> names;
    bool chosen = false;
    int kind = -1;
    onPage("T", kThree, {[&] {
               const pw::HWND box = item(kKind);
               pw::Control* c = control(kKind);
               ASSERT_TRUE(c->ownerDrawn());
               // Painting the box makes it draw its field onto its own surface. The items of the
               // dropped list go to a separate surface, so the list must be dropped before that
               // one is read.
               c->paint(box);
               field = pw::drawnName(pw::surfaceOf(box), 0);
               pw::SendMessage(box, pw::CB_SHOWDROPDOWN, 1);
               const pw::Surface& list = pw::surfaceOf(box, pw::SurfacePart::DroppedList);
               // The first item shown is the text, the next ones the header pictures.
               dropped = pw::drawnName(list, 0);
               // The text item draws no lines, so the lines found here come from the header
               // pictures among the items shown.
               EXPECT_GT(list.of(pw::DrawnOp::Kind::Line).size(), 5u);
               for (int i = 0; i < 23; ++i) names.push_back(c->drawnText(box, i));
               // The item is found by the name of what it draws, since a picture has no text of
               // its own to look for. "picture 5" is index 5 because the text item takes index 0.
               chosen = c->selectText(box, "picture 5");
               kind = c->items.current();
               EXPECT_FALSE(c->dropped) << "the person's choice closes the list";
           }});
    orvw::SetParamStilTablRazem();
    EXPECT_EQ(field, cp("Текст"));
    EXPECT_EQ(dropped, cp("Текст"));
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names[0], cp("Текст"));
    EXPECT_EQ(names[5], "picture 5");
    EXPECT_EQ(names[22], "picture 22");
    EXPECT_TRUE(chosen);
    EXPECT_EQ(kind, 5);
}

}  // namespace
