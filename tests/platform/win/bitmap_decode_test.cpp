// The pixels of the bitmaps, icons and cursors that resources hold.
#include "win/bitmap_decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_files.h"

namespace {

using namespace plat::win;
using wintest::bitmapFile;
using wintest::iconFile;

TEST(BitmapDecode, BitmapsDecodeInBothRowOrdersAndDamagedFilesAreRefused) {
    const std::vector<std::vector<std::uint32_t>> rows = {{0xFF0000, 0x00FF00, 0x0000FF},
                                                          {0x102030, 0xC0C0C0, 0xFFFFFF}};
    // Row 0 must come out as the top row whichever way the file stores its rows.
    for (bool bottomUp : {true, false}) {
        const auto p = decodeBitmap(bitmapFile(rows, bottomUp));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, 3);
        EXPECT_EQ(p->height, 2);
        EXPECT_EQ(p->at(0, 0), 0xFF0000u);
        EXPECT_EQ(p->at(2, 0), 0x0000FFu);
        EXPECT_EQ(p->at(0, 1), 0x102030u);
    }
    // A row of three 24-bit pixels is 9 bytes padded to 12, so losing 4 bytes leaves the last
    // stored row short.
    std::string cut = bitmapFile(rows);
    cut.resize(cut.size() - 4);
    std::string eightBits = bitmapFile(rows);
    // The bit depth sits 14 bytes into the info header, which follows a 14-byte file header.
    eightBits[28] = 8;
    for (const std::string& bad : {std::string("BM"), std::string(60, 'x'), cut, eightBits})
        EXPECT_FALSE(decodeBitmap(bad));
}

TEST(BitmapDecode, IconsAndCursorsDecodeWithTheirMaskAndDamagedOnesAreRefused) {
    // The one masked pixel is the green one at (1, 0).
    const std::string file =
        iconFile({{0xFF0000, 0x00FF00}, {0x0000FF, 0x123456}}, {{false, true}, {false, false}});
    const auto p = decodeIcon(file);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, 2);
    EXPECT_EQ(p->height, 2);
    EXPECT_EQ(p->at(0, 0), 0xFF0000u);
    EXPECT_EQ(p->at(1, 0), 0xC0C0C0u) << "the mask leaves the pixel to the surface";
    EXPECT_EQ(p->at(0, 1), 0x0000FFu);
    EXPECT_EQ(p->at(1, 1), 0x123456u);
    std::string cut = file;
    cut.resize(cut.size() - 4);
    // A cursor's file is an icon's with another type and its hot spot in the directory.
    std::string cursor = file;
    cursor[2] = 2;
    // Bytes 10 and 12 hold an icon's planes and bit depth but a cursor's hot spot, here (1, 0), so
    // the depth must be read from the bitmap header instead.
    cursor[10] = 1;
    cursor[12] = 0;
    const auto c = decodeIcon(cursor);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->rgb, p->rgb);
    std::string neither = file;
    neither[2] = 3;
    std::string eightBits = file;
    // The image starts at 22, after a 6-byte header and one 16-byte directory entry.
    eightBits[22 + 14] = 8;
    // The explicit length keeps the zero bytes in the string, which ends before the image count.
    for (const std::string& bad : {std::string("\0\0\1\0", 4), cut, neither, eightBits})
        EXPECT_FALSE(decodeIcon(bad));
}

}  // namespace
