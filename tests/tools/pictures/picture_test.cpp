// The raster of the toolbar pictures: lines, areas and the fit into 16 x 16 with a margin,
// the Windows bitmap file, and the drawing read from what the host received.
#include "picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/session.h"
#include "slide_drawing.h"

namespace {

using namespace orvw::pictures;

std::uint32_t le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint32_t le16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

TEST(PictureFile, IsA16By16TwentyFourBitWindowsBitmapWithBottomUpRows) {
    Picture p;
    p.set(0, 0, {255, 0, 0});    // top left: red
    p.set(15, 15, {0, 0, 255});  // bottom right: blue
    p.set(3, 15, {1, 2, 3});
    const std::string b = bmpFile(p);
    ASSERT_EQ(b.size(), 54u + 16 * 48);
    EXPECT_EQ(b.substr(0, 2), "BM");
    struct Field {
        const char* what;
        std::size_t at;
        int bytes;
        std::uint32_t value;
    };
    // clang-format off
    const Field fields[] = {
        {"file size", 2, 4, 822},  {"reserved", 6, 4, 0},   {"pixels at", 10, 4, 54},
        {"info header", 14, 4, 40}, {"width", 18, 4, 16},   {"height (bottom-up)", 22, 4, 16},
        {"planes", 26, 2, 1},       {"bits", 28, 2, 24},    {"compression", 30, 4, 0},
        {"image size", 34, 4, 768}, {"colours used", 46, 4, 0},
    };
    // clang-format on
    for (const Field& f : fields)
        EXPECT_EQ(f.bytes == 4 ? le32(b, f.at) : le32(b, f.at) & 0xFFFF, f.value) << f.what;
    EXPECT_EQ(le16(b, 28), 24u);
    auto pixel = [&](int x, int row) {  // row 0 of the file is the bottom one; bytes B, G, R
        const std::size_t at =
            54 + static_cast<std::size_t>(row) * 48 + static_cast<std::size_t>(x) * 3;
        return std::vector<int>{static_cast<unsigned char>(b[at + 2]),
                                static_cast<unsigned char>(b[at + 1]),
                                static_cast<unsigned char>(b[at])};
    };
    EXPECT_EQ(pixel(0, 15), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(pixel(15, 0), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(pixel(3, 0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pixel(1, 0), (std::vector<int>{192, 192, 192}));
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{192, 192, 192}));
}

TEST(PictureRaster, BresenhamLinesIncludeBothEndsAndStayInside) {
    struct Case {
        int x0, y0, x1, y1;
        std::vector<std::pair<int, int>> pixels;
    };
    const Case cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {5, 5, 5, 5, {{5, 5}}},
        {2, 7, 2, 4, {{2, 4}, {2, 5}, {2, 6}, {2, 7}}},
        // Beyond the picture: the pixels inside are drawn, the others are left.
        {14, 0, 17, 0, {{14, 0}, {15, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0) + " - " +
                     std::to_string(c.x1) + "," + std::to_string(c.y1));
        Picture p;
        p.line(c.x0, c.y0, c.x1, c.y1, kInk);
        Picture want;
        for (auto [x, y] : c.pixels) want.set(x, y, kInk);
        EXPECT_EQ(p.rows(), want.rows());
    }
}

Shape lineOf(std::vector<Pt> pts) {
    return {Shape::Kind::Line, {std::move(pts)}, kInk};
}

TEST(PictureRaster, FitsTheDrawingWithAOnePixelMarginKeepingItsAspect) {
    const std::string g = "................";
    struct Case {
        const char* what;
        Drawing d;
        std::vector<std::string> rows;
    };
    std::vector<std::string> square(16, g), wide(16, g), filled(16, g), ring(16, g), level(16, g);
    for (int y = 1; y <= 14; ++y) square[static_cast<std::size_t>(y)] = ".#............#.";
    square[1] = square[14] = ".##############.";
    // A rectangle twice as wide as high: 14 pixels by 8 (13 * 4 / 8 = 6.5 between the
    // centres, centred between rows 4.25 and 10.75).
    for (int y = 4; y <= 11; ++y) wide[static_cast<std::size_t>(y)] = ".#............#.";
    wide[4] = wide[11] = ".##############.";
    for (int y = 1; y <= 14; ++y) filled[static_cast<std::size_t>(y)] = ".##############.";
    level[8] = ".##############.";
    // clang-format off
    const Case cases[] = {
        {"a square outline, in millimetres far from the origin",
         {{lineOf({{100, 50}, {104, 50}, {104, 54}, {100, 54}, {100, 50}})}}, square},
        {"a wide rectangle keeps its aspect",
         {{lineOf({{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}})}}, wide},
        {"a filled square", {{Shape{Shape::Kind::Area, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, kInk}}},
         filled},
        {"a level segment is centred", {{lineOf({{-5, 2}, {5, 2}})}}, level},
        {"nothing drawn: the bare ground", {}, std::vector<std::string>(16, g)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(render(c.d).rows(), c.rows);
    }
}

TEST(PictureRaster, YPointsUpAndAreasTakeTheirColour) {
    // A segment up the left and a red area at the top right.
    Drawing d;
    d.shapes.push_back(lineOf({{0, 0}, {0, 10}}));
    d.shapes.push_back({Shape::Kind::Area, {{{8, 8}, {10, 8}, {10, 10}, {8, 10}}}, {255, 0, 0}});
    const Picture p = render(d);
    for (int y = 1; y <= 14; ++y) EXPECT_EQ(p.at(1, y), kInk) << y;
    EXPECT_EQ(p.at(14, 1), (Rgb{255, 0, 0}));  // top right
    EXPECT_EQ(p.at(14, 14), kGround);          // bottom right
    EXPECT_EQ(p.at(0, 0), kGround);
}

// What the host received from a drawing in a temporary group, as the slide draws.
class HostDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::host::resetHost();
        ASSERT_NE(lbNewDocument(1, ""), 0u);
    }
    void TearDown() override { plat::host::resetHost(); }
};

TEST_F(HostDrawing, SegmentsCirclesArcsAndFillsInOrderTextsAndPointsLeftOut) {
    const std::uint32_t g = NewGroup(1);
    LineSeg(0, 0, 10, 0, 1);
    Text(0, 5, 0, 2.5, 1.0, 0, "C1");
    Circle(5, 5, 2, 1);
    PointObj(3, 3, 1);
    ArcByAngle(0, 0, 4, 0, 90, 1, 1);
    lbColouring(0x0000FF);  // red, as 0x00BBGGRR
    LineSeg(8, 8, 9, 8, 1);
    LineSeg(9, 8, 9, 9, 1);
    LineSeg(9, 9, 8, 8, 1);
    EndObj();
    Macro(1);
    LineSeg(-1, -1, -2, -2, 1);
    EndObj();
    EndGroup();

    const Drawing d = drawingOfGroup(plat::host::model(), g);
    ASSERT_EQ(d.shapes.size(), 5u);
    auto first = [&](std::size_t i) { return d.shapes[i].paths.at(0).front(); };
    auto last = [&](std::size_t i) { return d.shapes[i].paths.at(0).back(); };
    EXPECT_EQ(d.shapes[0].kind, Shape::Kind::Line);
    EXPECT_EQ(d.shapes[0].paths.at(0).size(), 2u);
    EXPECT_DOUBLE_EQ(last(0).x, 10);
    // The circle closes on itself, from its rightmost point.
    EXPECT_DOUBLE_EQ(first(1).x, 7);
    EXPECT_NEAR(last(1).x, 7, 1e-9);
    EXPECT_NEAR(last(1).y, 5, 1e-9);
    EXPECT_GE(d.shapes[1].paths.at(0).size(), 33u);
    // The arc runs counter-clockwise from 0 to 90 degrees.
    EXPECT_NEAR(first(2).x, 4, 1e-9);
    EXPECT_NEAR(last(2).x, 0, 1e-9);
    EXPECT_NEAR(last(2).y, 4, 1e-9);
    for (const Pt& p : d.shapes[2].paths.at(0)) EXPECT_GE(p.x, -1e-9);
    // The fill: one closed contour of its three sides, in its colour.
    EXPECT_EQ(d.shapes[3].kind, Shape::Kind::Area);
    EXPECT_EQ(d.shapes[3].colour, (Rgb{255, 0, 0}));
    ASSERT_EQ(d.shapes[3].paths.size(), 1u);
    EXPECT_EQ(d.shapes[3].paths[0].size(), 4u);
    // The macro gives its contents, once.
    EXPECT_DOUBLE_EQ(first(4).x, -1);
    EXPECT_DOUBLE_EQ(last(4).y, -2);
    ClearGroup(g);
}

TEST_F(HostDrawing, ASlideThatOnlyWritesATextGetsTheTextMark) {
    const std::uint32_t text = NewGroup(1);
    Macro(1);
    Text(0, 0, 0, 5.0, 1.0, 0, "Label");
    EndObj();
    EndGroup();
    const std::uint32_t point = NewGroup(1);
    PointObj(3, 3, 1);
    EndGroup();
    EXPECT_TRUE(drawingOfGroup(plat::host::model(), text).shapes.empty());
    EXPECT_TRUE(groupWritesText(plat::host::model(), text));
    EXPECT_FALSE(groupWritesText(plat::host::model(), point));
    // The mark: a T whose bar spans the picture's width and whose stem stands in its middle.
    const std::vector<std::string> rows = render(textMark()).rows();
    EXPECT_EQ(rows[1].substr(2, 12), "############");
    EXPECT_EQ(rows[8][8], '#');
    EXPECT_EQ(rows[8][3], '.');
    ClearGroup(text);
    ClearGroup(point);
}

TEST_F(HostDrawing, AnArcOfAFillBoundaryFollowsItsCircle) {
    const std::uint32_t g = NewGroup(1);
    lbColouring(0);
    // A half disc: the upper half circle of radius 5 and its diameter.
    ArcByAngle(0, 0, 5, 0, 180, 1, 1);
    LineSeg(-5, 0, 5, 0, 1);
    EndObj();
    EndGroup();
    const Drawing d = drawingOfGroup(plat::host::model(), g);
    ASSERT_EQ(d.shapes.size(), 1u);
    ASSERT_EQ(d.shapes[0].paths.size(), 1u);
    double top = -1;
    for (const Pt& p : d.shapes[0].paths[0]) {
        EXPECT_GE(p.y, -1e-9);
        EXPECT_NEAR(p.y > 1e-9 ? std::hypot(p.x, p.y) : 5.0, 5.0, 1e-9);
        top = std::max(top, p.y);
    }
    EXPECT_NEAR(top, 5, 1e-9);
    // Rendered: a filled half disc, its flat side at the bottom.
    const Picture p = render(d);
    EXPECT_EQ(p.rows()[11], ".##############.");
    EXPECT_EQ(p.at(8, 5), kInk);
    EXPECT_EQ(p.at(1, 5), kGround);
    ClearGroup(g);
}

}  // namespace
