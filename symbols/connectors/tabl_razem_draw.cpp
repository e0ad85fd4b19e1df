// The connector table: column widths measured in the table's host text styles, the lines,
// texts and hot points of both layouts inside one host table object, and the header pictures
// as stroke tables drawn in a macro of their own after the table.
#include "connectors/tabl_razem_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/stroke_list.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "styles/tabl_raz_header_pictures.h"
#include "styles/tabl_raz_width.h"
#include "support/decimal_text.h"
#include "win/cursor.h"

namespace orvw2 {

namespace {

constexpr std::int32_t kMain = kLineMain, kThin = kLineThin;

// ---- header pictures, 12 by 5 mm at scale 1 about their centre (the style page's header-kind
// list draws the same table)

void picture(std::int32_t type) {
    const orvw::TablRazHeaderPicture& p = orvw::TablRazHeaderPictureOf(type);
    for (const orvw::TablRazPictureLine& l : p.lines) LineSeg(l.x1, l.y1, l.x2, l.y2, kMain);
    for (const orvw::TablRazPictureCircle& c : p.circles) {
        Circle(c.x, c.y, c.radius, kMain);
        if (!c.filled) continue;
        lbColouring(GetSysLineColor(kMain));
        Circle(c.x, c.y, c.radius, kMain);
        EndObj();
    }
}

// ---- the common quantities

void hot(double x, double y, std::int32_t type) {
    HP_AddHotPoint(x, y, type, nullptr, 0, nullptr);
}

// A paragraph of `text` in the box of `width` by `height` about (x, y).
void boxText(std::int32_t style, double x, double y, double width, double height,
             const std::string& text) {
    unsigned char record[50] = {};
    const auto st = static_cast<std::uint16_t>(style);
    const double angle = 0.0;
    const std::uint32_t one = 1;
    std::memcpy(record, &st, sizeof st);
    std::memcpy(record + 2, &x, sizeof x);
    std::memcpy(record + 10, &y, sizeof y);
    std::memcpy(record + 18, &angle, sizeof angle);
    std::memcpy(record + 26, &one, sizeof one);
    std::memcpy(record + 34, &width, sizeof width);
    std::memcpy(record + 42, &height, sizeof height);
    Paragraph(record);
    TextLine(0x1000, 0, nullptr, text.c_str());
    EndObj();
}

// The height of a header or row band: the font's height and margins, or the fixed text.
double bandHeight(const orvw::TextStyleBlock& font, std::uint8_t automatic, const char* fixed,
                  std::size_t size) {
    if (automatic) return font.height + 2 * font.indentBelow;
    return orvw::decimalValue(fixed, size);
}

struct Layout {
    std::int32_t parts = 1;    // P
    std::int32_t cells = 0;    // N
    std::int32_t perPart = 0;  // n
    std::int32_t hs = 0, rs = 0;
    double hh = 0, hr = 0;
};

Layout layoutOf(const orvw::TablRazColumns& columns, orvw::StilTablRazem* style,
                const OpcTablRazem& options) {
    Layout l;
    l.parts = PartsOfTablRazem(options);
    l.cells = columns.IsEmpty() ? 0 : static_cast<std::int32_t>(columns[0].cells.size());
    l.perPart = l.cells == 0 ? 0 : (l.cells + l.parts - 1) / l.parts;
    l.hs = orvw::AddTextStyleDefFont(&style->headerFont, style->ownFontHeader != 0);
    l.rs = orvw::AddTextStyleDefFont(&style->rowFont, style->ownFontRows != 0);
    l.hh = bandHeight(style->headerFont, style->headerHeightAuto, style->headerHeight,
                      sizeof style->headerHeight);
    l.hr =
        bandHeight(style->rowFont, style->rowHeightAuto, style->rowHeight, sizeof style->rowHeight);
    return l;
}

// The cell of `column`'s i-th row, empty past its cells.
const std::string& cellOf(const orvw::TDataTablRaz& column, std::int32_t i) {
    static const std::string kNone;
    return static_cast<std::size_t>(i) < column.cells.size() ? column.cells[i] : kNone;
}

// The hourglass while the table is drawn; the previous cursor afterwards.
class WaitCursor {
  public:
    WaitCursor()
        : previous_(plat::win::SetCursor(plat::win::LoadCursor(nullptr, plat::win::IDC_WAIT))) {}
    ~WaitCursor() { plat::win::SetCursor(previous_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    plat::win::HCURSOR previous_;
};

}  // namespace

std::int32_t PartsOfTablRazem(const OpcTablRazem& options) {
    const char c = options.columnGroups[0];
    const bool digit = c >= '1' && c <= '9' && (options.columnGroups[1] == 0);
    return digit ? c - '0' : 1;
}

double ShirinaTablRazem(const orvw::TablRazColumns& columns, const orvw::StilTablRazem& style,
                        std::uint32_t headerTextStyle, std::uint32_t rowTextStyle) {
    double w = 0;
    for (const orvw::TDataTablRaz& c : columns)
        w += orvw::GetWidthKolonTablRaz(c, style, headerTextStyle, rowTextStyle);
    return w;
}

void DrawTablRazem(const orvw::TablRazColumns& columns, orvw::StilTablRazem* style,
                   const OpcTablRazem& options) {
    if (!style) return;
    if (options.horizontal) return DrawTablRazemGoriz(columns, style, options);
    const Layout l = layoutOf(columns, style, options);
    if (options.headerNone && l.cells == 0) return;
    const WaitCursor wait;
    const std::int32_t n = l.perPart, P = l.parts;
    const double hh = l.hh, hr = l.hr;
    const auto hs = static_cast<std::uint32_t>(l.hs), rs = static_cast<std::uint32_t>(l.rs);
    std::vector<double> widths, offsets;
    double W = 0;
    for (const orvw::TDataTablRaz& c : columns) {
        offsets.push_back(W);
        widths.push_back(orvw::GetWidthKolonTablRaz(c, *style, hs, rs));
        W += widths.back();
    }
    const double Wt = P * W;
    const double x0 = options.cursorLeft ? 0 : -Wt;
    const double y0 = options.baseOnFirstRow ? hh + hr / 2 : options.headerTop ? 0 : hh;
    Mtr(x0, y0, 0, 1.0);
    HP_SetMtrHotPoint(x0, y0);
    Table();
    LineSeg(0, -hh, Wt, -hh, kMain);
    const double yT = options.headerTop ? 0 : -hh;
    if (!options.asHostTable) {
        hot(0, yT, kHotReference);
        hot(Wt, yT, kHotReference);
    }
    if (!options.headerNone) {
        const double yH = options.headerTop ? 0 : -n * hr - 2 * hh;
        LineSeg(0, yH, Wt, yH, kMain);
    }
    for (std::int32_t i = 1; i < n; ++i) LineSeg(0, -hh - i * hr, Wt, -hh - i * hr, kThin);
    if (options.withPinPoints) {
        for (std::int32_t i = 0; i < n; ++i) {
            hot(0, -hh - hr / 2 - i * hr, kHotNumbered);
            hot(Wt, -hh - hr / 2 - i * hr, kHotNumbered);
        }
    }
    const double yB = hh + n * hr;
    if (n > 0) LineSeg(0, -yB, Wt, -yB, kMain);
    const double top = options.headerTop ? 0 : -hh;
    const double bottom = options.headerBottom ? -yB - hh : -yB;
    const double yHeader = options.headerTop ? -hh / 2 : -n * hr - hh - hh / 2;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        for (std::int32_t k = 0; k < P; ++k) {
            const double x = k * W + offsets[c];
            LineSeg(x, top, x, bottom, kMain);
            const orvw::TDataTablRaz& column = columns[static_cast<int>(c)];
            if (!options.headerNone && column.headerType == 0 && !column.nameText().empty())
                boxText(l.hs, x + widths[c] / 2, yHeader, widths[c], hh,
                        std::string(column.nameText()));
        }
    }
    LineSeg(Wt, top, Wt, bottom, kMain);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const orvw::TDataTablRaz& column = columns[static_cast<int>(c)];
        style->rowFont.align = column.textAlign;
        const std::int32_t cs = orvw::AddTextStyleDefFont(&style->rowFont, style->ownFontRows != 0);
        for (std::int32_t i = 0; i < l.cells; ++i) {
            const std::string& text = cellOf(column, i);
            if (text.empty()) continue;
            boxText(cs, (i / n) * W + offsets[c] + widths[c] / 2, -hh - hr / 2 - (i % n) * hr,
                    widths[c], hr, text);
        }
    }
    EndObj();
    if (!options.headerNone) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const orvw::TDataTablRaz& column = columns[static_cast<int>(c)];
            if (column.headerType == 0) continue;
            for (std::int32_t k = 0; k < P; ++k)
                DrawKontaktTablRazem(column.headerType, k * W + offsets[c] + widths[c] / 2, yHeader,
                                     hh, widths[c]);
        }
    }
    DeleteMtr();
}

void DrawTablRazemGoriz(const orvw::TablRazColumns& columns, orvw::StilTablRazem* style,
                        const OpcTablRazem& options) {
    if (!style) return;
    const Layout l = layoutOf(columns, style, options);
    if (options.headerNone && l.cells == 0) return;
    const WaitCursor wait;
    const std::int32_t n = l.perPart, P = l.parts;
    const auto C = static_cast<std::int32_t>(columns.GetItemsInContainer());
    const auto hs = static_cast<std::uint32_t>(l.hs), rs = static_cast<std::uint32_t>(l.rs);
    const double H = std::max(l.hh, l.hr);
    const auto band = [H](std::int32_t b) { return -H / 2 - b * H; };
    double Wh = 0;
    if (!options.headerNone)
        for (const orvw::TDataTablRaz& c : columns)
            Wh = std::max(Wh, orvw::GetWidthZagolTablRaz(c, *style, hs));
    std::vector<double> places(static_cast<std::size_t>(n), 0.0);
    for (std::int32_t j = 0; j < n; ++j)
        for (const orvw::TDataTablRaz& c : columns)
            places[j] = std::max(places[j], orvw::GetWidthStrokTablRaz(
                                                c, *style, n, j, options.equalWidths != 0, rs));
    double Wt = Wh;
    for (double w : places) Wt += w;
    const double x0 = options.cursorLeft ? 0 : -Wt;
    const double y0 = options.baseOnFirstRow ? H / 2 : 0;
    Mtr(x0, y0, 0, 1.0);
    HP_SetMtrHotPoint(x0, y0);
    Table();
    const double Ht = C * P * H;
    for (std::int32_t b = 0; b <= C * P; ++b) LineSeg(0, -b * H, Wt, -b * H, kMain);
    LineSeg(0, 0, 0, -Ht, kMain);
    LineSeg(Wt, 0, Wt, -Ht, kMain);
    hot(0, 0, kHotReference);
    hot(Wt, 0, kHotReference);
    double start = 0;
    if (options.headerTop) {
        LineSeg(Wh, 0, Wh, -Ht, kMain);
        start = Wh;
    } else if (options.headerBottom) {
        LineSeg(Wt - Wh, 0, Wt - Wh, -Ht, kMain);
    }
    std::vector<double> centres;
    for (std::int32_t j = 0; j < n; ++j) {
        centres.push_back(start + places[j] / 2);
        start += places[j];
        if (j + 1 < n) LineSeg(start, 0, start, -Ht, kThin);
    }
    if (options.withPinPoints) {
        for (double xc : centres) {
            hot(xc, 0, kHotNumbered);
            hot(xc, -Ht, kHotNumbered);
        }
    }
    const double xHeader = options.headerTop ? Wh / 2 : Wt - Wh / 2;
    if (!options.headerNone) {
        for (std::int32_t c = 0; c < C; ++c) {
            const orvw::TDataTablRaz& column = columns[c];
            if (column.headerType != 0 || column.nameText().empty()) continue;
            for (std::int32_t k = 0; k < P; ++k)
                boxText(l.hs, xHeader, band(k * C + c), Wh, H, std::string(column.nameText()));
        }
    }
    for (std::int32_t c = 0; c < C; ++c) {
        const orvw::TDataTablRaz& column = columns[c];
        style->rowFont.align = column.textAlign;
        const std::int32_t cs = orvw::AddTextStyleDefFont(&style->rowFont, style->ownFontRows != 0);
        for (std::int32_t i = 0; i < l.cells; ++i) {
            const std::string& text = cellOf(column, i);
            if (text.empty()) continue;
            const std::int32_t j = i % n;
            boxText(cs, centres[j], band((i / n) * C + c), places[j], H, text);
        }
    }
    EndObj();
    if (!options.headerNone) {
        for (std::int32_t c = 0; c < C; ++c) {
            const orvw::TDataTablRaz& column = columns[c];
            if (column.headerType == 0) continue;
            for (std::int32_t k = 0; k < P; ++k)
                DrawKontaktTablRazem(column.headerType, xHeader, band(k * C + c), H, Wh);
        }
    }
    DeleteMtr();
}

void DrawKontaktTablRazem(std::int32_t type, double x, double y, double height, double width) {
    // The pictures keep 1.5 mm to each side of the box: smaller boxes scale them down.
    const double sy = height >= 8 ? 1.0 : (height - 3) * 0.2;
    const double sx = width >= 15 ? 1.0 : (width - 3) / 12;
    Mtr(x, y, 0, std::min(sx, sy));
    Macro(1);
    picture(type);
    EndObj();
    DeleteMtr();
}

}  // namespace orvw2
