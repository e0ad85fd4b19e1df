// The hot-point window: its buttons and caption by the symbol's flags and the layout, the copy
// rule of element 4900, the library's snapping, its timer, its place after a drag, its menu and
// right clicks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/model.h"
#include "objects_fixture.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "placement/orvw_wnd_hp.h"
#include "res/resources.h"
#include "user/programmable_person.h"
#include "win/menu.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/timer.h"

namespace objtest {
namespace {

using namespace plat::win;
using orvw::CLibObjInterface;
using orvw::COrvwWndHP;
using orvw::theApp;

// Bit of a symbol's flags that takes snapping away from its hot-point window: with 0x3 | 0x40 =
// 0x43 the bar lacks button 6013, and SnapOption() stays false even when the snap setting is 1.
constexpr std::uint32_t kNoSnap = 0x40;

// Reads the host's current snapping record, all 22 bytes, so that tests can compare it whole with
// start_ or with the library's record. A failed read is reported as a test failure and does not
// stop the test.
std::array<std::uint8_t, 22> hostSnap() {
    std::array<std::uint8_t, 22> r{};
    EXPECT_NE(GetSnapParam(1, r.data(), 22), 0u);
    return r;
}

// Holds one interface at a time: open() places a symbol and takes its interface, whose hot-point
// window the test then drives by messages, and close() lets it go. Releasing the last reference
// also destroys the window, so whatever destruction does (writing the layout back, restoring the
// host's snapping) can be checked right after close().
class HotPointWindow : public ObjectsTest {
  protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // Gives the 22 bytes the distinct values 0xA0 to 0xB5, so a byte that is changed, shifted
        // or zeroed shows up in a comparison with start_.
        for (std::size_t i = 0; i < start_.size(); ++i)
            start_[i] = static_cast<std::uint8_t>(0xA0 + i);
        // The host's record has to be in place before a window opens, because that is the record
        // the window must hand back.
        ASSERT_NE(SetSnapParam(1, start_.data(), 22), 0u);
        SetCursorPos(300, 200);
    }
    void TearDown() override {
        // Covers tests that do not call close() or that stop early at a failed ASSERT. The
        // interface goes before the base fixture takes its surroundings down.
        if (object_) object_->Release();
        ObjectsTest::TearDown();
    }

    // The interface of a new symbol of `elementId` with `flags` and two pins.
    CLibObjInterface& open(std::uint32_t elementId, std::uint32_t flags) {
        // Overwrites object_ without releasing it, so a test that opens several symbols must call
        // close() between them. The reference returned is good only until then.
        macro_ = placeSymbol(elementId, flags, {{20, 50}, {40, 50}});
        object_ = interfaceOf(macro_, elementId);
        EXPECT_NE(object_, nullptr);
        return *static_cast<CLibObjInterface*>(object_);
    }
    void close() {
        if (object_) object_->Release();
        // Without this TearDown() would release the same reference a second time.
        object_ = nullptr;
    }

    // The bar's commands in order, 0 for a separator, with the pressed ones and the row ends.
    struct Bar {
        std::vector<int> commands, pressed, wraps;
    };
    // A window without a bar gives empty lists. Separators count as 0 in the pressed and wrap
    // lists too, so a separator that ends a row appears there as 0.
    static Bar barOf(const COrvwWndHP& w) {
        Bar b;
        if (!w.buttonBar) return b;
        for (const ToolBar::Button& button : w.buttonBar->bar.buttons) {
            const int c = (button.style & TBBS_SEPARATOR) ? 0 : button.command;
            b.commands.push_back(c);
            if (button.state & TBSTATE_CHECKED) b.pressed.push_back(c);
            if (button.state & TBSTATE_WRAP) b.wraps.push_back(c);
        }
        return b;
    }
    // SendMessage returns only after the window has handled the command, so callers can check the
    // result at once without pumping messages.
    static void command(COrvwWndHP& w, int id) {
        SendMessage(w.GetSafeHwnd(), WM_COMMAND, static_cast<WPARAM>(id), 0);
    }
    static std::string caption(const COrvwWndHP& w) {
        return plat::win::GetWindowText(w.GetSafeHwnd());
    }

    std::array<std::uint8_t, 22> start_{};
    orvw::LibObjInterfaceBase* object_ = nullptr;
    std::uint32_t macro_ = 0;
};

TEST_F(HotPointWindow, ButtonsAndCaptionFollowTheFlagsAndTheLayout) {
    // The second row differs from the first only by the snapping bit, which drops 6013. In the
    // vertical row 6733 is missing from the wraps because the separator after it ends that row;
    // the other buttons end their own rows.
    struct Case {
        std::uint32_t flags;
        std::uint32_t vertical;
        std::vector<int> commands;
        std::vector<int> wraps;
        int caption;
    } cases[] = {
        {0x3, 0, {6731, 6732, 6640, 6641, 6733, 0, 6735, 0, 6013}, {}, orvw::kStrHotCaption},
        {0x3 | kNoSnap, 0, {6731, 6732, 6640, 6641, 6733, 0, 6735, 0}, {}, orvw::kStrHotCaption},
        {0x3,
         1,
         {6731, 6732, 6640, 6641, 6733, 0, 6735, 0, 6013},
         {6731, 6732, 6640, 6641, 0, 6735, 0, 6013},
         orvw::kStrShortTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << " vertical " << c.vertical);
        // Set before open(), since the bar and the caption are checked just as the new window
        // built them.
        theApp.m_parData.parHotWnd.vertical = c.vertical;
        CLibObjInterface& o = open(2502, c.flags);
        const Bar bar = barOf(o.wnd);
        EXPECT_EQ(bar.commands, c.commands);
        EXPECT_EQ(bar.pressed, std::vector<int>{6731}) << "shift is the first operation";
        EXPECT_EQ(bar.wraps, c.wraps);
        EXPECT_EQ(caption(o.wnd), plat::res::stringOr("orvw", c.caption));
        // Snapping is off in all three rows, so a 6013 button on the bar does not by itself mean
        // that the library's snapping is applied.
        EXPECT_EQ(o.wnd.SnapOption(), false);
        // The status-bar command only counts in the horizontal layout.
        const std::uint8_t status = o.wnd.m_bStatusBar;
        command(o.wnd, orvw::kCmdStatusBar);
        EXPECT_EQ(o.wnd.m_bStatusBar != status, c.vertical == 0);
        close();
    }
}

TEST_F(HotPointWindow, OperationButtonsSetTheDragAndTheTextPointsSwitch) {
    CLibObjInterface& o = open(2502, 0x3);
    // Shift comes last because it is already pressed when the window opens: in this order each
    // command makes a real change, and 6731 is left pressed for the text-points check below.
    const std::pair<int, std::uint32_t> operations[] = {{6732, orvw::kHotRotate},
                                                        {6640, orvw::kHotMirrorX},
                                                        {6641, orvw::kHotMirrorY},
                                                        {6733, orvw::kHotCopy},
                                                        {6731, orvw::kHotShift}};
    for (const auto& [id, operation] : operations) {
        command(o.wnd, id);
        EXPECT_EQ(o.hp.operation, operation) << id;
        // Comparing the whole list proves that choosing one operation releases the button of the
        // one before.
        EXPECT_EQ(barOf(o.wnd).pressed, std::vector<int>{id});
    }
    command(o.wnd, orvw::kCmdHotTextPoints);
    EXPECT_EQ(o.hp.bTextPoints, 1);
    // The text-points button is a switch of its own: it is pressed beside the operation's button,
    // and a second command clears it again.
    EXPECT_EQ(barOf(o.wnd).pressed, (std::vector<int>{6731, 6735}));
    command(o.wnd, orvw::kCmdHotTextPoints);
    EXPECT_EQ(o.hp.bTextPoints, 0);
    command(o.wnd, orvw::kCmdHotInfo);
    EXPECT_EQ(plat::host::session().settings.topics, std::vector<std::string>{"OnInfo"});
}

// Each row varies one condition: 4900 with the bit is refused, 4900 without it is allowed, and
// 2502 with the same bit is allowed, so neither the id nor the bit is enough alone.
TEST_F(HotPointWindow, CopyingIsRuledByBit0x40000OnlyForElement4900) {
    struct Case {
        std::uint32_t id, flags;
        std::uint8_t allowed;
    } cases[] = {{4900, 0x40000, 0}, {4900, 0, 1}, {2502, 0x40000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << std::hex << c.flags);
        CLibObjInterface& o = open(c.id, c.flags);
        EXPECT_EQ(o.hp.bCopyAllowed, c.allowed);
        // The command is sent even where copying is forbidden. The refusal then shows in the
        // caption the interface gives for the hot point, which changes to the "impossible" text.
        command(o.wnd, orvw::kCmdHotCopy);
        const char* text = nullptr;
        o.GetCaption(0, &text);
        EXPECT_EQ(std::string(text),
                  plat::res::stringOr("orvw",
                                      c.allowed ? orvw::kStrHotCopy : orvw::kStrHotCopyImpossible));
        close();
    }
}

TEST_F(HotPointWindow, TheLibrarysSnappingIsAppliedAndTheHostsGivenBack) {
    // These options feed the library's record and must be set before a window opens. They stay the
    // same for all rows; only the switch and the flags vary.
    theApp.m_parData.parPrivObozn.nearest = 1;
    theApp.m_parData.parPrivObozn.grid = 1;
    // Snapping needs both the setting and a symbol that permits it: setting 1 with flags 0x3 turns
    // it on, setting 0 leaves it off, and bit 0x40 overrides setting 1.
    struct Case {
        std::uint32_t snapSetting, flags;
        bool on;
    } cases[] = {{1, 0x3, true}, {0, 0x3, false}, {1, 0x3 | kNoSnap, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.snapSetting << " " << std::hex << c.flags);
        theApp.m_parData.parDrawObozn.snap = c.snapSetting;
        CLibObjInterface& o = open(2502, c.flags);
        EXPECT_EQ(o.wnd.SnapOption(), c.on);
        // The expected record is worked out from start_, the host's record before the window
        // opened. Where snapping is off it is not used, and the host's bytes must be untouched.
        const auto applied = orvw::librarySnapRecord(2502, start_);
        EXPECT_EQ(hostSnap(), c.on ? applied : start_);
        if (c.on) {
            command(o.wnd, orvw::kCmdSnap);
            EXPECT_EQ(hostSnap(), start_) << "switched off: the host's own again";
            // Switching on again leaves the library's record applied, so the check after close()
            // proves a real restoration and not a record that was already back.
            command(o.wnd, orvw::kCmdSnap);
            EXPECT_EQ(hostSnap(), applied);
        }
        close();
        EXPECT_EQ(hostSnap(), start_) << "the window gives the host its record back";
    }
}

TEST_F(HotPointWindow, TheTimerHidesItInAnotherDocumentAndDuringADrag) {
    CLibObjInterface& o = open(2502, 0x3);
    const HWND w = o.wnd.GetSafeHwnd();
    ASSERT_TRUE(IsWindowVisible(w));
    // The symbol's own document, noted before lbNewDocument() makes another one current.
    const std::uint32_t first = lbGetCurrentDocument(0);
    const std::uint32_t second = lbNewDocument(1, "other");
    ASSERT_NE(second, first);
    // Visibility follows the document only when the timer runs, so time has to be advanced before
    // each check.
    advance(150);
    EXPECT_FALSE(IsWindowVisible(w)) << "another document is active";
    plat::host::model().setCurrentDocument(first);
    advance(150);
    EXPECT_TRUE(IsWindowVisible(w)) << "back in the symbol's document";

    // A dialog has task access off: the window stays as it is.
    SetEnableTaskAccess(0);
    plat::host::model().setCurrentDocument(second);
    // Twice the wait that hid the window before, with the same other document current, so only the
    // missing task access can explain that it stays visible.
    advance(300);
    EXPECT_TRUE(IsWindowVisible(w));
    SetEnableTaskAccess(1);
    // Back to the symbol's document before the drag, so that the hiding below can only come from
    // the drag.
    plat::host::model().setCurrentDocument(first);

    o.BeginDrag(0);
    EXPECT_FALSE(IsWindowVisible(w));
    advance(300);
    EXPECT_FALSE(IsWindowVisible(w)) << "the timer keeps it hidden while the drag runs";
    // The window is placed by the screen cursor, not by the drag's sheet point (30, 50): with
    // offsets of 10 and 20, (500, 400) gives (510, 420). The cursor must therefore be moved before
    // EndDrag().
    SetCursorPos(500, 400);
    const struct { double x, y; } to{30, 50};
    o.Drag(&to, 0);
    o.EndDrag(0, 1);
    EXPECT_TRUE(IsWindowVisible(w));
    const Rect r = GetWindowRect(w);
    EXPECT_EQ(r.left, 510) << "at the cursor offset by parHotWnd.dx";
    EXPECT_EQ(r.top, 420) << "and by parHotWnd.dy";
}

TEST_F(HotPointWindow, DestructionWritesBackTheLayoutWhenAsked) {
    // Both rows start from status bar 1 and vertical 0 and flip both. Without saveCurrent the
    // settings keep 1 and 0; with it they become 0 and 1.
    struct Case {
        std::uint32_t saveCurrent, statusAfter, verticalAfter;
    } cases[] = {{0, 1, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        theApp.m_parData.parHotWnd.saveCurrent = c.saveCurrent;
        theApp.m_parData.parHotWnd.statusBar = 1;
        theApp.m_parData.parHotWnd.vertical = 0;
        CLibObjInterface& o = open(2502, 0x3);
        // The status-bar command must come first: it has no effect in the vertical layout, so in
        // the other order the status bar would stay 1 and the second row would fail.
        command(o.wnd, orvw::kCmdStatusBar);
        command(o.wnd, orvw::kCmdVertical);
        EXPECT_EQ(caption(o.wnd), plat::res::stringOr("orvw", orvw::kStrShortTitle));
        close();
        EXPECT_EQ(theApp.m_parData.parHotWnd.statusBar, c.statusAfter) << c.saveCurrent;
        EXPECT_EQ(theApp.m_parData.parHotWnd.vertical, c.verticalAfter) << c.saveCurrent;
    }
}

TEST_F(HotPointWindow, RightClicksOpenTheSnappingPageOrTheWindowMenu) {
    // With snapping off the host's record would stay as start_, and the check of byte 5 below
    // could not see the changed grid.
    theApp.m_parData.parDrawObozn.snap = 1;
    std::vector<int> pages;
    // Takes the place of the settings sheet: it notes which page was asked for and changes an
    // option, as a person would before closing it.
    overrides_.put(orvw::CBazeOrvwWnd::settingsSheet(), [&](CWnd*, int page) {
        pages.push_back(page);
        theApp.m_parData.parPrivObozn.grid = 9;  // the person changes the snapping page
    });
    CLibObjInterface& o = open(2502, 0x3);
    const HWND bar = o.wnd.buttonBar->GetSafeHwnd();
    // Aims at the centre of the command's button. The rectangle is in the bar's client coordinates
    // while WM_CONTEXTMENU carries screen coordinates, x in the low word and y in the high one,
    // hence the conversion.
    auto rightClick = [&](int id) {
        const int index = o.wnd.buttonBar->CommandToIndex(id);
        Rect r;
        o.wnd.buttonBar->GetItemRect(index, &r);
        const Point p = ClientToScreen(bar, Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        SendMessage(o.wnd.GetSafeHwnd(), WM_CONTEXTMENU, bar,
                    static_cast<LPARAM>(
                        MAKEWPARAM(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y))));
    };
    rightClick(orvw::kCmdSnap);
    // The two nines are unrelated: this one is the page number, the one in the next check is the
    // grid value set by the replaced sheet.
    EXPECT_EQ(pages, std::vector<int>{9});
    EXPECT_EQ(hostSnap()[5], 9) << "the changed options are applied at once";
    EXPECT_TRUE(person_->askedOf<plat::user::PopupQuestion>().empty());

    theApp.m_parData.parHotWnd.vertical = 0;
    // The answer is prepared beforehand because the menu is asked for while the right click is
    // still being handled.
    person_->popup(orvw::kCmdSettings);
    rightClick(orvw::kCmdHotShift);
    const auto asked = person_->askedOf<plat::user::PopupQuestion>();
    ASSERT_EQ(asked.size(), 1u);
    std::vector<int> items;
    for (const auto& item : asked[0].items) items.push_back(item.command);
    // The library window's item is never there; help only with a help file.
    const bool help = ORV_IsFileHelpOrv();
    std::vector<int> expected = {32812, 32813, 0, 32830};
    if (help) expected.push_back(32833);
    EXPECT_EQ(items, expected);
    // The chosen command may still be waiting when the right click returns, so the queue is
    // emptied before the pages are compared. The 9 is left from the first click.
    pumpMessages();
    EXPECT_EQ(pages, (std::vector<int>{9, 3})) << "the chosen item opens the windows' page";
}

}  // namespace
}  // namespace objtest
