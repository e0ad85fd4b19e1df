// The preview window as the symbol library's dialogs and the settings sheet drive it, through
// the preview services of the entry library.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/calllog.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/window_view.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "registry/registry.h"
#include "res/resources.h"
#include "tests/entry/library_test.h"
#include "tests/entry/placement/placement_support.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window.h"
#include "windows/orvw_viev_wnd.h"

namespace {

namespace fs = std::filesystem;
using namespace plat::win;
using orvw::COrvwVievWnd;
using orvw::theApp;

// The registry is wiped before and after each test, because the preview stores its place there and
// a place left over would move the next window off the defaults that some tests expect.
class PreviewTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        wipeRegistry();
        placementtest::makeHostMainWindow();
        plat::host::forgetWindowViews();
    }
    void TearDown() override {
        // Deleting the preview stores its place, so this has to come before the wipe; the other
        // way round the place would be written into the registry just emptied.
        ORV_DeleteVievWnd();
        wipeRegistry();
        LibraryTest::TearDown();
    }
    static void wipeRegistry() {
        plat::registry::registry().deleteKey(plat::registry::HiveId::CurrentUser,
                                             "Software\\TARNEL");
    }
    // Needs a preview that exists: call it after a successful create and not after the delete.
    static COrvwVievWnd& preview() { return *static_cast<COrvwVievWnd*>(theApp.m_pVievWnd.get()); }
    static plat::host::WindowView viewOf(HWND pane) {
        return plat::host::windowView(static_cast<std::uintptr_t>(pane));
    }
    // A group of one segment, as a dialog's live picture.
    static std::uint32_t segmentGroup(double length) {
        // What is drawn between NewGroup and EndGroup goes into the group. A length of 12 comes
        // back in the host's view as "seg 0 0 12 0 s1".
        const std::uint32_t g = NewGroup(1);
        LineSeg(0, 0, length, 0, 1);
        EndGroup();
        return g;
    }
    // A fragment file with one circle on drive F:.
    fs::path fragmentFile() {
        const fs::path dir = plat::fs::limborHome() / "preview";
        fs::create_directories(dir);
        plat::fs::setDrive('F', dir);
        // The new document takes over as the current one, so that the circle is drawn into it. The
        // document current until now is remembered here and put back at the end, or later drawing
        // would miss it.
        const std::uint32_t current = lbGetCurrentDocument(0);
        const auto doc = plat::host::model().newDocument(plat::host::DocType::Fragment, "f");
        Circle(5, 5, 2, 1);
        EXPECT_TRUE(plat::host::saveDocument(doc, (dir / "part.mqh").string()));
        plat::host::model().closeDocument(doc);
        plat::host::model().setCurrentDocument(current);
        return dir / "part.mqh";
    }
};

TEST_F(PreviewTest, OneSourceAtATimeIsDrawnIntoThePicture) {
    ASSERT_TRUE(ORV_CreateVievWnd(0, 77, orvw::kVievSingle));
    COrvwVievWnd& w = preview();
    EXPECT_EQ(w.drawPane, w.GetSafeHwnd());
    EXPECT_EQ(GetWindowText(w.GetSafeHwnd()), plat::res::stringOr("orvw", orvw::kStrVievTitle));

    ORV_SetGRGroupVievWnd(segmentGroup(12));
    auto view = viewOf(w.drawPane);
    EXPECT_EQ(view.source, "group");
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(view.lines[0], "seg 0 0 12 0 s1");

    fragmentFile();
    ORV_SetGRMqhVievWnd("F:\\part.mqh");
    view = viewOf(w.drawPane);
    EXPECT_EQ(view.source, "fragment F:\\part.mqh");
    ASSERT_EQ(view.lines.size(), 1u);
    // Compares just the beginning: rfind with position 0 can match nowhere else, so what follows
    // the centre and radius is left open.
    EXPECT_EQ(view.lines[0].rfind("circle 5 5 2", 0), 0u) << view.lines[0];
    EXPECT_EQ(w.group, 0u) << "the fragment replaced the group";

    ORV_SetGRMqhVievWnd("");
    EXPECT_EQ(viewOf(w.drawPane).source, "empty");
    ORV_SetGRMqhVievWnd(nullptr);
    EXPECT_EQ(viewOf(w.drawPane).source, "empty");
}

// A window just made shows nothing until it is fed: its own empty group goes into its picture
// pane (and its blank pane), and no other object of the host, whatever its number.
TEST_F(PreviewTest, AWindowJustMadeDrawsItsEmptyGroupBeforeItIsFed) {
    for (const std::uint32_t layout : {orvw::kVievSingle, orvw::kVievSplit}) {
        SCOPED_TRACE(layout == orvw::kVievSingle ? "single" : "split");
        // Groups of the sheet made before the window, which it must not show.
        const std::uint32_t before[] = {segmentGroup(7), segmentGroup(9)};
        plat::host::callLog().clear();
        // The log runs just for the making of the window, so the test's own groups do not show up
        // in it. It is switched off before the result is asserted, since a failed assertion leaves
        // the test at once.
        plat::host::callLog().enable(true);
        const bool made = ORV_CreateVievWnd(0, 40, layout);
        plat::host::callLog().enable(false);
        ASSERT_TRUE(made);
        const COrvwVievWnd& w = preview();
        ASSERT_NE(w.emptyGroup, 0u);
        for (const std::uint32_t g : before) EXPECT_NE(w.emptyGroup, g);
        const auto view = viewOf(w.drawPane);
        // Checked as well, so that a pane nothing was drawn into does not pass for one showing the
        // empty group.
        EXPECT_TRUE(view.drawn);
        EXPECT_EQ(view.source, "empty");
        EXPECT_TRUE(view.lines.empty());
        const auto drawn = [&](HWND pane) {
            return "lbDrawGroupInWindow " + std::to_string(w.emptyGroup) + " " +
                   std::to_string(static_cast<std::uintptr_t>(pane));
        };
        // Sets are compared, so the order of the draws and a repeated draw do not matter, while a
        // draw of another group or into another pane breaks the equality.
        std::set<std::string> expected{drawn(w.drawPane)};
        if (layout == orvw::kVievSplit) expected.insert(drawn(w.clearPane));
        // Every draw of the window's making is the empty group's, into each pane.
        std::set<std::string> draws;
        for (const std::string& line : plat::host::callLog().lines())
            if (line.rfind("lbDraw", 0) == 0) draws.insert(line);
        EXPECT_EQ(draws, expected);
        // Without the delete, the second round would get the first window back instead of a split
        // one.
        ORV_DeleteVievWnd();
        plat::host::forgetWindowViews();
    }
}

TEST_F(PreviewTest, ASymbolIsShownByItsSlide) {
    librarytest::useSystemFolderCopy();
    ASSERT_TRUE(ORV_CreateVievWnd(0, 3, orvw::kVievSingle));
    preview().ShowElement(2502);
    const auto view = viewOf(preview().drawPane);
    EXPECT_EQ(view.source, "group");
    EXPECT_GE(view.lines.size(), 5u) << "the resistor's body and leads";
    EXPECT_EQ(theApp.m_pObjGR, nullptr) << "the slide's symbol object is gone";
    EXPECT_EQ(person_->asked().size(), 0u) << "a slide asks nothing";
}

// Each call of the hook first records the live picture left by the previous answer and then gives
// the next one: tick box 9951, press 9901, press it again, then the default action. Recording
// starts with the second call, so three sizes come out: after the tick, after the first press and
// after the second.
TEST_F(PreviewTest, TheMultiContactButtonsDialogShowsItsLiveGroup) {
    // The symbol library's dialog of the multi-contact button opens the preview from its check
    // box and hands it the group of the button as it stands after every change.
    librarytest::useSystemFolderCopy();
    lbNewDocument(1, "sheet");
    std::vector<std::size_t> lines;
    int step = 0;
    person_->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        if (step > 0 && theApp.m_pVievWnd) lines.push_back(viewOf(preview().drawPane).lines.size());
        switch (step++) {
            case 0:
                return plat::user::DialogAction{
                    plat::user::DialogAction::Kind::SetCheck, 9951, 1, {}};
            case 1:
            case 2:
                return plat::user::DialogAction{plat::user::DialogAction::Kind::Press, 9901, 0, {}};
            default:
                return plat::user::DialogAction{};
        }
    };
    const auto& draw = orvw::appModules().createAndDrawSymbol;
    ASSERT_TRUE(draw);
    draw(2609);
    ASSERT_EQ(lines.size(), 3u) << "the preview was open at each step";
    EXPECT_EQ(lines[0], 0u) << "an empty button draws nothing";
    EXPECT_GT(lines[1], 0u);
    EXPECT_GT(lines[2], lines[1]) << "a second contact drawn into the live picture";
    EXPECT_EQ(theApp.m_pVievWnd, nullptr) << "closing the dialog closes the preview";
}

// A fragment library of microchip packages in the catalogue folder of packages.
void writeLibrary(const fs::path& file) {
    // DIP8 alone has a drawing; the tests look at the names in the tree, so empty fragments do for
    // the rest. The temporary stream closes at the end of the statement, which writes the text out
    // before the preview reads it.
    std::ofstream(file) << "limbor-fragment-library 1\n"
                           "section DIP\n"
                           "  fragment DIP8\n"
                           "    circle 0 0 1 1\n"
                           "  end\n"
                           "  fragment DIP14\n"
                           "  end\n"
                           "end\n"
                           "section SO\n"
                           "  fragment SO8\n"
                           "  end\n"
                           "end\n";
}

// The tree as text: one line an item, indented two blanks a level, "()" for an untitled one.
std::vector<std::string> treeLines(const TreeItems& tree) {
    std::vector<std::string> out;
    for (HTREEITEM h : tree.walk(false)) {
        int depth = 0;
        // Counts the steps up to the top, whose parent is 0. DIP8 under DIP under the untitled
        // item is at depth 2 and gets four blanks.
        for (HTREEITEM p = tree.find(h)->parent; p; p = tree.find(p)->parent) ++depth;
        const std::string& text = tree.find(h)->text;
        out.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') +
                      (text.empty() ? "()" : text));
    }
    return out;
}

TEST_F(PreviewTest, APackageIsListedFromItsLibraryAndTheLibraryOfIts3DPictures) {
    const fs::path dir = plat::fs::limborHome() / "packages";
    fs::create_directories(dir);
    plat::fs::setDrive('P', dir);
    // Folder 3 is the one used for kind 1, the kind passed with each package below.
    ORV_SetPathParamKat(3, "P:\\");
    writeLibrary(dir / "chips.lb");
    ASSERT_TRUE(ORV_CreateVievWnd(0, 8, orvw::kVievSplit));
    COrvwVievWnd& w = preview();
    const TreeItems& tree = controlOf(w.treeBottom)->tree;
    // An untitled item stands for each library that was opened. A path puts its fragment directly
    // under it without the section; a path that leads nowhere leaves the item alone, and a missing
    // library file gives no item at all.
    struct Case {
        const char* name;
        const char* package;
        bool with3d;
        std::vector<std::string> lines;
    } cases[] = {
        {"one fragment by its path", "chips.lb|DIP|DIP14", false, {"()", "  DIP14"}},
        {"and the same of the 3D library",
         "chips.lb|DIP|DIP14",
         true,
         {"()", "  DIP14", "()", "  DIP14"}},
        {"every fragment without a path",
         "chips.lb",
         false,
         {"()", "  DIP", "    DIP8", "    DIP14", "  SO", "    SO8"}},
        {"a path that names nothing", "chips.lb|SO|DIP8", false, {"()"}},
        {"a library that is not there", "none.lb|DIP|DIP8", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 3D library is written or removed for each case, so a file from the case before
        // cannot add a second branch. Removing one that is not there is no error.
        if (c.with3d)
            writeLibrary(dir / "chips.3d");
        else
            fs::remove(dir / "chips.3d");
        w.SetStrIDElementStrKorpus("D1", c.package, 1);
        EXPECT_EQ(treeLines(tree), c.lines);
    }
    EXPECT_EQ(w.elementId, 0u);
    EXPECT_EQ(viewOf(w.drawPane).source, "empty") << "the package clears the picture";
}

// The kind picks the folder: 1 takes number 3, 2 takes 10 and 0 takes 7. The first folder is given
// without a closing backslash, and one has to be put in before the file name.
TEST_F(PreviewTest, ThePackageLibrariesFollowTheKindAndTheName) {
    ORV_SetPathParamKat(3, "C:\\packages");
    ORV_SetPathParamKat(10, "C:\\products\\");
    ORV_SetPathParamKat(7, "C:\\elements\\");
    struct Case {
        std::uint32_t kind;
        const char* text;
        const char* file;
        const char* file3d;
        const char* path;
    } cases[] = {
        {1, "chips.lb|DIP|DIP8", "C:\\packages\\chips.lb", "C:\\packages\\chips.3d", "DIP|DIP8"},
        {2, "box.lb", "C:\\products\\box.lb", "C:\\products\\box.3d", ""},
        {0, "e.lb|A", "C:\\elements\\e.lb", "C:\\elements\\e.3d", "A"},
        // A name from outside too short to lose two characters has no 3D library.
        {1, "x|A", "C:\\packages\\x", "", "A"},
        {1, "|A", "", "", "A"},
        {1, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is cut at the first bar: "chips.lb|DIP|DIP8" gives the file chips.lb and the
        // path DIP|DIP8. The 3D name replaces the last two characters, chips.lb to chips.3d. An
        // empty file name gives empty results and not the bare folder.
        const orvw::PackageLibraries l = orvw::packageLibraries(c.kind, c.text);
        EXPECT_EQ(l.file, c.file);
        EXPECT_EQ(l.file3d, c.file3d);
        EXPECT_EQ(l.path, c.path);
    }
}

TEST_F(PreviewTest, FeedingWithoutAWindowDoesNothingAndASecondCreateShowsTheFirst) {
    ORV_SetGRGroupVievWnd(segmentGroup(3));
    EXPECT_EQ(theApp.m_pVievWnd, nullptr);
    ASSERT_TRUE(ORV_CreateVievWnd(0, 1, orvw::kVievSingle));
    const HWND first = preview().GetSafeHwnd();
    ShowWindow(first, SW_MINIMIZE);
    // Caller number and layout both differ from the first create, yet the same handle must come
    // back; the new values do not build a second window.
    EXPECT_TRUE(ORV_CreateVievWnd(0, 2, orvw::kVievSplit));
    EXPECT_EQ(preview().GetSafeHwnd(), first);
    EXPECT_FALSE(IsIconic(first)) << "shown again in its normal state";
    ORV_DeleteVievWnd();
    EXPECT_EQ(theApp.m_pVievWnd, nullptr);
    EXPECT_FALSE(IsWindow(first));
}

TEST_F(PreviewTest, TheLayoutsGiveTheirPanes) {
    ASSERT_TRUE(ORV_CreateVievWnd(0, 5, orvw::kVievBlank));
    EXPECT_EQ(preview().clearPane, preview().GetSafeHwnd());
    EXPECT_EQ(preview().drawPane, 0u);
    EXPECT_EQ(viewOf(preview().clearPane).source, "empty");
    ORV_DeleteVievWnd();

    ASSERT_TRUE(ORV_CreateVievWnd(0, 6, orvw::kVievSplit));
    COrvwVievWnd& w = preview();
    ASSERT_NE(w.treeTop, 0u);
    ASSERT_NE(w.treeBottom, 0u);
    ASSERT_NE(w.drawPane, 0u);
    ASSERT_NE(w.clearPane, 0u);
    // The left column and the top row take half the stored size when none was stored.
    EXPECT_EQ(GetWindowRect(w.treeTop).width(), 150);
    EXPECT_EQ(GetWindowRect(w.treeTop).height(), 150);
    ORV_SetGRGroupVievWnd(segmentGroup(4));
    EXPECT_EQ(viewOf(w.drawPane).source, "group");
    EXPECT_EQ(viewOf(w.clearPane).source, "empty");
}

TEST_F(PreviewTest, ItsPlaceIsKeptPerCallerAndPulledBackOntoTheScreen) {
    ASSERT_TRUE(ORV_CreateVievWnd(0, 6120, orvw::kVievSingle));
    EXPECT_EQ(GetWindowRect(preview().GetSafeHwnd()), (Rect{50, 50, 350, 350})) << "defaults";
    // These are edges, not sizes: 520 - 200 = 320 wide and 390 - 150 = 240 high, the values
    // expected in the store. The place is written by the time the delete returns.
    MoveWindow(preview().GetSafeHwnd(), Rect{200, 150, 520, 390});
    ORV_DeleteVievWnd();
    const orvw::VievWndPlace stored = orvw::ReadVievWndPlace(6120);
    EXPECT_EQ(stored.x, 200);
    EXPECT_EQ(stored.width, 320);
    EXPECT_EQ(stored.height, 240);
    EXPECT_EQ(stored.flag1, 1);
    EXPECT_EQ(stored.flag2, 1);

    ASSERT_TRUE(ORV_CreateVievWnd(0, 6120, orvw::kVievSingle));
    EXPECT_EQ(GetWindowRect(preview().GetSafeHwnd()), (Rect{200, 150, 520, 390}));
    ORV_DeleteVievWnd();
    ASSERT_TRUE(ORV_CreateVievWnd(0, 9999, orvw::kVievSingle));
    EXPECT_EQ(GetWindowRect(preview().GetSafeHwnd()), (Rect{50, 50, 350, 350}))
        << "another caller has its own place";
    ORV_DeleteVievWnd();

    // A copy with just the corner moved, far off the right and top edges, so the stored size stays
    // valid. The checks below ask for a left edge short of the screen's width and a top not above
    // the screen, and leave the exact place open.
    orvw::VievWndPlace away = stored;
    away.x = 90000;
    away.y = -90000;
    orvw::WriteVievWndPlace(6120, away);
    ASSERT_TRUE(ORV_CreateVievWnd(0, 6120, orvw::kVievSingle));
    const Rect r = GetWindowRect(preview().GetSafeHwnd());
    EXPECT_LT(r.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GE(r.top, 0);
}

TEST_F(PreviewTest, OnlyAPreviewWithACheckBoxCanBeClosedByThePerson) {
    ASSERT_TRUE(ORV_CreateVievWnd(0, 1, orvw::kVievSingle));
    HMENU sys = GetSystemMenu(preview().GetSafeHwnd(), false);
    EXPECT_EQ(menuItem(sys, SC_CLOSE, MF_BYCOMMAND), nullptr);
    EXPECT_EQ(menuItem(sys, SC_MAXIMIZE, MF_BYCOMMAND), nullptr);
    // The message is sent directly, because a missing menu item alone would not stop a close that
    // arrives another way.
    SendMessage(preview().GetSafeHwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_NE(theApp.m_pVievWnd, nullptr) << "no close without the caller's check box";
    ORV_DeleteVievWnd();

    const HWND box = Control::create(GetActiveWindow(), 6033, ControlKind::Check, "",
                                     WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX);
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    ASSERT_TRUE(ORV_CreateVievWnd(static_cast<std::uint32_t>(box), 2, orvw::kVievSingle));
    // The handle is kept apart from preview(), which can no longer be called once the close has
    // deleted the window.
    const HWND w = preview().GetSafeHwnd();
    EXPECT_NE(menuItem(GetSystemMenu(w, false), SC_CLOSE, MF_BYCOMMAND), nullptr);
    SendMessage(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(theApp.m_pVievWnd, nullptr) << "deleted through the application";
    EXPECT_FALSE(IsWindow(w));
    // The box is read after the queued messages have run, so the unticking may come by a posted
    // message.
    pumpMessages();
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the caller's box unticked";
}

}  // namespace
