// Picture buttons: replacing a dialog's button, its pictures, drawing and default-button
// hand-over; pictures scaled to a size; the splitter's notice to its parent.
#include <gtest/gtest.h>

#include "bases/orvw_bitmap.h"
#include "bases/orvw_button.h"
#include "bases/splitter_wnd_orvw.h"
#include "win/control.h"
#include "win/gdi.h"
#include "win/queue.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/system.h"

namespace {

using namespace plat::win;
using orvw::COrvwButton;
using Kind = DrawnOp::Kind;

// A parent that keeps the default-button requests it gets.
struct Parent : WindowProc {
    // The wParam of DM_SETDEFID is the id of the new default button. The ids are kept in order of
    // arrival.
    std::vector<WPARAM> defaults;
    LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == DM_SETDEFID) defaults.push_back(wp);
        return DefWindowProc(h, msg, wp, lp);
    }
};

// Gives each test a visible dialog whose messages pass through parent. Tests add plain buttons
// with addButton() and then let ReplaceDlgButton() put a COrvwButton in their place, so the
// control must exist before the replacement.
class ButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetModel();
        setResourceModule("orvw");
        CreateParams p;
        // The class name Windows itself uses for dialog boxes.
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = {100, 100, 400, 300};
        p.proc = &parent;
        dialog = CreateWindow(p);
        ASSERT_NE(dialog, 0u);
        dialogWnd = CWnd::FromHandle(dialog);
    }
    // Makes the ordinary button that is to be replaced. It starts as BS_DEFPUSHBUTTON, so a test
    // can tell that the owner-draw type has taken over. The rectangle is relative to the dialog.
    HWND addButton(int id, const char* text) {
        HWND b = Control::create(dialog, id, ControlKind::Button, text, BS_DEFPUSHBUTTON);
        MoveWindow(b, Rect{10, 20, 90, 44});
        return b;
    }
    Parent parent;
    HWND dialog = 0;
    CWnd* dialogWnd = nullptr;
};

// OK and Help have pictures of their own. The id 77 stands for a button with no special role and
// gets the same pair as Cancel.
TEST_F(ButtonTest, ReplacesTheControlInPlaceWithItsPictures) {
    struct Case {
        int id;
        int normal, disabled;
    } cases[] = {
        {IDOK, 6083, 6084}, {IDHELP, 6070, 6072}, {IDCANCEL, 6085, 6086}, {77, 6085, 6086}};
    for (const Case& c : cases) {
        addButton(c.id, "Text");
        COrvwButton b;
        ASSERT_TRUE(b.ReplaceDlgButton(dialogWnd, static_cast<UINT>(c.id))) << c.id;
        HWND h = GetDlgItem(dialog, c.id);
        EXPECT_EQ(h, b.GetSafeHwnd());
        EXPECT_EQ(GetWindowText(h), "Text");
        EXPECT_EQ(GetClassName(h), Control::className(ControlKind::Button));
        // The window rectangle is in screen coordinates: the dialog's corner at 100, 100 plus the
        // button's 10, 20 gives 110, 120, and the size stays 80 by 24.
        EXPECT_EQ(GetWindowRect(h), (Rect{110, 120, 190, 144}));
        UINT style = static_cast<UINT>(GetWindowLong(h, GWL_STYLE));
        // Button types are values within the mask, not separate flags, so the whole masked part is
        // compared.
        EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
        EXPECT_TRUE(style & WS_CHILD);
        EXPECT_TRUE(style & WS_VISIBLE);
        EXPECT_EQ(b.normalPicture.id, c.normal);
        EXPECT_EQ(b.disabledPicture.id, c.disabled);
        EXPECT_EQ(b.normalPicture.colourMap, orvw::greyTo(COLOR_BTNFACE));
        // Windows sends WM_MOUSELEAVE only to a window that asked for it, so the tracking request
        // has to name the new window.
        EXPECT_EQ(b.trackRequest.hwndTrack, h);
        b.DestroyWindow();
    }
}

// The dialog has no buttons here. The failed call must leave the object with neither a window nor
// a picture.
TEST_F(ButtonTest, WithoutTheControlNothingHappens) {
    COrvwButton b;
    EXPECT_FALSE(b.ReplaceDlgButton(dialogWnd, IDOK));
    EXPECT_EQ(b.GetSafeHwnd(), 0u);
    EXPECT_FALSE(b.normalPicture.loaded());
}

// The cases cover plain, hovered, pressed with focus, and disabled. The last one is hovered as
// well, and its grey text shows that the disabled state wins over the hover colour. A pressed
// button changes its frame but keeps the normal picture.
TEST_F(ButtonTest, DrawingFollowsStateAndHover) {
    addButton(IDHELP, "Help");
    COrvwButton b;
    ASSERT_TRUE(b.ReplaceDlgButton(dialogWnd, IDHELP));
    struct Case {
        UINT state;
        bool hot;
        UINT frame;
        int picture;
        COLORREF text;
        bool focus;
    } cases[] = {
        {0, false, DFCS_BUTTONPUSH, 6070, GetSysColor(COLOR_BTNTEXT), false},
        {0, true, DFCS_BUTTONPUSH, 6070, orvw::kHotTextColour, false},
        {ODS_SELECTED | ODS_FOCUS, false, DFCS_BUTTONPUSH | DFCS_PUSHED, 6070,
         GetSysColor(COLOR_BTNTEXT), true},
        {ODS_DISABLED, true, DFCS_BUTTONPUSH | DFCS_INACTIVE, 6072, GetSysColor(COLOR_GRAYTEXT),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Set directly, so drawing is checked without any mouse messages.
        b.hot = c.hot;
        DrawingContext dc;
        DRAWITEMSTRUCT d;
        d.CtlType = ODT_BUTTON;
        d.itemState = c.state;
        d.hwndItem = b.GetSafeHwnd();
        d.hDC = dc.handle();
        d.rcItem = {0, 0, 80, 24};
        b.DrawItem(d);
        const Surface& drawn = dc.surface();
        // The frame first, then the picture, the text and the focus over it.
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.ops().front().kind, Kind::Frame);
        const auto frames = drawn.of(Kind::Frame);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].edge, DFC_BUTTON);
        EXPECT_EQ(frames[0].sides, c.frame);
        EXPECT_EQ(frames[0].rect, (Rect{0, 0, 80, 24}));
        const auto blits = drawn.of(Kind::Bitmap);
        ASSERT_EQ(blits.size(), 1u);
        EXPECT_EQ(blits[0].picture, c.picture);
        // inner 4..76 x 4..20: a square of 16 - 4 pixels, 2 from the inner left and top
        EXPECT_EQ(blits[0].rect, (Rect{6, 6, 18, 18}));
        const auto texts = drawn.of(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Help");
        EXPECT_EQ(texts[0].colour, c.text);
        EXPECT_FALSE(texts[0].opaque);
        // Centred in the rest of the inside, on one line, and cut there.
        EXPECT_TRUE(texts[0].clipped);
        // The text area begins at 18, the right edge of the picture, and ends at the inner right
        // edge, 80 - 4 = 76.
        EXPECT_EQ(texts[0].clip, (Rect{18, 4, 76, 20}));
        EXPECT_EQ(texts[0].align, TA_CENTER);
        // Left plus right is twice the middle, so centring is checked without knowing the width of
        // the text.
        EXPECT_EQ(texts[0].rect.left + texts[0].rect.right, 18 + 76);
        // Vertical centring in the 16 pixels of inner height: a font cell of 12, for example, puts
        // the top at 4 + 2 = 6.
        EXPECT_EQ(texts[0].rect.top, 4 + (16 - texts[0].fontCell) / 2);
        const auto focus = drawn.of(Kind::FocusRect);
        ASSERT_EQ(focus.size(), c.focus ? 1u : 0u);
        if (c.focus) {
            EXPECT_EQ(focus[0].rect, (Rect{4, 4, 76, 20}));
        }
    }
}

// Mouse and focus messages are sent straight to the buttons, and parent.defaults shows which
// button each focus change made the default.
TEST_F(ButtonTest, HoverAndFocusHandOver) {
    addButton(IDOK, "OK");
    addButton(IDCANCEL, "Cancel");
    COrvwButton ok, cancel;
    ASSERT_TRUE(ok.ReplaceDlgButton(dialogWnd, IDOK));
    ASSERT_TRUE(cancel.ReplaceDlgButton(dialogWnd, IDCANCEL));
    SendMessage(cancel.GetSafeHwnd(), WM_MOUSEMOVE);
    // The second move finds the button already hot and must not ask for the leave notice again, so
    // leaveRequests stays at 1.
    SendMessage(cancel.GetSafeHwnd(), WM_MOUSEMOVE);
    EXPECT_EQ(cancel.hot, 1);
    EXPECT_EQ(cancel.leaveRequests, 1);
    SendMessage(cancel.GetSafeHwnd(), WM_MOUSELEAVE);
    EXPECT_EQ(cancel.hot, 0);

    SendMessage(cancel.GetSafeHwnd(), WM_SETFOCUS);
    SendMessage(cancel.GetSafeHwnd(), WM_KILLFOCUS);
    // Gaining the focus makes Cancel the default, and losing it hands the role back to OK, hence
    // two requests. The ASSERT guards the indexing below.
    ASSERT_EQ(parent.defaults.size(), 2u);
    EXPECT_EQ(parent.defaults[0], static_cast<WPARAM>(IDCANCEL));
    EXPECT_EQ(parent.defaults[1], static_cast<WPARAM>(IDOK));

    ok.DestroyWindow();  // without OK, Cancel becomes the default again
    SendMessage(cancel.GetSafeHwnd(), WM_KILLFOCUS);
    EXPECT_EQ(parent.defaults.back(), static_cast<WPARAM>(IDCANCEL));
}

// One object is loaded three times, so each load must replace the result of the one before. Size
// 16 is taken unstretched, 24 is stretched, and the failed load of 5999 leaves no picture, not
// even the earlier one.
TEST(BitmapTest, LoadScaled) {
    resetModel();
    setResourceModule("orvw");
    orvw::COrvwBitmap b;
    ASSERT_TRUE(b.LoadScaled(6068, 16, orvw::greyTo(COLOR_BTNFACE)));
    EXPECT_FALSE(b.stretched);
    EXPECT_EQ(b.width, 16);
    EXPECT_EQ(b.mapped(orvw::kPictureGrey), GetSysColor(COLOR_BTNFACE));
    // A colour that is not in the map comes back unchanged.
    EXPECT_EQ(b.mapped(RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(bitmapSize(b.handle()), (Size{16, 16}));
    EXPECT_EQ(bitmapResource(b.handle()), 6068);
    ASSERT_TRUE(b.LoadScaled(6068, 24, {}));
    EXPECT_TRUE(b.stretched);
    EXPECT_EQ(b.width, 24);
    EXPECT_EQ(b.height, 24);
    // The platform's bitmap holds the picture stretched to the size.
    EXPECT_EQ(bitmapSize(b.handle()), (Size{24, 24}));
    EXPECT_EQ(bitmapResource(b.handle()), 6068);
    EXPECT_FALSE(b.LoadScaled(5999, 16, {}));
    EXPECT_FALSE(b.loaded());
}

// The splitter posts its notice after the platform has handled the button release.
TEST(SplitterTest, ReleasePostsTheRedrawCommandToTheParent) {
    resetModel();
    Parent parent;
    CreateParams p;
    p.style = WS_POPUP;
    p.proc = &parent;
    HWND frame = CreateWindow(p);
    orvw::CSplitterWndOrvw splitter;
    ASSERT_TRUE(splitter.CreateEx(0, "Splitter", "", WS_CHILD, Rect{0, 0, 10, 10},
                                  CWnd::FromHandle(frame), 0xE900));
    SendMessage(splitter.GetSafeHwnd(), WM_MOUSEMOVE);
    Msg m;
    // A mere mouse move must not post anything. PM_NOREMOVE only looks, and the two zeros set no
    // limit on the message numbers.
    EXPECT_FALSE(PeekMessage(&m, frame, 0, 0, PM_NOREMOVE));
    SendMessage(splitter.GetSafeHwnd(), WM_LBUTTONUP);
    // The notice is posted, not sent, so it waits in the queue after SendMessage returns and is
    // read from there.
    ASSERT_TRUE(PeekMessage(&m, frame, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_COMMAND);
    // The low word of wParam carries the command id in a WM_COMMAND.
    EXPECT_EQ(LOWORD(m.wParam), orvw::kSplitterMovedCommand);
    splitter.DestroyWindow();
}

}  // namespace
