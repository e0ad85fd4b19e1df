// The connector-table editor's small dialogs: the add-rows dialog and its record, the
// contact-numbering dialog with its column list, and the named texts of orvw_tr.ept written,
// read, listed by style and deleted, with the refusals and the faults that must leave the file
// whole; and the dialog over the file.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "connectors/tabl_raz_subdialogs.h"
#include "fs/fs.h"
#include "support/fixed_text.h"
#include "tests/entry/library_test.h"
#include "text/cp1251.h"
#include "user/actions.h"
#include "win/control.h"
#include "win/window.h"

namespace {

namespace act = plat::user::act;
namespace pw = plat::win;
using orvw2::TablRazTextResult;
using plat::user::DialogAction;
using plat::user::DialogView;

std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

// Rows as the editor's list view holds them: the row number, then the data cells.
pw::ListViewItems rowsOf(const std::vector<std::vector<std::string>>& cellsUtf8) {
    // insert with -1 puts the row at the end, and its number is the row count before the insert
    // plus one. Data cell c goes to list column c + 1, so {"1", "X1"} as the first row becomes
    // "1", "1", "X1".
    pw::ListViewItems rows;
    for (const auto& cells : cellsUtf8) {
        const int r = rows.insert(-1, std::to_string(rows.rows.size() + 1));
        for (std::size_t c = 0; c < cells.size(); ++c)
            rows.setText(r, static_cast<int>(c) + 1, cp(cells[c]));
    }
    return rows;
}

// Every row's texts, column 0 included, in Windows-1251 as the list keeps them.
std::vector<std::vector<std::string>> textsOf(const pw::ListViewItems& rows) {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : rows.rows) out.push_back(r.texts);
    return out;
}

// Answers a pointer into the view's own controls, which holds only as long as that view does, or
// nullptr when the view has no control of that id.
const plat::user::ControlView* controlIn(const DialogView& v, int id) {
    for (const auto& c : v.controls)
        if (c.id == id) return &c;
    return nullptr;
}

// A control that is absent from the view answers false just as a greyed one does.
bool enabledIn(const DialogView& v, int id) {
    const auto* c = controlIn(v, id);
    return c && c->enabled;
}

// Looks the control up in the window that is active now, so it has to be called from inside
// person_->onDialog, while the dialog under test is open. The tests use it for what they take from
// the control itself, such as the up-down range.
pw::Control* activeControl(int id) {
    return pw::controlOf(pw::GetDlgItem(pw::GetActiveWindow(), id));
}

// Shared ground of the dialog tests. person_ answers each dialog step through onDialog and
// remembers the message boxes, while views_ collects what the dialogs showed. Both go on growing
// through a whole test, also when it opens several dialogs.
class SubdialogTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        librarytest::useSystemFolderCopy();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>())
            out.push_back(q.text);
        return out;
    }
    // The icon of each message shown: 0x10 an error (kind 0), 0x30 a warning (kind 1).
    std::vector<std::uint32_t> icons() const {
        // The mask keeps the icon bits of the message box flags and drops the button bits, so 0x31
        // would give 0x30.
        std::vector<std::uint32_t> out;
        for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>())
            out.push_back(q.flags & 0xF0u);
        return out;
    }
    // The views of the dialogs shown, one per step asked.
    std::vector<DialogView> views_;
    // Answers step k of the dialogs with steps[k], then cancels; every view is kept.
    void steps(std::vector<DialogAction> list) {
        // The list is captured by value because the handler is called long after steps has
        // returned.
        person_->onDialog = [this, list](const DialogView& v) -> std::optional<DialogAction> {
            views_.push_back(v);
            // The step number comes from the number of views kept so far, so views_ has to be
            // empty when the first dialog opens. A second dialog in the same test goes on in the
            // list where the first one stopped.
            const std::size_t k = views_.size() - 1;
            return k < list.size() ? list[k] : DialogAction{};
        };
    }
};

// ---- the add-rows dialog

TEST_F(SubdialogTest, AddRowsRecordIsTheTransferLayoutWithItsDefaults) {
    orvw2::AddStrTablRazData r;
    orvw::ParWinOpcData d = orvw2::AddStrTablRazDescriptor(&r);
    // The size worked out from the descriptor must equal the size of the struct, since the dialog
    // fills the struct through the transfer pointer. A field added to only one of the two would
    // shift what follows it.
    EXPECT_EQ(orvw::ParWinOpcRecordSize(d), sizeof r);
    EXPECT_EQ(d.transfer, &r);
    // This name is what the range message shows when the count is refused.
    EXPECT_EQ(orvw::fieldText(d.name[0]), cp("количества добавляемых строк"));
    EXPECT_EQ((std::vector<std::uint32_t>{r.atEnd, r.beforeCurrent, r.afterCurrent, r.copyCurrent}),
              (std::vector<std::uint32_t>{1, 0, 0, 0}));
    EXPECT_EQ(orvw::fieldText(r.count), "1");
}

TEST_F(SubdialogTest, AddRowsWithACurrentRowOffersEveryPlaceAndCopying) {
    std::optional<pw::Control::UpDown> upDown;
    // Each action leads to a new view, so the number of views tells which step is due: the radio
    // button, the check box, the count, then ok.
    person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
        views_.push_back(v);
        if (views_.size() == 1) {
            // The up-down settings are copied while the dialog is open, as the control is looked
            // up in the active window.
            if (auto* c = activeControl(9965)) upDown = c->updown;
            return act::radio(9973);
        }
        if (views_.size() == 2) return act::check(9951, 1);
        if (views_.size() == 3) return act::edit(9920, "3");
        return act::ok();
    };
    orvw2::AddStrTablRazData out;
    // A mark in the caller's record: the dialog must still open with the default count "1", so it
    // does not start from what the caller passes in.
    out.count[0] = 'x';
    ASSERT_TRUE(orvw2::RunAddStrTablRaz(true, &out));
    ASSERT_FALSE(views_.empty());
    EXPECT_EQ(views_[0].templateId, 10916);
    EXPECT_EQ(views_[0].caption, cp("Добавить строку"));
    for (int id : {9971, 9972, 9973, 9951, 9920}) EXPECT_TRUE(enabledIn(views_[0], id)) << id;
    EXPECT_EQ(controlIn(views_[0], 9920)->text, "1");
    ASSERT_TRUE(upDown);
    EXPECT_EQ(upDown->lo, 1);
    EXPECT_EQ(upDown->hi, 99);
    EXPECT_EQ(upDown->pos, 1);
    // Radio button 9973 stands for afterCurrent. Choosing it clears atEnd, which was set by
    // default, and check box 9951 sets copyCurrent beside it.
    EXPECT_EQ((std::vector<std::uint32_t>{out.atEnd, out.beforeCurrent, out.afterCurrent,
                                          out.copyCurrent}),
              (std::vector<std::uint32_t>{0, 0, 1, 1}));
    EXPECT_EQ(orvw::fieldText(out.count), "3");
}

TEST_F(SubdialogTest, AddRowsWithoutACurrentRowAddsOnlyAtTheEndWithoutCopying) {
    steps({act::ok()});
    orvw2::AddStrTablRazData out;
    ASSERT_TRUE(orvw2::RunAddStrTablRaz(false, &out));
    ASSERT_EQ(views_.size(), 1u);
    EXPECT_TRUE(enabledIn(views_[0], 9971));
    // Without a current row there is nothing to insert before or after and nothing to copy, so
    // only the place at the end can be chosen.
    for (int id : {9972, 9973, 9951}) EXPECT_FALSE(enabledIn(views_[0], id)) << id;
    EXPECT_EQ(out.atEnd, 1u);
    EXPECT_EQ(out.beforeCurrent + out.afterCurrent + out.copyCurrent, 0u);
}

TEST_F(SubdialogTest, AddRowsRefusesACountOutsideItsRangeAndCancelLeavesTheRecord) {
    // 0 is refused with the range message; the dialog stays, and the cancel that follows
    // hands nothing back.
    steps({act::edit(9920, "0"), act::ok()});
    orvw2::AddStrTablRazData out;
    // The value 7 is neither of the two the defaults use, so finding it again afterwards shows
    // that a cancelled dialog wrote nothing into the record.
    out.atEnd = 7;
    EXPECT_FALSE(orvw2::RunAddStrTablRaz(true, &out));
    EXPECT_EQ(out.atEnd, 7u);
    // Exactly one message: the refused ok reports the count, and the cancel after it closes the
    // dialog without checking the fields again.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find(cp("количества добавляемых строк")), std::string::npos);
}

// ---- the contact-numbering dialog

TEST_F(SubdialogTest, ContactNumberingRecordIsTheTransferLayoutWithItsDefaults) {
    orvw2::PrintKontaktData r;
    orvw::ParWinOpcData d = orvw2::PrintKontaktDescriptor(&r);
    EXPECT_EQ(orvw::ParWinOpcRecordSize(d), sizeof r);
    // The first field is the prefix, a free text that has no validator. The three number fields
    // that follow have names for their range messages.
    EXPECT_EQ(d.editValid[0], orvw::ParWinOpcData::kNoValidator);
    EXPECT_EQ(orvw::fieldText(d.name[1]), cp("начального номера контакта"));
    EXPECT_EQ(orvw::fieldText(d.name[2]), cp("конечного номера контакта"));
    EXPECT_EQ(orvw::fieldText(d.name[3]), cp("начального номера строки"));
    EXPECT_EQ(r.prefixNone, 1u);
    EXPECT_EQ(r.replace, 1u);
    EXPECT_EQ(orvw::fieldText(r.prefix), "");
    EXPECT_EQ(orvw::fieldText(r.startNumber), "1");
    EXPECT_EQ(orvw::fieldText(r.endNumber), "10");
    EXPECT_EQ(orvw::fieldText(r.startRow), "1");
}

TEST_F(SubdialogTest, ContactNumberingOffersTheColumnsAndAnswersTheChosenOne) {
    std::vector<std::string> items;
    std::vector<pw::Control::UpDown> upDowns;
    // The handler reads the live controls on the first view only, before any action has changed
    // them. The following steps pick a prefix place, type the prefix, choose the column and
    // confirm.
    person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
        views_.push_back(v);
        switch (views_.size()) {
            case 1:
                if (auto* c = activeControl(9960))
                    for (int i = 0; i < c->items.count(); ++i) items.push_back(c->items.at(i).text);
                for (int id : {9965, 9966, 9967})
                    if (auto* c = activeControl(id)) upDowns.push_back(c->updown);
                // The prefix field is greyed while "no prefix" is chosen, so this radio button has
                // to come before the step that types into it.
                return act::radio(9973);
            case 2:
                return act::edit(9920, "X");
            case 3:
                // The list index counts from 0 and the answered column from 1: index 2 is the
                // third heading and comes back as column 3.
                return act::select(9960, 2);
            default:
                return act::ok();
        }
    };
    orvw2::PrintKontaktData r;
    // Unlike the add-rows dialog, this one starts from the record it is given, as the up-down
    // positions 10, 7 and 2 show further down. A start number above the end number is accepted
    // too.
    orvw::setFieldText(r.startNumber, "10");
    orvw::setFieldText(r.endNumber, "7");
    orvw::setFieldText(r.startRow, "2");
    int column = 0;
    ASSERT_TRUE(orvw2::RunPrintKontakt(&r, {cp("Конт."), cp("Цепь"), cp("Адрес (3)")}, &column));
    EXPECT_EQ(column, 3);
    EXPECT_EQ(items, (std::vector<std::string>{cp("Конт."), cp("Цепь"), cp("Адрес (3)")}));
    ASSERT_FALSE(views_.empty());
    EXPECT_EQ(views_[0].templateId, 10905);
    // The first column is selected; "no prefix" greys the prefix and its label.
    EXPECT_EQ(controlIn(views_[0], 9960)->text, cp("Конт."));
    EXPECT_FALSE(enabledIn(views_[0], 9920));
    EXPECT_FALSE(enabledIn(views_[0], 9941));
    ASSERT_GE(views_.size(), 2u);
    EXPECT_TRUE(enabledIn(views_[1], 9920));
    EXPECT_TRUE(enabledIn(views_[1], 9941));
    ASSERT_EQ(upDowns.size(), 3u);
    EXPECT_EQ(upDowns[0].pos, 10);
    EXPECT_EQ(upDowns[1].pos, 7);
    EXPECT_EQ(upDowns[2].pos, 2);
    for (const auto& u : upDowns) {
        EXPECT_EQ(u.lo, 1);
        EXPECT_EQ(u.hi, 99);
    }
    EXPECT_EQ(r.prefixNone, 0u);
    EXPECT_EQ(r.prefixAfter, 1u);
    EXPECT_EQ(orvw::fieldText(r.prefix), "X");
    EXPECT_EQ(orvw::fieldText(r.startNumber), "10");
}

TEST_F(SubdialogTest, ContactNumberingRefusesANumberOutOfRangeAndKeepsTheRecordOnCancel) {
    // Field 9922 is the end number. The 0 lies below the range 1 to 99, so ok is refused and the
    // step after the list cancels.
    steps({act::edit(9922, "0"), act::ok()});
    orvw2::PrintKontaktData r;
    int column = 5;
    EXPECT_FALSE(orvw2::RunPrintKontakt(&r, {"A"}, &column));
    // Neither the column nor the record may change on cancel: the typed 0 must not reach
    // endNumber, which keeps its default 10.
    EXPECT_EQ(column, 5);
    EXPECT_EQ(orvw::fieldText(r.endNumber), "10");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find(cp("конечного номера контакта")), std::string::npos);
}

// ---- orvw_tr.ept

class TablRazText : public SubdialogTest {
  protected:
    std::string file() const { return orvw2::TablRazTextFilePath(); }
    // Answers no value when the file cannot be read, which keeps a missing file apart from an
    // empty one.
    std::optional<std::string> bytes() const { return plat::fs::readFile(file()); }
    // The text is given in UTF-8 and stored in Windows-1251. A failed ASSERT here leaves only this
    // helper, and the test that called it runs on.
    void put(const std::string& utf8) { ASSERT_TRUE(plat::fs::writeFileAtomic(file(), cp(utf8))); }
    // Each call asks for a new temporary path, so no delete meets the copy of an earlier one.
    std::string copyFile() const { return plat::fs::uniqueTempFile("trtest", "tmp"); }
    pw::ListViewItems twoByThree_ = rowsOf({{"1", "X1", ""}, {"2", "X2", "экран"}});
};

TEST_F(TablRazText, TheFileIsOrvwTrInTheSystemFolder) {
    EXPECT_EQ(file(), "S:\\orvw\\sys\\orvw_tr.ept");
}

TEST_F(TablRazText, WritingTwoRowsOfThreeColumnsGivesEightLinesThenALineBreakBeforeTheNext) {
    // The eight lines are the name, the style and 2 x 3 cells. The row numbers of list column 0
    // are not written; the "1" and "2" in the file are the first data cells.
    ASSERT_EQ(orvw2::AppendTablRazText(file(), "A", "S", twoByThree_, 3), TablRazTextResult::Ok);
    EXPECT_EQ(bytes(), cp("#A\r\nS\r\n1\r\nX1\r\n\r\n2\r\nX2\r\nэкран"));
    ASSERT_EQ(orvw2::AppendTablRazText(file(), "B", "S", twoByThree_, 3), TablRazTextResult::Ok);
    // The last cell is written without a line break after it, so the second append has to put one
    // before "#B". Otherwise the name line would run on from the last cell.
    EXPECT_EQ(bytes(), cp("#A\r\nS\r\n1\r\nX1\r\n\r\n2\r\nX2\r\nэкран\r\n"
                          "#B\r\nS\r\n1\r\nX1\r\n\r\n2\r\nX2\r\nэкран"));
    EXPECT_EQ(orvw2::ReadTablRazTextNames(file(), "S"), (std::vector<std::string>{"A", "B"}));
}

// A record does not store its number of columns, only its cells in a row. The six cells here make
// 2 rows for 3 columns and 3 rows for 2; for 4 columns the second row has two cells left and is
// filled up with empty ones.
TEST_F(TablRazText, ReadingWrapsTheCellsByTheColumnsOfTheCurrentStyle) {
    put("#A\r\nS\r\n1\r\nX1\r\n\r\n2\r\nX2\r\nэкран");
    struct Case {
        int columns;
        std::vector<std::vector<std::string>> rows;
    };
    // clang-format off
    const Case cases[] = {
        {3, {{"1", "1", "X1", ""}, {"2", "2", "X2", "экран"}}},
        {2, {{"1", "1", "X1"}, {"2", "", "2"}, {"3", "X2", "экран"}}},
        {4, {{"1", "1", "X1", "", "2"}, {"2", "X2", "экран", "", ""}}},
        {1, {{"1", "1"}, {"2", "X1"}, {"3", ""}, {"4", "2"}, {"5", "X2"}, {"6", "экран"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The row "old" has to disappear, while the headings set on the next line have to stay: a
        // read replaces the rows and not the columns.
        pw::ListViewItems rows = rowsOf({{"old"}});
        rows.columns = {"№", "a"};
        ASSERT_EQ(orvw2::ReadTablRazText(file(), "A", "S", &rows, c.columns),
                  TablRazTextResult::Ok);
        std::vector<std::vector<std::string>> want;
        for (const auto& r : c.rows) {
            want.emplace_back();
            for (const auto& t : r) want.back().push_back(cp(t));
        }
        EXPECT_EQ(textsOf(rows), want) << c.columns << " columns";
        EXPECT_EQ(rows.columns, (std::vector<std::string>{"№", "a"}));
    }
}

TEST_F(TablRazText, AnEmptyLastCellAtTheEndOfTheFileIsACellOfItsOwn) {
    pw::ListViewItems rows = rowsOf({{"a"}, {""}});
    ASSERT_EQ(orvw2::AppendTablRazText(file(), "E", "S", rows, 1), TablRazTextResult::Ok);
    // The line break at the end belongs to the data: it parts "a" from the empty cell after it. A
    // reader that dropped it as a mere file ending would lose the second row.
    EXPECT_EQ(bytes(), "#E\r\nS\r\na\r\n");
    pw::ListViewItems back;
    ASSERT_EQ(orvw2::ReadTablRazText(file(), "E", "S", &back, 1), TablRazTextResult::Ok);
    EXPECT_EQ(textsOf(back), (std::vector<std::vector<std::string>>{{"1", "a"}, {"2", ""}}));
}

TEST_F(TablRazText, ARecordEndsAtTheNextNameLineAndAKeyOfAnotherStyleIsPassedOver) {
    put("#A\r\nT\r\nt1\r\n#A\r\nS\r\ns1\r\ns2\r\n#B\r\nS\r\nb1");
    pw::ListViewItems rows;
    // The first "#A" has the style T and is skipped, then the cells are taken up to "#B". The name
    // and the style line together are the key.
    ASSERT_EQ(orvw2::ReadTablRazText(file(), "A", "S", &rows, 1), TablRazTextResult::Ok);
    EXPECT_EQ(textsOf(rows), (std::vector<std::vector<std::string>>{{"1", "s1"}, {"2", "s2"}}));
    ASSERT_EQ(orvw2::ReadTablRazText(file(), "A", "T", &rows, 1), TablRazTextResult::Ok);
    EXPECT_EQ(textsOf(rows), (std::vector<std::vector<std::string>>{{"1", "t1"}}));
    // Names are matched exactly, and by their style.
    pw::ListViewItems kept = rowsOf({{"k"}});
    EXPECT_EQ(orvw2::ReadTablRazText(file(), "a", "S", &kept, 1), TablRazTextResult::NotFound);
    EXPECT_EQ(orvw2::ReadTablRazText(file(), "B", "T", &kept, 1), TablRazTextResult::NotFound);
    EXPECT_EQ(orvw2::ReadTablRazText(file() + ".none", "A", "S", &kept, 1),
              TablRazTextResult::OpenFailed);
    // With 0 columns the cells cannot be laid out in rows, so the call is refused before the list
    // is touched.
    EXPECT_EQ(orvw2::ReadTablRazText(file(), "A", "S", &kept, 0), TablRazTextResult::Refused);
    // One check for the four failed reads above: NotFound, OpenFailed and Refused alike leave the
    // rows as they were.
    EXPECT_EQ(textsOf(kept), (std::vector<std::vector<std::string>>{{"1", "k"}}));
}

TEST_F(TablRazText, TheListOfAStyleHoldsItsNamesOnly) {
    // Two entries of this text must not be listed: the "#" without a name, although its style is
    // S, and the "#D" at the end, which has no style line.
    put("#A\r\nS\r\n1\r\n#A\r\nT\r\n2\r\n#C\r\nS\r\n#\r\nS\r\n\r\n#D");
    EXPECT_EQ(orvw2::ReadTablRazTextNames(file(), "S"), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(orvw2::ReadTablRazTextNames(file(), "T"), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(orvw2::ReadTablRazTextNames(file(), "U").empty());
    EXPECT_TRUE(orvw2::ReadTablRazTextNames(file() + ".none", "S").empty());
}

TEST_F(TablRazText, ACellThatWouldEndTheRecordOrBreakItsLinesIsNotWritten) {
    put("#A\r\nS\r\n1");
    // A cell that begins with "#" would be read back as the name line of a new record, and one
    // with a line break would come back as two cells. Either would move all cells behind it.
    for (const char* cell : {"#5", "#", "a\r\nb", "a\nb"}) {
        pw::ListViewItems rows = rowsOf({{"1", "x"}, {"2", cell}});
        EXPECT_TRUE(orvw2::TablRazCellRefused(rows.text(1, 2))) << cell;
        EXPECT_EQ(orvw2::AppendTablRazText(file(), "B", "S", rows, 2), TablRazTextResult::Refused)
            << cell;
    }
    // The name obeys similar rules: an empty one could not be listed again, and a line break in it
    // would push the style line out of its place.
    for (const char* name : {"", "a\r\nb"})
        EXPECT_EQ(orvw2::AppendTablRazText(file(), name, "S", twoByThree_, 3),
                  TablRazTextResult::Refused);
    // Only a "#" at the start makes a name line, so "5#" is a cell like any other, and so is an
    // empty text.
    EXPECT_FALSE(orvw2::TablRazCellRefused("5#"));
    EXPECT_FALSE(orvw2::TablRazCellRefused(""));
    EXPECT_EQ(bytes(), "#A\r\nS\r\n1");
}

TEST_F(TablRazText, LongTextsAreCutToTheirFields) {
    const std::string longCell(300, 'c'), longName(300, 'n');
    pw::ListViewItems rows;
    rows.insert(-1, "1");
    rows.setText(0, 1, longCell);
    // Of 300 characters the name keeps 251 behind its "#" and the cell 253. The record is built as
    // a string here, so no file is needed to see the cut.
    EXPECT_EQ(orvw2::TablRazTextRecord(longName, "S", rows, 1),
              "#" + std::string(251, 'n') + "\r\nS\r\n" + std::string(253, 'c'));
}

TEST_F(TablRazText, AFailedWriteLeavesTheFileAsItWas) {
    put("#A\r\nS\r\n1");
    // The next write is made to break off, and the append must report it and leave the old bytes,
    // not a file cut in the middle.
    plat::fs::failNextAtomicWriteAfter(5);
    EXPECT_EQ(orvw2::AppendTablRazText(file(), "B", "S", twoByThree_, 3),
              TablRazTextResult::OpenFailed);
    EXPECT_EQ(bytes(), "#A\r\nS\r\n1");
}

TEST_F(TablRazText, DeletingDropsTheRecordOfTheStyleAndKeepsTheOtherStylesOne) {
    put("#A\r\nT\r\nt1\r\nt2\r\n#A\r\nS\r\ns1\r\n\r\n#B\r\nS\r\nb1");
    // The record goes together with its empty last cell, so no blank line stays behind in front of
    // "#B".
    EXPECT_EQ(orvw2::DeleteTablRazText(file(), copyFile(), "A", "S"), TablRazTextResult::Ok);
    EXPECT_EQ(bytes(), "#A\r\nT\r\nt1\r\nt2\r\n#B\r\nS\r\nb1");
    EXPECT_EQ(orvw2::DeleteTablRazText(file(), copyFile(), "B", "T"), TablRazTextResult::NotFound);
    EXPECT_EQ(orvw2::DeleteTablRazText(file(), copyFile(), "B", "S"), TablRazTextResult::Ok);
    // Deleting the last record also takes the line break before it. The file again ends without
    // one, which is what the next append counts on.
    EXPECT_EQ(bytes(), "#A\r\nT\r\nt1\r\nt2");
    EXPECT_EQ(orvw2::DeleteTablRazText(file(), copyFile(), "A", "T"), TablRazTextResult::Ok);
    // Once its last record is deleted the file stays, with no bytes in it.
    EXPECT_EQ(bytes(), "");
    // A record whose style line is a name line of its own: the record listed under that line
    // is the one deleted.
    put("#A\r\n#A\r\nS\r\ns\r\n#B\r\nS");
    ASSERT_EQ(orvw2::ReadTablRazTextNames(file(), "S"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(orvw2::DeleteTablRazText(file(), copyFile(), "A", "S"), TablRazTextResult::Ok);
    EXPECT_EQ(bytes(), "#A\r\n#B\r\nS");
    // A line kept at the end that ends in a carriage return keeps it: read again it is still
    // not this style's name, so the deleted name is not listed again.
    put("#A\r\n\r\n\r\r\n#A\r\n\r\r\n#A\r\n\r\nt");
    // The name is listed twice here, and the one delete below drops both records, not just the
    // first.
    ASSERT_EQ(orvw2::ReadTablRazTextNames(file(), ""), (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(orvw2::DeleteTablRazText(file(), copyFile(), "A", ""), TablRazTextResult::Ok);
    EXPECT_EQ(bytes(), "#A\r\n\r");
    EXPECT_TRUE(orvw2::ReadTablRazTextNames(file(), "").empty());
}

// A style line that begins with "#" is also the name line of a record: deleting "A" of style
// "#S" would leave the name line of the record before it followed by "#S", listing "A" again.
// Such a style finds, reads, deletes and writes no named texts.
TEST_F(TablRazText, AStyleWhoseNameBeginsARecordKeepsNoTexts) {
    const std::string text = "#A\r\n#A\r\n#S\r\nx\r\n#S\r\n";
    put(text);
    EXPECT_TRUE(orvw2::ReadTablRazTextNames(file(), "#S").empty());
    pw::ListViewItems rows = rowsOf({{"k"}});
    // Reading and deleting answer NotFound, as for a name that is not stored, while writing below
    // is Refused. Rows and file stay untouched in each case.
    EXPECT_EQ(orvw2::ReadTablRazText(file(), "A", "#S", &rows, 1), TablRazTextResult::NotFound);
    EXPECT_EQ(textsOf(rows), (std::vector<std::vector<std::string>>{{"1", "k"}}));
    EXPECT_EQ(orvw2::DeleteTablRazText(file(), copyFile(), "A", "#S"), TablRazTextResult::NotFound);
    EXPECT_EQ(orvw2::AppendTablRazText(file(), "B", "#S", twoByThree_, 3),
              TablRazTextResult::Refused);
    EXPECT_EQ(bytes(), text);
    // A style with a "#" further on is a style like any other.
    ASSERT_EQ(orvw2::AppendTablRazText(file(), "B", "S#", twoByThree_, 3), TablRazTextResult::Ok);
    EXPECT_EQ(orvw2::ReadTablRazTextNames(file(), "S#"), (std::vector<std::string>{"B"}));
}

TEST_F(TablRazText, ADeleteWhoseCopyOrNewFileFailsLeavesTheFileWhole) {
    const std::string text = "#A\r\nS\r\n1\r\n#B\r\nS\r\n2";
    put(text);
    // The copy is the first write, the new file the second.
    for (std::uint64_t failing : {1u, 2u}) {
        plat::fs::failWriteNumber(failing);
        EXPECT_EQ(orvw2::DeleteTablRazText(file(), copyFile(), "A", "S"),
                  failing == 1 ? TablRazTextResult::CopyFailed : TablRazTextResult::OpenFailed)
            << failing;
        // Shows that the planned fault was really met; without this the unchanged file would prove
        // nothing.
        EXPECT_TRUE(plat::fs::writeFaultReached());
        // The fault is switched off before the next round counts its own writes from the start.
        plat::fs::failWriteNumber(0);
        EXPECT_EQ(bytes(), text) << failing;
    }
}

// ---- the dialog 10904

class FileTablRazDialog : public TablRazText {
  protected:
    // Runs the dialog over rows_ in its direction; answers whether the rows were read.
    bool run(bool reading, int columns = 3,
             const std::function<void(orvw2::TFileTablRaz&)>& before = {}) {
        // Opens the dialog over the shared rows and file. Its answers are taken from d before
        // DestroyModalDlg, after which d is not used again.
        auto* d = new orvw2::TFileTablRaz(reading, &rows_, file(), "S", columns);
        copySeen_ = d->copyPath();
        if (before) before(*d);
        const int r = d->Execute();
        const bool read = d->rowsRead();
        orvw::DestroyModalDlg(d);
        // Execute answers IDCANCEL however the dialog ended, even after a successful read, so
        // rowsRead is the only sign that the rows were replaced.
        EXPECT_EQ(r, pw::IDCANCEL);
        return read;
    }
    pw::ListViewItems rows_ = rowsOf({{"1", "X1", ""}, {"2", "X2", "экран"}});
    std::string copySeen_;
};

TEST_F(FileTablRazDialog, WritingUnderANewNameAppendsTheRows) {
    steps({act::edit(9960, "A"), act::press(9901)});
    EXPECT_FALSE(run(false));
    EXPECT_EQ(bytes(), cp("#A\r\nS\r\n1\r\nX1\r\n\r\n2\r\nX2\r\nэкран"));
    EXPECT_TRUE(messages().empty());
    ASSERT_FALSE(views_.empty());
    EXPECT_EQ(views_[0].templateId, 10904);
    EXPECT_EQ(controlIn(views_[0], 9941)->text, cp("Введите имя нового текста колонок:"));
    EXPECT_EQ(controlIn(views_[0], 9942)->text, "S");
    // The direction decides which button works: 9902 reads and is off while writing, and 9901
    // writes and is off while reading.
    EXPECT_FALSE(enabledIn(views_[0], 9902));
    EXPECT_FALSE(copySeen_.empty());
    // The path was noted before the dialog ran, so that the copy can be looked for after the
    // dialog is gone.
    EXPECT_FALSE(plat::fs::exists(copySeen_)) << "the temporary file outlived the dialog";
}

TEST_F(FileTablRazDialog, ANameListedInOtherLettersOrNoNameIsRefused) {
    put("#A\r\nS\r\n1\r\n#b\r\nT\r\n2");
    // Three tries in one dialog: "a" clashes with the listed "A", the empty name is refused the
    // same way, and "B" is written. The dialog compares names without regard to case, whereas
    // ReadTablRazText matches them exactly.
    steps({act::edit(9960, "a"), act::press(9901), act::edit(9960, ""), act::press(9901),
           act::edit(9960, "B"), act::press(9901)});
    EXPECT_FALSE(run(false));
    // The first entry is selected at the start: writing is off until another name is typed.
    ASSERT_GE(views_.size(), 2u);
    EXPECT_FALSE(enabledIn(views_[0], 9901));
    EXPECT_TRUE(enabledIn(views_[0], 9903));
    EXPECT_TRUE(enabledIn(views_[1], 9901));
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& m : shown)
        EXPECT_EQ(m, cp("Имя текста колонок уже существует\nили оно не введено!"));
    EXPECT_EQ(icons(), (std::vector<std::uint32_t>{0x30, 0x30}));
    // "b" belongs to another style: "B" is free for this one.
    EXPECT_EQ(bytes(), cp("#A\r\nS\r\n1\r\n#b\r\nT\r\n2\r\n"
                          "#B\r\nS\r\n1\r\nX1\r\n\r\n2\r\nX2\r\nэкран"));
}

TEST_F(FileTablRazDialog, ATableWithACellBeginningWithAHashIsNotWritten) {
    // Row 1, column 1 is the first data cell of the second row. One such cell is enough to refuse
    // the whole table, and the file is not even created.
    rows_.setText(1, 1, "#2");
    steps({act::edit(9960, "A"), act::press(9901)});
    EXPECT_FALSE(run(false));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(
        messages()[0],
        cp("Текст ячейки не может начинаться с символа \"#\"\nили содержать перевод строки!"));
    EXPECT_FALSE(plat::fs::exists(file()));
}

TEST_F(FileTablRazDialog, AFileThatCannotBeWrittenIsReportedAndTheDialogStays) {
    put("#A\r\nS\r\n1");
    // A read-only file can still be read, so the dialog opens and lists "A" as usual, and the
    // failure shows only when the rows are written.
    ASSERT_TRUE(plat::fs::setReadOnly(file(), true));
    steps({act::edit(9960, "B"), act::press(9901)});
    EXPECT_FALSE(run(false));
    // Two views after the press: the dialog stayed.
    EXPECT_GE(views_.size(), 3u);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], cp("ОШИБКА ОТКРЫТИЯ ФАЙЛ ТЕКСТА КОЛОНОК!"));
    EXPECT_EQ(icons(), std::vector<std::uint32_t>{0x10});
    // The read-only mark is taken off again so that it does not outlast the test.
    plat::fs::setReadOnly(file(), false);
    EXPECT_EQ(bytes(), "#A\r\nS\r\n1");
}

TEST_F(FileTablRazDialog, ReadingTheSelectedNameReplacesTheRows) {
    put("#A\r\nS\r\na1\r\na2\r\n#B\r\nS\r\nb1\r\nb2\r\nb3\r\nb4\r\n#B\r\nT\r\nt");
    // "A" is selected when the dialog opens, so "B" has to be chosen first. Its four cells fill
    // two rows of two columns, and the "B" of style T is not mixed in.
    steps({act::selectText(9960, "B"), act::press(9902)});
    EXPECT_TRUE(run(true, 2));
    EXPECT_EQ(textsOf(rows_),
              (std::vector<std::vector<std::string>>{{"1", "b1", "b2"}, {"2", "b3", "b4"}}));
    ASSERT_FALSE(views_.empty());
    EXPECT_EQ(controlIn(views_[0], 9941)->text, cp("Укажите имя текста колонок:"));
    EXPECT_EQ(controlIn(views_[0], 9960)->text, "A");
    EXPECT_FALSE(enabledIn(views_[0], 9901));
    EXPECT_TRUE(enabledIn(views_[0], 9902));
}

TEST_F(FileTablRazDialog, TheEditorsRunAnswersWhetherTheRowsWereRead) {
    put("#A\r\nS\r\na\r\nb");
    // Cancelled, then read.
    steps({DialogAction{}, act::press(9902)});
    EXPECT_FALSE(orvw2::RunFileTablRaz(true, &rows_, file(), "S", 2));
    // After the cancelled run both rows and the last cell are still there, so opening the dialog
    // alone changes nothing.
    EXPECT_EQ(rows_.rows.size(), 2u);
    EXPECT_EQ(rows_.text(1, 3), cp("экран"));
    EXPECT_TRUE(orvw2::RunFileTablRaz(true, &rows_, file(), "S", 2));
    EXPECT_EQ(textsOf(rows_), (std::vector<std::vector<std::string>>{{"1", "a", "b"}}));
    // Without a list to fill, the run answers false.
    EXPECT_FALSE(orvw2::RunFileTablRaz(true, nullptr, file(), "S", 2));
}

TEST_F(FileTablRazDialog, ReadingWithNothingStoredForTheStyleSaysSoAndCloses) {
    const auto before = textsOf(rows_);
    // With no steps planned, a dialog that did wait would be cancelled and leave a view behind,
    // which the check on views_ would notice.
    steps({});
    // Only another style's record, then no file at all.
    const char* const texts[] = {"#A\r\nT\r\n1", nullptr};
    for (std::size_t k = 0; k < 2; ++k) {
        if (texts[k])
            put(texts[k]);
        else
            ASSERT_TRUE(plat::fs::removeFile(file()));
        EXPECT_FALSE(run(true));
        // The messages add up over the two rounds, so round k has k + 1 of them and its own is the
        // one at index k.
        ASSERT_EQ(messages().size(), k + 1);
        EXPECT_EQ(messages()[k], cp("Записанного текста для текущего стиля не существует!"));
        EXPECT_EQ(icons()[k], 0x30u);
        EXPECT_TRUE(views_.empty()) << "the dialog waited for the person";
        EXPECT_EQ(textsOf(rows_), before);
    }
}

TEST_F(FileTablRazDialog, DeletingAsksThenKeepsTheOtherStylesRecordAndSelectsTheFirst) {
    put("#A\r\nT\r\nt\r\n#A\r\nS\r\ns\r\n#C\r\nS\r\nc");
    // Two dialogs come through this handler. Template 1001 is the question and gets ok; the dialog
    // over the file gets the delete button on the first view and is cancelled when it comes back.
    person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
        views_.push_back(v);
        if (v.templateId == 1001) return act::ok();
        return views_.size() == 1 ? act::press(9903) : DialogAction{};
    };
    EXPECT_FALSE(run(true));
    EXPECT_EQ(bytes(), "#A\r\nT\r\nt\r\n#C\r\nS\r\nc");
    ASSERT_GE(views_.size(), 3u);
    EXPECT_EQ(views_[1].templateId, 1001);
    const auto* question = controlIn(views_[1], 9941);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text, cp("Текст колонок с именем:\n\"A\"\nУДАЛИТЬ?"));
    // The third view is the file dialog after the delete: "A" of this style is gone, and the
    // selection has moved to "C", now the first name of the style.
    EXPECT_EQ(controlIn(views_[2], 9960)->text, "C");
    EXPECT_TRUE(messages().empty());
}

TEST_F(FileTablRazDialog, SayingNoDeletesNothing) {
    const std::string text = "#A\r\nS\r\n1";
    put(text);
    person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
        views_.push_back(v);
        // Button 2 is the cancel button of Win32 dialogs, so the question is left without ok and
        // the delete must not start.
        if (v.templateId == 1001) return act::press(2);
        return views_.size() == 1 ? act::press(9903) : DialogAction{};
    };
    EXPECT_FALSE(run(true));
    EXPECT_EQ(bytes(), text);
}

TEST_F(FileTablRazDialog, AFailedCopyStopsTheDeleteWithItsMessageAndTheFileStaysWhole) {
    const std::string text = "#A\r\nS\r\n1\r\n#B\r\nS\r\n2";
    put(text);
    bool armed = false;
    // The fault is set only when the question is on the screen. Set any earlier, it could be used
    // up by another write, such as the put above.
    person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
        views_.push_back(v);
        if (v.templateId == 1001) {
            // The copy is the next write.
            plat::fs::failWriteNumber(1);
            armed = true;
            return act::ok();
        }
        return views_.size() == 1 ? act::press(9903) : DialogAction{};
    };
    EXPECT_FALSE(run(true));
    // Shows that the question was really asked, for otherwise no fault would have been set.
    EXPECT_TRUE(armed);
    EXPECT_TRUE(plat::fs::writeFaultReached());
    plat::fs::failWriteNumber(0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], cp("ОШИБКА КОПИРОВАНИЯ ФАЙЛА\nТЕКСТА КОЛОНОК!"));
    EXPECT_EQ(icons(), std::vector<std::uint32_t>{0x10});
    EXPECT_EQ(bytes(), text);
    // The name stays listed.
    ASSERT_GE(views_.size(), 3u);
    // The file dialog is back with "A" still selected: after a failed copy neither the file nor
    // the list may lose the name.
    EXPECT_EQ(controlIn(views_[2], 9960)->text, "A");
}

}  // namespace
