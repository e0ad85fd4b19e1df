// The services after a symbol was stored: snapping a point onto a junction node, the automatic
// junction node where more than two connections meet, and the correction of the contact under
// a stored contact-function mark.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "fixing_fixture.h"
#include "host/lapi2d5.h"
#include "hotpoints/hot_point_set.h"
#include "orvw_placement.h"
#include "user/actions.h"

namespace fixtest {
namespace {

using Snap = FixingTest;

TEST_F(Snap, APointWithinTwoMillimetresOfANodeMovesOntoItsCentre) {
    // Another symbol with a circle lies nearer to some of the points than the node; a plain
    // macro with a circle is no node either.
    placeSymbol(kTestId, 0, [] { Circle(21, 21, 0.75, 1); });
    placeNode(20, 20);
    Macro(1);
    Circle(40, 40, 0.75, 1);
    EndObj();
    const auto before = dump();
    const struct {
        double x, y;
        bool snapped;
    } cases[] = {
        {20, 20, true},    {21.9, 18.1, true}, {18.2, 21.9, true}, {21.5, 21.5, true},
        {23.5, 20, false}, {20, 16.5, false},  {40.5, 40, false},  {60, 60, false},
    };
    for (const auto& c : cases) {
        double x = c.x, y = c.y;
        EXPECT_EQ(obj_->SnapToNode(&x, &y), c.snapped) << c.x << " " << c.y;
        EXPECT_DOUBLE_EQ(x, c.snapped ? 20 : c.x) << c.x << " " << c.y;
        EXPECT_DOUBLE_EQ(y, c.snapped ? 20 : c.y) << c.x << " " << c.y;
    }
    // The selection is released, not deleted: the document keeps every object.
    EXPECT_EQ(plat::host::joinLines(dump()), plat::host::joinLines(before));
}

TEST_F(Snap, TheHotPointsOfAPlacedSymbolSnapByTheSameRule) {
    placeNode(5, 5);
    ASSERT_NE(orvw::g_snapHotPointToNode, nullptr);
    double x = 6, y = 4;
    EXPECT_TRUE(orvw::g_snapHotPointToNode(&x, &y));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 5);
}

// What may lie at the point where a node is asked for, drawn relative to that point.
enum class Near {
    LineEnd,        // a line that ends at the point
    OtherLineEnd,   // a second one
    LineThrough,    // a line that passes through the point
    LineBeside,     // a line 0.5 mm beside the point, inside the searched square
    CircleThrough,  // a circle through the point
    Pin,            // a library symbol with a pin at the point
    NoPin,          // a library symbol that touches the square without a pin at the point
    NoNodeSymbol,   // a library symbol with a pin there that wants no junction node
    Node,           // a junction node at the point
    Foreign,        // a macro of no library that passes through the point
};

void placeNear(Near what, double px, double py) {
    switch (what) {
        case Near::LineEnd:
            LineSeg(px, py, px + 10, py, 1);
            break;
        case Near::OtherLineEnd:
            LineSeg(px, py + 10, px, py, 2);
            break;
        case Near::LineThrough:
            LineSeg(px - 5, py - 5, px + 5, py + 5, 1);
            break;
        case Near::LineBeside:
            LineSeg(px - 10, py + 0.5, px + 10, py + 0.5, 1);
            break;
        case Near::CircleThrough:
            Circle(px, py + 1, 1, 1);
            break;
        case Near::Pin:
            FixingTest::placeSymbolAt(2601, 0, px, py, {{px, py}});
            break;
        case Near::NoPin:
            FixingTest::placeSymbolAt(2601, 0, px + 0.5, py, {{px + 0.5, py - 8}});
            break;
        case Near::NoNodeSymbol:
            FixingTest::placeSymbolAt(2601, 0x10000, px, py, {{px, py}});
            break;
        case Near::Node:
            FixingTest::placeNode(px, py);
            break;
        case Near::Foreign:
            Macro(1);
            LineSeg(px - 3, py, px + 3, py, 1);
            EndObj();
            break;
    }
}

// The junction nodes of the library at (x, y).
int nodesAt(double x, double y) {
    int n = 0;
    const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
    for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N')) {
        std::uint32_t id = 0;
        if (!GR_GetMacroParamOrvFunck(m, nullptr, &id) || id != 1519) continue;
        double rect[4] = {};
        GetObjGabaritRect(m, rect);
        if (CoincidencePntPnt((rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2, x, y)) ++n;
    }
    DeleteIterator(it);
    ResultNULL();
    return n;
}

using AutoNode = FixingTest;

TEST_F(AutoNode, ANodeIsDrawnWhereMoreThanTwoConnectionsMeet) {
    const struct {
        std::vector<Near> there;
        bool node;
    } cases[] = {
        // A line ending, one passing through and a symbol's pin: 1 + 2 + 1.
        {{Near::LineEnd, Near::LineThrough, Near::Pin}, true},
        {{Near::LineEnd, Near::OtherLineEnd}, false},
        {{Near::LineEnd, Near::LineThrough}, true},
        {{Near::LineEnd, Near::OtherLineEnd, Near::Pin}, true},
        {{Near::LineThrough, Near::LineBeside, Near::CircleThrough}, false},
        // What stops the count even after more than two connections were found.
        {{Near::LineEnd, Near::LineThrough, Near::Node}, false},
        {{Near::LineEnd, Near::LineThrough, Near::NoPin}, false},
        {{Near::LineEnd, Near::LineThrough, Near::NoNodeSymbol}, false},
        {{Near::LineEnd, Near::LineThrough, Near::Foreign}, false},
        {{}, false},
    };
    double px = 0;
    for (const auto& c : cases) {
        px += 100;
        for (Near n : c.there) placeNear(n, px, 7);
        const int before = count();
        const int nodesBefore = nodesAt(px, 7);
        obj_->DrawAutoNode(px, 7);
        const int drawn = c.node ? 1 : 0;
        EXPECT_EQ(nodesAt(px, 7), nodesBefore + drawn) << "case at " << px;
        // The selection is released: every object of the document is still there.
        EXPECT_EQ(count(), before + drawn) << "case at " << px;
    }
}

TEST_F(AutoNode, TheNodeIsALibrarySymbolWithADotAndOneReferencePoint) {
    orvw::theApp.m_parData.parDrawObozn.scale = 2.0;
    placeNear(Near::LineEnd, 30, 40);
    placeNear(Near::LineThrough, 30, 40);
    obj_->DrawAutoNode(30, 40);
    const std::uint32_t node = lastMacro();
    ASSERT_NE(node, 0u);
    const std::vector<std::string> expected = {
        "macro 1 id 1519 flags 0x1b81b1",
        "  circle 0 0 1.5 s1",
        "  fill 0x0",
        "    circle 0 0 1.5 s1",
        "  point 0 0 s0 l250 hp 0 3 \"\" \"\" \"\"",
    };
    EXPECT_EQ(plat::host::joinLines(dumpOf(node, {30, 40, 0})), plat::host::joinLines(expected));
}

using CorrectContact = FixingTest;

// What lies under the stored mark.
enum class Under { Nothing, Segment, Foreign, Contact, OtherSymbol };

TEST_F(CorrectContact, TheObjectUnderTheStoredMarkDecides) {
    const struct {
        Under under;
        int message;     // entry library message shown, 0 none
        bool foreign;    // the symbol library's notice of an object it did not draw
        bool corrected;  // the contact is corrected for the mark
    } cases[] = {
        {Under::Nothing, 20118, false, false},     {Under::Segment, 0, true, false},
        {Under::Foreign, 0, true, false},          {Under::Contact, 0, false, true},
        {Under::OtherSymbol, 20123, false, false},
    };
    double x = 0;
    for (const auto& c : cases) {
        x += 100;
        std::uint32_t under = 0;
        switch (c.under) {
            case Under::Nothing:
                break;
            case Under::Segment:
                under = LineSeg(x - 5, 1, x + 5, 1, 1);
                break;
            case Under::Foreign:
                Macro(1);
                LineSeg(x - 5, 1, x + 5, 1, 1);
                under = EndObj();
                break;
            case Under::Contact:
            case Under::OtherSymbol:
                under = placeSymbol(c.under == Under::Contact ? 2601 : 2602, 0,
                                    [x] { LineSeg(x - 5, 1, x + 5, 1, 1); });
                break;
        }
        // The mark: a 2 mm square over the object.
        const std::uint32_t mark = placeSymbol(2705, 0x1000, [x] {
            LineSeg(x - 1, 0, x + 1, 0, 1);
            LineSeg(x + 1, 0, x + 1, 2, 1);
            LineSeg(x + 1, 2, x - 1, 2, 1);
            LineSeg(x - 1, 2, x - 1, 0, 1);
        });
        const auto markBefore = dumpOf(mark);
        obj_->m_refMacro = mark;
        obj_->m_id = 2705;
        obj_->m_errorId = 99;
        const std::size_t boxesBefore = boxes();
        pointed_.clear();
        bool litDuringBox = false;
        person_->onMessageBox = [&](const plat::user::MessageBoxQuestion&) {
            litDuringBox = under && highlighted(under);
            return std::optional<plat::user::Button>{};
        };

        obj_->CorrectContactUnder();

        std::vector<std::string> shown;
        for (std::size_t i = boxesBefore; i < boxes(); ++i) shown.push_back(boxText(i));
        std::vector<std::string> expected;
        if (c.message) expected.push_back(res(c.message));
        if (c.foreign) expected.push_back(res2(20429));
        EXPECT_EQ(shown, expected) << "case at " << x;
        if (c.corrected) {
            ASSERT_EQ(pointed_.size(), 1u);
            EXPECT_EQ(pointed_[0].id, 2719);
            EXPECT_FALSE(pointed_[0].withRecord);
            EXPECT_EQ(pointed_[0].object, under);
            EXPECT_EQ(pointed_[0].extra, 2705);
            EXPECT_EQ(obj_->m_errorId, 0u);
        } else {
            EXPECT_TRUE(pointed_.empty()) << "case at " << x;
            EXPECT_EQ(obj_->m_errorId, 99u) << "case at " << x;
        }
        // The object under the mark is shown while the notice is up, and only then.
        if (c.under == Under::OtherSymbol || c.foreign) {
            EXPECT_TRUE(litDuringBox) << x;
        }
        if (under) {
            EXPECT_FALSE(highlighted(under)) << "case at " << x;
        }
        // The mark stays where it was put.
        EXPECT_EQ(plat::host::joinLines(dumpOf(mark)), plat::host::joinLines(markBefore));
        EXPECT_EQ(ReturnResult(), 0) << "case at " << x;
        person_->onMessageBox = nullptr;
    }
}

TEST_F(CorrectContact, NothingHappensWithoutAStoredMark) {
    LineSeg(-5, 0, 5, 0, 1);
    obj_->m_refMacro = 0;
    obj_->CorrectContactUnder();
    const std::uint32_t gone = placeSymbol(2705, 0x1000, [] { LineSeg(-1, 0, 1, 0, 1); });
    DeleteObj(gone);
    obj_->m_refMacro = gone;
    obj_->CorrectContactUnder();
    EXPECT_EQ(boxes(), 0u);
    EXPECT_TRUE(pointed_.empty());
    EXPECT_EQ(ReturnResult(), 0);
}

}  // namespace
}  // namespace fixtest
