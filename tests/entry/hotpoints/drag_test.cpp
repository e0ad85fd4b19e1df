// Dragging a placed symbol by its hot points: shift, rotation by quadrant, mirrors, copy, the
// end of a drag and the captions.
#include <memory>
#include <string>

#include "hot_point_fixture.h"
#include "records.h"
#include "text/text.h"

namespace hptest {
namespace {

// Counts the calls a drag makes to its window and lets a test choose the snap option.
class FakeWindow : public orvw::HotPointWindow {
  public:
    void HideForDrag() override { ++hidden; }
    void ShowAtCursor() override { ++shown; }
    bool SnapOption() const override { return snap; }
    int hidden = 0, shown = 0;
    bool snap = false;
};

class DragTest : public HotPointTest {
  protected:
    // The symbol of the fixture with pins at (0, 0) and (10, 0), read back as a placed symbol.
    void SetUp() override {
        HotPointTest::SetUp();
        macro_ = drawSymbol();
        // The points take the way of a placed symbol: they are stored on the macro by one set and
        // read back by another, so the drags work on read data.
        orvw::CHotPointSet stored;
        stored.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
        stored.Add(10, 0, orvw::kHotPin, "2", 0, nullptr);
        ASSERT_TRUE(stored.CreateHotPoints(macro_, false));
        set_ = std::make_unique<orvw::CHotPointSet>(macro_, 0);
        ASSERT_EQ(set_->points.size(), 2u);
        // The set keeps only a pointer. wnd_ is declared before set_, so it is destroyed after it
        // and the pointer stays valid.
        set_->pWnd = &wnd_;
    }

    void expectPin(std::size_t k, double x, double y) {
        // Compared with a tolerance because turning and mirroring leave small rounding errors.
        EXPECT_NEAR(set_->points[k].x, x, 1e-9) << "pin " << k;
        EXPECT_NEAR(set_->points[k].y, y, 1e-9) << "pin " << k;
    }

    static std::uint32_t macrosInDocument() {
        std::uint32_t n = 0;
        const std::uint32_t it = CreateIterator(LT_MACRO, 0);
        // 'F' moves to the first macro and 'N' to the next; 0 ends the walk. The iterator has to
        // be released afterwards.
        for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N')) ++n;
        DeleteIterator(it);
        return n;
    }

    std::uint32_t macro_ = 0;
    FakeWindow wnd_;
    std::unique_ptr<orvw::CHotPointSet> set_;
};

TEST_F(DragTest, ShiftMovesTheSymbolOntoTheCursor) {
    set_->operation = orvw::kHotShift;
    set_->BeginDrag(0);
    set_->Drag(0, 3, 4);
    expectPin(0, 3, 4);
    expectPin(1, 13, 4);
    // The same cursor position again must move nothing: the shift is the distance from the point
    // to the cursor, which is now zero, and does not add up.
    set_->Drag(0, 3, 4);
    expectPin(1, 13, 4);
    set_->EndDrag(0, false);
    // One drag hides the window once, however many steps it has, and shows it once at the end.
    EXPECT_EQ(wnd_.hidden, 1);
    EXPECT_EQ(wnd_.shown, 1);
    EXPECT_EQ(set_->current, -1);
}

TEST_F(DragTest, RotationFollowsTheQuadrantOfTheCursor) {
    set_->operation = orvw::kHotRotate;
    set_->BeginDrag(0);
    // The sides are counted 1 right, 2 above, 3 left, 4 below, each lying around its axis, and a
    // step turns by the difference times 90 degrees. (5, 0.5) counts as right and (0.5, 5) as
    // above.
    set_->Drag(0, 5, 0.5);  // right, where the symbol extends: no turn
    expectPin(1, 10, 0);
    set_->Drag(0, 0.5, 5);  // above: +90 degrees
    expectPin(1, 0, 10);
    set_->Drag(0, 5, -0.5);  // right again: -90 degrees
    expectPin(1, 10, 0);
    set_->Drag(0, -0.5, -5);  // below: from 1 to 4, +270 degrees
    expectPin(1, 0, -10);
    set_->Drag(0, -5, 0);  // left: from 4 to 3, -90 degrees
    expectPin(1, -10, 0);
    // The dragged pin is the centre of the turn, so it has not moved after any of the steps.
    expectPin(0, 0, 0);
    set_->EndDrag(0, false);
    // Reset at the end, so the next drag takes its starting side from the symbol again and not
    // from this cursor.
    EXPECT_EQ(set_->nQuadrant, 0u);
}

TEST_F(DragTest, FirstRotationStepStartsFromTheSymbolsExtent) {
    set_->operation = orvw::kHotRotate;
    set_->BeginDrag(1);  // the symbol extends left of pin 2
    set_->Drag(1, 10.5, 5);
    // Seen from pin 2 the cursor (10.5, 5) is above. Pin 1 lies at (-10, 0) from the centre;
    // turned by -90 degrees that is (0, 10), which gives (10, 10).
    expectPin(0, 10, 10);  // from 3 to 2: -90 degrees about pin 2
}

TEST_F(DragTest, MirrorAboutHorizontalLineFlipsWhenTheCursorChangesSide) {
    set_->operation = orvw::kHotMirrorX;
    set_->BeginDrag(0);
    // Receives the bounds of the symbol: index 0 is the left edge, 1 the lower and 3 the upper
    // one.
    double rc[4] = {};
    set_->Drag(0, 1, 2);  // above, where the symbol extends: nothing
    GetObjGabaritRect(macro_, rc);
    EXPECT_NEAR(rc[3], 4, 1e-9);
    set_->Drag(0, 1, -2);
    GetObjGabaritRect(macro_, rc);
    // The symbol reached from 0 to 4 above the pin and now reaches from -4 to 0. Both pins lie on
    // the mirror line, so their coordinates cannot show the flip and the bounds are needed.
    EXPECT_NEAR(rc[1], -4, 1e-9);
    EXPECT_NEAR(rc[3], 0, 1e-9);
    expectPin(1, 10, 0);
}

TEST_F(DragTest, MirrorAboutVerticalLineFlipsWhenTheCursorChangesSide) {
    set_->operation = orvw::kHotMirrorY;
    set_->BeginDrag(0);
    set_->Drag(0, 2, 1);
    expectPin(1, 10, 0);
    set_->Drag(0, -2, 1);
    expectPin(1, -10, 0);
    // Coming back to the first side flips once more, which restores the symbol.
    set_->Drag(0, 2, 1);
    expectPin(1, 10, 0);
}

TEST_F(DragTest, CopyFollowsTheCursorAndStaysOnlyWhenKept) {
    // The order matters because both rounds use one document: the dropped copy must leave 1 macro
    // before the kept one makes it 2.
    for (bool keep : {false, true}) {
        set_->operation = orvw::kHotCopy;
        set_->BeginDrag(0);
        ASSERT_NE(set_->refCopy, 0u);
        set_->Drag(0, 20, 0);
        // The second step places the copy at (30, 5) in all; the steps do not add up to 50.
        set_->Drag(0, 30, 5);
        expectPin(0, 0, 0);  // the symbol itself stays
        set_->EndDrag(0, keep);
        EXPECT_EQ(set_->refCopy, 0u);
        EXPECT_EQ(macrosInDocument(), keep ? 2u : 1u) << keep;
    }
    // The kept copy lies 30 right and 5 up of the symbol.
    const std::uint32_t it = CreateIterator(LT_MACRO, 0);
    MoveIterator(it, 'F');
    // The first macro is the symbol itself, so the copy is the next one.
    const std::uint32_t copy = MoveIterator(it, 'N');
    DeleteIterator(it);
    double rc[4] = {};
    ASSERT_TRUE(GetObjGabaritRect(copy, rc));
    EXPECT_NEAR(rc[0], 30, 1e-9);
    EXPECT_NEAR(rc[1], 5, 1e-9);
}

TEST_F(DragTest, CopyNotAllowedMakesNoCopy) {
    set_->operation = orvw::kHotCopy;
    set_->bCopyAllowed = 0;
    set_->BeginDrag(0);
    EXPECT_EQ(set_->refCopy, 0u);
    set_->Drag(0, 20, 0);
    // Asked to keep the copy, but none was made, so the document still holds the one symbol and
    // that has not moved.
    set_->EndDrag(0, true);
    EXPECT_EQ(macrosInDocument(), 1u);
    expectPin(0, 0, 0);
}

// Replaces the search for a node: whatever point is given, it reports one found at (2, 2).
bool snapToTwoTwo(double* x, double* y) {
    *x = 2;
    *y = 2;
    return true;
}

TEST_F(DragTest, EndOfDragSnapsANumberedPointToANodeWhenAsked) {
    orvw::g_snapHotPointToNode = snapToTwoTwo;
    // Snapping needs the hook, this parameter and the window's own option together. With the
    // option still off, the first drag ends where the cursor left it.
    orvw::theApp.m_parData.parPrivObozn.node = 1;
    set_->operation = orvw::kHotShift;
    set_->BeginDrag(0);
    set_->Drag(0, 1, 1);
    set_->EndDrag(0, false);
    expectPin(0, 1, 1);  // the window's snap option is off

    wnd_.snap = true;
    set_->BeginDrag(0);
    // Ends without a Drag step, so the move from (1, 1) to (2, 2) comes from the snap alone. The
    // whole symbol follows, taking pin 2 from (11, 1) to (12, 2).
    set_->EndDrag(0, false);
    expectPin(0, 2, 2);
    expectPin(1, 12, 2);
    // The hook and the parameter are global, so they are put back for the tests that follow.
    orvw::g_snapHotPointToNode = nullptr;
    orvw::theApp.m_parData.parPrivObozn.node = 0;
}

TEST_F(DragTest, IndexOutsideTheSetChangesNothing) {
    set_->operation = orvw::kHotShift;
    // The set holds two points, so 0 and 1 are the valid indexes; 5 and -1 test both ends, and
    // each call of a drag must ignore them by itself.
    set_->BeginDrag(5);
    set_->Drag(5, 3, 3);
    set_->Drag(-1, 3, 3);
    set_->EndDrag(5, false);
    expectPin(0, 0, 0);
}

// One row of the caption table; textPoint chooses between a position text and a pin as the point
// that is dragged.
struct CaptionCase {
    std::uint32_t operation;
    bool textPoint;
    bool copyAllowed;
    int stringId;
};

class CaptionTest : public HotPointTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, CaptionOfTheOperation) {
    orvw::CHotPointSet set;
    set.Add(
        0, 0,
        GetParam().textPoint ? std::int32_t{orvw::kHotPositionText} : std::int32_t{orvw::kHotPin},
        nullptr, 0, nullptr);
    set.operation = GetParam().operation;
    set.bCopyAllowed = GetParam().copyAllowed;
    const char* caption = set.Caption(0);
    // The caption is written into the set's own buffer and that buffer is returned, so the pointer
    // is valid only as long as the set is.
    EXPECT_EQ(caption, set.caption);
    EXPECT_EQ(std::string(caption), plat::res::stringOr("orvw", GetParam().stringId));
    // Catches a string missing from the resources, where the comparison above could match two
    // empty texts.
    EXPECT_FALSE(std::string(caption).empty());
}

// The kind of point does not matter for a shift, but both mirrors of a text point share one
// string. A copy gets the same string whether the point is a text or copying is not allowed.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest,
                         ::testing::Values(CaptionCase{orvw::kHotShift, false, true, 20147},
                                           CaptionCase{orvw::kHotShift, true, true, 20147},
                                           CaptionCase{orvw::kHotRotate, true, true, 20148},
                                           CaptionCase{orvw::kHotMirrorX, false, true, 20149},
                                           CaptionCase{orvw::kHotMirrorY, false, true, 20150},
                                           CaptionCase{orvw::kHotMirrorX, true, true, 20153},
                                           CaptionCase{orvw::kHotMirrorY, true, true, 20153},
                                           CaptionCase{orvw::kHotCopy, false, true, 20151},
                                           CaptionCase{orvw::kHotCopy, false, false, 20152},
                                           CaptionCase{orvw::kHotCopy, true, true, 20152}));

// Covers the pin text, where the table above uses the position text, and checks the wording
// itself. The refusal comes from the kind of point, as bCopyAllowed is not touched here.
TEST(CaptionText, CopyOfATextPointIsImpossible) {
    orvw::CHotPointSet set;
    set.Add(0, 0, orvw::kHotPinText, nullptr, 0, nullptr);
    set.operation = orvw::kHotCopy;
    EXPECT_STREQ(set.Caption(0), plat::text::cp("Копирование\nневозможно").c_str());
}

}  // namespace
}  // namespace hptest
