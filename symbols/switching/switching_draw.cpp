// The drawings built on the contact pieces: the multi-contact button with its stacked contact
// groups, the pusher of a contact under a local system of its own, and the blank of a switch's
// commutation table as one host table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/lapi2d5.h"
#include "orvw_placement.h"
#include "switching/kontakt_draw.h"
#include "switching/kontakt_draw_parts.h"

namespace orvw2 {

namespace {

using namespace kontakt;

constexpr std::int32_t kMain = kLineMain;

// The return button of the dependent latching hung under a contact: the rod from the blade (or
// from the stop of a closed contact) down to a bar with its legs, rods in the thin line.
// clang-format off
constexpr Stroke kReturnUnderOpen[] = {
    rod(0, 1.73),          seg(4.5, -6, 10.5, -6), seg(4.5, -6, 4.5, -4), seg(10.5, -6, 10.5, -4),
    rod(-6, -4.5),         rod(-3, -1.5)};
// clang-format on
// clang-format off
constexpr Stroke kReturnUnderClosed[] = {
    rod(-4, -1.73),           rod(-7, -5.5),          rod(-10, -8.5),
    seg(4.5, -10, 10.5, -10), seg(4.5, -8, 4.5, -10), seg(10.5, -8, 10.5, -10)};
// clang-format on

Strokes returnUnder(std::int32_t type) {
    return isClosed(type) ? Strokes(kReturnUnderClosed) : Strokes(kReturnUnderOpen);
}

// The thermal relay's mark over the blade.
// clang-format off
constexpr Stroke kThermalOpen[] = {rod(7, 4.5),       rod(3, 1.73),      seg(6, 7, 9, 7),
                                   seg(6, 7, 6, 9),   seg(9, 7, 9, 9),   seg(4.5, 9, 6, 9),
                                   seg(9, 9, 10.5, 9)};
// clang-format on
// clang-format off
constexpr Stroke kThermalClosed[] = {rod(3, 0.5),       rod(-1, -1.73),    seg(6, 3, 9, 3),
                                     seg(6, 3, 6, 5),   seg(9, 3, 9, 5),   seg(4.5, 5, 6, 5),
                                     seg(9, 5, 10.5, 5)};
// clang-format on

// The blade's midpoint of a contact in its own frame.
constexpr double kBladeMidX = 7.5, kBladeMidY = 1.73;

}  // namespace

void DrawKnopkaMnogokont(const KontaktList& list, std::int32_t buttonType, std::int32_t linkType,
                         std::int32_t n) {
    // A count beyond the list draws the groups there are.
    const std::size_t groups =
        n > 0 ? std::min(static_cast<std::size_t>(n), list.size()) : std::size_t{0};
    if (list.empty()) return;
    const std::int32_t t0 = list[0].kind;

    switch (buttonType) {
        case 2:
            DrawMehVozdeistvie(t0, 0);
            break;
        case 3:
            DrawKnopkaBezFiks(t0, 0);
            break;
        case 4:
        case 5:
        case 7:
            DrawKnopkaNezavFiks(t0, 0, buttonType == 7 ? 1 : 0);
            break;
        case 6:
            DrawTumbler(t0, 0);
            break;
        default:
            break;
    }

    const bool latching = buttonType >= 4 && buttonType <= 7;
    double o = 0.0;
    for (std::size_t i = 0; i < groups; ++i) {
        const TKontakt group = list[i];  // a copy: the record is packed
        const std::int32_t t = group.kind;
        o += group.step;
        if (!latching) {
            DrawKontaktBazov(t, 0, o);
        } else {
            DrawKontaktBazov(t, isClosed(t) ? 0 : 1, o);
            const double xc = contactPointX(t);
            if (isClosed(t)) {
                Circle(xc, -4.75 - o, 0.75, kMain);
            } else {
                if (t == 5 || t == 6) Circle(xc, 2.5 - o, 0.75, kMain);
                Circle(xc, -o, 0.75, kMain);
            }
        }
        addContactHotPoints(t, o);
    }
    if (groups == 0) return;

    const TKontakt last = list[groups - 1];
    const std::int32_t tLast = last.kind;
    if (buttonType == 5) drawLowered(returnUnder(tLast), o);
    if (groups > 1) {
        if (linkType == 1) DrawSvyazKontaktov(0, t0, tLast, -o);
        if (linkType == 2) DrawSvyazKontaktov(1, t0, tLast, -o);
    }
}

void DrawTolkatel(std::int32_t k, std::int32_t type, std::int32_t atOrigin, double x, double y,
                  double angle, double scale) {
    if (atOrigin == 1)
        Mtr(x, y, angle, scale);
    else
        Mtr(-kBladeMidX, isClosed(type) ? kBladeMidY : -kBladeMidY, angle, scale);

    switch (k) {
        case 0:
            DrawZaderzhkaVozvr(type, 0);
            break;
        case 1:
            DrawZaderzhkaSrab(type, 0);
            break;
        case 2:
            DrawZaderzhkaSrabVozvr(type, 0);
            break;
        case 3:
            DrawMehVozdeistvie(type, 0);
            break;
        case 4:
            DrawKnopkaBezFiks(type, 0);
            break;
        case 5:
            DrawKnopkaNezavFiks(type, 0, 0);
            break;
        case 6:
            drawLowered(returnUnder(type), 0.0);
            break;
        case 7:
            DrawTumbler(type, 0);
            break;
        case 8:
            DrawKnopkaNezavFiks(type, 0, 1);
            break;
        case 9:
            drawLowered(isClosed(type) ? Strokes(kThermalClosed) : Strokes(kThermalOpen), 0.0);
            break;
        default:
            break;
    }

    DeleteMtr();
    HP_AddHotPoint(x, y, kHotReference, nullptr, 0, nullptr);
}

namespace {

// A text field of the record as a string that ends within the field, whatever the record holds.
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

void tableText(double x, double y, const std::string& text) {
    Text(x, y, 0, 5.0, 1.0, 0, text.c_str());
}

}  // namespace

void DrawTablKommut(const ParTablKommut* rec) {
    if (!rec) return;
    const ParTablKommut p = *rec;  // a copy: the record is packed
    const long c = std::atol(fieldText(p.columns).c_str());
    const long r = std::atol(fieldText(p.rows).c_str());
    const std::string subHeaderText = fieldText(p.subHeaderText);
    const std::string extraRowText = fieldText(p.extraRowText);

    const double cols = static_cast<double>(c);
    const double L = p.numberColumn ? 30 : 0;
    const double W = L + 10 * cols + (p.rightColumn ? 20 : 0);
    double T = p.header ? 8 : 0;
    const double H = 8 * static_cast<double>(r) + 8 + T + (p.subHeader ? 16 : 0) +
                     (p.extraRow && p.numberColumn ? 8 : 0);

    Table();
    LineSeg(0, 0, W, 0, kMain);
    LineSeg(W, 0, W, -H, kMain);
    LineSeg(W, -H, 0, -H, kMain);
    LineSeg(0, 0, 0, -H, kMain);

    if (p.header) LineSeg(0, -8, W, -8, kMain);
    if (p.numberColumn) LineSeg(30, -T, 30, -H, kMain);
    if (p.rightColumn) LineSeg(L + 10 * cols, -T, L + 10 * cols, -H, kMain);

    if (p.subHeader) {
        T += 16;
        LineSeg(L, -T, L + 10 * cols, -T, kMain);
    }
    if (p.extraRow && p.numberColumn) LineSeg(0, -H + 8, W, -H + 8, kMain);

    for (long k = 1; k < c; ++k) LineSeg(L + 10 * k, -T, L + 10 * k, -H, kMain);

    T += 8;  // the row of the column heads
    for (long j = 0; j < r; ++j) LineSeg(0, -T - 8 * j, W, -T - 8 * j, kMain);

    if (p.numberColumn) {
        if (!p.noNumbers) {
            for (long j = 0; j < r; ++j) {
                char number[64];
                if (p.numbersSingle)
                    std::snprintf(number, sizeof number, "%ld", j + 1);
                else
                    std::snprintf(number, sizeof number, "%ld-%ld", 2 * j + 1, 2 * j + 2);
                tableText(15, -T - 4 - 8 * j, number);
            }
        }
        if (p.extraRow && !extraRowText.empty())
            tableText(15, -T - 4 - 8 * static_cast<double>(r), extraRowText);
    }
    if (p.subHeader && !subHeaderText.empty()) tableText(L + 5 * cols, -T + 12, subHeaderText);

    EndObj();
}

}  // namespace orvw2
