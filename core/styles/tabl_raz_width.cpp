/*
 * Measures header and cells separately and combines them for the whole column. Text lengths come
 * from the host's GetTextLength, and the indents from the matching font block.
 */
#include "styles/tabl_raz_width.h"

#include <algorithm>
#include <string>

#include "host/lapi2d5.h"

namespace orvw {

namespace {

double margins(const TextStyleBlock& font) {
    return font.indentLeft + font.indentRight;
}

double cellWidth(const std::string& text, const StilTablRazem& style, std::uint32_t rowTextStyle) {
    return GetTextLength(text.c_str(), rowTextStyle) + margins(style.rowFont);
}

}  // namespace

double GetWidthZagolTablRaz(const TDataTablRaz& column, const StilTablRazem& style,
                            std::uint32_t headerTextStyle) {
    // A fixed width is returned as it stands, with no indents added.
    if (!column.autoWidth) return column.widthValue();
    const std::string name(column.nameText());
    return GetTextLength(name.c_str(), headerTextStyle) + margins(style.headerFont);
}

// With five cells, start 1 and step 2, cells 1 and 3 are measured.
double GetWidthStrokTablRaz(const TDataTablRaz& column, const StilTablRazem& style, int step,
                            int start, bool all, std::uint32_t rowTextStyle) {
    if (!column.autoWidth) return column.widthValue();
    double widest = 0.0;
    // Wide enough that adding a large step to the index cannot overflow an int.
    const auto count = static_cast<long long>(column.cells.size());
    if (all) {
        for (const std::string& cell : column.cells)
            widest = std::max(widest, cellWidth(cell, style, rowTextStyle));
        return widest;
    }
    // Also covers a column without cells, where no start is below the count.
    if (start < 0 || start >= count) return widest;
    // A step below 1 would never leave the start cell: that cell alone is measured.
    const long long stride = step > 0 ? step : count;
    // With a stride equal to the count, the first addition already ends the loop.
    for (long long i = start; i < count; i += stride)
        widest = std::max(
            widest, cellWidth(column.cells[static_cast<std::size_t>(i)], style, rowTextStyle));
    return widest;
}

double GetWidthKolonTablRaz(const TDataTablRaz& column, const StilTablRazem& style,
                            std::uint32_t headerTextStyle, std::uint32_t rowTextStyle) {
    if (!column.autoWidth) return column.widthValue();
    // Step 1 and start 0 are ignored because `all` is true; without cells the header alone
    // decides.
    return std::max(GetWidthZagolTablRaz(column, style, headerTextStyle),
                    GetWidthStrokTablRaz(column, style, 1, 0, true, rowTextStyle));
}

}  // namespace orvw
