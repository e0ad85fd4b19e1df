// Reading from a catalogue into the editor: replace and add mode with the reconciliations
// answered yes and no, what OK accepts, the settings kept, the preview, and a catalogue that no
// longer reads after OK leaving the editor as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fs/atomic_write.h"
#include "fs/file_ops.h"
#include "katalog_fixture.h"
#include "microchips/mikros_katalog_read.h"
#include "orvw2_ids.h"
#include "support/fixed_text.h"
#include "user/actions.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/window.h"

namespace katalogtest {
namespace {

namespace act = plat::user::act;
namespace pw = plat::win;
using miked::cp;
using plat::user::DialogAction;

// What the editor holds, as one comparable picture.
struct EditorState {
    std::vector<std::int32_t> kinds;
    std::vector<std::string> designations;
    // The selected designation comes from the data and the shown one from the editor's control, so
    // a control left behind by the data makes two states differ.
    std::string selected, shown, function;
    bool left = false, right = false;
    std::string comment;
    // The defaulted comparison takes in a new member by itself; the printing operator below has to
    // be extended by hand, or a failure shows two pictures that look the same.
    bool operator==(const EditorState&) const = default;
};

std::ostream& operator<<(std::ostream& o, const EditorState& s) {
    o << "rows";
    for (auto k : s.kinds) o << " " << k;
    o << " designations";
    for (auto& d : s.designations) o << " " << d;
    return o << " selected " << s.selected << " shown " << s.shown << " function " << s.function
             << " extra " << s.left << s.right << " comment " << s.comment;
}

class KatalogReadTest : public KatalogDialogTest {
  protected:
    // The steps for the catalogue dialog and the answers to any questions after it go into one
    // queue, in the order the dialogs appear. The result is true when the person asks for another
    // source; OK and Cancel both give false, so success has to be judged from the editor's state.
    bool read(std::vector<DialogAction> steps) {
        for (const DialogAction& s : steps) person_->dialog(s);
        dlg_->readPath = path_;
        return orvw2::ReadMikrosFromKatalog(dlg_);
    }
    EditorState state() {
        EditorState s;
        s.kinds = kinds();
        s.designations = data_.designations.GetStrings();
        s.selected = data_.designations.GetSelString();
        s.shown = text(9941);
        s.function = text(9960);
        s.left = checked(9951);
        s.right = checked(9952);
        s.comment = std::string(orvw::fieldText(parts_.partComment));
        // The last row is expected to be selected: with two rows selection() must be 1. Any other
        // position is marked in the comment, which makes the comparison with an expected state
        // fail without a further member.
        if (s.kinds.size() != static_cast<std::size_t>(selection() + 1)) s.comment += " (not last)";
        return s;
    }
    std::vector<std::string> questions() const {
        std::vector<std::string> out;
        // Keeps the text of control 9941 from every dialog except the catalogue dialog itself,
        // which leaves the reconciliation questions in the order they were asked.
        for (const auto& v : person_->askedOf<plat::user::DialogView>())
            if (v.templateId != orvw2::kDlgMikKatalogL)
                for (const auto& c : v.controls)
                    if (c.id == 9941) out.push_back(c.text);
        return out;
    }
};

const std::vector<std::int32_t> kRecordKinds = {orvw2::kRowUpper, orvw2::kRowLower};
// The rows openEditor sets: boundary, pins, boundary for the first part (1, 0, 2), the empty row
// 4, then the second part.
const std::vector<std::int32_t> kEditorKinds = {1, 0, 2, 4, 1, 0, 2};

TEST_F(KatalogReadTest, ReplaceModeTakesExactlyTheRecord) {
    prepare();
    openEditor();
    EXPECT_FALSE(read({act::selectText(9938, cp("ЛА4")), act::ok()}));
    // Both extra fields were on in the editor and go off, because the record has none. The comment
    // is that of the contents entry, since the record built by the fixture carries no comment.
    EditorState want{kRecordKinds, {cp("ЛА4")}, cp("ЛА4"), cp("ЛА4"),
                     "1",          false,       false,     cp("Четыре 2И-НЕ")};
    EXPECT_EQ(state(), want);
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(std::uint32_t{read_.addToCurrent}, 0u);
}

TEST_F(KatalogReadTest, OkAcceptsOnlyASymbol) {
    prepare();
    openEditor();
    const EditorState before = state();
    // The three OKs are tried on the top item, on a section with symbols and on an empty section;
    // only the final Cancel closes the dialog.
    EXPECT_FALSE(read({act::ok(), act::selectText(9938, cp("Логика")), act::ok(),
                       act::selectText(9938, cp("Пустой")), act::ok(), act::cancel()}));
    EXPECT_EQ(state(), before);
    const auto views = person_->askedOf<plat::user::DialogView>();
    // One view is kept for each step, as the dialog stood before that step. Six steps give six
    // views; an OK that was accepted would have ended the dialog with fewer.
    ASSERT_EQ(views.size(), 6u);  // every OK was refused: the dialog stayed
    EXPECT_EQ(views[0].caption, cp("Каталог микросхем - [Логика.zqj]"));
    for (const auto& v : views)
        for (const auto& c : v.controls)
            if (c.id == 1) {
                EXPECT_FALSE(c.enabled);
            }
    // The comment shown follows the selection.
    for (const auto& c : views[2].controls)
        if (c.id == 9920) {
            EXPECT_EQ(c.text, "");
        }
    // The first view still has the top item selected, so it shows the catalogue's own title from
    // the head. The third view, checked above, follows the choice of "Логика", whose entry has no
    // comment.
    for (const auto& c : views[0].controls)
        if (c.id == 9920) {
            EXPECT_EQ(c.text, cp("Каталог микросхем"));
        }
}

TEST_F(KatalogReadTest, ADoubleClickReadsOnlyASymbol) {
    prepare();
    openEditor();
    const EditorState before = state();
    int step = 0;
    person_->onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        const pw::HWND tree = pw::GetDlgItem(pw::GetActiveWindow(), 9938);
        // The rows: the top item, "Логика" (collapsed, then expanded), ...; 16 pixels each.
        switch (step++) {
            case 0:
                pw::SendMessage(tree, pw::WM_LBUTTONDBLCLK, 0, at(5, 4));
                return act::check(9952, 0);
            case 1:
                pw::SendMessage(tree, pw::WM_LBUTTONDBLCLK, 0, at(5, 20));
                return act::check(9952, 0);
            case 2:
                EXPECT_EQ(state(), before) << "nothing read yet";
                // "Логика" is open now: its second symbol is on the fourth row.
                pw::SendMessage(tree, pw::WM_LBUTTONDBLCLK, 0, at(5, 52));
                return act::check(9952, 0);
            default:
                return act::cancel();
        }
    };
    EXPECT_FALSE(read({}));
    // The handler holds references to locals of this test and must be taken off before they go.
    person_->onDialog = nullptr;
    // The third double click closed the dialog: had it stayed open, the handler would have been
    // called again and step would be 4.
    EXPECT_EQ(step, 3);
    EXPECT_EQ(kinds(), kRecordKinds);
    EXPECT_EQ(data_.designations.GetSelString(), cp("ЛА4"));
}

TEST_F(KatalogReadTest, AddModeWithoutRowsTakesTheExtraFieldsWithoutAsking) {
    prepare();
    // The editor opens without rows but with its extra fields on, as the assertion below makes
    // sure. The record's lack of extra fields would be a conflict if there were rows to keep.
    open({});
    read_.addToCurrent = 1;
    data_.designations.Clear();
    ASSERT_TRUE(checked(9951));
    EXPECT_FALSE(read({act::selectText(9938, cp("ЛА3")), act::ok()}));
    EXPECT_TRUE(questions().empty());
    EXPECT_FALSE(checked(9951));
    EXPECT_FALSE(checked(9952));
    EXPECT_EQ(kinds(), kRecordKinds);
}

TEST_F(KatalogReadTest, AddingTheSameSymbolTwiceDoublesTheRowsNotTheDesignations) {
    prepare();
    open({});
    read_.addToCurrent = 1;
    data_.designations.Clear();
    EXPECT_FALSE(read({act::selectText(9938, cp("ЛА3")), act::ok()}));
    // The second read meets what the first one left: the same function, the same designation and
    // no extra fields. Nothing differs, so nothing is asked; the rows 1, 2 are appended again,
    // while "ЛА3" is already in the list and stays single.
    EXPECT_FALSE(read({act::selectText(9938, cp("ЛА3")), act::ok()}));
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(kinds(), (std::vector<std::int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(data_.designations.GetStrings(), std::vector<std::string>{cp("ЛА3")});
    EXPECT_EQ(selection(), 3);
}

// Add mode on the editor's symbol (both extra fields on, function "&", "К155ЛА3" selected)
// reading "ЛА4" (no extra fields, function "1").
TEST_F(KatalogReadTest, AddModeReconciliations) {
    // The questions are compared whole, line breaks included, so the three texts must match the
    // dialogs to the character.
    const std::string extraQ =
        cp("Не могу добавить обозначение к\nтекущему! В обозначениях разная\nструктура "
           "дополнительных полей!\nУдалить текущее обозначение и\n считать новое обозначение?");
    const std::string functionQ =
        cp("У текущего и нового обозначения\nразная функция преобразования!\nТекущую функцию "
           "преобразования\nзаменить на новую?");
    const std::string designationQ =
        cp("У текущего и нового обозначения\nразные текстовые обозначения!\nТекущее текстовое "
           "обозначение\nзаменить на новое?");
    struct Case {
        const char* what;
        // With the extra fields off the structure question does not arise, and the function and
        // designation questions are reached instead.
        bool plain;  // the editor's extra fields off, as the record's
        std::vector<DialogAction> answers;
        std::vector<std::string> asked;
        bool replaced;  // the editor holds the record alone
        // When false, the whole state must equal the one before the read, and the members that
        // follow are not looked at.
        bool rowsAdded;
        bool functionTaken, designationTaken;
    };
    const std::vector<Case> cases = {
        {"other extra fields, no", false, {act::cancel()}, {extraQ}, false, false, false, false},
        {"other extra fields, yes", false, {act::ok()}, {extraQ}, true, true, true, true},
        {"function and designation yes",
         true,
         {act::ok(), act::ok()},
         {functionQ, designationQ},
         false,
         true,
         true,
         true},
        {"function and designation no",
         true,
         {act::cancel(), act::cancel()},
         {functionQ, designationQ},
         false,
         true,
         false,
         false},
        {"function yes, designation no",
         true,
         {act::ok(), act::cancel()},
         {functionQ, designationQ},
         false,
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest has already run SetUp once before this body and runs TearDown once more after
        // it. The cases add their own pair, so both must bear being called again on the same
        // object.
        freshLibrary();
        KatalogDialogTest::SetUp();
        prepare();
        openEditor();
        // Has to come before the state is recorded, as it changes what the editor holds.
        if (c.plain) dlg_->SetExtraModeMikros(0);
        read_.addToCurrent = 1;
        const EditorState before = state();
        std::vector<DialogAction> steps = {act::selectText(9938, cp("ЛА4")), act::ok()};
        // The answers follow the OK of the catalogue dialog, function first and designation
        // second; ok stands for yes and cancel for no.
        steps.insert(steps.end(), c.answers.begin(), c.answers.end());
        const bool answer = read(steps);
        EXPECT_FALSE(answer);
        EXPECT_EQ(questions(), c.asked);
        const EditorState after = state();
        if (!c.rowsAdded) {
            EXPECT_EQ(after, before);
            TearDown();
            continue;
        }
        if (c.replaced) {
            EXPECT_EQ(after.kinds, kRecordKinds);
            EXPECT_EQ(after.designations, std::vector<std::string>{cp("ЛА4")});
        } else {
            // The record's rows go straight after the editor's, with no empty row between: 1 0 2 4
            // 1 0 2 and then 1 2, nine in all.
            std::vector<std::int32_t> kinds = kEditorKinds;
            kinds.insert(kinds.end(), kRecordKinds.begin(), kRecordKinds.end());
            EXPECT_EQ(after.kinds, kinds);
            // "ЛА4" joins the end of the list whatever the answer was; the designation question
            // decides only which one is selected.
            EXPECT_EQ(after.designations,
                      (std::vector<std::string>{cp("К155ЛА3"), cp("К555ЛА3"), cp("ЛА4")}));
        }
        EXPECT_EQ(after.function, c.functionTaken ? "1" : "&");
        EXPECT_EQ(after.selected, c.designationTaken ? cp("ЛА4") : cp("К155ЛА3"));
        EXPECT_EQ(after.shown, after.selected);
        EXPECT_FALSE(after.left);
        // The part comment is replaced without a question: even when both answers are no, "Два
        // элемента" gives way to the comment of the entry.
        EXPECT_EQ(after.comment, cp("Четыре 2И-НЕ"));
        TearDown();
    }
}

TEST_F(KatalogReadTest, AnotherSourceAndCancelLeaveTheEditor) {
    prepare();
    openEditor();
    const EditorState before = state();
    // Button 9904 asks for another source and is the one way here to get true. The symbol chosen
    // before it must not be read, just as with Cancel.
    EXPECT_TRUE(read({act::selectText(9938, cp("ЛА4")), act::press(9904)}));
    EXPECT_FALSE(read({act::selectText(9938, cp("ЛА4")), act::cancel()}));
    EXPECT_EQ(state(), before);
}

TEST_F(KatalogReadTest, TheSettingsAreStoredOnOkAndOnRequest) {
    prepare();
    openEditor();
    orvw::setFieldText(read_.folder, "C:\\old");
    // 303 characters in all, to show that a long folder comes back from the settings uncut.
    const std::string longFolder = "C:\\" + std::string(300, 'f');
    // Button 9903 stores the settings at once, so the Cancel after it does not undo them. Box 9951
    // is the add mode in this dialog, although the same number is an extra field in the editor.
    EXPECT_FALSE(
        read({act::edit(9921, longFolder), act::check(9951, 1), act::press(9903), act::cancel()}));
    EXPECT_EQ(orvw::fieldText(read_.folder), longFolder);
    EXPECT_EQ(std::uint32_t{read_.addToCurrent}, 1u);
    const auto views = person_->askedOf<plat::user::DialogView>();
    for (const auto& c : views.at(0).controls)
        if (c.id == 9921) {
            EXPECT_EQ(c.text, "C:\\old");
        }

    // No press of 9903 this time: the OK that reads the symbol has to store the folder and the
    // mode itself.
    EXPECT_FALSE(read({act::edit(9921, "C:\\kat"), act::check(9951, 0),
                       act::selectText(9938, cp("ЛА3")), act::ok()}));
    EXPECT_EQ(orvw::fieldText(read_.folder), "C:\\kat");
    EXPECT_EQ(std::uint32_t{read_.addToCurrent}, 0u);
}

TEST_F(KatalogReadTest, TheFolderIsChosenWithTheFolderBrowser) {
    prepare();
    openEditor();
    orvw::setFieldText(read_.folder, "C:\\kat");
    plat::fs::createDirectory("C:\\chips");
    // The first browse gets a folder and the second is cancelled. Each is followed by 9903, so the
    // final check would notice a cancelled choice being stored as an empty folder.
    person_->folder(std::string("C:\\chips"));
    person_->folder(std::nullopt);
    EXPECT_FALSE(read(
        {act::press(9901), act::press(9903), act::press(9901), act::press(9903), act::cancel()}));
    const auto folders = person_->askedOf<plat::user::FolderQuestion>();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].title, cp("Выбор папки каталога микросхем"));
    EXPECT_EQ(folders[0].initialFolder, "C:\\kat");
    // The second browse starts from the folder just chosen, not from the one the dialog opened
    // with.
    EXPECT_EQ(folders[1].initialFolder, "C:\\chips");
    EXPECT_EQ(orvw::fieldText(read_.folder), "C:\\chips") << "a cancelled choice keeps it";
}

TEST_F(KatalogReadTest, ThePreviewDrawsTheSelectedSymbolOnlyWhenOn) {
    prepare();
    openEditor();
    read_.preview = 1;
    EXPECT_FALSE(read(
        {act::selectText(9938, cp("ЛА3")), act::selectText(9938, cp("Логика")), act::cancel()}));
    ASSERT_FALSE(preview_->calls.empty());
    // rfind with position 0 tests only the beginning of the string, so this asks whether the call
    // starts with "create".
    EXPECT_EQ(preview_->calls.front().rfind("create", 0), 0u);
    EXPECT_NE(preview_->calls.front().find(std::to_string(orvw2::kDlgMikKatalogL)),
              std::string::npos);
    // The top item (nothing), the symbol (a group), the section (nothing).
    ASSERT_GE(preview_->groups.size(), 3u);
    const std::size_t n = preview_->groups.size();
    // Counted from the end, because the number of drawings before the two selections is not fixed:
    // the last but one is the symbol "ЛА3", the last is the section, which has nothing to draw.
    EXPECT_NE(preview_->groups[n - 2], 0u);
    EXPECT_EQ(preview_->groups[n - 1], 0u);
    EXPECT_EQ(preview_->calls.back(), "deleted");

    // Cleared so that the checks below see only the calls made with the preview off.
    preview_->calls.clear();
    preview_->groups.clear();
    read_.preview = 0;
    EXPECT_FALSE(read({act::selectText(9938, cp("ЛА3")), act::cancel()}));
    for (std::uint32_t g : preview_->groups) EXPECT_EQ(g, 0u);
    for (const std::string& call : preview_->calls) EXPECT_NE(call.rfind("create", 0), 0u);
}

// The catalogue changed or went while the dialog was open: the editor stays as it was.
TEST_F(KatalogReadTest, ACatalogueThatNoLongerReadsLeavesTheEditor) {
    enum Change { Removed, Cut, HeadDamaged };
    for (Change change : {Removed, Cut, HeadDamaged}) {
        SCOPED_TRACE(change);
        freshLibrary();
        KatalogDialogTest::SetUp();
        prepare();
        openEditor();
        const EditorState before = state();
        int step = 0;
        // The dialog is already open when the first step changes the file, so "ЛА4" can still be
        // chosen from the contents in memory; the damage is met at OK.
        person_->onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
            switch (step++) {
                case 0:
                    if (change == Removed) {
                        plat::fs::removeFile(path_);
                    } else if (change == Cut) {
                        // The contents start at 426 and the record of "ЛА4" runs from 228 to 426,
                        // so a file of 300 bytes loses the end of that record and all entries.
                        plat::fs::writeFileAtomic(path_, preparedKatalog().substr(0, 300));
                    } else {
                        std::string bytes = preparedKatalog();
                        // The length stays right and one byte of the head's value 76 changes,
                        // which has to give the structure message instead of the reading one.
                        bytes[26] = 77;
                        plat::fs::writeFileAtomic(path_, bytes);
                    }
                    return act::selectText(9938, cp("ЛА4"));
                case 1:
                    return act::ok();
                default:
                    return act::cancel();
            }
        };
        EXPECT_FALSE(read({}));
        person_->onDialog = nullptr;
        EXPECT_EQ(state(), before);
        EXPECT_EQ(messages(),
                  std::vector<std::string>{change == HeadDamaged
                                               ? cp("ОШИБКА СТРУКТУРЫ ФАЙЛА КАТАЛОГА МИКРОСХЕМ!")
                                               : cp("ОШИБКА ЧТЕНИЯ ФАЙЛА КАТАЛОГА МИКРОСХЕМ!")});
        TearDown();
    }
}

// One entry of the contents points past the records: the catalogue opens with every symbol,
// the damaged one gives 20264 when it is chosen and leaves the editor, the others read.
TEST_F(KatalogReadTest, ADamagedEntryIsRefusedOnlyWhenItIsChosen) {
    std::string bytes = preparedKatalog();
    // The whole file is 426 + 4 x 184 = 1162 bytes long, so 5000 lies beyond its end as well as
    // beyond the records.
    const std::int32_t past = 5000;
    std::memcpy(&bytes[426 + 184 + 176], &past, sizeof past);  // the entry of "ЛА3"
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, bytes));
    openEditor();
    const EditorState before = state();
    EXPECT_FALSE(read({act::selectText(9938, cp("ЛА3")), act::ok()}));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(messages(), std::vector<std::string>{cp("ОШИБКА ЧТЕНИЯ ФАЙЛА КАТАЛОГА МИКРОСХЕМ!")});
    EXPECT_FALSE(read({act::selectText(9938, cp("ЛА4")), act::ok()}));
    EXPECT_EQ(state().kinds, kRecordKinds);
    EXPECT_EQ(state().selected, cp("ЛА4"));
    // The one message is still that of the first read; the second added none.
    EXPECT_EQ(messages().size(), 1u) << "the sound symbol reads without a word";
}

TEST_F(KatalogReadTest, TheContextMenuChoosesOnlyASymbol) {
    prepare();
    openEditor();
    orvw2::KatalogMikros k;
    ASSERT_EQ(orvw2::ReadKatalogMikros(path_, k), orvw2::KatalogStatus::Ok);
    std::int32_t offset = k.oglavOffset;
    char comment[126] = {};
    std::uint8_t another = 0;
    // The dialog gets the addresses of these locals and of the fixture's settings, so they must
    // all live until it is destroyed at the end.
    auto* d = new orvw2::TMikKatalogL(&k.oglav, &read_, &offset, path_, comment, &another, &style_);
    ASSERT_TRUE(d->Create());
    std::vector<plat::user::PopupQuestion> asked;
    person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        asked.push_back(q);
        return 1511;
    };
    pw::SendMessage(d->GetHandle(), pw::WM_CONTEXTMENU, 0, 0);
    // The dialog was made with Create and has no modal loop of its own here, so the waiting
    // messages are dispatched by hand before the result is checked.
    pw::Msg m;
    while (pw::PeekMessage(&m, 0, 0, 0, pw::PM_REMOVE)) pw::DispatchMessage(m);
    person_->onPopup = nullptr;
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].items.size(), 3u);
    EXPECT_EQ(asked[0].items[0].command, 1510);
    // Nothing has been selected, so the command that chooses a symbol is disabled, while 1511 can
    // be used and sets another.
    EXPECT_FALSE(asked[0].items[0].enabled);
    EXPECT_EQ(asked[0].items[2].command, 1511);
    EXPECT_EQ(another, 1);
    orvw::DestroyModalDlg(d);
}

}  // namespace
}  // namespace katalogtest
