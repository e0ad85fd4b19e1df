// Object parameters in their byte layouts: each kind's record and its size, read and written.
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

template <class T>
T at(const void* p, std::size_t off) {
    T v;
    std::memcpy(&v, static_cast<const char*>(p) + off, sizeof v);
    return v;
}

template <class T>
void put(void* p, std::size_t off, T v) {
    std::memcpy(static_cast<char*>(p) + off, &v, sizeof v);
}

// A paragraph's record in text style 0 at (x, y) turned by `angle`, with a box of its lines.
std::array<char, 50> paragraphRecord(double x, double y, double angle, double width,
                                     double height) {
    std::array<char, 50> r{};
    put<double>(r.data(), 2, x);
    put<double>(r.data(), 10, y);
    put<double>(r.data(), 18, angle);
    put<double>(r.data(), 34, width);
    put<double>(r.data(), 42, height);
    return r;
}

}  // namespace

TEST_F(HostTest, SegmentCirclePointLayouts) {
    std::array<char, 34> seg{};
    ASSERT_EQ(GetObjParam(LineSeg(1.5, -2, 3, 4.25, 7), seg.data(), 34, -1), 34u);
    EXPECT_EQ(at<double>(seg.data(), 0), 1.5);
    EXPECT_EQ(at<double>(seg.data(), 8), -2);
    EXPECT_EQ(at<double>(seg.data(), 16), 3);
    EXPECT_EQ(at<double>(seg.data(), 24), 4.25);
    EXPECT_EQ(at<uint16_t>(seg.data(), 32), 7);

    std::array<char, 26> circle{};
    ASSERT_EQ(GetObjParam(Circle(-1, 2, 0.75, 2), circle.data(), 26, -1), 26u);
    EXPECT_EQ(at<double>(circle.data(), 0), -1);
    EXPECT_EQ(at<double>(circle.data(), 8), 2);
    EXPECT_EQ(at<double>(circle.data(), 16), 0.75);
    EXPECT_EQ(at<uint16_t>(circle.data(), 24), 2);

    std::array<char, 18> point{};
    ASSERT_EQ(GetObjParam(PointObj(6, 7, 3), point.data(), 18, -1), 18u);
    EXPECT_EQ(at<double>(point.data(), 0), 6);
    EXPECT_EQ(at<double>(point.data(), 8), 7);
    EXPECT_EQ(at<uint16_t>(point.data(), 16), 3);
}

TEST_F(HostTest, TextLayoutStartsWithThePosition) {
    std::array<char, 54> t{};
    const uint32_t text = Text(3, 4, 30, 2.5, 0.8, 1, "abc");
    ASSERT_EQ(GetObjParam(text, t.data(), 54, -1), 54u);
    EXPECT_EQ(at<double>(t.data(), 0), 3);
    EXPECT_EQ(at<double>(t.data(), 8), 4);
    EXPECT_EQ(at<double>(t.data(), 16), 30);
    EXPECT_EQ(at<double>(t.data(), 24), 2.5);
    EXPECT_EQ(at<double>(t.data(), 32), 0.8);
    EXPECT_EQ(at<int32_t>(t.data(), 40), 1);
    EXPECT_EQ(at<uint32_t>(t.data(), 48), 3u);
}

TEST_F(HostTest, LayerLayoutStateFirstNameAtSix) {
    const uint32_t sys = CreateLayer(0, 250, "System");
    std::array<char, 134> l{};
    ASSERT_EQ(GetObjParam(sys, l.data(), 134, -1), 134u);
    EXPECT_EQ(at<uint16_t>(l.data(), 0), 2);
    EXPECT_EQ(at<uint16_t>(l.data(), 2), 250);
    EXPECT_STREQ(l.data() + 6, "System");

    // Making it current demotes the layer that was current; new objects lie on it.
    const uint32_t first = plat::host::model().currentLayer(0);
    put<uint16_t>(l.data(), 0, 3);
    ASSERT_EQ(SetObjParam(sys, l.data(), 134, -1), 1u);
    std::array<char, 134> f{};
    GetObjParam(first, f.data(), 134, -1);
    EXPECT_EQ(at<uint16_t>(f.data(), 0), 2);
    EXPECT_EQ(GetObjLayer(PointObj(0, 0, 0)), sys);
}

TEST_F(HostTest, ParametersComeBackInTheCurrentLocalSystem) {
    Mtr(100, 0, 90, 2);
    const uint32_t s = LineSeg(1, 0, 2, 0, 1);
    std::array<char, 34> b{};
    GetObjParam(s, b.data(), 34, -1);
    EXPECT_NEAR(at<double>(b.data(), 0), 1, 1e-12);
    EXPECT_NEAR(at<double>(b.data(), 16), 2, 1e-12);
    // Written back in the local system, stored in the sheet's.
    put<double>(b.data(), 16, 3.0);
    ASSERT_EQ(SetObjParam(s, b.data(), 34, -1), 1u);
    DeleteMtr();
    EXPECT_EQ(dump(), "seg 100 2 100 6 s1\n");
}

TEST_F(HostTest, SetObjParamRefusesBadRecords) {
    const uint32_t s = LineSeg(0, 0, 1, 0, 1);
    std::array<char, 34> b{};
    GetObjParam(s, b.data(), 34, -1);
    put<uint16_t>(b.data(), 32, 40);
    EXPECT_EQ(SetObjParam(s, b.data(), 34, -1), 0u);
    EXPECT_EQ(ReturnResult(), LR_BAD_ARGUMENT);
    EXPECT_EQ(SetObjParam(s, b.data(), 33, -1), 0u);
    EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE);
    EXPECT_EQ(dump(), "seg 0 0 1 0 s1\n");
}

TEST_F(HostTest, DocumentRecordAndMakingCurrent) {
    std::array<char, 788> rec{};
    rec[0] = 1;
    rec[1] = 3;
    std::strcpy(rec.data() + 2, "C:\\ORVW\\a.mqh");
    std::strcpy(rec.data() + 257, "comment");
    const uint32_t frag = CreateDocument(rec.data());
    ASSERT_NE(frag, 0u);
    EXPECT_EQ(lbGetCurrentDocument(0), frag);

    std::array<char, 788> back{};
    ASSERT_EQ(GetObjParam(frag, back.data(), 788, -1), 788u);
    EXPECT_EQ(back[1], 3);
    EXPECT_STREQ(back.data() + 2, "C:\\ORVW\\a.mqh");
    EXPECT_STREQ(back.data() + 257, "comment");

    const char zeros[4] = {};
    ASSERT_EQ(SetObjParam(doc, zeros, 4, 1), 1u);
    EXPECT_EQ(lbGetCurrentDocument(0), doc);
    EXPECT_EQ(CloseDocument(frag), 1u);
    EXPECT_EQ(ExistObj(frag), 0u);
}

// The projection of a point onto a curve: the foot of the perpendicular on a segment, its
// nearer end beyond it, the point of a circle on the ray from its centre; in the current local
// system; other objects and missing ones fail.
TEST_F(HostTest, CurvePointProjection) {
    const std::uint32_t segment = LineSeg(5, 3, 5, -3, 1);
    const struct {
        double x, y, xp, yp;
    } onSegment[] = {{0, 0, 5, 0}, {9, 1.5, 5, 1.5}, {0, 7, 5, 3}, {5, -10, 5, -3}, {5, 2, 5, 2}};
    for (const auto& c : onSegment) {
        double xp = 99, yp = 99;
        ASSERT_NE(lbGetCurvePointProjection(segment, c.x, c.y, &xp, &yp), 0u);
        EXPECT_DOUBLE_EQ(xp, c.xp) << c.x << " " << c.y;
        EXPECT_DOUBLE_EQ(yp, c.yp) << c.x << " " << c.y;
    }
    double xp = 0, yp = 0;
    ASSERT_NE(lbGetCurvePointProjection(LineSeg(2, 2, 2, 2, 1), 7, 9, &xp, &yp), 0u);
    EXPECT_EQ(xp, 2);
    EXPECT_EQ(yp, 2);
    ASSERT_NE(lbGetCurvePointProjection(Circle(1, 1, 2, 1), 1, 5, &xp, &yp), 0u);
    EXPECT_DOUBLE_EQ(xp, 1);
    EXPECT_DOUBLE_EQ(yp, 3);

    // In a local system turned by 90 degrees about (10, 0): the segment runs along local y = 5.
    Mtr(10, 0, 90, 1);
    ASSERT_NE(lbGetCurvePointProjection(segment, 1, 0, &xp, &yp), 0u);
    DeleteMtr();
    EXPECT_NEAR(xp, 1, 1e-9);
    EXPECT_NEAR(yp, 5, 1e-9);

    EXPECT_EQ(lbGetCurvePointProjection(PointObj(0, 0, 0), 1, 1, &xp, &yp), 0u);
    EXPECT_EQ(ReturnResult(), LR_CANNOT);
    ResultNULL();
    EXPECT_EQ(lbGetCurvePointProjection(0xDEAD, 1, 1, &xp, &yp), 0u);
    EXPECT_EQ(ReturnResult(), LR_NO_OBJECT);
    ResultNULL();
    EXPECT_EQ(lbGetCurvePointProjection(segment, 1, 1, nullptr, &yp), 0u);
    ResultNULL();
}

// Every kind of object with a record, read in its size and written back as read: the call
// answers the size, then 1, and the object stays as it was; a size one short or one over is
// refused. The kinds without a record refuse to be read.
TEST_F(HostTest, EachKindHasItsRecordSize) {
    const auto compound = [](uint32_t opened, auto contents) {
        if (!opened) return 0u;
        contents();
        return EndObj();
    };
    const std::array<char, 50> paragraph = paragraphRecord(4, -3, 0, 20, 6);
    const double nurbsPoint[3] = {1, 2, 1};
    const struct Case {
        const char* kind;
        std::function<uint32_t()> make;
        uint32_t size;
    } cases[] = {
        {"segment", [] { return LineSeg(1, 2, 3, 4, 2); }, 34},
        {"circle", [] { return Circle(1, 2, 3, 4); }, 26},
        {"arc by angles", [] { return ArcByAngle(1, 2, 3, 10, 80, 1, 3); }, 78},
        {"arc by points", [] { return ArcByPoint(0, 0, 5, 5, 0, 0, 5, -1, 1); }, 78},
        {"text", [] { return Text(1, 2, 30, 2.5, 0.8, 0, "abc"); }, 54},
        {"point", [] { return PointObj(1, 2, 3); }, 18},
        {"macro", [&] { return compound(Macro(5), [] { LineSeg(0, 0, 1, 1, 1); }); }, 8},
        {"table", [&] { return compound(Table(), [] { LineSeg(0, 0, 1, 1, 1); }); }, 4},
        {"hatch", [&] { return compound(Hatch(1, 45, 2, 0, 0, 0), [] { Circle(0, 0, 5, 1); }); },
         42},
        {"fill", [&] { return compound(lbColouring(0x00FF00), [] { Circle(0, 0, 5, 1); }); }, 4},
        {"paragraph",
         [&] {
             return compound(Paragraph(paragraph.data()),
                             [] { TextLine(0x1000, 0, nullptr, "line"); });
         },
         50},
        {"nurbs",
         [&] {
             return compound(Nurbs(2, 0, 0), [&] {
                 for (int k = 0; k < 3; ++k) NurbsPoint(nurbsPoint);
             });
         },
         12},
        {"layer", [] { return CreateLayer(0, 250, "System"); }, 134},
        {"document", [this] { return doc; }, 788},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const uint32_t r = c.make();
        ASSERT_NE(r, 0u);
        const std::string before = dumpOf(r);
        std::vector<char> record(c.size + 1, '\x5a');
        ASSERT_EQ(GetObjParam(r, record.data(), c.size, -1), c.size);
        EXPECT_EQ(record[c.size], '\x5a') << "written beyond its size";
        EXPECT_EQ(SetObjParam(r, record.data(), c.size, -1), 1u);
        EXPECT_EQ(ReturnResult(), LR_OK);
        EXPECT_EQ(dumpOf(r), before);
        for (uint32_t other : {c.size - 1, c.size + 1}) {
            ResultNULL();
            EXPECT_EQ(GetObjParam(r, record.data(), other, -1), 0u) << other;
            EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE) << other;
            ResultNULL();
            EXPECT_EQ(SetObjParam(r, record.data(), other, -1), 0u) << other;
            EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE) << other;
        }
        ResultNULL();
    }
    // A group and an iterator have no record.
    NewGroup(0);
    LineSeg(0, 0, 1, 0, 1);
    const uint32_t group = EndGroup();
    const uint32_t iterator = CreateIterator(LT_ALL, 0);
    for (uint32_t r : {group, iterator}) {
        std::array<char, 64> b{};
        ResultNULL();
        EXPECT_EQ(GetObjParam(r, b.data(), 4, -1), 0u) << r;
        EXPECT_EQ(ReturnResult(), LR_CANNOT) << r;
    }
    DeleteIterator(iterator);
    ResultNULL();
}

// The paragraph's record: the style, the place and the angle in the host's fields, the box and
// the rest of the bytes as they were passed; given in the current local system and written
// back into the sheet's.
TEST_F(HostTest, ParagraphRecordReadAndWritten) {
    std::array<char, 50> in = paragraphRecord(4, -3, 30, 20, 6);
    put<uint32_t>(in.data(), 26, 1);
    put<uint32_t>(in.data(), 30, 0xA1B2C3D4u);
    ASSERT_NE(Paragraph(in.data()), 0u);
    TextLine(0x1000, 0, nullptr, "line");
    const uint32_t p = EndObj();
    ASSERT_NE(p, 0u);

    std::array<char, 50> out{};
    ASSERT_EQ(GetObjParam(p, out.data(), 50, -1), 50u);
    EXPECT_EQ(std::memcmp(out.data(), in.data(), 50), 0);

    // Moved, turned and its box changed through the record, in a local system shifted by (100,
    // 50): stored in the sheet's system, the bytes the host does not read kept.
    Mtr(100, 50, 0, 1);
    ASSERT_EQ(GetObjParam(p, out.data(), 50, -1), 50u);
    EXPECT_EQ(at<double>(out.data(), 2), 4 - 100);
    EXPECT_EQ(at<double>(out.data(), 10), -3 - 50);
    put<double>(out.data(), 2, 1);
    put<double>(out.data(), 10, 2);
    put<double>(out.data(), 18, 90);
    put<uint32_t>(out.data(), 26, 0);
    put<double>(out.data(), 34, 12);
    put<double>(out.data(), 42, 4);
    ASSERT_EQ(SetObjParam(p, out.data(), 50, -1), 1u);
    DeleteMtr();
    EXPECT_EQ(dumpOf(p), "paragraph 101 52 90 t0 box 12 4\n  line 0x1000 0 - \"line\"\n");
    std::array<char, 50> back{};
    ASSERT_EQ(GetObjParam(p, back.data(), 50, -1), 50u);
    EXPECT_EQ(at<double>(back.data(), 2), 101);
    EXPECT_EQ(at<double>(back.data(), 10), 52);
    EXPECT_EQ(at<double>(back.data(), 34), 12);
    EXPECT_EQ(at<uint32_t>(back.data(), 30), 0xA1B2C3D4u);

    // A place that is no number is refused and the paragraph stays.
    put<double>(out.data(), 2, std::nan(""));
    EXPECT_EQ(SetObjParam(p, out.data(), 50, -1), 0u);
    EXPECT_EQ(ReturnResult(), LR_BAD_ARGUMENT);
    ResultNULL();
    EXPECT_EQ(dumpOf(p), "paragraph 101 52 90 t0 box 12 4\n  line 0x1000 0 - \"line\"\n");
}
