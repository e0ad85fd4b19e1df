// The SVG picture: geometry turned into SVG's frame, styles, areas, what is drawn and what not.
#include "host/svg.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "fs/fs.h"
#include "host/format.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "hostio_fixture.h"
#include "scene.h"
#include "svg_lines.h"
#include "text/text.h"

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

// A file of this folder's data.
std::string data(const std::string& name) {
    return (std::filesystem::path(ORVW_SOURCE_DIR) / "tests/platform/hostio/data" / name).string();
}

// A picture without its point objects: the lines of their dots and of their rule taken out.
std::string withoutPoints(const std::string& svg) {
    std::string out;
    for (std::size_t at = 0; at < svg.size();) {
        const std::size_t end = std::min(svg.find('\n', at), svg.size() - 1) + 1;
        const std::string_view line(svg.data() + at, end - at);
        if (line.find("class=\"pt\"") == std::string_view::npos &&
            line.find(".pt {") == std::string_view::npos)
            out += line;
        at = end;
    }
    return out;
}

// The pictures of saved documents (data/pictures, of the documents in data/version1, made again
// by `limbor show DOC --svg FILE` when what the writer draws changes): the writer that hands a
// picture on as it makes it writes the same bytes, into a string and into a file. A print of
// them is the same page with no point object.
TEST_F(SvgTest, ASavedDocumentIsDrawnToTheSameBytesAsBeforeAndPrintedWithoutItsPoints) {
    for (const std::string name : {"scene", "demo"}) {
        SCOPED_TRACE(name);
        resetHost();
        const auto loaded = loadDocument(data("version1/" + name + ".lim"));
        ASSERT_TRUE(loaded) << loaded.error;
        const std::string before = fs::readFile(data("pictures/" + name + ".svg")).value_or("");
        ASSERT_NE(countElements(before, "<circle", "class=\"pt\""), 0u);
        EXPECT_EQ(svgOf(loaded.doc), before);
        ASSERT_TRUE(writeSvg(loaded.doc, file(name + ".svg")));
        EXPECT_EQ(fs::readFile(file(name + ".svg")).value_or(""), before);
        SvgOptions print;
        print.drawPoints = false;
        const std::string printed = svgOf(loaded.doc, print);
        EXPECT_EQ(printed, withoutPoints(before));
        EXPECT_EQ(printed.find("class=\"pt\""), std::string::npos);
        EXPECT_EQ(printed.find(".pt {"), std::string::npos);
    }
}

// A drawing of any size goes to the sink in pieces of about 64 KiB as it is made, and is never
// held whole; a sink that refuses a piece ends the writing, and a file whose write fails on the
// way stays as it was.
TEST_F(SvgTest, ALargeDrawingGoesOutInPiecesAndAFailedWriteLeavesTheOldFile) {
    for (int i = 0; i < 10000; ++i) LineSeg(i, 0, i, 10, 1);
    Macro(1);
    for (int i = 0; i < 10000; ++i) LineSeg(i, 20, i, 30, 2);
    EndObj();
    std::vector<std::size_t> pieces;
    std::string whole;
    ASSERT_TRUE(writeSvgTo(0, [&](std::string_view piece) {
        pieces.push_back(piece.size());
        whole += piece;
        return true;
    }));
    EXPECT_EQ(whole, svgOf(0));
    EXPECT_GT(whole.size(), 1000000u);
    EXPECT_GT(pieces.size(), 10u);
    EXPECT_LE(*std::max_element(pieces.begin(), pieces.end()), 65536u + 256u);

    int offered = 0;
    EXPECT_FALSE(writeSvgTo(0, [&](std::string_view) { return ++offered < 3; }));
    EXPECT_EQ(offered, 3);

    ASSERT_TRUE(fs::writeFileAtomic(file("old.svg"), "the old picture"));
    fs::failNextAtomicWriteAfter(200000);
    EXPECT_FALSE(writeSvg(0, file("old.svg")));
    EXPECT_EQ(fs::readFile(file("old.svg")).value_or(""), "the old picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file("")),
                            std::filesystem::directory_iterator()),
              1);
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

// The first text element of a picture as it is laid out: where it starts, the angle of its
// baseline, how wide it runs (its textLength times its horizontal scale), how it is adjusted to
// that length, its font size and its characters.
struct TextLaidOut {
    double x = 0, y = 0, angle = 0, length = 0, fontSize = 0;
    std::string adjust, space, text;
};
double numberAfter(const std::string& element, const std::string& key, double otherwise = 0) {
    const auto at = element.find(key);
    return at == std::string::npos ? otherwise : std::stod(element.substr(at + key.size()));
}
std::string wordAfter(const std::string& element, const std::string& key) {
    const auto at = element.find(key);
    if (at == std::string::npos) return "";
    return element.substr(at + key.size(), element.find('"', at + key.size()) - at - key.size());
}
TextLaidOut firstText(const std::string& svg) {
    TextLaidOut t;
    const auto at = svg.find("<text ");
    if (at == std::string::npos) return t;
    const std::string head = svg.substr(at, svg.find('>', at) - at);
    const auto translate = head.find("translate(");
    EXPECT_NE(translate, std::string::npos) << head;
    t.x = numberAfter(head, "translate(");
    t.y = numberAfter(head, ",", 0);
    t.angle = -numberAfter(head, "rotate(");
    t.length = numberAfter(head, "scale(", 1) * numberAfter(head, "textLength=\"");
    t.fontSize = numberAfter(head, "font-size=\"");
    t.adjust = wordAfter(head, "lengthAdjust=\"");
    t.space = wordAfter(head, "xml:space=\"");
    const auto body = svg.find('>', at) + 1;
    t.text = svg.substr(body, svg.find("</text>", body) - body);
    return t;
}

// A box given by its lower left corner (10, 20) puts the line's baseline on its bottom; a box
// given by its centre (the record's u32 at 26 set to 1) is the same box moved half its width
// left, and the line is set about its middle (the baseline half the text height below y). The
// line "12" is as long as the host measures it, 4.9 mm: aligned left it starts at the left
// indent, centred its middle is the box's, aligned right it ends at the right indent.
TEST_F(SvgTest, AParagraphWithABoxStandsInItInsideItsStylesIndents) {
    const struct Case {
        std::uint32_t centred;
        std::uint8_t align;
        double left, right, baseline;
    } cases[] = {{0, 0, 11, 15.9, 20},     {0, 2, 9.6, 14.5, 20},  {0, 1, 10.05, 14.95, 20},
                 {1, 0, 8.5, 13.4, 18.25}, {1, 2, 7.1, 12, 18.25}, {1, 1, 7.55, 12.45, 18.25}};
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
        SCOPED_TRACE(testing::Message() << c.centred << " " << int(c.align));
        const TextLaidOut t = firstText(svgOf(0));
        EXPECT_NEAR(t.x, c.left, 1e-4);
        EXPECT_NEAR(t.x + t.length, c.right, 1e-3);
        EXPECT_NEAR(-t.y, c.baseline, 1e-4);
    }
}

// Every text is as long in the picture as the host measures it, 0.7 x height x narrowing a
// character, with its glyphs stretched to that length and its blanks kept, whatever the font:
// a header that fits its table cell in the drawing fits it in the picture too. A turned text
// starts at its point and runs along its angle; a right-aligned paragraph line ends at its
// point.
TEST_F(SvgTest, EveryTextIsAsLongAsTheHostMeasuresIt) {
    const struct Case {
        const char* what;
        double height, narrowing, angle;
        const char* text;  // UTF-8
    } cases[] = {
        {"a connector table's header", 5, 1, 0, "Конт."},
        {"narrowed", 3.5, 0.6, 0, "DD1.1"},
        {"widened", 2.5, 1.5, 0, "K1"},
        {"turned a quarter", 5, 1, 90, "+24 В"},
        {"with blanks before, inside and after", 3.5, 1, 0, "  a  b  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetHost();
        const std::string text = plat::text::cp(c.text);
        Text(10, 20, c.angle, c.height, c.narrowing, 0, text.c_str());
        const TextLaidOut t = firstText(svgOf(0));
        EXPECT_NEAR(t.x, 10, 1e-4);
        EXPECT_NEAR(t.y, -20, 1e-4);
        EXPECT_NEAR(t.angle, c.angle, 1e-4);
        EXPECT_NEAR(t.length, 0.7 * c.height * c.narrowing * static_cast<double>(text.size()),
                    1e-3);
        EXPECT_NEAR(t.fontSize, c.height / 0.7, 1e-3) << "capitals as high as the text";
        EXPECT_EQ(t.adjust, "spacingAndGlyphs");
        EXPECT_EQ(t.space, "preserve");
        EXPECT_EQ(t.text, c.text);
    }
    // A paragraph line in a style of its own, aligned right at its point (no box).
    resetHost();
    std::uint8_t style[328] = {};
    const double height = 2.5, narrowing = 0.8;
    std::memcpy(style + 128, &height, 8);
    std::memcpy(style + 136, &narrowing, 8);
    style[284] = 2;
    const std::uint32_t number = AddStyle(3, style, sizeof style, 0);
    ASSERT_NE(number, 0u);
    unsigned char para[50] = {};
    const auto styleWord = static_cast<std::uint16_t>(number);
    const double x = 30, y = 40;
    std::memcpy(para, &styleWord, 2);
    std::memcpy(para + 2, &x, 8);
    std::memcpy(para + 10, &y, 8);
    Paragraph(para);
    ::TextLine(0x1000, 0, nullptr, "X1:12");
    EndObj();
    const TextLaidOut t = firstText(svgOf(0));
    EXPECT_NEAR(t.length, 0.7 * height * narrowing * 5, 1e-3);
    EXPECT_NEAR(t.x + t.length, x, 1e-3);
    EXPECT_EQ(t.text, "X1:12");
    // An empty text has no length to keep.
    resetHost();
    Text(0, 0, 0, 5, 1, 0, "");
    EXPECT_EQ(firstText(svgOf(0)).adjust, "");
}

}  // namespace
}  // namespace plat::host
