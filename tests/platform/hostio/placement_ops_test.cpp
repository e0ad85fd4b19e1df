// The host's operations behind the placement of symbols: the distance of a point from a
// segment, selecting by a rectangle, joining two objects, the selection set, the snapping
// options and the mark of a process that belongs to an edit.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "host/lapi2d5.h"
#include "host/process_hooks.h"
#include "host/recorder.h"
#include "hostio_fixture.h"

namespace plat::host {
namespace {

using user::CursorAction;

class PlacementOpsTest : public HostIoTest {
  protected:
    void SetUp() override {
        HostIoTest::SetUp();
        doc = lbNewDocument(1, "");
        ASSERT_NE(doc, 0u);
    }

    // The members of a document group, in order.
    static std::vector<uint32_t> membersOf(uint32_t group) {
        std::vector<uint32_t> out;
        const uint32_t it = CreateIterator(0, group);
        for (uint32_t r = MoveIterator(it, 'F'); r; r = MoveIterator(it, 'N')) out.push_back(r);
        DeleteIterator(it);
        return out;
    }

    // Selects into a fresh document group and answers what it holds.
    static std::vector<uint32_t> select(int mode, double x1, double y1, double x2, double y2,
                                        uint32_t* count = nullptr) {
        const uint32_t g = NewGroup(0);
        EndGroup();
        const uint32_t n = SelectByRect(g, mode, x1, y1, x2, y2);
        if (count) *count = n;
        auto out = membersOf(g);
        ClearGroup(g);
        return out;
    }

    static std::string dump() { return joinLines(dumpDocument(model())); }

    uint32_t doc = 0;
};

// ---- distance of a point from a segment

TEST_F(PlacementOpsTest, DistanceFromASegmentIsToItsNearestPoint) {
    struct Case {
        double x, y, x1, y1, x2, y2, want;
    };
    const Case cases[] = {
        {5, 3, 0, 0, 10, 0, 3},                  // beside the inside of the segment
        {13, 4, 0, 0, 10, 0, 5},                 // beyond its end: to the end
        {-3, -4, 0, 0, 10, 0, 5},                // before its start: to the start
        {4, 0, 0, 0, 10, 0, 0},                  // on it
        {0, 10, 0, 0, 10, 10, std::sqrt(50.0)},  // beside a diagonal
        {3, 4, 0, 0, 0, 0, 5},                   // a segment without length is its point
        {1, 1, 1, 1, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DistancePntLine(c.x, c.y, c.x1, c.y1, c.x2, c.y2), c.want, 1e-12)
            << c.x << " " << c.y << " from " << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
}

// ---- selecting by a rectangle

// One object against the square (0, 0)-(10, 10): is it wholly inside (mode 1), does it meet the
// square (mode 3)?
struct RectCase {
    const char* what;
    std::function<void()> draw;
    bool inside, meets;
};

void macroOf(std::initializer_list<std::array<double, 4>> segments) {
    Macro(1);
    for (const auto& s : segments) LineSeg(s[0], s[1], s[2], s[3], 1);
    EndObj();
}

// A spline of `degree` through its control points (x, y, weight).
void splineOf(int degree, std::initializer_list<std::array<double, 3>> points) {
    Nurbs(degree, 0, 0);
    for (const auto& p : points) ::NurbsPoint(p.data());
    EndObj();
}

// A hatch or a fill whose contour is the rectangle (x1, y1)-(x2, y2), in four segments.
void contourOf(uint32_t opened, double x1, double y1, double x2, double y2) {
    ASSERT_NE(opened, 0u);
    LineSeg(x1, y1, x2, y1, 1);
    LineSeg(x2, y1, x2, y2, 1);
    LineSeg(x2, y2, x1, y2, 1);
    LineSeg(x1, y2, x1, y1, 1);
    EndObj();
}

const std::vector<RectCase>& rectCases() {
    static const std::vector<RectCase> cases = {
        {"segment inside", [] { LineSeg(2, 2, 8, 8, 1); }, true, true},
        {"segment out across a side", [] { LineSeg(5, 5, 15, 5, 1); }, false, true},
        {"segment through, both ends outside", [] { LineSeg(-5, 5, 15, 5, 1); }, false, true},
        {"segment touching a corner", [] { LineSeg(10, 10, 15, 15, 1); }, false, true},
        // Its box (8..14 both ways) overlaps the square, the line x + y = 22 does not.
        {"diagonal passing by the corner", [] { LineSeg(8, 14, 14, 8, 1); }, false, false},
        {"segment far away", [] { LineSeg(20, 20, 30, 20, 1); }, false, false},
        {"circle inside", [] { Circle(5, 5, 2, 1); }, true, true},
        {"circle across a side", [] { Circle(10, 5, 3, 1); }, false, true},
        {"circle around the whole square", [] { Circle(5, 5, 10, 1); }, false, false},
        // Its box reaches over the corner (10, 10), its curve stays 0.24 mm away.
        {"circle by the corner", [] { Circle(13, 13, 4, 1); }, false, false},
        {"arc inside", [] { ArcByAngle(5, 5, 3, 0, 180, 1, 1); }, true, true},
        // The circle of both arcs crosses x = 10; only the left part of it is drawn by the
        // second.
        {"arc turned away from the square", [] { ArcByAngle(12, 5, 3, 300, 60, 1, 1); }, false,
         false},
        {"arc reaching into the square", [] { ArcByAngle(12, 5, 3, 120, 240, 1, 1); }, false, true},
        {"clockwise arc into the square", [] { ArcByAngle(12, 5, 3, 240, 120, -1, 1); }, false,
         true},
        {"arc by points turned away",
         [] { ArcByPoint(12, 5, 3, 13.5, 2.4019, 13.5, 7.5981, 1, 1); }, false, false},
        {"text inside", [] { Text(2, 2, 0, 2, 1, 0, "AB"); }, true, true},
        {"text out across a side", [] { Text(8, 2, 0, 2, 1, 0, "ABCD"); }, false, true},
        {"text whose box holds the square", [] { Text(-5, -5, 0, 30, 1, 0, "A"); }, false, true},
        {"text far away", [] { Text(20, 2, 0, 2, 1, 0, "AB"); }, false, false},
        {"point inside", [] { PointObj(3, 3, 1); }, true, true},
        {"point on the border", [] { PointObj(10, 4, 1); }, true, true},
        {"point outside", [] { PointObj(11, 4, 1); }, false, false},
        {"macro with one content crossing",
         [] {
             macroOf({{20, 20, 30, 30}, {5, 5, 15, 5}});
         },
         false, true},
        {"macro wholly inside",
         [] {
             macroOf({{1, 1, 2, 2}, {3, 3, 9, 9}});
         },
         true, true},
        {"macro away, its box over the square",
         [] {
             macroOf({{-5, -5, -5, 20}, {20, -5, 20, 20}});
         },
         false, false},
        {"empty macro", [] { Macro(1), EndObj(); }, false, false},
        // A spline goes by its curve, which runs from its first point to its last within the
        // hull of its control points. The curve of three points of weight 1 passes half way
        // between the middle of its ends and its middle point: at y = 12.5 when the middle point
        // is (5, 20), at 9.5 when it is (5, 14).
        {"spline inside",
         [] {
             splineOf(2, {{2, 2, 1}, {5, 8, 1}, {8, 2, 1}});
         },
         true, true},
        {"spline bulging out between its ends inside",
         [] {
             splineOf(2, {{2, 5, 1}, {5, 20, 1}, {8, 5, 1}});
         },
         false, true},
        {"spline inside, its control point outside",
         [] {
             splineOf(2, {{2, 5, 1}, {5, 14, 1}, {8, 5, 1}});
         },
         true, true},
        // The weight 3 draws the curve to 11.75.
        {"spline pulled out by the weight of its control point",
         [] {
             splineOf(2, {{2, 5, 1}, {5, 14, 3}, {8, 5, 1}});
         },
         false, true},
        // The curve comes no nearer than x = 14.
        {"spline outside, its control point inside",
         [] {
             splineOf(2, {{20, 0, 1}, {8, 5, 1}, {20, 10, 1}});
         },
         false, false},
        {"spline dipping into the square from its ends outside",
         [] {
             splineOf(2, {{-5, -5, 1}, {5, 15, 1}, {15, -5, 1}});
         },
         false, true},
        {"spline of four points out across a side",
         [] {
             splineOf(3, {{2, 2, 1}, {6, 8, 1}, {12, 8, 1}, {16, 2, 1}});
         },
         false, true},
        {"spline of one point on the border",
         [] {
             splineOf(2, {{10, 5, 1}});
         },
         true, true},
        {"spline of one point outside",
         [] {
             splineOf(2, {{12, 5, 1}});
         },
         false, false},
        // A hatch or a fill goes by its contour.
        {"hatch inside", [] { contourOf(Hatch(0, 45, 1.5, 0, 0, 0), 2, 2, 8, 8); }, true, true},
        {"hatch across a side", [] { contourOf(Hatch(0, 45, 1.5, 0, 0, 0), 5, 2, 15, 8); }, false,
         true},
        {"hatch outside", [] { contourOf(Hatch(0, 45, 1.5, 0, 0, 0), 20, 2, 30, 8); }, false,
         false},
        {"fill inside", [] { contourOf(lbColouring(0x0000FF), 1, 1, 9, 9); }, true, true},
        {"fill across a corner", [] { contourOf(lbColouring(0x0000FF), 8, 8, 12, 12); }, false,
         true},
        {"fill outside", [] { contourOf(lbColouring(0x0000FF), -8, 2, -2, 8); }, false, false},
        {"fill of a circle across a side",
         [] {
             lbColouring(0x00FF00);
             Circle(10, 5, 2, 1);
             EndObj();
         },
         false, true},
    };
    return cases;
}

TEST_F(PlacementOpsTest, SelectionGoesByWhatTheObjectDraws) {
    for (const RectCase& c : rectCases()) {
        SCOPED_TRACE(c.what);
        resetHost();
        lbNewDocument(1, "");
        c.draw();
        const uint32_t object = MoveIterator(CreateIterator(0, 0), 'F');
        ASSERT_NE(object, 0u);
        const std::vector<uint32_t> none, one{object};
        uint32_t count = 99;
        EXPECT_EQ(select(1, 0, 0, 10, 10, &count), c.inside ? one : none);
        EXPECT_EQ(count, c.inside ? 1u : 0u);
        EXPECT_EQ(select(3, 0, 0, 10, 10, &count), c.meets ? one : none);
        EXPECT_EQ(count, c.meets ? 1u : 0u);
        // The corners may come in any order.
        EXPECT_EQ(select(3, 10, 0, 0, 10), c.meets ? one : none);
        EXPECT_EQ(select(1, 10, 10, 0, 0), c.inside ? one : none);
    }
}

TEST_F(PlacementOpsTest, SelectionAddsInDrawingOrderAndNeverTwice) {
    const uint32_t a = LineSeg(1, 1, 2, 2, 1);
    LineSeg(50, 50, 60, 60, 1);
    const uint32_t c = Circle(5, 5, 1, 1);
    const uint32_t g = NewGroup(0);
    EndGroup();
    EXPECT_EQ(SelectByRect(g, 3, 0, 0, 10, 10), 2u);
    EXPECT_EQ(membersOf(g), (std::vector<uint32_t>{a, c}));
    // Selecting again finds the same objects in the group already.
    EXPECT_EQ(SelectByRect(g, 1, 0, 0, 10, 10), 0u);
    const uint32_t d = PointObj(7, 7, 1);
    EXPECT_EQ(SelectByRect(g, 3, 0, 0, 10, 10), 1u);
    EXPECT_EQ(membersOf(g), (std::vector<uint32_t>{a, c, d}));
    // Releasing the group leaves the document as it was.
    EXPECT_EQ(ClearGroup(g), 1u);
    EXPECT_TRUE(ExistObj(a) && ExistObj(c) && ExistObj(d));
}

TEST_F(PlacementOpsTest, SelectionLeavesOutTemporaryOpenAndHiddenObjects) {
    const uint32_t shown = LineSeg(1, 1, 2, 2, 1);
    // The phantom being placed: a temporary group.
    const uint32_t temp = NewGroup(1);
    const uint32_t phantom = LineSeg(3, 3, 4, 4, 1);
    EndGroup();
    // An object on a layer that is off.
    const uint32_t hidden = LineSeg(5, 5, 6, 6, 1);
    const uint32_t layer = model().addLayer(doc, 7, "off", LayerOff);
    ASSERT_NE(layer, 0u);
    model().obj(hidden).layer = 7;
    // A frozen layer is still seen.
    const uint32_t frozen = LineSeg(7, 7, 8, 8, 1);
    model().addLayer(doc, 8, "frozen", LayerFrozen);
    model().obj(frozen).layer = 8;
    // A macro still being drawn.
    Macro(1);
    LineSeg(2, 8, 3, 8, 1);

    const auto got = select(3, 0, 0, 10, 10);
    EndObj();
    EXPECT_EQ(got, (std::vector<uint32_t>{shown, frozen}));
    EXPECT_EQ(membersOf(temp), std::vector<uint32_t>{phantom});
}

TEST_F(PlacementOpsTest, TheRectangleIsInTheCurrentLocalSystem) {
    // Turned by 45 degrees, the square (0, 0)-(10, 10) is a diamond on the sheet with corners
    // (0, 0), (7.07, 7.07), (0, 14.14), (-7.07, 7.07).
    const uint32_t inDiamond = PointObj(0, 7, 1);
    const uint32_t inBoxOnly = PointObj(6, 12, 1);  // inside the diamond's box, not the diamond
    const uint32_t segInside = LineSeg(-2, 6, 2, 8, 1);
    const uint32_t circleAcross = Circle(7.07, 7.07, 1, 1);
    Mtr(0, 0, 45, 1);
    EXPECT_EQ(select(3, 0, 0, 10, 10), (std::vector<uint32_t>{inDiamond, segInside, circleAcross}));
    EXPECT_EQ(select(1, 0, 0, 10, 10), (std::vector<uint32_t>{inDiamond, segInside}));
    DeleteMtr();
    // Shifted and scaled: (0, 0)-(5, 5) of Mtr(100, 50, 0, 2) is (100, 50)-(110, 60).
    const uint32_t far = PointObj(108, 58, 1);
    Mtr(100, 50, 0, 2);
    EXPECT_EQ(select(3, 0, 0, 5, 5), (std::vector<uint32_t>{far}));
    DeleteMtr();
    // On the sheet the square holds the circle whole and the diamond's box point stays out.
    EXPECT_EQ(select(3, 0, 0, 10, 10), (std::vector<uint32_t>{inDiamond, segInside, circleAcross}));
    EXPECT_EQ(select(3, 5, 11, 7, 13), (std::vector<uint32_t>{inBoxOnly}));
}

TEST_F(PlacementOpsTest, SelectionRefusesWhatIsNoDocumentGroupOrMode) {
    LineSeg(1, 1, 2, 2, 1);
    const uint32_t temp = NewGroup(1);
    EndGroup();
    const uint32_t g = NewGroup(0);
    EndGroup();
    const uint32_t segment = LineSeg(3, 3, 4, 4, 1);
    struct Case {
        uint32_t group;
        int mode;
        int32_t error;
    };
    const Case cases[] = {
        {temp, 3, LR_CANNOT},    {9999, 3, LR_NO_OBJECT}, {segment, 3, LR_NO_OBJECT},
        {g, 2, LR_BAD_ARGUMENT}, {g, 0, LR_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        ResultNULL();
        EXPECT_EQ(SelectByRect(c.group, c.mode, 0, 0, 10, 10), 0u);
        EXPECT_EQ(ReturnResult(), c.error) << c.group << " mode " << c.mode;
    }
    EXPECT_EQ(SelectByRect(g, 3, 0, 0, NAN, 10), 0u);
    EXPECT_EQ(ReturnResult(), LR_BAD_ARGUMENT);
    EXPECT_TRUE(membersOf(g).empty());
    // A group still collecting takes selected objects too.
    const uint32_t open = NewGroup(0);
    EXPECT_EQ(SelectByRect(open, 3, 0, 0, 10, 10), 2u);
    EndGroup();
}

// ---- joining two objects into one macro

TEST_F(PlacementOpsTest, JoiningMakesAMacroHoldingBothInOrder) {
    LineSeg(0, 0, 1, 0, 1);
    Macro(1);
    LineSeg(10, 0, 20, 0, 1);
    const uint32_t symbol = EndObj();
    const uint8_t block[16] = {0xB5, 0x04, 0, 0, 0x01, 0, 0, 0, 76, 0, 0, 0, 1, 2, 3, 4};
    ASSERT_EQ(SetMacroParam(symbol, block, sizeof block, "ORVW\\orvw.mqx", "ORV", 1205, 2), 1u);
    const uint32_t circle = Circle(30, 0, 2, 3);
    PointObj(5, 5, 1);

    const uint32_t joined = lbJoinObjects(circle, symbol);
    ASSERT_NE(joined, 0u);
    EXPECT_EQ(GetObjType(joined), LT_MACRO);
    EXPECT_EQ(dump(),
              "seg 0 0 1 0 s1\n"
              "point 5 5 s1\n"
              "macro 0\n"
              "  circle 30 0 2 s3\n"
              "  macro 1 id 1205 flags 0x1 rec 01020304\n"
              "    seg 10 0 20 0 s1\n");
    // Each keeps its own parameters, and the new macro has none.
    uint8_t back[16] = {};
    EXPECT_EQ(GetMacroParam(symbol, back, sizeof back), 16u);
    EXPECT_EQ(std::memcmp(back, block, sizeof block), 0);
    EXPECT_EQ(GetMacroParamSize(joined), 0u);
}

TEST_F(PlacementOpsTest, JoiningRefusesWhatIsNoPairOfTopLevelObjects) {
    const uint32_t a = LineSeg(0, 0, 1, 0, 1);
    Macro(1);
    const uint32_t inner = LineSeg(10, 0, 20, 0, 1);
    const uint32_t macro = EndObj();
    NewGroup(1);
    const uint32_t temporary = LineSeg(3, 3, 4, 4, 1);
    EndGroup();
    const uint32_t layer = MoveIterator(CreateIterator(LT_LAYER, 0), 'F');
    const uint32_t otherDoc = lbNewDocument(1, "");
    const uint32_t elsewhere = LineSeg(0, 0, 5, 5, 1);
    SetObjParam(doc, "\0\0\0\0", 4, 1);  // back to the first document
    ASSERT_NE(otherDoc, 0u);
    const std::string was = dump();
    struct Case {
        uint32_t first, second;
        int32_t error;
    };
    const Case cases[] = {
        {0, a, LR_NO_OBJECT},  {a, 9999, LR_NO_OBJECT},   {a, a, LR_BAD_ARGUMENT},
        {a, inner, LR_CANNOT}, {inner, macro, LR_CANNOT}, {temporary, a, LR_CANNOT},
        {a, layer, LR_CANNOT}, {a, elsewhere, LR_CANNOT},
    };
    for (const Case& c : cases) {
        ResultNULL();
        EXPECT_EQ(lbJoinObjects(c.first, c.second), 0u) << c.first << " " << c.second;
        EXPECT_EQ(ReturnResult(), c.error) << c.first << " " << c.second;
    }
    EXPECT_EQ(dump(), was);
    // A macro still being drawn cannot be joined either.
    const uint32_t open = Macro(1);
    EXPECT_EQ(lbJoinObjects(a, open), 0u);
    EXPECT_EQ(ReturnResult(), LR_CANNOT);
    EndObj();
    EXPECT_NE(lbJoinObjects(a, open), 0u);
}

// ---- the selection set

TEST_F(PlacementOpsTest, ASelectedObjectHasAnEntryThatUnselectTakesOut) {
    const uint32_t a = LineSeg(0, 0, 1, 0, 1);
    const uint32_t b = Circle(5, 5, 1, 1);
    ASSERT_TRUE(model().selectObject(a, true));
    ASSERT_TRUE(model().selectObject(b, true));
    const uint32_t ea = lbGetSelectEntry(a), eb = lbGetSelectEntry(b);
    EXPECT_NE(ea, 0u);
    EXPECT_NE(eb, 0u);
    EXPECT_NE(ea, eb);
    // Selected again, it keeps its entry.
    model().selectObject(a, true);
    EXPECT_EQ(lbGetSelectEntry(a), ea);

    EXPECT_EQ(lbUnselect(ea), 1u);
    ResultNULL();
    EXPECT_EQ(lbGetSelectEntry(a), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    EXPECT_EQ(lbGetSelectEntry(b), eb);  // the other stays selected
    // The entry is gone: taking it out again fails, and so does an entry never given.
    ResultNULL();
    EXPECT_EQ(lbUnselect(ea), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    ResultNULL();
    EXPECT_EQ(lbUnselect(0), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    // Selecting it anew gives a new entry.
    model().selectObject(a, true);
    EXPECT_NE(lbGetSelectEntry(a), 0u);
    EXPECT_NE(lbGetSelectEntry(a), ea);
    // Unselected by the host program.
    model().selectObject(b, false);
    EXPECT_EQ(lbGetSelectEntry(b), 0u);
    ResultNULL();
    EXPECT_EQ(lbGetSelectEntry(12345), 0u);
    EXPECT_EQ(ReturnResult(), LR_NO_OBJECT);
}

TEST_F(PlacementOpsTest, DeletedOrJoinedObjectsLeaveTheSelection) {
    const uint32_t a = LineSeg(0, 0, 1, 0, 1);
    const uint32_t b = Circle(5, 5, 1, 1);
    const uint32_t c = PointObj(2, 2, 1);
    for (uint32_t r : {a, b, c}) model().selectObject(r, true);
    const uint32_t ea = lbGetSelectEntry(a), eb = lbGetSelectEntry(b), ec = lbGetSelectEntry(c);
    ASSERT_EQ(DeleteObj(a), 1u);
    EXPECT_EQ(lbUnselect(ea), 0u);
    const uint32_t joined = lbJoinObjects(b, c);
    ASSERT_NE(joined, 0u);
    EXPECT_EQ(lbUnselect(eb), 0u);
    EXPECT_EQ(lbUnselect(ec), 0u);
    EXPECT_TRUE(model().document()->selection.empty());
    // Only top-level drawn objects of the document can be selected.
    NewGroup(1);
    const uint32_t temporary = LineSeg(3, 3, 4, 4, 1);
    EndGroup();
    EXPECT_FALSE(model().selectObject(b, true));  // now inside the joined macro
    EXPECT_FALSE(model().selectObject(temporary, true));
    EXPECT_FALSE(model().selectObject(doc, true));
    EXPECT_FALSE(model().selectObject(9999, true));
    EXPECT_TRUE(model().selectObject(joined, true));
    // A deleted compound takes its selection with it.
    const uint32_t ej = lbGetSelectEntry(joined);
    DeleteObj(joined);
    EXPECT_EQ(lbUnselect(ej), 0u);
}

// ---- the snapping options

std::array<uint8_t, 22> snapNow() {
    std::array<uint8_t, 22> r{};
    EXPECT_EQ(GetSnapParam(1, r.data(), 22), 22u);
    return r;
}

TEST_F(PlacementOpsTest, SnappingOptionsStartAtTheHostsDefaultsAndRoundTrip) {
    std::array<uint8_t, 22> want{};
    want[0] = 1;   // nearest point
    want[13] = 5;  // aperture 5 as a little-endian u32 at 13..16
    EXPECT_EQ(snapNow(), want);

    std::array<uint8_t, 22> mine{};
    for (std::size_t k = 0; k < mine.size(); ++k) mine[k] = static_cast<uint8_t>(0xA0 + k);
    EXPECT_EQ(SetSnapParam(1, mine.data(), 22), 1u);
    EXPECT_EQ(snapNow(), mine);

    // The host starts afresh with its defaults.
    resetHost();
    EXPECT_EQ(snapNow(), want);
}

TEST_F(PlacementOpsTest, SnappingOptionsRefuseOtherKindsAndSizes) {
    const auto start = snapNow();
    std::array<uint8_t, 32> buffer{};
    buffer.fill(0x77);
    struct Case {
        int kind;
        uint32_t size;
        int32_t error;
    };
    const Case cases[] = {
        {0, 22, LR_BAD_ARGUMENT}, {2, 22, LR_BAD_ARGUMENT}, {1, 21, LR_WRONG_SIZE},
        {1, 23, LR_WRONG_SIZE},   {1, 0, LR_WRONG_SIZE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " size " << c.size);
        ResultNULL();
        EXPECT_EQ(SetSnapParam(c.kind, buffer.data(), c.size), 0u);
        EXPECT_EQ(ReturnResult(), c.error);
        ResultNULL();
        EXPECT_EQ(GetSnapParam(c.kind, buffer.data(), c.size), 0u);
        EXPECT_EQ(ReturnResult(), c.error);
        EXPECT_EQ(buffer[0], 0x77);  // nothing written into the caller's buffer
    }
    ResultNULL();
    EXPECT_EQ(GetSnapParam(1, nullptr, 22), 0u);
    EXPECT_EQ(SetSnapParam(1, nullptr, 22), 0u);
    EXPECT_EQ(ReturnResult(), LR_BAD_ARGUMENT);
    EXPECT_EQ(snapNow(), start);
}

// ---- the process of an edit, and the cursor of a running process

std::vector<ProcessState> g_seen;

int32_t recordState(int32_t, double*, double*, lbRequestRecord*, lbFantomRecord*, int32_t) {
    g_seen.push_back(processState());
    return 0;
}

TEST_F(PlacementOpsTest, OnlyTheProcessAfterPrepareProcessEditBelongsToTheEdit) {
    g_seen.clear();
    lbRequestRecord request{};
    request.prompt = "point";
    request.cursor = 6665;
    request.callback = reinterpret_cast<void*>(&recordState);
    double x = 0, y = 0;
    const CursorAction fix{CursorAction::Kind::Fix, 1, 2};

    EXPECT_EQ(lbPrepareProcessEdit(), 1u);
    person().cursor({fix, fix, fix});
    EXPECT_EQ(lbCursorProcess(&request, &x, &y, nullptr), 1);
    EXPECT_FALSE(processState().forEdit);  // cleared with the process
    EXPECT_EQ(lbCursorProcess(&request, &x, &y, nullptr), 1);
    lbPrepareProcessEdit();
    request.cursor = 0;
    EXPECT_EQ(lbCursorProcess(&request, &x, &y, nullptr), 1);
    ASSERT_EQ(g_seen.size(), 3u);
    EXPECT_TRUE(g_seen[0].forEdit);
    EXPECT_FALSE(g_seen[1].forEdit);
    EXPECT_TRUE(g_seen[2].forEdit);
    EXPECT_EQ(g_seen[0].cursor, 6665u);
    EXPECT_EQ(g_seen[2].cursor, 0u);
    // A host reset forgets a mark no process took.
    lbPrepareProcessEdit();
    resetHost();
    person().cursor({fix});
    lbCursorProcess(&request, &x, &y, nullptr);
    ASSERT_EQ(g_seen.size(), 4u);
    EXPECT_FALSE(g_seen[3].forEdit);
}

int32_t changeCursor(int32_t, double*, double*, lbRequestRecord*, lbFantomRecord*, int32_t dyn) {
    static lbRequestRecord pointing{};
    g_seen.push_back(processState());
    if (dyn) {
        pointing.cursor = 6673;
        pointing.callback = reinterpret_cast<void*>(&changeCursor);
        lbChangeProcess(&pointing, nullptr);
        return 1;
    }
    return 0;
}

TEST_F(PlacementOpsTest, TheProcessShowsTheCursorOfTheRequestItRunsWithNow) {
    g_seen.clear();
    lbRequestRecord request{};
    request.cursor = 6667;
    request.callback = reinterpret_cast<void*>(&changeCursor);
    double x = 0, y = 0;
    person().cursor({CursorAction{CursorAction::Kind::Move, 1, 1},
                     CursorAction{CursorAction::Kind::Fix, 2, 2}});
    EXPECT_EQ(lbCursorProcess(&request, &x, &y, nullptr), 1);
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].cursor, 6667u);
    EXPECT_EQ(g_seen[1].cursor, 6673u);  // the request handed over at the move
    EXPECT_EQ(processState().cursor, 0u);
}

}  // namespace
}  // namespace plat::host
