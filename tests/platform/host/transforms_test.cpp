// Moving, turning, mirroring and copying objects; extents; the object near a point.
#include <array>

#include "host_fixture.h"

namespace {

// Gives min x, min y, max x, max y. A refused call fails the test but still returns zeros, since a
// function with a result cannot use ASSERT.
std::array<double, 4> rect(uint32_t r) {
    std::array<double, 4> out{};
    EXPECT_EQ(GetObjGabaritRect(r, out.data()), 1u);
    return out;
}

// Draws a segment and the right half of a unit circle at its end into a macro. EndObj closes the
// macro, so callers get one they may edit or delete.
uint32_t symbol() {
    const uint32_t m = Macro(1);
    LineSeg(0, 0, 4, 0, 1);
    ArcByAngle(4, 0, 1, 270, 90, 1, 1);
    EndObj();
    return m;
}

}  // namespace

TEST_F(HostTest, MoveRotateMirrorAMacro) {
    const uint32_t m = symbol();
    ASSERT_EQ(MoveObj(m, 1, 2), 1u);
    EXPECT_EQ(dumpOf(m), "macro 1\n  seg 1 2 5 2 s1\n  arc 5 2 1 270 90 1 s1\n");
    // The segment's end (5, 2) lies 4 right of the pivot and goes 4 above it, to (1, 6); the arc's
    // 270 and 90 become 0 and 180.
    ASSERT_EQ(RotateObj(m, 1, 2, 90), 1u);
    EXPECT_EQ(dumpOf(m), "macro 1\n  seg 1 2 1 6 s1\n  arc 1 6 1 0 180 1 s1\n");
    // Mirrored about the vertical line x = 1 nothing changes but the arc's sense of turning.
    ASSERT_EQ(lbSymmetryObj(m, 1, 0, 1, 10, 0), m);
    EXPECT_EQ(dumpOf(m), "macro 1\n  seg 1 2 1 6 s1\n  arc 1 6 1 180 0 -1 s1\n");
}

TEST_F(HostTest, MirroredCopyLeavesTheOriginal) {
    const uint32_t s = ArcByPoint(0, 0, 2, 2, 0, 0, 2, 1, 1);
    // The last argument 1 asks for a mirrored copy with its own handle; 0 in the test above
    // changed the object itself.
    const uint32_t c = lbSymmetryObj(s, 0, 0, 1, 0, 1);
    ASSERT_NE(c, 0u);
    ASSERT_NE(c, s);
    EXPECT_EQ(dump(), "arcp 0 0 2 2 0 0 2 1 s1\narcp 0 0 2 2 0 0 -2 -1 s1\n");
}

TEST_F(HostTest, CopyWithOffsetScaleAndAngle) {
    const uint32_t m = symbol();
    // Base (0, 0) goes to (10, 10), doubled and turned: the end (4, 0) becomes (8, 0), then (0,
    // 8), then (10, 18).
    const uint32_t c = CopyObj(m, 0, 0, 10, 10, 2, 90);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(dumpOf(c), "macro 1\n  seg 10 10 10 18 s1\n  arc 10 18 2 0 180 1 s1\n");
    EXPECT_EQ(dumpOf(m), "macro 1\n  seg 0 0 4 0 s1\n  arc 4 0 1 270 90 1 s1\n");
}

TEST_F(HostTest, EditsInALocalSystemAreLocal) {
    const uint32_t s = LineSeg(0, 0, 1, 0, 1);
    Mtr(5, 5, 90, 1);
    MoveObj(s, 1, 0);  // one to the right of the local system is one up on the sheet
    DeleteMtr();
    EXPECT_EQ(dump(), "seg 0 1 1 1 s1\n");
}

TEST_F(HostTest, ExtentsOfPrimitivesAndCompounds) {
    EXPECT_EQ(rect(LineSeg(3, 1, -1, 2, 1)), (std::array<double, 4>{-1, 1, 3, 2}));
    EXPECT_EQ(rect(Circle(1, 1, 2, 1)), (std::array<double, 4>{-1, -1, 3, 3}));
    // A counter-clockwise arc from 0 to 90 degrees and the clockwise one over the other three
    // quarters.
    EXPECT_EQ(rect(ArcByAngle(0, 0, 1, 0, 90, 1, 1)), (std::array<double, 4>{0, 0, 1, 1}));
    // Clockwise from 0 the arc passes 270 and 180 degrees, so it reaches -1 on both axes.
    EXPECT_EQ(rect(ArcByAngle(0, 0, 1, 0, 90, -1, 1)), (std::array<double, 4>{-1, -1, 1, 1}));
    const uint32_t m = symbol();
    EXPECT_EQ(rect(m), (std::array<double, 4>{0, -1, 5, 1}));
    Mtr(10, 0, 0, 1);
    // Extents come in the local system: with its origin at x = 10, 0 and 5 read as -10 and -5.
    EXPECT_EQ(rect(m), (std::array<double, 4>{-10, -1, -5, 1}));
    DeleteMtr();
}

TEST_F(HostTest, ObjectNearAPoint) {
    const uint32_t a = LineSeg(0, 0, 10, 0, 1);
    const uint32_t b = Circle(20, 0, 2, 1);
    const uint32_t m = symbol();
    MoveObj(m, 0, 30);
    EXPECT_EQ(lbGetObjNearPoint(5, 0.5, 1), a);
    EXPECT_EQ(lbGetObjNearPoint(20, 2.5, 1), b);
    EXPECT_EQ(lbGetObjNearPoint(5, 1.5, 1), 0u);
    EXPECT_EQ(lbGetObjNearPoint(2, 30.2, 1), m) << "a macro is found by its contents";
    // The circle's centre is 2 from its line, the segment's end 10.
    EXPECT_EQ(lbGetObjNearPoint(20, 0, 10), b) << "the nearest one wins";
}

TEST_F(HostTest, HighlightAndAddingIntoAMacro) {
    const uint32_t s = LineSeg(0, 0, 1, 0, 1);
    ASSERT_EQ(LightObj(s, 1), 1u);
    EXPECT_TRUE(plat::host::model().obj(s).flags & plat::host::Highlighted);
    LightObj(s, 0);
    EXPECT_FALSE(plat::host::model().obj(s).flags & plat::host::Highlighted);

    const uint32_t m = symbol();
    ASSERT_EQ(AddObjToMacro(m, s), 1u);
    EXPECT_EQ(dump(), "macro 1\n  seg 0 0 4 0 s1\n  arc 4 0 1 270 90 1 s1\n  seg 0 0 1 0 s1\n");
    // A macro cannot go into itself, and a segment cannot take objects.
    EXPECT_EQ(AddObjToMacro(m, m), 0u);
    EXPECT_EQ(AddObjToMacro(s, m), 0u);
}

TEST_F(HostTest, DeletingAnOpenObjectIsRefused) {
    const uint32_t m = Macro(1);
    EXPECT_EQ(DeleteObj(m), 0u);
    EXPECT_EQ(ReturnResult(), LR_CANNOT);
    EndObj();
    EXPECT_EQ(DeleteObj(m), 1u);
    EXPECT_EQ(dump(), "");
}
