// The hand-drawn pictures: the description language and its raster, the bitmap, icon and
// cursor files, the committed files against a fresh run of the tool, and a file for every
// picture, icon and cursor the two libraries' resources name.
#include "glyphs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "res/resources.h"
#include "win/bitmap_decode.h"
#include "win/window_svg.h"

namespace {

namespace fs = std::filesystem;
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

std::string bytesOf(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The one picture of a description, 5 x 5 unless the text gives another size.
Glyph only(const std::string& body, const std::string& size = "5 5") {
    std::vector<Glyph> g = readGlyphs("picture t.bmp " + size + "\n" + body + "end\n", "t");
    EXPECT_EQ(g.size(), 1u);
    return g.empty() ? Glyph{} : g.front();
}

using Rows = std::vector<std::string>;

TEST(GlyphDrawing, EachCommandPutsItsPixels) {
    struct Case {
        const char* name;
        std::string body;
        Rows rows;
    };
    const Case cases[] = {
        {"dot and an open line of three points",
         "dot 0 0\nline 1 4 3 4 3 2\n",
         {"#....", ".....", "...#.", "...#.", ".###."}},
        {"outline and filled rectangles",
         "rect 0 0 4 2\nbox 1 4 2 4\n",
         {"#####", "#...#", "#####", ".....", ".##.."}},
        {"a circle and a disc", "circle 2 2 2\n", {".###.", "#...#", "#...#", "#...#", ".###."}},
        {"a disc", "disc 2 2 1\n", {".....", ".###.", ".###.", ".###.", "....."}},
        {"a rectangle cleared back to the ground",
         "box 0 0 4 4\nclear 1 1 3 3\n",
         {"#####", "#...#", "#...#", "#...#", "#####"}},
        {"a character of the font", "text 1 0 7\n", {".###.", "...#.", "..#..", "..#..", "..#.."}},
        {"mirrored left to right",
         "line 0 0 0 4\nflip\n",
         {"....#", "....#", "....#", "....#", "....#"}},
        {"mirrored top to bottom",
         "line 0 0 4 0\nflop\n",
         {".....", ".....", ".....", ".....", "#####"}},
        {"another colour", "ink red\ndot 2 2\n", {".....", ".....", "..o..", ".....", "....."}},
        {"pixels outside are dropped",
         "line -3 2 8 2\n",
         {".....", ".....", "#####", ".....", "....."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(only(c.body).canvas.rows(), c.rows);
    }
    // A scaled character: each pixel a square of two.
    const Rows one = only("text 0 0 2 1\n", "6 10").canvas.rows();
    EXPECT_EQ(one[0], "..##..");
    EXPECT_EQ(one[3], "####..");
    EXPECT_EQ(one[9], "######");
}

TEST(GlyphDrawing, AnArrowEndsInAHeadAtItsTip) {
    const Rows r = only("arrow 0 4 8 4\n", "9 9").canvas.rows();
    // Two strokes back from the tip at 45 degrees, each three pixels long.
    EXPECT_EQ(r[4], "#########");
    EXPECT_EQ(r[3], ".......#.");
    EXPECT_EQ(r[2], "......#..");
    EXPECT_EQ(r[5], ".......#.");
    EXPECT_EQ(r[6], "......#..");
    EXPECT_EQ(r[1], ".........");
}

TEST(GlyphDrawing, GreyDarkAndSameRecolourAndReuseWhatIsDrawn) {
    const std::vector<Glyph> g = readGlyphs(
        "picture @part 3 1\n dot 0 0\n ink white\n dot 1 0\n ink red\n dot 2 0\nend\n"
        "picture a.ico 3 1\n same @part\nend\n"
        "picture b.ico 3 1\n same @part\n grey\nend\n"
        "picture c.ico 3 1\n same a.ico\n dark\nend\n",
        "t");
    ASSERT_EQ(g.size(), 4u);
    EXPECT_TRUE(g[0].isPart());
    EXPECT_EQ(glyphFile(g[0]), "") << "a part is written to no file";
    EXPECT_EQ(g[1].canvas.at(0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(g[1].canvas.at(1, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(g[1].canvas.at(2, 0), (Rgb{192, 0, 0})) << "`same` starts from black and keeps inks";
    // Greyed: dark parts grey, the white field gives way to the surface.
    EXPECT_EQ(g[2].canvas.at(0, 0), (Rgb{128, 128, 128}));
    EXPECT_EQ(g[2].canvas.at(1, 0), kGround);
    EXPECT_EQ(g[2].canvas.at(2, 0), (Rgb{128, 128, 128}));
    // For dark backgrounds: black turns white, colours stay.
    EXPECT_EQ(g[3].canvas.at(0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(g[3].canvas.at(2, 0), (Rgb{192, 0, 0}));
}

TEST(GlyphDrawing, AFaultyDescriptionIsRefusedNamingItsLine) {
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {"dot 1 1\n", "t:1: \"dot\" outside a picture"},
        {"picture a.bmp\nwobble 1\nend\n", "t:2: \"wobble\" is no drawing command"},
        {"picture a.bmp\n", "t:1: the picture a.bmp has no end"},
        {"picture a.bmp\nend\npicture a.bmp\nend\n", "t:3: the picture a.bmp is described twice"},
        {"picture a.png\nend\n", "t:1: the path a.png names no .bmp, .ico or .cur file"},
        {"picture ../a.bmp\nend\n", "t:1: the path ../a.bmp leads outside the checkout"},
        {"picture /a.bmp\nend\n", "t:1: the path /a.bmp leads outside the checkout"},
        {"picture a.bmp\nsame b.bmp\nend\n", "t:2: \"same\" names no earlier picture: b.bmp"},
        {"picture a.bmp\nline 1 x 2 2\nend\n", "t:2: \"x\" is no number"},
        {"picture a.bmp\nline 1 1 2\nend\n", "t:2: \"line\" takes two points or more"},
        {"picture a.bmp\nrect 1 1 2\nend\n", "t:2: \"rect\" takes 4 values, not 3"},
        {"picture a.bmp\nink 192 192 192\nend\n",
         "t:2: the ground colour is the transparent surface"},
        {"picture a.bmp\nink mauve\nend\n", "t:2: no ink is called mauve"},
        {"picture a.bmp\ntext 0 0 a\nend\n", "t:2: the font has no character 'a'"},
        {"picture a.cur\nhotspot 16 0\nend\n", "t:2: the hot spot lies outside the picture"},
        {"picture a.ico 300 16\nend\n", "t:1: an icon or cursor is at most 255 pixels a side"},
        {"picture a.bmp 0 16\nend\n", "t:1: the size of a.bmp is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            readGlyphs(c.text, "t");
            ADD_FAILURE() << "accepted";
        } catch (const GlyphError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(GlyphFiles, ABitmapOfAnySizePadsItsRowsAndKeepsThemBottomUp) {
    Canvas c(3, 2);
    c.set(0, 0, {255, 0, 0});  // top left
    c.set(2, 1, {0, 0, 255});  // bottom right
    const std::string b = bmpFileOf(c);
    // Rows of 9 bytes padded to 12.
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(le32(b, 2), b.size());
    EXPECT_EQ(le32(b, 10), 54u);
    EXPECT_EQ(le32(b, 18), 3u);
    EXPECT_EQ(le32(b, 22), 2u);
    EXPECT_EQ(le16(b, 28), 24u);
    // The first stored row is the bottom one: its last pixel blue (bytes blue, green, red).
    EXPECT_EQ(static_cast<unsigned char>(b[54 + 6]), 255);
    EXPECT_EQ(static_cast<unsigned char>(b[54 + 8]), 0);
    EXPECT_EQ(b.substr(54 + 9, 3), std::string(3, '\0'));
    EXPECT_EQ(static_cast<unsigned char>(b[54 + 12 + 2]), 255) << "top left red";
    // The platform's reader gives the same pixels back.
    const auto p = plat::win::decodeBitmap(b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at(0, 0), 0xFF0000u);
    EXPECT_EQ(p->at(2, 1), 0x0000FFu);
    EXPECT_EQ(p->at(1, 0), 0xC0C0C0u);
}

TEST(GlyphFiles, AnIconAndACursorMaskTheGroundOut) {
    const std::vector<Glyph> g = readGlyphs(
        "picture a.ico\n dot 0 15\nend\npicture b.cur\n dot 5 6\n hotspot 5 6\nend\n", "t");
    ASSERT_EQ(g.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const std::string f = glyphFile(g[static_cast<std::size_t>(k)]);
        // One image of 16 x 16: colour rows of 48 bytes and mask rows of 4.
        ASSERT_EQ(f.size(), 6u + 16 + 40 + 16 * 48 + 16 * 4);
        EXPECT_EQ(le16(f, 0), 0u);
        EXPECT_EQ(le16(f, 2), k == 0 ? 1u : 2u);
        EXPECT_EQ(le16(f, 4), 1u);
        EXPECT_EQ(static_cast<unsigned char>(f[6]), 16);
        EXPECT_EQ(static_cast<unsigned char>(f[7]), 16);
        if (k == 0) {
            EXPECT_EQ(le16(f, 10), 1u);   // planes
            EXPECT_EQ(le16(f, 12), 24u);  // bits a pixel
        } else {
            EXPECT_EQ(le16(f, 10), 5u);  // the hot spot
            EXPECT_EQ(le16(f, 12), 6u);
        }
        EXPECT_EQ(le32(f, 14), f.size() - 22);
        EXPECT_EQ(le32(f, 18), 22u);
        EXPECT_EQ(le32(f, 22), 40u);
        EXPECT_EQ(le32(f, 30), 32u) << "the height counts the mask";
    }
    // The icon's bottom-left pixel is drawn: the first mask row (the bottom one) starts with a
    // clear bit, every other bit is set; the ground is black in the colour rows.
    const std::string f = glyphFile(g[0]);
    const std::size_t mask = 22 + 40 + 16 * 48;
    EXPECT_EQ(static_cast<unsigned char>(f[mask]), 0x7F);
    EXPECT_EQ(static_cast<unsigned char>(f[mask + 1]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(f[mask + 4]), 0xFF);
    EXPECT_EQ(f.substr(22 + 40 + 3, 3), std::string(3, '\0'));
}

const fs::path kCheckout = fs::path(ORVW_SOURCE_DIR);

// Every file the tool owns in a tree: the glyph folders of the modules and the splash.
std::map<std::string, std::string> glyphFilesIn(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const char* module : {"orvw", "orvw2"})
        for (const fs::directory_entry& f :
             fs::directory_iterator(root / "resources" / module / "glyphs", ec))
            out[fs::relative(f.path(), root).string()] = bytesOf(f.path());
    if (fs::exists(root / "share" / "orvw" / "orv.bmp"))
        out["share/orvw/orv.bmp"] = bytesOf(root / "share" / "orvw" / "orv.bmp");
    return out;
}

TEST(CommittedGlyphs, AreWhatTheToolDrawsNow) {
    const fs::path fresh = fs::path(ORVW_BINARY_DIR) / "test-home" / "orvw_glyphs_fresh";
    fs::remove_all(fresh);
    const fs::path sheet = fs::path(ORVW_BINARY_DIR) / "pictures" / "glyphs.svg";
    const std::string cmd = "'" + std::string(GLYPHS_TOOL) + "' '" + kCheckout.string() +
                            "' --out '" + fresh.string() + "' --sheet '" + sheet.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string again =
        "draw them again with: " + std::string(GLYPHS_TOOL) + " " + kCheckout.string();
    const auto made = glyphFilesIn(fresh), committed = glyphFilesIn(kCheckout);
    ASSERT_FALSE(made.empty());
    for (const auto& [name, bytes] : made) {
        auto it = committed.find(name);
        if (it == committed.end())
            ADD_FAILURE() << name << " is not committed; " << again;
        else
            EXPECT_TRUE(it->second == bytes) << name << " differs; " << again;
    }
    for (const auto& [name, bytes] : committed)
        EXPECT_TRUE(made.count(name)) << name << " is drawn no longer; " << again;

    // A stale file in a glyph folder goes with the next run; a failing description stops it.
    std::ofstream(fresh / "resources" / "orvw" / "glyphs" / "stale.bmp") << "stale";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(fs::exists(fresh / "resources" / "orvw" / "glyphs" / "stale.bmp"));
    EXPECT_NE(
        std::system(
            ("'" + std::string(GLYPHS_TOOL) + "' '" + fresh.string() + "' 2>/dev/null").c_str()),
        0)
        << "a checkout without descriptions";
    fs::remove_all(fresh);
}

// Whether the bytes are a file of the kind: a 24-bit Windows bitmap, or an icon (type 1) or a
// cursor (type 2) of one image whose size fields agree with the file.
bool isFileOf(const std::string& kind, const std::string& b) {
    if (kind == "bitmap") return plat::win::decodeBitmap(b).has_value() && le32(b, 2) == b.size();
    if (b.size() < 22 + 40) return false;
    return le16(b, 0) == 0 && le16(b, 2) == (kind == "icon" ? 1u : 2u) && le16(b, 4) == 1 &&
           le32(b, 18) == 22 && le32(b, 14) == b.size() - 22 && le32(b, 22) == 40;
}

TEST(NamedPictures, EveryPictureIconAndCursorOfBothLibrariesHasItsFile) {
    int checked = 0;
    for (const char* name : {"orvw", "orvw2"}) {
        const plat::res::Module* m = plat::res::findModule(name);
        ASSERT_NE(m, nullptr) << name;
        const fs::path folder = kCheckout / "resources" / name;
        const std::pair<const char*, const std::map<int, std::string>*> kinds[] = {
            {"bitmap", &m->bitmaps}, {"icon", &m->icons}, {"cursor", &m->cursors}};
        for (const auto& [kind, named] : kinds)
            for (const auto& [id, file] : *named) {
                SCOPED_TRACE(std::string(name) + " " + kind + " " + std::to_string(id) + " " +
                             file);
                ++checked;
                const fs::path path = folder / file;
                // Every missing picture is named, not only the first.
                if (!fs::is_regular_file(path)) {
                    ADD_FAILURE() << "the picture has no file";
                    continue;
                }
                const std::string bytes = bytesOf(path);
                EXPECT_TRUE(isFileOf(kind, bytes)) << "the file is no " << kind;
                if (std::string(kind) == "bitmap") {
                    const std::string* carried = plat::res::loadBitmapFile(name, id);
                    ASSERT_NE(carried, nullptr) << "the compiled module carries the bitmap";
                    EXPECT_TRUE(*carried == bytes);
                }
            }
    }
    EXPECT_GT(checked, 0);
    // The splash the library opens with.
    EXPECT_TRUE(isFileOf("bitmap", bytesOf(kCheckout / "share" / "orvw" / "orv.bmp")));
}

}  // namespace
