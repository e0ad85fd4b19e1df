// Picture files made in code for the tests of the window layer: Windows bitmaps and icons of
// 24 bits a pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wintest {

// A Windows bitmap file of 24 bits a pixel; `rows` from the top, one 0xRRGGBB a pixel.
inline std::string bitmapFile(const std::vector<std::vector<std::uint32_t>>& rows,
                              bool bottomUp = true) {
    // The width is that of the first row, so `rows` must hold at least one row and no row may be
    // shorter than the first.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    // Rows in the file are padded to a multiple of four bytes: 5 pixels take 15 bytes and a stride
    // of 16, while 16 pixels take 48 and need no padding.
    const int stride = (w * 3 + 3) / 4 * 4;
    // The pixels begin after 14 bytes of file header and 40 of picture header. Filling with zeros
    // also sets the fields not written below, among them the compression, where 0 means plain
    // pixels.
    std::string s(54 + static_cast<std::size_t>(stride * h), '\0');
    // Numbers are stored lowest byte first, whatever the byte order of the machine.
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    s[0] = 'B';
    s[1] = 'M';
    put(2, static_cast<std::uint32_t>(s.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(w), 4);
    // A negative height marks a file stored top down; -3 is written as 0xFFFFFFFD.
    put(22, static_cast<std::uint32_t>(bottomUp ? h : -h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < h; ++y) {
        // With 16 rows stored bottom up, the top row goes to file row 15.
        const int fileRow = bottomUp ? h - 1 - y : y;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const std::size_t at = 54 + static_cast<std::size_t>(fileRow * stride + x * 3);
            // The file holds blue first, then green, then red.
            s[at] = static_cast<char>(c & 0xFF);
            s[at + 1] = static_cast<char>((c >> 8) & 0xFF);
            s[at + 2] = static_cast<char>((c >> 16) & 0xFF);
        }
    }
    return s;
}

// A Windows icon file of one 24-bit image; `rows` from the top, `clear` the pixels its mask
// leaves out.
inline std::string iconFile(const std::vector<std::vector<std::uint32_t>>& rows,
                            const std::vector<std::vector<bool>>& clear) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    // The mask has one bit a pixel and is padded to four bytes a row as well: 16 pixels need 2
    // bytes and take 4.
    const int stride = (w * 3 + 3) / 4 * 4, maskStride = (w + 31) / 32 * 4;
    const std::size_t image = 40 + static_cast<std::size_t>((stride + maskStride) * h);
    std::string s(22 + image, '\0');
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(2, 1, 2);  // an icon
    put(4, 1, 2);  // of one image
    // The directory has one byte for each side, so 256 is stored as 0, which icon readers take as
    // 256; larger sides do not fit.
    s[6] = static_cast<char>(w);
    s[7] = static_cast<char>(h);
    put(10, 1, 2);
    put(12, 24, 2);
    put(14, static_cast<std::uint32_t>(image), 4);
    put(18, 22, 4);
    put(22, 40, 4);
    put(26, static_cast<std::uint32_t>(w), 4);
    // The height in an icon's picture header counts the colour rows and the mask rows together,
    // hence twice the picture's.
    put(30, static_cast<std::uint32_t>(2 * h), 4);
    put(34, 1, 2);
    put(36, 24, 2);
    for (int y = 0; y < h; ++y) {
        const std::size_t row = static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const std::size_t at =
                62 + row * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x) * 3;
            put(at, c & 0xFF, 1);
            put(at + 1, (c >> 8) & 0xFF, 1);
            put(at + 2, (c >> 16) & 0xFF, 1);
            if (clear[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                // The mask follows all the colour rows and runs bottom up like them, so both use
                // the same `row`.
                const std::size_t m = 62 + static_cast<std::size_t>(stride * h) +
                                      row * static_cast<std::size_t>(maskStride) +
                                      static_cast<std::size_t>(x) / 8;
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the second byte of
                // its row.
                s[m] = static_cast<char>(s[m] | (0x80 >> (x % 8)));
            }
        }
    }
    return s;
}

}  // namespace wintest
