// How the host lays texts out, read from what its picture writes: the host's text notation
// (stacked halves, fractions, special signs), a paragraph's items (lower indices, signs, lines),
// where a paragraph and a table's text stand, and the host's measure and extents of the same
// layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/svg.h"
#include "host_fixture.h"
#include "text/text.h"
#include "user/journal.h"

namespace {

// A text element of a picture: where its baseline starts (sheet coordinates), its font size,
// how long it runs (its textLength times its horizontal scale) and what it holds (UTF-8, as
// XML writes it).
struct Drawn {
    double x = 0, y = 0, fontSize = 0, length = 0;
    std::string text;
};

double numberAfter(const std::string& s, const std::string& key, double otherwise = 0) {
    const auto at = s.find(key);
    return at == std::string::npos ? otherwise : std::stod(s.substr(at + key.size()));
}

// The picture's lines that begin with `start` (after their indentation) and hold `holds`.
std::vector<std::string> elements(const std::string& svg, const std::string& start,
                                  const std::string& holds = "") {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < svg.size()) {
        const std::size_t end = std::min(svg.find('\n', at), svg.size());
        std::string line = svg.substr(at, end - at);
        at = end + 1;
        line.erase(0, line.find_first_not_of(' '));
        if (line.rfind(start, 0) == 0 && line.find(holds) != std::string::npos) out.push_back(line);
    }
    return out;
}

std::vector<Drawn> texts(const std::string& svg) {
    std::vector<Drawn> out;
    for (const std::string& e : elements(svg, "<text ")) {
        Drawn d;
        const std::string at = e.substr(e.find("translate(") + 10);
        std::size_t used = 0;
        d.x = std::stod(at, &used);
        d.y = -std::stod(at.substr(used + 1));
        d.fontSize = numberAfter(e, "font-size=\"");
        d.length = numberAfter(e, "scale(", 1) * numberAfter(e, "textLength=\"");
        const auto body = e.find('>') + 1;
        d.text = e.substr(body, e.find("</text>") - body);
        out.push_back(d);
    }
    return out;
}

std::string picture() {
    return plat::host::svgOf(0);
}

// A text style of the document of that height and narrowing, aligned as `align` says.
uint32_t textStyle(double height, double narrowing = 1.0, std::uint8_t align = 0) {
    std::uint8_t style[328] = {};
    std::memcpy(style + 128, &height, 8);
    std::memcpy(style + 136, &narrowing, 8);
    style[284] = align;
    return AddStyle(3, style, sizeof style, 0);
}

// Opens a paragraph without a box at (x, y) in `style`.
void paragraphAt(double x, double y, uint32_t style) {
    unsigned char record[50] = {};
    const auto word = static_cast<std::uint16_t>(style);
    std::memcpy(record, &word, 2);
    std::memcpy(record + 2, &x, 8);
    std::memcpy(record + 10, &y, 8);
    ASSERT_NE(Paragraph(record), 0u);
}

// Characters of height h, each 0.7 x h wide (narrowing 1).
double cells(double n, double h) {
    return 0.7 * h * n;
}

void expectText(const Drawn& d, double x, double y, double height, double length,
                const std::string& text) {
    EXPECT_NEAR(d.x, x, 1e-3) << text;
    EXPECT_NEAR(d.y, y, 1e-3) << text;
    EXPECT_NEAR(d.fontSize, height / 0.7, 1e-3) << text << ": capitals as high as the text";
    EXPECT_NEAR(d.length, length, 1e-3 + 1e-4 * length) << text;
    EXPECT_EQ(d.text, text);
}

using TextLayoutTest = HostTest;

// Each sign of the host's table is drawn as its glyph, as long as the glyph's characters, at
// the place of its item in a paragraph, followed by the item's text; the notation "&NN" of a
// text draws the same sign.
TEST_F(TextLayoutTest, TheHostsSpecialSignsAreDrawnAsTheirGlyphs) {
    const struct Case {
        std::int32_t number;
        const char* glyph;  // as the picture holds it
        double characters;
    } cases[] = {{1, "°", 1},   {4, "×", 1},  {41, "I", 1},  {42, "II", 2},  {43, "III", 3},
                 {44, "IV", 2}, {45, "V", 1}, {46, "VI", 2}, {47, "VII", 3}, {48, "VIII", 4},
                 {49, "IX", 2}, {50, "X", 1}, {54, "Δ", 1},  {60, "φ", 1},   {68, "&amp;", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        plat::host::resetHost();
        lbNewDocument(1, "");
        const uint32_t style = textStyle(3.5);
        paragraphAt(10, 20, style);
        TextLine(0x1011, 5, &c.number, "t");
        EndObj();
        const std::string code =
            "&" + std::string(c.number < 10 ? "0" : "") + std::to_string(c.number);
        Text(10, 40, 0, 5, 1, 0, (code + "C").c_str());
        const std::vector<Drawn> d = texts(picture());
        ASSERT_EQ(d.size(), 4u);
        expectText(d[0], 10, 20, 3.5, cells(c.characters, 3.5), c.glyph);
        expectText(d[1], 10 + cells(c.characters, 3.5), 20, 3.5, cells(1, 3.5), "t");
        expectText(d[2], 10, 40, 5, cells(c.characters, 5), c.glyph);
        expectText(d[3], 10 + cells(c.characters, 5), 40, 5, cells(1, 5), "C");
    }
}

// A paragraph's items as the library writes them: a text followed by its lower index, a sign
// alone followed by one, a text followed by the degree sign, the sign Δ before "t". A lower
// index follows the item before it at 0.6 of its height, its baseline 0.3 of the height lower.
TEST_F(TextLayoutTest, ALowerIndexAndASignFollowTheItemBeforeThem) {
    const uint32_t style = textStyle(3.5);
    const std::int32_t phi = 60, degree = 1, delta = 54;
    paragraphAt(2, 1, style);
    TextLine(0x1000, 0, nullptr, "f");
    TextLine(5, 0, nullptr, "1");
    EndObj();
    paragraphAt(6.5, -4, style);
    TextLine(0x1011, 5, &phi, "");
    TextLine(5, 0, nullptr, "2");
    EndObj();
    paragraphAt(0, 10, style);
    TextLine(0x1000, 0, nullptr, "t");
    TextLine(17, 5, &degree, "");
    EndObj();
    paragraphAt(3.5, -4, style);
    TextLine(0x1011, 5, &delta, "t");
    EndObj();
    const std::vector<Drawn> d = texts(picture());
    ASSERT_EQ(d.size(), 8u);
    const double cell = cells(1, 3.5), small = 0.6 * 3.5;
    expectText(d[0], 2, 1, 3.5, cell, "f");
    expectText(d[1], 2 + cell, 1 - 0.3 * 3.5, small, cells(1, small), "1");
    expectText(d[2], 6.5, -4, 3.5, cell, "φ");
    expectText(d[3], 6.5 + cell, -4 - 0.3 * 3.5, small, cells(1, small), "2");
    // The index stays inside a 12 mm box about y = 0 whose lower side is at -6.
    EXPECT_GT(d[3].y, -6);
    expectText(d[4], 0, 10, 3.5, cell, "t");
    expectText(d[5], cell, 10, 3.5, cell, "°");
    expectText(d[6], 3.5, -4, 3.5, cell, "Δ");
    expectText(d[7], 3.5 + cell, -4, 3.5, cell, "t");
}

// A paragraph without a box stands as a text does: its first line on its baseline at the
// paragraph's point, where the line starts, its middle or its end as the style aligns it; a
// second line item goes 1.2 heights below. Items without a text and without a sign draw
// nothing, but a line of its own still takes its place.
TEST_F(TextLayoutTest, AParagraphWithoutABoxStandsOnItsFirstBaseline) {
    const struct Case {
        std::uint8_t align;
        double firstStart, secondStart;
    } cases[] = {{0, 10, 10},
                 {1, 10 - cells(1.5, 5), 10 - cells(1, 5)},
                 {2, 10 - cells(3, 5), 10 - cells(2, 5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.align));
        plat::host::resetHost();
        lbNewDocument(1, "");
        paragraphAt(10, 20, textStyle(5, 1, c.align));
        TextLine(0x1000, 0, nullptr, "abc");
        TextLine(0x1000, 0, nullptr, "");
        TextLine(0x1000, 0, nullptr, "de");
        EndObj();
        const std::vector<Drawn> d = texts(picture());
        ASSERT_EQ(d.size(), 2u);
        expectText(d[0], c.firstStart, 20, 5, cells(3, 5), "abc");
        expectText(d[1], c.secondStart, 20 - 2 * 1.2 * 5, 5, cells(2, 5), "de");
    }
}

// The host's notation in a text: a over b at 0.6 of the height, both from where the notation
// stands; a fraction centres its halves and draws its line between them; a blank after "$"
// keeps an upper half that begins with "d"; signs stand within the text and within a half; what
// is no notation is drawn as typed.
TEST_F(TextLayoutTest, TheNotationIsDrawnAsTheHostInterpretsIt) {
    const double h = 5, s = 0.6 * h, up = 20 + 0.6 * h, down = 20 - 0.2 * h;
    const struct Case {
        const char* text;
        std::vector<Drawn> drawn;  // x, y, font height (not size), length, text
        int rules;                 // fraction lines
    } cases[] = {
        {"$10;5$", {{10, up, s, cells(2, s), "10"}, {10, down, s, cells(1, s), "5"}}, 0},
        {"$d1;2$", {{10, up, s, cells(1, s), "1"}, {10, down, s, cells(1, s), "2"}}, 1},
        {"$d10;5$",
         {{10, up, s, cells(2, s), "10"}, {10 + cells(0.5, s), down, s, cells(1, s), "5"}},
         1},
        {"$ dB;5$", {{10, up, s, cells(2, s), "dB"}, {10, down, s, cells(1, s), "5"}}, 0},
        {"$ddB;5$",
         {{10, up, s, cells(2, s), "dB"}, {10 + cells(0.5, s), down, s, cells(1, s), "5"}},
         1},
        {"220$+30;-10$%",
         {{10, 20, h, cells(3, h), "220"},
          {10 + cells(3, h), up, s, cells(3, s), "+30"},
          {10 + cells(3, h), down, s, cells(3, s), "-10"},
          {10 + cells(3, h) + cells(3, s), 20, h, cells(1, h), "%"}},
         0},
        {"&01", {{10, 20, h, cells(1, h), "°"}}, 0},
        {"220 &01C",
         {{10, 20, h, cells(4, h), "220 "},
          {10 + cells(4, h), 20, h, cells(1, h), "°"},
          {10 + cells(5, h), 20, h, cells(1, h), "C"}},
         0},
        {"$&43;&01$", {{10, up, s, cells(3, s), "III"}, {10, down, s, cells(1, s), "°"}}, 0},
        {"$10", {{10, 20, h, cells(3, h), "$10"}}, 0},
        {"a$b", {{10, 20, h, cells(3, h), "a$b"}}, 0},
        {"$x;y", {{10, 20, h, cells(4, h), "$x;y"}}, 0},
        {"R&1 & &&", {{10, 20, h, cells(8, h), "R&amp;1 &amp; &amp;&amp;"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        plat::host::resetHost();
        lbNewDocument(1, "");
        Text(10, 20, 0, h, 1, 0, c.text);
        const std::string svg = picture();
        const std::vector<Drawn> d = texts(svg);
        ASSERT_EQ(d.size(), c.drawn.size());
        for (std::size_t k = 0; k < d.size(); ++k)
            expectText(d[k], c.drawn[k].x, c.drawn[k].y, c.drawn[k].fontSize, c.drawn[k].length,
                       c.drawn[k].text);
        const auto rules = elements(svg, "<line ", "stroke=\"#000000\"");
        ASSERT_EQ(rules.size(), static_cast<std::size_t>(c.rules));
        if (c.rules) {
            // At half the height, as long as the longer half, a tenth of the height thick.
            const double longer = std::max(d[0].length, d[1].length);
            EXPECT_NEAR(numberAfter(rules[0], "x1=\""), 10, 1e-3);
            EXPECT_NEAR(numberAfter(rules[0], "x2=\""), 10 + longer, 1e-3);
            EXPECT_NEAR(-numberAfter(rules[0], "y1=\""), 20 + 0.5 * h, 1e-3);
            EXPECT_NEAR(-numberAfter(rules[0], "y2=\""), 20 + 0.5 * h, 1e-3);
            EXPECT_NEAR(numberAfter(rules[0], "stroke-width=\""), 0.1 * h, 1e-3);
        }
    }
}

// A sign number the host lacks takes one character's place as a red box crossed from corner to
// corner, the text going on after it, and the picture's writing says so in the journal.
TEST_F(TextLayoutTest, ASignTheHostLacksIsACrossedBoxAndAJournalLine) {
    plat::user::journal().clear();
    Text(10, 20, 0, 5, 1, 0, "a&77b");
    const std::int32_t unknown = 99;
    paragraphAt(0, 0, textStyle(2.5));
    TextLine(0x1011, 5, &unknown, "x");
    EndObj();
    const std::string svg = picture();
    const std::vector<Drawn> d = texts(svg);
    ASSERT_EQ(d.size(), 3u);
    expectText(d[0], 10, 20, 5, cells(1, 5), "a");
    expectText(d[1], 10 + 2 * cells(1, 5), 20, 5, cells(1, 5), "b");
    expectText(d[2], cells(1, 2.5), 0, 2.5, cells(1, 2.5), "x");
    const auto marks = elements(svg, "<path ", "stroke=\"#ff0000\"");
    ASSERT_EQ(marks.size(), 2u);
    // The box of the first: from (13.5, 20) to (17, 25), y turned over in the picture.
    EXPECT_NE(marks[0].find("d=\"M13.5 -20 L17 -20 L17 -25 L13.5 -25 Z M13.5 -20 L17 -25 M17 "
                            "-20 L13.5 -25\""),
              std::string::npos)
        << marks[0];
    EXPECT_NE(marks[1].find("d=\"M0 0 L1.75 0 L1.75 -2.5 L0 -2.5 Z"), std::string::npos)
        << marks[1];
    const auto& lines = plat::user::journal().lines();
    const std::vector<std::string> expected = {
        "host: the host has no special sign 77: drawn as a crossed box at 13.5 20",
        "host: the host has no special sign 99: drawn as a crossed box at 0 0"};
    for (const std::string& e : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << e;
}

// A text drawn inside a table object stands in its cell: centred on its point, along its
// baseline and across its height. The same text outside a table starts at its point.
TEST_F(TextLayoutTest, ATablesTextIsCentredOnItsPoint) {
    Table();
    LineSeg(0, 0, 30, 0, 1);
    Text(15, -36, 0, 5, 1, 0, "1-2");
    Text(45, -20, 0, 5, 1, 0, "$10;5$");
    EndObj();
    Text(15, -36, 0, 5, 1, 0, "1-2");
    const std::vector<Drawn> d = texts(picture());
    ASSERT_EQ(d.size(), 4u);
    expectText(d[0], 15 - cells(1.5, 5), -36 - 2.5, 5, cells(3, 5), "1-2");
    // The stack reaches from 0.2 of its height below its baseline to 1.2 above it.
    const double s = 0.6 * 5, middle = 0.5 * 5;
    expectText(d[1], 45 - cells(1, s), -20 - middle + 0.6 * 5, s, cells(2, s), "10");
    expectText(d[3], 15, -36, 5, cells(3, 5), "1-2");
}

// The host measures what it draws: GetTextLength of a text in the notation is the length of
// its layout (a stack as long as its longer half, a sign as its glyph's characters), not of
// the characters typed.
TEST_F(TextLayoutTest, GetTextLengthMeasuresTheLayout) {
    const double h = 5;
    const uint32_t style = textStyle(h, 0.8);
    const double s = 0.6 * h;
    const struct Case {
        const char* text;
        double length;  // at narrowing 1
    } cases[] = {
        {"$10;5$", cells(2, s)},   {"$d1;2$", cells(1, s)},
        {"$ dB;5$", cells(2, s)},  {"&01", cells(1, h)},
        {"220 &01C", cells(6, h)}, {"$+30;-10$%", cells(3, s) + cells(1, h)},
        {"&48", cells(4, h)},      {"&77", cells(1, h)},
        {"$10", cells(3, h)},      {"plain", cells(5, h)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetTextLength(c.text, style), 0.8 * c.length, 1e-9) << c.text;
}

// The extent of a text, which pointing and selection go by too, is the box its drawing takes:
// a stack reaches above and below the text's height, a lower index below the baseline, a
// table's text lies about its point.
TEST_F(TextLayoutTest, ATextsExtentIsTheBoxItsDrawingTakes) {
    const uint32_t style = textStyle(3.5);
    const uint32_t stack = Text(10, 20, 0, 5, 1, 0, "$10;5$");
    paragraphAt(2, 1, style);
    TextLine(0x1000, 0, nullptr, "f");
    TextLine(5, 0, nullptr, "1");
    const uint32_t indexed = EndObj();
    Table();
    const uint32_t cell = Text(15, -36, 0, 5, 1, 0, "1-2");
    EndObj();
    const struct Case {
        uint32_t object;
        double x1, y1, x2, y2;
    } cases[] = {
        {stack, 10, 19, 10 + cells(2, 3), 26},
        {indexed, 2, 1 - 1.05, 2 + cells(1, 3.5) + cells(1, 2.1), 4.5},
        {cell, 15 - cells(1.5, 5), -38.5, 15 + cells(1.5, 5), -33.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        double r[4] = {};
        ASSERT_NE(GetObjGabaritRect(c.object, r), 0u);
        EXPECT_NEAR(r[0], c.x1, 1e-9);
        EXPECT_NEAR(r[1], c.y1, 1e-9);
        EXPECT_NEAR(r[2], c.x2, 1e-9);
        EXPECT_NEAR(r[3], c.y2, 1e-9);
    }
    // Pointing at the stack's upper half, above the text's own height, finds it.
    EXPECT_EQ(lbGetObjNearPoint(11, 25.5, 0.1), stack);
}

}  // namespace
