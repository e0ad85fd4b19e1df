// A window of the window model drawn as a picture, the way a person would see it on the screen:
// its frame and caption, its tool bars with their buttons, pictures and pressed states, and its
// status bar. The host program writes library windows this way so that a person can look at
// them; tests read the same picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/types.h"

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

// The window as SVG. Pictures of the tool bars are looked up in `pictureModule`; a picture
// whose bitmap has no file shows as the button's command number.
std::string windowSvg(HWND window, std::string_view pictureModule);

}  // namespace plat::win
