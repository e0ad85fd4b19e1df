// The settings sheet: each page shows what the block holds and stores what the person changed
// (and nothing else) into the block, which then reaches the registry; refused values are
// reported with their bounds and nothing is stored; Cancel keeps the block as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "settings/settings_store.h"
#include "settings_fixture.h"
#include "user/journal.h"

namespace sheettest {
namespace {

using orvw::ParDataOrvw;
using orvw::theApp;
using Change = std::function<void(ParDataOrvw&)>;

// The first byte where two blocks differ, for the failure message.
std::string firstDifference(const ParDataOrvw& a, const ParDataOrvw& b) {
    // The blocks are read as raw bytes, so the reported offset has to be matched to a field
    // through the layout of ParDataOrvw.
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof a; ++i)
        if (x[i] != y[i])
            return "first difference at byte " + std::to_string(i) + ": " + std::to_string(x[i]) +
                   " instead of " + std::to_string(y[i]);
    // Reached when no byte differs. The callers stream this text into an expectation, which
    // evaluates it only on failure.
    return "equal";
}

// One row of the page test: `before` is applied to the defaults, `actions` are played in the
// sheet, and `after` is applied to a copy of the starting block to get the expected one. A new row
// needs no tab step and no OK, as the test adds both.
struct PageCase {
    const char* name;
    int page;
    Change before;  // distinct values in every field the page shows
    // Control ids belong to their page: 6004 takes a button size on the main window page but the
    // buttons in a row on the catalogue page.
    std::vector<plat::user::DialogAction> actions;
    Change after;  // what the actions change
};

// clang-format off
const std::vector<PageCase>& pageCases() {
    // Built at the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<PageCase> cases = {
        {"main window", orvw::kPageOglav,
         [](ParDataOrvw& d) {
             // The sizes 21 and 22 differ on purpose: two fields mixed up by the page would show
             // as a difference in the block.
             d.parOgl.sizeKatButton = 21; d.parOgl.sizeToolButton = 22; d.parOgl.buttonsInRow = 7;
             d.parOgl.tipsKat = 1; d.parOgl.tipsTool = 0; d.parOgl.hideNonGraphic = 1;
             d.parOgl.hideHostCommand = 0; d.parOgl.paramBar = 1; d.parOgl.statusBar = 0;
             d.parOgl.menuCollapsed = 1; d.parOgl.saveOnClose = 0;
         },
         {act::edit(6004, "30"), act::edit(6031, "12"), act::check(6035, 0), act::check(6036, 1),
          act::check(6033, 1)},
         [](ParDataOrvw& d) {
             // Only the fields the five actions touch are listed. sizeToolButton, for one, has to
             // come back as 22 although the page shows it too.
             d.parOgl.sizeKatButton = 30; d.parOgl.buttonsInRow = 12; d.parOgl.tipsKat = 0;
             d.parOgl.saveOnClose = 1; d.parOgl.statusBar = 1;
         }},
        {"catalogue windows", orvw::kPageKatalog,
         [](ParDataOrvw& d) {
             d.parKat.firstPlace = 1; d.parKat.nextPlace = 1; d.parKat.sizeButton = 24;
             d.parKat.buttonsInRow = 9; d.parKat.tips = 1; d.parKat.hideMinimised = 0;
             d.parKat.statusBar = 1; d.parKat.applyAll = 0;
         },
         {act::radio(6041), act::radio(6046), act::edit(6030, "18"), act::edit(6004, "5"),
          act::check(6033, 1), act::check(6034, 0)},
         [](ParDataOrvw& d) {
             // Here 6030 is the size (24 becomes 18) and 6004 the buttons in a row (9 becomes 5).
             // The two radio buttons move firstPlace from 1 to 4 and nextPlace from 1 to 2.
             d.parKat.firstPlace = 4; d.parKat.nextPlace = 2; d.parKat.sizeButton = 18;
             d.parKat.buttonsInRow = 5; d.parKat.applyAll = 1; d.parKat.tips = 0;
         }},
        {"parameter windows", orvw::kPageParam,
         [](ParDataOrvw& d) {
             d.parParamWnd.placeMode = 1; d.parParamWnd.sizeButton = 26; d.parParamWnd.tips = 0;
             d.parParamWnd.showGraphics = 1; d.parParamWnd.splash = 1;
         },
         {act::radio(6039), act::edit(6004, "33"), act::check(6032, 0), act::check(6034, 1)},
         [](ParDataOrvw& d) {
             // The radio button takes placeMode from 1 to 2; showGraphics is left alone and must
             // stay 1.
             d.parParamWnd.placeMode = 2; d.parParamWnd.sizeButton = 33; d.parParamWnd.splash = 0;
             d.parParamWnd.tips = 1;
         }},
        {"placement and hot-point windows", orvw::kPageDrawParam,
         [](ParDataOrvw& d) {
             // This page fills two parts of the block with like-named fields, so their sizes (27
             // and 28) and their tips and statusBar flags are set apart to reveal a value stored
             // in the wrong part.
             d.parDrawWnd.sizeButton = 27; d.parDrawWnd.tips = 1; d.parDrawWnd.statusBar = 0;
             d.parDrawWnd.vertical = 0; d.parDrawWnd.saveCurrent = 1;
             d.parHotWnd.sizeButton = 28; d.parHotWnd.tips = 0; d.parHotWnd.dx = -7;
             d.parHotWnd.dy = 13; d.parHotWnd.statusBar = 1; d.parHotWnd.vertical = 0;
             d.parHotWnd.saveCurrent = 0;
         },
         {act::edit(6004, "16"), act::edit(6030, "34"), act::edit(6031, "-15"),
          act::edit(6050, "120"), act::check(6034, 1), act::check(6048, 1), act::check(6049, 1)},
         [](ParDataOrvw& d) {
             // The offsets are signed: "-15" replaces -7 in dx and "120" replaces 13 in dy, both
             // within the -200 to 200 the sheet accepts.
             d.parDrawWnd.sizeButton = 16; d.parHotWnd.sizeButton = 34; d.parHotWnd.dx = -15;
             d.parHotWnd.dy = 120; d.parDrawWnd.vertical = 1; d.parHotWnd.vertical = 1;
             d.parHotWnd.saveCurrent = 1;
         }},
        {"editing", orvw::kPageEditParam,
         [](ParDataOrvw& d) { d.parEditObozn.dblClickMode = 1; d.parEditObozn.paramsBeforeEdit = 0; },
         {act::check(6032, 1)},
         [](ParDataOrvw& d) { d.parEditObozn.paramsBeforeEdit = 1; }},
        {"cursors", orvw::kPageCursor,
         [](ParDataOrvw& d) { d.parDrawObozn.cursorDraw = 3; d.parDrawObozn.cursorPoint = 2; },
         {act::radio(6046), act::radio(6055)},
         [](ParDataOrvw& d) { d.parDrawObozn.cursorDraw = 8; d.parDrawObozn.cursorPoint = 1; }},
        {"scale", orvw::kPageScale,
         [](ParDataOrvw& d) { d.parDrawObozn.scale = 1.25; d.parDrawObozn.scaleTexts = 0; },
         {act::edit(6057, "2.35"), act::check(6032, 1)},
         [](ParDataOrvw& d) { d.parDrawObozn.scale = 2.35; d.parDrawObozn.scaleTexts = 1; }},
        {"scale chosen from the list", orvw::kPageScale,
         [](ParDataOrvw& d) { d.parDrawObozn.scale = 0.7; },
         {act::select(6057, 9)},
         [](ParDataOrvw& d) { d.parDrawObozn.scale = 0.5; }},
        {"attributes", orvw::kPageAttr, [](ParDataOrvw&) {}, {}, [](ParDataOrvw&) {}},
        {"snapping", orvw::kPagePriv,
         [](ParDataOrvw& d) {
             // Ones and zeros alternate over the nine flags, so a page that confused two
             // neighbours would change the block.
             d.parPrivObozn = {1, 0, 1, 0, 1, 0, 1, 0, 1};
         },
         {act::check(6032, 0), act::check(6058, 0), act::check(6049, 1), act::check(6033, 1)},
         [](ParDataOrvw& d) {
             // Two flags are unticked and two ticked; the other five must keep their starting
             // values.
             d.parPrivObozn.nearest = 0; d.parPrivObozn.node = 0; d.parPrivObozn.backLayers = 1;
             d.parPrivObozn.align = 1;
         }},
    };
    return cases;
}
// clang-format on

TEST_F(SettingsSheetTest, EveryPageStoresWhatThePersonChangedAndTheRegistryKeepsIt) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        // Every case starts from a new library, an empty registry and a new host window, because
        // the case before it has stored its own block.
        freshLibrary();
        wipeRegistry();
        placementtest::makeHostMainWindow();
        ParDataOrvw base = orvw::defaultSettings();
        c.before(base);
        // Copied from the starting block, so whatever `after` leaves out is required to be
        // unchanged.
        ParDataOrvw expected = base;
        c.after(expected);
        theApp.m_parData = base;

        std::vector<plat::user::DialogAction> steps;
        // The sheet is opened at page 0 below, so only the other pages need the tab step.
        if (c.page != 0) steps.push_back(tab(c.page));
        steps.insert(steps.end(), c.actions.begin(), c.actions.end());
        steps.push_back(act::ok());
        // All the steps are queued before the sheet opens, since RunSettingsSheet returns only
        // once the sheet has closed and the test cannot act in between.
        for (const auto& s : steps) person_->dialog(s);
        orvw::RunSettingsSheet(nullptr, 0);
        // A step left over would mean that the sheet closed before the person had done everything.
        EXPECT_EQ(person_->pending(), 0u);
        // front() is evaluated only when the expectation fails, that is when there is a message,
        // so an empty list does no harm.
        EXPECT_TRUE(messages().empty()) << messages().front();
        EXPECT_TRUE(sameBlock(theApp.m_parData, expected))
            << firstDifference(theApp.m_parData, expected);

        theApp.SaveSettings();
        // Zeroed between saving and loading, so that the values compared next can come only from
        // the registry.
        theApp.m_parData = {};
        theApp.LoadSettings();
        EXPECT_TRUE(sameBlock(theApp.m_parData, expected))
            << "from the registry: " << firstDifference(theApp.m_parData, expected);
    }
}

TEST_F(SettingsSheetTest, TheSheetOpensAtTheCallersPageWithTaskAccessOff) {
    std::vector<int> shown;
    // The handler answers each dialog in place of queued steps: it notes the template shown and
    // cancels, so each call below returns at once.
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        shown.push_back(v.templateId);
        // Has to be checked here, while the sheet is open; after the loop the same call is
        // expected to answer 1.
        EXPECT_EQ(IsEnableTaskAccess(), 0u);
        return act::cancel();
    };
    // The two arrays pair up by position: page 3 shows template 6113, page 10 template 6736. Add
    // to both together.
    const int pages[] = {0, 3, 4, 8, 9, 10};
    const int templates[] = {6089, 6113, 6120, 6124, 6125, 6736};
    for (int p : pages) orvw::RunSettingsSheet(nullptr, p);
    EXPECT_EQ(shown, std::vector<int>(std::begin(templates), std::end(templates)));
    EXPECT_EQ(IsEnableTaskAccess(), 1u) << "given back as the sheet goes";
}

TEST_F(SettingsSheetTest, OutOfRangeValuesAreRefusedWithTheirBoundsAndNothingIsStored) {
    // Some texts lie just beyond a bound (41 against 40, 14 against 15, 201 against 200); the
    // others, such as an empty text, a lone minus or a lone point, are no numbers at all and get
    // the same message as a number out of range.
    struct Case {
        const char* name;
        int page;
        int control;
        const char* text;
        const char* message;
    } cases[] = {
        {"41 buttons in a row", 0, 6031, "41", "Количество кнопок в строке от 1 до 40."},
        {"buttons of 14", 0, 6004, "14", "Размер кнопок от 15 до 35."},
        {"an empty size", 1, 6030, "", "Размер кнопок от 15 до 35."},
        {"a lone minus in the x offset", 3, 6031, "-",
         "Смещение окна от позиции\nкурсора от -200 до 200."},
        {"an offset of 201", 3, 6050, "201", "Смещение окна от позиции\nкурсора от -200 до 200."},
        {"a scale of ten and a half", 7, 6057, "10.5",
         "Масштаб отрисовки обозначения от 0.01 до 10.00."},
        {"a scale of nought", 7, 6057, "0", "Масштаб отрисовки обозначения от 0.01 до 10.00."},
        {"a lone point as scale", 7, 6057, ".", "Масштаб отрисовки обозначения от 0.01 до 10.00."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshLibrary();
        placementtest::makeHostMainWindow();
        theApp.m_parData = orvw::defaultSettings();
        // Taken after the reset to the defaults, so the comparison at the end covers the whole
        // block.
        const ParDataOrvw before = theApp.m_parData;
        if (c.page != 0) person_->dialog(tab(c.page));
        // Another value changed on the page first: refused too, with the rest.
        person_->dialog(c.page == 7 ? act::check(6032, 1) : act::edit(c.control, c.text));
        // The scale page gets two steps, the tick of 6032 and then the bad text. The tick is valid
        // by itself, yet it must not reach the block either.
        if (c.page == 7) person_->dialog(act::edit(c.control, c.text));
        // OK brings up the message box, whose own button is answered here. The sheet is then still
        // open, and the Cancel queued next closes it.
        person_->dialog(act::ok()).answer(plat::user::Button::Ok);
        person_->dialog(act::cancel());
        orvw::RunSettingsSheet(nullptr, 0);
        EXPECT_EQ(person_->pending(), 0u) << "the sheet stayed open for the Cancel";
        // An assertion that stops the test, because the next line reads the first message.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0], c.message);
        EXPECT_TRUE(sameBlock(theApp.m_parData, before))
            << firstDifference(theApp.m_parData, before);
    }
}

TEST_F(SettingsSheetTest, LeavingAPageChecksItAndAValueThatPassesIsTakenAtOk) {
    // Leaving page 3 with a lone minus is refused; minus fifteen then passes.
    person_->dialog(tab(3))
        .dialog(act::edit(6031, "-"))
        .dialog(tab(9))
        .answer(plat::user::Button::Ok)
        .dialog(act::edit(6031, "-15"))
        .dialog(tab(9))
        .dialog(act::ok());
    orvw::RunSettingsSheet(nullptr, 0);
    EXPECT_EQ(person_->pending(), 0u);
    // The one message comes from the first attempt to leave page 3. Neither the second attempt nor
    // OK may bring another.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Смещение окна от позиции\nкурсора от -200 до 200.");
    // OK is pressed with page 9 in front, so the value typed on page 3 has to survive the change
    // of page to be stored.
    EXPECT_EQ(theApp.m_parData.parHotWnd.dx, -15);
}

// The number fields of the first page take digits only: what else the person types is refused
// with a beep as it is typed, so it never reaches OK.
TEST_F(SettingsSheetTest, ADigitsOnlyFieldTakesTheDigitsTypedAndBeepsAtTheRest) {
    placementtest::makeHostMainWindow();
    theApp.m_parData = orvw::defaultSettings();
    // A starting value that can be recognised afterwards, to show that the refused minus did not
    // clear or alter the field.
    theApp.m_parData.parOgl.sizeKatButton = 21;
    plat::win::clearBeeps();
    person_->dialog(act::edit(6031, "1-2")).dialog(act::edit(6004, "-")).dialog(act::ok());
    orvw::RunSettingsSheet(nullptr, 0);
    EXPECT_EQ(person_->pending(), 0u);
    EXPECT_TRUE(messages().empty()) << messages().front();
    // Of "1-2" the field takes the 1 and the 2 and refuses the minus between them, which leaves
    // 12.
    EXPECT_EQ(theApp.m_parData.parOgl.buttonsInRow, 12);
    EXPECT_EQ(theApp.m_parData.parOgl.sizeKatButton, 21);
    // One beep for the minus inside "1-2" and one for the lone "-" in 6004.
    EXPECT_EQ(plat::win::beeps().size(), 2u);
    const auto& lines = plat::user::journal().lines();
    // Looks for part of a line, so whatever else the journal writes on it does not matter.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("edit 6004 \"-\" refused: input not accepted") !=
                                      std::string::npos;
                           }),
              lines.end());
}

TEST_F(SettingsSheetTest, CancelKeepsTheBlockAsItWasWhateverThePagesShowed) {
    const ParDataOrvw before = theApp.m_parData;
    // Changes on three pages, all within their bounds, so that no page refuses to be left and no
    // message needs an answer. Only the Cancel at the end decides that they are dropped.
    person_->dialog(act::edit(6031, "12"))
        .dialog(tab(9))
        .dialog(act::check(6032, 0))
        .dialog(tab(7))
        .dialog(act::edit(6057, "3"))
        .dialog(act::cancel());
    orvw::RunSettingsSheet(nullptr, 0);
    EXPECT_TRUE(sameBlock(theApp.m_parData, before)) << firstDifference(theApp.m_parData, before);
}

TEST_F(SettingsSheetTest, TheGeneralOptionIsWrittenAtOnceAndTheRunningValueStays) {
    // The running value is a field of its own beside m_parData, so the block comparisons of the
    // other tests do not cover it.
    theApp.m_parGlobal = 0;
    person_->dialog(tab(10)).dialog(act::check(6032, 1)).dialog(act::ok());
    orvw::RunSettingsSheet(nullptr, 0);
    // Starts at 0, so the 1 expected below must have been read from the registry.
    std::uint32_t stored = 0;
    const std::string name = plat::res::stringOr("orvw", orvw::kStrParGlobalName);
    // The test does not call SaveSettings: the value has to be in the registry from the sheet
    // alone.
    ASSERT_TRUE(
        orvw::Settings().readValue(orvw::kSectionParGlobal, &stored, sizeof stored, name.c_str()));
    EXPECT_EQ(stored, 1u);
    // The tick reached the registry, but the running library still works with the old value.
    EXPECT_EQ(theApp.m_parGlobal, 0u);

    // Shown ticked from the running value, unticked and cancelled: the registry keeps 1.
    theApp.m_parGlobal = 1;
    person_->dialog(tab(10)).dialog(act::check(6032, 0)).dialog(act::cancel());
    orvw::RunSettingsSheet(nullptr, 0);
    ASSERT_TRUE(
        orvw::Settings().readValue(orvw::kSectionParGlobal, &stored, sizeof stored, name.c_str()));
    // Had the cancelled untick been written, this would read 0.
    EXPECT_EQ(stored, 1u);
}

}  // namespace
}  // namespace sheettest
