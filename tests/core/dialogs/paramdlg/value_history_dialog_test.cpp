// The dialog's value histories: OK records the texts of the edits that ask for a history, greyed
// ones too, before the dialog checks the values; the history buttons offer them again.
#include "dialogs/par_win_opc.h"
#include "dialogs/value_history.h"
#include "fake_orvw.h"
#include "fs/fs.h"
#include "paramdlg_fixture.h"
#include "text/cp1251.h"
#include "win/msgbox.h"

namespace {

using namespace paramdlg;
using orvw::ParWinOpcData;
using orvw::fake::services;
using plat::user::PopupQuestion;

constexpr int kTemplate = 30301;

class HistoryDialog : public ParamDlgTest {
  protected:
    // Edit 0 with a history, validated as a decimal number 0..10; edit 1 with a history and no
    // validator; both of `len` characters.
    void SetUp() override {
        ParamDlgTest::SetUp();
        build();
    }
    // Makes the descriptor, the template and the record again after a test changed the shape.
    void build() {
        desc_ = descriptor(1, 0, {len_, len_});
        desc_.editValid[0] = ParWinOpcData::kDecimalRange;
        desc_.max[0] = 10;
        desc_.extra[0] = desc_.extra[1] = ParWinOpcData::kHistory;
        addTemplate(kTemplate, desc_, disabled_);
        buffer_ = record({1}, {{"1", len_}, {"", len_}});
        desc_.transfer = buffer_.data();
    }
    bool run() { return orvw::ExecuteParWinOpc(kTemplate, &desc_); }
    std::string edit0() const { return std::string(reinterpret_cast<const char*>(&buffer_[4])); }
    std::string edit1() const {
        return std::string(reinterpret_cast<const char*>(&buffer_[4 + len_ + 1]));
    }
    // The texts of the pop-up menus the person was shown.
    std::vector<std::vector<std::string>> menus() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& q : person().askedOf<PopupQuestion>()) {
            out.emplace_back();
            for (const auto& it : q.items) out.back().push_back(it.text);
        }
        return out;
    }
    const plat::user::ProgrammablePerson& person() const {
        return const_cast<HistoryDialog*>(this)->ParamDlgTest::person();
    }
    using ParamDlgTest::person;

    int len_ = 40;
    std::vector<int> disabled_;
    ParWinOpcData desc_{};
    std::vector<unsigned char> buffer_;
};

TEST_F(HistoryDialog, AConfirmedValueIsOfferedNextTime) {
    person().dialog({typeText(9920, "4.7"), press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    EXPECT_EQ(historyBytes(kTemplate, 0), "4.7");

    person().dialog({typeText(9920, "2"), press(9915)});
    person().popup(orvw::kValueHistoryFirstCommand);
    person().dialog(press(plat::win::IDOK));
    ASSERT_TRUE(run());
    EXPECT_EQ(menus(), (std::vector<std::vector<std::string>>{{"4.7"}}));
    EXPECT_EQ(edit0(), "4.7");
    EXPECT_EQ(historyBytes(kTemplate, 0), "4.7");
}

TEST_F(HistoryDialog, DuplicatesAreNotRepeated) {
    for (const char* v : {"4.7", "4.7", "4.70"}) {
        person().dialog({typeText(9920, v), press(plat::win::IDOK)});
        ASSERT_TRUE(run()) << v;
    }
    EXPECT_EQ(historyBytes(kTemplate, 0), "4.7\r\n4.70");
}

// What was typed is recorded before the validator checks it: a value it refuses is offered
// again, to be mended.
TEST_F(HistoryDialog, AValueIsRecordedBeforeTheValidatorChecksIt) {
    // 11 is refused at OK; the person corrects it to 9.
    person().dialog({typeText(9920, "11"), press(plat::win::IDOK), typeText(9920, "9"),
                     press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    EXPECT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(historyBytes(kTemplate, 0), "11\r\n9");
    // Refused and then given up: the refused value stays recorded, the record keeps 9.
    person().dialog({typeText(9920, "12"), press(plat::win::IDOK), press(plat::win::IDCANCEL)});
    EXPECT_FALSE(run());
    EXPECT_EQ(services().messages.size(), 2u);
    EXPECT_EQ(historyBytes(kTemplate, 0), "11\r\n9\r\n12");
    EXPECT_EQ(edit0(), "9");
}

TEST_F(HistoryDialog, EveryEditIsRecordedBeforeAnyValueIsChecked) {
    person().dialog({typeText(9920, "11"), typeText(9921, "kept"), press(plat::win::IDOK),
                     press(plat::win::IDCANCEL)});
    EXPECT_FALSE(run());
    EXPECT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(historyBytes(kTemplate, 0), "11");
    EXPECT_EQ(historyBytes(kTemplate, 1), "kept");
}

TEST_F(HistoryDialog, CancelRecordsNothing) {
    person().dialog({typeText(9920, "3"), typeText(9921, "x"), press(plat::win::IDCANCEL)});
    EXPECT_FALSE(run());
    EXPECT_FALSE(plat::fs::exists(historyPath(kTemplate, 0)));
    EXPECT_FALSE(plat::fs::exists(historyPath(kTemplate, 1)));
}

TEST_F(HistoryDialog, EachEditHasAFileOfItsOwnAndEmptyEditsAreNotRecorded) {
    person().dialog({typeText(9921, "second"), press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    EXPECT_EQ(historyBytes(kTemplate, 0), "1");
    EXPECT_EQ(historyBytes(kTemplate, 1), "second");
    person().dialog({typeText(9920, ""), typeText(9921, "third"), press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    EXPECT_EQ(historyBytes(kTemplate, 0), "1");
    EXPECT_EQ(historyBytes(kTemplate, 1), "second\r\nthird");
}

// A history keeps 29 characters of a value: the edit takes 40, the file and the menu hold the
// first 29 of them, and the edit's own text is offered so when the history is empty.
TEST_F(HistoryDialog, AValueIsRecordedAndOfferedCutToTwentyNineCharacters) {
    const std::string long40(40, 'x');
    const std::string cyrillic = "Значение длиннее двадцати девяти символов";  // 41 letters
    const std::string cut = plat::text::cp(cyrillic).substr(0, 29);
    person().dialog({typeText(9921, cyrillic), press(9916)});
    person().popup(orvw::kValueHistoryFirstCommand);
    person().dialog(press(plat::win::IDOK));
    ASSERT_TRUE(run());
    EXPECT_EQ(menus(), (std::vector<std::vector<std::string>>{{cut}}));
    EXPECT_EQ(edit1(), cut);
    EXPECT_EQ(historyBytes(kTemplate, 1), cut);
    person().dialog({typeText(9921, long40), press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    EXPECT_EQ(edit1(), long40) << "the record keeps what the edit holds";
    EXPECT_EQ(historyBytes(kTemplate, 1), cut + "\r\n" + long40.substr(0, 29));
    // The same text again, or one that differs only past its 29th character, adds nothing.
    person().dialog({typeText(9921, long40 + "y"), press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    EXPECT_EQ(historyBytes(kTemplate, 1), cut + "\r\n" + long40.substr(0, 29));
    person().dialog(press(9916));
    person().popup(orvw::kValueHistoryFirstCommand + 1);
    person().dialog(press(plat::win::IDOK));
    ASSERT_TRUE(run());
    EXPECT_EQ(menus().back(), (std::vector<std::string>{cut, long40.substr(0, 29)}));
    EXPECT_EQ(edit1(), long40.substr(0, 29));
}

// A file written elsewhere with longer lines is read cut: the menu offers 29 characters of each,
// and the file keeps its lines whole as a new value is added.
TEST_F(HistoryDialog, ALongerLineOfAHistoryFileIsOfferedCut) {
    const std::string line55(55, 'q');
    writeHistory(kTemplate, 1, line55 + "\r\nshort");
    person().dialog({typeText(9921, "new"), press(9916)});
    person().popup(orvw::kValueHistoryFirstCommand);
    person().dialog(press(plat::win::IDOK));
    ASSERT_TRUE(run());
    EXPECT_EQ(menus(), (std::vector<std::vector<std::string>>{{line55.substr(0, 29), "short"}}));
    EXPECT_EQ(edit1(), line55.substr(0, 29));
    // The picked value is the line as read: it is there already, nothing is added.
    EXPECT_EQ(historyBytes(kTemplate, 1), line55 + "\r\nshort");
}

TEST_F(HistoryDialog, APickedValueIsCutToTheEditsLength) {
    len_ = 4;
    build();
    writeHistory(kTemplate, 1, "123456789\r\nab");
    person().dialog(press(9916));
    person().popup(orvw::kValueHistoryFirstCommand);
    person().dialog(press(plat::win::IDOK));
    ASSERT_TRUE(run());
    EXPECT_EQ(edit1(), "1234");
}

TEST_F(HistoryDialog, TheMenuOffersTheFilesNonEmptyLinesInOrder) {
    writeHistory(kTemplate, 0, "1.5\r\n2\r\n\r\n4.7");
    person().dialog(press(9915));
    person().popup(orvw::kValueHistoryFirstCommand + 2);
    person().dialog(press(plat::win::IDOK));
    ASSERT_TRUE(run());
    EXPECT_EQ(menus(), (std::vector<std::vector<std::string>>{{"1.5", "2", "4.7"}}));
    EXPECT_EQ(edit0(), "4.7");
}

TEST_F(HistoryDialog, DismissingTheMenuChangesNothing) {
    writeHistory(kTemplate, 0, "5");
    person().dialog(press(9915));
    person().popup(0);
    person().dialog(press(plat::win::IDOK));
    ASSERT_TRUE(run());
    EXPECT_EQ(menus().size(), 1u);
    EXPECT_EQ(edit0(), "1");
}

TEST_F(HistoryDialog, AnEmptyHistoryOffersTheEditsOwnText) {
    person().dialog({typeText(9921, "12"), press(9916)});
    person().popup(orvw::kValueHistoryFirstCommand);
    person().dialog(press(plat::win::IDCANCEL));
    EXPECT_FALSE(run());
    EXPECT_EQ(menus(), (std::vector<std::vector<std::string>>{{"12"}}));
    EXPECT_EQ(person().askedOf<PopupQuestion>()[0].items[0].command,
              orvw::kValueHistoryFirstCommand);
    EXPECT_TRUE(plat::win::beeps().empty());
}

TEST_F(HistoryDialog, AnEmptyHistoryAndAnEmptyEditOnlyBeep) {
    person().dialog({press(9916), press(plat::win::IDCANCEL)});
    EXPECT_FALSE(run());
    EXPECT_TRUE(menus().empty());
    EXPECT_EQ(plat::win::beeps(), std::vector<plat::win::UINT>{plat::win::MB_SIMPLEBEEP});
}

TEST_F(HistoryDialog, WithoutAWritableSystemFolderNothingIsRecordedButHistoriesAreOffered) {
    writeHistory(kTemplate, 0, "7");
    services().sysFolderWritable = false;
    person().dialog({typeText(9920, "8"), press(9915)});
    person().popup(orvw::kValueHistoryFirstCommand);
    person().dialog({typeText(9921, "new"), press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    EXPECT_EQ(edit0(), "7");
    EXPECT_EQ(historyBytes(kTemplate, 0), "7");
    EXPECT_FALSE(plat::fs::exists(historyPath(kTemplate, 1)));
}

// A greyed edit holds the value the record takes: it is recorded as well.
TEST_F(HistoryDialog, AGreyedEditIsRecordedToo) {
    disabled_ = {1};
    build();
    buffer_ = record({1}, {{"2", len_}, {"grey", len_}});
    desc_.transfer = buffer_.data();
    person().dialog({typeText(9920, "3"), press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    EXPECT_EQ(historyBytes(kTemplate, 0), "3");
    EXPECT_EQ(historyBytes(kTemplate, 1), "grey");
}

TEST_F(HistoryDialog, DialogsOfOneTemplateShareTheirHistories) {
    person().dialog({typeText(9921, "shared"), press(plat::win::IDOK)});
    ASSERT_TRUE(run());
    // Another descriptor on the same template reads the same file.
    auto other = descriptor(1, 0, {len_, len_});
    other.extra[1] = ParWinOpcData::kHistory;
    auto buffer = record({0}, {{"", len_}, {"", len_}});
    other.transfer = buffer.data();
    person().dialog(press(9916));
    person().popup(orvw::kValueHistoryFirstCommand);
    person().dialog(press(plat::win::IDOK));
    ASSERT_TRUE(orvw::ExecuteParWinOpc(kTemplate, &other));
    EXPECT_EQ(buffer, record({0}, {{"", len_}, {"shared", len_}}));
}

using HistoryButtons = ParamDlgTest;

TEST_F(HistoryButtons, AButtonOfAnEditWithoutAHistoryOnlyBeeps) {
    auto d = descriptor(0, 0, {3, 3});
    d.extra[0] = ParWinOpcData::kUpDown;
    d.extra[1] = ParWinOpcData::kHistory;
    addTemplate(30302, d);
    writeHistory(30302, 0, "1\r\n2");
    auto buffer = record({}, {{"1", 3}, {"", 3}});
    d.transfer = buffer.data();
    auto* dialog = new orvw::TParWinOpc(30302, &d);
    ASSERT_TRUE(dialog->Create());
    dialog->CmHistory(0);
    EXPECT_EQ(plat::win::beeps(), std::vector<plat::win::UINT>{plat::win::MB_SIMPLEBEEP});
    EXPECT_TRUE(person().askedOf<PopupQuestion>().empty());
    orvw::DestroyModalDlg(dialog);
}

}  // namespace
