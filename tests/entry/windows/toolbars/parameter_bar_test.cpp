// The parameter tool bar: its pictures in image-list order, its buttons and their states from
// the drawing options, the help tail only with a help file, the tool tips.
#include "toolbars_fixture.h"
#include "windows/orvw_tool_bar_ctrl.h"

namespace toolbarstest {
namespace {

using orvw::COrvwToolBarCtrl;

// A colour set by the test itself, so the grey of a picture can only map to it if the bar read
// COLOR_BTNFACE.
constexpr COLORREF kFaceColour = RGB(200, 100, 50);

// A button as the test states it: command (0 a separator), image, kind, pressed.
struct Expected {
    int command;
    // Index into the image list, not a picture id; the -1 of a separator is never compared.
    int image;
    UINT style;
    bool pressed;
};

class ParameterBarTest : public ToolbarsTest {
  protected:
    void SetUp() override {
        ToolbarsTest::SetUp();
        setSysColor(COLOR_BTNFACE, kFaceColour);
        // A pattern of options where each button's own field decides.
        orvw::ParDrawObozn o = orvw::theApp.m_parData.parDrawObozn;
        o.cycle = 1;
        o.angleEntry = 0;
        // Any nonzero value has to press the button, not just 1; closeAfter = 2 below checks the
        // same.
        o.snap = 7;
        o.nodeAuto = 0;
        // Set although no button shows it: a button added for this field or the next would break
        // the button count.
        o.twoLetter = 1;     // no button
        o.fillListData = 1;  // no button
        o.terminalFixed = 1;
        o.terminalSeparable = 0;
        o.hideWhileRunning = 0;
        o.minimiseWhileRunning = 1;
        o.closeAfter = 2;
        // Changed in a copy and stored whole, because the settings block is packed.
        orvw::theApp.m_parData.parDrawObozn = o;
        // Each string is a long text, a line break and a short text; the tip must be the part
        // after the break, so 32771 gives "Short 32771".
        for (int command :
             {32771, 32772, 32773, 32777, 32779, 32780, 32845, 32846, 32847, 32803, 32848})
            resources().strings[command] =
                "Long " + std::to_string(command) + "\nShort " + std::to_string(command);
    }
};

struct BarCase {
    const char* name;
    const char* helpFile;  // "" none
    bool toolTips;
    int buttonSize;
    std::vector<Expected> buttons;
};

// clang-format off
const std::vector<Expected> kOptionButtons = {
    {32771, 0, TBBS_CHECKBOX, true},   {32772, 1, TBBS_CHECKBOX, false},
    {32773, 2, TBBS_CHECKBOX, true},   {0, -1, TBBS_SEPARATOR, false},
    {32777, 4, TBBS_CHECKBOX, false},  {32779, 6, TBBS_CHECKBOX, true},
    {32780, 7, TBBS_CHECKBOX, false},  {0, -1, TBBS_SEPARATOR, false},
    {32845, 8, TBBS_CHECKBOX, false},  {32846, 9, TBBS_CHECKBOX, true},
    {32847, 10, TBBS_CHECKBOX, true},  {0, -1, TBBS_SEPARATOR, false},
    {32803, 11, TBBS_BUTTON, false},
};
// clang-format on

std::vector<Expected> withHelp() {
    // Works on a copy, so the cases without a help file still see the list without its tail.
    std::vector<Expected> b = kOptionButtons;
    b.push_back({0, -1, TBBS_SEPARATOR, false});
    b.push_back({32848, 12, TBBS_BUTTON, false});
    return b;
}

TEST_F(ParameterBarTest, PicturesButtonsAndTips) {
    const BarCase cases[] = {
        {"help file, tips", "C:\\ORVW\\orvw.hlp", true, 24, withHelp()},
        {"no help file, tips", "", true, 24, kOptionButtons},
        {"help file, no tips", "C:\\ORVW\\orvw.hlp", false, 30, withHelp()},
        {"no help file, size 23", "", false, 23, kOptionButtons},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the bar is built, since the path decides whether the last separator and 32848
        // appear.
        orvw::theApp.m_pszHelpFilePath = c.helpFile;
        COrvwToolBarCtrl bar;
        ASSERT_TRUE(bar.Create(parent.get(), c.buttonSize, c.toolTips));
        const ToolBar& b = bar.bar;

        // Window and sizes.
        EXPECT_EQ(bar.GetDlgCtrlID(), 0);
        EXPECT_TRUE(bar.GetStyle() & WS_VISIBLE);
        EXPECT_TRUE(bar.GetStyle() & WS_CHILD);
        EXPECT_TRUE(b.style & TBSTYLE_FLAT);
        EXPECT_TRUE(b.style & CBRS_ALIGN_TOP);
        EXPECT_TRUE(b.style & CBRS_SIZE_FIXED);
        EXPECT_EQ((b.style & CBRS_TOOLTIPS) != 0, c.toolTips);
        EXPECT_EQ(b.borders, (Rect{3, 1, 3, 1}));
        EXPECT_EQ(b.buttonCx, c.buttonSize);
        EXPECT_EQ(b.buttonCy, c.buttonSize - 1);
        // The image is 7 smaller than the button: 24 gives 17, 30 gives 23, and 23 gives 16, the
        // only size here at which the pictures are not stretched.
        EXPECT_EQ(b.imageCx, c.buttonSize - 7);
        EXPECT_EQ(b.imageCy, c.buttonSize - 7);

        // Pictures, all 13, in image-list order, stretched to the image size.
        EXPECT_EQ(b.images, (std::vector<int>{6011, 6012, 6013, 6014, 6015, 6016, 6017, 6018, 6115,
                                              6116, 6117, 6019, 6114}));
        // All 13 pictures must load even without a help file, when the button of the last one is
        // absent.
        for (const orvw::COrvwBitmap& p : bar.pictures) {
            EXPECT_TRUE(p.loaded());
            EXPECT_EQ(p.width, c.buttonSize - 7);
            EXPECT_EQ(p.stretched, c.buttonSize != 23);
            EXPECT_EQ(p.mapped(orvw::kPictureGrey), kFaceColour);
        }

        // Buttons.
        ASSERT_EQ(b.buttons.size(), c.buttons.size());
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            SCOPED_TRACE(i);
            const ToolBar::Button& got = b.buttons[i];
            const Expected& want = c.buttons[i];
            EXPECT_EQ(got.command, want.command);
            EXPECT_EQ(got.style, want.style);
            if (want.style == TBBS_SEPARATOR) continue;
            // Image numbers skip 3 and 5: pictures 6014 and 6016 hold places in the list but no
            // button uses them, so an image can't be derived by counting buttons.
            EXPECT_EQ(got.image, want.image);
            EXPECT_EQ((got.state & TBSTATE_CHECKED) != 0, want.pressed);
            EXPECT_TRUE(got.state & TBSTATE_ENABLED);
            EXPECT_FALSE(got.state & TBSTATE_WRAP);
            EXPECT_EQ(got.tip, c.toolTips ? "Short " + std::to_string(want.command) : "");
        }
        // The cases share one parent, so each bar window goes before the next is created with the
        // same id 0.
        bar.DestroyWindow();
    }
}

TEST_F(ParameterBarTest, OptionsSwitchedTheOtherWayPressTheOtherButtons) {
    orvw::ParDrawObozn o = orvw::theApp.m_parData.parDrawObozn;
    // Turns any nonzero value into 0 and 0 into 1: snap goes from 7 to 0, angleEntry from 0 to 1.
    // Each check button must then show the opposite of its entry in kOptionButtons.
    auto flip = [](std::uint32_t v) -> std::uint32_t { return v ? 0 : 1; };
    o.cycle = flip(o.cycle);
    o.angleEntry = flip(o.angleEntry);
    o.snap = flip(o.snap);
    o.nodeAuto = flip(o.nodeAuto);
    o.terminalFixed = flip(o.terminalFixed);
    o.terminalSeparable = flip(o.terminalSeparable);
    o.hideWhileRunning = flip(o.hideWhileRunning);
    o.minimiseWhileRunning = flip(o.minimiseWhileRunning);
    o.closeAfter = flip(o.closeAfter);
    orvw::theApp.m_parData.parDrawObozn = o;
    COrvwToolBarCtrl bar;
    ASSERT_TRUE(bar.Create(parent.get(), 24, false));
    for (const Expected& e : kOptionButtons) {
        // Separators and the plain button 32803 have no pressed state to invert.
        if (e.style != TBBS_CHECKBOX) continue;
        SCOPED_TRACE(e.command);
        EXPECT_EQ(bar.bar.isChecked(e.command), !e.pressed);
    }
}

TEST_F(ParameterBarTest, PictureThatDoesNotLoadKeepsItsPlaceAsAnEmptyImage) {
    // Removed before the bar is constructed, so the picture is already gone whenever the bar loads
    // it.
    removeBitmap(6115);
    COrvwToolBarCtrl bar;
    ASSERT_TRUE(bar.Create(parent.get(), 24, false));
    EXPECT_EQ(bar.bar.images.size(), 13u);
    // 6115 has index 8. Its place stays as 0 and 6116 stays at 9; if the list closed up, every
    // later button would show its neighbour's picture.
    EXPECT_EQ(bar.bar.images[8], 0);
    EXPECT_EQ(bar.bar.images[9], 6116);
    EXPECT_EQ(bar.bar.buttons[bar.CommandToIndex(32846)].image, 9);
}

TEST_F(ParameterBarTest, LeftDoubleClickIsSwallowed) {
    RecordingBar<COrvwToolBarCtrl> bar;
    ASSERT_TRUE(bar.Create(parent.get(), 24, false));
    // Drops what was recorded during creation, so only the two messages below count.
    bar.reachedDefault.clear();
    SendMessage(bar.GetSafeHwnd(), WM_LBUTTONDBLCLK, 0, (5 | (5 << 16)));
    // The plain press is the control: it must reach the default handling, which shows that the
    // recorder works and that only the double click is held back.
    SendMessage(bar.GetSafeHwnd(), WM_LBUTTONDOWN, 0, (5 | (5 << 16)));
    EXPECT_EQ(bar.reachedDefault, (std::vector<UINT>{WM_LBUTTONDOWN}));
}

}  // namespace
}  // namespace toolbarstest
