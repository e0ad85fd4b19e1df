// The editor writes a microchip part by part into fragment files and into a fragment library
// and reads it back: the files and fragments written, the blocks they carry, the names
// proposed, and the editor after reading (rows, designations, style), or unchanged when what
// was chosen holds no microchip of this library.
#include <cstring>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "microchips/mikros_fragments.h"
#include "microchips/mikros_model.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "tests/symbols/microchips/editor/editor_fixture.h"
#include "text/cp1251.h"
#include "user/actions.h"
#include "win/messages.h"
#include "win/window.h"

namespace miked {
namespace {

namespace act = plat::user::act;

// The stored block (head, record, rows) of the first macro of the fragment file at `path`.
std::string fragmentBlock(const std::string& path) {
    // The document current before the call is remembered here and handed back to the host after
    // the fragment is closed, so reading a fragment between two commands does not leave the test
    // working in another document.
    const std::uint32_t current = lbGetCurrentDocument(0);
    const std::uint32_t doc = OpenDocument(path.c_str(), 1);
    if (!doc) return {};
    std::string block;
    // Iterator type 27 walks macros and 'F' asks for the first one. A file that does not open or
    // holds no macro gives an empty string, so a caller checks the size before picking words out
    // of the block.
    const std::uint32_t it = CreateIterator(27, 0);
    if (const std::uint32_t macro = it ? MoveIterator(it, 'F') : 0) {
        block.assign(GetMacroParamSize(macro), '\0');
        GetMacroParam(macro, block.data(), static_cast<std::uint32_t>(block.size()));
    }
    if (it) DeleteIterator(it);
    CloseDocument(doc);
    if (current) SetObjParam(current, "\0\0\0\0", 4, 1);
    return block;
}

// Copies four bytes instead of casting a pointer, because the offset need not be aligned in a
// string. The caller makes sure that at + 4 lies within the block.
std::uint32_t u32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The record starts after the 12-byte head, so the block must hold at least 12 + 240 = 252 bytes.
orvw2::TDataOboznMikros recordOf(const std::string& block) {
    orvw2::TDataOboznMikros r{};
    std::memcpy(&r, block.data() + 12, sizeof r);
    return r;
}

// Sets up an editor with two designations and a folder to write to. A test fills the rows, picks
// the target, queues the person's answers in the order they will be asked for, and only then sends
// command 9915 to write or 9914 to read.
class StoredTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        plat::fs::createDirectory("C:\\Mik");
        data_.designations.AddString(cp("К555ИР23"), true);
        data_.designations.AddString(cp("КР1533ИР23"), false);
    }
    // A symbol of two parts.
    void openTwoParts() {
        // Seven rows: part 1 is rows 0 to 2, row 3 of kind 4 divides the parts, and part 2 is rows
        // 4 to 6. The pins 3/4 therefore sit at index 5, which the tests use to recognise part 2.
        open({row(1), pins(2, 2, "1", "2"), row(2), row(4), row(1), pins(3, 3, "3", "4"), row(2)});
    }
    // The words of the writing dialog: the target 0 catalogue, 1 library, 2 fragments; text
    // designations, default names, no dialog.
    void target(int which, bool defaultNames = true) {
        // Exactly one of the first three words is set, for example target(2) gives 0, 0, 1. The
        // earlier choice is cleared, so a test may switch targets between two commands.
        for (int k = 0; k < 3; ++k) save_.words[k] = k == which ? 1 : 0;
        save_.words[3] = 1;
        save_.words[4] = defaultNames ? 1 : 0;
        save_.words[5] = 1;
    }
    std::vector<std::string> proposedNames() const {
        std::vector<std::string> out;
        for (const auto& q : person_->askedOf<plat::user::FileQuestion>())
            out.push_back(q.initialName);
        return out;
    }
};

TEST_F(StoredTest, TwoPartsWrittenToFragmentsEachCarryAllRowsAndTheirOwnPart) {
    openTwoParts();
    target(2);
    // One answer to the part dialog, then one file for each part. The command asks for them while
    // it runs, so they have to be queued before it is sent.
    person_->dialog(act::ok());  // both parts
    person_->file("C:\\Mik\\a.mqh").file("C:\\Mik\\b.mqh");
    command(9915);
    EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0]);
    EXPECT_EQ(proposedNames(), (std::vector<std::string>{cp("К555ИР23.1"), cp("К555ИР23.2")}));
    for (int p = 0; p < 2; ++p) {
        const std::string block = fragmentBlock(p == 0 ? "C:\\Mik\\a.mqh" : "C:\\Mik\\b.mqh");
        // 12 + 240 + 7 * 38 = 518 bytes for either file: a part's fragment carries the rows of the
        // whole symbol, and only the record tells which part it stands for.
        ASSERT_EQ(block.size(), 12u + 240u + 7u * 38u) << p;
        EXPECT_EQ(u32(block, 0), 1402u);
        // The flag 0x40000 marks a symbol split into parts; a symbol of one part is written with
        // 0xA2 alone.
        EXPECT_EQ(u32(block, 4), 0xA2u | 0x40000u);
        EXPECT_EQ(u32(block, 8), 76u);
        const orvw2::TDataOboznMikros r = recordOf(block);
        // currentPart counts from 0 while the proposed names count from 1, so the file proposed as
        // ".1" holds currentPart 0.
        EXPECT_EQ(r.currentPart, p);
        EXPECT_EQ(r.partCount, 2);
        EXPECT_EQ(orvw::fieldText(r.fragmentName), p == 0 ? "a.mqh" : "b.mqh");
        EXPECT_EQ(orvw::fieldText(r.designation), cp("К555ИР23"));
        EXPECT_EQ(orvw::fieldText(r.styleName), orvw::fieldText(style_.name));
        EXPECT_EQ(r.leftExtra, 1);
        orvw2::TMikros sixth;
        // Row index 5 starts at 12 + 240 + 5 * 38 = 442. It belongs to part 2, yet it must be
        // found in part 1's file as well.
        std::memcpy(&sixth, block.data() + 12 + 240 + 5 * 38, 38);
        EXPECT_EQ(sixth, pins(3, 3, "3", "4"));
    }
    EXPECT_TRUE(parts_.partItems.empty()) << "the part items are freed";
    EXPECT_FALSE(plat::fs::exists("C:\\Mik\\a.mqh.new"));
}

TEST_F(StoredTest, CancellingTheSecondFileKeepsTheFirstAndAnOldFragmentSurvivesAFailedSave) {
    openTwoParts();
    target(2);
    person_->dialog(act::ok());
    // An empty answer cancels the chooser. Part 1 is already saved by then and must stay on disk.
    person_->file("C:\\Mik\\a.mqh").file(std::nullopt);
    command(9915);
    EXPECT_TRUE(plat::fs::isFile("C:\\Mik\\a.mqh"));
    EXPECT_EQ(person_->askedOf<plat::user::FileQuestion>().size(), 2u);

    // A failed save leaves the fragment that was there.
    const std::string before = plat::fs::readFile("C:\\Mik\\a.mqh").value_or("");
    // Without this check a missing file would read as an empty string both times, and the
    // comparison after the failed save would pass without proving anything.
    ASSERT_FALSE(before.empty());
    // The save first writes to a file with ".new" added to the name. A folder holding that name
    // makes the write fail before the old fragment is touched.
    plat::fs::createDirectory("C:\\Mik\\a.mqh.new");  // nothing can be saved beside it
    person_->dialog(act::ok());
    // The file exists this time, so a Yes to the host's question is queued after the choice. The
    // empty answer then cancels the next chooser.
    person_->file("C:\\Mik\\a.mqh").answer(plat::user::Button::Yes).file(std::nullopt);
    command(9915);
    EXPECT_EQ(plat::fs::readFile("C:\\Mik\\a.mqh").value_or(""), before);
    ASSERT_FALSE(messages().empty());
    const std::string last = messages().back();
    // Only the end of the message is compared, since other text may stand before string 20240.
    EXPECT_EQ(last.substr(last.size() - orvw::orvw2String(20240).size()), orvw::orvw2String(20240));
    plat::fs::removeDirectory("C:\\Mik\\a.mqh.new");
}

TEST_F(StoredTest, OnePartIsNamedByTheDesignationAloneWhichLosesItsLineMarkerAndBadCharacters) {
    data_.designations.Clear();
    // The marker is the two characters backslash and n, not a line break. In the proposed name it
    // becomes a space and the slash becomes an underscore.
    data_.designations.AddString(cp("К555\\nИР23/А"), true);
    open({row(1), pins(2, 2, "1", "2"), row(2)});
    target(2);
    person_->dialog(act::ok());
    person_->file("C:\\Mik\\one.mqh");
    command(9915);
    EXPECT_EQ(proposedNames(), (std::vector<std::string>{cp("К555 ИР23_А")}));
    const std::string block = fragmentBlock("C:\\Mik\\one.mqh");
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(u32(block, 4), 0xA2u) << "one part: no split flag";
    // Number 0 means no suffix, which is how a symbol of one part keeps the bare designation; 12
    // gives "X.12".
    EXPECT_EQ(orvw2::MakeNameNomer("X", 0), "X");
    EXPECT_EQ(orvw2::MakeNameNomer("X", 12), "X.12");
}

TEST_F(StoredTest, AFragmentReadBackReplacesTheEditorsRowsDesignationsAndCheckBoxes) {
    openTwoParts();
    target(2);
    person_->dialog(act::ok());
    // Only part 1 is written, which is enough to restore both parts because its block carries the
    // seven rows.
    person_->file("C:\\Mik\\a.mqh").file(std::nullopt);
    command(9915);
    // Another symbol in the editor, then reading the fragment.
    command(9912);
    data_.designations.Clear();
    // The box is switched off and the list emptied before reading, so the later checks can pass
    // only if the values come from the fragment.
    plat::win::SendMessage(dlg_->GetDlgItem(9951), plat::win::BM_SETCHECK,
                           plat::win::BST_UNCHECKED);
    ASSERT_FALSE(checked(9951));
    person_->file("C:\\Mik\\a.mqh");
    command(9914);
    EXPECT_EQ(kinds(), (std::vector<std::int32_t>{1, 0, 2, 4, 1, 0, 2}));
    EXPECT_EQ(rows_[5], pins(3, 3, "3", "4"));
    EXPECT_TRUE(checked(9951));
    EXPECT_EQ(text(9941), cp("К555ИР23"));
    EXPECT_EQ(data_.designations.GetCount(), 2) << "the designation list stored with it";
    // The last of the seven rows is selected after reading, counting from 0.
    EXPECT_EQ(selection(), 6);
    // readKind is 3 after reading from a fragment file and 2 after reading from a fragment
    // library.
    EXPECT_EQ(dlg_->readKind, 3);
    EXPECT_TRUE(dlg_->readPath.empty() || dlg_->readKind == 3);
}

TEST_F(StoredTest, WhatHoldsNoMicrochipLeavesTheEditorAsItWasAndAsksForAnotherFile) {
    // A fragment of a plain segment, and a sheet.
    char record[788] = {};
    // Byte 1 of the record chooses the kind of document, 3 for the fragment and 1 for the sheet
    // made below; the path starts at byte 2.
    record[0] = 1;
    record[1] = 3;
    std::strcpy(record + 2, "C:\\Mik\\seg.mqh");
    std::uint32_t doc = CreateDocument(record);
    LineSeg(0, 0, 1, 0, 1);
    SaveDocument(doc, 0);
    CloseDocument(doc);
    record[1] = 1;
    std::strcpy(record + 2, "C:\\Mik\\sheet.mqh");
    doc = CreateDocument(record);
    SaveDocument(doc, 0);
    CloseDocument(doc);
    open({row(1), pins(2, 2, "1", "2"), row(2)});
    // A fragment without a macro, a document that is not a fragment, and a file that does not
    // exist. The chooser returns after each, so the final empty answer is needed to end the
    // command.
    person_->file("C:\\Mik\\seg.mqh")
        .file("C:\\Mik\\sheet.mqh")
        .file("C:\\Mik\\none.mqh")
        .file(std::nullopt);
    command(9914);
    EXPECT_EQ(kinds(), (std::vector<std::int32_t>{1, 0, 2}));
    const auto shown = messages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], orvw::orvw2String(20343));
    EXPECT_EQ(shown[1], orvw::orvw2String(20254));
    EXPECT_EQ(person_->askedOf<plat::user::FileQuestion>().size(), 4u)
        << "each failure opens the chooser again";
}

TEST_F(StoredTest, AMissingStyleIsAskedAboutAndNoLeavesTheEditorUnchanged) {
    openTwoParts();
    // The name is changed before writing, so the fragment records a style that cannot be found
    // when it is read back.
    orvw::setFieldText(style_.name, cp("Нет такого"));
    target(2);
    person_->dialog(act::ok());
    person_->file("C:\\Mik\\a.mqh").file(std::nullopt);
    command(9915);
    // Empties the editor, so that any row present after the refused reading would show that the
    // editor had been changed.
    command(9912);
    person_->file("C:\\Mik\\a.mqh").dialog(act::cancel()).file(std::nullopt);
    command(9914);
    EXPECT_TRUE(kinds().empty());
    const auto asked = person_->askedOf<plat::user::DialogView>();
    ASSERT_FALSE(asked.empty());
    std::string question;
    // The texts of the controls are joined because the question may be spread over several of
    // them.
    for (const auto& c : asked.back().controls) question += c.text;
    EXPECT_NE(question.find(cp("Нет такого")), std::string::npos) << question;
    EXPECT_NE(question.find(orvw::orvw2String(20185).substr(1)), std::string::npos) << question;
}

TEST_F(StoredTest, PartsWrittenToAFragmentLibraryAreReadBackFromIt) {
    openTwoParts();
    target(1);
    person_->dialog(act::ok());                         // both parts
    person_->file("C:\\Mik\\lib.mqk");                  // the library, new
    person_->dialog(act::ok());                         // the name of part 1 as proposed
    person_->file("\\");                                // at the library's top (answer 1)
    // An empty name is accepted, and the fragment is stored as "Без имени", as the library's index
    // shows below.
    person_->dialog({act::edit(9920, ""), act::ok()});  // part 2 without a name
    person_->file("\\");
    command(9915);
    EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0]);
    const auto dialogs = person_->askedOf<plat::user::DialogView>();
    std::vector<std::string> captions;
    for (const auto& d : dialogs)
        if (d.templateId == 11311 && (captions.empty() || captions.back() != d.caption))
            captions.push_back(d.caption);  // a view is seen at every step of the person
    EXPECT_EQ(captions, (std::vector<std::string>{cp("Имя в библиотеке обозначения № 1"),
                                                  cp("Имя в библиотеке обозначения № 2")}));
    const auto index = plat::host::fragmentLibraryIndex("C:\\Mik\\lib.mqk");
    ASSERT_TRUE(index) << index.error;
    ASSERT_EQ(index.fragments.size(), 2u);
    EXPECT_EQ(index.fragments[0].name, cp("К555ИР23.1"));
    EXPECT_EQ(index.fragments[1].name, cp("Без имени"));

    // The same name again at the top: the host refuses it.
    person_->dialog(act::ok());
    person_->file("C:\\Mik\\lib.mqk");
    person_->dialog(act::ok());
    person_->file("\\");
    // After the refusal the name dialog comes back, and cancelling it ends the command with the
    // library still holding two fragments.
    person_->dialog(act::cancel());
    command(9915);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), orvw::orvw2String(20330));
    EXPECT_EQ(plat::host::fragmentLibraryIndex("C:\\Mik\\lib.mqk").fragments.size(), 2u);

    // Reading: a place first (20600, chosen again), then the second part's fragment.
    command(9912);
    // The library is chosen once. Answering with a place instead of a fragment brings message
    // 20600 and the chooser again, where the name is then given.
    person_->file("C:\\Mik\\lib.mqk").file("\\").file(cp("Без имени"));
    command(9914);
    EXPECT_EQ(kinds(), (std::vector<std::int32_t>{1, 0, 2, 4, 1, 0, 2}));
    EXPECT_EQ(messages().back(), orvw::orvw2String(20600));
    EXPECT_EQ(text(9941), cp("К555ИР23"));
    EXPECT_EQ(dlg_->readKind, 2);
}

TEST_F(StoredTest, Element1401PlacesTheWrittenPartOfAFragmentFileAndOfALibrary) {
    openTwoParts();
    target(2);
    person_->dialog(act::ok());
    person_->file("C:\\Mik\\a.mqh").file("C:\\Mik\\b.mqh");
    command(9915);
    target(1);
    person_->dialog(act::ok());
    // Part 1 goes into the library and the name dialog of part 2 is cancelled, so the library
    // offers a single fragment, the one placed at the end.
    person_->file("C:\\Mik\\lib.mqk").dialog(act::ok()).file("\\").dialog(act::cancel());
    command(9915);
    ASSERT_TRUE(messages().empty()) << messages()[0];
    const auto placedParts = [] {
        std::vector<orvw2::TDataOboznMikros> out;
        const std::uint32_t it = CreateIterator(27, lbGetCurrentDocument(0));
        // Walks the macros of the current document, 'F' for the first and 'N' for the next, and
        // keeps those whose head starts with 1402. The size is tested first because both the head
        // and the record are read from the block.
        for (std::uint32_t m = it ? MoveIterator(it, 'F') : 0; m; m = MoveIterator(it, 'N')) {
            std::string block(GetMacroParamSize(m), '\0');
            GetMacroParam(m, block.data(), static_cast<std::uint32_t>(block.size()));
            if (block.size() >= 252 && u32(block, 0) == 1402) out.push_back(recordOf(block));
        }
        if (it) DeleteIterator(it);
        return out;
    };
    // Placements are counted against this number, so macros already in the document do not matter.
    const std::size_t before = placedParts().size();
    // View 4, the second file (b.mqh: part 2); the choice offers one part; placed; cancelled.
    person_->dialog(act::press(9901)).folder("C:\\Mik").dialog(act::press(9974));
    person_->dialog({act::select(9937, 1), act::ok()});
    std::vector<plat::user::DialogView> choice;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        if (v.templateId == 11312) {
            choice.push_back(v);
            return act::ok();
        }
        return act::cancel();
    };
    person_->cursor(plat::user::act::fix(50, 50));
    {
        // The inner scope destroys the object before the document is examined.
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, 1401);
    }
    auto parts = placedParts();
    ASSERT_EQ(parts.size(), before + 1);
    // The new macro is taken to be the last one the iterator returns. Its currentPart of 1 proves
    // that part 2 from b.mqh was placed, not the first part of the symbol.
    EXPECT_EQ(parts.back().currentPart, 1);
    EXPECT_EQ(parts.back().partCount, 2);
    EXPECT_EQ(orvw::fieldText(parts.back().designation), cp("К555ИР23"));
    EXPECT_EQ(choice.size(), 1u) << "the designation choice before the placement";

    // View 3: the library's fragment of part 1.
    person_->onDialog = nullptr;
    person_->dialog(act::press(9901)).folder("C:\\Mik").dialog(act::press(9973));
    person_->dialog({act::select(9937, 0), act::ok()});
    // The fragment's name answers the library's chooser, the next dialog is the designation
    // choice, and the cursor fixes the symbol away from the first one.
    person_->file(cp("К555ИР23.1")).dialog(act::ok()).cursor(plat::user::act::fix(90, 50));
    person_->file(std::nullopt).dialog(act::cancel());
    {
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, 1401);
    }
    parts = placedParts();
    ASSERT_EQ(parts.size(), before + 2);
    // 0 is part 1, the fragment written to the library, so the part comes from the stored record
    // here too.
    EXPECT_EQ(parts.back().currentPart, 0);
}

}  // namespace
}  // namespace miked
