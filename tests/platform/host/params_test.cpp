// Object parameters in their byte layouts.
#include <array>
#include <cstring>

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
