// The SVG picture: geometry turned into SVG's frame, styles, areas, what is drawn and what not.
#include "host/svg.h"

#include <cstring>

#include "fs/fs.h"
#include "host/format.h"
#include "host/lapi2d5.h"
#include "hostio_fixture.h"
#include "scene.h"
#include "svg_lines.h"

namespace plat::host {
namespace {

using SvgTest = HostIoTest;

// The d attribute of the first arc path of a picture.
std::string firstArc(const std::string& svg) {
    const std::string key = "<path d=\"";
    const auto at = svg.find(key);
    if (at == std::string::npos) return "";
    return svg.substr(at + key.size(), svg.find('"', at + key.size()) - at - key.size());
}

// The CSS rule of line style n.
std::string rule(const std::string& svg, int n) {
    const std::string key = ".s" + std::to_string(n) + " {";
    const auto at = svg.find(key);
    return at == std::string::npos ? "" : svg.substr(at, svg.find('}', at) - at);
}

TEST_F(SvgTest, ArcsRunInTheirDirectionWithYTurnedOver) {
    struct Case {
        double a1, a2;
        int dir;
        const char* d;
    } cases[] = {
        // A quarter counter-clockwise from 0 to 90 degrees: up in the drawing, so to y = -10 in
        // SVG, as a negative-angle (sweep 0) small arc.
        {0, 90, 1, "M10 0 A10 10 0 0 0 0 -10"},
        // Clockwise from 0 to 90: three quarters the other way round.
        {0, 90, -1, "M10 0 A10 10 0 1 1 0 -10"},
        {90, 0, -1, "M0 -10 A10 10 0 0 1 10 0"},
        {180, 0, 1, "M-10 0 A10 10 0 0 0 10 0"},
        // Ends that meet make a full turn, drawn as two halves.
        {30, 390, 1, "M8.6603 -5 A10 10 0 0 0 -8.6603 5 A10 10 0 0 0 8.6603 -5 Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        resetHost();
        ArcByAngle(0, 0, 10, c.a1, c.a2, c.dir, 1);
        EXPECT_EQ(firstArc(svgOf(0)), c.d);
    }
    resetHost();
    ArcByPoint(0, 0, 10, 0, -10, -10, 0, -1, 1);  // from the bottom clockwise to the left
    EXPECT_EQ(firstArc(svgOf(0)), "M0 10 A10 10 0 0 1 -10 0");
}

TEST_F(SvgTest, LineStylesAreDrawnWithTheDocumentsWeightsAndDashes) {
    for (int s = 1; s <= 11; ++s) LineSeg(0, s, 10, s, s);
    const std::string svg = svgOf(0);
    const Document& d = *model().document();
    for (int s = 1; s <= 11; ++s) {
        SCOPED_TRACE(s);
        const std::string r = rule(svg, s);
        ASSERT_FALSE(r.empty());
        std::string width = "stroke-width: ";
        appendNum(width, d.lineStyles[s].weight);
        EXPECT_NE(r.find(width + ";"), std::string::npos) << r;
        EXPECT_EQ(r.find("stroke-dasharray") != std::string::npos, !d.lineStyles[s].dashes.empty())
            << r;
    }
    // What a drawing office expects of the system styles.
    EXPECT_NE(rule(svg, 1).find("stroke-width: 0.5;"), std::string::npos);
    EXPECT_NE(rule(svg, 7).find("stroke-width: 1;"), std::string::npos);
    for (int dashed : {3, 4, 8, 9, 10})
        EXPECT_NE(rule(svg, dashed).find("stroke-dasharray"), std::string::npos) << dashed;
    for (int solid : {1, 2, 5, 6, 7, 11})
        EXPECT_EQ(rule(svg, solid).find("stroke-dasharray"), std::string::npos) << solid;
    // Only the styles drawn get a rule.
    resetHost();
    LineSeg(0, 0, 1, 1, 4);
    EXPECT_TRUE(rule(svgOf(0), 1).empty());
    EXPECT_FALSE(rule(svgOf(0), 4).empty());
}

TEST_F(SvgTest, TheViewBoxIsTheBoundingRectangleWithAMargin) {
    LineSeg(0, 0, 100, 50, 1);
    Circle(100, 50, 10, 2);
    const std::string svg = svgOf(0);
    EXPECT_NE(svg.find("width=\"120mm\" height=\"70mm\" viewBox=\"-5 -65 120 70\""),
              std::string::npos)
        << svg;
    SvgOptions wide;
    wide.margin = 0;
    EXPECT_NE(svgOf(0, wide).find("viewBox=\"0 -60 110 60\""), std::string::npos);
}

TEST_F(SvgTest, HatchesAreLinesAtTheirAngleAndStepClippedToTheBoundary) {
    Hatch(0, 30, 2.5, 0, 0, 0);
    LineSeg(0, 0, 10, 0, 1);
    LineSeg(0, 10, 0, 0, 1);  // turned round: the boundary is chained end to end
    LineSeg(10, 0, 10, 10, 1);
    LineSeg(10, 10, 0, 10, 1);
    EndObj();
    const std::string svg = svgOf(0);
    EXPECT_NE(
        svg.find(
            "<pattern id=\"hatch1\" patternUnits=\"userSpaceOnUse\" width=\"2.5\" height=\"2.5\" "
            "patternTransform=\"rotate(-30)\">"),
        std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<path d=\"M0 0 L10 0 L10 -10 L0 -10 L0 0 Z\" fill=\"url(#hatch1)\""),
              std::string::npos)
        << svg;
    // The boundary itself is not drawn.
    EXPECT_EQ(svg.find("class=\"s1\""), std::string::npos);
}

TEST_F(SvgTest, AFillAroundACircleIsACircularArea) {
    lbColouring(0x00336699);
    Circle(0, 0, 2, 1);
    EndObj();
    EXPECT_NE(svgOf(0).find("<path d=\"M2 0 A2 2 0 0 0 -2 0 A2 2 0 0 0 2 0 Z\" fill=\"#996633\""),
              std::string::npos)
        << svgOf(0);
}

TEST_F(SvgTest, ObjectsOnALayerThatIsOffAreNotDrawn) {
    const Ref seg = LineSeg(0, 0, 10, 0, 1);
    const Ref hidden = model().addLayer(0, 9, "off", LayerOff);
    model().obj(seg).layer = 9;
    EXPECT_EQ(svgOf(0).find("<line "), std::string::npos);
    model().setLayerState(hidden, LayerOn);
    EXPECT_NE(svgOf(0).find("<line "), std::string::npos);
}

TEST_F(SvgTest, AMacroOrAGroupAloneAndNothingForAStranger) {
    LineSeg(100, 100, 200, 100, 1);
    const Ref macro = Macro(1);
    Circle(0, 0, 1, 1);
    EndObj();
    NewGroup(0);
    LineSeg(0, 0, 5, 0, 2);
    LineSeg(0, 0, 0, 5, 2);
    const Ref group = EndGroup();
    const std::string ofMacro = svgOf(macro);
    EXPECT_NE(ofMacro.find("<g class=\"macro\">"), std::string::npos);
    EXPECT_EQ(ofMacro.find("<line "), std::string::npos);
    EXPECT_NE(ofMacro.find("viewBox=\"-6 -6 12 12\""), std::string::npos) << ofMacro;
    const std::string ofGroup = svgOf(group);
    EXPECT_EQ(countElements(ofGroup, "<line "), 2u);
    EXPECT_TRUE(svgOf(987654).empty());
    EXPECT_FALSE(writeSvg(987654, file("x.svg")));
}

TEST_F(SvgTest, TheSameDrawingGivesTheSameBytes) {
    scene::drawEverything();
    const std::string first = svgOf(0);
    ASSERT_TRUE(writeSvg(0, file("scene.svg")));
    resetHost();
    scene::drawEverything();
    EXPECT_EQ(svgOf(0), first);
    EXPECT_EQ(fs::readFile(file("scene.svg")).value_or(""), first);
}

}  // namespace
}  // namespace plat::host

namespace plat::host {
namespace {

// The translate() of the first text element of a picture, and its anchor.
std::string firstText(const std::string& svg) {
    const auto at = svg.find("<text transform=\"translate(");
    if (at == std::string::npos) return "";
    const auto from = at + std::string("<text transform=\"translate(").size();
    std::string out = svg.substr(from, svg.find(')', from) - from);
    const auto anchor = svg.find("text-anchor=\"", at);
    if (anchor != std::string::npos && anchor < svg.find('>', at))
        out += " " + svg.substr(anchor + 13, svg.find('"', anchor + 13) - anchor - 13);
    return out;
}

// A box given by its lower left corner (10, 20) puts the line's baseline on its bottom; a box
// given by its centre (the record's u32 at 26 set to 1) is the same box moved half its width
// left, and the line is set about its middle (the baseline half the text height below y).
TEST_F(SvgTest, AParagraphWithABoxStandsInItInsideItsStylesIndents) {
    const struct Case {
        std::uint32_t centred;
        std::uint8_t align;
        const char* expected;
    } cases[] = {{0, 0, "11,-20"},     {0, 2, "14.5,-20 end"},  {0, 1, "12.5,-20 middle"},
                 {1, 0, "8.5,-18.25"}, {1, 2, "12,-18.25 end"}, {1, 1, "10,-18.25 middle"}};
    for (const Case& c : cases) {
        resetHost();
        std::uint8_t style[328] = {};
        const double height = 3.5, narrowing = 1, left = 1, right = 0.5;
        std::memcpy(style + 128, &height, 8);
        std::memcpy(style + 136, &narrowing, 8);
        style[284] = c.align;
        std::memcpy(style + 312, &left, 8);
        std::memcpy(style + 320, &right, 8);
        const std::uint32_t number = AddStyle(3, style, sizeof style, 0);
        ASSERT_NE(number, 0u);
        unsigned char para[50] = {};
        const auto styleWord = static_cast<std::uint16_t>(number);
        const double x = 10, y = 20, w = 5, h = 3.5;
        std::memcpy(para, &styleWord, 2);
        std::memcpy(para + 2, &x, 8);
        std::memcpy(para + 10, &y, 8);
        std::memcpy(para + 34, &w, 8);
        std::memcpy(para + 42, &h, 8);
        std::memcpy(para + 26, &c.centred, 4);
        Paragraph(para);
        ::TextLine(0x1000, 0, nullptr, "12");
        EndObj();
        EXPECT_EQ(firstText(svgOf(0)), c.expected) << c.centred << " " << int(c.align);
    }
}

}  // namespace
}  // namespace plat::host
