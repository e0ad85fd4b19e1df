// The catalogue dialog of element 1401 (11310) on its own: the four views through the context
// menu 1500, the tree's preview of a chosen symbol, the "По циклу из библиотеки" box and the
// command's loop over the library's chooser, and a catalogue without entries.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "host/session.h"
#include "microchips/mikros_katalog_draw.h"
#include "placement/obj_gr.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "records.h"
#include "support/orvw2_strings.h"
#include "tests/entry/placement/placement_support.h"
#include "tests/symbols/microchips/katalog/katalog_fixture.h"
#include "user/actions.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"

namespace katalogtest {
namespace {

namespace act = plat::user::act;
namespace pw = plat::win;
using miked::cp;
using plat::user::DialogAction;
using plat::user::DialogView;

// One step of the person in the dialog: what is done to it, and the action then taken.
using Step = std::function<DialogAction(orvw2::TOtrisMikKatalog&)>;

// An action that changes nothing the tests look at.
DialogAction idle() {
    return act::check(9952, 0);
}

class KatalogDialog11310Test : public KatalogDialogTest {
  protected:
    void SetUp() override {
        KatalogDialogTest::SetUp();
        prepare();
        std::string empty = preparedKatalog().substr(0, 30);
        empty[0] = 30;  // the contents start where the head ends: no entries
        empty[1] = 0;
        ASSERT_TRUE(plat::fs::writeFileAtomic(emptyPath_, empty));
        for (const char* name : {"C:\\kat\\b.mqh", "C:\\kat\\a.mqh", "C:\\kat\\lib.mqk"})
            ASSERT_TRUE(plat::fs::writeFileAtomic(name, "x"));
        data_.folder = "C:\\kat";
    }

    // Runs the dialog on data_ and contents_, taking `steps` in turn, then Cancel.
    int run(std::vector<Step> steps) {
        orvw::ModalDlgPtr<orvw2::TOtrisMikKatalog> dlg(
            new orvw2::TOtrisMikKatalog(&contents_, &data_));
        std::size_t next = 0;
        person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
            if (v.templateId != 11310) return std::nullopt;
            if (next >= steps.size()) return act::cancel();
            return steps[next++](*dlg);
        };
        const int answer = dlg->Execute();
        person_->onDialog = nullptr;
        EXPECT_EQ(next, steps.size()) << "every step was taken";
        return answer;
    }

    // Chooses `command` in the dialog's context menu; answers the menu's items as
    // "command+" (enabled) or "command-".
    static std::vector<std::string> contextMenu(orvw2::TOtrisMikKatalog& d, int command,
                                                plat::user::ProgrammablePerson& person) {
        std::vector<std::string> items;
        person.onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
            for (const auto& i : q.items)
                items.push_back(std::to_string(i.command) + (i.enabled ? "+" : "-"));
            return command;
        };
        pw::SendMessage(d.GetHandle(), pw::WM_CONTEXTMENU, 0, 0);
        pump();
        person.onPopup = nullptr;
        return items;
    }
    static void pump() {
        pw::Msg m;
        while (pw::PeekMessage(&m, 0, 0, 0, pw::PM_REMOVE)) pw::DispatchMessage(m);
    }
    static bool checkedIn(orvw2::TOtrisMikKatalog& d, int id) {
        return pw::SendMessage(d.GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
    }
    static bool visible(orvw2::TOtrisMikKatalog& d, int id) {
        return pw::IsWindowVisible(d.GetDlgItem(id));
    }
    static std::string comment(orvw2::TOtrisMikKatalog& d) {
        return pw::GetWindowText(d.GetDlgItem(9920));
    }
    // The texts of the tree's items in display order.
    static std::vector<std::string> treeTexts(orvw2::TOtrisMikKatalog& d) {
        std::vector<std::string> out;
        const pw::TreeItems* t = d.tree()->items();
        for (pw::HTREEITEM h : t->walk(false)) out.push_back(t->find(h)->text);
        return out;
    }

    const std::string emptyPath_ = "C:\\kat\\" + cp("Пусто") + ".zqj";
    orvw2::OglavKatMikros contents_{100, 0, 50};
    orvw2::TDataOtrisMikKatalog data_;
};

// Each command of menu 1500, in the view the previous row left: the menu as offered, then the
// view, the files listed, the comment and which of the list and the tree is shown.
TEST_F(KatalogDialog11310Test, TheContextMenuSwitchesTheFourViews) {
    struct Row {
        int command;
        std::vector<std::string> offered;
        std::int32_t view;
        std::vector<std::string> files;
        std::string comment;
        bool tree;
    };
    const std::vector<std::string> catalogues = {cp("Логика.zqj"), cp("Пусто.zqj")};
    // clang-format off
    const std::vector<Row> rows = {
        {1503, {"1500+", "0+", "1501+", "1502+", "1503+", "1504+"}, 3, {"lib.mqk"},
         cp("Библиотеки фрагментов обозначений микросхем"), false},
        {1504, {"1500+", "0+", "1501+", "1502-", "1503+", "1504+"}, 4, {"a.mqh", "b.mqh"},
         cp("Файлы фрагментов обозначений микросхем"), false},
        {1501, {"1500+", "0+", "1501+", "1502-", "1503+", "1504+"}, 1, catalogues,
         cp("Каталоги обозначений микросхем"), false},
        {1502, {"1500+", "0+", "1501+", "1502+", "1503+", "1504+"}, 2, catalogues,
         cp("Каталог микросхем"), true},
        // On the tree's top item nothing can be chosen.
        {1504, {"1500-", "0+", "1501+", "1502+", "1503+", "1504+"}, 4, {"a.mqh", "b.mqh"},
         cp("Файлы фрагментов обозначений микросхем"), false},
    };
    // clang-format on
    std::vector<Step> steps;
    for (const Row& r : rows)
        steps.push_back([&, r](orvw2::TOtrisMikKatalog& d) {
            SCOPED_TRACE(r.command);
            EXPECT_EQ(contextMenu(d, r.command, *person_), r.offered);
            EXPECT_EQ(data_.view, r.view);
            EXPECT_EQ(d.files(), r.files);
            EXPECT_EQ(comment(d), r.comment);
            EXPECT_EQ(visible(d, 9938), r.tree);
            EXPECT_EQ(visible(d, 9937), !r.tree);
            for (int v = 1; v <= 4; ++v) EXPECT_EQ(checkedIn(d, 9970 + v), v == r.view) << v;
            if (r.view == 2) {
                EXPECT_EQ(treeTexts(d)[0], cp("Микросхемы [Логика.zqj]"));
            }
            return idle();
        });
    EXPECT_EQ(run(steps), pw::IDCANCEL);
    EXPECT_TRUE(messages().empty());
}

// The preview window shows the symbol chosen in the tree, read from its own record; a section
// or an unchecked "Окно графики" shows nothing, and a catalogue that no longer reads leaves it
// empty with 20264.
TEST_F(KatalogDialog11310Test, TheTreePreviewsTheChosenSymbolFromItsRecord) {
    std::string bytes = preparedKatalog();
    bytes[30 + 6] = '&';  // the function text of "ЛА3"; "ЛА4" keeps "1"
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, bytes));
    data_.preview = 1;
    std::vector<std::uint32_t> shown;  // the groups seen, one per step
    std::vector<std::vector<std::string>> drawn;
    const auto look = [&](orvw2::TOtrisMikKatalog& d) {
        const std::uint32_t g = d.previewGroup();
        shown.push_back(g);
        drawn.push_back(g ? plat::host::dumpGroup(plat::host::model(), g)
                          : std::vector<std::string>{});
        if (g) {
            EXPECT_EQ(preview_->groups.back(), g) << "the group is given to the window";
        }
    };
    const auto function = [](const std::vector<std::string>& lines) {
        std::string found;
        for (const std::string& l : lines)
            if (l.find("line ") != std::string::npos) found += l.substr(l.rfind(' ') + 1);
        return found;
    };
    const std::vector<Step> steps = {
        [](orvw2::TOtrisMikKatalog&) { return act::select(9937, 0); },
        [](orvw2::TOtrisMikKatalog&) { return act::ok(); },  // opens the catalogue
        [&](orvw2::TOtrisMikKatalog& d) {
            look(d);
            return act::selectText(9938, cp("ЛА4"));
        },
        [&](orvw2::TOtrisMikKatalog& d) {
            look(d);
            EXPECT_EQ(comment(d), cp("Четыре 2И-НЕ"));
            return act::selectText(9938, cp("ЛА3"));
        },
        [&](orvw2::TOtrisMikKatalog& d) {
            look(d);
            return act::selectText(9938, cp("Логика"));
        },
        [&](orvw2::TOtrisMikKatalog& d) {
            look(d);
            return act::check(9953, 0);
        },
        [&](orvw2::TOtrisMikKatalog& d) {
            EXPECT_FALSE(orvw::theApp.m_pVievWnd) << "the window closes with the box";
            return act::selectText(9938, cp("ЛА4"));
        },
        [&](orvw2::TOtrisMikKatalog& d) {
            look(d);
            return act::check(9953, 1);
        },
        [&](orvw2::TOtrisMikKatalog& d) {
            look(d);
            EXPECT_TRUE(orvw::theApp.m_pVievWnd);
            EXPECT_TRUE(plat::fs::removeFile(path_));
            return act::selectText(9938, cp("ЛА3"));
        },
        [&](orvw2::TOtrisMikKatalog& d) {
            look(d);
            return idle();
        },
    };
    EXPECT_EQ(run(steps), pw::IDCANCEL);
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0], 0u) << "the top item";
    for (std::size_t k : {1u, 2u, 5u}) {
        ASSERT_NE(shown[k], 0u) << k;
        EXPECT_TRUE(std::none_of(drawn[k].begin(), drawn[k].end(), [](const std::string& l) {
            return l.rfind("hot", 0) == 0;
        })) << "a picture only: no hot points";
    }
    EXPECT_EQ(function(drawn[1]), "\"1\"");
    EXPECT_EQ(function(drawn[2]), "\"&\"");
    EXPECT_EQ(drawn[5], drawn[1]) << "the same symbol previewed again";
    EXPECT_EQ(ExistGroupObj(shown[1]), 0u) << "the previous preview is discarded";
    EXPECT_EQ(shown[3], 0u) << "a section";
    EXPECT_EQ(shown[4], 0u) << "without the box";
    EXPECT_EQ(shown[6], 0u) << "the file is gone";
    EXPECT_EQ(ExistGroupObj(shown[5]), 0u);
    EXPECT_EQ(messages(), std::vector<std::string>{orvw::orvw2String(20264)});
    EXPECT_FALSE(orvw::theApp.m_pVievWnd) << "the window closes with the dialog";
}

// The dialog that comes back after a drawing shows the chosen symbol again, its sections
// expanded; opening a catalogue, even the same one, forgets it.
TEST_F(KatalogDialog11310Test, TheChosenSymbolIsShownAgainUntilACatalogueIsOpened) {
    const auto selectedText = [](orvw2::TOtrisMikKatalog& d) {
        const pw::TreeItems* t = d.tree()->items();
        const pw::TreeItems::Item* i = t->find(t->selected);
        return i ? i->text : std::string("none");
    };
    ASSERT_EQ(run({[](orvw2::TOtrisMikKatalog&) { return act::ok(); },
                   [](orvw2::TOtrisMikKatalog&) { return act::selectText(9938, cp("ЛА4")); },
                   [](orvw2::TOtrisMikKatalog&) { return act::ok(); }}),
              pw::IDOK);
    EXPECT_EQ(data_.selected, 2);
    EXPECT_EQ(data_.chosen, 1);
    const std::vector<Step> steps = {
        [&](orvw2::TOtrisMikKatalog& d) {
            EXPECT_EQ(selectedText(d), cp("ЛА4"));
            EXPECT_EQ(comment(d), cp("Четыре 2И-НЕ"));
            const pw::TreeItems* t = d.tree()->items();
            EXPECT_TRUE(t->find(t->findText(cp("Логика")))->expanded);
            EXPECT_EQ(contextMenu(d, 1501, *person_)[0], "1500+");
            return act::select(9937, 0);
        },
        [](orvw2::TOtrisMikKatalog&) { return act::ok(); },
        [&](orvw2::TOtrisMikKatalog& d) {
            EXPECT_EQ(data_.chosen, 0);
            EXPECT_EQ(selectedText(d), cp("Микросхемы [Логика.zqj]"));
            EXPECT_EQ(comment(d), cp("Каталог микросхем"));
            return idle();
        },
    };
    EXPECT_EQ(run(steps), pw::IDCANCEL);
}

// "По циклу из библиотеки" is open to the person only in the libraries' view and cleared in
// every other; OK there hands it to the command.
TEST_F(KatalogDialog11310Test, TheLoopBoxBelongsToTheLibrariesView) {
    struct Row {
        int radio;
        bool enabled, checked;
    };
    const std::vector<Row> rows = {
        {9973, true, true}, {9974, false, false}, {9973, true, false}, {9971, false, false}};
    std::vector<std::pair<bool, bool>> seen;  // enabled, checked of 9951 before each step
    orvw::ModalDlgPtr<orvw2::TOtrisMikKatalog> dlg(new orvw2::TOtrisMikKatalog(&contents_, &data_));
    std::size_t next = 0;
    std::vector<DialogAction> actions;
    for (const Row& r : rows) {
        actions.push_back(act::radio(r.radio));
        actions.push_back(r.checked ? act::check(9951, 1) : idle());
        actions.push_back(idle());
    }
    actions.push_back(act::radio(9973));
    actions.push_back(act::check(9951, 1));
    actions.push_back(act::ok());
    person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
        for (const auto& c : v.controls)
            if (c.id == 9951) seen.emplace_back(c.enabled, c.checked != 0);
        if (next >= actions.size()) return act::cancel();
        return actions[next++];
    };
    EXPECT_EQ(dlg->Execute(), pw::IDOK);
    person_->onDialog = nullptr;
    ASSERT_EQ(seen.size(), actions.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        // After the radio button and the check, before the idle step.
        EXPECT_EQ(seen[3 * k + 2].first, rows[k].enabled);
        EXPECT_EQ(seen[3 * k + 2].second, rows[k].checked);
    }
    EXPECT_EQ(data_.view, 3);
    EXPECT_EQ(data_.cycleFromLibrary, 1u);
    EXPECT_EQ(data_.file, "C:\\kat\\lib.mqk");
}

// The command's loop over a library: with "По циклу из библиотеки" the library's chooser comes
// back after each placement, and the dialog after the chooser is left; without it the dialog
// comes back at once, unless "Выход после отрисовки" ends the command.
TEST_F(KatalogDialog11310Test, TheLibraryLoopAndTheExitAfterDrawing) {
    plat::fs::createDirectory("C:\\lib");
    openEditor();
    for (int k = 0; k < 3; ++k) save_.words[k] = k == 1 ? 1 : 0;  // to a fragment library
    save_.words[3] = save_.words[4] = save_.words[5] = 1;
    person_->dialog(act::ok()).file("C:\\lib\\lib.mqk").dialog(act::ok()).file("\\");
    person_->dialog(act::cancel());  // the second part is not written
    command(9915);
    ASSERT_TRUE(messages().empty()) << messages()[0];
    struct Case {
        int cycle, exit;
        int choosersAgain, dialogsAgain;
        std::uint32_t flags;  // two parts in the record: 0x40000 always
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, 0, 1, 1, 0xA2 | 0x4000 | 0x40000},
        {1, 1, 1, 1, 0xA2 | 0x40000},
        {0, 0, 0, 1, 0xA2 | 0x4000 | 0x40000},
        {0, 1, 0, 0, 0xA2 | 0x40000},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cycle) + " " + std::to_string(c.exit));
        const std::size_t before = miked::placedMikros().size();
        person_->dialog(act::press(9901)).folder("C:\\lib").dialog(act::press(9973));
        person_->dialog({act::check(9951, c.cycle), act::check(9952, c.exit)});
        person_->dialog({act::select(9937, 0), act::ok()});
        person_->file(cp("К155ЛА3.1")).dialog(act::ok()).cursor(act::fix(20.0 * c.exit, 40));
        int choosers = 0, dialogs = 0;
        person_->onFile =
            [&](const plat::user::FileQuestion&) -> std::optional<std::optional<std::string>> {
            ++choosers;
            return std::optional<std::string>{};
        };
        person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
            if (v.templateId == 11310) ++dialogs;
            return act::cancel();
        };
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, 1401);
        }
        person_->onFile = nullptr;
        person_->onDialog = nullptr;
        EXPECT_EQ(person_->pending(), 0u);
        EXPECT_EQ(choosers, c.choosersAgain);
        EXPECT_EQ(dialogs, c.dialogsAgain);
        const std::vector<miked::PlacedMikros> placed = miked::placedMikros();
        ASSERT_EQ(placed.size(), before + 1);
        EXPECT_EQ(placed.back().flags, c.flags);
    }
    EXPECT_TRUE(messages().empty());
}

// What the placement answers decides the loop for a catalogue symbol: nothing placed ends the
// command, the last part placed ends it only with "Выход после отрисовки", and leaving through
// the placement window's commands always brings the dialog back.
TEST_F(KatalogDialog11310Test, ThePlacementsAnswerDecidesWhetherTheDialogComesBack) {
    struct Case {
        const char* what;
        int exit;
        plat::user::CursorAction cursor;
        std::size_t placed;
        int dialogsAgain;
    };
    const std::vector<Case> cases = {
        {"fixed, exit after drawing", 1, act::fix(10, 10), 1, 0},
        {"fixed, no exit", 0, act::fix(30, 10), 1, 1},
        {"left by the window, exit after drawing", 1,
         act::windowCommand(orvw::kDrawWindowId, orvw::kCmdChangeParams), 0, 1},
        {"escaped, no exit", 0, act::escape(), 0, 0},
    };
    const placementtest::ProcessHooks routing;  // the window's commands reach it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = miked::placedMikros().size();
        person_->dialog(act::press(9901)).folder("C:\\kat");
        person_->dialog({act::select(9937, 0), act::ok(), act::selectText(9938, cp("ЛА4"))});
        person_->dialog({act::check(9952, c.exit), act::ok()});
        person_->dialog(act::ok()).cursor(c.cursor);  // the designation choice, the placement
        int dialogs = 0;
        person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
            if (v.templateId == 11310) ++dialogs;
            return act::cancel();
        };
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, 1401);
        }
        person_->onDialog = nullptr;
        EXPECT_EQ(person_->pending(), 0u);
        EXPECT_EQ(miked::placedMikros().size(), before + c.placed);
        EXPECT_EQ(dialogs, c.dialogsAgain);
    }
    EXPECT_TRUE(messages().empty());
}

// A catalogue whose head is right but which holds no entries opens on an empty tree, and
// nothing can be chosen in it.
TEST_F(KatalogDialog11310Test, ACatalogueWithoutEntriesShowsAnEmptyTreeAndRefusesOk) {
    std::vector<bool> okEnabled;
    const auto okOf = [&](const DialogView& v) {
        for (const auto& c : v.controls)
            if (c.id == 1) okEnabled.push_back(c.enabled);
    };
    std::size_t next = 0;
    std::vector<std::string> offered;
    orvw::ModalDlgPtr<orvw2::TOtrisMikKatalog> dlg(new orvw2::TOtrisMikKatalog(&contents_, &data_));
    person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
        okOf(v);
        switch (next++) {
            case 0:
                return act::select(9937, 1);
            case 1:
                return act::ok();  // opens "Пусто.zqj"
            case 2:
                EXPECT_EQ(data_.view, 2);
                EXPECT_EQ(dlg->tree()->items()->count(), 0u);
                EXPECT_TRUE(visible(*dlg, 9938));
                offered = contextMenu(*dlg, 1500, *person_);
                return act::ok();
            case 3:
                return idle();
            default:
                return act::cancel();
        }
    };
    EXPECT_EQ(dlg->Execute(), pw::IDCANCEL) << "neither OK nor the menu's choice closes it";
    person_->onDialog = nullptr;
    EXPECT_EQ(next, 5u);
    ASSERT_EQ(okEnabled.size(), 5u);
    EXPECT_TRUE(okEnabled[1]) << "a file line";
    EXPECT_FALSE(okEnabled[2]);
    EXPECT_FALSE(okEnabled[3]);
    EXPECT_EQ(offered,
              (std::vector<std::string>{"1500-", "0+", "1501+", "1502+", "1503+", "1504+"}));
    EXPECT_EQ(data_.file, emptyPath_);
    EXPECT_EQ(contents_.GetItemsInContainer(), 0);
    EXPECT_TRUE(messages().empty());
}

// The tree's top item is never collapsed: the dialog refuses that request alone.
TEST_F(KatalogDialog11310Test, OnlyTheCollapseOfTheTopItemIsRefused) {
    std::vector<std::string> answers;
    const auto ask = [](orvw2::TOtrisMikKatalog& d, pw::UINT action, pw::HTREEITEM item) {
        pw::NMTREEVIEW nm;
        nm.hdr.hwndFrom = d.GetDlgItem(9938);
        nm.hdr.idFrom = 9938;
        nm.hdr.code = pw::TVN_ITEMEXPANDING;
        nm.action = action;
        nm.itemNew = item;
        return pw::SendMessage(d.GetHandle(), pw::WM_NOTIFY, 9938,
                               reinterpret_cast<pw::LPARAM>(&nm));
    };
    const std::vector<Step> steps = {
        [](orvw2::TOtrisMikKatalog&) { return act::ok(); },
        [&](orvw2::TOtrisMikKatalog& d) {
            const pw::TreeItems* t = d.tree()->items();
            const pw::HTREEITEM top = t->walk(false)[0], section = t->findText(cp("Логика"));
            EXPECT_EQ(ask(d, pw::TVE_COLLAPSE, top), 1);
            EXPECT_EQ(ask(d, pw::TVE_EXPAND, top), 0);
            EXPECT_EQ(ask(d, pw::TVE_COLLAPSE, section), 0);
            return idle();
        },
    };
    EXPECT_EQ(run(steps), pw::IDCANCEL);
}

}  // namespace
}  // namespace katalogtest
