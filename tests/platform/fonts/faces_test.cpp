// The faces texts are measured with: found by family, weight and slant among the faces the
// set-up installs, and measured as a renderer lays a text out in them.
#include "fonts/faces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "text/cp1251.h"

namespace {

using plat::fonts::Font;
using plat::fonts::FontRequest;
using plat::text::cp;

FontRequest request(const char* family, int weight = 400, bool italic = false, double pixels = 11) {
    return FontRequest{cp(family), weight, italic, pixels};
}

TEST(Faces, AFamilyThatIsNotInstalledFallsBackToTheSansSerifTheSetUpInstalls) {
    const struct {
        const char* asked;
        int weight;
        bool italic;
        const char* family;
        int faceWeight;
    } cases[] = {
        {"MS Sans Serif", 400, false, "DejaVu Sans", 400},
        {"MS Sans Serif", 700, false, "DejaVu Sans", 700},
        {"MS Sans Serif", 400, true, "DejaVu Sans", 400},
        {"GOST type A", 400, false, "DejaVu Sans", 400},
        {"", 400, false, "DejaVu Sans", 400},
        {"DejaVu Serif", 700, false, "DejaVu Serif", 700},
        {"Courier New", 400, false, "DejaVu Sans Mono", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " " + std::to_string(c.weight) +
                     (c.italic ? " italic" : ""));
        const Font f(request(c.asked, c.weight, c.italic));
        EXPECT_EQ(f.family(), c.family);
        EXPECT_EQ(f.weight(), c.faceWeight);
        EXPECT_EQ(f.italic(), c.italic) << f.file();
        EXPECT_NE(f.file().find("DejaVu"), std::string::npos) << f.file();
    }
}

TEST(Faces, TheMetricsAreThePlatformsForTheFaceAtItsSize) {
    // DejaVu Sans of an 11-pixel em: a cell of 13, 10 of it above the baseline, two pixels of
    // it above the em; the average character 6 pixels wide, as the face's table gives it.
    const Font dialog(request("MS Sans Serif"));
    EXPECT_EQ(dialog.ascent(), 10);
    EXPECT_EQ(dialog.descent(), 3);
    EXPECT_EQ(dialog.height(), 13);
    EXPECT_EQ(dialog.internalLeading(), 2);
    EXPECT_EQ(dialog.externalLeading(), 0);
    EXPECT_EQ(dialog.averageWidth(), 6);
    EXPECT_GT(dialog.maxWidth(), dialog.averageWidth());
    // Twice the em: the ascent and the descent each scaled and rounded.
    const Font twice(request("MS Sans Serif", 400, false, 22));
    EXPECT_EQ(twice.ascent(), 20);
    EXPECT_EQ(twice.height(), 25);
    EXPECT_EQ(twice.averageWidth(), 11);
    // The size as a picture writes it.
    EXPECT_DOUBLE_EQ(Font(request("Arial", 400, false, 20.61718)).pixels(), 20.617);
}

TEST(Faces, ATextIsMeasuredByItsOwnCharactersInItsOwnFace) {
    const Font regular(request("MS Sans Serif")), bold(request("MS Sans Serif", 700)),
        big(request("MS Sans Serif", 400, false, 33)), mono(request("Courier New"));
    const struct {
        const char* wider;
        const char* narrower;
    } pairs[] = {
        {"ш", "i"},       {"WWW", "iii"},          {"Диаметр обозначения, мм.", "Диаметр"},
        {"Отмена", "OK"}, {"Конт. (18)", "Конт."},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.wider) + " / " + p.narrower);
        EXPECT_GT(regular.advance(cp(p.wider)), regular.advance(cp(p.narrower)));
        // Bold is wider than regular; a font three times the size three times as wide.
        EXPECT_GT(bold.advance(cp(p.wider)), regular.advance(cp(p.wider)));
        EXPECT_NEAR(big.advance(cp(p.wider)), 3 * regular.advance(cp(p.wider)), 1e-9);
        // The whole pixels a text takes: its advance rounded up.
        EXPECT_GE(regular.width(cp(p.wider)), regular.advance(cp(p.wider)));
        EXPECT_LT(regular.width(cp(p.wider)) - 1, regular.advance(cp(p.wider)));
    }
    // A monospaced face advances every character alike.
    EXPECT_DOUBLE_EQ(mono.advance("iiii"), mono.advance("WWWW"));
    // A pair the face kerns moves closer than its two characters apart; a control character
    // advances nothing.
    EXPECT_LT(regular.advance("AV"), regular.advance("A") + regular.advance("V"));
    EXPECT_DOUBLE_EQ(regular.advance("A\tB"), regular.advance("AB"));
    EXPECT_EQ(regular.advance(""), 0);
    // The letters of the dialog units' measure, as the face's tables give them at 11 pixels.
    EXPECT_EQ(regular.width("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), 354);
}

// The kerning read from a face's table is what FreeType's look-up of each pair answers, for
// every pair of Windows-1251 characters of each face the set-up installs that kerns, and of one
// that does not: measured at an em as many pixels as the face has units, a pair's advance less
// its two characters' is the pair's kerning in the face's units, exactly.
TEST(Faces, EveryPairIsKernedAsTheFacesPairLookUpKernsIt) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    const struct {
        const char* family;
        int weight;
        bool italic;
    } faces[] = {{"DejaVu Sans", 400, false},
                 {"DejaVu Sans", 700, false},
                 {"DejaVu Sans", 400, true},
                 {"DejaVu Serif", 400, false},
                 {"DejaVu Sans Mono", 400, false}};
    for (const auto& face : faces) {
        const Font probe(request(face.family, face.weight, face.italic));
        SCOPED_TRACE(probe.file());
        FT_Face ft = nullptr;
        ASSERT_EQ(FT_New_Face(library, probe.file().c_str(), 0, &ft), 0);
        const Font f(request(face.family, face.weight, face.italic, ft->units_per_EM));
        int kerned = 0, wrong = 0;
        for (int l = 0x20; l < 256; ++l)
            for (int r = 0x20; r < 256; ++r) {
                const FT_UInt left = FT_Get_Char_Index(
                                  ft, plat::text::toCodePoint(static_cast<unsigned char>(l))),
                              right = FT_Get_Char_Index(
                                  ft, plat::text::toCodePoint(static_cast<unsigned char>(r)));
                FT_Vector k{};
                if (!FT_HAS_KERNING(ft) || !left || !right ||
                    FT_Get_Kerning(ft, left, right, FT_KERNING_UNSCALED, &k) != 0)
                    k.x = 0;
                const std::string a(1, static_cast<char>(l)), b(1, static_cast<char>(r));
                const double kerning = f.advance(a + b) - f.advance(a) - f.advance(b);
                kerned += k.x != 0;
                if (kerning != static_cast<double>(k.x) && ++wrong <= 5)
                    ADD_FAILURE() << "pair " << l << " " << r << ": " << kerning << ", not " << k.x;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(kerned > 0, std::string(face.family) != "DejaVu Sans Mono") << kerned;
        FT_Done_Face(ft);
    }
    FT_Done_FreeType(library);
}

TEST(Faces, WhatFitsInARoomIsWhatMeasuresNoWiderThanIt) {
    const Font f(request("MS Sans Serif"));
    const std::string text = cp("Диаметр обозначения, мм.");
    for (const double room : {0.0, 3.0, 40.0, 77.5, 155.0, 156.0, 500.0}) {
        SCOPED_TRACE(room);
        const std::size_t n = f.fitting(text, room);
        EXPECT_LE(f.advance(text.substr(0, n)), room);
        if (n < text.size()) {
            EXPECT_GT(f.advance(text.substr(0, n + 1)), room);
        }
    }
    EXPECT_EQ(f.fitting(text, f.advance(text)), text.size()) << "exactly as wide as the room";
}

TEST(Faces, APictureWritesSizesToAThousandthWithoutTrailingZeros) {
    const struct {
        double v;
        const char* written;
    } cases[] = {
        {11, "11"}, {10.5, "10.5"}, {20.6171875, "20.617"}, {-0.0001, "0"}, {0.25, "0.25"}};
    for (const auto& c : cases) EXPECT_EQ(plat::fonts::decimal(c.v), c.written) << c.v;
}

}  // namespace
