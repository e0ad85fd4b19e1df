// A damaged document file fails cleanly: the first bad line is named and nothing is left of
// the half-read document.
#include <random>

#include "host/persist.h"
#include "hostio_fixture.h"
#include "scene.h"

namespace plat::host {
namespace {

using PersistDamageTest = HostIoTest;

const std::string kHead = "limbor-document 1 sheet\n";

struct Damage {
    const char* what;
    std::string text;
    int line;
};

TEST_F(PersistDamageTest, TheFirstBadLineIsNamed) {
    const Damage cases[] = {
        {"empty file", "", 0},
        {"comments only", "# nothing\n\n", 0},
        {"no header", "seg 0 0 1 1 s1\n", 1},
        {"newer format", "limbor-document 3 sheet\n", 1},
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
    const Ref current = model().newDocument(DocType::Sheet, "keep");
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t docs = model().documents().size();
        const LoadResult r = parseDocument(c.text);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.line, c.line) << r.error;
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(model().documents().size(), docs);
        EXPECT_EQ(model().currentDocument(), current);
    }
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
    std::mt19937 rng(20261218);
    const std::string alphabet = "0123456789 -.\"\\xstl\n#ez";
    for (int round = 0; round < 400; ++round) {
        std::string bad = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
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
