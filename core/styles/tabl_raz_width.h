// Widths of a connector-table column, in mm, as the table drawing measures them. A column of
// fixed width measures its width text; an automatic one measures its texts in the given host
// text styles plus the indents of the style's header or row font. Nothing is cached.
#pragma once

#include <cstdint>

#include "styles/data_tabl_raz.h"
#include "styles/stil_data.h"

namespace orvw {

// Header only: the name in the header text style plus the header indents.
double GetWidthZagolTablRaz(const TDataTablRaz& column, const StilTablRazem& style,
                            std::uint32_t headerTextStyle);

// Cells only: the widest of the cells taken into account (every cell with `all`, otherwise the
// cells start, start + step, ... below the number of cells), each in the row text style plus the
// row indents; 0 when no cell is taken into account.
double GetWidthStrokTablRaz(const TDataTablRaz& column, const StilTablRazem& style, int step,
                            int start, bool all, std::uint32_t rowTextStyle);

// The whole column: the larger of the header width and every cell width.
double GetWidthKolonTablRaz(const TDataTablRaz& column, const StilTablRazem& style,
                            std::uint32_t headerTextStyle, std::uint32_t rowTextStyle);

}  // namespace orvw
