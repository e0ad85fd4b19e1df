// The style page: its list of the kind's stored styles, Read, Write and Delete with their
// questions and guards, the enabling of its buttons, and OK of the sheet.
#include <cstring>

#include "dialogs/dialog_baza.h"
#include "fs/file_ops.h"
#include "sheets/page_win_bibl_stil.h"
#include "sheets/style_sheets.h"
#include "stylesheets_fixture.h"
#include "win/facade_window.h"

namespace act = plat::user::act;

namespace {

// Ids are unique only within a page: 9920 is the comment here but a diameter on the terminal
// graphics page. Select the right tab before using one.
constexpr int kRead = 9901, kWrite = 9902, kDelete = 9903, kList = 9960, kComment = 9920;
constexpr int kTab = pw::PropertySheet::kTabId;

// Adds helpers for terminal styles, kind 0, whose sheet has just the style page and one graphics
// page. Most tests here use that sheet and look at the library file, the messages and the
// questions afterwards.
class StylePageTest : public StyleSheetsTest {
  protected:
    std::string sys() { return str(20029); }
    // The questions the person was asked with the yes/no dialog, in order.
    std::vector<std::string> questions() {
        std::vector<std::string> out;
        // The template check is needed because 9941 is also a control of the style page, where it
        // shows the current style's comment.
        for (const auto& v : person->askedOf<pu::DialogView>())
            if (v.templateId == 1001)
                for (const auto& c : v.controls)
                    if (c.id == 9941) out.push_back(c.text);
        return out;
    }
    // The five diameters get the same text, so a test can recognise the record from whichever one
    // it reads. The text is copied without a length check and must fit the fields.
    orvw::StilData klemma(const std::string& name, const char* diam,
                          const std::string& comment = "") {
        orvw::StilData r = makeStil(orvw::kStilKlemma, name, comment);
        for (char* f :
             {r.klemma.diamContactFixed, r.klemma.diamContactSeparable, r.klemma.diamContactCrossed,
              r.klemma.diamTerminalFixed, r.klemma.diamTerminalSeparable})
            std::strcpy(f, diam);
        r.klemma.scaleTerminals = 1;
        return r;
    }
    // The index counts records in file order and must lie within the file; callers first make sure
    // that something was written.
    orvw::StilData storedAt(std::size_t index) {
        orvw::StilData r;
        const std::string bytes = readLibrary();
        std::memcpy(&r, bytes.data() + index * orvw::StilData::kSize, sizeof r);
        return r;
    }
};

// Listed names are sorted rather than kept in file order: the file holds beta, Gamma, Alpha, and
// the list shows Alpha, beta and then the system style. Gamma is of another kind and is left out.
TEST_F(StylePageTest, TheListHoldsTheSystemStyleAndTheStoredNamesOfTheKindOnly) {
    const auto a = klemma("Alpha", "3.00"), b = klemma("beta", "4.00");
    const auto other = makeStil(orvw::kStilLogElem, "Gamma");
    const struct {
        const char* what;
        std::string file;
        bool write;
        std::vector<std::string> list;
    } cases[] = {
        {"no file", "", false, {sys()}},
        {"kinds mixed", fileOf(b, other, a), true, {"Alpha", "beta", sys()}},
        {"damaged", fileOf(a, b) + "xyz", true, {sys()}},
        {"empty file", "", true, {sys()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file in every round keeps the "no file" case independent of what another
        // round wrote.
        plat::fs::removeFile(libraryPath());
        if (c.write) writeLibrary(c.file);
        messages().clear();
        std::vector<std::string> list;
        script({[&] { list = itemsOf(kList); }});
        EXPECT_FALSE(orvw::SetParamStilKlemma());
        EXPECT_EQ(list, c.list);
        EXPECT_TRUE(messages().empty()) << "a damaged or missing file lists quietly";
    }
}

TEST_F(StylePageTest, SetUpShowsTheCurrentStyleAndSelectsItsEntry) {
    writeLibrary(fileOf(klemma("Alpha", "3.00", cp("комментарий"))));
    // The current name must be in the settings before the sheet opens, because set-up takes the
    // shown style from there.
    setCurrentName(orvw::kStilKlemma, "Alpha");
    script({[&] {
        EXPECT_EQ(textOf(9942), "Alpha");
        EXPECT_EQ(textOf(9941), cp("комментарий"));
        EXPECT_EQ(textOf(kList), "Alpha");
        // The index is 0 because the stored style is listed ahead of the system style.
        EXPECT_EQ(control(kList)->items.current(), 0);
        EXPECT_EQ(textOf(kComment), cp("комментарий"));
        EXPECT_EQ(control(kList)->limit(), 30);
        EXPECT_EQ(control(kComment)->limit(), 254);
    }});
    orvw::SetParamStilKlemma();
    // The expectations above sit inside a script step. Without this check the test would also pass
    // if the sheet never opened and the step never ran.
    EXPECT_TRUE(scriptDone());
}

TEST_F(StylePageTest, ButtonsFollowTheSystemFolder) {
    // Reading needs a system folder, while writing and deleting also need it to be writable. The
    // folder texts are copies, taken before the loop overwrites the service's value.
    const struct {
        std::string folder;
        bool writable, read, change;
    } cases[] = {
        {orvw::fake::services().sysFolder, true, true, true},
        {orvw::fake::services().sysFolder, false, true, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder + (c.writable ? " writable" : ""));
        orvw::fake::services().sysFolder = c.folder;
        orvw::fake::services().sysFolderWritable = c.writable;
        // The flags start as the opposite of the expected values, so a step that does not run
        // fails the test.
        bool read = !c.read, write = !c.change, del = !c.change;
        script({[&] {
            read = enabledOf(kRead);
            write = enabledOf(kWrite);
            del = enabledOf(kDelete);
        }});
        orvw::SetParamStilKlemma();
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(write, c.change);
        EXPECT_EQ(del, c.change);
    }
}

TEST_F(StylePageTest, ReadLoadsTheListedStyleIntoEveryOpenPage) {
    writeLibrary(fileOf(klemma("Alpha", "3.50", "first")));
    std::string diam, comment;
    // The graphics page is opened once before Read, so its controls already exist and must be
    // refreshed rather than filled for the first time. The name is typed in capitals to show that
    // letter case does not matter.
    script({act::select(kTab, 1), act::select(kTab, 0), act::edit(kList, "ALPHA"),
            act::press(kRead), act::select(kTab, 1), [&] { diam = textOf(9923); },
            act::select(kTab, 0), [&] { comment = textOf(kComment); }});
    orvw::SetParamStilKlemma();
    EXPECT_EQ(diam, "3.50");
    EXPECT_EQ(comment, "first");
    EXPECT_TRUE(messages().empty());
}

TEST_F(StylePageTest, ReadOfANameNotListedWarnsAndChangesNothing) {
    std::string comment = "?";
    // A comment is typed first, so the test can tell that a failed Read leaves the page's fields
    // as they were.
    script({act::edit(kComment, "typed"), act::edit(kList, "Nothing"), act::press(kRead),
            [&] { comment = textOf(kComment); }});
    orvw::SetParamStilKlemma();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{str(20130)});
    EXPECT_EQ(messages()[0].kind, 1);
    EXPECT_EQ(comment, "typed");
}

TEST_F(StylePageTest, ReadOfTheSystemStyleGivesTheDefaultsWithoutAMessage) {
    writeLibrary(fileOf(klemma("Alpha", "3.50")));
    setCurrentName(orvw::kStilKlemma, "Alpha");
    std::string diam;
    // The current style is Alpha with 3.50, so the 2.00 read afterwards can only come from the
    // system defaults. By then the second page is active, and 9920 means its diameter field, not
    // the comment.
    script({act::edit(kList, sys()), act::press(kRead), act::select(kTab, 1),
            [&] { diam = textOf(9920); }});
    orvw::SetParamStilKlemma();
    EXPECT_EQ(diam, "2.00");
    EXPECT_TRUE(messages().empty());
}

TEST_F(StylePageTest, WriteOfANewNameCreatesTheFileAndListsTheName) {
    std::vector<std::string> list;
    script({act::edit(kList, "Fresh"), act::edit(kComment, "note"), act::press(kWrite),
            [&] { list = itemsOf(kList); }});
    // The script ends without OK and the sheet is cancelled, yet the file exists: Write stores at
    // the press of the button, and Cancel does not take it back.
    EXPECT_FALSE(orvw::SetParamStilKlemma());
    // These two stop the test early, because storedAt(0) needs a record to copy.
    ASSERT_TRUE(libraryExists());
    ASSERT_EQ(stylesOf(readLibrary()),
              (std::vector<std::pair<std::uint32_t, std::string>>{{0, "Fresh"}}));
    const orvw::StilData r = storedAt(0);
    EXPECT_STREQ(r.comment, "note");
    EXPECT_STREQ(r.klemma.diamContactFixed, "2.00")
        << "the page never opened keeps the record's values";
    EXPECT_EQ(list, (std::vector<std::string>{"Fresh", sys()}));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{str(20687)});
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(currentName(orvw::kStilKlemma), sys()) << "writing does not change the current style";
}

TEST_F(StylePageTest, WriteStoresTheValuesOfTheOpenedPages) {
    // Only fields of an opened page are collected, so the graphics page is visited and edited
    // before going back to Write. The stored "5.5" shows that the text is kept as typed, not
    // reformatted to two decimals.
    script({act::select(kTab, 1), act::edit(9921, "5.5"), act::check(9951, 0), act::select(kTab, 0),
            act::edit(kList, "Edited"), act::press(kWrite)});
    orvw::SetParamStilKlemma();
    const orvw::StilData r = storedAt(0);
    EXPECT_STREQ(r.klemma.diamContactSeparable, "5.5");
    EXPECT_STREQ(r.klemma.diamContactFixed, "2.00");
    EXPECT_EQ(r.klemma.scaleTerminals, 0);
}

TEST_F(StylePageTest, WriteOfAListedNameAsksAndNoLeavesTheLibraryAlone) {
    const std::string file = fileOf(klemma("Alpha", "3.00"), klemma("Beta", "4.00"));
    writeLibrary(file);
    // The cancel answers the yes/no question, not the sheet: steps go to whichever dialog asks
    // next. The sheet itself is cancelled when the script has run out.
    script({act::edit(kList, "alpha"), act::press(kWrite), act::cancel()});
    orvw::SetParamStilKlemma();
    EXPECT_EQ(questions(), std::vector<std::string>{str(20131) + "\n\"alpha" + str(20132)});
    EXPECT_EQ(readLibrary(), file);
    EXPECT_TRUE(messages().empty());
}

TEST_F(StylePageTest, WriteOfAListedNameWithYesMovesTheStyleToTheEnd) {
    writeLibrary(fileOf(klemma("Alpha", "3.00"), klemma("Beta", "4.00")));
    std::vector<std::string> list;
    script(
        {act::edit(kList, "Alpha"), act::press(kWrite), act::ok(), [&] { list = itemsOf(kList); }});
    orvw::SetParamStilKlemma();
    // Replacing removes the old record and appends the new one, so the file order Alpha, Beta
    // becomes Beta, Alpha. The list stays sorted and does not show the move.
    EXPECT_EQ(stylesOf(readLibrary()),
              (std::vector<std::pair<std::uint32_t, std::string>>{{0, "Beta"}, {0, "Alpha"}}));
    EXPECT_EQ(list, (std::vector<std::string>{"Alpha", "Beta", sys()}));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{str(20687)});
}

TEST_F(StylePageTest, RewritingInOtherLetterCaseReplacesTheStoredStyleInsteadOfAddingOne) {
    writeLibrary(fileOf(klemma("Alpha", "3.00")));
    std::vector<std::string> list;
    script(
        {act::edit(kList, "ALPHA"), act::press(kWrite), act::ok(), [&] { list = itemsOf(kList); }});
    orvw::SetParamStilKlemma();
    // A name differing only in letter case counts as the same style, and the newly typed spelling
    // replaces the stored one in both file and list.
    EXPECT_EQ(stylesOf(readLibrary()),
              (std::vector<std::pair<std::uint32_t, std::string>>{{0, "ALPHA"}}));
    EXPECT_EQ(list, (std::vector<std::string>{"ALPHA", sys()}));
}

TEST_F(StylePageTest, WriteAndDeleteRefuseTheSystemStyleAndAnEmptyName) {
    writeLibrary(fileOf(klemma("Alpha", "3.00")));
    const std::string file = readLibrary();
    // The refusals come before any question, with a warning of their own for the system style and
    // for an empty name. That is why no script here supplies an answer.
    const struct {
        std::string name;
        int button, message;
    } cases[] = {
        {sys(), kWrite, 20139},
        {"", kWrite, 20140},
        {sys(), kDelete, 20139},
        {"", kDelete, 20140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        messages().clear();
        script({act::edit(kList, c.name), act::press(c.button)});
        orvw::SetParamStilKlemma();
        EXPECT_EQ(messageTexts(), std::vector<std::string>{str(c.message)});
        EXPECT_EQ(messages()[0].kind, 1);
        EXPECT_EQ(readLibrary(), file);
        EXPECT_TRUE(questions().empty());
    }
}

TEST_F(StylePageTest, DeleteRefusesTheCurrentStyleAndNamesNotListed) {
    writeLibrary(fileOf(klemma("Alpha", "3.00")));
    const std::string file = readLibrary();
    setCurrentName(orvw::kStilKlemma, "Alpha");
    // Alpha is listed but in use, and Other is not listed at all; the two guards give different
    // messages.
    const struct {
        std::string name;
        int message;
    } cases[] = {{"Alpha", 20137}, {"Other", 20130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages().clear();
        script({act::edit(kList, c.name), act::press(kDelete)});
        orvw::SetParamStilKlemma();
        EXPECT_EQ(messageTexts(), std::vector<std::string>{str(c.message)});
        EXPECT_EQ(readLibrary(), file);
    }
    EXPECT_TRUE(questions().empty());
}

TEST_F(StylePageTest, DeleteAsksThenRemovesTheStyleFromFileAndList) {
    const auto a = klemma("Alpha", "3.00"), b = klemma("Beta", "4.00");
    writeLibrary(fileOf(a, b));
    // No first: nothing happens.
    script({act::edit(kList, "beta"), act::press(kDelete), act::cancel()});
    orvw::SetParamStilKlemma();
    EXPECT_EQ(readLibrary(), fileOf(a, b));
    // The question quotes the name as typed, here "beta", not the stored "Beta".
    EXPECT_EQ(questions(), std::vector<std::string>{str(20138) + "\n\"beta" + str(20064)});

    std::vector<std::string> list;
    std::string shown, comment;
    script({act::edit(kComment, "kept"), act::edit(kList, "beta"), act::press(kDelete), act::ok(),
            [&] {
                // These are read after the yes but before the sheet closes. The name box moves to
                // the first remaining entry, while the typed comment is not replaced by that
                // entry's own.
                list = itemsOf(kList);
                shown = textOf(kList);
                comment = textOf(kComment);
            }});
    orvw::SetParamStilKlemma();
    EXPECT_EQ(readLibrary(), fileOf(a));
    EXPECT_EQ(list, (std::vector<std::string>{"Alpha", sys()}));
    EXPECT_EQ(shown, "Alpha");
    EXPECT_EQ(comment, "kept");
    EXPECT_TRUE(messages().empty());
}

TEST_F(StylePageTest, OkNeedsAListedNameAndMakesItCurrent) {
    writeLibrary(fileOf(klemma("Alpha", "3.00")));
    // The first OK is refused and must leave the sheet open, which the look between the two
    // proves. The second, with a listed name, closes it and gives the true result.
    script({act::edit(kList, "Unknown"), act::ok(), [&] { EXPECT_NE(openSheet(), nullptr); },
            act::edit(kList, "alpha"), act::ok()});
    EXPECT_TRUE(orvw::SetParamStilKlemma());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{str(20129)});
    EXPECT_EQ(currentName(orvw::kStilKlemma), "Alpha") << "the stored name, as listed";
}

TEST_F(StylePageTest, OkFromAnotherTabStillChecksTheName) {
    // The name is checked even though its page is not in front, and the refusal brings that page,
    // index 0, forward. The script then ends, so the sheet is cancelled and the system style stays
    // current.
    script({act::edit(kList, "Unknown"), act::select(kTab, 1), act::ok(),
            [&] { EXPECT_EQ(openSheet()->activeIndex(), 0); }});
    EXPECT_FALSE(orvw::SetParamStilKlemma());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{str(20129)});
    EXPECT_EQ(currentName(orvw::kStilKlemma), sys());
}

TEST_F(StylePageTest, ReadForTheAdditionalTextSheetRefreshesItsFontPage) {
    orvw::StilData r = makeStil(orvw::kStilDopTekst, "Big");
    r.dopTekst.textFont.height = 7.0;
    r.dopTekst.textFont.narrowing = 0.75;
    std::strcpy(r.dopTekst.textFont.fontName, "Arial");
    writeLibrary(fileOf(r));
    std::string height, narrowing;
    // The font page is visited before Read, so the values seen afterwards show a refresh of
    // existing controls. Numbers appear with two decimals: 7.0 becomes "7.00".
    script({act::select(kTab, 1), act::select(kTab, 0), act::edit(kList, "Big"), act::press(kRead),
            act::select(kTab, 1), [&] {
                height = textOf(9961);
                narrowing = textOf(9962);
            }});
    orvw::SetParamStilDopTekst();
    EXPECT_EQ(height, "7.00");
    EXPECT_EQ(narrowing, "0.75");
}

// A stand-in connector-table page for the checks made before a kind 1 style is written.
class FakeTablRazPage : public orvw::TPropertyPageOrv, public orvw::TablRazStilPage {
  public:
    // The constructor's values are handed back unchanged by the overrides, so a case decides what
    // the guard sees on the page.
    FakeTablRazPage(pw::TPropertySheet* s, int columns, std::string header, bool autoHeader)
        : TPropertyPageOrv(s, 1009),
          count(columns),
          header(std::move(header)),
          autoHeader(autoHeader) {}
    orvw::TablRazColumns* columns() override { return &cols; }
    int shownColumnCount() override { return count; }
    std::string headerHeightText() override { return header; }
    bool headerHeightAuto() override { return autoHeader; }
    // The row height stays ample and fixed, so among the heights only the header can make the
    // guard refuse.
    std::string rowHeightText() override { return "20.00"; }
    bool rowHeightAuto() override { return false; }
    orvw::TablRazColumns cols;
    int count;
    std::string header;
    bool autoHeader;
};

TEST_F(StylePageTest, TheConnectorTableGuardNeedsColumnsAndRowsThatHoldTheirFonts) {
    // The source depends on whether the table page has been opened. Unopened, the record counts: 0
    // stored columns are refused although the page would show 3. Opened, the page counts: 0 shown
    // are refused despite 5 stored, and 1 shown passes despite 0 stored.
    const struct {
        const char* what;
        bool pageShown;
        std::uint32_t storedColumns;
        int shownColumns;
        const char* header;
        bool autoHeader;
        int message;  // 0: passes
    } cases[] = {
        {"record: heights fit", false, 2, 0, "10.00", false, 0},
        {"record: no columns", false, 0, 3, "10.00", false, 20685},
        {"record: header row too low", false, 2, 0, "9.9", false, 20681},
        {"record: automatic header row", false, 2, 0, "9.9", true, 0},
        {"page: no columns", true, 5, 0, "10.00", false, 20685},
        {"page: header fits exactly", true, 0, 1, "10.00", false, 0},
        {"page: header too low", true, 0, 1, "9.9", false, 20681},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        orvw::StilData rec = makeStil(orvw::kStilTablRazem, "T");
        rec.tablRazem.columnCount = c.storedColumns;
        // With this height and indent a header of 10.00 just fits and 9.9 is too low, unless the
        // height is automatic.
        rec.tablRazem.headerFont.height = 5.0;
        rec.tablRazem.headerFont.indentBelow = 2.5;
        rec.tablRazem.rowFont.height = 5.0;
        rec.tablRazem.rowFont.indentBelow = 2.5;
        std::strcpy(rec.tablRazem.headerHeight, c.header);
        rec.tablRazem.headerHeightAuto = c.autoHeader;
        std::strcpy(rec.tablRazem.rowHeight, "20.00");
        auto* sheet = new orvw::TPropertySheetOrv(20371);
        auto* page = new orvw::TPageWinBiblStil(sheet, &rec);
        // It must be created after the style page, because the script reaches it as tab 1.
        new FakeTablRazPage(sheet, c.shownColumns, c.header, c.autoHeader);
        bool refused = false;
        // The empty step keeps the script's shape when the page is to stay unopened. The guard is
        // then called directly, while the sheet is still running, and returns true for a refusal.
        script({c.pageShown ? Step{act::select(kTab, 1)} : Step{[] {}},
                [&] { refused = page->CheckStilTablRaz(); }});
        sheet->Execute();
        orvw::DestroyModalDlg(sheet);
        EXPECT_EQ(refused, c.message != 0);
        EXPECT_EQ(messageTexts(), c.message ? std::vector<std::string>{str(c.message)}
                                            : std::vector<std::string>{});
    }
}

}  // namespace
