/*
 * Runs dialogs, frames, an application object and property sheets written in the OWL and MFC
 * styles on top of the plat::win layer. The dialog templates come from one static module, which
 * the fixture registers before each test. A test queues the actions of a simulated person, or
 * answers each request from a callback, and then runs the window modally. What the person entered
 * is then checked where each style leaves it: in a raw transfer record for OWL, in data members
 * for MFC. Refusals are checked through the journal of message boxes.
 */
#include <cstring>
#include <vector>

#include "svg_controls.h"
#include "text/cp1251.h"
#include "win/idle.h"
#include "win/mfc/cdialog.h"
#include "win/mfc/cframewnd.h"
#include "win/mfc/cpropertysheet.h"
#include "win/mfc/cwinapp.h"
#include "win/owl/tcontrols.h"
#include "win/owl/tpropertysheet.h"
#include "win/resource_module.h"
#include "win/window_svg.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using testsupport::svgControl;
using wintest::control;

// The module is built on the first call and lives until the program ends, so the address given to
// registerModule stays good from one test to the next.
const plat::res::Module& testModule() {
    static plat::res::Module m = [] {
        plat::res::Module mod;
        mod.name = "wintest";
        mod.dialogs[3001] = wintest::dialogTemplate(
            3001, "OWL",
            {control(9971, ControlKind::Radio, "a", {"group"}),
             control(9972, ControlKind::Radio, "b"), control(9951, ControlKind::Check, "c"),
             control(9920, ControlKind::Edit), control(9921, ControlKind::Edit),
             control(1, ControlKind::Button, "OK"), control(2, ControlKind::Button, "Cancel")});
        // The same controls serve the MFC dialog under a second number. The copy carries the old
        // id with it, so the id is set again.
        mod.dialogs[3002] = mod.dialogs[3001];
        mod.dialogs[3002].id = 3002;
        mod.dialogs[3003] =
            wintest::dialogTemplate(3003, "Части",
                                    {control(9938, ControlKind::List, "", {"notify"}),
                                     control(1, ControlKind::Button, "OK")});
        // The check list test takes pictures of this dialog and looks for three rows in them, so
        // the list gets a size of its own and OK is placed lower down.
        mod.dialogs[3003].controls[0].cx = 120;
        mod.dialogs[3003].controls[0].cy = 60;
        mod.dialogs[3003].controls[1].y = 70;
        return mod;
    }();
    return m;
}

// The dialogs below are named by number alone, so their module has to be registered and made the
// current one before a test body runs.
struct Facades : wintest::WinTest {
    void SetUp() override {
        WinTest::SetUp();
        plat::res::registerModule(&testModule());
        setResourceModule("wintest");
    }
};

// The OWL way: control objects made in the constructor lay out the record in their order.
struct OwlParams : TDialog {
    // The fields follow one another without gaps: edit 9921 at 0 (4 bytes), radio buttons 9971 at
    // 4 and 9972 at 8 (4 bytes each), edit 9920 at 12 (6 bytes), check box 9951 at 18 (4 bytes).
    // That makes 22 bytes, which the caller must keep alive while the dialog uses them. Reordering
    // the controls here moves the fields.
    OwlParams(void* record) : TDialog(nullptr, 3001) {
        new TEdit(this, 9921, 4);  // first: its field leads the record
        new TRadioButton(this, 9971);
        new TRadioButton(this, 9972);
        // The size counts the closing zero, so 6 leaves room for 5 typed characters.
        auto* e = new TEdit(this, 9920, 6);
        e->SetValidator(new TRangeValidator(0, 999));
        new TCheckBox(this, 9951);
        SetTransferBuffer(record);
    }
    ~OwlParams() override {
        // The loop runs over a copy of the list, so it does not depend on what deleting a child
        // does to the parent's own list.
        std::vector<TWindow*> kids = children();
        for (TWindow* k : kids) delete k;
    }
    int setups = 0;
    void SetupWindow() override {
        TDialog::SetupWindow();
        ++setups;
    }
};

TEST_F(Facades, OwlDialogTransfersInTheOrderItsControlObjectsWereMade) {
    // Going in, 9921 holds "xy", 9971 is chosen, 9920 holds "12" and the box is clear.
    std::vector<unsigned char> rec = {'x', 'y', 0,   0, 1, 0, 0, 0, 0, 0, 0,
                                      0,   '1', '2', 0, 0, 0, 0, 0, 0, 0, 0};
    OwlParams d(rec.data());
    // The first OK meets "12345" and is refused, so the dialog stays open for the correction and
    // the second OK.
    person().dialog({wintest::typeText(9920, "1234567"), wintest::typeText(9921, "abcdef"),
                     wintest::setRadio(9972), wintest::setCheck(9951, 1), wintest::press(IDOK),
                     wintest::typeText(9920, "999"), wintest::press(IDOK)});
    EXPECT_EQ(d.Execute(), IDOK);
    EXPECT_EQ(d.setups, 1);
    // Edit 9920 takes 5 characters; 12345 is out of range, 999 is accepted.
    std::vector<unsigned char> want = {'a', 'b', 'c', 0,   0, 0, 0, 0, 1, 0, 0,
                                       0,   '9', '9', '9', 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(rec, want);
    EXPECT_EQ(journalWith("msgbox:").size(), 2u);  // the range error and its answer
}

TEST_F(Facades, OwlDisabledEditIsNotValidated) {
    std::vector<unsigned char> rec(22, 0);
    OwlParams d(rec.data());
    d.dialog().responses().onEnable(9920, [](CommandEnabler& e) { e.Enable(false); });
    // Offset 12 is the field of edit 9920. 5000 lies outside 0 to 999, so OK would be refused if
    // the disabled edit were checked. The five bytes include the closing zero.
    std::memcpy(rec.data() + 12, "5000", 5);
    person().dialog(wintest::press(IDOK));
    EXPECT_EQ(d.Execute(), IDOK);
    EXPECT_FALSE(journalHas("msgbox:"));
}

// The class library's check list over items the dialog's owner keeps.
struct OwlParts : TDialog {
    explicit OwlParts(std::vector<TCheckListItem>* items)
        : TDialog(nullptr, 3003), parts(this, 9938, items) {}
    // As a member it is destroyed with the dialog, before the TDialog base, and needs no delete of
    // its own. The items belong to the caller and must outlive it.
    TCheckList parts;
};

TEST_F(Facades, OwlCheckListShowsABoxBeforeEachItemAndAPickedItemChangesItsMarkInPlace) {
    const auto cp = [](const char* utf8) { return plat::text::cp(utf8); };
    std::vector<TCheckListItem> items{TCheckListItem(cp("Обозначение -1"), true),
                                      TCheckListItem(cp("Обозначение -2")),
                                      TCheckListItem(cp("Обозначение -3"), true)};
    OwlParts d(&items);
    std::vector<std::string> pictures;
    std::vector<bool> secondMarked;
    std::string dump;
    int step = 0;
    person().onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        // The state is recorded before the next action is chosen, so entry 0 shows the dialog
        // untouched and entry 1 shows the effect of the first pick. The dump is overwritten each
        // time and ends as the state just before OK.
        pictures.push_back(windowSvg(d.GetHandle(), "wintest"));
        secondMarked.push_back(items[1].IsChecked());
        dump = d.dialog().dump();
        switch (step++) {
            case 0:
                return wintest::selectItem(9938, 1);
            case 1:
                return wintest::selectItem(9938, 2);
            default:
                return wintest::press(IDOK);
        }
    };
    EXPECT_EQ(d.Execute(), IDOK);
    // The marks changed in the items themselves, each as the person picked it.
    EXPECT_TRUE(items[0].IsChecked());
    EXPECT_TRUE(items[1].IsChecked());
    EXPECT_FALSE(items[2].IsChecked());
    EXPECT_EQ(secondMarked, (std::vector<bool>{false, true, true}));
    // The dialog's state tells the marks beside the items.
    EXPECT_NE(dump.find("checks=[1 1 0]"), std::string::npos) << dump;
    ASSERT_EQ(pictures.size(), 3u);
    // Counts the tick marks within the list's own part of the picture, so drawings of other
    // controls do not add to the number.
    const auto ticks = [](const std::string& svg) {
        const std::string list = svgControl(svg, 9938);
        int n = 0;
        for (std::size_t at = list.find("<polyline"); at != std::string::npos;
             at = list.find("<polyline", at + 1))
            ++n;
        return n;
    };
    // A box before each item, ticked where the item is marked; the texts are the items' own.
    for (const std::string& svg : pictures) {
        const std::string list = svgControl(svg, 9938);
        for (const char* text :
             {">Обозначение -1</text>", ">Обозначение -2</text>", ">Обозначение -3</text>"})
            EXPECT_NE(list.find(text), std::string::npos) << list;
        // The marks have to be drawn as shapes, not written into the item texts.
        EXPECT_EQ(list.find("[x]"), std::string::npos) << list;
        int boxes = 0;
        for (std::size_t at = list.find("width=\"13\" height=\"13\" fill=\"#ffffff\"");
             at != std::string::npos;
             at = list.find("width=\"13\" height=\"13\" fill=\"#ffffff\"", at + 1))
            ++boxes;
        EXPECT_EQ(boxes, 3) << list;
    }
    EXPECT_EQ(ticks(pictures[0]), 2);  // the first and the third
    EXPECT_EQ(ticks(pictures[1]), 3);  // the second picked
    EXPECT_EQ(ticks(pictures[2]), 2);  // the third picked
}

// The MFC way: data exchange with the members.
struct MfcParams : CDialog {
    MfcParams() : CDialog(3002) {}
    // The radio value is a position within the group, counted from 0: 1 stands for 9972, and 0 for
    // 9971, which opens the group.
    int radio = 1, check = 0, number = 7;
    std::string text = "t";
    // One function serves both directions: the members fill the controls when the dialog opens,
    // and OK brings the controls back into the members.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Radio(dx, 9971, radio);
        DDX_Check(dx, 9951, check);
        DDX_Text(dx, 9920, number);
        DDX_Text(dx, 9921, text);
    }
};

TEST_F(Facades, MfcDialogExchangesDataWithItsMembers) {
    MfcParams d;
    // The first OK fails on "x" and leaves the dialog open. The second finds 42 and closes it.
    person().dialog({wintest::setRadio(9971), wintest::setCheck(9951, 1),
                     wintest::typeText(9920, "x"), wintest::press(IDOK),
                     wintest::typeText(9920, "42"), wintest::typeText(9921, "abc"),
                     wintest::press(IDOK)});
    EXPECT_EQ(d.DoModal(), IDOK);
    auto views = person().askedOf<plat::user::DialogView>();
    ASSERT_FALSE(views.empty());
    // The first view was taken before any action, so it shows the members' starting values.
    for (auto& c : views[0].controls) {
        if (c.id == 9972) {
            EXPECT_EQ(c.checked, 1);
        }
        if (c.id == 9920) {
            EXPECT_EQ(c.text, "7");
        }
    }
    EXPECT_EQ(d.radio, 0);
    EXPECT_EQ(d.check, 1);
    EXPECT_EQ(d.number, 42);
    EXPECT_EQ(d.text, "abc");
    EXPECT_TRUE(journalHas("msgbox: [exclamation]"));  // "x" is not a number
    // The module has no template 9999, so the dialog cannot open and DoModal returns -1.
    CDialog none(9999);
    EXPECT_EQ(none.DoModal(), -1);
}

TEST_F(Facades, FrameWindowHandlesTimersAndDeletesItselfWhenDestroyed) {
    // A local class cannot use the function's ordinary variables, and the deletion count is read
    // after the frame is gone, hence statics. They are reset because they keep their values if the
    // test is repeated.
    static int timers = 0, deleted = 0;
    timers = deleted = 0;
    struct Frame : CFrameWnd {
        ~Frame() override { ++deleted; }
        void OnTimer(std::uintptr_t id) override { timers += static_cast<int>(id); }
    };
    // The frame deletes itself, so it must come from new and must not be deleted here.
    auto* f = new Frame;
    ASSERT_TRUE(f->Create({}, "Main", WS_VISIBLE | WS_CAPTION, CFrameWnd::rectDefault, nullptr, 1));
    EXPECT_EQ(f->GetWindowId(), 1);
    EXPECT_EQ(CWnd::FromHandle(f->GetSafeHwnd()), f);
    f->SetTimer(3, 100);
    // In 250 ms a 100 ms timer fires twice, at 100 and 200, and each firing adds the timer's id: 3
    // + 3 = 6.
    advance(250);
    EXPECT_EQ(timers, 6);
    // The handle is saved first because f is no longer valid once the posted close has been
    // pumped.
    HWND h = f->GetSafeHwnd();
    f->PostMessage(WM_CLOSE);
    pumpMessages();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(deleted, 1);
}

TEST_F(Facades, WindowsMadeElsewhereGetStandInObjects) {
    CreateParams p;
    HWND foreign = CreateWindow(p);
    CWnd* w = CWnd::FromHandle(foreign);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetSafeHwnd(), foreign);
    // Asking again for the same handle gives the same object, not a second one.
    EXPECT_EQ(CWnd::FromHandle(foreign), w);
    EXPECT_EQ(CWnd::FromHandle(0), nullptr);
    CWnd::dropAliases();
    EXPECT_TRUE(IsWindow(foreign));  // a stand-in never destroys its window
}

TEST_F(Facades, ApplicationIdleAndProfile) {
    struct App : CWinApp {
        App() : CWinApp("ORVW") {}
        std::vector<long> counts;
        bool OnIdle(long count) override {
            counts.push_back(count);
            // Returning true asks for another idle call: count 0 gives true, count 1 gives false
            // and ends the round.
            return count < 1;
        }
    } app;
    EXPECT_EQ(CWinApp::current(), &app);
    runIdle();
    EXPECT_EQ(app.counts, (std::vector<long>{0, 1}));
    EXPECT_FALSE(app.GetProfileBinary("ParOrvw", "Data"));  // no registry key yet
    app.SetRegistryKey("TARNEL");
    // The length is given because the bytes contain a zero, at which a plain literal would be cut
    // to one byte.
    std::string bytes("\x01\x00\x02", 3);
    EXPECT_TRUE(app.WriteProfileBinary("ParOrvw", "Data", bytes));
    EXPECT_EQ(app.GetProfileBinary("ParOrvw", "Data"), bytes);
}

TEST_F(Facades, OwlSheetOwnsItsPagesAndMfcPagesRefuseThroughTheirHandlers) {
    // The MFC sheet is given the addresses of local pages, which are declared before it and so
    // outlive it.
    struct MfcPage : CPropertyPage {
        MfcPage() : CPropertyPage(3001) {}
        bool OnKillActive() override { return false; }
    } page0;
    CPropertyPage page1(3002);
    CPropertySheet sheet("s");
    sheet.AddPage(&page0);
    sheet.AddPage(&page1);
    person().dialog({wintest::selectItem(PropertySheet::kTabId, 1), wintest::press(IDOK)});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);  // page 0 never lets go: OK is refused too
    // The refused switch left page 1 unshown, and its window was not created.
    EXPECT_FALSE(sheet.sheet().pageWindowExists(1));

    auto* owl = new TPropertySheet(nullptr, "owl");
    // A page joins the sheet through its constructor, so the pointer need not be kept.
    new TPropertyPage(owl, 3001);
    new TPropertyPage(owl, 3002);
    EXPECT_EQ(owl->GetPageCount(), 2);
    person().dialog(wintest::press(IDOK));
    EXPECT_EQ(owl->Execute(), IDOK);
    delete owl;  // deletes its pages (a leak would show in the sanitizer build)
}

}  // namespace
