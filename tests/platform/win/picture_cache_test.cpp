// The pictures bitmaps load are made once and shared: a bitmap loaded and stretched through the
// cache has the pixels of its file decoded, mapped and stretched anew; another map, size or file
// is another picture; a bitmap drawn into keeps what it draws to itself; the cache keeps to its
// budget.
#include "win/picture_cache.h"

#include <optional>
#include <string>
#include <vector>

#include "picture_files.h"
#include "res/resources.h"
#include "win/bitmap_decode.h"
#include "win/gdi.h"
#include "win/system.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;

// A picture of `w` x `h` pixels, each of its own colour but for the surface grey on the
// diagonal, `seed` making it one of its own.
std::vector<std::vector<std::uint32_t>> rowsOf(int w, int h, std::uint32_t seed) {
    std::vector<std::vector<std::uint32_t>> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rows[static_cast<std::size_t>(y)].push_back(
                x == y ? 0xC0C0C0u
                       : (seed * 0x10101u + static_cast<std::uint32_t>(y * w + x)) & 0xFFFFFFu);
    return rows;
}

// The pixels of a bitmap, read back through a memory context.
std::vector<std::uint32_t> pixelsOf(HBITMAP bitmap) {
    const Size size = bitmapSize(bitmap);
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP old = SelectObject(dc, bitmap);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) out.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    return out;
}

// Copies all of `from` stretched onto all of a new bitmap of `w` x `h`, as a button's picture
// is made.
HBITMAP stretchedCopy(HBITMAP from, int w, int h) {
    const Size size = bitmapSize(from);
    const HBITMAP to = CreateCompatibleBitmap(0, w, h);
    const HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
    const HBITMAP oldA = SelectObject(a, from), oldB = SelectObject(b, to);
    EXPECT_TRUE(StretchBlt(b, 0, 0, w, h, a, 0, 0, size.cx, size.cy, SRCCOPY));
    SelectObject(a, oldA);
    SelectObject(b, oldB);
    DeleteDC(a);
    DeleteDC(b);
    return to;
}

// The same picture made in code pixel by pixel, which no cache knows: what decoding, mapping
// and stretching the file anew gives.
std::vector<std::uint32_t> decodedAnew(const std::string& file, const std::vector<COLORMAP>& map,
                                       int w, int h) {
    std::optional<BitmapPixels> p = decodeBitmap(file);
    if (!p) p = BitmapPixels{16, 16, std::vector<std::uint32_t>(256, 0xC0C0C0)};
    const HBITMAP own = CreateCompatibleBitmap(0, p->width, p->height);
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP old = SelectObject(dc, own);
    for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x) {
            const std::uint32_t rgb = p->at(x, y);
            COLORREF c = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
            for (const COLORMAP& e : map)
                if (e.from == c) {
                    c = e.to;
                    break;
                }
            SetPixel(dc, x, y, c);
        }
    SelectObject(dc, old);
    DeleteDC(dc);
    const HBITMAP stretched = stretchedCopy(own, w, h);
    std::vector<std::uint32_t> out = pixelsOf(stretched);
    DeleteObject(own);
    DeleteObject(stretched);
    return out;
}

class PictureCacheTest : public wintest::WinTest {
  protected:
    void SetUp() override {
        WinTest::SetUp();
        module_.name = "picture_cache_test";
        module_.bitmaps[1] = "one.bmp";
        module_.bitmapFiles[1] = wintest::bitmapFile(rowsOf(16, 16, 1));
        module_.bitmaps[2] = "two.bmp";
        module_.bitmapFiles[2] = wintest::bitmapFile(rowsOf(16, 16, 2));
        // The same bytes as the first under another id.
        module_.bitmaps[3] = "three.bmp";
        module_.bitmapFiles[3] = module_.bitmapFiles[1];
        module_.bitmaps[4] = "wide.bmp";
        module_.bitmapFiles[4] = wintest::bitmapFile(rowsOf(5, 3, 4), false);
        module_.bitmaps[5] = "named-only.bmp";
        module_.bitmaps[6] = "broken.bmp";
        module_.bitmapFiles[6] = "BM not a bitmap";
        module_.bitmaps[7] = "splash.bmp";
        module_.bitmapFiles[7] = wintest::bitmapFile(rowsOf(80, 60, 7));
        plat::res::registerModule(&module_);
        // What the tests count as new to the cache is new to it.
        pictureCache().clear();
    }
    void TearDown() override {
        plat::res::unregisterModule(&module_);
        WinTest::TearDown();
    }
    HBITMAP load(int id, const std::vector<COLORMAP>& map) {
        return CreateMappedBitmap(module_.name, id, map);
    }
    plat::res::Module module_;
};

const std::vector<COLORMAP> kToFace{{RGB(192, 192, 192), RGB(212, 208, 200)}};
const std::vector<COLORMAP> kToMenu{{RGB(192, 192, 192), RGB(255, 255, 255)}};

// Each load as the library's buttons make theirs, twice: the pictures are those decoded,
// mapped and stretched anew; a load already made is taken from the cache and a changed map or
// size, or another file, is a picture of its own.
TEST_F(PictureCacheTest, ALoadedPictureIsTheFileDecodedMappedAndStretchedAnew) {
    struct Case {
        const char* what;
        int id;
        std::vector<COLORMAP> map;
        int w, h;
        bool fresh;  // a picture the cache did not have
    } cases[] = {
        {"a picture at its own size", 1, kToFace, 16, 16, true},
        {"stretched to a button", 1, kToFace, 17, 17, true},
        {"the same again", 1, kToFace, 17, 17, false},
        {"another size", 1, kToFace, 24, 24, true},
        {"shrunk and not square", 1, kToFace, 9, 12, true},
        {"another map", 1, kToMenu, 17, 17, true},
        {"no map", 1, {}, 17, 17, true},
        {"another file", 2, kToFace, 17, 17, true},
        {"the same bytes under another id", 3, kToFace, 17, 17, false},
        {"a file read top down, not square", 4, kToFace, 11, 6, true},
        {"a bitmap without a file", 5, kToFace, 17, 17, true},
        {"a file that is no bitmap: drawn as one without", 6, kToFace, 17, 17, true},
        {"a picture larger than a button's is made, not kept", 7, kToFace, 80, 60, false},
        {"and so again", 7, kToFace, 80, 60, false},
        {"nor when it is stretched larger", 7, kToFace, 96, 72, false},
        {"but shrunk to a button it is kept", 7, kToFace, 24, 18, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = module_.bitmapFiles.find(c.id);
        const std::string bytes = file == module_.bitmapFiles.end() ? "" : file->second;
        const std::size_t before = pictureCache().size();
        const HBITMAP picture = load(c.id, c.map);
        ASSERT_TRUE(picture);
        const HBITMAP stretched = stretchedCopy(picture, c.w, c.h);
        EXPECT_EQ(pixelsOf(stretched), decodedAnew(bytes, c.map, c.w, c.h));
        EXPECT_EQ(bitmapResource(stretched), c.id);
        EXPECT_EQ(pictureCache().size() > before, c.fresh);
        DeleteObject(picture);
        DeleteObject(stretched);
    }
}

// A bitmap drawn into, by pixels, a fill or a copy onto part of it, keeps what it drew to
// itself: the bitmaps of the same picture and the loads after it show the picture.
TEST_F(PictureCacheTest, ABitmapDrawnIntoKeepsItsPixelsToItself) {
    const std::vector<std::uint32_t> picture = pixelsOf(load(1, kToFace));
    const HBITMAP stretchedBefore = stretchedCopy(load(1, kToFace), 20, 20);
    const std::vector<std::uint32_t> stretched = pixelsOf(stretchedBefore);
    struct Case {
        const char* what;
        void (*draw)(HDC dc);
    } cases[] = {
        {"a pixel", [](HDC dc) { SetPixel(dc, 3, 2, RGB(1, 2, 3)); }},
        {"a fill",
         [](HDC dc) {
             const HBRUSH b = CreateSolidBrush(RGB(4, 5, 6));
             FillRect(dc, {0, 0, 5, 5}, b);
             DeleteObject(b);
         }},
        {"a copy onto a part",
         [](HDC dc) {
             const HBITMAP other = CreateCompatibleBitmap(0, 2, 2);
             const HDC from = CreateCompatibleDC(0);
             const HBITMAP old = SelectObject(from, other);
             StretchBlt(dc, 1, 1, 4, 4, from, 0, 0, 2, 2, SRCCOPY);
             SelectObject(from, old);
             DeleteDC(from);
             DeleteObject(other);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool stretch : {false, true}) {
            const HBITMAP a = stretch ? stretchedCopy(load(1, kToFace), 20, 20) : load(1, kToFace);
            const HBITMAP b = stretch ? stretchedCopy(load(1, kToFace), 20, 20) : load(1, kToFace);
            const std::vector<std::uint32_t>& shown = stretch ? stretched : picture;
            const HDC dc = CreateCompatibleDC(0);
            const HBITMAP old = SelectObject(dc, a);
            c.draw(dc);
            SelectObject(dc, old);
            DeleteDC(dc);
            EXPECT_NE(pixelsOf(a), shown) << "drawn into";
            EXPECT_EQ(pixelsOf(b), shown) << "another bitmap of the picture";
            const HBITMAP again =
                stretch ? stretchedCopy(load(1, kToFace), 20, 20) : load(1, kToFace);
            EXPECT_EQ(pixelsOf(again), shown) << "a load after it";
            // A copy of the bitmap drawn into shows what was drawn, not the picture.
            const Size size = bitmapSize(a);
            EXPECT_EQ(pixelsOf(stretchedCopy(a, size.cx, size.cy)), pixelsOf(a));
        }
    }
}

// A picture is known by its file's bytes: a file changed under the same id, in the same
// module, or in another module registered under the same name, loads as what it holds now.
TEST_F(PictureCacheTest, AFileChangedUnderItsIdLoadsAsItIsNow) {
    const std::vector<std::uint32_t> first = pixelsOf(stretchedCopy(load(1, kToFace), 17, 17));
    module_.bitmapFiles[1] = module_.bitmapFiles[2];
    const std::vector<std::uint32_t> second = pixelsOf(stretchedCopy(load(1, kToFace), 17, 17));
    EXPECT_NE(second, first);
    EXPECT_EQ(second, decodedAnew(module_.bitmapFiles[2], kToFace, 17, 17));

    plat::res::unregisterModule(&module_);
    plat::res::Module other;
    other.name = module_.name;
    other.bitmaps[1] = "one.bmp";
    other.bitmapFiles[1] = wintest::bitmapFile(rowsOf(16, 16, 9));
    plat::res::registerModule(&other);
    const std::vector<std::uint32_t> third = pixelsOf(stretchedCopy(load(1, kToFace), 17, 17));
    EXPECT_EQ(third, decodedAnew(other.bitmapFiles[1], kToFace, 17, 17));
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    plat::res::unregisterModule(&other);
    plat::res::registerModule(&module_);
}

// Over a long run the cache keeps to its budget, letting the pictures used longest ago go; a
// picture let go stays with what shows it, and is made again alike when asked for.
TEST(PictureCacheBudget, TheCacheKeepsToItsBudgetAndLetsTheOldestGo) {
    PictureCache cache(64 * 1024);
    const PixelMapping toWhite[] = {{0xC0C0C0, 0xFFFFFF}};
    std::vector<std::string> files;
    for (std::uint32_t k = 0; k < 300; ++k) files.push_back(wintest::bitmapFile(rowsOf(16, 16, k)));
    const PictureRef firstPicture = cache.mapped(files[0], toWhite);
    const PictureRef firstStretched = cache.stretched(firstPicture, 24, 24);
    for (const std::string& f : files) {
        const PictureRef p = cache.stretched(cache.mapped(f, toWhite), 24, 24);
        ASSERT_TRUE(p);
        EXPECT_LE(cache.bytes(), 64u * 1024);
        // The picture used last is kept.
        EXPECT_EQ(cache.stretched(cache.mapped(f, toWhite), 24, 24), p);
    }
    EXPECT_LT(cache.size(), 3 * files.size());
    const PictureRef again = cache.stretched(cache.mapped(files[0], toWhite), 24, 24);
    EXPECT_NE(again, firstStretched) << "let go and made again";
    EXPECT_EQ(again->rgb, firstStretched->rgb);
    EXPECT_EQ(firstPicture->rgb.size(), 256u) << "what was handed out stays";
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

// Files alike at both ends and apart in the middle (a pixel of the middle row) are two pictures,
// each its own file's; the same bytes again are the picture made for them.
TEST(PictureCacheBudget, FilesAlikeButInTheirMiddleAreTwoPictures) {
    PictureCache cache;
    std::vector<std::vector<std::uint32_t>> rows = rowsOf(16, 16, 1);
    const std::string plain = wintest::bitmapFile(rows);
    rows[8][3] ^= 0x00FF00u;
    const std::string changed = wintest::bitmapFile(rows);
    ASSERT_EQ(plain.size(), changed.size());
    ASSERT_GT(plain.size(), 300u);
    ASSERT_EQ(plain.substr(0, 128), changed.substr(0, 128));
    ASSERT_EQ(plain.substr(plain.size() - 128), changed.substr(changed.size() - 128));
    const PictureRef a = cache.mapped(plain, {}), b = cache.mapped(changed, {});
    EXPECT_NE(a, b);
    EXPECT_EQ(a->rgb, decodeBitmap(plain)->rgb);
    EXPECT_EQ(b->rgb, decodeBitmap(changed)->rgb);
    EXPECT_EQ(cache.mapped(std::string(changed), {}), b);
    EXPECT_EQ(cache.mapped(std::string(plain), {}), a);
}

}  // namespace
