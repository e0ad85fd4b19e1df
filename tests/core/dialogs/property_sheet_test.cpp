// The property sheet and page bases.
#include <algorithm>

#include "dialogs/dialog_baza.h"
#include "dialogs/win_yes_no.h"
#include "dialogs_fixture.h"
#include "extra_templates.h"
#include "orvw2_ids.h"
#include "res/resources.h"
#include "sheets/property_sheet_orv.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/styles.h"
#include "win/system.h"
#include "win/window.h"

namespace pw = plat::win;
using plat::res::ControlKind;

namespace {

constexpr int kPageA = 1984, kPageB = 1985, kCaption = 20147;

// A page needs no more than a template with its own id; the single check box 101 is there to give
// it some content.
plat::res::DialogTemplate pageTemplate(int id) {
    return orvw::fake::dialogTemplate(id, {orvw::fake::control(ControlKind::Check, 101, "option")});
}

class PropertySheetTest : public DialogsTest {
  protected:
    orvw::fake::ExtraTemplates extra{pageTemplate(kPageA), pageTemplate(kPageB)};

    // Runs `sheet` with `whileOpen` called at the person's first turn, then Cancel.
    int run(orvw::TPropertySheetOrv* sheet, std::function<void()> whileOpen) {
        // Keeps whileOpen to the first turn even if the sheet asks again, and afterwards tells
        // whether the sheet asked at all. Without that check, expectations inside whileOpen could
        // be skipped unnoticed.
        bool done = false;
        person->onDialog =
            [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
            if (!done && whileOpen) whileOpen();
            done = true;
            return plat::user::act::cancel();
        };
        int r = sheet->Execute();
        EXPECT_TRUE(done) << "the person never saw the sheet";
        // The handler holds references to the locals of this call, so it must be removed before
        // run returns.
        person->onDialog = nullptr;
        // The sheet is disposed of here, so a caller must not use its pointer after run; the
        // result was saved beforehand.
        orvw::DestroyModalDlg(sheet);
        return r;
    }
    std::string text(int id) { return plat::res::stringOr(orvw2::kModule, id); }
};

TEST_F(PropertySheetTest, SetUpCentresCaptionsAndTrimsTheSheet) {
    auto* sheet = new orvw::TPropertySheetOrv(kCaption);
    new orvw::TPropertyPageOrv(sheet, kPageA);
    run(sheet, [&] {
        pw::HWND h = sheet->GetHandle();
        pw::Rect r = pw::GetWindowRect(h);
        // The sheet is centred on a screen of 1024 by 768. The halves are whole numbers: a width
        // of 401 would give a left edge of 623 / 2 = 311.
        EXPECT_EQ(r.left, (1024 - r.width()) / 2);
        EXPECT_EQ(r.top, (768 - r.height()) / 2);
        EXPECT_EQ(pw::GetWindowText(h), text(kCaption));
        EXPECT_EQ(pw::GetWindowText(sheet->GetDlgItem(1)), text(20146));
        EXPECT_EQ(pw::GetWindowText(sheet->GetDlgItem(2)), text(20147));
        EXPECT_EQ(pw::GetWindowText(sheet->GetDlgItem(9)), text(20148));
        EXPECT_FALSE(pw::GetWindowLong(h, pw::GWL_EXSTYLE) & pw::WS_EX_CONTEXTHELP);
        EXPECT_FALSE(pw::GetWindowLong(h, pw::GWL_STYLE) & pw::DS_CONTEXTHELP);
        EXPECT_FALSE(pw::GetWindowLong(sheet->GetDlgItem(2), pw::GWL_STYLE) & pw::WS_TABSTOP);
        auto helpStyle = pw::GetWindowLong(sheet->GetDlgItem(9), pw::GWL_STYLE);
        EXPECT_FALSE(helpStyle & (pw::WS_TABSTOP | pw::WS_GROUP));
        const auto* menu = pw::menuItems(pw::GetSystemMenu(h, false));
        ASSERT_TRUE(menu && menu->size() > 1);
        // The separator is looked for at index 1, the second entry, hence the check above that the
        // menu has more than one.
        EXPECT_TRUE((*menu)[1].flags & pw::MF_SEPARATOR);
        EXPECT_EQ(pw::controlOf(sheet->GetDlgItem(1))->picture, orvw2::kBmpOk);
        EXPECT_EQ(pw::controlOf(sheet->GetDlgItem(2))->picture, orvw2::kBmpCancel);
        EXPECT_EQ(pw::controlOf(sheet->GetDlgItem(9))->picture, orvw2::kBmpHelp);
        EXPECT_FALSE(services().taskAccess);
    });
    // Task access is off while the sheet is open and comes back once run has disposed of it.
    EXPECT_TRUE(services().taskAccess);
}

TEST_F(PropertySheetTest, ButtonsSitAtAQuarterAHalfAndThreeQuarters) {
    auto* sheet = new orvw::TPropertySheetOrv(kCaption);
    new orvw::TPropertyPageOrv(sheet, kPageA);
    run(sheet, [&] {
        pw::HWND h = sheet->GetHandle();
        // Give OK a size of its own, as a real sheet's button has, and lay the buttons out.
        pw::MoveWindow(sheet->GetDlgItem(1), pw::Rect{20, 250, 95, 271});
        // Read before the second layout, since the expected positions are worked out from the
        // width of the whole window, not of the client area.
        pw::Rect sheetRect = pw::GetWindowRect(h);
        // The row stays where OK stood in the client area, whatever the frame and caption
        // around it.
        const int top = pw::ScreenToClient(h, {0, pw::GetWindowRect(sheet->GetDlgItem(1)).top}).y;
        ASSERT_EQ(top, 250);
        // Called by hand to repeat the layout, this time starting from the OK rectangle set above.
        sheet->SetupWindow();
        // These sizes follow from the rectangle given to OK: 95 - 20 = 75 wide and 271 - 250 = 21
        // high.
        const int w = sheetRect.width(), bw = 75, bh = 21;
        const struct {
            int id, left;
        } places[] = {{1, w / 4 - bw / 2}, {2, w / 2 - bw / 2}, {9, 3 * w / 4 - bw / 2}};
        // Each button is centred on its mark, with 75 / 2 rounded down to 37. In a sheet 400 wide
        // the left edges would be 100 - 37 = 63, 200 - 37 = 163 and 300 - 37 = 263.
        for (const auto& p : places) {
            pw::Rect b = pw::GetWindowRect(sheet->GetDlgItem(p.id));
            const pw::Point at = pw::ScreenToClient(h, {b.left, b.top});
            EXPECT_EQ(at.x, p.left) << p.id;
            EXPECT_EQ(at.y, top) << p.id;
            EXPECT_EQ(b.width(), bw) << p.id;
            // The layout makes the buttons a seventh taller: 21 + 21 / 7 = 24. The width stays as
            // it was.
            EXPECT_EQ(b.height(), bh + bh / 7) << p.id;
        }
    });
}

TEST_F(PropertySheetTest, PagesOfferHelpOnlyWithTheHelpFile) {
    for (bool helpFile : {true, false}) {
        SCOPED_TRACE(helpFile);
        // Set before the page is constructed, as the page is asked for hasHelp right after its
        // construction. The recorded contexts are cleared too, so that the second round does not
        // see those of the first.
        services().helpFile = helpFile;
        services().helpContexts.clear();
        auto* sheet = new orvw::TPropertySheetOrv(kCaption);
        auto* page = new orvw::TPropertyPageOrv(sheet, kPageB);
        EXPECT_EQ(page->hasHelp(), helpFile);
        run(sheet, [&] {
            pw::HWND help = sheet->GetDlgItem(9);
            ASSERT_NE(help, 0u);  // the sheet's glyph button exists either way
            EXPECT_EQ(pw::IsWindowEnabled(help), helpFile);
            // The click is sent only when the button is enabled. SendMessage goes straight to the
            // sheet, so it would reach the handler even with the button disabled.
            if (helpFile)
                pw::SendMessage(sheet->GetHandle(), pw::WM_COMMAND,
                                pw::MAKEWPARAM(9, pw::BN_CLICKED), 0);
        });
        // The context asked for is the id of the page, 1985, and not an id of the sheet. Without
        // the help file the list stays empty.
        EXPECT_EQ(services().helpContexts,
                  helpFile ? std::vector<std::uint32_t>{kPageB} : std::vector<std::uint32_t>{});
    }
}

TEST_F(PropertySheetTest, PageIndexOperations) {
    // Two sheets are alive at once to show that indexes are counted within a sheet: a0 and b0 are
    // both 0.
    auto* a = new orvw::TPropertySheetOrv(kCaption);
    auto* a0 = new orvw::TPropertyPageOrv(a, kPageA);
    auto* a1 = new orvw::TPropertyPageOrv(a, kPageB);
    auto* b = new orvw::TPropertySheetOrv(kCaption);
    auto* b0 = new orvw::TPropertyPageOrv(b, kPageA);
    // A page with no sheet lives on the stack and is deleted by its own scope. Its index is -1 and
    // a lookup through it finds nothing, not even the page itself.
    orvw::TPropertyPageOrv loose(nullptr, kPageA);

    EXPECT_EQ(orvw::GetPageIndex(a0), 0);
    EXPECT_EQ(orvw::GetPageIndex(a1), 1);
    EXPECT_EQ(orvw::GetPageIndex(b0), 0);
    EXPECT_EQ(orvw::GetPageIndex(&loose), -1);
    // The first argument only names the sheet, through one of its pages, so a1 leads to a0 as
    // well. Indexes outside the sheet, such as 2 or -1 for two pages, give nullptr.
    EXPECT_EQ(orvw::GetPageByIndex(a1, 0), a0);
    EXPECT_EQ(orvw::GetPageByIndex(a0, 1), a1);
    EXPECT_EQ(orvw::GetPageByIndex(a0, 2), nullptr);
    EXPECT_EQ(orvw::GetPageByIndex(a0, -1), nullptr);
    EXPECT_EQ(orvw::GetPageByIndex(b0, 1), nullptr);
    EXPECT_EQ(orvw::GetPageByIndex(&loose, 0), nullptr);
    orvw::DestroyModalDlg(b);
    orvw::DestroyModalDlg(a);
}

TEST_F(PropertySheetTest, ADialogOpenedOverTheSheetIsParentedByIt) {
    auto* sheet = new orvw::TPropertySheetOrv(kCaption);
    new orvw::TPropertyPageOrv(sheet, kPageA);
    run(sheet, [&] {
        // The question is never run: its parent is settled when it is constructed, from the sheet
        // being the active window. Its disposal must leave the sheet active.
        auto* q = new orvw::TWinYesNo("q");
        EXPECT_EQ(q->Parent, sheet);
        orvw::DestroyModalDlg(q);
        EXPECT_EQ(pw::GetActiveWindow(), sheet->GetHandle());
    });
}

TEST_F(PropertySheetTest, TaskAccessAlreadyOffStaysOff) {
    // Has to come before the sheet is constructed. The sheet finds access already off, notes that
    // it did not switch it, and so does not turn it on again when disposed of.
    services().taskAccess = false;
    auto* sheet = new orvw::TPropertySheetOrv(kCaption);
    EXPECT_FALSE(sheet->switchedTaskAccess());
    orvw::DestroyModalDlg(sheet);
    EXPECT_FALSE(services().taskAccess);
}

}  // namespace
