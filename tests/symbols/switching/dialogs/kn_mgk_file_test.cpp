// The designation file of the multi-contact button: the records' text, writing, reading and
// deleting by name, damaged files refused whole, and a delete that cannot make its safety copy
// or write the new file leaving the old one as it was; and the dialog 11209 over it.
#include <functional>
#include <optional>

#include "dialogs_fixture.h"
#include "fs/fs.h"
#include "switching/file_kn_mgk.h"
#include "user/actions.h"

namespace {

using namespace swdlg;
namespace act = plat::user::act;
using orvw2::KnMgkDesignation;
using orvw2::KnMgkFileResult;
using orvw2::KontaktList;
using orvw2::TKontakt;

// Each pair is a contact kind and its step, in the order they stand in the list: groups({{1, 0.0},
// {3, 12.5}}) gives kind 1 at step 0, then kind 3 at step 12.5.
KontaktList groups(std::initializer_list<std::pair<std::int32_t, double>> g) {
    KontaktList list;
    for (auto [kind, step] : g) {
        TKontakt k;
        k.kind = kind;
        k.step = step;
        list.push_back(k);
    }
    return list;
}

// The name passes through cp, so expected texts that hold such a name go through cp as well. Both
// indexes count from 0, while the dialog 11202 counts its types from 1: button index 3 is button
// type 4.
KnMgkDesignation designation(const std::string& nameUtf8, std::uint32_t button, std::uint32_t link,
                             KontaktList list) {
    KnMgkDesignation d;
    d.name = cp(nameUtf8);
    d.buttonIndex = button;
    d.linkIndex = link;
    d.groups = std::move(list);
    return d;
}

// Copies the groups into pairs that gtest can compare with == and print when a check fails. The
// order is kept, so groups read in the wrong order fail the comparison too.
std::vector<std::pair<std::int32_t, double>> pairs(const KontaktList& list) {
    std::vector<std::pair<std::int32_t, double>> out;
    for (const TKontakt& k : list) {
        const std::int32_t kind = k.kind;
        const double step = k.step;
        out.emplace_back(kind, step);
    }
    return out;
}

class KnMgkFile : public SwitchingDialogTest {
  protected:
    std::string file() const { return knmPath(); }
    // An optional without a value equals no string, so comparing bytes() with a text also fails
    // when the file could not be read. An empty file has to give "".
    std::optional<std::string> bytes() const { return plat::fs::readFile(file()); }
    // Writes with writeFileAtomic, the call that failNextAtomicWriteAfter makes fail, so a test
    // must put its file before it arms the failure.
    void put(const std::string& utf8) { ASSERT_TRUE(plat::fs::writeFileAtomic(file(), cp(utf8))); }
    std::string backup() const { return plat::fs::uniqueTempFile("knmtest", "tmp"); }
};

// Line by line: the name after "#", the button index, the link index, then a kind and a step for
// each group. К1 has button 3, link 1 and the groups 1 at 0 and 3 at 12.5; Б2 has button 0, link 2
// and the group 2 at 0. The last line has no line end, the form that writing and deleting must
// leave.
const char* const kTwo = "#К1\r\n3\r\n1\r\n1\r\n0\r\n3\r\n12.5\r\n#Б2\r\n0\r\n2\r\n2\r\n0";

TEST_F(KnMgkFile, ARecordIsItsLinesWithoutEmptyOnesNorAFinalLineEnd) {
    EXPECT_EQ(orvw2::KnMgkRecordText(designation("К1", 3, 1, groups({{1, 0.0}, {3, 12.5}}))),
              cp("#К1\r\n3\r\n1\r\n1\r\n0\r\n3\r\n12.5"));
    // With no groups the record stops after the link index, and no line end follows it.
    EXPECT_EQ(orvw2::KnMgkRecordText(designation("x", 0, 2, {})), "#x\r\n0\r\n2");
    // Steps in general format with six significant digits.
    EXPECT_EQ(orvw2::KnMgkStepText(10.0), "10");
    EXPECT_EQ(orvw2::KnMgkStepText(12.5), "12.5");
    // One digit stands before the point, so five are left after it: 7.12345 followed by 67 rounds
    // up to 7.12346.
    EXPECT_EQ(orvw2::KnMgkStepText(7.1234567), "7.12346");
    EXPECT_EQ(orvw2::KnMgkStepText(0.0), "0");
}

TEST_F(KnMgkFile, WritingAppendsWithALineEndOnlyBetweenRecords) {
    // The first append below starts without a file and has to create it.
    ASSERT_FALSE(plat::fs::exists(file()));
    ASSERT_EQ(orvw2::AppendKnMgkDesignation(file(),
                                            designation("К1", 3, 1, groups({{1, 0.0}, {3, 12.5}}))),
              KnMgkFileResult::Ok);
    EXPECT_EQ(bytes(), cp("#К1\r\n3\r\n1\r\n1\r\n0\r\n3\r\n12.5"));
    // The file ends in "12.5" with no line end, so this append must put "\r\n" before "#Б2". The
    // first append, into a new file, must put nothing before its "#".
    ASSERT_EQ(orvw2::AppendKnMgkDesignation(file(), designation("Б2", 0, 2, groups({{2, 0.0}}))),
              KnMgkFileResult::Ok);
    EXPECT_EQ(bytes(), cp(kTwo));
    EXPECT_EQ(orvw2::ReadKnMgkNames(file()), (std::vector<std::string>{cp("К1"), cp("Б2")}));
}

TEST_F(KnMgkFile, ANameMustBeOneNonEmptyLine) {
    put(kTwo);
    // A line break inside the name would shift the lines after it. With "a\r\n1" the record would
    // read back as the name "a" with button index 1, link index 0 and a kind of 0. The refusal
    // must come before the file is touched.
    for (const char* name : {"", "a\nb", "a\r\n1"})
        EXPECT_EQ(orvw2::AppendKnMgkDesignation(file(), designation(name, 0, 0, groups({{1, 0}}))),
                  KnMgkFileResult::Damaged)
            << name;
    EXPECT_EQ(bytes(), cp(kTwo));
}

TEST_F(KnMgkFile, AFailedWriteLeavesTheFileAsItWas) {
    put(kTwo);
    // Armed after put, because put makes an atomic write of its own and would use up the failure
    // meant for the append.
    plat::fs::failNextAtomicWriteAfter(3);
    EXPECT_EQ(orvw2::AppendKnMgkDesignation(file(), designation("В", 1, 1, groups({{1, 0.0}}))),
              KnMgkFileResult::OpenFailed);
    EXPECT_EQ(bytes(), cp(kTwo));
}

TEST_F(KnMgkFile, ReadingByNameGivesTheIndexesAndTheGroups) {
    put(kTwo);
    KnMgkDesignation d;
    ASSERT_EQ(orvw2::ReadKnMgkDesignation(file(), cp("К1"), &d), KnMgkFileResult::Ok);
    EXPECT_EQ(d.buttonIndex, 3u);
    EXPECT_EQ(d.linkIndex, 1u);
    EXPECT_EQ(pairs(d.groups), (std::vector<std::pair<std::int32_t, double>>{{1, 0.0}, {3, 12.5}}));
    // The same d is read into again. Its two groups from К1 must be replaced, not added to, so the
    // check below expects the single group of Б2.
    ASSERT_EQ(orvw2::ReadKnMgkDesignation(file(), cp("Б2"), &d), KnMgkFileResult::Ok);
    EXPECT_EQ(d.buttonIndex, 0u);
    EXPECT_EQ(d.linkIndex, 2u);
    EXPECT_EQ(pairs(d.groups), (std::vector<std::pair<std::int32_t, double>>{{2, 0.0}}));
    // A name that is not there changes nothing; the name is matched exactly.
    KnMgkDesignation untouched = designation("keep", 5, 1, groups({{4, 0.0}}));
    // The small к makes this another name for the file. The writing dialog is stricter and takes
    // the two spellings for the same name.
    EXPECT_EQ(orvw2::ReadKnMgkDesignation(file(), cp("к1"), &untouched), KnMgkFileResult::NotFound);
    EXPECT_EQ(untouched.buttonIndex, 5u);
    EXPECT_EQ(untouched.groups.size(), 1u);
    // A file that cannot be opened has a result of its own, apart from a name missing in a file
    // that was read.
    EXPECT_EQ(orvw2::ReadKnMgkDesignation(file() + ".none", cp("К1"), &untouched),
              KnMgkFileResult::OpenFailed);
}

TEST_F(KnMgkFile, LineEndsOfEitherKindAndAFinalLineEndAreRead) {
    // The line end after "20" must not count as one more empty line, since that would stand where
    // the next group's kind is expected and an empty value is damage.
    put("#A\n1\n2\n5\n0\n6\n20\n");
    KnMgkDesignation d;
    ASSERT_EQ(orvw2::ReadKnMgkDesignation(file(), "A", &d), KnMgkFileResult::Ok);
    EXPECT_EQ(pairs(d.groups), (std::vector<std::pair<std::int32_t, double>>{{5, 0.0}, {6, 20.0}}));
    EXPECT_EQ(orvw2::ReadKnMgkNames(file()), std::vector<std::string>{"A"});
}

struct DamagedCase {
    // Becomes the last part of the test's name, so gtest needs it unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* text;  // the record "#A" in it is read
};

class KnMgkDamaged : public KnMgkFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(KnMgkDamaged, ADamagedRecordIsRefusedWhole) {
    put(GetParam().text);
    // Filled with values that the damaged records do not give, so a reader that stores fields as
    // it parses is caught. In StepMissingAtTheEnd the indexes and the first group are good and
    // only the second group lacks its step, yet none of it may reach d.
    KnMgkDesignation d = designation("keep", 4, 2, groups({{3, 0.0}, {1, 10.0}}));
    EXPECT_EQ(orvw2::ReadKnMgkDesignation(file(), "A", &d), KnMgkFileResult::Damaged);
    EXPECT_EQ(d.name, "keep");
    EXPECT_EQ(d.buttonIndex, 4u);
    EXPECT_EQ(d.linkIndex, 2u);
    EXPECT_EQ(pairs(d.groups), (std::vector<std::pair<std::int32_t, double>>{{3, 0.0}, {1, 10.0}}));
}

// Indexes count from 0: the seven button radios give 0 to 6 and the three link radios 0 to 2, so 7
// and 3 are the first values past the end. Kinds run from 1 to 6, and 99999999999 does not fit the
// 32-bit kind. A "#" line ends the record, so in StepMissingBeforeTheNextRecord the kind 1 is left
// without a step. 1e+308 is still a finite double, so a test for infinity alone would let it
// through; 100.5 is just above the upper limit of 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnMgkDamaged,
    ::testing::Values(DamagedCase{"KindZero", "#A\r\n0\r\n0\r\n0\r\n0"},
                      DamagedCase{"KindSeven", "#A\r\n0\r\n0\r\n1\r\n0\r\n7\r\n10"},
                      DamagedCase{"KindNegative", "#A\r\n0\r\n0\r\n-1\r\n0"},
                      DamagedCase{"KindHuge", "#A\r\n0\r\n0\r\n99999999999\r\n0"},
                      DamagedCase{"KindNotANumber", "#A\r\n0\r\n0\r\nopen\r\n0"},
                      DamagedCase{"KindWithTrailingText", "#A\r\n0\r\n0\r\n1x\r\n0"},
                      DamagedCase{"ButtonIndexSeven", "#A\r\n7\r\n0\r\n1\r\n0"},
                      DamagedCase{"LinkIndexThree", "#A\r\n0\r\n3\r\n1\r\n0"},
                      DamagedCase{"ButtonIndexNotANumber", "#A\r\nx\r\n0\r\n1\r\n0"},
                      DamagedCase{"NoButtonLine", "#A"},
                      DamagedCase{"NoLinkLineBeforeTheNextRecord", "#A\r\n1\r\n#B\r\n0\r\n0"},
                      DamagedCase{"StepMissingAtTheEnd", "#A\r\n1\r\n1\r\n1\r\n0\r\n2"},
                      DamagedCase{"StepMissingBeforeTheNextRecord",
                                  "#A\r\n1\r\n1\r\n1\r\n#B\r\n0\r\n0"},
                      DamagedCase{"StepNotANumber", "#A\r\n1\r\n1\r\n1\r\nten"},
                      DamagedCase{"StepInfinite", "#A\r\n1\r\n1\r\n1\r\ninf"},
                      // Steps lie in the range of the dialog's step edit.
                      DamagedCase{"StepHuge", "#A\r\n1\r\n1\r\n1\r\n0\r\n2\r\n1e+308"},
                      DamagedCase{"StepHugeNegative", "#A\r\n1\r\n1\r\n1\r\n-1e308"},
                      DamagedCase{"StepNegative", "#A\r\n1\r\n1\r\n1\r\n0\r\n2\r\n-10"},
                      DamagedCase{"StepAboveTheEdit", "#A\r\n1\r\n1\r\n1\r\n0\r\n2\r\n100.5"},
                      DamagedCase{"EmptyValueLine", "#A\r\n1\r\n\r\n1\r\n0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KnMgkFile, DeletingByNameRemovesTheRecordWithItsLines) {
    put("#A\r\n0\r\n0\r\n1\r\n0\r\n#B\r\n1\r\n1\r\n2\r\n0\r\n3\r\n10\r\n#C\r\n2\r\n2");
    // B has two groups, so seven lines must go, together with one line end, for C to follow A
    // directly.
    EXPECT_EQ(orvw2::DeleteKnMgkDesignation(file(), backup(), "B"), KnMgkFileResult::Ok);
    EXPECT_EQ(bytes(), "#A\r\n0\r\n0\r\n1\r\n0\r\n#C\r\n2\r\n2");
    // Deleting the last record must also take the line end before it, so that the file again ends
    // without one and the next append can add its own.
    EXPECT_EQ(orvw2::DeleteKnMgkDesignation(file(), backup(), "C"), KnMgkFileResult::Ok);
    EXPECT_EQ(bytes(), "#A\r\n0\r\n0\r\n1\r\n0");
    EXPECT_EQ(orvw2::DeleteKnMgkDesignation(file(), backup(), "Z"), KnMgkFileResult::NotFound);
    EXPECT_EQ(bytes(), "#A\r\n0\r\n0\r\n1\r\n0");
    // The only designation gone: the file is there and empty.
    EXPECT_EQ(orvw2::DeleteKnMgkDesignation(file(), backup(), "A"), KnMgkFileResult::Ok);
    // The optional must hold an empty string here; a deleted file would not compare equal.
    EXPECT_EQ(bytes(), "");
    EXPECT_TRUE(orvw2::ReadKnMgkNames(file()).empty());
}

TEST_F(KnMgkFile, ADeleteWhoseCopyFailsLeavesTheFileWhole) {
    put(kTwo);
    // The copy cannot be made: its folder does not exist.
    EXPECT_EQ(orvw2::DeleteKnMgkDesignation(file(), "/nonexistent-knm-folder/copy.tmp", cp("К1")),
              KnMgkFileResult::CopyFailed);
    EXPECT_EQ(bytes(), cp(kTwo));
    // Nor over a read-only file.
    const std::string locked = backup();
    // The copy's target exists this time but may not be overwritten, the second way in which the
    // copy can fail.
    ASSERT_TRUE(plat::fs::setReadOnly(locked, true));
    EXPECT_EQ(orvw2::DeleteKnMgkDesignation(file(), locked, cp("К1")), KnMgkFileResult::CopyFailed);
    EXPECT_EQ(bytes(), cp(kTwo));
    // The mark is taken off first, since a read-only file may refuse to be removed.
    plat::fs::setReadOnly(locked, false);
    plat::fs::removeFile(locked);
}

TEST_F(KnMgkFile, ADeleteWhoseNewFileCannotBeWrittenLeavesTheOldOne) {
    put(kTwo);
    plat::fs::failNextAtomicWriteAfter(4);
    // OpenFailed and not CopyFailed shows that the armed failure met the writing of the new file,
    // after the safety copy had been made.
    EXPECT_EQ(orvw2::DeleteKnMgkDesignation(file(), backup(), cp("К1")),
              KnMgkFileResult::OpenFailed);
    EXPECT_EQ(bytes(), cp(kTwo));
}

TEST_F(KnMgkFile, NoFileHasNoNamesAndNothingToDelete) {
    EXPECT_TRUE(orvw2::ReadKnMgkNames(file()).empty());
    // The copy is made before the name is looked for, so a missing file shows up as a failed copy
    // and not as NotFound.
    EXPECT_EQ(orvw2::DeleteKnMgkDesignation(file(), backup(), "A"), KnMgkFileResult::CopyFailed);
    EXPECT_FALSE(plat::fs::exists(file()));
}

// ---- the dialog 11209

class KnMgkFileDialog : public KnMgkFile {
  protected:
    // Runs the dialog in its mode on the caller's values; answers whether it closed with OK.
    bool run(bool readMode, const std::function<void(orvw2::TFileKnMgk&)>& before = {}) {
        // The dialog gets pointers to the fixture's fields: in read mode it stores the chosen
        // designation through them, in write mode it takes the record's values from them.
        auto* d = new orvw2::TFileKnMgk(readMode, file(), &button_, &link_, &list_);
        // Kept now because the dialog is gone when a test checks that its copy was removed.
        backupSeen_ = d->backupPath();
        // Runs after the constructor has set the backup path and before the dialog is shown, so a
        // test can spoil the copy in time.
        if (before) before(*d);
        const int r = d->Execute();
        orvw::DestroyModalDlg(d);
        return r == plat::win::IDOK;
    }
    // These values are the same as those of К1 in kTwo. Writing them as К1 must give its record,
    // and tests in which nothing may change expect them back.
    std::uint32_t button_ = 3, link_ = 1;
    KontaktList list_ = groups({{1, 0.0}, {3, 12.5}});
    std::string backupSeen_;
};

TEST_F(KnMgkFileDialog, WritingUnderANewNameAppendsTheCallersButton) {
    // 9960 is the name's edit; 9901 writes, 9902 reads and 9903 deletes.
    person_->dialog({act::edit(9960, cp("К1")), act::press(9901)});
    EXPECT_TRUE(run(false));
    EXPECT_EQ(bytes(), cp("#К1\r\n3\r\n1\r\n1\r\n0\r\n3\r\n12.5"));
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(plat::fs::exists(backupSeen_)) << "the safety copy outlived the dialog";
}

TEST_F(KnMgkFileDialog, ANameThatExistsOrNoNameIsNotWritten) {
    put(kTwo);
    std::vector<plat::user::DialogView> views;
    // Answers by the number of views so far: odd steps change the name, even ones press Write.
    // Both presses are refused, so the dialog has to come back for the next step.
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        views.push_back(v);
        switch (views.size()) {
            case 1:
                return act::edit(9960, cp("к1"));  // the same name in other letters
            case 2:
                return act::press(9901);
            case 3:
                return act::edit(9960, "");
            case 4:
                return act::press(9901);
            default:
                return plat::user::DialogAction{};
        }
    };
    EXPECT_FALSE(run(false));
    // The first entry is selected at the start: Write is off until another name is typed.
    ASSERT_GE(views.size(), 2u);
    EXPECT_FALSE(enabledOf(views[0])[9901]);
    EXPECT_FALSE(enabledOf(views[0])[9902]);
    EXPECT_TRUE(enabledOf(views[0])[9903]);
    EXPECT_EQ(controlIn(views[0], 9960)->text, cp("К1"));
    // Write is switched on by a typed name that is no entry, compared exactly. That the name
    // exists in other letters is found only when the button is pressed.
    EXPECT_TRUE(enabledOf(views[1])[9901]);
    EXPECT_FALSE(enabledOf(views[1])[9903]);
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& m : shown)
        EXPECT_EQ(m, cp("Обозначение многоконтакной кнопки уже существует\nили оно не введено!"));
    EXPECT_EQ(bytes(), cp(kTwo));
}

TEST_F(KnMgkFileDialog, ReadingTheSelectedNameFillsTheCallersButton) {
    put(kTwo);
    std::vector<plat::user::DialogView> views;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        views.push_back(v);
        if (views.size() == 1) return act::selectText(9960, cp("Б2"));
        return act::press(9902);
    };
    EXPECT_TRUE(run(true));
    EXPECT_FALSE(enabledOf(views[0])[9901]);
    EXPECT_TRUE(enabledOf(views[0])[9902]);
    EXPECT_EQ(button_, 0u);
    EXPECT_EQ(link_, 2u);
    EXPECT_EQ(pairs(list_), (std::vector<std::pair<std::int32_t, double>>{{2, 0.0}}));
}

TEST_F(KnMgkFileDialog, ReadingANameThatIsNotThereChangesNothing) {
    put(kTwo);
    person_->dialog({act::edit(9960, cp("Нет")), act::press(9902)});
    // The press on a disabled Read does not close the dialog, so this handler ends it without OK.
    person_->onDialog = [](const plat::user::DialogView&) {
        return std::optional<plat::user::DialogAction>(plat::user::DialogAction{});
    };
    // A typed name that is no entry is no selection: Read stays off.
    EXPECT_FALSE(run(true));
    EXPECT_EQ(button_, 3u);
    EXPECT_EQ(pairs(list_), (std::vector<std::pair<std::int32_t, double>>{{1, 0.0}, {3, 12.5}}));
}

TEST_F(KnMgkFileDialog, ADamagedRecordIsRefusedWithAMessageAndTheDialogStays) {
    // The kind 12 is outside 1 to 6. A is the first entry and so is selected when the dialog
    // opens, which is why the script can press Read at once. The press of 2 after it needs the
    // dialog to be still open.
    put("#A\r\n0\r\n0\r\n12\r\n0\r\n#B\r\n1\r\n1");
    person_->dialog({act::press(9902), act::press(2)});
    EXPECT_FALSE(run(true));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], cp("ОШИБКА ОТКРЫТИЯ ФАЙЛ ОБОЗНАЧЕНИЙ\nМНОГОКОНТАКТНОЙ КНОПКИ!"));
    EXPECT_EQ(button_, 3u);
    EXPECT_EQ(link_, 1u);
    EXPECT_EQ(pairs(list_), (std::vector<std::pair<std::int32_t, double>>{{1, 0.0}, {3, 12.5}}));
}

TEST_F(KnMgkFileDialog, DeletingAsksThenRemovesTheEntryAndSelectsTheFirst) {
    put(kTwo);
    std::vector<plat::user::DialogView> views;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        views.push_back(v);
        // The question is a dialog too and has been counted already: it is view 3, between the
        // press of Delete and the list shown again as view 4.
        if (v.templateId == 1001) return act::ok();
        switch (views.size()) {
            case 1:
                return act::selectText(9960, cp("Б2"));
            case 2:
                return act::press(9903);
            default:
                return plat::user::DialogAction{};
        }
    };
    EXPECT_FALSE(run(true));
    EXPECT_EQ(bytes(), cp("#К1\r\n3\r\n1\r\n1\r\n0\r\n3\r\n12.5"));
    ASSERT_GE(views.size(), 4u);
    EXPECT_EQ(views[2].templateId, 1001);
    const auto* question = controlIn(views[2], 9941);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text, cp("Обозначение многоконтактной кнопки с именем:\n\"Б2\"\nУДАЛИТЬ?"));
    EXPECT_EQ(controlIn(views[3], 9960)->text, cp("К1"));
}

TEST_F(KnMgkFileDialog, SayingNoDeletesNothing) {
    put(kTwo);
    int n = 0;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        if (v.templateId == 1001) return act::press(2);
        // Only the first showing presses Delete. Without the counter the dialog, which stays open
        // after the answer, would ask again and again.
        if (v.templateId == 11209 && n++ == 0) return act::press(9903);
        return plat::user::DialogAction{};
    };
    EXPECT_FALSE(run(true));
    EXPECT_EQ(bytes(), cp(kTwo));
}

TEST_F(KnMgkFileDialog, AFailedCopyStopsTheDeleteWithItsMessage) {
    put(kTwo);
    int n = 0;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        if (v.templateId == 1001) return act::ok();
        if (v.templateId == 11209 && n++ == 0) return act::press(9903);
        return plat::user::DialogAction{};
    };
    // The copy's file is locked before the dialog starts, so the confirmed delete fails at its
    // first step and must leave the designations alone.
    EXPECT_FALSE(run(true, [](orvw2::TFileKnMgk& d) {
        ASSERT_TRUE(plat::fs::setReadOnly(d.backupPath(), true));
    }));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], cp("ОШИБКА КОПИРОВАНИЯ ФАЙЛА ОБОЗНАЧЕНИЙ\nМНОГОКОНТАКТНЫХ КНОПОК!"));
    EXPECT_EQ(bytes(), cp(kTwo));
    // The dialog has to remove its copy on closing even though the file was made read-only.
    EXPECT_FALSE(plat::fs::exists(backupSeen_));
}

}  // namespace
