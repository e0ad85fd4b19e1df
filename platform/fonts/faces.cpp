#include "fonts/faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "text/cp1251.h"

namespace plat::fonts {

// What a face's tables give, in its own units: enough to measure any Windows-1251 text at any
// size without the face file.
struct Face {
    std::string file;
    std::string family;
    int weight = 400;
    bool italic = false;
    double unitsPerEm = 2048;
    int winAscent = 0, winDescent = 0, lineGap = 0, hheaAscender = 0, hheaDescender = 0;
    int averageWidth = 0, maxAdvance = 0;
    std::array<int, 256> advances{};
    // The kerning of each pair of Windows-1251 characters, the left one major.
    std::vector<std::int16_t> kerning;
};

namespace {

// Whether fontconfig is ready: made so at the first request, and finished when the process ends
// (or this library goes), so that it leaves no caches behind; a request after that makes it
// ready again.
bool& fontconfigReady() {
    static bool& ready = *new bool(false);
    return ready;
}

void openFontconfig() {
    bool& ready = fontconfigReady();
    if (ready) return;
    if (!FcInit()) throw std::runtime_error("fontconfig cannot read its configuration");
    ready = true;
    static const struct Closer {
        ~Closer() {
            if (fontconfigReady()) FcFini();
            fontconfigReady() = false;
        }
    } closer;
}

struct Cache {
    // By file and index within it: the faces read.
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
    // By request: the face fontconfig found for it.
    std::map<std::tuple<std::string, int, bool>, const Face*> found;
};

Cache& cache() {
    // Never destroyed: a face handed out stays valid for the process (see lasting state in
    // docs/ARCHITECTURE.md).
    static Cache& c = *new Cache;
    return c;
}

std::string described(const std::string& family, int weight, bool italic) {
    return "\"" + plat::text::u8(family) + "\" of weight " + std::to_string(weight) +
           (italic ? ", italic" : "");
}

// The kerning of each pair of Windows-1251 characters (the left one major) as the face's
// horizontal kerning table gives it in its units, which is what FreeType's pair look-up answers:
// the values of every horizontal subtable of pairs summed, a subtable that overrides setting
// them. The table is read once, pair by pair, instead of looking up each of the 65,536 pairs.
std::vector<std::int16_t> kerningOf(FT_Face ft, const std::array<FT_UInt, 256>& glyphs) {
    std::vector<std::int16_t> kerning(256 * 256, 0);
    if (!FT_HAS_KERNING(ft)) return kerning;
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(ft, TTAG_kern, 0, nullptr, &length) || length < 4) return kerning;
    std::vector<FT_Byte> table(length);
    if (FT_Load_Sfnt_Table(ft, TTAG_kern, 0, table.data(), &length)) return kerning;
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(table[at] << 8 | table[at + 1]);
    };
    // The characters that show each glyph.
    std::multimap<FT_UInt, std::size_t> charsOf;
    for (std::size_t c = 0; c < 256; ++c)
        if (glyphs[c]) charsOf.emplace(glyphs[c], c);
    std::vector<int> sums(256 * 256, 0);
    std::size_t at = 4;
    // FreeType reads at most 32 subtables.
    for (unsigned n = std::min(u16(2), 32U); n > 0 && at + 6 <= table.size(); --n) {
        const std::size_t size = u16(at + 2), coverage = u16(at + 4);
        if (size <= 6 + 8) break;
        const std::size_t next = std::min(table.size(), at + size);
        // Horizontal kerning, not minimum values, in the format of pairs.
        if ((coverage & 3U) == 1 && (coverage >> 8) == 0 && at + 14 <= next) {
            const std::size_t pairs = std::min<std::size_t>(u16(at + 6), (next - at - 14) / 6);
            if (coverage & 8U) std::fill(sums.begin(), sums.end(), 0);
            for (std::size_t i = 0, p = at + 14; i < pairs; ++i, p += 6) {
                const auto lefts = charsOf.equal_range(u16(p));
                if (lefts.first == lefts.second) continue;
                const auto rights = charsOf.equal_range(u16(p + 2));
                const int value = static_cast<std::int16_t>(u16(p + 4));
                for (auto l = lefts.first; l != lefts.second; ++l)
                    for (auto r = rights.first; r != rights.second; ++r) {
                        int& sum = sums[l->second * 256 + r->second];
                        sum = (coverage & 8U) ? value : sum + value;
                    }
            }
        }
        at = next;
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        kerning[i] = static_cast<std::int16_t>(std::clamp(sums[i], -32768, 32767));
    return kerning;
}

// Reads the face's tables. The FreeType face lives only while they are read.
std::unique_ptr<Face> readFace(const std::string& file, int index) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType cannot start");
    const auto freeLibrary = [](FT_Library* l) { FT_Done_FreeType(*l); };
    const std::unique_ptr<FT_Library, decltype(freeLibrary)> libraryHeld(&library, freeLibrary);
    FT_Face ft = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &ft) || !FT_IS_SCALABLE(ft)) {
        if (ft) FT_Done_Face(ft);
        throw std::runtime_error("the font file " + file + " cannot be read as a scalable face");
    }
    const auto freeFace = [](FT_Face* f) { FT_Done_Face(*f); };
    const std::unique_ptr<FT_Face, decltype(freeFace)> faceHeld(&ft, freeFace);
    auto face = std::make_unique<Face>();
    face->file = file;
    face->unitsPerEm = ft->units_per_EM > 0 ? ft->units_per_EM : 2048;
    face->hheaAscender = ft->ascender;
    face->hheaDescender = -ft->descender;
    face->lineGap = ft->height - (ft->ascender - ft->descender);
    face->maxAdvance = ft->max_advance_width;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF) {
        face->winAscent = os2->usWinAscent;
        face->winDescent = os2->usWinDescent;
        face->averageWidth = os2->xAvgCharWidth;
    } else {
        face->winAscent = face->hheaAscender;
        face->winDescent = face->hheaDescender;
    }
    std::array<FT_UInt, 256> glyphs{};
    for (int c = 0; c < 256; ++c) {
        const char32_t cp = plat::text::toCodePoint(static_cast<unsigned char>(c));
        if (cp < 0x20) continue;
        glyphs[static_cast<std::size_t>(c)] = FT_Get_Char_Index(ft, cp);
        FT_Fixed advance = 0;
        if (FT_Get_Advance(ft, glyphs[static_cast<std::size_t>(c)], FT_LOAD_NO_SCALE, &advance) ==
            0)
            face->advances[static_cast<std::size_t>(c)] = static_cast<int>(advance);
    }
    if (face->averageWidth <= 0) {
        // A face without the table's average: the mean of its small letters.
        long sum = 0;
        for (int c = 'a'; c <= 'z'; ++c) sum += face->advances[static_cast<std::size_t>(c)];
        face->averageWidth = static_cast<int>(sum / 26);
    }
    face->kerning = kerningOf(ft, glyphs);
    return face;
}

const Face& findFace(const FontRequest& request) {
    Cache& c = cache();
    const auto key = std::make_tuple(request.family, request.weight, request.italic);
    if (const auto it = c.found.find(key); it != c.found.end()) return *it->second;
    openFontconfig();
    FcPattern* pattern = FcPatternCreate();
    const std::string family = plat::text::u8(request.family);
    if (!family.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(request.weight));
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        if (match) FcPatternDestroy(match);
        throw std::runtime_error("no font face answers " +
                                 described(request.family, request.weight, request.italic) +
                                 ": install a font (scripts/setup installs fonts-dejavu-core)");
    }
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    FcChar8* name = nullptr;
    const std::string named = FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch
                                  ? reinterpret_cast<const char*>(name)
                                  : "";
    const std::pair<std::string, int> where{reinterpret_cast<const char*>(file), index};
    FcPatternDestroy(match);
    std::unique_ptr<Face>& face = c.faces[where];
    if (!face) {
        std::unique_ptr<Face> read = readFace(where.first, where.second);
        read->family = named;
        read->weight = FcWeightToOpenType(weight);
        read->italic = slant != FC_SLANT_ROMAN;
        face = std::move(read);
    }
    c.found.emplace(key, face.get());
    return *face;
}

int scaled(int units, double pixels, double unitsPerEm) {
    return static_cast<int>(std::lround(units * pixels / unitsPerEm));
}

}  // namespace

Font::Font(const FontRequest& request)
    : face_(&findFace(request)),
      pixels_(std::max(0.001, std::round(request.pixels * 1000) / 1000)) {}

const std::string& Font::family() const {
    return face_->family;
}
int Font::weight() const {
    return face_->weight;
}
bool Font::italic() const {
    return face_->italic;
}
const std::string& Font::file() const {
    return face_->file;
}

int Font::ascent() const {
    return scaled(face_->winAscent, pixels_, face_->unitsPerEm);
}
int Font::descent() const {
    return scaled(face_->winDescent, pixels_, face_->unitsPerEm);
}
int Font::internalLeading() const {
    return std::max(0, height() - static_cast<int>(std::lround(pixels_)));
}
int Font::externalLeading() const {
    // What the face's line spacing asks beyond its cell.
    const int cell = face_->winAscent + face_->winDescent,
              line = face_->hheaAscender + face_->hheaDescender + face_->lineGap;
    return std::max(0, scaled(line - cell, pixels_, face_->unitsPerEm));
}
int Font::averageWidth() const {
    return std::max(1, scaled(face_->averageWidth, pixels_, face_->unitsPerEm));
}
int Font::maxWidth() const {
    return std::max(1, scaled(face_->maxAdvance, pixels_, face_->unitsPerEm));
}

double Font::emOfCell(double cell) const {
    const int units = face_->winAscent + face_->winDescent;
    return units > 0 ? cell * face_->unitsPerEm / units : cell;
}

double Font::advance(std::string_view cp1251) const {
    long units = 0;
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        const auto c = static_cast<unsigned char>(cp1251[i]);
        units += face_->advances[c];
        if (i + 1 < cp1251.size())
            units += face_->kerning[c * 256u + static_cast<unsigned char>(cp1251[i + 1])];
    }
    return static_cast<double>(units) * pixels_ / face_->unitsPerEm;
}

int Font::width(std::string_view cp1251) const {
    // A hair's allowance, so that an advance that is whole in pixels is not rounded up past it.
    return static_cast<int>(std::ceil(advance(cp1251) - 1e-9));
}

std::size_t Font::fitting(std::string_view cp1251, double room) const {
    const double limit = (room + 1e-9) * face_->unitsPerEm / pixels_;
    long units = 0;
    for (std::size_t n = 0; n < cp1251.size(); ++n) {
        const auto c = static_cast<unsigned char>(cp1251[n]);
        if (n > 0) units += face_->kerning[static_cast<unsigned char>(cp1251[n - 1]) * 256u + c];
        units += face_->advances[c];
        if (static_cast<double>(units) > limit) return n;
    }
    return cp1251.size();
}

std::string decimal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

}  // namespace plat::fonts
