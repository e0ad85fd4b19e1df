// The catalogue settings sheet: each page shows the stored paths and types, its browse buttons
// fill their edits from the choosers, OK stores what passes the existence test, and Cancel or
// a refused apply stores nothing.
#include "sheets/katalog_settings.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "core_test.h"
#include "fs/fs.h"
#include "orvw2_ids.h"
#include "win/control.h"
#include "win/item_list.h"
#include "win/property_sheet.h"
#include "win/window.h"

namespace act = plat::user::act;
namespace pw = plat::win;

namespace {

// The catalogue path of each edit 9920 to 9923 of a page, -1 for an edit the page has not.
struct PageCase {
    // Number of the page template, which is also the argument of SetParamKatalog.
    int page;
    std::array<int, 4> path;
    const char* tab;
};
// Every catalogue path from 0 to 10 stands on exactly one page. The order within a page is not
// always rising: on 1015 the edit 9922 holds path 7 and 9923 holds path 6.
const PageCase kPages[] = {
    {1014, {-1, 0, -1, 1}, "Каталог графических обозначений"},
    {1015, {4, 5, 7, 6}, "Каталог элементов"},
    {1016, {-1, 2, 3, -1}, "Каталог микросхем"},
    {1022, {8, 9, 10, -1}, "Каталог проводов"},
};

// A stored catalogue path i that exists: folder C:\kat\p<i>.
std::string stored(int i) {
    return "C:\\kat\\p" + std::to_string(i);
}
// Another existing place the person chooses or types: folder C:\kat\new<i>.
std::string chosen(int i) {
    return "C:\\kat\\new" + std::to_string(i);
}

// The services play the part of the program's stored settings, and person answers the dialogs.
// Answers are queued before SetParamKatalog is called, since that call returns only when the sheet
// has closed.
class KatalogTest : public CoreTest {
  protected:
    // Gives each path a different existing folder, so a mixed-up index shows and the existence
    // test passes unless a test says otherwise. Tests with a table call SetUp and TearDown again
    // for every row, so both must bear being repeated.
    void SetUp() override {
        CoreTest::SetUp();
        plat::fs::createDirectory("C:\\kat");
        for (int i = 0; i <= 10; ++i) {
            plat::fs::createDirectory(stored(i));
            plat::fs::createDirectory(chosen(i));
            services().katPaths[i] = stored(i);
        }
        // Two different values, neither of them 0, so swapped combos or a selection that was never
        // set are noticed.
        services().katTypes[0] = 2;
        services().katTypes[1] = 1;
    }
    // One view is recorded for each turn of the person, taken before the action. Pressing a button
    // and then Cancel gives two views, the second showing what the button did.
    std::vector<plat::user::DialogView> views() const {
        return person->askedOf<plat::user::DialogView>();
    }
    // The index is the place in PageCase::path, 0 to 3, not the number of the catalogue path.
    static int editId(int index) { return 9920 + index; }
};

TEST_F(KatalogTest, EachPageShowsTheStoredPathsOfItsCatalogue) {
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.page);
        SetUp();
        // Cancel is the only action, so exactly one view is recorded and the call returns false.
        person->dialog(act::cancel());
        EXPECT_FALSE(orvw::SetParamKatalog(p.page));
        auto seen = views();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].templateId, p.page);
        EXPECT_EQ(plat::text::u8(seen[0].caption), "Параметры каталога");
        auto controls = byId(seen[0]);
        for (int i = 0; i < 4; ++i) {
            if (p.path[i] < 0) {
                // An edit that the page does not use has to be absent, not merely empty.
                EXPECT_FALSE(controls.count(editId(i))) << editId(i);
                continue;
            }
            ASSERT_TRUE(controls.count(editId(i))) << editId(i);
            EXPECT_EQ(controls[editId(i)].text, stored(p.path[i])) << editId(i);
        }
        TearDown();
    }
}

// Looks into the tab control from inside the dialog hook, because its window exists only while the
// sheet is open.
TEST_F(KatalogTest, TheSheetHasOneTabNamedAfterTheCatalogue) {
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.page);
        SetUp();
        std::vector<std::string> tabs;
        person->onDialog =
            [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
            // The sheet is the active window during the hook, so its tab control can be found by
            // id.
            pw::HWND tab = pw::GetDlgItem(pw::GetActiveWindow(), pw::PropertySheet::kTabId);
            if (pw::Control* c = pw::controlOf(tab))
                for (int i = 0; i < c->items.count(); ++i)
                    tabs.push_back(plat::text::u8(c->items.at(i).text));
            return act::cancel();
        };
        orvw::SetParamKatalog(p.page);
        // Comparing whole lists checks the number of tabs as well as the name.
        EXPECT_EQ(tabs, std::vector<std::string>{p.tab});
        TearDown();
    }
}

// The combos are read through the page object, which SetParamKatalog does not hand out.
TEST_F(KatalogTest, TheSymbolPageListsTheFileTypesAndShowsTheStoredOnes) {
    std::vector<std::string> items0, items1;
    // -1 can mean that nothing is selected, so -2 marks a combo that was never read.
    int sel0 = -2, sel1 = -2;
    // The sheet as SetParamKatalog makes it, so that the test reaches the page's combos.
    auto* sheet = new orvw::TPropertySheetOrv(orvw2::kStrKatalogSheet);
    auto* page = new orvw::TPageWinKatalogPath(sheet, 1014);
    person->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        auto read = [&](int id, std::vector<std::string>& items, int& sel) {
            pw::Control* c = pw::controlOf(page->GetDlgItem(id));
            // Leaves only the inner lambda on failure. The hook still returns Cancel, and the
            // comparisons after the run then fail on the untouched lists.
            ASSERT_NE(c, nullptr) << id;
            for (int i = 0; i < c->items.count(); ++i) items.push_back(c->items.at(i).text);
            sel = c->items.current();
        };
        read(9960, items0, sel0);
        read(9961, items1, sel1);
        return act::cancel();
    };
    sheet->Execute();
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    person->onDialog = nullptr;
    orvw::DestroyModalDlg(sheet);
    // The first combo offers one entry more than the second, the alternative view of the
    // catalogue.
    EXPECT_EQ(items0,
              (std::vector<std::string>{text(20316), text(20236), text(20413), text(20734)}));
    EXPECT_EQ(items1, (std::vector<std::string>{text(20316), text(20236), text(20413)}));
    EXPECT_EQ(plat::text::u8(text(20316)), "Лимбор-библиотека фрагментов (*.mqk)");
    EXPECT_EQ(plat::text::u8(text(20734)), "Альтернативное отображение каталога");
    // These are the types 2 and 1 stored by SetUp.
    EXPECT_EQ(sel0, 2);
    EXPECT_EQ(sel1, 1);
}

// One press of a browse button. Buttons and edits run in parallel: 9901 fills 9920, and so on up
// to 9904, which fills 9923.
struct BrowseCase {
    const char* name;
    int page;
    int button;
    int edit;
    // Decides which chooser is expected, and so which kind of question is looked up afterwards.
    bool folder;
    int title;
    int desc, pattern;                  // the filter of a file chooser
    std::optional<int> emptyStored;     // the catalogue path stored empty before the page opens
    std::string initial;                // the chooser's start folder
    std::optional<std::string> answer;  // nullopt: the person cancels the chooser
};

// The sheet is cancelled after each press, so the edit shows the chooser's answer while the stored
// paths stay as they were.
TEST_F(KatalogTest, EachBrowseButtonFillsItsEditFromItsChooser) {
    // clang-format off
    const BrowseCase cases[] = {
        {"elements database", 1015, 9901, 9920, false, 20472, 20471, 20588, {}, stored(4), "C:\\kat\\el.mdb"},
        {"wires database", 1022, 9901, 9920, false, 20472, 20471, 20588, {}, stored(8), "C:\\kat\\wire.mdb"},
        {"symbol folder", 1014, 9902, 9921, true, 20224, 0, 0, {}, stored(0), chosen(0)},
        {"element help folder", 1015, 9902, 9921, true, 20223, 0, 0, {}, stored(5), chosen(5)},
        {"microchip folder", 1016, 9902, 9921, true, 20222, 0, 0, {}, stored(2), chosen(2)},
        {"wire help folder", 1022, 9902, 9921, true, 20467, 0, 0, {}, stored(9), chosen(9)},
        {"element pictures", 1015, 9903, 9922, true, 20469, 0, 0, {}, stored(7), chosen(7)},
        {"microchip pictures", 1016, 9903, 9922, true, 20468, 0, 0, {}, stored(3), chosen(3)},
        {"wire pictures", 1022, 9903, 9922, true, 20470, 0, 0, {}, stored(10), chosen(10)},
        {"fragment library", 1014, 9904, 9923, false, 20473, 20316, 20595, {}, stored(1), "C:\\kat\\lib.mqk"},
        {"fragment library, none yet", 1014, 9904, 9923, false, 20473, 20316, 20595, 1, stored(0),
         "C:\\kat\\lib.mqk"},
        {"help editor", 1015, 9904, 9923, false, 20309, 20308, 20009, {}, stored(6), "C:\\kat\\edit.exe"},
        {"file chooser cancelled", 1015, 9901, 9920, false, 20472, 20471, 20588, {}, stored(4),
         std::nullopt},
        {"folder chooser cancelled", 1016, 9903, 9922, true, 20468, 0, 0, {}, stored(3),
         std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // With path 1 empty the chooser for the fragment library starts in the symbol folder, path
        // 0. The test asks whether a value is present, not whether it is nonzero. In the last loop
        // an absent value equals no i, so all paths are then expected unchanged.
        if (c.emptyStored) services().katPaths[*c.emptyStored] = "";
        // The file chooser gives only files that exist.
        if (!c.folder && c.answer) {
            ASSERT_TRUE(plat::fs::writeFileAtomic(*c.answer, "x"));
        }
        if (c.folder)
            person->folder(c.answer);
        else
            person->file(c.answer);
        // Cancel here closes the sheet; the chooser has its own answer, queued just above.
        person->dialog({act::press(c.button), act::cancel()});
        EXPECT_FALSE(orvw::SetParamKatalog(c.page));
        if (c.folder) {
            auto asked = person->askedOf<plat::user::FolderQuestion>();
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].title, text(c.title));
            EXPECT_EQ(asked[0].initialFolder, c.initial);
        } else {
            auto asked = person->askedOf<plat::user::FileQuestion>();
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_FALSE(asked[0].save);
            EXPECT_EQ(asked[0].title, text(c.title));
            // Description and pattern are each closed by a bar, as in "text|*.mdb|".
            EXPECT_EQ(asked[0].filter, text(c.desc) + "|" + text(c.pattern) + "|");
            EXPECT_EQ(asked[0].initialFolder, c.initial);
        }
        auto seen = views();
        ASSERT_EQ(seen.size(), 2u);
        const std::string before = byId(seen[0])[c.edit].text;
        // If the chooser is cancelled, the edit has to keep the text it showed before the press.
        EXPECT_EQ(byId(seen[1])[c.edit].text, c.answer ? *c.answer : before);
        // The sheet was cancelled: nothing is stored.
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(services().katPaths[i], c.emptyStored == i ? "" : stored(i)) << i;
        TearDown();
    }
}

// The browse test compares titles and filters by string number only and would accept any wording,
// so the texts themselves are pinned here. Those with Cyrillic letters are converted to UTF-8
// first.
TEST_F(KatalogTest, TheFilterStringsAreTheLibrarysOwn) {
    EXPECT_EQ(plat::text::u8(text(20472)), "Выбор базы данных");
    EXPECT_EQ(plat::text::u8(text(20471)), "База данных (*.mdb)");
    EXPECT_EQ(text(20588), "*.mdb");
    EXPECT_EQ(text(20595), "*.mqk");
    EXPECT_EQ(text(20009), "*.exe;*.bat;*.com");
    EXPECT_EQ(plat::text::u8(text(20308)), "Программы (*.exe,*.bat,*.com)");
}

// The default library is the one path of this page that may be empty. OK stores it without a
// message, while an empty symbol folder is refused.
TEST_F(KatalogTest, NoneEmptiesTheDefaultLibraryAndOkStoresItEmpty) {
    person->dialog({act::press(9905), act::ok()});
    EXPECT_TRUE(orvw::SetParamKatalog(1014));
    auto seen = views();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(byId(seen[1])[9923].text, "");
    EXPECT_EQ(plat::text::u8(byId(seen[0])[9905].text), "Нет");
    EXPECT_EQ(services().katPaths[1], "");
    EXPECT_EQ(services().katPaths[0], stored(0));
    EXPECT_TRUE(services().messages.empty());
}

// Changes every edit of one page and checks all eleven paths, so a page that writes into the paths
// of another catalogue is caught.
TEST_F(KatalogTest, OkStoresEveryPathOfThePageAndOnlyThose) {
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.page);
        SetUp();
        for (int i = 0; i < 4; ++i)
            if (p.path[i] >= 0) person->dialog(act::edit(editId(i), chosen(p.path[i])));
        // Only page 1014 has the two combos. The choices 3 and 0 differ from the stored 2 and 1,
        // so an unchanged value cannot pass.
        if (p.page == 1014) person->dialog({act::select(9960, 3), act::select(9961, 0)});
        person->dialog(act::ok());
        EXPECT_TRUE(orvw::SetParamKatalog(p.page));
        // The paths that must have changed; for page 1014 these are 0 and 1, and the nine others
        // must still be the stored ones.
        std::set<int> onPage;
        for (int idx : p.path)
            if (idx >= 0) onPage.insert(idx);
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(services().katPaths[i], onPage.count(i) ? chosen(i) : stored(i)) << i;
        EXPECT_EQ(services().katTypes[0], p.page == 1014 ? 3 : 2);
        EXPECT_EQ(services().katTypes[1], p.page == 1014 ? 0 : 1);
        EXPECT_TRUE(services().messages.empty());
        TearDown();
    }
}

// The other tests put folders into this edit. Here it holds a file typed by hand, which has to
// exist before OK is pressed.
TEST_F(KatalogTest, OkWithAFileTypedIntoAnEditStoresIt) {
    ASSERT_TRUE(plat::fs::writeFileAtomic("C:\\kat\\orv.mqk", "x"));
    person->dialog({act::edit(9923, "C:\\kat\\orv.mqk"), act::ok()});
    EXPECT_TRUE(orvw::SetParamKatalog(1014));
    EXPECT_EQ(services().katPaths[1], "C:\\kat\\orv.mqk");
}

struct MissingCase {
    const char* name;
    int page;
    int edit;
    std::string typed;  // a path that does not exist, or nothing
};

// The check covers the page as a whole: one bad path must keep all others from being stored, even
// valid ones.
TEST_F(KatalogTest, AMissingPathIsReportedAndNothingIsStored) {
    const MissingCase cases[] = {
        {"elements database", 1015, 9920, "C:\\kat\\none.mdb"},
        {"help editor", 1015, 9923, "C:\\kat\\none.exe"},
        {"empty help editor", 1015, 9923, ""},
        {"symbol folder", 1014, 9921, "C:\\kat\\none"},
        {"empty symbol folder", 1014, 9921, ""},
        {"microchip pictures", 1016, 9922, "C:\\kat\\none"},
        {"wire help folder", 1022, 9921, "C:\\kat\\none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Another edit typed first: the refused apply must not store it either.
        const PageCase* page = nullptr;
        for (const auto& p : kPages)
            if (p.page == c.page) page = &p;
        int other = -1;
        // Ends at the last edit of the page that is not the faulty one. For page 1015 with edit
        // 9920 that is index 3, with edit 9923 it is index 2.
        for (int i = 0; i < 4; ++i)
            if (page->path[i] >= 0 && editId(i) != c.edit) other = i;
        ASSERT_GE(other, 0);
        // Cancel follows OK because the refused sheet stays open and would otherwise wait for the
        // person.
        person->dialog({act::edit(editId(other), chosen(page->path[other])),
                        act::edit(c.edit, c.typed), act::ok(), act::cancel()});
        // Answers the message box that the refused OK brings up.
        person->answer(plat::user::Button::Ok);
        EXPECT_FALSE(orvw::SetParamKatalog(c.page));
        ASSERT_EQ(services().messages.size(), 1u);
        EXPECT_EQ(plat::text::u8(services().messages[0].text),
                  "Указанного файла или папки\nкаталога нет! Повторите выбор.");
        EXPECT_EQ(services().messages[0].kind, 1);
        // The sheet stayed open after OK: the person had one more turn.
        EXPECT_EQ(views().size(), 4u);
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(services().katPaths[i], stored(i)) << i;
        EXPECT_EQ(services().katTypes[0], 2);
        EXPECT_EQ(services().katTypes[1], 1);
        TearDown();
    }
}

// The default library is the exception to the rule above: if it is missing, it is stored empty
// without a message, and the rest of the page is stored as usual.
TEST_F(KatalogTest, AMissingDefaultLibraryIsStoredEmptyAndTheSheetCloses) {
    // Set after SetUp, which had put an existing folder here.
    services().katPaths[1] = "C:\\kat\\gone.mqk";
    person->dialog({act::edit(9921, chosen(0)), act::ok()});
    EXPECT_TRUE(orvw::SetParamKatalog(1014));
    EXPECT_EQ(services().katPaths[1], "");
    EXPECT_EQ(services().katPaths[0], chosen(0));
    EXPECT_TRUE(services().messages.empty());
    // One turn for the edit and one for OK; a third would mean that the sheet had stayed open.
    EXPECT_EQ(views().size(), 2u);
}

// All the new values are valid, so only Cancel can be the reason that nothing is stored.
TEST_F(KatalogTest, CancelStoresNothing) {
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.page);
        SetUp();
        for (int i = 0; i < 4; ++i)
            if (p.path[i] >= 0) person->dialog(act::edit(editId(i), chosen(p.path[i])));
        // Both choices differ from the stored types 2 and 1, so a type stored by mistake would
        // show.
        if (p.page == 1014) person->dialog({act::select(9960, 0), act::select(9961, 2)});
        person->dialog(act::cancel());
        EXPECT_FALSE(orvw::SetParamKatalog(p.page));
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(services().katPaths[i], stored(i)) << i;
        EXPECT_EQ(services().katTypes[0], 2);
        EXPECT_EQ(services().katTypes[1], 1);
        TearDown();
    }
}

}  // namespace
