/*
 * Measures the text and cuts it only when it is too wide.
 */
#include "draw/text_ellipsis.h"

namespace orvw {

namespace {
constexpr std::string_view kEllipsis = "...";
}

std::string FitTextEllipsis(const TextMeasure& dc, std::string_view text, int width) {
    if (dc.textWidth(text) <= width) return std::string(text);
    const int ellipsis = dc.textWidth(kEllipsis);
    if (ellipsis >= width) return {};
    const int available = width - ellipsis;
    // The last character stays even when wider than the available room, so the result can exceed
    // width.
    std::string_view kept = text;
    while (kept.size() > 1 && dc.textWidth(kept) > available) kept.remove_suffix(1);
    std::string out(kept);
    out += kEllipsis;
    return out;
}

}  // namespace orvw
