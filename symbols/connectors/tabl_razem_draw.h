// The connector table's drawing: a host table of the columns of a connector-table style with
// the cell texts of one table, in the vertical or the horizontal layout, and the small pictures
// that stand for a column's name in its header.
#pragma once

#include <cstdint>

#include "styles/data_tabl_raz.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"

namespace orvw2 {

#pragma pack(push, 1)

// The options of one connector table, in the transfer layout of the editor's dialog.
struct OpcTablRazem {
    std::uint32_t cursorLeft = 1;      // radio 9971: the table right of the cursor point
    std::uint32_t cursorRight = 0;     // radio 9972: the table left of it
    std::uint32_t headerTop = 1;       // radio 9973
    std::uint32_t headerBottom = 0;    // radio 9974
    std::uint32_t headerNone = 0;      // radio 9975
    std::uint32_t asHostTable = 0;     // check 9951: drawn outside the symbol's macro
    std::uint32_t baseOnFirstRow = 1;  // check 9952: the cursor on the first row's middle line
    std::uint32_t graphicsWindow = 0;  // check 9953
    std::uint32_t horizontal = 0;      // check 9954
    std::uint32_t equalWidths = 1;     // check 9955
    std::uint32_t withPinPoints = 1;   // check 9956
    char columnGroups[2] = "1";        // edit 9920: parts side by side, "1" to "9"
};

#pragma pack(pop)

static_assert(sizeof(OpcTablRazem) == 46);

// The number of side-by-side parts of `options`, 1 to 9: any other text counts as 1, so that a
// part count never divides by zero.
std::int32_t PartsOfTablRazem(const OpcTablRazem& options);

// Draws the table of `columns` (every column with the same number of cells) in the style `style`
// under `options` and adds its hot points; the horizontal layout goes to DrawTablRazemGoriz.
// `style` is a working copy: the row font's alignment takes each column's in turn.
void DrawTablRazem(const orvw::TablRazColumns& columns, orvw::StilTablRazem* style,
                   const OpcTablRazem& options);
void DrawTablRazemGoriz(const orvw::TablRazColumns& columns, orvw::StilTablRazem* style,
                        const OpcTablRazem& options);

// The width of one part of the vertical layout: the sum of the columns' widths.
double ShirinaTablRazem(const orvw::TablRazColumns& columns, const orvw::StilTablRazem& style,
                        std::uint32_t headerTextStyle, std::uint32_t rowTextStyle);

// Header picture `type` (1 to 22; any other draws an empty macro) centred at (x, y) in a box of
// `height` by `width`, scaled down to fit a box smaller than 8 by 15 mm.
void DrawKontaktTablRazem(std::int32_t type, double x, double y, double height, double width);

}  // namespace orvw2
