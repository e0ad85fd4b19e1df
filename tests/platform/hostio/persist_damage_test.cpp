// A damaged document file fails cleanly: the first bad line is named and nothing is left of
// the half-read document. A file the host writes now shows where it ends: cut short anywhere,
// it is refused at the line where it ends.
#include <algorithm>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "host/persist.h"
#include "hostio_fixture.h"
#include "scene.h"
#include "text/text.h"

namespace plat::host {
namespace {

using PersistDamageTest = HostIoTest;

const std::string kHead = "limbor-document 1 sheet\n";

// Lines count from 1. A line of 0 means no line is to blame, as when the text holds nothing but
// blanks and comments.
struct Damage {
    const char* what;
    std::string text;
    int line;
};

TEST_F(PersistDamageTest, TheFirstBadLineIsNamed) {
    // Each line number follows from counting the text. In the last case the header is 1, the layer
    // 2, the macro 3 and the segment 4, so the circle with a bad radius is named as 5. For wrong
    // nesting the line named is the one that stands too deep or oddly indented, not its parent.
    const Damage cases[] = {
        {"empty file", "", 0},
        {"comments only", "# nothing\n\n", 0},
        {"no header", "seg 0 0 1 1 s1\n", 1},
        {"newer format", "limbor-document 4 sheet\n", 1},
        {"unknown type", "limbor-document 1 poster\n", 1},
        {"second header", kHead + kHead, 2},
        {"a number short", kHead + "seg 0 0 1 s1\n", 2},
        {"not a number", kHead + "seg 0 0 1 x s1\n", 2},
        {"no such line style", kHead + "seg 0 0 1 1 s99\n", 2},
        {"line style 0", kHead + "circle 0 0 1 s0\n", 2},
        {"no such layer", kHead + "circle 0 0 1 s1 l7\n", 2},
        {"arc direction 0", kHead + "arc 0 0 1 0 90 0 s1\n", 2},
        {"open quote", kHead + "text 0 0 0 3.5 1 0 t0 \"open\n", 2},
        {"bad escape", kHead + "text 0 0 0 3.5 1 0 t0 \"a\\q\"\n", 2},
        {"unknown keyword", kHead + "bogus 1\n", 2},
        {"title-block line without its column", kHead + "stamp\n", 2},
        {"title-block line with a bare word", kHead + "stamp 3 word\n", 2},
        {"short text style", kHead + "textstyle 0 00ff\n", 2},
        {"text style gap", kHead + "textstyle 5 " + std::string(656, '0') + "\n", 2},
        {"odd indentation", kHead + "macro 1\n   seg 0 0 1 1 s1\n", 3},
        {"tab indentation", kHead + "macro 1\n\tseg 0 0 1 1 s1\n", 3},
        {"skipped level", kHead + "macro 1\n    seg 0 0 1 1 s1\n", 3},
        {"under a primitive", kHead + "seg 0 0 1 1 s1\n  seg 0 0 1 1 s1\n", 3},
        {"bad block hex", kHead + "macro 1\n  params 1 2 \"a\" \"b\" 0z\n", 3},
        {"two blocks",
         kHead + "macro 1\n  params 1 2 \"a\" \"b\" 00\n  params 1 2 \"a\" \"b\" 00\n", 4},
        {"row of the wrong size",
         kHead + "point 0 0 s0\n  attr 5 \"l\" 76\n    col \"A\" 2\n    row 0102030405\n", 5},
        {"row of an attribute without columns",
         kHead + "point 0 0 s0\n  attr 5 \"l\" 76\n    row 0102\n", 4},
        {"column after a row",
         kHead +
             "point 0 0 s0\n  attr 5 \"l\" 76\n    col \"A\" 2\n    row 0102\n    col \"B\" 2\n",
         6},
        {"spline point under a macro", kHead + "macro 1\n  np 0 0 1\n", 3},
        {"good lines, then a bad one",
         kHead + "layer 250 2 \"x\"\nmacro 1\n  seg 0 0 1 1 s1 l250\n  circle 0 0 -\n", 5},
    };
    // An open document that must still be current after each refusal: the reader may not switch to
    // a document it then gives up.
    const Ref current = model().newDocument(DocType::Sheet, "keep");
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t docs = model().documents().size();
        const LoadResult r = parseDocument(c.text);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.line, c.line) << r.error;
        EXPECT_FALSE(r.error.empty());
        // Counted afresh before each case, so a half-read document that stayed in the model shows
        // up at the case that left it.
        EXPECT_EQ(model().documents().size(), docs);
        EXPECT_EQ(model().currentDocument(), current);
    }
}

// A text the reader refuses: the line it names and what it says of it.
struct Refusal {
    const char* what;
    std::string text;
    int line;
    const char* error;
};

// Checks line and message in full, so a change of wording in the reader has to be made in these
// tables too. Checks go on after a failure, with the case named by the trace.
void expectRefused(std::span<const Refusal> cases) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult r = parseDocument(c.text);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.error, c.error);
    }
}

// A line that repeats one read well before fails where it stands as any other line there does.
TEST_F(PersistDamageTest, ARepeatedLineFailsWhereItDoesNotFit) {
    // Version 2 is needed for the run "(1)", one zero byte, which a version 1 file may not hold.
    const std::string head = "limbor-document 2 sheet\n";
    const std::string point =
        "point 0 0 s0\n  attr 5 \"l\" 76\n    col \"A\" 2\n    col \"B\" 1\n    row 0102(1)\n";
    // Two lines, so after the header and two macros the next line is 6.
    const std::string macro = "macro 1\n  params 1 2 \"a\" \"b\" 00\n";
    const Refusal cases[] = {
        {"a column after a row", head + point + point + "    col \"A\" 2\n", 12,
         "an attribute's columns come before its rows"},
        {"a column under a column",
         head + point + "point 1 0 s0\n  attr 5 \"l\" 76\n    col \"A\" 2\n      col \"B\" 1\n", 10,
         "nothing may stand under the line above"},
        {"an attribute under a column",
         head + point + "point 1 0 s0\n  attr 5 \"l\" 76\n    col \"A\" 2\n      attr 5 \"l\" 76\n",
         10, "nothing may stand under the line above"},
        {"an attribute under an attribute",
         head + point + "point 1 0 s0\n  attr 5 \"l\" 76\n    attr 5 \"l\" 76\n", 9,
         "an attribute holds only \"col\" and \"row\" lines"},
        {"an attribute at the top", head + point + "attr 5 \"l\" 76\n", 7, "unknown line: attr"},
        {"a row of the columns before, under fewer columns",
         head + point + "point 1 0 s0\n  attr 5 \"l\" 76\n    col \"A\" 2\n    row 0102(1)\n", 10,
         "a row of 3 bytes where the columns make 2"},
        {"a second block", head + macro + macro + "  params 1 2 \"a\" \"b\" 00\n", 6,
         "an object has one \"params\" line"},
        {"a block under a block", head + macro + macro + "    params 1 2 \"a\" \"b\" 00\n", 6,
         "nothing may stand under the line above"},
    };
    expectRefused(cases);
}

// Lines that repeat one read before read to what that one read, and lines that differ from it
// to what they say, in whatever order they come.
TEST_F(PersistDamageTest, RepeatedLinesReadAsTheOnesTheyRepeat) {
    // Macros 1, 2 and 4 share one params line and macro 3 differs. Macro 2's attribute has columns
    // of 2 and 4 bytes, so its row is five bytes and one zero. The last point has the same
    // attribute twice, the first without rows: the two must stay separate although their lines are
    // equal.
    const std::string text =
        "limbor-document 2 sheet\n"
        "macro 1\n  params 1 2 \"f\" \"Библиотека\" 0102\n"
        "  point 0 0 s0\n    attr 5 \"l\" 76\n      col \"A\" 2\n      col \"B\" 1\n"
        "      row 0102(1)\n"
        "macro 1\n  params 1 2 \"f\" \"Библиотека\" 0102\n"
        "  point 1 0 s0\n    attr 6 \"m\" 1 2\n      col \"A\" 2\n      col \"C\" 4\n"
        "      row 0304050607(1)\n"
        "macro 1\n  params 3 4 \"g\" \"h\" 0a\n"
        "  point 2 0 s0\n    attr 5 \"l\" 76\n      col \"A\" 2\n      col \"B\" 1\n"
        "      row 0809(1)\n"
        "macro 1\n  params 1 2 \"f\" \"Библиотека\" 0102\n"
        "  point 3 0 s0\n    attr 5 \"l\" 76\n      col \"A\" 2\n      col \"B\" 1\n"
        "    attr 5 \"l\" 76\n      col \"A\" 2\n      col \"B\" 1\n      row 0a0b0c\n";
    const LoadResult r = parseDocument(text);
    ASSERT_TRUE(r) << r.line << ": " << r.error;
    const Model& m = model();
    const std::vector<Ref>& macros = m.document(r.doc)->objects;
    ASSERT_EQ(macros.size(), 4u);
    struct Want {
        std::uint32_t element;
        std::int32_t mode;
        std::string file, name;
        std::vector<std::uint8_t> block;
    };
    // The file is UTF-8 and the model keeps code-page text, so expected Russian names go through
    // text::cp.
    const Want params[] = {{1, 2, "f", text::cp("Библиотека"), {1, 2}},
                           {1, 2, "f", text::cp("Библиотека"), {1, 2}},
                           {3, 4, "g", "h", {10}},
                           {1, 2, "f", text::cp("Библиотека"), {1, 2}}};
    struct Attr {
        std::uint32_t type;
        std::string library;
        std::vector<std::uint32_t> keys;
        std::vector<AttrColumn> columns;
        std::vector<std::vector<std::uint8_t>> rows;
    };
    const std::vector<AttrColumn> ab = {{"A", 2}, {"B", 1}};
    // One list per macro, holding the attributes of its point in file order. The run (1) shows as
    // the last 0 of a row.
    const std::vector<std::vector<Attr>> attrs = {
        {{5, "l", {76}, ab, {{1, 2, 0}}}},
        {{6, "m", {1, 2}, {{"A", 2}, {"C", 4}}, {{3, 4, 5, 6, 7, 0}}}},
        {{5, "l", {76}, ab, {{8, 9, 0}}}},
        {{5, "l", {76}, ab, {}}, {5, "l", {76}, ab, {{10, 11, 12}}}},
    };
    for (std::size_t k = 0; k < macros.size(); ++k) {
        SCOPED_TRACE(k);
        const MacroParams& p = *m.findExtra(macros[k])->macroParams;
        EXPECT_EQ(p.elementId, params[k].element);
        EXPECT_EQ(p.mode, params[k].mode);
        EXPECT_EQ(p.libraryFile, params[k].file);
        EXPECT_EQ(p.libraryName, params[k].name);
        EXPECT_EQ(p.block, params[k].block);
        const Ref point = m.children(macros[k]).at(0);
        std::size_t n = 0;
        for (Ref a : m.attributesOf(point)) {
            // Stops before reading past the expected list if there are too many attributes; the
            // count after the loop catches too few.
            ASSERT_LT(n, attrs[k].size());
            const Attr& want = attrs[k][n++];
            const Attribute& at = *m.attribute(a);
            EXPECT_EQ(at.type(), want.type);
            EXPECT_EQ(at.library(), want.library);
            EXPECT_EQ(std::vector<std::uint32_t>(at.keys().begin(), at.keys().end()), want.keys);
            EXPECT_EQ(at.columns(), want.columns);
            ASSERT_EQ(at.rowCount(), want.rows.size());
            for (std::size_t row = 0; row < want.rows.size(); ++row)
                EXPECT_EQ(at.row(row), want.rows[row]);
        }
        EXPECT_EQ(n, attrs[k].size());
    }
}

// Every cut of a file the host wrote, between two lines, within a line (a number, a text, a
// record, the header, the end mark) or just before the last line feed, is refused at the line
// where the file ends, and leaves nothing behind.
TEST_F(PersistDamageTest, AFileCutAnywhereIsRefusedAtTheLineWhereItEnds) {
    scene::drawEverything();
    const std::string whole = documentText(0);
    // The uncut text must read, or the refusals below would prove nothing. The document it gives
    // stays open, so the count is taken after it.
    ASSERT_TRUE(parseDocument(whole, {}, false));
    const std::size_t header = whole.find('\n') + 1;
    const std::size_t docs = model().documents().size();
    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
        const std::string_view part = std::string_view(whole).substr(0, cut);
        const LoadResult r = parseDocument(part, {}, false);
        ASSERT_FALSE(r) << "cut at byte " << cut << " of " << whole.size() << " read";
        const auto line = 1 + std::count(part.begin(), part.end(), '\n');
        ASSERT_EQ(r.line, line) << "cut at byte " << cut << ": " << r.error;
        // Inside the header line the text may fail for another reason, so only the line is checked
        // there.
        if (cut >= header) {
            ASSERT_NE(r.error.find("cut short"), std::string::npos) << "cut at " << cut;
        }
        ASSERT_EQ(model().documents().size(), docs);
    }
}

// The end mark is the file's last line, standing alone and unindented.
TEST_F(PersistDamageTest, NothingFollowsTheEndOfTheDocument) {
    const std::string head = "limbor-document 3 sheet\nseg 0 0 1 1 s1\n";
    const std::string end = "end-of-document\n";
    const Refusal cases[] = {
        {"a blank line after it", head + end + "\n", 4,
         "nothing may follow the end of the document"},
        {"a comment after it", head + end + "# more\n", 4,
         "nothing may follow the end of the document"},
        {"an object after it", head + end + "seg 0 0 1 1 s1\n", 4,
         "nothing may follow the end of the document"},
        {"twice", head + end + end, 4, "nothing may follow the end of the document"},
        {"with a word", head + "end-of-document 2\n", 3, "expected: end-of-document"},
        {"indented", head + "macro 1\n  end-of-document\n", 4,
         "\"end-of-document\" stands unindented"},
        {"in a file of version 2", "limbor-document 2 sheet\n" + end, 2,
         "unknown line: end-of-document"},
        {"missing", head, 3,
         "the document is cut short: the file ends before its last line \"end-of-document\""},
        {"without its line feed", head + "end-of-document", 3,
         "the file ends within this line: the document is cut short"},
    };
    expectRefused(cases);
    // A carriage return before the line feed does not spoil the end mark, and the mark adds no
    // object: the segment is the only one.
    const LoadResult whole = parseDocument(head + "end-of-document\r\n");
    ASSERT_TRUE(whole) << whole.line << ": " << whole.error;
    EXPECT_EQ(model().document(whole.doc)->objects.size(), 1u);
}

TEST_F(PersistDamageTest, AMissingFileFailsWithoutALine) {
    const LoadResult r = loadDocument(file("none.lim"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.line, 0);
}

TEST_F(PersistDamageTest, RandomDamageNeverCrashesAndLeavesNothingBehind) {
    scene::drawEverything();
    const std::string good = documentText(0);
    const std::size_t lines = static_cast<std::size_t>(std::count(good.begin(), good.end(), '\n'));
    const std::size_t docs = model().documents().size();
    // mt19937 gives the same numbers for a seed on every platform, so a failing round comes back
    // on the next run.
    std::mt19937 rng(20261218);
    const std::string alphabet = "0123456789 -.\"\\xstl\n#ez";
    for (int round = 0; round < 400; ++round) {
        std::string bad = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
        // A cut at 0 can empty the text, and the remainder by a size of 0 would be undefined.
        for (int e = 0; e < edits && !bad.empty(); ++e) {
            const std::size_t at = rng() % bad.size();
            switch (rng() % 4) {
                case 0:
                    bad[at] = alphabet[rng() % alphabet.size()];
                    break;
                case 1:
                    bad.erase(at, 1 + rng() % 8);
                    break;
                case 2:
                    bad.insert(at, 1, alphabet[rng() % alphabet.size()]);
                    break;
                default:
                    bad.resize(at);
                    break;
            }
        }
        const LoadResult r = parseDocument(bad, {}, false);
        // Some damage still reads, such as one digit changed for another; that document is closed
        // so that the count below holds.
        if (r) {
            model().closeDocument(r.doc);
        } else {
            EXPECT_LE(static_cast<std::size_t>(r.line), lines + 1) << r.error;
        }
        ASSERT_EQ(model().documents().size(), docs);
    }
}

}  // namespace
}  // namespace plat::host
