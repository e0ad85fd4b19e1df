/*
 * Turns the bytes of a bitmap, icon or cursor file into 0xRRGGBB pixels, top row first. Each
 * decoder checks the header and the sizes it implies against the length of the input, answers
 * nullopt for what it does not take, and only then allocates and reads pixels. That order matters
 * because the read helpers check no bounds themselves.
 */
#include "win/bitmap_decode.h"

namespace plat::win {

namespace {

// Little-endian: the loop starts at the highest byte, so 36 00 00 00 in hex gives 54. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended. The caller must make sure that
// at + 3 lies inside s.
std::uint32_t read32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint32_t read16(std::string_view s, std::size_t at) {
    return static_cast<unsigned char>(s[at]) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8);
}

// The light grey that every library picture takes as its transparent surface.
constexpr std::uint32_t kSurface = 0xC0C0C0;

}  // namespace

std::optional<BitmapPixels> decodeBitmap(std::string_view s) {
    // 54 bytes are the 14-byte file header and a 40-byte info header, which covers the fixed
    // offsets read below.
    if (s.size() < 54 || s[0] != 'B' || s[1] != 'M') return std::nullopt;
    const std::uint32_t offset = read32(s, 10);
    const auto width = static_cast<std::int32_t>(read32(s, 18));
    const auto rawHeight = static_cast<std::int32_t>(read32(s, 22));
    // Only uncompressed 24-bit pictures pass. The limits on rawHeight also make its negation below
    // free of overflow.
    if (read16(s, 28) != 24 || read32(s, 30) != 0 || width <= 0 || width > 4096 || rawHeight == 0 ||
        rawHeight > 4096 || rawHeight < -4096)
        return std::nullopt;
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The offset is compared first so that the unsigned subtraction cannot wrap round.
    if (offset > s.size() || s.size() - offset < stride * static_cast<std::size_t>(height))
        return std::nullopt;
    BitmapPixels p;
    p.width = width;
    p.height = height;
    p.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // A positive height means the last row is stored first: for height 10, output row 0 comes
        // from stored row 9.
        const std::size_t row =
            offset + stride * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            const auto b = static_cast<unsigned char>(s[at]),
                       g = static_cast<unsigned char>(s[at + 1]),
                       r = static_cast<unsigned char>(s[at + 2]);
            p.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] =
                (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
        }
    }
    return p;
}

std::optional<BitmapPixels> decodeIcon(std::string_view s) {
    // An icon's directory (type 1) or a cursor's (type 2, its hot spot where an icon keeps its
    // planes and colour depth): the images are alike.
    if (s.size() < 22 || read16(s, 0) != 0 || (read16(s, 2) != 1 && read16(s, 2) != 2) ||
        read16(s, 4) == 0)
        return std::nullopt;
    // The first image of the directory: a bitmap header, the colours bottom up, the mask.
    const std::uint32_t size = read32(s, 14), offset = read32(s, 18);
    // Testing the offset before subtracting avoids wrapping, and the minimum of 40 keeps the
    // header reads below inside the image.
    if (offset > s.size() || size > s.size() - offset || size < 40) return std::nullopt;
    const std::string_view image = s.substr(offset, size);
    const auto width = static_cast<std::int32_t>(read32(image, 4));
    // The stored height counts the colour rows and the mask rows together, so a 32 by 32 icon says
    // 64.
    const auto height = static_cast<std::int32_t>(read32(image, 8)) / 2;
    const std::uint32_t bits = read16(image, 14);
    if (read32(image, 0) < 40 || width <= 0 || width > 256 || height <= 0 || height > 256 ||
        (bits != 24 && bits != 32) || read32(image, 16) != 0)
        return std::nullopt;
    const std::size_t bytes = bits / 8;
    const std::size_t stride = (static_cast<std::size_t>(width) * bytes + 3) / 4 * 4;
    // The mask has one bit a pixel, its rows padded to 32 bits: width 33 takes 8 bytes.
    const std::size_t maskStride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t colours = read32(image, 0);
    // The colours follow the header, whose length is its own first field, and the mask follows
    // them. A 24-bit 32 by 32 image with a 40-byte header has its mask at 3112 and needs 3240
    // bytes.
    const std::size_t mask = colours + stride * static_cast<std::size_t>(height);
    if (image.size() < mask + maskStride * static_cast<std::size_t>(height)) return std::nullopt;
    BitmapPixels p;
    p.width = width;
    p.height = height;
    p.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = colours + row * stride + static_cast<std::size_t>(x) * bytes;
            // The leftmost pixel is the top bit of its byte: x = 10 reads byte 1 shifted right by
            // 5.
            const bool clear =
                (static_cast<unsigned char>(
                     image[mask + row * maskStride + static_cast<std::size_t>(x) / 8]) >>
                 (7 - x % 8)) &
                1;
            const std::uint32_t rgb =
                (std::uint32_t{static_cast<unsigned char>(image[at + 2])} << 16) |
                (std::uint32_t{static_cast<unsigned char>(image[at + 1])} << 8) |
                static_cast<unsigned char>(image[at]);
            // A set mask bit replaces the stored colour with the grey surface. The fourth byte of
            // a 32-bit pixel is not read, so the mask alone decides transparency.
            p.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] = clear ? kSurface : rgb;
        }
    }
    return p;
}

}  // namespace plat::win
