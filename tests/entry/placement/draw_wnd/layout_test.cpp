// The placement window's presets from the flags word and the settings, its creation, the
// button bar in all its variants, the fitted size and the status panes with their icons.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/idle_timer_wnd.h"
#include "draw_wnd_fixture.h"
#include "text/text.h"
#include "win/bitmap_decode.h"
#include "win/menu.h"
#include "win/window_svg.h"

namespace drawwnd {
namespace {

// The bar as text: "command/picture" with c a check button, g a group button, * checked,
// w wrap; "|" a separator.
std::string dump(const ToolBar& bar) {
    std::string out;
    for (const auto& b : bar.buttons) {
        if (!out.empty()) out += ' ';
        if (b.style & TBBS_SEPARATOR) {
            out += '|';
        } else {
            out += std::to_string(b.command) + '/' + std::to_string(b.image);
            // TBBS_CHECKGROUP is the check box bit and the group bit together, so the whole mask
            // is compared; a test for either bit would take a plain check button for a group
            // button.
            if ((b.style & TBBS_CHECKGROUP) == TBBS_CHECKGROUP)
                out += 'g';
            else if (b.style & TBBS_CHECKBOX)
                out += 'c';
            if (b.state & TBSTATE_CHECKED) out += '*';
        }
        // Outside the branch above because a separator can wrap too: in the vertical bar it reads
        // |w.
        if (b.state & TBSTATE_WRAP) out += 'w';
    }
    return out;
}

using Presets = DrawWndTest;

// What the constructor sets from the flags word and the settings.
TEST_F(Presets, SwitchesFollowTheFlagsWordAndTheSettings) {
    // The numbers after the two switches are the expected members in the order in which the loop
    // compares them. Position counts right 0, up 1, down 2, left 3. Some results depend on more
    // than one bit: join is 1 only with both 0x4 and 0x2000, and 0x600 holds up and down and gives
    // 1.
    struct Case {
        const char* what;
        std::uint32_t flags;
        bool settingsOn;  // every drawing option of the settings on
        bool editing;     // a placed symbol is being edited
        int position, cycle, angle, snap, node, list, twoLetter, fixed, separable, join;
        std::uint32_t flagsAfter;
    } cases[] = {
        {"nothing set", 0x0, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0},
        {"settings on", 0x0, true, false, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0x0},
        {"cycle forced by the flags", 0x1, false, false, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x1},
        {"no cycle wins over the flag", 0x9, true, false, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0x9},
        {"no texts", 0x10, true, false, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0x10},
        {"no angle entry", 0x20, true, false, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0x20},
        {"no snapping", 0x40, true, false, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0x40},
        {"up", 0x200, false, false, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x200},
        {"down", 0x400, false, false, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x400},
        {"left", 0x800, false, false, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x800},
        {"up wins over down", 0x600, false, false, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x600},
        {"joinable only", 0x4, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x4},
        {"joinable and on", 0x2004, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x2004},
        {"join bit without joinable", 0x2000, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2000},
        {"no terminals", 0x8000, true, false, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0x8000},
        {"no node", 0x10000, true, false, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0x10000},
        {"finishing kept", 0x4001, false, false, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x4001},
        {"editing: no cycle, no finishing", 0x4001, true, true, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0x1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are global, so each row writes them in full; otherwise a row would start
        // from what the one before left.
        auto& d = theApp.m_parData.parDrawObozn;
        const std::uint32_t on = c.settingsOn ? 1 : 0;
        d.cycle = d.angleEntry = d.snap = d.fillListData = d.nodeAuto = d.twoLetter = on;
        d.terminalFixed = on;
        // Kept at 0 here, which is why the separable column holds only zeros; the next test goes
        // through the combinations.
        d.terminalSeparable = 0;
        theApp.m_refMacroEdit = c.editing ? 77 : 0;
        COrvwGRDrawWnd& w = make(c.flags, false);
        EXPECT_EQ(w.m_nPosition, c.position);
        EXPECT_EQ(w.m_bMirrorX | w.m_bMirrorY, 0);
        EXPECT_EQ(w.m_bCycle, c.cycle);
        EXPECT_EQ(w.m_bAngleEntry, c.angle);
        EXPECT_EQ(w.m_bSnap, c.snap);
        EXPECT_EQ(w.m_bNodeAuto, c.node);
        EXPECT_EQ(w.m_bListData, c.list);
        EXPECT_EQ(w.m_bTwoLetter, c.twoLetter);
        EXPECT_EQ(w.m_bTerminalFixed, c.fixed);
        EXPECT_EQ(w.m_bTerminalSeparable, c.separable);
        EXPECT_EQ(w.m_bJoin, c.join);
        // The constructor writes to the symbol's own flags word: when editing, 0x4001 loses the
        // finishing bit 0x4000 and keeps 0x1, though the cycle is off.
        EXPECT_EQ(obj->m_flags, c.flagsAfter);
        EXPECT_EQ(w.Flags(), c.flagsAfter);
        // Destroyed before the next row, because make() builds the new window before its
        // assignment frees the old one, and both would exist at once.
        wnd.reset();
    }
}

TEST_F(Presets, TerminalKindAndWindowSettingsAndClampedPosition) {
    struct Case {
        // The kind is 1 for fixed, 2 for separable and 0 for neither. Fixed wins when both are
        // set, and the flag 0x8000 gives 0 even with both settings on.
        std::uint32_t flags, fixed, separable;
        int kind;
    } kinds[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 2}, {0, 1, 1, 1}, {0x8000, 1, 1, 0}};
    for (const auto& c : kinds) {
        theApp.m_parData.parDrawObozn.terminalFixed = c.fixed;
        theApp.m_parData.parDrawObozn.terminalSeparable = c.separable;
        EXPECT_EQ(make(c.flags, false).GetTerminalKind(), c.kind) << c.fixed << c.separable;
        wnd.reset();
    }

    // Values outside their range: x -30 is raised to 0, y 5000 is lowered to 20 above the bottom
    // of the screen, and the switches 7 and 2 are brought to 1. The size 31 is taken as it is.
    theApp.m_parData.parDrawWnd = {-30, 5000, 31, 0, 0, 7, 2};
    COrvwGRDrawWnd& w = make(0, false);
    EXPECT_EQ(w.m_xPos, 0);
    EXPECT_EQ(w.m_yPos, GetSystemMetrics(SM_CYSCREEN) - 20);
    EXPECT_EQ(w.m_sizeButton, 31);
    EXPECT_EQ(w.m_bTips, 0);
    EXPECT_EQ(w.m_bStatusBar, 1);
    EXPECT_EQ(w.m_bVertical, 1);
    // The pictures, in index order, at the button size less 7 with light grey as the face.
    const int ids[21] = {6011, 6012, 6013, 6014, 6066, 6067, 6639, 6640, 6641, 6642, 6643,
                         6644, 6645, 6646, 6647, 6648, 6649, 6650, 6651, 6652, 6653};
    // With size 31 the pictures come out 31 - 7 = 24 wide. The ids have gaps, so each index is
    // compared with its own entry.
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(w.m_pictures[static_cast<std::size_t>(i)]) << i;
        const orvw::COrvwBitmap& b = *w.m_pictures[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.id, ids[i]);
        EXPECT_EQ(b.width, 24);
        EXPECT_EQ(b.colourMap, orvw::greyTo(COLOR_BTNFACE));
    }
}

// The host's snapping options are kept at construction and, with snapping on, the library's
// are applied; the record carries the settings at their places and the host's own bytes.
TEST_F(Presets, LibrarySnappingRecord) {
    auto& p = theApp.m_parData.parPrivObozn;
    // The first five values differ from one another, so a setting written to a wrong byte shows:
    // nearest goes to byte 0, align to 6, onCurve to 8, grid to 5 and intersection to 2.
    p = {1, 2, 3, 4, 5, 1, 1, 0, 1};  // nearest, align, onCurve, grid, intersection, node, ...
    const auto host = hostSnapRecord();
    // Of these two elements only 1519 gets the intersection setting; for 1205 byte 2 stays 0.
    for (std::uint32_t element : {1205u, 1519u}) {
        const auto r = orvw::librarySnapRecord(element, host);
        EXPECT_EQ(r[0], 1);
        EXPECT_EQ(r[2], element == 1519 ? 5 : 0);
        EXPECT_EQ(r[5], 4);
        EXPECT_EQ(r[6], 2);
        EXPECT_EQ(r[8], 3);
        std::uint32_t bits = 0;
        // Copied out because the four bytes start at offset 9, where a direct 32-bit read could be
        // misaligned.
        std::memcpy(&bits, &r[9], 4);
        EXPECT_EQ(bits, 0x5u);  // dynamic and back layers, no texts
        // Bytes 13 to 20 keep the host's values, 0xAD to 0xB4. With the zeros checked after them,
        // each of the 22 bytes of the record is covered.
        for (int i = 13; i <= 20; ++i)
            EXPECT_EQ(r[static_cast<std::size_t>(i)], host[static_cast<std::size_t>(i)]) << i;
        for (int i : {1, 3, 4, 7, 21}) EXPECT_EQ(r[static_cast<std::size_t>(i)], 0) << i;
    }

    // Snapping off: the host's options stay as they are.
    COrvwGRDrawWnd& off = make(0, false);
    // The window remembers the host's record with snapping off as well; it is only the host's side
    // that is left alone.
    EXPECT_EQ(off.m_hostSnap, host);
    EXPECT_EQ(currentHostSnap(), host);
    wnd.reset();

    theApp.m_parData.parDrawObozn.snap = 1;
    // With 1519 the expected record has 5 in byte 2, so the comparison below also shows that the
    // constructor passes the symbol's own element number.
    obj->m_id = 1519;
    COrvwGRDrawWnd& on = make(0, false);
    // Still the host's own record, so it was read before the library's was set; in the other order
    // the host's options would be lost.
    EXPECT_EQ(on.m_hostSnap, host);
    EXPECT_EQ(currentHostSnap(), orvw::librarySnapRecord(1519, host));
}

using Creation = DrawWndTest;

TEST_F(Creation, WindowIsAVisibleToolWindowWithTheDrawWindowIdAndTrimmedSystemMenu) {
    COrvwGRDrawWnd& w = make(0);
    const HWND h = w.GetSafeHwnd();
    ASSERT_TRUE(IsWindow(h));
    EXPECT_EQ(GetDlgCtrlID(h), orvw::kDrawWindowId);
    EXPECT_EQ(GetOwner(h), 0u);  // no hidden main window in this test
    EXPECT_TRUE(w.IsWindowVisible());
    EXPECT_FALSE(w.GetStyle() & WS_SYSMENU);
    EXPECT_TRUE(w.GetStyle() & WS_CAPTION);
    EXPECT_TRUE(w.GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(w.GetExStyle() & WS_EX_CLIENTEDGE);
    // Of the system menu only "move" is left.
    const auto* items = menuItems(GetSystemMenu(h, false));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].id, SC_MOVE);
    // The host's main window is active again after the window was fitted.
    EXPECT_EQ(GetActiveWindow(), hostMain);
    EXPECT_EQ(w.m_nTimer, 1u);
    EXPECT_TRUE(hasTimer(h, 1));
    EXPECT_EQ(w.GetWindowText(), res(20018));
}

TEST_F(Creation, OwnerIsTheApplicationsHiddenWindow) {
    auto* idle = new orvw::CIdleTimerWnd;
    ASSERT_TRUE(idle->Create(hostMain));
    theApp.m_pMainWnd = idle;
    COrvwGRDrawWnd& w = make(0);
    EXPECT_EQ(GetOwner(w.GetSafeHwnd()), idle->GetSafeHwnd());
    // The owned window goes before its owner: in Win32 destroying an owner destroys the windows it
    // owns, and wnd would be left holding the object.
    wnd.reset();
    theApp.ReleaseWindows();
}

using ButtonBar = DrawWndTest;

// The conditional table of buttons for a range of flags words.
TEST_F(ButtonBar, ButtonsPicturesKindsChecksAndSeparators) {
    // A checked natural direction takes the picture four places higher: up 13 for 9, down 14 for
    // 10, left 15 for 11, right 16 for 12. The count is not that of the buttons alone: the plain
    // row has 14 buttons and 8 separators and counts 17, the shortest has 2 buttons and 1
    // separator and counts 3.
    struct Case {
        const char* what;
        std::uint32_t flags;
        bool settingsOn, editing;
        const char* bar;
        int buttons;  // m_nButtons
    } cases[] = {
        {"plain symbol", 0x0, false, false,
         "6066/4 | 6067/5 | 6640/7c 6641/8c | 6642/9g 6645/16g* 6643/10g 6644/11g | 6012/1c | "
         "6011/0c | 6651/18 | 6014/3c | 6013/2c 6068/21",
         17},
        {"switches on", 0x0, true, false,
         "6066/4 | 6067/5 | 6640/7c 6641/8c | 6642/9g 6645/16g* 6643/10g 6644/11g | 6012/1c* | "
         "6011/0c* | 6651/18 | 6014/3c* | 6013/2c* 6068/21",
         17},
        {"finishing, parameters, joinable and on, natural left", 0x106806, false, false,
         "6639/6 | 6067/5 | 6640/7c 6641/8c | 6642/9g 6645/12g 6643/10g 6644/15g* | 6012/1c | "
         "6011/0c | 6650/17 | 6014/3c | 6652/19c* 6013/2c 6068/21",
         18},
        {"parameters beside additional ones", 0x2, false, false,
         "6066/4 | 6067/5 | 6640/7c 6641/8c | 6642/9g 6645/16g* 6643/10g 6644/11g | 6012/1c | "
         "6011/0c | 6650/17 6651/18 | 6014/3c | 6013/2c 6068/21",
         18},
        {"natural up", 0x200, false, false,
         "6066/4 | 6067/5 | 6640/7c 6641/8c | 6642/13g* 6645/12g 6643/10g 6644/11g | 6012/1c | "
         "6011/0c | 6651/18 | 6014/3c | 6013/2c 6068/21",
         17},
        {"natural down", 0x400, false, false,
         "6066/4 | 6067/5 | 6640/7c 6641/8c | 6642/9g 6645/12g 6643/14g* 6644/11g | 6012/1c | "
         "6011/0c | 6651/18 | 6014/3c | 6013/2c 6068/21",
         17},
        {"everything taken away", 0x1801F8, false, false, "6066/4 | 6068/21", 3},
        {"editing a placed symbol", 0x4001, true, true,
         "6066/4 | 6067/5 | 6640/7c 6641/8c | 6642/9g 6645/16g* 6643/10g 6644/11g | 6012/1c* | "
         "6651/18 | 6014/3c* | 6013/2c* 6068/21",
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& d = theApp.m_parData.parDrawObozn;
        d.cycle = d.angleEntry = d.snap = d.fillListData = c.settingsOn ? 1 : 0;
        theApp.m_refMacroEdit = c.editing ? 77 : 0;
        COrvwGRDrawWnd& w = make(c.flags);
        EXPECT_EQ(dump(bar()), c.bar);
        EXPECT_EQ(w.m_nButtons, c.buttons);
        EXPECT_EQ(bar().images.size(), 22u);  // the 21 pictures and the set-up picture
        EXPECT_EQ(bar().images[6], 6639);
        EXPECT_EQ(bar().images[16], 6649);
        EXPECT_EQ(bar().buttonCx, 25);
        EXPECT_EQ(bar().buttonCy, 24);
        // The button size 25 gives pictures of 25 - 7 = 18.
        EXPECT_EQ(bar().imageCx, 18);
        EXPECT_EQ(bar().imageCy, 18);
        wnd.reset();
    }
}

TEST_F(ButtonBar, EveryImageHasItsPictureAndTheWindowShowsThem) {
    // Finishing, parameters and joining: the bar with the most buttons.
    COrvwGRDrawWnd& w = make(0x106806);
    // Goes by the bar's image list and not by its buttons, so pictures that no button of this bar
    // uses are decoded as well.
    for (int id : bar().images) {
        SCOPED_TRACE(id);
        const std::string* file = plat::res::loadBitmapFile("orvw", id);
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(plat::win::decodeBitmap(*file).has_value());
    }
    // A button without its picture would show its command id in small type.
    const std::string svg = plat::win::windowSvg(w.GetSafeHwnd(), "orvw");
    EXPECT_EQ(svg.find("font-size=\"8\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<g>"), std::string::npos);
    std::filesystem::create_directories(ORVW_BINARY_DIR "/pictures");
    std::ofstream(ORVW_BINARY_DIR "/pictures/placement_window.svg") << svg;
}

TEST_F(ButtonBar, ListDataNeedsStyleFilesAttributeTypesAndTheElementBase) {
    // Missing style files hide the button only at 3: with 1 or 2 it still shows. The other two
    // conditions each hide it on their own, even with no style file missing.
    struct Case {
        std::uint32_t missing;
        std::uint8_t mqa, base;
        bool shown;
    } cases[] = {{0, 1, 1, true},  {1, 1, 1, true},  {2, 1, 1, true},
                 {3, 1, 1, false}, {0, 0, 1, false}, {0, 1, 0, false}};
    for (const auto& c : cases) {
        theApp.m_nStyleFilesMissing = c.missing;
        theApp.m_bMqaFile = c.mqa;
        theApp.m_bLibBaseOpen = c.base;
        make(0);
        EXPECT_EQ(bar().commandToIndex(orvw::kCmdListData) >= 0, c.shown)
            << c.missing << int(c.mqa) << int(c.base);
        wnd.reset();
    }
}

TEST_F(ButtonBar, TipsAreTheShortTextsOnlyWithTipsOn) {
    make(0);
    EXPECT_TRUE(bar().style & CBRS_TOOLTIPS);
    EXPECT_TRUE(bar().style & TBSTYLE_FLAT);
    EXPECT_EQ(bar().buttons[0].tip, plat::text::cp("Прервать команду"));
    EXPECT_EQ(bar().buttons[bar().commandToIndex(orvw::kCmdSnap)].tip,
              plat::text::cp("Включение привязок обозначений."));
    wnd.reset();

    theApp.m_parData.parDrawWnd.tips = 0;
    make(0);
    EXPECT_FALSE(bar().style & CBRS_TOOLTIPS);
    for (const auto& b : bar().buttons) EXPECT_TRUE(b.tip.empty()) << b.command;
}

// The fitted size: margins, dialog frames, the small caption, the bars.
TEST_F(ButtonBar, FittedSizeHorizontalVerticalAndJoiningPhase) {
    // From the fixture's metrics: 2 * 4 for the side frames and 3 + 3 for the margins make 14; 2 *
    // 5 for the upper and lower frames and 17 for the small caption make 27. The first window is
    // thus 14 + 25 * 17 = 439 wide and 20 + 24 + 2 + 27 = 73 high.
    const int frameW = 2 * 4 + 3 + 3, frameH = 2 * 5 + 17;
    const int barRow = 24, barBorders = 2, status = 20;

    COrvwGRDrawWnd& w = make(0);
    Rect r = GetWindowRect(w.GetSafeHwnd());
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.width(), frameW + 25 * 17);
    EXPECT_EQ(r.height(), status + barRow + barBorders + frameH);
    ASSERT_TRUE(w.statusBarWnd);
    // The status bar along the bottom of the client area, the bars filling it: the window's
    // frame and small caption lie around them.
    const HWND h = w.GetSafeHwnd();
    EXPECT_EQ(GetWindowRect(w.statusBarWnd->GetSafeHwnd()).bottom,
              ClientToScreen(h, {0, GetClientRect(h).bottom}).y);
    EXPECT_EQ(GetClientRect(h).height(), status + barRow + barBorders);

    // The joining phase: the end button, 6653 and the set-up button; at least 7 buttons wide.
    w.m_bJoinPointing = 1;
    obj->m_flags = 0x4;
    // The bar is rebuilt before the window is fitted, because the width follows the new row of
    // buttons.
    w.BuildButtonBar();
    w.FitWindow();
    EXPECT_EQ(dump(bar()), "6066/4 | 6653/20 6068/21");
    EXPECT_EQ(w.m_nButtons, 4);
    r = GetWindowRect(w.GetSafeHwnd());
    // The count is 4, but the lower limit of 7 holds: 14 + 25 * 7 = 189.
    EXPECT_EQ(r.width(), frameW + 25 * 7);
    wnd.reset();

    // Vertical: one button a row, caption "ORV", no status bar whatever the setting says.
    theApp.m_parData.parDrawWnd.vertical = 1;
    COrvwGRDrawWnd& v = make(0x80);  // no mirror buttons
    // Where a group ends, the wrap sits on the separator and not on the button before it, so a
    // separator takes no row of its own.
    EXPECT_EQ(dump(bar()),
              "6066/4 |w 6067/5 |w 6642/9gw 6645/16g*w 6643/10gw 6644/11g |w 6012/1c |w "
              "6011/0c |w 6651/18 |w 6014/3c |w 6013/2cw 6068/21");
    EXPECT_EQ(v.GetWindowText(), "ORV");
    EXPECT_FALSE(v.statusBarWnd);
    r = GetWindowRect(v.GetSafeHwnd());
    EXPECT_EQ(r.width(), frameW + 25);
    // Twelve buttons give twelve rows: 12 * 24 + 2 + 27 = 317, with no status bar in the sum.
    EXPECT_EQ(r.height(), 12 * barRow + barBorders + frameH);
}

using StatusPanes = DrawWndTest;

TEST_F(StatusPanes, EightPanesWithTheirEdgesAndTips) {
    COrvwGRDrawWnd& w = make(0);
    ASSERT_TRUE(w.statusBarWnd);
    const StatusBar& sb = w.statusBarWnd->bar;
    ASSERT_EQ(sb.panes.size(), 8u);
    EXPECT_EQ(sb.panes[1].id, orvw::kIndicatorStatus);
    const int r = GetClientRect(w.statusBarWnd->GetSafeHwnd()).right;
    const int h = 20, s = sb.borders[2];
    const std::vector<int> widths = sb.layout();
    std::vector<int> rights;
    int edge = 0;
    // The layout gives widths; the running sum turns them into right edges, which are easier to
    // state from the right end r.
    for (int width : widths) rights.push_back(edge += width);
    // The six icon panes are each 20 wide and the last ends at r, so pane 2 ends at r - 5 * h.
    // Pane 1 takes the 2 * s before them and pane 0 the rest.
    const std::vector<int> expected = {r - 6 * h - 2 * s, r - 6 * h, r - 5 * h, r - 4 * h,
                                       r - 3 * h,         r - 2 * h, r - h,     r};
    EXPECT_EQ(rights, expected);
    const int tips[] = {32777, 32778, 20040, 20041, 20042, 20043};
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(sb.panes[static_cast<std::size_t>(i)].tip, res(tips[i - 2])) << i;
    // The text is spelled out as well, because a comparison with res() alone would pass if both
    // sides fell back to the same substitute.
    EXPECT_EQ(sb.panes[2].tip,
              plat::text::cp("Автоматическая отрисовка узлов соединений\nУзел соединений"));
    EXPECT_EQ(sb.panes[7].tip, plat::text::cp("Привязка к узлу связи"));
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(sb.panes[static_cast<std::size_t>(i)].iconSize, h - 2 * sb.borders[1]) << i;
    wnd.reset();

    theApp.m_parData.parDrawWnd.statusBar = 0;
    COrvwGRDrawWnd& none = make(0);
    EXPECT_FALSE(none.statusBarWnd);
}

// The icons of panes 2 to 7 by the flags word and the switches.
TEST_F(StatusPanes, IconsFollowFlagsAndSwitches) {
    // The icons stand for panes 2 to 7 in order. A flag that takes a feature away wins over its
    // switch: 0x18040 holds 0x10000, 0x8000 and 0x40 and gives 6689, 6690 and 6694 with those
    // switches on. The last pane shows 6678 only with snapping and its node setting both on.
    struct Case {
        const char* what;
        std::uint32_t flags;
        std::uint32_t node, twoLetter, fixed, separable, snap, snapNode;
        std::array<int, 6> icons;
    } cases[] = {
        {"all off", 0x0, 0, 0, 0, 0, 0, 0, {6676, 6684, 6680, 6687, 6685, 6679}},
        {"all on", 0x0, 1, 1, 1, 0, 1, 1, {6677, 6683, 6682, 6687, 6685, 6678}},
        {"separable, snapping without nodes",
         0x0,
         0,
         0,
         0,
         1,
         1,
         0,
         {6676, 6684, 6681, 6687, 6685, 6679}},
        {"node setting without snapping",
         0x0,
         0,
         0,
         0,
         0,
         0,
         1,
         {6676, 6684, 6680, 6687, 6685, 6679}},
        {"split, without position",
         0x240000,
         0,
         0,
         0,
         0,
         0,
         0,
         {6676, 6684, 6680, 6688, 6686, 6679}},
        {"no texts", 0x240010, 1, 1, 0, 0, 0, 0, {6677, 6691, 6680, 6695, 6692, 6679}},
        {"no split", 0x60000, 0, 0, 0, 0, 0, 0, {6676, 6684, 6680, 6695, 6685, 6679}},
        {"no terminals, node or snapping",
         0x18040,
         1,
         0,
         1,
         1,
         1,
         1,
         {6689, 6684, 6690, 6687, 6685, 6694}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& d = theApp.m_parData.parDrawObozn;
        d.nodeAuto = c.node;
        d.twoLetter = c.twoLetter;
        d.terminalFixed = c.fixed;
        d.terminalSeparable = c.separable;
        d.snap = c.snap;
        theApp.m_parData.parPrivObozn.node = c.snapNode;
        COrvwGRDrawWnd& w = make(c.flags);
        std::array<int, 6> icons{};
        for (std::size_t i = 0; i < 6; ++i) icons[i] = w.statusBarWnd->bar.panes[i + 2].icon;
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(w.m_statusIcons, c.icons);
        wnd.reset();
    }
}

}  // namespace
}  // namespace drawwnd
