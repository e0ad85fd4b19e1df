// The microchip editor: a new symbol's controls, the row commands with their one-level undo,
// the pin row made from the controls and read back, the extra fields, the checks before OK,
// the function text, the OK sequence and the preview rebuilt as the rows change.
#include <cstring>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "editor_fixture.h"
#include "fs/fs.h"
#include "microchips/mikros_editor.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/window.h"

namespace miked {
namespace {

namespace pw = plat::win;
using orvw2::TMikros;

TEST_F(EditorTest, ANewSymbolStartsEmptyWithOnlyWhatAnEmptyListAllows) {
    open();
    // An empty list leaves nothing to delete, replace, read back or undo, so those commands are
    // disabled together with OK. The commands that can add a first row and the two extra-field
    // checks stay enabled.
    for (int id : {1, 9915, 9912, 9909, 9910, 9911, 9916, 1541}) EXPECT_FALSE(enabled(id)) << id;
    for (int id : {9951, 9952, 9908, 9901, 9906, 9920, 9922, 9974, 9984})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_EQ(text(9920), "1");
    EXPECT_EQ(text(9922), "2");
    const pw::Control* ud = pw::controlOf(dlg_->GetDlgItem(9965));
    ASSERT_NE(ud, nullptr);
    EXPECT_EQ(ud->updown.hi, 999);
    EXPECT_EQ(ud->updown.pos, 1);
    EXPECT_EQ(text(9960), "1");  // no function text yet
    // The function texts come from the system folder's file (shipped with the library).
    EXPECT_TRUE(messages().empty());
    // More than one text proves that the file was read: when it is missing, the list holds just
    // "1".
    EXPECT_GT(listOf(9960).size(), 1u);
}

// The steps run in order on one dialog, so the rows expected after a step are the starting rows of
// the next. A new row goes below the selected one and becomes the selection; with nothing selected
// it goes to the top. Inserting or moving a step changes the expected values of those after it.
TEST_F(EditorTest, RowCommandsAndTheirUndo) {
    open();
    const struct Step {
        const char* what;
        // A value of 0 or more is the row to select first, and -1 clears the selection.
        int select;  // -2: leave the selection
        int command;
        std::vector<std::int32_t> kinds;
        int selected;
        // Whether undo is enabled after the step. An insert or a delete enables it; an undo uses
        // it up, and deleting all rows leaves nothing to take back.
        bool undo;
    } steps[] = {
        {"upper boundary at the top", -2, 9901, {1}, 0, true},
        {"pin row after it", -2, 9908, {1, 0}, 1, true},
        {"lower boundary after it", -2, 9902, {1, 0, 2}, 2, true},
        {"a pin row inserted after the first row", 0, 9908, {1, 0, 0, 2}, 1, true},
        {"delete the second row", 1, 9911, {1, 0, 2}, 0, true},
        {"undo: back at its place", -2, 9916, {1, 0, 0, 2}, 1, false},
        {"double division after the last", 3, 9906, {1, 0, 0, 2, 6}, 4, true},
        {"undo of the insert removes it", -2, 1545, {1, 0, 0, 2}, 3, false},
        {"delete of the first row by the menu", 0, 1543, {0, 0, 2}, 0, true},
        {"undo", -2, 9916, {1, 0, 0, 2}, 0, false},
        {"upper boundary with nothing selected goes to the top",
         -1,
         9901,
         {1, 1, 0, 0, 2},
         0,
         true},
        {"delete all", -2, 9912, {}, -1, false},
    };
    for (const Step& s : steps) {
        if (s.select != -2) select(s.select);
        command(s.command);
        EXPECT_EQ(kinds(), s.kinds) << s.what;
        // Asks the list box itself for its count, so that a row changed in the data but not shown
        // would be noticed.
        EXPECT_EQ(pw::SendMessage(dlg_->GetDlgItem(9938), pw::LB_GETCOUNT),
                  static_cast<pw::LRESULT>(s.kinds.size()))
            << s.what;
        // With no rows left there is no selection to compare, so the -1 of the last step is not
        // tested.
        if (!s.kinds.empty()) {
            EXPECT_EQ(selection(), s.selected) << s.what;
        }
        EXPECT_EQ(enabled(9916), s.undo) << s.what;
        // OK depends here just on the list having a row, not on the rows being in a valid order.
        // After the first step {1} it is enabled although no lower boundary exists yet;
        // CheckStrokiMikros refuses such a list later.
        EXPECT_EQ(enabled(1), !s.kinds.empty()) << s.what;
    }
}

TEST_F(EditorTest, ReplaceRewritesTheRowAndUndoPutsThePreviousOneBack) {
    open({row(1), pins(2, 2, "1", "2"), row(2)});
    select(1);
    setText(9920, "7");
    click(9975);  // inverse static
    command(9909);
    EXPECT_EQ(orvw::fieldText(rows_[1].inPin), "7");
    // The braces make a copy, so the macro binds its reference to a plain integer and not to the
    // record's own field.
    EXPECT_EQ(std::int32_t{rows_[1].inKind}, 3);
    EXPECT_EQ(orvw::fieldText(rows_[1].outPin), "2");
    select(0);
    command(9909);  // a boundary replaced becomes a pin row
    EXPECT_EQ(std::int32_t{rows_[0].kind}, 0);
    // Two rows have been replaced by now, but the undo has one level: it brings back the boundary
    // in row 0, selects it and is then disabled, while row 1 keeps its new "7".
    command(9916);
    EXPECT_EQ(std::int32_t{rows_[0].kind}, 1);
    EXPECT_EQ(selection(), 0);
    EXPECT_FALSE(enabled(9916));
    EXPECT_EQ(orvw::fieldText(rows_[1].inPin), "7");  // only the last action is undone
}

// Inserts one pin row per case and compares what is stored with what was typed. For the ids used
// here the input kind is the id less 9972 (9974 gives 2, 9980 gives 8) and the output kind the id
// less 9982 (9986 gives 4). Choosing 9972 or 9973 overrides the signal form that 9974 left chosen.
TEST_F(EditorTest, APinRowFromTheControls) {
    open();
    const struct Case {
        const char* what;
        std::vector<int> clicks;
        const char* inPin;
        const char* inLabel;
        std::int32_t inKind, outKind;
        // What the row keeps can be less than what was typed: "0" becomes an empty number, an
        // interval drops "5" but keeps the label "B", and a zone boundary drops both "5" and "C".
        const char* storedPin;
        const char* storedLabel;
        std::int32_t inBoundary;
    } cases[] = {
        {"defaults: direct static both", {}, "3", "A", 2, 2, "3", "A", 0},
        {"dynamic with polarity", {9980}, "12", "", 8, 2, "12", "", 0},
        {"pin 0 is stored as none", {}, "0", "", 2, 2, "", "", 0},
        {"interval: no number", {9972}, "5", "B", 0, 2, "", "B", 0},
        {"zone boundary: no number, no label", {9973}, "5", "C", 1, 2, "", "", 0},
        {"boundary check", {9955}, "4", "", 2, 2, "4", "", 1},
        {"output not carrying information", {9986}, "4", "", 2, 4, "4", "", 0},
        {"output zone boundary", {9983}, "4", "", 2, 1, "4", "", 0},
    };
    for (const Case& c : cases) {
        // Emptying the list makes the row of this case row 0 and the count 1.
        command(9912);
        // The option controls keep their state from the case before, so the four defaults are
        // chosen again ahead of the clicks of the case. Without this, 9980 of the second case
        // would still give kind 8 in the third.
        click(9971);
        click(9974);
        click(9981);
        click(9984);
        for (int id : c.clicks) click(id);
        setText(9920, c.inPin);
        setText(9921, c.inLabel);
        command(9908);
        ASSERT_EQ(rows_.GetItemsInContainer(), 1) << c.what;
        const TMikros& r = rows_[0];
        EXPECT_EQ(std::int32_t{r.kind}, 0) << c.what;
        EXPECT_EQ(std::int32_t{r.inKind}, c.inKind) << c.what;
        EXPECT_EQ(std::int32_t{r.outKind}, c.outKind) << c.what;
        EXPECT_EQ(orvw::fieldText(r.inPin), c.storedPin) << c.what;
        EXPECT_EQ(orvw::fieldText(r.inLabel), c.storedLabel) << c.what;
        EXPECT_EQ(std::int32_t{r.inBoundary}, c.inBoundary) << c.what;
        // Because the insert itself clears the check, the defaults at the top of the loop need not
        // reset 9955.
        EXPECT_FALSE(checked(9955)) << c.what << ": the boundary checks are cleared";
    }
    // The labels taken are in the combo box's list, once.
    EXPECT_EQ(listOf(9921), (std::vector<std::string>{"A", "B"}));
}

TEST_F(EditorTest, ReadBackPutsAPinRowIntoTheControls) {
    TMikros r = pins(5, 3, "12", "34");
    orvw::setFieldText(r.inLabel, "CLK");
    r.outBoundary = 1;
    open({row(1), r, row(2)});
    select(0);
    EXPECT_FALSE(enabled(9910));  // only a pin row is read back
    select(1);
    EXPECT_TRUE(enabled(9910));
    EXPECT_TRUE(enabled(9949));  // "С границей" of the outputs
    // Selecting the row is enough to set these two, before anything is read back. The test gave
    // the row an output boundary and none for the input.
    EXPECT_FALSE(enabled(9948));
    command(9910);
    EXPECT_EQ(text(9920), "12");
    EXPECT_EQ(text(9922), "34");
    EXPECT_EQ(text(9921), "CLK");
    // One input kind is shown by two controls: kind 5 needs 9971 for an ordinary input and 9977
    // for its form.
    EXPECT_TRUE(checked(9971));
    EXPECT_TRUE(checked(9977));  // inverse dynamic
    EXPECT_FALSE(checked(9974));
    EXPECT_TRUE(checked(9985));  // inverse static output
    EXPECT_TRUE(checked(9956));
    // Reading back changes controls but no row, so the count stays at 3 and there is nothing to
    // undo.
    EXPECT_EQ(rows_.GetItemsInContainer(), 3);
    EXPECT_TRUE(enabled(9916) == false);
}

TEST_F(EditorTest, TheExtraFieldsDecideTheZoneBoundaryAndTheBoundaryChecks) {
    open();
    click(9973);  // input zone boundary
    // A zone boundary has no label, signal form or boundary check of its own, so their controls,
    // the label pick command 9917 among them, are disabled.
    EXPECT_FALSE(enabled(9955));
    EXPECT_FALSE(enabled(9921));
    EXPECT_FALSE(enabled(9917));
    EXPECT_FALSE(enabled(9974));
    click(9951);  // the left extra field off
    EXPECT_FALSE(pw::IsWindowEnabled(dlg_->GetDlgItem(9973)));
    // A zone boundary needs the extra field. Turning the field off therefore moves the choice back
    // to the ordinary input, and the boundary check stays disabled since it needs the field as
    // well.
    EXPECT_TRUE(checked(9971));
    EXPECT_FALSE(checked(9973));
    EXPECT_FALSE(enabled(9955));
    // The left field is bit 1 and the right one bit 2: with the left off 2 remains, with both on
    // the value is 3.
    EXPECT_EQ(dlg_->extraFlags(), 2);
    click(9951);
    EXPECT_TRUE(pw::IsWindowEnabled(dlg_->GetDlgItem(9973)));
    EXPECT_TRUE(enabled(9955));
    EXPECT_EQ(dlg_->extraFlags(), 3);
    command(9901);
    // Once there is a row the extra fields are locked, so they have to be chosen while the list is
    // empty.
    EXPECT_FALSE(enabled(9951));
    EXPECT_FALSE(enabled(9952));
}

TEST_F(EditorTest, TheChecksBeforeOk) {
    // A line break inside a designation is the two characters backslash and n, hence the doubled
    // backslash below. Six of them make seven lines, which is refused; five make six lines, which
    // pass.
    const auto designation = [](const char* utf8) { return cp(utf8); };
    const struct Case {
        const char* what;
        std::vector<TMikros> rows;
        std::string designation;
        int message;  // 0: passes
    } cases[] = {
        {"empty list", {}, "", 20212},
        {"first row no upper boundary", {pins(2, 2), row(2)}, "", 20212},
        {"last row no lower boundary", {row(1), pins(2, 2)}, "", 20211},
        {"05 and 5 are one number",
         {row(1), pins(2, 2, "05", "1"), pins(2, 2, "2", "5"), row(2)},
         "",
         20189},
        {"in and out of one row", {row(1), pins(2, 2, "3", "3"), row(2)}, "", 20189},
        {"seven lines",
         {row(1), pins(2, 2, "1", "2"), row(2)},
         designation("a\\nb\\nc\\nd\\ne\\nf\\ng"),
         20215},
        {"six lines pass",
         {row(1), pins(2, 2, "1", "2"), row(2)},
         designation("a\\nb\\nc\\nd\\ne\\nf"),
         0},
        {"empty numbers are no duplicates", {row(1), pins(2, 2), pins(2, 2), row(2)}, "", 0},
    };
    for (const Case& c : cases) {
        // The designations live in the fixture's data and outlast the dialog, so the previous
        // case's text must go before the new one is added and selected.
        data_.designations.Clear();
        data_.designations.AddString(c.designation, true);
        open(c.rows);
        // Messages pile up over the cases and opening may add some, so the count is taken after
        // open. A refusal must then add exactly one, even where a list breaks several rules.
        const std::size_t before = messages().size();
        const bool passed = dlg_->CheckStrokiMikros();
        EXPECT_EQ(passed, c.message == 0) << c.what;
        if (c.message) {
            ASSERT_EQ(messages().size(), before + 1) << c.what;
            EXPECT_EQ(messages().back(), orvw::orvw2String(c.message)) << c.what;
        } else {
            EXPECT_EQ(messages().size(), before) << c.what;
        }
        // The loop opens a dialog per case, so this one is destroyed and its pointer cleared
        // before the next open.
        orvw::DestroyModalDlg(dlg_);
        dlg_ = nullptr;
    }
}

TEST_F(EditorTest, TheFunctionTextIsCutToTenAndANewOneKept) {
    open({row(1), pins(2, 2, "1", "2"), row(2)});
    const std::size_t known = listOf(9960).size();
    setText(9960, "ABCDEFGHIJKL");
    // The check does more than judge the rows: when they pass, it also stores the function text
    // and adds a new one to the list and the file. The rows opened here must therefore be valid.
    ASSERT_TRUE(dlg_->CheckStrokiMikros());
    EXPECT_EQ(orvw::fieldText(data_.functionText), "ABCDEFGHIJ");
    EXPECT_EQ(listOf(9960).size(), known + 1);
    const auto file = plat::fs::readFile(funkPath());
    ASSERT_TRUE(file);
    // The last 15 characters are "ROM", CR LF and the ten letters (3 + 2 + 10). The line break is
    // written before the new text, and none follows it.
    EXPECT_EQ(file->substr(file->size() - 15), "ROM\r\nABCDEFGHIJ");
    // A known text is not written again; without a writable system folder nothing is.
    setText(9960, "&");
    ASSERT_TRUE(dlg_->CheckStrokiMikros());
    orvw::theApp.m_bSysWritable = 0;
    setText(9960, "XYZ");
    ASSERT_TRUE(dlg_->CheckStrokiMikros());
    EXPECT_EQ(plat::fs::readFile(funkPath()), file);
    // The two additions are the cut text and "XYZ"; "&" was known already. A folder that is not
    // writable keeps a text out of the file but not out of the list.
    EXPECT_EQ(listOf(9960).size(), known + 2);
}

TEST_F(EditorTest, WithoutTheFunctionFileTheEditorWarnsAndOffersOne) {
    // The file has to be gone before open, because the texts are read while the dialog opens.
    ASSERT_TRUE(plat::fs::removeFile(funkPath()));
    open();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], orvw::orvw2String(20208));
    EXPECT_EQ(listOf(9960), (std::vector<std::string>{"1"}));
}

TEST_F(EditorTest, OkChoosesThePartsKeepsTheLabelsAndWritesTheWords) {
    open({row(1), pins(2, 2, "1", "2"), row(2)});
    select(1);
    // The numbers 3 and 4 differ from the 1 and 2 in use, and inserting below row 1 keeps the
    // lower boundary last, so the checks of OK pass.
    setText(9920, "3");
    setText(9922, "4");
    setText(9921, "A");
    command(9908);
    click(9953);  // the cycle off
    command(1);
    EXPECT_EQ(dlg_->dialog().result(), pw::IDOK);
    EXPECT_EQ(words_[orvw2::kWordCycle], 0u);
    EXPECT_EQ(words_[orvw2::kWordLeftExtra], 1u);
    // One upper and lower boundary pair is one part, chosen without the part dialog being answered
    // here.
    EXPECT_EQ(std::int32_t{parts_.partCount}, 1);
    ASSERT_EQ(parts_.partItems.size(), 1u);
    EXPECT_TRUE(parts_.partItems[0].IsChecked());
    EXPECT_EQ(data_.inLabels.GetSelString(), "A");
    // The label went into the input history.
    const auto history = plat::fs::readFile(orvw::theApp.m_strSysPath + "11302_1.ept");
    ASSERT_TRUE(history);
    EXPECT_EQ(*history, "A");
}

TEST_F(EditorTest, ThePreviewFollowsTheRowsAndTheGraphicsCheck) {
    open();
    // "Графика" is off by default here: no window, but the group is built all the same.
    pw::SendMessage(dlg_->GetHandle(), pw::WM_SHOWWINDOW, 1, 0);
    EXPECT_TRUE(preview_->calls.empty());
    command(9901);
    // The group exists although no preview window has been created.
    EXPECT_NE(dlg_->previewGroup(), 0u);
    click(9957);  // on
    ASSERT_FALSE(preview_->calls.empty());
    EXPECT_EQ(preview_->calls[0].rfind("create ", 0), 0u);
    // The last eight characters are compared, as the text between them and "create " is not fixed
    // by this test.
    EXPECT_EQ(preview_->calls[0].substr(preview_->calls[0].size() - 8), " 11302 0");
    const std::size_t before = preview_->groups.size();
    command(9908);
    command(9902);
    // One group is handed over per row command, so two commands add two.
    EXPECT_EQ(preview_->groups.size(), before + 2);
    EXPECT_NE(preview_->groups.back(), 0u);
    // The function text's change redraws through the posted "Графика" command.
    const std::uint32_t group = dlg_->previewGroup();
    pw::Control* f = pw::controlOf(dlg_->GetDlgItem(9960));
    ASSERT_NE(f, nullptr);
    f->setText(dlg_->GetDlgItem(9960), "&", true);
    pw::Msg m;
    while (pw::PeekMessage(&m, 0, 0, 0, pw::PM_REMOVE)) pw::DispatchMessage(m);
    EXPECT_NE(dlg_->previewGroup(), group);
    command(9912);
    // With no rows left the preview receives 0, meaning no group, while its window stays until the
    // check is turned off.
    EXPECT_EQ(preview_->groups.back(), 0u);
    click(9957);  // off
    EXPECT_EQ(preview_->calls.back(), "deleted");
}

TEST_F(EditorTest, EditingAPlacedMicrochipTurnsTheCycleOff) {
    // Set before open, since the dialog takes the state of the cycle check while it opens.
    orvw::theApp.m_refMacroEdit = 1;
    open({row(1), pins(2, 2, "1", "2"), row(2)});
    EXPECT_FALSE(checked(9953));
    EXPECT_FALSE(pw::IsWindowEnabled(dlg_->GetDlgItem(9953)));
}

}  // namespace
}  // namespace miked

namespace miked {
namespace {

TEST_F(EditorTest, TheStyleSheetGivenUpKeepsTheStyle) {
    open({row(1), pins(2, 2, "1", "2"), row(2)});
    const orvw::StilData before = style_;
    std::vector<int> sheets;
    // The handler must be in place before the command, which runs the sheet to its end before
    // returning.
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        sheets.push_back(v.templateId);
        return plat::user::DialogAction{};
    };
    command(9913);
    EXPECT_FALSE(sheets.empty());  // the microchip style's sheet was shown
    // Comparing the bytes covers the whole style without naming its fields.
    EXPECT_EQ(std::memcmp(&style_, &before, sizeof before), 0);
}

}  // namespace
}  // namespace miked
