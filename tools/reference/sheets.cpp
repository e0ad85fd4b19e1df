#include "sheets.h"

#include <algorithm>
#include <filesystem>
#include <numbers>

#include "gallery.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/svg.h"

namespace orvw::reference {

namespace {

namespace fs = std::filesystem;

// The rings and crosses of the hot points: thin red lines (a colour is 0x00BBGGRR). A reference
// point's cross is open in its middle, four strokes from kCrossGap to kCrossReach out along the
// diagonals, so that what the symbol draws at the point (a mark of a few millimetres, such as the
// polarity sign drawn about its reference point) shows through it.
constexpr std::uint32_t kMarkColour = 0x000000E0;
constexpr double kRing = 0.8, kNumberHeight = 2.0, kCrossGap = 1.3, kCrossReach = 2.1;
// Cells a row: a sheet about as wide as an A3 sheet is long.
constexpr int kColumns = 8;

// A line style of the sheet's own for the marks (the document's next); answers its number.
int markStyle(std::uint32_t doc) {
    plat::host::Document* d = plat::host::model().document(doc);
    plat::host::LineStyle style;
    style.name = kMarkStyle;
    style.weight = 0.2;
    style.colour = kMarkColour;
    d->lineStyles.push_back(style);
    return static_cast<int>(d->lineStyles.size() - 1);
}

// What the symbols placed in a cell take: the one that reaches lowest (0: none), for the label
// under it, and the rectangle around them all.
struct Extent {
    std::uint32_t lowest = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Extent extentOf(const std::vector<std::uint32_t>& symbols) {
    Extent out;
    for (std::uint32_t s : symbols) {
        double rc[4] = {0, 0, 0, 0};
        if (!GetObjGabaritRect(s, rc)) continue;
        const double x1 = std::min(rc[0], rc[2]), x2 = std::max(rc[0], rc[2]);
        const double y1 = std::min(rc[1], rc[3]), y2 = std::max(rc[1], rc[3]);
        if (!out.lowest) {
            out = {s, x1, y1, x2, y2};
            continue;
        }
        if (y1 < out.y1) out.lowest = s;
        out.x1 = std::min(out.x1, x1);
        out.y1 = std::min(out.y1, y1);
        out.x2 = std::max(out.x2, x2);
        out.y2 = std::max(out.y2, y2);
    }
    return out;
}

// A ring at a numbered hot point with its number beside it, on the side away from the middle
// of the symbol, so that it stands clear of the drawing; an open cross at a reference point.
void mark(const HotPoint& p, const Extent& symbol, int style) {
    if (p.type == 3) {
        const double gap = kCrossGap / std::numbers::sqrt2,
                     reach = kCrossReach / std::numbers::sqrt2;
        for (const double sx : {-1.0, 1.0})
            for (const double sy : {-1.0, 1.0})
                LineSeg(p.x + sx * gap, p.y + sy * gap, p.x + sx * reach, p.y + sy * reach, style);
        return;
    }
    Circle(p.x, p.y, kRing, style);
    const std::string number = std::to_string(p.number);
    const double width = 0.7 * kNumberHeight * static_cast<double>(number.size());
    const bool left = p.x < (symbol.x1 + symbol.x2) / 2;
    const bool below = p.y < (symbol.y1 + symbol.y2) / 2;
    Text(left ? p.x - kRing - width : p.x + kRing,
         below ? p.y - kRing - kNumberHeight : p.y + kRing, 0, kNumberHeight, 1.0, 0,
         number.c_str());
}

}  // namespace

void drawSheet(std::int32_t catalogue, const std::vector<const Entry*>& list,
               plat::user::ProgrammablePerson& person) {
    const int style = markStyle(lbGetCurrentDocument(0));
    std::vector<gallery::Element> elements;
    for (const gallery::Element& e : gallery::elements())
        if (gallery::catalogueOf(e.id) == catalogue) elements.push_back(e);
    gallery::Layout layout(elements, kColumns);
    for (const gallery::Element& e : elements) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const Entry* entry) { return entry->id == e.id; });
        if (found == list.end()) continue;
        const gallery::Place at = layout.next(catalogue);
        const std::uint32_t last = gallery::lastObject();
        const Entry again = placeAgain(**found, person, at.x, at.y);
        const Extent symbol = extentOf(gallery::macrosAfter(last));
        // The marks in a macro of their own, so that the label goes below them too.
        Macro(1);
        for (const HotPoint& p : again.hotPoints) mark(p, symbol, style);
        if (!again.placed) Text(at.x - 10, at.y, 0, 1.8, 1.0, 0, "nothing placed at the defaults");
        EndObj();
        const Extent marked = extentOf(gallery::macrosAfter(last));
        layout.reach(gallery::labelElement(e, at, marked.lowest));
        if (marked.lowest) layout.reachRight(marked.x2);
    }
    for (const auto& [c, at] : layout.headings()) gallery::labelCatalogue(c, at);
}

std::string sheetFile(std::int32_t catalogue) {
    return "catalogue-" + std::to_string(catalogue / 100) + ".svg";
}

std::vector<std::string> writeSheets(const std::vector<Entry>& entries,
                                     plat::user::ProgrammablePerson& person,
                                     const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::vector<std::string> failed;
    for (const auto& [catalogue, list] : byCatalogue(entries)) {
        const std::string file = (fs::path(folder) / sheetFile(catalogue)).string();
        OwnDocument doc;
        drawSheet(catalogue, list, person);
        if (!plat::host::writeSvg(doc.ref(), file)) failed.push_back(file);
    }
    return failed;
}

}  // namespace orvw::reference
