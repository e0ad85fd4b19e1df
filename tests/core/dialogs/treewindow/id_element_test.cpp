// The element identifier dialog behind GETIDELEMENT: its frame, its commands, its OK rules and
// its closing.
#include <cstring>
#include <string>

#include "dialogs/win_id_element.h"
#include "interface/orvw2_exports.h"
#include "orvw2_ids.h"
#include "text/cp1251.h"
#include "treewindow_fixture.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/window.h"

namespace {

namespace pw = plat::win;
namespace act = plat::user::act;

// Gives a pointer into the view passed in, so it is valid only as long as that view. It is null
// when no control has the id.
const plat::user::ControlView* find(const plat::user::DialogView& v, int id) {
    for (const auto& c : v.controls)
        if (c.id == id) return &c;
    return nullptr;
}

class IdElementTest : public TreeWindowTest {};

TEST_F(IdElementTest, FrameOfTheDialog) {
    char buffer[64] = "keep";
    plat::user::DialogView seen;
    during({[&](const plat::user::DialogView& v) {
        // The view is copied because the controls are examined after the dialog has closed.
        seen = v;
        return act::cancel();
    }});
    // Cancel gives 0, and the buffer must still hold its old text at the end of the test.
    EXPECT_EQ(GETIDELEMENT(buffer, 0), 0);
    EXPECT_EQ(seen.templateId, orvw2::kDlgIdElement);
    EXPECT_EQ(seen.caption, plat::text::cp("Идентификатор обозначения на Э3"));
    const struct {
        int id;
        const char* kind;
        const char* text;
    } controls[] = {
        {1, "button", "ОК"},
        {2, "button", "Отмена"},
        {9997, "button", "С&правка"},
        {9938, "tree", ""},
        {9903, "button", "Обозначение библиотеки ORV"},
        {9901, "button", "Библиотека фрагментов ..."},
        {9902, "button", "Файл фрагмента ..."},
        {9904, "button", "Каталог микросхем ..."},
        {9920, "edit", ""},
        {9951, "check", "Графика"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        const auto* cv = find(seen, c.id);
        ASSERT_NE(cv, nullptr);
        EXPECT_EQ(cv->kind, c.kind);
        EXPECT_EQ(cv->text, plat::text::cp(c.text));
    }
    bool label = false;
    // The label is looked for by its text alone, so this check does not depend on its id.
    for (const auto& c : seen.controls)
        label = label || c.text == plat::text::cp("Выберите обозначение:");
    EXPECT_TRUE(label);
    EXPECT_STREQ(buffer, "keep");
}

TEST_F(IdElementTest, ModeDecidesTheSourceAndWhatIsEnabled) {
    // Only mode 3 selects source 1, and with it both library items become available; modes 0, 1
    // and 4 fall to source 0 with both greyed.
    const struct {
        std::int32_t mode;
        std::int32_t source;
        bool katalog;  // button 9904 and context item 3092
        bool orv;      // button 9903 and context item 3091
    } cases[] = {
        {0, 0, false, false}, {1, 0, false, false}, {3, 1, true, true}, {4, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        char buffer[16] = "";
        auto* d = new orvw::TWinIDElement(buffer, c.mode);
        EXPECT_EQ(d->source(), c.source);
        plat::user::DialogView seen;
        pw::UINT katalogItem = 0;
        // 99 cannot pass for the expected 0, so the test fails if the step below never runs.
        std::size_t treeItems = 99;
        const pw::ImageList* images = nullptr;
        // The tree and menu are read while the dialog is open, because tree()->items() is null
        // once its window is gone. The results are kept in locals for the checks after Execute.
        during({[&](const plat::user::DialogView& v) {
            seen = v;
            images = d->tree()->items()->normalImages;
            katalogItem =
                pw::GetMenuState(d->contextMenu(), orvw::kIdMenuKatalog, pw::MF_BYCOMMAND);
            treeItems = d->tree()->items()->count();
            return act::cancel();
        }});
        EXPECT_EQ(d->Execute(), pw::IDCANCEL);
        EXPECT_EQ(find(seen, orvw::kIdSourceKatalog)->enabled, c.katalog);
        EXPECT_EQ(find(seen, orvw::kIdSourceOrv)->enabled, c.orv);
        // The menu item is greyed exactly when the button of the same source is disabled, so the
        // two cannot disagree.
        EXPECT_EQ((katalogItem & pw::MF_GRAYED) != 0, !c.katalog);
        EXPECT_EQ(treeItems, 0u);  // no source fills the tree
        // The tree's images: bitmap 11837 of the library, 16 pixels wide, white as the mask.
        ASSERT_EQ(images, &d->images());
        EXPECT_EQ(images->module, "orvw2");
        EXPECT_EQ(images->bitmap, 11837);
        EXPECT_EQ(images->imageWidth, 16);
        EXPECT_EQ(images->maskColour, 0xFFFFFFu);
        // The image list belongs to the dialog, so the disposal comes after the last look at it.
        orvw::DestroyModalDlg(d);

        // The context menu greys the ORV item by the same rule.
        person->popup(0);
        // A dialog runs once and is then disposed of, so the context menu gets a second one in the
        // same mode.
        auto* d2 = new orvw::TWinIDElement(buffer, c.mode);
        during({[&](const plat::user::DialogView&) {
            pw::SendMessage(d2->GetHandle(), pw::WM_CONTEXTMENU, 0, 0);
            return act::cancel();
        }});
        d2->Execute();
        orvw::DestroyModalDlg(d2);
        auto popups = person->askedOf<plat::user::PopupQuestion>();
        ASSERT_FALSE(popups.empty());
        // The last popup is taken, as one is shown in every round for the same person.
        for (const auto& item : popups.back().items) {
            if (item.command == orvw::kIdMenuOrv) {
                EXPECT_EQ(item.enabled, c.orv);
            }
            if (item.command == orvw::kIdMenuKatalog) {
                EXPECT_EQ(item.enabled, c.katalog);
            }
        }
    }
}

TEST_F(IdElementTest, ContextMenuItems) {
    char buffer[16] = "";
    // The answer to the popup is prepared before the dialog opens, and 0 means that no item is
    // chosen. The menu is shown while WM_CONTEXTMENU is being handled, inside the step.
    person->popup(0);
    auto* d = new orvw::TWinIDElement(buffer, 3);
    during({[&](const plat::user::DialogView&) {
        pw::SendMessage(d->GetHandle(), pw::WM_CONTEXTMENU, 0, 0);
        return act::cancel();
    }});
    d->Execute();
    orvw::DestroyModalDlg(d);
    auto popups = person->askedOf<plat::user::PopupQuestion>();
    ASSERT_EQ(popups.size(), 1u);
    std::vector<std::pair<int, std::string>> items;
    // Flattened to pairs so that order, commands and texts are compared at once. A separator
    // appears as command 0 with an empty text.
    for (const auto& i : popups[0].items) items.emplace_back(i.command, i.text);
    const std::vector<std::pair<int, std::string>> expected = {
        {3090, plat::text::cp("Выбрать")},
        {0, ""},
        {3091, "ORV"},
        {3092, plat::text::cp("Каталог ...")},
        {3093, plat::text::cp("Библиотека ...")},
        {3094, plat::text::cp("Фрагмент ...")},
    };
    EXPECT_EQ(items, expected);
}

TEST_F(IdElementTest, OkRules) {
    // OK (button 1, command 3090 or the context item 3090) closes only for a chosen item of a
    // source that gives an identifier; the buffer is left as it was.
    enum class How { Button, Command, Context };
    // Two conditions have to hold together: an item is chosen, and the mode is one whose source
    // gives an identifier. Mode 0 fails even with an item chosen, and mode 3 fails without one.
    const struct {
        const char* what;
        std::int32_t mode;
        bool chosen;
        How how;
        int result;
    } cases[] = {
        {"mode 0, nothing chosen", 0, false, How::Button, pw::IDCANCEL},
        {"mode 0, an item chosen: no designation group", 0, true, How::Button, pw::IDCANCEL},
        {"mode 0, command 3090", 0, true, How::Command, pw::IDCANCEL},
        {"mode 3, nothing chosen", 3, false, How::Button, pw::IDCANCEL},
        {"mode 3, an item chosen", 3, true, How::Button, pw::IDOK},
        {"mode 3, command 3090", 3, true, How::Command, pw::IDOK},
        {"mode 3, context item 3090", 3, true, How::Context, pw::IDOK},
        {"mode 3, command 3090 without a choice", 3, false, How::Command, pw::IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char buffer[16] = "before";
        auto* d = new orvw::TWinIDElement(buffer, c.mode);
        during({[&](const plat::user::DialogView&) -> plat::user::DialogAction {
            if (c.chosen) {
                // No source fills the tree, so the item is put in and selected by hand.
                pw::TreeItems& t = *d->tree()->items();
                t.selected = t.insert(pw::TVI_ROOT, pw::TVI_LAST, "X1");
            }
            // The button is pressed by the answer itself. The other two ways act through messages
            // inside the step, so what they return only ticks the graphics box and cannot close
            // the dialog.
            switch (c.how) {
                case How::Button:
                    return act::ok();
                case How::Command:
                    pw::SendMessage(d->GetHandle(), pw::WM_COMMAND, orvw::kIdMenuChoose, 0);
                    return act::check(orvw::kIdGraphics, 1);
                case How::Context:
                    // The choice has to be waiting before WM_CONTEXTMENU is sent, as the popup
                    // asks for it during that call.
                    person->popup(orvw::kIdMenuChoose);
                    pw::SendMessage(d->GetHandle(), pw::WM_CONTEXTMENU, 0, 0);
                    return act::check(orvw::kIdGraphics, 1);
            }
            return act::cancel();
        }});
        EXPECT_EQ(d->Execute(), c.result);
        // A refused OK leaves the dialog open for the next question.
        EXPECT_EQ(asked, c.result == pw::IDOK ? 1 : 2);
        EXPECT_STREQ(buffer, "before");
        orvw::DestroyModalDlg(d);
    }
}

TEST_F(IdElementTest, SourceCommandsChangeNothing) {
    char buffer[16] = "same";
    // One step for each command: five button presses and four menu commands, nine questions in
    // all.
    std::vector<Step> steps;
    for (int id : {9903, 9901, 9902, 9904, 9951})
        steps.push_back([id](const plat::user::DialogView&) { return act::press(id); });
    for (int id : {3091, 3092, 3093, 3094}) {
        steps.push_back([id](const plat::user::DialogView&) {
            // The steps are built before the dialog exists, so the message goes to whatever window
            // is active when the step runs, which is then the dialog.
            pw::SendMessage(pw::GetActiveWindow(), pw::WM_COMMAND, static_cast<pw::WPARAM>(id), 0);
            return act::check(orvw::kIdGraphics, 0);
        });
    }
    auto* d = new orvw::TWinIDElement(buffer, 3);
    during(steps);
    EXPECT_EQ(d->Execute(), pw::IDCANCEL);
    // Still the source that mode 3 chose at the start, after every source button and menu item has
    // been used.
    EXPECT_EQ(d->source(), 1);
    // Nine steps and the closing Cancel make ten questions, so none of the commands closed the
    // dialog.
    EXPECT_EQ(asked, static_cast<int>(steps.size()) + 1);
    EXPECT_EQ(d->tree()->items(), nullptr);  // the window is gone with the dialog
    orvw::DestroyModalDlg(d);
    EXPECT_STREQ(buffer, "same");
}

TEST_F(IdElementTest, FirstTopLevelItemCannotBeCollapsed) {
    // Only the pair of first top-level item and collapse is refused. The other rows change one of
    // the two at a time, so a rule that is too wide would show up.
    const struct {
        const char* what;
        int item;  // 0 first top-level, 1 second top-level, 2 child of the first
        pw::UINT action;
        pw::LRESULT refused;
    } cases[] = {
        {"collapse of the first top-level item", 0, pw::TVE_COLLAPSE, 1},
        {"expansion of the first top-level item", 0, pw::TVE_EXPAND, 0},
        {"collapse of another top-level item", 1, pw::TVE_COLLAPSE, 0},
        {"collapse of a child", 2, pw::TVE_COLLAPSE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char buffer[16] = "";
        auto* d = new orvw::TWinIDElement(buffer, 0);
        // Neither of the expected answers 0 and 1, so a notification that was never sent cannot
        // pass.
        pw::LRESULT answer = -1;
        during({[&](const plat::user::DialogView&) {
            pw::TreeItems& t = *d->tree()->items();
            pw::HTREEITEM first = t.insert(pw::TVI_ROOT, pw::TVI_LAST, "1");
            pw::HTREEITEM child = t.insert(first, pw::TVI_LAST, "1.1");
            pw::HTREEITEM second = t.insert(pw::TVI_ROOT, pw::TVI_LAST, "2");
            // The second item gets a child as well, so it differs from the first only by its
            // place.
            t.insert(second, pw::TVI_LAST, "2.1");
            // The order follows the item numbers of the table, not the order of insertion: the
            // child is number 2 though it was inserted second.
            pw::HTREEITEM items[] = {first, second, child};
            pw::NMTREEVIEW nm;
            // The notification is made up by hand, as the tree control would send it before it
            // opens or closes an item. It can live on the stack because SendMessage returns only
            // after it has been handled.
            nm.hdr = {d->tree()->GetHandle(), static_cast<std::uintptr_t>(orvw::kIdTreeControl),
                      pw::TVN_ITEMEXPANDING};
            nm.action = c.action;
            nm.itemNew = items[c.item];
            answer = pw::SendMessage(d->GetHandle(), pw::WM_NOTIFY,
                                     static_cast<pw::WPARAM>(orvw::kIdTreeControl),
                                     reinterpret_cast<pw::LPARAM>(&nm));
            return act::cancel();
        }});
        d->Execute();
        orvw::DestroyModalDlg(d);
        // For this notification an answer other than 0 stops the change, so 1 means that the item
        // stays expanded.
        EXPECT_EQ(answer, c.refused);
    }
}

TEST_F(IdElementTest, HelpAndClosing) {
    char buffer[16] = "kept";
    // Help must leave the dialog open, otherwise the second answer, the Cancel button, would never
    // be used.
    person->dialog({act::press(orvw::kIdHelp), act::press(2)});
    EXPECT_EQ(GETIDELEMENT(buffer, 3), 0);
    // The help context is the template id of the dialog, asked for once.
    EXPECT_EQ(services().helpContexts, std::vector<std::uint32_t>{orvw2::kDlgIdElement});
    EXPECT_STREQ(buffer, "kept");
    // Task access must be on again after the dialog has closed.
    EXPECT_TRUE(services().taskAccess);
}

}  // namespace
