// The pixels of the picture files that resources hold: Windows bitmaps, icons and cursors, for
// the device contexts that draw them and the window pictures that show them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace plat::win {

// The pixels of a Windows bitmap file (uncompressed, 24 bits a pixel), by row from the top.
struct BitmapPixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB
    std::uint32_t at(int x, int y) const {
        return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
    }
};
// Nothing for a file that is no such bitmap.
std::optional<BitmapPixels> decodeBitmap(std::string_view file);

// Nothing for a file that is no such icon or cursor (its first image, 24 or 32 bits a pixel,
// uncompressed); the pixels its mask leaves clear take the light grey surface.
std::optional<BitmapPixels> decodeIcon(std::string_view file);

}  // namespace plat::win
