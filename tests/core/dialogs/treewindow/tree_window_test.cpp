// The tree control of the choice dialogs: what a left double click and a right-button press
// on each kind of place do to the tree and to the dialog.
#include <string>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/tree_window_orv.h"
#include "dialogs/win_id_element.h"
#include "orvw2_ids.h"
#include "treewindow_fixture.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/window.h"

namespace {

namespace pw = plat::win;
using plat::user::act::check;

// The tree control object, recording the messages that reach its default processing.
class ProbeTree : public orvw::TTreeWindowOrv {
  public:
    using TTreeWindowOrv::TTreeWindowOrv;
    std::vector<pw::UINT> defaults;

  protected:
    pw::LRESULT defaultProc(pw::UINT msg, pw::WPARAM wp, pw::LPARAM lp) override {
        defaults.push_back(msg);
        return TTreeWindowOrv::defaultProc(msg, wp, lp);
    }
};

// A library dialog on the identifier template whose tree holds
//   A (expanded) > A1;  B > B1, B2;  C
// and that counts the OK presses it receives.
class TreeHost : public orvw::TDialogBaza {
  public:
    explicit TreeHost(bool bExpanded)
        : TDialogBaza(orvw2::kDlgIdElement),
          bExpanded_(bExpanded),
          tree(new ProbeTree(this, orvw::kIdTreeControl, orvw2::kModule)) {}
    ~TreeHost() override { delete tree; }
    void SetupWindow() override {
        TDialogBaza::SetupWindow();
        pw::TreeItems& t = *tree->items();
        a = t.insert(pw::TVI_ROOT, pw::TVI_LAST, "A");
        a1 = t.insert(a, pw::TVI_LAST, "A1");
        b = t.insert(pw::TVI_ROOT, pw::TVI_LAST, "B");
        t.insert(b, pw::TVI_LAST, "B1");
        t.insert(b, pw::TVI_LAST, "B2");
        c = t.insert(pw::TVI_ROOT, pw::TVI_LAST, "C");
        t.find(a)->expanded = true;
        t.find(b)->expanded = bExpanded_;
    }
    void CmOk() override {
        ++oks;
        TDialogBaza::CmOk();
    }
    std::string selectedText() const {
        const pw::TreeItems& t = *tree->items();
        const auto* it = t.find(t.selected);
        return it ? it->text : std::string{};
    }
    bool expanded(pw::HTREEITEM h) const { return tree->items()->find(h)->expanded; }

    bool bExpanded_;
    ProbeTree* tree;
    pw::HTREEITEM a = 0, a1 = 0, b = 0, c = 0;
    int oks = 0;
};

pw::LPARAM at(int x, int y) {
    return static_cast<pw::LPARAM>(
        pw::MAKEWPARAM(static_cast<unsigned>(x) & 0xFFFF, static_cast<unsigned>(y) & 0xFFFF));
}

// What the tree and the dialog were like right after one mouse message.
struct After {
    std::string selected;
    bool aExpanded = false, bExpanded = false;
    int result = 0, oks = 0;
    bool defaulted = false;  // the mouse message reached the control's default processing
};

class TreeWindowOrvTest : public TreeWindowTest {
  protected:
    // Runs a TreeHost, sends `msg` at the point `where(width)` (width of the tree's client
    // area) to the tree in the first question, then lets the dialog run on.
    After run(bool bExpanded, pw::UINT msg, std::function<pw::Point(int)> where) {
        auto* host = new TreeHost(bExpanded);
        After out;
        during({[&](const plat::user::DialogView&) {
            pw::HWND tree = host->tree->GetHandle();
            pw::Point p = where(pw::GetClientRect(tree).width());
            host->tree->defaults.clear();
            pw::SendMessage(tree, msg, 0, at(p.x, p.y));
            for (pw::UINT m : host->tree->defaults) out.defaulted = out.defaulted || m == msg;
            out.selected = host->selectedText();
            out.aExpanded = host->expanded(host->a);
            out.bExpanded = host->expanded(host->b);
            // A step that changes nothing, so that a posted OK is the only way out.
            return check(orvw::kIdGraphics, 0);
        }});
        out.result = host->Execute();
        out.oks = host->oks;
        orvw::DestroyModalDlg(host);
        return out;
    }
};

TEST_F(TreeWindowOrvTest, LeftDoubleClickOnEachKindOfPlace) {
    // Rows are 16 pixels high. With B collapsed the rows are A, A1, B, C; with B expanded
    // A, A1, B, B1, B2, C.
    const struct {
        const char* what;
        bool bExpanded;
        std::function<pw::Point(int)> where;
        std::string selected;
        bool aExpanded, bExpandedAfter;
        bool ok;
    } cases[] = {
        {"first top-level item: selected, never toggled", false,
         [](int) {
             return pw::Point{2, 3};
         },
         "A", true, false, true},
        {"first top-level item at the row's far right", false,
         [](int w) {
             return pw::Point{w - 1, 15};
         },
         "A", true, false, true},
        {"collapsed item with children expands", false,
         [](int) {
             return pw::Point{4, 32};
         },
         "B", true, true, true},
        {"expanded item with children collapses", true,
         [](int w) {
             return pw::Point{w - 1, 47};
         },
         "B", true, false, true},
        {"leaf child", false,
         [](int) {
             return pw::Point{0, 16};
         },
         "A1", true, false, true},
        {"top-level leaf", false,
         [](int) {
             return pw::Point{1, 48};
         },
         "C", true, false, true},
        {"top-level leaf below an expanded item", true,
         [](int) {
             return pw::Point{1, 80};
         },
         "C", true, true, true},
        {"empty area below the last item", false,
         [](int) {
             return pw::Point{1, 64};
         },
         "", true, false, false},
        {"right of the rows (right edge excluded)", false,
         [](int w) {
             return pw::Point{w, 0};
         },
         "", true, false, false},
        {"above the rows", false,
         [](int) {
             return pw::Point{1, -1};
         },
         "", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        After r = run(c.bExpanded, pw::WM_LBUTTONDBLCLK, c.where);
        EXPECT_EQ(r.selected, c.selected);
        EXPECT_EQ(r.aExpanded, c.aExpanded);
        EXPECT_EQ(r.bExpanded, c.bExpandedAfter);
        EXPECT_EQ(r.oks, c.ok ? 1 : 0);
        EXPECT_EQ(r.result, c.ok ? pw::IDOK : pw::IDCANCEL);
        // Only a double click that hits no item gets the control's default processing.
        EXPECT_EQ(r.defaulted, !c.ok);
    }
}

TEST_F(TreeWindowOrvTest, RowsFollowTheScrollPlace) {
    // Scrolled by one row, the top row holds A1, not the first top-level item.
    auto* host = new TreeHost(false);
    std::string selected;
    during({[&](const plat::user::DialogView&) {
        pw::HWND tree = host->tree->GetHandle();
        host->tree->items()->topIndex = 1;
        pw::SendMessage(tree, pw::WM_LBUTTONDBLCLK, 0, at(1, 1));
        selected = host->selectedText();
        return check(orvw::kIdGraphics, 0);
    }});
    EXPECT_EQ(host->Execute(), pw::IDOK);
    EXPECT_EQ(selected, "A1");
    orvw::DestroyModalDlg(host);
}

TEST_F(TreeWindowOrvTest, RightButtonPressesAreIgnored) {
    const struct {
        const char* what;
        pw::Point p;
    } cases[] = {{"on a leaf", {1, 48}},
                 {"on an item with children", {1, 32}},
                 {"on the empty area", {1, 200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        After r = run(false, pw::WM_RBUTTONDOWN, [&](int) { return c.p; });
        EXPECT_EQ(r.selected, "");
        EXPECT_FALSE(r.bExpanded);
        EXPECT_EQ(r.oks, 0);
        EXPECT_EQ(r.result, pw::IDCANCEL);
        EXPECT_FALSE(r.defaulted);
    }
    EXPECT_TRUE(person->askedOf<plat::user::PopupQuestion>().empty());
}

TEST_F(TreeWindowOrvTest, TheControlKeepsItsOwnProcessing) {
    // Messages the tree object does not answer still reach the control: its text and the
    // person's selection work as without the object, and the control outlives nothing.
    auto* host = new TreeHost(false);
    std::string viewed;
    during({[&](const plat::user::DialogView&) {
                pw::HWND tree = host->tree->GetHandle();
                EXPECT_EQ(pw::FacadeWindow::fromHandle(tree), host->tree);
                return plat::user::act::select(orvw::kIdTreeControl, 3);
            },
            [&](const plat::user::DialogView& v) {
                for (const auto& cv : v.controls)
                    if (cv.id == orvw::kIdTreeControl) viewed = cv.text;
                return plat::user::act::cancel();
            }});
    EXPECT_EQ(host->Execute(), pw::IDCANCEL);
    EXPECT_EQ(viewed, "C");
    orvw::DestroyModalDlg(host);
}

}  // namespace
