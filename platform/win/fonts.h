// The font families the screen offers: a fixed list that tests and the host may replace.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win/types.h"

namespace plat::win {

inline constexpr UINT RASTER_FONTTYPE = 0x1, DEVICE_FONTTYPE = 0x2, TRUETYPE_FONTTYPE = 0x4;

struct FontFamily {
    std::string name;  // Windows-1251
    UINT type = TRUETYPE_FONTTYPE;
};

const std::vector<FontFamily>& fontFamilies();
void setFontFamilies(std::vector<FontFamily> families);
void resetFontFamilies();
// Calls `f` for every family in list order until it answers false; answers the last answer.
bool EnumFontFamilies(const std::function<bool(const FontFamily&)>& f);
const FontFamily* findFontFamily(std::string_view name);  // ignoring case

}  // namespace plat::win
