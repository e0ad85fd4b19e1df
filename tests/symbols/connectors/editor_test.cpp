// The connector table's editor: its list of rows and their commands, the enabling rules, the
// style change, copy and restore, the live preview, the cell editor with its pick list and the
// drawing of a list row. The dialog runs modeless; its sub-dialogs are answered by the person.
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "connectors/par_win_tabl_raz.h"
#include "connectors/tabl_razem_draw.h"
#include "dialogs/dialog_baza.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "support/fixed_text.h"
#include "tests/symbols/connectors/tabl_raz_fixture.h"
#include "tests/symbols/recording_preview.h"
#include "text/text.h"
#include "user/actions.h"
#include "win/control.h"
#include "win/gdi.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window.h"

namespace conntest {
namespace {

namespace act = plat::user::act;
namespace pw = plat::win;
using plat::host::joinLines;
using plat::text::cp;

// Runs the table editor on a small table of three columns and drives it by window messages, while
// a scripted person answers the dialogs it opens. The texts exist twice: in the dialog's list,
// which rows() reads, and in columns_, which cellsOf() reads. Row commands change the list alone;
// copy and OK carry it into columns_, and restore carries columns_ back into the list. SetUp puts
// in the recording preview before a test calls open(), and TearDown destroys the dialog while the
// fixture members it was given pointers to still exist.
class TablRazEditor : public TablRazFixture {
  protected:
    void SetUp() override {
        TablRazFixture::SetUp();
        orvw::theApp.m_pVievWnd.reset();
        preview_ = std::make_shared<symboltest::PreviewLog>();
        // The factory has to be replaced before a dialog opens. The log is shared between the
        // fixture and the preview window, so a test can still read it after the window has been
        // deleted.
        overrides_.put(orvw::appModules().newPreviewWindow, [log = preview_] {
            return std::make_unique<symboltest::RecordingPreview>(log);
        });
        makeStyle3();
        style_ = style3();
    }
    void TearDown() override {
        // dlg_ is null when a test never got as far as open(). The dialog goes first, before the
        // preview window and the base fixture are cleaned up.
        if (dlg_) orvw::DestroyModalDlg(dlg_);
        dlg_ = nullptr;
        orvw::theApp.m_pVievWnd.reset();
        TablRazFixture::TearDown();
    }

    // Fills the members anew and passes their addresses to the dialog, so what the dialog stores
    // can be read from columns_, options_ and style_. Row 1 holds 1a, 1b, 1c, row 2 holds 2a, 2b,
    // 2c, and so on. A failed ASSERT leaves this function but not the test that called it.
    void open(int rows, bool graphics = false) {
        columns_ = columns3(rows);
        options_ = orvw2::OpcTablRazem{};
        options_.graphicsWindow = graphics ? 1 : 0;
        descriptor_ = orvw2::TablRazemDescriptor(&options_);
        dlg_ = new orvw2::TParWinTablRaz(&columns_, &descriptor_, &style_);
        ASSERT_TRUE(dlg_->Create());
    }
    // Sends the command straight to the dialog without touching a control, so it arrives even
    // where the button would be disabled. That is how the guards inside the commands are reached.
    void command(int id) {
        pw::SendMessage(dlg_->GetHandle(), pw::WM_COMMAND, pw::MAKEWPARAM(id, 0), 0);
    }
    // Unlike command(), this goes through the control itself, so a check box or radio button
    // changes its state as it does under a real click.
    void click(int id) { pw::SendMessage(dlg_->GetDlgItem(id), pw::BM_CLICK); }
    void select(int row) { dlg_->list().setCurrent(row); }
    bool enabled(int id) {
        // The enabling rules run first, as the window would otherwise still show the state from
        // before the last change.
        dlg_->dialog().runEnablers();
        return pw::IsWindowEnabled(dlg_->GetDlgItem(id));
    }
    // Reads the box as it is and does not run the enabling rules. A test that expects a rule to
    // clear the box must call enabled() beforehand.
    bool checked(int id) {
        return pw::SendMessage(dlg_->GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
    }
    // One string a row, the number and the three data cells joined by bars, as in "2|2a|2b|2c".
    // The column count is fixed at 3, so it suits a list of three columns or one without rows.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        const auto& items = dlg_->list().items();
        for (int r = 0; r < static_cast<int>(items.rows.size()); ++r) {
            std::string line = items.text(r, 0);
            for (int c = 1; c <= 3; ++c) line += "|" + items.text(r, c);
            out.push_back(line);
        }
        return out;
    }
    static std::vector<std::string> cellsOf(const orvw::TablRazColumns& c, int k) {
        return c[k].cells;
    }

    std::shared_ptr<symboltest::PreviewLog> preview_;
    // The dialog gets the address of this copy, and a style chosen on the sheet is written back
    // into it.
    orvw::StilData style_{};
    // The stored table, which lags behind the list until a copy, an OK or a change of style.
    orvw::TablRazColumns columns_;
    orvw2::OpcTablRazem options_;
    // Built over options_, so that an accepted dialog leaves its settings there.
    orvw::ParWinOpcData descriptor_{};
    orvw2::TParWinTablRaz* dlg_ = nullptr;
};

using Rows = std::vector<std::string>;

TEST_F(TablRazEditor, OpensWithTheRowsNumberedUnderTheStylesColumns) {
    open(4);
    EXPECT_EQ(rows(), (Rows{"1|1a|1b|1c", "2|2a|2b|2c", "3|3a|3b|3c", "4|4a|4b|4c"}));
    EXPECT_EQ(dlg_->list().items().columns, (Rows{cp("№"), "N", "Wire", " (5)"}));
    EXPECT_EQ(dlg_->list().widths(), (std::vector<int>{30, 10, 20, 15}));
    // The style's alignment 0 stays 0 and 2 stays 2, while any other value counts as 1. The number
    // column does not follow the style and stays 0.
    const int header = style_.tablRazem.headerFont.align == 0   ? 0
                       : style_.tablRazem.headerFont.align == 2 ? 2
                                                                : 1;
    EXPECT_EQ(dlg_->list().aligns(), (std::vector<int>{0, header, header, header}));
    // columnCount() leaves out the number column: 3 here, while the list has 4 headings.
    EXPECT_EQ(dlg_->list().columnCount(), 3);
    EXPECT_TRUE(dlg_->restoreEnabled());
    // -1 means that no row is current, which is why up, down and delete are disabled below, while
    // OK needs nothing but rows.
    EXPECT_EQ(dlg_->list().current(), -1);
    EXPECT_FALSE(enabled(9906));
    EXPECT_FALSE(enabled(9907));
    EXPECT_FALSE(enabled(9908));
    EXPECT_TRUE(enabled(1));
}

TEST_F(TablRazEditor, UpAndDownFollowTheCurrentRowAndDeleteLeavesItsNeighbourCurrent) {
    open(4);
    select(0);
    EXPECT_FALSE(enabled(9906)) << "up on the first row";
    EXPECT_TRUE(enabled(9907));
    select(3);
    EXPECT_TRUE(enabled(9906));
    EXPECT_FALSE(enabled(9907)) << "down on the last row";
    // With row index 3 deleted no row follows, so the one before it, index 2, becomes current. A
    // deletion further up keeps the index, which then holds the next row, as in the fourth case
    // below.
    command(9908);
    EXPECT_EQ(rows(), (Rows{"1|1a|1b|1c", "2|2a|2b|2c", "3|3a|3b|3c"}));
    EXPECT_EQ(dlg_->list().current(), 2) << "row 3 is current after row 4 went";

    // Rows are given by index from 0, while the first cell shows numbers from 1. A move carries
    // the cells and the current row along but leaves the numbers in order: index 1 moved up gives
    // "1|2a|2b|2c" and current 0.
    const struct {
        int current;
        int command;
        Rows after;
        int currentAfter;
    } cases[] = {
        {1, 9906, {"1|2a|2b|2c", "2|1a|1b|1c", "3|3a|3b|3c"}, 0},
        {0, 9907, {"1|2a|2b|2c", "2|1a|1b|1c", "3|3a|3b|3c"}, 1},
        {2, 9906, {"1|1a|1b|1c", "2|3a|3b|3c", "3|2a|2b|2c"}, 1},
        {1, 9908, {"1|1a|1b|1c", "2|3a|3b|3c"}, 1},
        {0, 3102, {"1|1a|1b|1c", "2|2a|2b|2c", "3|3a|3b|3c"}, 0},  // up on row 1: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.current << " command " << c.command);
        // The list is refilled by hand, as the case before has reordered or shortened it.
        // Inserting at -1 appends and returns the new index; cell k goes to list column k + 1
        // because column 0 holds the number, so row 1 gets 1a, 1b, 1c.
        dlg_->list().items().rows.clear();
        for (int r = 0; r < 3; ++r) {
            const std::string n = std::to_string(r + 1);
            const int row = dlg_->list().items().insert(-1, n);
            for (int k = 0; k < 3; ++k)
                dlg_->list().items().setText(row, k + 1, n + std::string(1, 'a' + k));
        }
        select(c.current);
        command(c.command);
        EXPECT_EQ(rows(), c.after);
        EXPECT_EQ(dlg_->list().current(), c.currentAfter);
    }
    command(9909);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(enabled(1)) << "no OK for a table without rows";
    EXPECT_FALSE(enabled(9904));
    EXPECT_FALSE(enabled(9909));
}

TEST_F(TablRazEditor, AddingThreeCopiesAfterTheCurrentRowRenumbersTheRows) {
    open(2);
    select(0);
    // The actions are taken in this order within one dialog: after the current row, copy its
    // cells, three times, OK. The copies become rows 2 to 4, and the old row 2 moves to number 5.
    person_->dialog({act::radio(9973), act::check(9951, 1), act::edit(9920, "3"), act::ok()});
    command(9905);
    EXPECT_EQ(rows(), (Rows{"1|1a|1b|1c", "2|1a|1b|1c", "3|1a|1b|1c", "4|1a|1b|1c", "5|2a|2b|2c"}));
    // Before the current row, empty; and at the end without a current row.
    select(4);
    // Neither copying nor a count is answered here, and one empty row comes in. It takes index 4,
    // and the row that was current moves down to index 5.
    person_->dialog({act::radio(9972), act::ok()});
    command(9905);
    EXPECT_EQ(rows()[4], "5|||");
    EXPECT_EQ(rows()[5], "6|2a|2b|2c");
    select(-1);
    // Six rows stand in the list, and with no current row the two new ones go behind them, which
    // makes eight.
    person_->dialog({act::edit(9920, "2"), act::ok()});
    command(3101);
    ASSERT_EQ(rows().size(), 8u);
    EXPECT_EQ(rows()[7], "8|||");
    // Cancelled: nothing changes.
    person_->dialog(act::cancel());
    command(9905);
    EXPECT_EQ(rows().size(), 8u);
    // Nothing is left of the scripted answers, so each of the commands did open its dialog and use
    // up what was meant for it.
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(TablRazEditor, ContactNumbersCountDownWithTheirPrefixAndAppendTheRowsTheyNeed) {
    open(3);
    // Start 10, end 7, from row 2, replacing, "X" after the number, in the column "Wire".
    person_->dialog({act::radio(9973), act::edit(9920, "X"), act::edit(9921, "10"),
                     act::edit(9922, "7"), act::edit(9923, "2"), act::select(9960, 1), act::ok()});
    command(9901);
    // 10 down to 7 makes four numbers. Starting at row 2 they replace the Wire cells of rows 2 and
    // 3, and the last two need new rows 4 and 5, whose other cells stay empty.
    EXPECT_EQ(rows(), (Rows{"1|1a|1b|1c", "2|2a|10X|2c", "3|3a|9X|3c", "4||8X|", "5||7X|"}));
    // Inserting 1 to 2 before row 1, the prefix alone.
    person_->dialog({act::radio(9974), act::edit(9920, "K"), act::radio(9976), act::edit(9921, "1"),
                     act::edit(9922, "2"), act::edit(9923, "1"), act::select(9960, 0), act::ok()});
    command(3106);
    // The range 1 to 2 still sets how many rows are inserted, two, though their texts carry no
    // number: 5 + 2 = 7, and the former first row is now the third.
    ASSERT_EQ(rows().size(), 7u);
    EXPECT_EQ(rows()[0], "1|K||");
    EXPECT_EQ(rows()[1], "2|K||");
    EXPECT_EQ(rows()[2], "3|1a|1b|1c");
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(TablRazEditor, ChangingTheStyleAsksFirstAndThenTakesTheStyleSheetsChoice) {
    open(2);
    // No: nothing changes, the sheet does not open.
    std::string question;
    // The question's text can be read only while its window is open, so it is picked up inside the
    // handler. Template 1001 is the question; cancelling is the answer to whatever dialog comes.
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        if (v.templateId == 1001)
            question = pw::GetWindowText(pw::GetDlgItem(pw::GetActiveWindow(), 9941));
        return act::cancel();
    };
    command(9902);
    EXPECT_EQ(
        question,
        cp("Внимание!\nПри изменениии стиля все строки\nтаблицы будут удалены.\nПРОДОЛЖИТЬ?"));
    // A single dialog was shown, so the refusal stopped the command before the style sheet.
    ASSERT_EQ(person_->askedOf<plat::user::DialogView>().size(), 1u) << "no sheet";
    EXPECT_EQ(rows().size(), 2u);
    // The handler is taken away so that the queued answers below are the ones used.
    person_->onDialog = nullptr;
    // Yes, and the sheet cancelled: nothing changes.
    person_->dialog({act::ok(), act::cancel()});
    command(9902);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(dlg_->list().columnCount(), 3);
    // Yes, and the system style chosen on the sheet: the rows go, the columns follow it.
    makeCurrent("");
    person_->dialog({act::ok(), act::ok()});
    command(3107);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(dlg_->list().columnCount(), 1);
    EXPECT_EQ(columns_.GetItemsInContainer(), 1);
    // Two headings for one data column, as the number column is always there. The old style's
    // cells cannot be brought back, so restore is off.
    EXPECT_EQ(dlg_->list().items().columns.size(), 2u);
    EXPECT_FALSE(dlg_->restoreEnabled());
    orvw::StilData system;
    orvw::InitStil(&system, orvw::kStilTablRazem);
    // The names are compared as text against a freshly initialised system style, which shows that
    // the choice reached the caller's style_ and not just the dialog.
    EXPECT_EQ(std::string(orvw::fieldText(style_.name)), std::string(orvw::fieldText(system.name)));
}

TEST_F(TablRazEditor, WithoutRowsTheStyleChangesWithoutAQuestion) {
    open(0);
    makeCurrent("");
    person_->dialog(act::ok());
    command(9902);
    // Exactly one dialog and not template 1001: with no rows to lose, the command goes straight to
    // the style sheet.
    ASSERT_EQ(person_->askedOf<plat::user::DialogView>().size(), 1u);
    EXPECT_NE(person_->askedOf<plat::user::DialogView>()[0].templateId, 1001) << "the sheet";
    EXPECT_EQ(dlg_->list().columnCount(), 1);
}

TEST_F(TablRazEditor, CopyStoresTheRowsIntoTheColumnsAndRestoreBringsThemBack) {
    open(3);
    select(0);
    command(9908);
    EXPECT_EQ(cellsOf(columns_, 0), (Rows{"1a", "2a", "3a"})) << "the columns wait for a copy";
    command(3110);
    EXPECT_EQ(cellsOf(columns_, 0), (Rows{"2a", "3a"}));
    EXPECT_EQ(cellsOf(columns_, 2), (Rows{"2c", "3c"}));
    command(9909);
    EXPECT_TRUE(enabled(3111) || dlg_->restoreEnabled());
    command(3111);
    // Restore brings back what the last copy stored, rows 2a and 3a, and not the three rows the
    // dialog was opened with. They are numbered from 1 again.
    EXPECT_EQ(rows(), (Rows{"1|2a|2b|2c", "2|3a|3b|3c"}));
}

TEST_F(TablRazEditor, PinPointsNeedOnePartAndNoHostTable) {
    open(2);
    EXPECT_TRUE(enabled(9956));
    EXPECT_TRUE(checked(9956));
    pw::SetWindowText(dlg_->GetDlgItem(9920), "3");
    // The order matters: enabled() runs the rules, and it is those that clear the box which
    // checked() reads next.
    EXPECT_FALSE(enabled(9956));
    EXPECT_FALSE(checked(9956)) << "switched off as well";
    // One part again lifts the first condition, so that the click on 9951 below tests the second
    // one by itself.
    pw::SetWindowText(dlg_->GetDlgItem(9920), "1");
    EXPECT_TRUE(enabled(9956));
    click(9951);
    EXPECT_FALSE(enabled(9956));
    EXPECT_FALSE(enabled(9955)) << "equal widths belong to the horizontal layout";
    click(9954);
    EXPECT_TRUE(enabled(9955));
}

TEST_F(TablRazEditor, OkStoresTheRowsAndTheOptionsAndAnInvalidPartCountKeepsTheDialog) {
    open(2);
    select(0);
    // The deleted row is the mark for the checks below: as long as columns_ still begins with 1a,
    // nothing has been stored.
    command(9908);
    pw::SetWindowText(dlg_->GetDlgItem(9920), "0");
    command(1);
    EXPECT_TRUE(pw::IsWindow(dlg_->GetHandle())) << "0 parts is refused";
    EXPECT_EQ(cellsOf(columns_, 0), (Rows{"1a", "2a"})) << "nothing stored on a refused OK";
    pw::SetWindowText(dlg_->GetDlgItem(9920), "2");
    click(9975);
    command(1);
    EXPECT_EQ(cellsOf(columns_, 0), (Rows{"2a"}));
    EXPECT_EQ(std::string(options_.columnGroups), "2");
    // The two fields belong to one radio group, so choosing 9975 must set the one and clear the
    // other.
    EXPECT_EQ(options_.headerNone, 1u);
    EXPECT_EQ(options_.headerTop, 0u);
}

// ---- the preview

TEST_F(TablRazEditor, ThePreviewDrawsTheListAsItStandsAndOnePartForAnUnreadableCount) {
    open(3, true);
    pw::ShowWindow(dlg_->GetHandle(), pw::SW_SHOW);
    ASSERT_FALSE(preview_->calls.empty());
    // rfind with position 0 tests for a beginning: the first call logged has to be the creation of
    // the window.
    EXPECT_EQ(preview_->calls.front().rfind("create ", 0), 0u);
    ASSERT_NE(dlg_->previewGroup(), 0u);
    const auto drawnOf = [](std::uint32_t group) {
        return joinLines(plat::host::dumpGroup(plat::host::model(), group));
    };
    // Draws the table directly into a group of its own and returns its dump, to be compared with
    // the preview's group. The preview draws without the left cursor, first-row base and pin point
    // options, so they are set to 0 here too. The style area is copied because DrawTablRazem takes
    // a pointer it could write through.
    const auto expected = [&](const orvw::TablRazColumns& cells, const char* parts,
                              std::uint32_t horizontal) {
        orvw2::OpcTablRazem o;
        o.cursorLeft = o.baseOnFirstRow = o.withPinPoints = 0;
        o.horizontal = horizontal;
        std::strcpy(o.columnGroups, parts);
        orvw::StilTablRazem area = style_.tablRazem;
        // Hot points are off for this drawing and on again afterwards. Otherwise the comparison
        // itself would fill the object's points, which the test expects to be empty at the end.
        HP_SetYesNoAddHotPoint(false);
        const std::uint32_t g = NewGroup(1);
        orvw2::DrawTablRazem(cells, &area, o);
        EndGroup();
        HP_SetYesNoAddHotPoint(true);
        const std::string out = drawnOf(g);
        // The dump is taken first, since the group is emptied here so that the comparison drawing
        // does not stay in the model.
        ClearGroup(g);
        return out;
    };
    EXPECT_EQ(drawnOf(dlg_->previewGroup()), expected(columns3(3), "1", 0));
    // A row deleted: drawn again from the list, before any copy.
    select(0);
    command(9908);
    // columns_ cannot serve as the expected table, as it still holds three rows. A fresh one loses
    // its first cell in each column instead.
    orvw::TablRazColumns two = columns3(3);
    for (auto& c : two) c.cells.erase(c.cells.begin());
    EXPECT_EQ(drawnOf(dlg_->previewGroup()), expected(two, "1", 0));
    // Three parts, horizontal; then a count of 0 draws one part.
    pw::SetWindowText(dlg_->GetDlgItem(9920), "3");
    click(9954);
    EXPECT_EQ(drawnOf(dlg_->previewGroup()), expected(two, "3", 1));
    pw::SetWindowText(dlg_->GetDlgItem(9920), "0");
    // The count 0 that OK would refuse draws here as one part, and the horizontal layout set
    // before is kept.
    EXPECT_EQ(drawnOf(dlg_->previewGroup()), expected(two, "1", 1));
    EXPECT_TRUE(obj_->m_hp.points.empty()) << "the preview collects no hot points";
    // Off: the window goes and nothing is drawn any more.
    click(9953);
    EXPECT_EQ(preview_->calls.back(), "deleted");
}

// ---- the cell editor

class TablRazCellEditor : public TablRazEditor {
  protected:
    // The cursor over cell (row, column) of the list, and a double click there.
    void doubleClick(int row, int column) {
        // The message carries position 0, so the cell is found from the cursor. That is why a
        // point 3 pixels inside the cell is converted to screen coordinates and the cursor set
        // there before the message is sent; the queue is then emptied so that posted work is done
        // when the test looks.
        const pw::HWND list = dlg_->GetDlgItem(9938);
        const pw::Rect r = dlg_->list().cellRect(row, column);
        const pw::Point at = pw::ClientToScreen(list, {r.left + 3, r.top + 3});
        pw::SetCursorPos(at.x, at.y);
        pw::SendMessage(list, pw::WM_LBUTTONDBLCLK, 0, 0);
        pw::pumpMessages();
    }
    // The system path ends in a backslash of its own, so the file name follows directly.
    std::string pickPath() const { return orvw::theApp.m_strSysPath + "orvw_mtr.ept"; }
    // The items of combo 9960 of the active dialog.
    static Rows comboItems() {
        Rows out;
        // To be called from within a dialog handler, while the cell editor is the active window.
        // Without such a combo the result is empty.
        pw::Control* c = pw::controlOf(pw::GetDlgItem(pw::GetActiveWindow(), 9960));
        for (int i = 0; c && i < c->items.count(); ++i) out.push_back(c->items.at(i).text);
        return out;
    }
};

TEST_F(TablRazCellEditor, ADoubleClickEditsTheCellUnderTheCursorWithTheColumnsTextsOffered) {
    open(3);
    // Column 2 now reads 1b, 2b, 1b, from which the combo should offer 1b and 2b.
    dlg_->list().items().setText(2, 2, "1b");  // a repeated text is offered once
    Rows offered;
    std::string shown;
    std::vector<int> faces;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        if (v.templateId != 10917) return std::nullopt;
        // The handler is asked twice for one editor. An empty offered marks the first time, when
        // the state of the dialog is noted and the new text typed; the second time it confirms
        // with OK.
        if (offered.empty()) {
            offered = comboItems();
            const pw::HWND d = pw::GetActiveWindow();
            faces = {pw::controlOf(pw::GetDlgItem(d, 1))->picture,
                     pw::controlOf(pw::GetDlgItem(d, 2))->picture};
            shown = pw::GetWindowText(pw::GetDlgItem(pw::GetActiveWindow(), 9960));
            return act::edit(9960, "W7");
        }
        return act::ok();
    };
    doubleClick(1, 2);
    EXPECT_EQ(offered, (Rows{"1b", "2b"}));
    EXPECT_EQ(shown, "2b");
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0], 9994) << "OK has its picture";
    EXPECT_EQ(faces[1], 9993) << "Cancel has its picture";
    EXPECT_EQ(rows()[1], "2|2a|W7|2c");
    EXPECT_EQ(cellsOf(columns_, 1)[1], "2b") << "the columns wait for a copy";
    // A click on a row selects it; a second click on it, now current, edits the cell.
    person_->onDialog = nullptr;
    person_->dialog({act::edit(9960, "Q"), act::ok()});
    const pw::HWND list = dlg_->GetDlgItem(9938);
    const pw::Rect cell = dlg_->list().cellRect(2, 3);
    const pw::Point at = pw::ClientToScreen(list, {cell.left + 2, cell.top + 2});
    pw::SetCursorPos(at.x, at.y);
    // A mouse message packs its position into one value, y in the high 16 bits and x in the low
    // 16. The cursor was set to the same point, so both agree on the cell.
    const auto where = static_cast<pw::LPARAM>((cell.top + 2) << 16 | (cell.left + 2));
    pw::SendMessage(list, pw::WM_LBUTTONDOWN, 0, where);
    pw::pumpMessages();
    EXPECT_EQ(dlg_->list().current(), 2);
    // The two are the text and the OK of the first editor, so this click has selected the row and
    // opened nothing.
    EXPECT_EQ(person_->askedOf<plat::user::DialogView>().size(), 2u) << "no editor yet";
    pw::SendMessage(list, pw::WM_LBUTTONDOWN, 0, where);
    pw::pumpMessages();
    EXPECT_EQ(rows()[2], "3|3a|1b|Q");
    // Column 0 and a point below the rows edit nothing.
    doubleClick(0, 0);
    doubleClick(7, 1);
    EXPECT_EQ(person_->askedOf<plat::user::DialogView>().size(), 4u) << "no editor opened";
}

// The cell under the cursor spans its column from its left edge to the pixel before the next
// column: a double click on either edge of a data column edits that column's cell, one on the
// last pixel of column 0 or right of the last column edits nothing.
TEST_F(TablRazCellEditor, ACellRunsFromItsColumnsLeftEdgeToThePixelBeforeTheNext) {
    open(3);
    const pw::HWND list = dlg_->GetDlgItem(9938);
    const struct {
        const char* what;
        int column;
        bool rightEdge;
        int edited;  // the list column edited; 0: none
    } cases[] = {
        {"left edge of column 1", 1, false, 1}, {"right edge of column 1", 1, true, 1},
        {"left edge of column 2", 2, false, 2}, {"right edge of column 2", 2, true, 2},
        {"left edge of column 3", 3, false, 3}, {"right edge of column 3", 3, true, 3},
        {"right edge of column 0", 0, true, 0}, {"right of the last column", 4, false, 0},
    };
    std::size_t dialogs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rows before = rows();
        // Answers are queued just where an editor should open; left over, they would be taken by a
        // later case and hide its failure.
        if (c.edited) person_->dialog({act::edit(9960, "E"), act::ok()});
        const pw::Rect cell = dlg_->list().cellRect(0, c.column);
        // right is the first pixel past the cell, so its last own pixel is right - 1. With widths
        // 30, 10, 20 and 15 column 1 runs from 30 to 39, and column 4 stands for the first pixel
        // beyond the last column.
        const int x = c.rightEdge ? cell.right - 1 : cell.left;
        const pw::Point at = pw::ClientToScreen(list, {x, cell.top + 3});
        pw::SetCursorPos(at.x, at.y);
        pw::SendMessage(list, pw::WM_LBUTTONDBLCLK, 0, 0);
        pw::pumpMessages();
        // The cell editor asks twice: for the text and for OK.
        if (c.edited) dialogs += 2;
        EXPECT_EQ(person_->askedOf<plat::user::DialogView>().size(), dialogs);
        Rows after = before;
        // Splits the first row at its bars and replaces the edited cell. Index 0 is the row
        // number, so list column and index agree; an E from an earlier case is already part of
        // before.
        if (c.edited) {
            std::vector<std::string> cells;
            std::string field;
            for (std::istringstream in(after[0]); std::getline(in, field, '|');)
                cells.push_back(field);
            cells[static_cast<std::size_t>(c.edited)] = "E";
            after[0] = cells[0] + "|" + cells[1] + "|" + cells[2] + "|" + cells[3];
        }
        EXPECT_EQ(rows(), after);
    }
}

TEST_F(TablRazCellEditor, ThePickListAddsAndOffersTheFilesLinesWithoutEmptyOnes) {
    open(1);
    ASSERT_TRUE(plat::fs::writeFileAtomic(pickPath(), "A1\r\n\r\nB2"));
    std::vector<plat::user::PopupQuestion> menus;
    person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        menus.push_back(q);
        return 11;  // the second item
    };
    // One editor session: type Z9, append it twice, open the pick list, confirm. The second append
    // finds Z9 in the file and adds nothing.
    person_->dialog(
        {act::edit(9960, "Z9"), act::press(9902), act::press(9902), act::press(9901), act::ok()});
    doubleClick(0, 1);
    EXPECT_EQ(plat::fs::readFile(pickPath()).value_or(""), "A1\r\n\r\nB2\r\nZ9")
        << "appended once, after a line break";
    ASSERT_EQ(menus.size(), 1u);
    // The file has four lines by now, but the blank one is left out, and Z9 is offered at once
    // because the list is read after the append.
    ASSERT_EQ(menus[0].items.size(), 3u);
    EXPECT_EQ(menus[0].items[0].text, "A1");
    EXPECT_EQ(menus[0].items[1].text, "B2");
    EXPECT_EQ(menus[0].items[2].text, "Z9");
    // The picked B2 has replaced the typed Z9 in the edit field, and it is B2 that OK stores.
    EXPECT_EQ(rows()[0], "1|B2|1b|1c");
}

TEST_F(TablRazCellEditor, AnEmptyOrMissingPickListOnlyBeepsAndAnAppendCreatesTheFile) {
    plat::fs::removeFile(pickPath());
    EXPECT_TRUE(orvw2::ReadTablRazPickList(pickPath()).empty());
    // An empty text is refused before the file is touched, so none is created.
    EXPECT_FALSE(orvw2::AppendTablRazPickList(pickPath(), ""));
    EXPECT_FALSE(plat::fs::exists(pickPath()));
    EXPECT_TRUE(orvw2::AppendTablRazPickList(pickPath(), std::string(40, 'q')));
    EXPECT_EQ(plat::fs::readFile(pickPath()).value_or(""), std::string(29, 'q'))
        << "its first 29 characters, no line break after it";
    // These 29 letters equal the shortened line already stored, so they count as a repetition and
    // the append reports false.
    EXPECT_FALSE(orvw2::AppendTablRazPickList(pickPath(), std::string(29, 'q')));
    // The 16th item begins a second column of the menu.
    std::string many;
    for (int i = 0; i < 20; ++i) many += "v" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(plat::fs::writeFileAtomic(pickPath(), many));
    // All 20 lines are read, and the line break after the last one does not add an empty item.
    EXPECT_EQ(orvw2::ReadTablRazPickList(pickPath()).size(), 20u);
}

// ---- drawing a row

TEST_F(TablRazEditor, ARowIsDrawnCellByCellShortenedAndAlignedInItsColumns) {
    open(2);
    dlg_->list().items().setText(0, 0, "123456");
    dlg_->list().items().setText(0, 1, "a");
    dlg_->list().items().setText(0, 2, "b");
    dlg_->list().items().setText(0, 3, "a text far too long");
    using Kind = pw::DrawnOp::Kind;
    // The request is filled in by hand for row 0 and drawn on a recording surface. Its rectangle
    // is 75 pixels wide, the sum of the column widths 30, 10, 20 and 15.
    pw::DRAWITEMSTRUCT d;
    d.CtlID = 9938;
    d.itemID = 0;
    d.itemAction = pw::ODA_DRAWENTIRE;
    d.rcItem = {0, 15, 75, 30};
    pw::DrawingContext dc;
    d.hDC = dc.handle();
    orvw2::DrawTablRazRow(d, dlg_->list());
    // Every cell filled with its background, in column order.
    const auto fills = dc.surface().of(Kind::Fill);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].rect, (pw::Rect{0, 15, 30, 30})) << "column 0 is 30 pixels wide";
    EXPECT_EQ(fills[0].colour, pw::GetSysColor(pw::COLOR_BTNFACE));
    EXPECT_EQ(fills[1].colour, pw::GetSysColor(pw::COLOR_WINDOW));
    // Column 2 begins after the widths 30 + 10 = 40 and ends at 40 + 20 = 60.
    EXPECT_EQ(fills[2].rect.left, 40);
    EXPECT_EQ(fills[2].rect.right, 60);
    // The texts, each cut at its cell: the number shortened to 28 pixels with its dots, as
    // many of its figures kept as fit with them; of the text far too long for the 13 pixels of
    // column 3, its first letter and the dots, as the shortening never keeps less.
    const auto texts = dc.surface().of(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    // Measures on the surface the row was drawn on, so that the widths compared below belong to
    // the same font.
    const auto wide = [&](const std::string& text) {
        pw::Size size;
        pw::GetTextExtentPoint32(dc.handle(), text, &size);
        return size.cx;
    };
    const std::size_t kept = texts[0].text.size() - 3;
    ASSERT_GE(texts[0].text.size(), 4u) << texts[0].text;
    EXPECT_EQ(texts[0].text, std::string("123456").substr(0, kept) + "...");
    // The two checks together pin down the cut: the kept figures with their dots fit into 28
    // pixels, the column's 30 less the margin of 2, and one figure more would not.
    EXPECT_LE(wide(texts[0].text), 28);
    EXPECT_GT(wide(std::string("123456").substr(0, kept + 1) + "..."), 28);
    EXPECT_EQ(texts[3].text, "a...");
    EXPECT_EQ(texts[0].rect.left, 2) << "the number left, 2 pixels in";
    EXPECT_EQ(texts[1].text, "a");
    EXPECT_EQ(texts[1].align, pw::TA_CENTER);
    EXPECT_EQ(texts[1].rect.left, 32) << "centred as column N's texts are";
    EXPECT_EQ(texts[2].rect.left, 42) << "left, 2 pixels in, as the wire's texts are";
    EXPECT_EQ(texts[1].rect.top, 16) << "one pixel below the row's top";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i].clipped) << i;
        // The clip is the full cell that was filled, so even the "a..." that may be wider than
        // column 3 cannot run into its surroundings.
        EXPECT_EQ(texts[i].clip, fills[i].rect) << i;
        EXPECT_EQ(texts[i].colour, pw::GetSysColor(pw::COLOR_WINDOWTEXT)) << i;
    }
    EXPECT_TRUE(dc.surface().of(Kind::FocusRect).empty());
    // Without a state set, the first drawing had no focus frame. Now selection changes the colours
    // in all the cells, the number column included, and focus adds one frame round the whole row.
    d.itemState = pw::ODS_SELECTED | pw::ODS_FOCUS;
    pw::DrawingContext selected;
    d.hDC = selected.handle();
    orvw2::DrawTablRazRow(d, dlg_->list());
    const auto focus = selected.surface().of(Kind::FocusRect);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].rect, d.rcItem);
    for (const auto& c : selected.surface().of(Kind::Fill))
        EXPECT_EQ(c.colour, pw::GetSysColor(pw::COLOR_HIGHLIGHT));
    for (const auto& t : selected.surface().of(Kind::Text))
        EXPECT_EQ(t.colour, pw::GetSysColor(pw::COLOR_HIGHLIGHTTEXT));
}

// ---- reading and writing named texts

TEST_F(TablRazEditor, ReadingWithoutTheTextFileSaysSoAndChangesNothing) {
    open(2);
    plat::fs::removeFile(orvw::theApp.m_strSysPath + "orvw_tr.ept");
    command(9903);
    // One message box and no dialog: the missing file is noticed before a choice of texts is
    // offered, and the rows in the list stay as they were.
    ASSERT_EQ(messages(), 1u);
    EXPECT_EQ(person_->askedOf<plat::user::MessageBoxQuestion>()[0].text.rfind(
                  cp("Чтение невозможно, нет файла\nтекста таблицы разъема!"), 0),
              0u);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty());
}

}  // namespace
}  // namespace conntest
