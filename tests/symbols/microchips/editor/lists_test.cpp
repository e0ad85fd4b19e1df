// The lists beside the rows: the designation list dialog, the part choice for drawing and for
// writing, the label pick lists and their history files.
#include <filesystem>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "dialogs/value_history.h"
#include "editor_fixture.h"
#include "fs/fs.h"
#include "microchips/mikros_lists.h"
#include "support/orvw2_strings.h"
#include "user/actions.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/window.h"

namespace miked {
namespace {

namespace act = plat::user::act;
namespace pw = plat::win;

TEST_F(MikrosTest, TheDesignationListRefusesADuplicateThatDiffersOnlyInCase) {
    orvw2::TComboBoxData list;
    list.AddString(cp("К155ЛА3"), true);
    person_->dialog({act::edit(9960, cp("к155ла3")), act::press(9901),
                     act::edit(9960, cp("КР1533ИР23")), act::press(9901), act::ok()});
    EXPECT_TRUE(orvw2::ExecOboznMikros(&list));
    EXPECT_EQ(list.GetStrings(), (std::vector<std::string>{cp("К155ЛА3"), cp("КР1533ИР23")}));
    EXPECT_EQ(list.GetSelString(), cp("КР1533ИР23"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], cp("Введенное обозначение в списке есть!"));
}

TEST_F(MikrosTest, TheDesignationListDeletesAndIsKeptOnlyOnOk) {
    orvw2::TComboBoxData list;
    for (const char* s : {"A1", "B2", "C3"}) list.AddString(s);
    list.Select(1);
    // Delete the selection ("B2"): the one before it is selected; then cancel.
    person_->dialog({act::select(9960, 1), act::press(9902), act::cancel()});
    EXPECT_FALSE(orvw2::ExecOboznMikros(&list));
    EXPECT_EQ(list.GetCount(), 3);
    person_->dialog({act::select(9960, 1), act::press(9902), act::ok()});
    EXPECT_TRUE(orvw2::ExecOboznMikros(&list));
    EXPECT_EQ(list.GetStrings(), (std::vector<std::string>{"A1", "C3"}));
    EXPECT_EQ(list.GetSelString(), "A1");
    person_->dialog({act::press(9903), act::ok()});
    EXPECT_TRUE(orvw2::ExecOboznMikros(&list));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(EditorTest, ThePartsToDrawAndToWrite) {
    open({row(1), pins(2, 2, "1"), row(2), row(4), row(1), pins(2, 2, "2"), row(2), row(1),
          pins(2, 2, "3"), row(2)});
    std::vector<plat::user::DialogView> seen;
    // Three parts, all chosen: the dialog comes, its comment edit disabled for drawing.
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        seen.push_back(v);
        return act::ok();
    };
    ASSERT_TRUE(dlg_->ChooseChastiMikros(false));
    ASSERT_EQ(parts_.partItems.size(), 3u);
    EXPECT_EQ(parts_.partItems[0].GetText(), cp("Обозначение -1"));
    EXPECT_EQ(parts_.partItems[2].GetText(), cp("Обозначение -3"));
    for (const auto& i : parts_.partItems) EXPECT_TRUE(i.IsChecked());
    ASSERT_EQ(seen.size(), 1u);
    const auto comment = [](const plat::user::DialogView& v) {
        for (const auto& c : v.controls)
            if (c.id == 9920) return c.enabled;
        return true;
    };
    EXPECT_FALSE(comment(seen[0]));

    // Without several designations one part, and no dialog while drawing...
    click(9954);
    seen.clear();
    ASSERT_TRUE(dlg_->ChooseChastiMikros(false));
    EXPECT_EQ(std::int32_t{parts_.partCount}, 1);
    EXPECT_TRUE(seen.empty());
    // ... but always for writing, with the comment.
    ASSERT_TRUE(dlg_->ChooseChastiMikros(true));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(comment(seen[0]));

    // Unchoosing the only part and OK: no parts.
    person_->onDialog = nullptr;
    person_->dialog({act::select(9938, 0), act::ok()});
    EXPECT_FALSE(dlg_->ChooseChastiMikros(true));
    EXPECT_EQ(std::int32_t{parts_.partCount}, 0);
    EXPECT_TRUE(parts_.partItems.empty());
}

TEST_F(EditorTest, EditingAPlacedMicrochipChoosesExactlyOnePart) {
    orvw::theApp.m_refMacroEdit = 1;
    open({row(1), pins(2, 2, "1"), row(2), row(1), pins(2, 2, "2"), row(2), row(1), row(2)});
    std::vector<plat::user::DialogView> seen;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        seen.push_back(v);
        const std::size_t n = seen.size();
        if (n == 1) return act::select(9938, 1);  // one chosen
        if (n == 2) return act::select(9938, 2);  // two chosen: OK is disabled
        if (n == 3) return act::select(9938, 2);  // one again
        return act::ok();
    };
    ASSERT_TRUE(dlg_->ChooseChastiMikros(false));
    const auto okEnabled = [](const plat::user::DialogView& v) {
        for (const auto& c : v.controls)
            if (c.id == 1) return c.enabled;
        return false;
    };
    ASSERT_GE(seen.size(), 4u);
    EXPECT_FALSE(okEnabled(seen[0]));  // none chosen at first
    EXPECT_TRUE(okEnabled(seen[1]));
    EXPECT_FALSE(okEnabled(seen[2]));
    EXPECT_TRUE(okEnabled(seen[3]));
    ASSERT_EQ(parts_.partItems.size(), 3u);
    EXPECT_FALSE(parts_.partItems[0].IsChecked());
    EXPECT_TRUE(parts_.partItems[1].IsChecked());
    EXPECT_FALSE(parts_.partItems[2].IsChecked());
}

// The function texts are the file's lines, whatever ends them, each once the list is sorted.
TEST_F(EditorTest, TheFunctionTextsAreTheLinesOfTheirFile) {
    struct Case {
        const char* file;
        std::vector<std::string> list;
    };
    const Case cases[] = {
        {"B\r\nA\r\nC", {"A", "B", "C"}},
        {"B\r\nA\r\n", {"A", "B"}},  // a last line break begins no line
        {"B\nA", {"A", "B"}},
        {"B\r\n\r\nA", {"", "A", "B"}},
        {"\r\n", {""}},
        {"", {}},
        {"A\rB", {"A\rB"}},  // a CR alone breaks no line
        {"LONGER THAN TEN\r\nX", {"LONGER THAN TEN", "X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(plat::fs::writeFileAtomic(funkPath(), c.file));
        open();
        EXPECT_EQ(listOf(9960), c.list);
        EXPECT_TRUE(messages().empty());
        orvw::DestroyModalDlg(dlg_);
        dlg_ = nullptr;
    }
}

// A function-text file that is there but cannot be read is told, and leaves the list empty.
TEST_F(EditorTest, AFunctionTextFileThatCannotBeReadIsToldAndOffersNothing) {
    ASSERT_TRUE(plat::fs::removeFile(funkPath()));
    std::filesystem::create_directory(plat::fs::toLinux(funkPath()));
    open();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], orvw::orvw2String(20209));
    EXPECT_TRUE(listOf(9960).empty());
    std::filesystem::remove(plat::fs::toLinux(funkPath()));
}

TEST_F(EditorTest, TheLabelPickListShowsTheHistoryInColumns) {
    std::string lines;
    for (int i = 1; i <= 40; ++i) lines += (i > 1 ? "\r\n" : "") + ("L" + std::to_string(i));
    ASSERT_TRUE(plat::fs::writeFileAtomic(orvw::theApp.m_strSysPath + "11302_1.ept", lines));
    open();
    std::vector<plat::user::PopupQuestion> menus;
    person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        menus.push_back(q);
        return 10 + 16;  // the 17th line
    };
    command(9917);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].items.size(), 40u);
    EXPECT_EQ(text(9921), "L17");
    // Columns: the items that begin one are the 16th and the 32nd.
    const pw::HMENU menu = orvw::CreateValueHistoryMenu(orvw::ValueHistoryMenuValues(
        orvw::ReadValueHistory(orvw::theApp.m_strSysPath + "11302_1.ept")));
    std::vector<int> breaks;
    for (int i = 0; i < 40; ++i)
        if (pw::GetMenuState(menu, static_cast<pw::UINT>(i), pw::MF_BYPOSITION) &
            pw::MF_MENUBARBREAK)
            breaks.push_back(i);
    pw::DestroyMenu(menu);
    EXPECT_EQ(breaks, (std::vector<int>{15, 31}));  // 15, 16 and 9 items
    // The output history is empty: a beep, no menu.
    command(9918);
    EXPECT_EQ(menus.size(), 1u);
}

TEST_F(EditorTest, OnlyNewLabelsGoIntoTheHistory) {
    ASSERT_TRUE(plat::fs::writeFileAtomic(orvw::theApp.m_strSysPath + "11302_1.ept", "A"));
    open();
    for (const char* label : {"A", "B"}) {
        setText(9921, label);
        command(9908);
    }
    dlg_->SaveIstoriyaMetok();
    EXPECT_EQ(plat::fs::readFile(orvw::theApp.m_strSysPath + "11302_1.ept"), std::string("A\r\nB"));
    EXPECT_FALSE(plat::fs::exists(orvw::theApp.m_strSysPath + "11302_2.ept"));
}

}  // namespace
}  // namespace miked
