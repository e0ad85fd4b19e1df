// Saving into a catalogue: the dialog's commands give the expected file and contents order,
// Cancel and "НЕТ" leave the file as it was, a write failing at any point leaves the old
// catalogue, and a damaged or full catalogue opens no dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fs/atomic_write.h"
#include "fs/faults.h"
#include "fs/file_ops.h"
#include "katalog_fixture.h"
#include "microchips/mikros_katalog_save.h"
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

const std::string kErrWrite =
    cp("ОШИБКА ЗАПИСИ ФАЙЛА КАТАЛОГА МИКРОСХЕМ,\nИЛИ НЕ ХВАТАЕТ ПАМЯТИ ПРИ УДАЛЕНИИ\n"
       "ОБОЗНАЧЕНИЯ МИКРОСХЕМЫ!");

class KatalogSaveTest : public KatalogDialogTest {
  protected:
    // Runs the saving dialog from the editor with the person's steps; answers what
    // SaveMikrosToKatalog answered.
    bool save(std::vector<DialogAction> steps) {
        for (const DialogAction& s : steps) person_->dialog(s);
        dlg_->writeKatalogPath = path_;
        return orvw2::SaveMikrosToKatalog(dlg_);
    }
    std::vector<int> dialogsShown() const {
        std::vector<int> out;
        for (const auto& v : person_->askedOf<plat::user::DialogView>())
            if (out.empty() || out.back() != v.templateId) out.push_back(v.templateId);
        return out;
    }
};

TEST_F(KatalogSaveTest, ANewCatalogueGetsTheSymbolOfTheMarkedParts) {
    openEditor();
    parts_.partItems[0].Uncheck();
    save_.words[4] = 1;  // "Имена по умолчанию"
    EXPECT_FALSE(save({act::ok()}));
    const plat::user::DialogView seen = person_->askedOf<plat::user::DialogView>().at(0);
    EXPECT_EQ(seen.caption, cp("Каталог микросхем - [Логика.zqj]"));
    auto text = [&](int id) {
        for (const auto& c : seen.controls)
            if (c.id == id) return c.text;
        return std::string("none");
    };
    EXPECT_EQ(text(9920), cp("К155ЛА3"));  // the selected designation proposed as the name
    EXPECT_EQ(text(9921), cp("Каталог микросхем"));
    EXPECT_EQ(text(9922), cp("Два элемента"));

    EXPECT_EQ(contents(path_), (std::vector<std::string>{cp("К155ЛА3 0 30")}));
    orvw2::KatalogMikros k;
    ASSERT_EQ(orvw2::ReadKatalogMikros(path_, k), orvw2::KatalogStatus::Ok);
    EXPECT_EQ(orvw::fieldText(k.oglav[0].comment), cp("Два элемента"));
    orvw2::MikrosRecord r;
    ASSERT_EQ(orvw2::ReadKatalogRecord(path_, 30, r), orvw2::KatalogStatus::Ok);
    EXPECT_EQ(r.extraMode, 3);
    EXPECT_EQ(orvw::fieldText(r.functionText), "&");
    EXPECT_EQ(r.current, cp("К155ЛА3"));
    EXPECT_EQ(r.designations, (std::vector<std::string>{cp("К155ЛА3"), cp("К555ЛА3")}));
    // Only the second part: its upper boundary, pins and lower boundary.
    ASSERT_EQ(r.rows.GetItemsInContainer(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.rows[i], symbolRows_[4 + static_cast<std::size_t>(i)]);
    // The backup holds the catalogue as it was before: empty.
    EXPECT_EQ(plat::fs::fileSize("C:\\kat\\" + cp("Логика") + ".bak"), 30u);
}

// The commands of the dialog on the prepared catalogue, each case ending with OK.
TEST_F(KatalogSaveTest, CommandsGiveTheExpectedContents) {
    const std::string top = cp("Микросхемы");
    auto sel = [](const char* utf8) { return act::selectText(9938, cp(utf8)); };
    auto name = [](const char* utf8) { return act::edit(9920, cp(utf8)); };
    const DialogAction changesOnly = act::check(9951, 1);
    struct Case {
        const char* what;
        std::vector<DialogAction> steps;
        std::vector<const char*> contents;
        std::size_t recordBytes;  // from 30 to the contents
    };
    const std::size_t kNew = 74 + 96 + 7 * 38;  // the editor's symbol, both parts
    const std::vector<Case> cases = {
        {"a symbol under the top item",
         {name("Новый"), act::ok()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА4 1 228", "Новый 0 426", "Пустой 0 0"},
         396 + kNew},
        {"a symbol into the selected section",
         {sel("Логика"), name("ЛА1"), act::ok()},
         {"Логика 0 0", "ЛА1 1 426", "ЛА3 1 30", "ЛА4 1 228", "Пустой 0 0"},
         396 + kNew},
        {"a symbol beside the selected symbol",
         {sel("ЛА4"), name("ЛА9"), act::ok()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА4 1 228", "ЛА9 1 426", "Пустой 0 0"},
         396 + kNew},
        {"a new section and a symbol in it",
         {sel("Пустой"), name("Счётчики"), act::press(9901), sel("Счётчики"), name("ИЕ5"),
          act::ok()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА4 1 228", "Пустой 0 0", "Счётчики 1 0", "ИЕ5 2 426"},
         396 + kNew},
        {"a renamed symbol keeps its place",
         {sel("ЛА4"), name("ЛА2"), act::press(9902), changesOnly, act::ok()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА2 1 228", "Пустой 0 0"},
         396},
        {"a copied symbol pasted into another section",
         {sel("ЛА3"), act::press(9903), sel("Пустой"), act::press(9904), changesOnly, act::ok()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА4 1 228", "Пустой 0 0", "ЛА3 1 30"},
         396},
        {"a cut symbol pasted elsewhere keeps its record",
         {sel("ЛА3"), act::press(9905), sel("Пустой"), act::press(9904), changesOnly, act::ok()},
         {"Логика 0 0", "ЛА4 1 228", "Пустой 0 0", "ЛА3 1 30"},
         396},
        {"a cut symbol not pasted loses its record",
         {sel("ЛА3"), act::press(9905), changesOnly, act::ok()},
         {"Логика 0 0", "ЛА4 1 30", "Пустой 0 0"},
         198},
        {"one of two entries of a record deleted",
         {sel("ЛА3"), act::press(9903), sel("Логика"), act::press(9904), sel("ЛА3"),
          act::press(9906), changesOnly, act::ok()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА4 1 228", "Пустой 0 0"},
         396},
        {"both symbols deleted, a new one written",
         {sel("ЛА3"), act::press(9906), sel("ЛА4"), act::press(9906), sel("Пустой"), name("ИЕ7"),
          act::ok()},
         {"Логика 0 0", "Пустой 0 0", "ИЕ7 1 30"},
         kNew},
        {"an empty section deleted",
         {sel("Пустой"), act::press(9906), changesOnly, act::ok()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА4 1 228"},
         396},
        {"a copied section pasted is a new empty section",
         {sel("Пустой"), act::press(9903), act::selectText(9938, top), act::press(9904),
          changesOnly, act::ok()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА4 1 228", "Пустой 0 0", "Пустой 0 0"},
         396},
        {"a section with items is not deleted",
         {sel("Логика"), act::press(9906), changesOnly, act::ok(), act::cancel()},
         {"Логика 0 0", "ЛА3 1 30", "ЛА4 1 228", "Пустой 0 0"},
         396},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshLibrary();
        KatalogDialogTest::SetUp();
        prepare();
        openEditor();
        EXPECT_FALSE(save(c.steps));
        std::vector<std::string> want;
        for (const char* s : c.contents) want.push_back(cp(s));
        EXPECT_EQ(contents(path_), want);
        EXPECT_EQ(plat::fs::fileSize(path_), 30 + c.recordBytes + 184 * want.size());
        // Every symbol entry points at a record that reads.
        orvw2::KatalogMikros k;
        ASSERT_EQ(orvw2::ReadKatalogMikros(path_, k), orvw2::KatalogStatus::Ok);
        for (const orvw2::TOglavKatMikros& e : k.oglav) {
            if (e.offset == 0) continue;
            orvw2::MikrosRecord r;
            EXPECT_EQ(orvw2::ReadKatalogRecord(path_, e.offset, r), orvw2::KatalogStatus::Ok);
            // The prepared records hold their own name as designation; moved records too.
            const std::string entryName(orvw::fieldText(e.name));
            if (entryName == cp("ЛА3") || entryName == cp("ЛА4")) {
                EXPECT_EQ(r.current, entryName);
            } else if (entryName != cp("ЛА2")) {
                EXPECT_EQ(r.current, cp("К155ЛА3")) << entryName;
            }
        }
        EXPECT_TRUE(messages().empty());
        TearDown();
    }
}

// A double click on a section with a name typed writes the symbol into that section.
TEST_F(KatalogSaveTest, ADoubleClickOnASectionWritesIntoIt) {
    prepare();
    openEditor();
    int step = 0;
    person_->onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        if (step++ == 0) return act::edit(9920, cp("ЛА8"));
        // The rows: the top item, "Логика" (collapsed), "Пустой"; 16 pixels each.
        const pw::HWND tree = pw::GetDlgItem(pw::GetActiveWindow(), 9938);
        pw::SendMessage(tree, pw::WM_LBUTTONDBLCLK, 0, at(5, 20));
        return act::check(9951, 0);
    };
    EXPECT_FALSE(save({}));
    person_->onDialog = nullptr;
    EXPECT_EQ(contents(path_),
              (std::vector<std::string>{cp("Логика 0 0"), cp("ЛА3 1 30"), cp("ЛА4 1 228"),
                                        cp("ЛА8 1 426"), cp("Пустой 0 0")}));
}

// The commands' enabling, as the person sees the dialog.
TEST_F(KatalogSaveTest, CommandsAreEnabledByNameSelectionAndClipboard) {
    prepare();
    openEditor();
    EXPECT_FALSE(save({act::edit(9920, ""), act::selectText(9938, cp("Логика")),
                       act::selectText(9938, cp("ЛА3")), act::press(9903), act::edit(9920, cp("Х")),
                       act::ok()}));
    // The dialog as the person saw it before each step.
    const std::vector<plat::user::DialogView> views = person_->askedOf<plat::user::DialogView>();
    auto enabled = [](const plat::user::DialogView& v, int id) {
        for (const auto& c : v.controls)
            if (c.id == id) return c.enabled;
        return false;
    };
    ASSERT_GE(views.size(), 6u);
    // After the name was emptied, on the top item.
    const auto& empty = views[1];
    for (int id : {1, 9901, 9902, 9903, 9904, 9905, 9906, 9951})
        EXPECT_FALSE(enabled(empty, id)) << id;
    EXPECT_TRUE(enabled(empty, 9907));
    // A section with items cannot be copied, cut or deleted.
    for (int id : {9903, 9905, 9906}) EXPECT_FALSE(enabled(views[2], id)) << id;
    // A symbol can; after the copy, paste is enabled.
    for (int id : {9903, 9905, 9906}) EXPECT_TRUE(enabled(views[3], id)) << id;
    EXPECT_TRUE(enabled(views[4], 9904));
    // With a name: OK, new section and rename.
    for (int id : {1, 9901, 9902}) EXPECT_TRUE(enabled(views[5], id)) << id;
    EXPECT_EQ(contents(path_).size(), 5u);
}

TEST_F(KatalogSaveTest, TheContextMenuOffersTheCommandsAsEnabled) {
    prepare();
    openEditor();
    orvw2::TDataSaveKatMikros request;
    request.path = path_;
    request.oglavOffset = 426;
    orvw2::KatalogMikros k;
    ASSERT_EQ(orvw2::ReadKatalogMikros(path_, k), orvw2::KatalogStatus::Ok);
    orvw2::MikrosRows rows;
    auto* d = new orvw2::TMikKatalogS(&request, &k.oglav, &rows);
    ASSERT_TRUE(d->Create());
    plat::user::PopupQuestion asked;
    person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        asked = q;
        return 1521;
    };
    pw::SetWindowText(d->GetDlgItem(9920), cp("Новый раздел"));
    pw::SendMessage(d->GetHandle(), pw::WM_CONTEXTMENU, 0, 0);
    pw::Msg m;
    while (pw::PeekMessage(&m, 0, 0, 0, pw::PM_REMOVE)) pw::DispatchMessage(m);
    person_->onPopup = nullptr;
    std::vector<std::string> items;
    for (const auto& i : asked.items)
        items.push_back(std::to_string(i.command) + (i.enabled ? "+" : "-"));
    // Choose, new section, rename (not on the top item), cut, copy, paste, delete, another.
    EXPECT_EQ(items, (std::vector<std::string>{"1520+", "0+", "1521+", "1522-", "1523-", "1524-",
                                               "1525-", "1526-", "0+", "1527+"}));
    EXPECT_TRUE(d->modified());
    const pw::TreeItems* t = d->tree()->items();
    EXPECT_NE(t->findText(cp("Новый раздел")), 0);
    EXPECT_EQ(k.oglav.GetItemsInContainer(), 5);
    orvw::DestroyModalDlg(d);
    EXPECT_EQ(fileBytes(), preparedKatalog()) << "nothing is written before OK";
}

TEST_F(KatalogSaveTest, CancelAndAnotherCatalogue) {
    const std::string old = preparedKatalog();
    struct Case {
        const char* what;
        std::vector<DialogAction> steps;
        bool another;
        bool written;
        std::vector<int> dialogs;
    };
    const int S = orvw2::kDlgMikKatalogS, Q = orvw2::kDlgMikKatalogAnother;
    const std::vector<Case> cases = {
        {"cancel", {act::edit(9920, "X"), act::press(9906), act::cancel()}, false, false, {S}},
        {"another, nothing done: no question",
         {act::edit(9920, ""), act::press(9907)},
         true,
         false,
         {S}},
        {"another, a name typed, НЕТ",
         {act::edit(9920, "X"), act::press(9907), act::press(9902)},
         true,
         false,
         {S, Q}},
        {"another, a name typed, ДА",
         {act::edit(9920, "X"), act::press(9907), act::press(9901)},
         true,
         true,
         {S, Q}},
        {"another, a name typed, given up",
         {act::edit(9920, "X"), act::press(9907), act::cancel(), act::cancel()},
         false,
         false,
         {S, Q, S}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshLibrary();
        KatalogDialogTest::SetUp();
        prepare();
        openEditor();
        EXPECT_EQ(save(c.steps), c.another);
        EXPECT_EQ(dialogsShown(), c.dialogs);
        if (c.written) {
            EXPECT_EQ(contents(path_).size(), 5u);
        } else {
            EXPECT_EQ(fileBytes(), old);
        }
        EXPECT_EQ(person_->pending(), 0u);
        TearDown();
    }
}

// Leaving for another catalogue with changes but no name: the changes are written only when the
// person agrees that no symbol will be.
TEST_F(KatalogSaveTest, AnotherCatalogueWithChangesAndNoName) {
    for (bool agree : {true, false}) {
        SCOPED_TRACE(agree);
        freshLibrary();
        KatalogDialogTest::SetUp();
        prepare();
        openEditor();
        std::vector<DialogAction> steps = {act::edit(9920, ""), act::selectText(9938, cp("Пустой")),
                                           act::press(9906), act::press(9907), act::press(9901)};
        steps.push_back(agree ? act::ok() : act::cancel());  // the question 20336
        if (!agree) steps.push_back(act::cancel());          // the saving dialog is still open
        EXPECT_TRUE(save(steps));
        if (agree) {
            EXPECT_EQ(contents(path_), (std::vector<std::string>{cp("Логика 0 0"), cp("ЛА3 1 30"),
                                                                 cp("ЛА4 1 228")}));
        } else {
            EXPECT_EQ(fileBytes(), preparedKatalog());
        }
        TearDown();
    }
}

// A write failing anywhere in a save (the backup, the new catalogue) leaves the catalogue with
// exactly its old bytes, and the failure is told.
TEST_F(KatalogSaveTest, AFailureAtEveryWriteLeavesTheOldCatalogue) {
    const std::vector<DialogAction> steps = {act::selectText(9938, cp("ЛА3")), act::press(9905),
                                             act::edit(9920, cp("Новый")), act::ok()};
    prepare();
    openEditor();
    plat::fs::failWriteNumber(0);
    EXPECT_FALSE(save(steps));
    const std::uint64_t writes = plat::fs::writesCounted();
    ASSERT_GE(writes, 2u);
    const std::vector<std::string> saved = contents(path_);
    TearDown();
    for (std::uint64_t k = 1; k <= writes + 1; ++k) {
        SCOPED_TRACE(k);
        freshLibrary();
        KatalogDialogTest::SetUp();
        prepare();
        openEditor();
        plat::fs::failWriteNumber(k);
        EXPECT_FALSE(save(steps));
        if (k <= writes) {
            EXPECT_TRUE(plat::fs::writeFaultReached());
            EXPECT_EQ(fileBytes(), preparedKatalog());
            EXPECT_EQ(messages(), std::vector<std::string>{kErrWrite});
        } else {
            EXPECT_EQ(contents(path_), saved);
            EXPECT_TRUE(messages().empty());
        }
        TearDown();
    }
}

// A catalogue with an entry that points past the records ("ЛА3" at 426, where the contents
// start) opens for saving; the symbol written there never becomes that entry's record, and the
// entry can be deleted as any other.
TEST_F(KatalogSaveTest, AnEntryPointingPastTheRecordsStaysWithoutARecord) {
    auto damaged = [] {
        std::string bytes = preparedKatalog();
        const std::int32_t contents = 426;
        std::memcpy(&bytes[426 + 184 + 176], &contents, sizeof contents);
        return bytes;
    };
    const std::string la3 = cp("ЛА3"), la4 = cp("ЛА4");
    struct Case {
        const char* what;
        std::vector<DialogAction> steps;
        std::vector<const char*> contents;
    };
    const std::vector<Case> cases = {
        {"a new symbol written",
         {act::edit(9920, cp("Новый")), act::ok()},
         {"Логика 0 0", "ЛА3 1 -1", "ЛА4 1 228", "Новый 0 426", "Пустой 0 0"}},
        {"the damaged entry deleted",
         {act::selectText(9938, la3), act::press(9906), act::check(9951, 1), act::ok()},
         {"Логика 0 0", "ЛА4 1 228", "Пустой 0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshLibrary();
        KatalogDialogTest::SetUp();
        ASSERT_TRUE(plat::fs::writeFileAtomic(path_, damaged()));
        openEditor();
        EXPECT_FALSE(save(c.steps));
        EXPECT_TRUE(messages().empty());
        std::vector<std::string> want;
        for (const char* s : c.contents) want.push_back(cp(s));
        EXPECT_EQ(contents(path_), want);
        TearDown();
    }
}

TEST_F(KatalogSaveTest, ADamagedOrFullCatalogueOpensNoDialog) {
    openEditor();
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, std::string(40, 'x')));
    EXPECT_FALSE(save({}));
    EXPECT_EQ(messages(),
              std::vector<std::string>{cp("ОШИБКА СТРУКТУРЫ ФАЙЛА КАТАЛОГА МИКРОСХЕМ!")});
    EXPECT_TRUE(dialogsShown().empty());

    prepare();
    plat::fs::setFreeSpaceOverride(3 * preparedKatalog().size());
    EXPECT_FALSE(save({}));
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], cp("На диске каталога микросхем не хватает места\nдля записи "
                                "обозначения микросхемы!"));
    EXPECT_TRUE(dialogsShown().empty());
    EXPECT_EQ(fileBytes(), preparedKatalog());

    // A catalogue that cannot be made.
    plat::fs::setFreeSpaceOverride(std::nullopt);
    dlg_->writeKatalogPath = "C:\\missing\\folder\\k.zqj";
    EXPECT_FALSE(orvw2::SaveMikrosToKatalog(dlg_));
    EXPECT_EQ(messages().back(), kErrWrite);
}

}  // namespace
}  // namespace katalogtest
