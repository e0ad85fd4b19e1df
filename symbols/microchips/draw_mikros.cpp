// The microchip drawing. Every length comes from the microchip style; the body spans
// 0 <= x <= W, inputs to the left of x = 0, outputs to the right of x = W, and the rows stack
// downwards from y = 0, each taking its height.
#include "microchips/draw_mikros.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "microchips/pin_text_boxes.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"

namespace orvw2 {

namespace {

using orvw::fieldText;
using orvw::TextStyleBlock;

// The line style given to each segment and circle of the drawing.
constexpr std::int32_t kMain = 1;
constexpr int kMaxDesignationLines = 6;
// Distance between designation lines, as a multiple of the text height.
constexpr double kDesignationPitch = 1.7;

// An empty or non-numeric field reads as 0.
double number(const char (&text)[6]) {
    return std::atof(std::string(fieldText(text)).c_str());
}

void seg(double x1, double y1, double x2, double y2) {
    LineSeg(x1, y1, x2, y2, kMain);
}

// How far an indicator reaches outside the outline above the pin line (a) and inside it (b).
struct Reach {
    double out = 0, in = 0;
};

// `p` is the height of a pin row, `l` the pin length, `i` the indicator size and `r` half of it,
// `g` the height of a boundary row. `L` and `R` are the widths of the side fields and `W` the
// whole width, both fields included.
struct Geometry {
    double p = 0, l = 0, i = 0, r = 0, g = 0;
    double L = 0, R = 0, W = 0;
    std::uint8_t inverse = 0, dynamic = 0, noInfo = 0, polarity = 0;
};

// The reach of an input kind (the outputs use the input kinds they mirror).
Reach reachOf(std::int32_t inKind, const Geometry& G) {
    // These values have to match what inputPin draws for the same style, since numbers and labels
    // are shifted by them. With i = 4 and inverse style 2, the circle of radius 2 centred at -2
    // reaches 4 outside and nothing inside.
    const double r = G.r, i = G.i;
    switch (inKind) {
        case kInInverse:
            return G.inverse <= 1 ? Reach{r, r} : Reach{i, 0};
        case kInDynamic:
            return (G.dynamic == 0 || G.dynamic == 3) ? Reach{r, r} : Reach{0, i};
        case kInInverseDynamic:
            if (G.dynamic == 1) return {i, i};
            if (G.dynamic == 2) return {i, 0};
            return {r, r};
        case kInNoInfo:
            return (G.noInfo == 0 || G.noInfo == 2) ? Reach{r, r} : Reach{1.5 * i, 0};
        case kInPolarity:
            // With polarity style 0 the stroke lies below the pin line, out of the way of the
            // number above it, so it needs no room.
            return G.polarity == 0 ? Reach{0, 0} : Reach{i, 0};
        case kInDynamicPolarity:
            return {i, i};
        default:
            return {};
    }
}

std::int32_t inKindOfOutput(std::int32_t outKind) {
    switch (outKind) {
        case kOutStatic:
            return kInStatic;
        case kOutInverse:
            return kInInverse;
        case kOutNoInfo:
            return kInNoInfo;
        case kOutPolarity:
            return kInPolarity;
        default:
            // Any other output kind is treated as an interval, whose reach is zero.
            return kInInterval;
    }
}

Reach inReach(const TMikros& row, const Geometry& G) {
    return IsInPin(row) ? reachOf(row.inKind, G) : Reach{};
}
Reach outReach(const TMikros& row, const Geometry& G) {
    return IsOutPin(row) ? reachOf(inKindOfOutput(row.outKind), G) : Reach{};
}

// An input pin with its indicator, the outline of the row included.
void inputPin(const TMikros& row, double t, double m, const Geometry& G) {
    const double p = G.p, l = G.l, i = G.i, r = G.r;
    // `t` is the top of the row and `m` the height of its pin line. `split` leaves a gap of 2r
    // around the pin line so that the outline does not cross the indicator: with t = 0, p = 10 and
    // r = 1 it draws 0 to -4 and -6 to -10.
    const auto outline = [&] { seg(0, t, 0, t - p); };
    const auto split = [&] {
        seg(0, t, 0, m + r);
        seg(0, m - r, 0, t - p);
    };
    const auto B = [&] {
        outline();
        seg(-l, m, 0, m);
    };
    switch (row.inKind) {
        case kInStatic:
            B();
            break;
        case kInInverse:
            // Style 0 interrupts outline and pin at a circle centred on the outline, and style 1
            // draws both through it. Style 2 puts the circle outside and stops the pin at its far
            // edge; the others run the pin through that outer circle.
            switch (G.inverse) {
                case 0:
                    split();
                    seg(-l, m, -r, m);
                    Circle(0, m, r, kMain);
                    break;
                case 1:
                    B();
                    Circle(0, m, r, kMain);
                    break;
                case 2:
                    outline();
                    seg(-l, m, -i, m);
                    Circle(-r, m, r, kMain);
                    break;
                default:
                    B();
                    Circle(-r, m, r, kMain);
                    break;
            }
            break;
        case kInDynamic:
            if (G.dynamic == 0) {
                B();
                seg(-r, m - r, r, m + r);
            } else if (G.dynamic <= 2) {
                B();
                seg(0, m + r, i, m);
                seg(0, m - r, i, m);
            } else {
                split();
                seg(-l, m, -r, m);
                seg(-r, m + r, r, m);
                seg(-r, m - r, r, m);
            }
            break;
        case kInInverseDynamic:
            // The form follows the dynamic style here; the inverse style is not consulted. In
            // style 0 the stroke leans the opposite way to that of a plain dynamic input, which is
            // all that tells the two apart.
            switch (G.dynamic) {
                case 0:
                    B();
                    seg(-r, m + r, r, m - r);
                    break;
                case 1:
                    outline();
                    seg(-l, m, -i, m);
                    seg(0, m + r, i, m);
                    seg(0, m - r, i, m);
                    Circle(-r, m, r, kMain);
                    break;
                case 2:
                    outline();
                    seg(-l, m, -i, m);
                    seg(-i, m, 0, m - r);
                    seg(-i, m, 0, m + r);
                    break;
                default:
                    split();
                    seg(-l, m, -r, m);
                    seg(-r, m, r, m - r);
                    seg(-r, m, r, m + r);
                    break;
            }
            break;
        case kInNoInfo: {
            const std::uint8_t n = G.noInfo;
            if (n == 2)
                split();
            else
                outline();
            // Where the pin stops short, it ends at the outer edge of the cross. With i = 4 and
            // style 3 the cross is centred at -4 and spans -6 to -2, so the pin ends at -6.
            const double from = n <= 1 ? 0 : n == 2 ? -r : -1.5 * i;
            seg(-l, m, from, m);
            const double c = (n == 0 || n == 2) ? 0 : -i;
            seg(c - r, m + r, c + r, m - r);
            seg(c - r, m - r, c + r, m + r);
            break;
        }
        case kInPolarity:
            B();
            if (G.polarity == 0) {
                seg(-i, m, 0, m - r);
            } else {
                seg(-i, m, -i, m + r);
                seg(-i, m + r, 0, m);
            }
            break;
        case kInDynamicPolarity:
            // The outer flag is drawn above the pin line whatever the polarity style, together
            // with the inner triangle of a dynamic input.
            B();
            seg(-i, m, -i, m + r);
            seg(-i, m + r, 0, m);
            seg(0, m - r, i, m);
            seg(0, m + r, i, m);
            break;
        default:
            break;
    }
}

// An output pin with its indicator at x = W, the outline of the row included.
void outputPin(const TMikros& row, double t, double m, const Geometry& G) {
    const double p = G.p, l = G.l, i = G.i, r = G.r, W = G.W;
    const auto outline = [&] { seg(W, t, W, t - p); };
    const auto split = [&] {
        seg(W, t, W, m + r);
        seg(W, m - r, W, t - p);
    };
    // `from` is measured outwards from the right outline, so indicators outside the body shorten
    // the pin but leave its far end at W + l.
    const auto pin = [&](double from) { seg(W + from, m, W + l, m); };
    switch (row.outKind) {
        case kOutStatic:
            outline();
            pin(0);
            break;
        case kOutInverse:
            switch (G.inverse) {
                case 0:
                    split();
                    pin(r);
                    Circle(W, m, r, kMain);
                    break;
                case 1:
                    outline();
                    pin(0);
                    Circle(W, m, r, kMain);
                    break;
                case 2:
                    outline();
                    pin(i);
                    Circle(W + r, m, r, kMain);
                    break;
                default:
                    outline();
                    pin(0);
                    Circle(W + r, m, r, kMain);
                    break;
            }
            break;
        case kOutNoInfo: {
            const std::uint8_t n = G.noInfo;
            if (n == 2)
                split();
            else
                outline();
            pin(n <= 1 ? 0 : n == 2 ? r : 1.5 * i);
            const double c = (n == 0 || n == 2) ? W : W + i;
            seg(c - r, m + r, c + r, m - r);
            seg(c - r, m - r, c + r, m + r);
            break;
        }
        case kOutPolarity:
            outline();
            pin(0);
            // The nonzero form is not a mirror image of the input flag: its slant starts on the
            // outline above the pin and comes down to the pin at W + i. The reach outside is still
            // i, so the shared table holds for it.
            if (G.polarity == 0)
                seg(W, m - r, W + i, m);
            else
                seg(W, m + r, W + i, m);
            break;
        default:
            break;
    }
}

struct Texts {
    BoxStyle inNumber, inLabel, outNumber, outLabel, function, designation;
};

// The constructor derives all sizes from the style and the rows; `draw` then walks the rows once
// and keeps its progress in the members. Rows and style are held by reference and must outlive the
// object.
class MikrosDrawing {
  public:
    MikrosDrawing(const MikrosRows& rows, std::int32_t extraMode, const orvw::StilData& style)
        : rows_(rows), extra_(extraMode), s_(style.mikros) {
        const double dist = number(s_.distToInput);
        G.p = number(s_.pinPitch);
        G.l = number(s_.pinLength);
        G.i = number(s_.pinPointerSize);
        G.r = G.i / 2;
        // Makes up the difference between half a pin row and the wanted distance from a boundary
        // to the first pin line. With p = 5 and a distance of 7, g is 4.5, and the pin line lies
        // 4.5 + 2.5 = 7 below. If half a row is already enough, boundary rows take no height.
        G.g = G.p / 2 < dist ? dist - G.p / 2 : 0;
        G.inverse = s_.inverseType;
        G.dynamic = s_.dynamicType;
        G.noInfo = s_.noInfoType;
        G.polarity = s_.polarityType;
        bool inLabels = false, outLabels = false;
        // The whole array is measured, whichever row the drawing starts from, so parts drawn by
        // separate calls get the same width and alignment.
        for (const TMikros& row : rows) {
            inLabels = inLabels || row.inLabel[0] != 0;
            outLabels = outLabels || row.outLabel[0] != 0;
            if (row.kind != kRowPins) continue;
            const Reach in = inReach(row, G), out = outReach(row, G);
            maxIn_.out = std::max(maxIn_.out, in.out);
            maxIn_.in = std::max(maxIn_.in, in.in);
            maxOut_.out = std::max(maxOut_.out, out.out);
            maxOut_.in = std::max(maxOut_.in, out.in);
        }
        const double extraWidth = number(s_.extraFieldWidth);
        // A side field gets its width from its bit in the extra mode or from a single label on
        // that side. A main field of 20 with side fields of 5 on both sides makes W = 30.
        G.L = ((extra_ & 1) || inLabels) ? extraWidth : 0;
        G.R = ((extra_ & 2) || outLabels) ? extraWidth : 0;
        G.W = number(s_.mainFieldWidth) + G.L + G.R;
        prepareTexts();
    }

    std::uint32_t draw(const char* functionText, const char* designation, std::int32_t partCount,
                       std::int32_t& currentRow);

  private:
    void prepareTexts();
    void pinRow(const TMikros& row, double t);
    void dividers(double top, double bottom);
    void functionAt(double y) const;
    void designationAt() const;

    const MikrosRows& rows_;
    std::int32_t extra_;
    const orvw::StilMikros& s_;
    Geometry G;
    Reach maxIn_, maxOut_;
    Texts T;
    std::string function_, designation_;
    // `partTop_` is the height of the current part's upper boundary and `limit_` that of the first
    // closing or dividing row below it. While the two are equal, no such row has been met.
    double partTop_ = 0, limit_ = 0;
    bool movedIn_ = false, movedOut_ = false;
    // Heights of the first input and first output pin line; `draw` moves the finished microchip by
    // one of them.
    double firstIn_ = 0, firstOut_ = 0;
};

void MikrosDrawing::prepareTexts() {
    // These are copies, so the shared style keeps its indents. The indents left nonzero are those
    // the placement below adds itself: below for pin numbers, above for the function and
    // designation texts.
    TextStyleBlock inNumber = s_.pinNumberFont, inLabel = s_.labelFont, function = s_.functionFont,
                   designation = s_.designationFont;
    inNumber.indentAbove = 0;
    inLabel.indentAbove = 0;
    inLabel.indentBelow = 0;
    function.indentBelow = 0;
    designation.indentBelow = 0;
    T.inNumber = AddBoxStyle(inNumber, s_.ownFontPinNumber);
    T.inLabel = AddBoxStyle(inLabel, s_.ownFontLabel);
    T.outNumber =
        AddBoxStyle(MirroredBoxStyle(inNumber, kStrFontMikrosOutPins), s_.ownFontPinNumber);
    T.outLabel = AddBoxStyle(MirroredBoxStyle(inLabel, kStrFontMikrosOutLabels), s_.ownFontLabel);
    T.function = AddBoxStyle(function, s_.ownFontFunction);
    T.designation = AddBoxStyle(designation, s_.ownFontDesignation);
}

void MikrosDrawing::dividers(double top, double bottom) {
    // Lines follow the extra mode alone: a field that exists only because of a label gets its
    // width but no dividing line.
    if (extra_ & 1) seg(G.L, top, G.L, bottom);
    if (extra_ & 2) seg(G.W - G.R, top, G.W - G.R, bottom);
}

void MikrosDrawing::functionAt(double y) const {
    if (function_.empty()) return;
    // The box is placed by its bottom edge: with y = 0, an indent of 1 and a height of 3 the
    // bottom is at -4.
    TextBox(T.function, G.L, y - T.function.block.height - T.function.block.indentAbove,
            G.W - G.L - G.R, function_);
}

void MikrosDrawing::designationAt() const {
    if (designation_.empty()) return;
    Macro(1);
    const double h = T.designation.block.height;
    double bottom = partTop_ - h - T.designation.block.indentAbove;
    std::string_view rest = designation_;
    // Lines stop at the first boundary below the part's top, or after six. With height 2, indent
    // 1, top 0 and limit -9 the bottoms are -3 and -6.4; the next, -9.8, is past the limit. An
    // empty line still takes up its space.
    for (int line = 0; line < kMaxDesignationLines && bottom > limit_; ++line) {
        const std::size_t cut = rest.find("\\n");
        const std::string_view text = rest.substr(0, cut);
        if (!text.empty()) TextBox(T.designation, G.L, bottom, G.W - G.L - G.R, std::string(text));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 2);
        bottom -= kDesignationPitch * h;
    }
    EndObj();
}

void MikrosDrawing::pinRow(const TMikros& row, double t) {
    const double p = G.p, m = t - p / 2, L = G.L, R = G.R, W = G.W, l = G.l;
    switch (row.inKind) {
        case kInInterval:
            seg(0, t, 0, t - p);
            break;
        case kInZone:
            seg(0, m, L, m);
            seg(0, t, 0, t - p);
            break;
        default:
            inputPin(row, t, m, G);
            break;
    }
    // A zone row has its line at mid-height instead, so its boundary flag is ignored.
    if (row.inKind != kInZone && row.inBoundary) seg(0, t, L, t);
    switch (row.outKind) {
        case kOutInterval:
            seg(W, t, W, t - p);
            break;
        case kOutZone:
            seg(W - R, m, W, m);
            seg(W, t, W, t - p);
            break;
        default:
            outputPin(row, t, m, G);
            break;
    }
    if (row.outKind != kOutZone && row.outBoundary) seg(W - R, t, W, t);
    dividers(t, t - p);

    const bool align = s_.alignPinNumbers != 0, alignLabels = s_.alignLabels != 0;
    const Reach in = inReach(row, G), out = outReach(row, G);
    // With alignment on, the largest reach of all pin rows is used, which puts numbers and labels
    // in straight columns; otherwise each row clears just its own indicator.
    const double a = align ? maxIn_.out : in.out, aOut = align ? maxOut_.out : out.out;
    const double b = alignLabels ? maxIn_.in : in.in, bOut = alignLabels ? maxOut_.in : out.in;
    const auto pinNumber = [&](const char* pin, const BoxStyle& style, double x) {
        const std::string text = MikrosPinText(pin, s_.addContactPrefix != 0, s_.pinNumberFormat);
        // The box is one pin length wide and stands on the pin line. For an input with l = 10 and
        // a reach of 2 it runs from -12 to -2, ending where the indicator begins.
        const std::uint32_t object = TextBox(style, x, m + style.block.indentBelow, l, text);
        HP_AddHotPoint(0, 0, 4, text.c_str(), object, nullptr);
    };
    if (IsInPin(row)) {
        // The connection point is at the outer end of the pin, the same point that `draw` later
        // brings to the origin.
        HP_AddHotPoint(-l, m, 1, nullptr, 0, nullptr);
        if (!movedIn_) {
            movedIn_ = true;
            firstIn_ = m;
        }
    }
    if (row.inPin[0]) pinNumber(row.inPin, T.inNumber, -l - a);
    if (IsOutPin(row)) {
        HP_AddHotPoint(W + l, m, 1, nullptr, 0, nullptr);
        if (!movedOut_) {
            movedOut_ = true;
            firstOut_ = m;
        }
    }
    if (row.outPin[0]) pinNumber(row.outPin, T.outNumber, W + aOut);
    const double labelBottom = m - T.inNumber.block.height / 2;
    // The label starts beyond the indicator's inner reach and loses that much width, so it still
    // ends at the inner edge of its field.
    if (row.inLabel[0])
        TextBox(T.inLabel, b, labelBottom, L - b, std::string(fieldText(row.inLabel)));
    if (row.outLabel[0])
        TextBox(T.outLabel, W - R, labelBottom, R - bOut, std::string(fieldText(row.outLabel)));
}

std::uint32_t MikrosDrawing::draw(const char* functionText, const char* designation,
                                  std::int32_t partCount, std::int32_t& currentRow) {
    function_ = functionText ? functionText : "";
    // Only the designation's field is read.
    designation_ = designation ? std::string(fieldText(designation, kDesignationChars + 1)) : "";
    const double p = G.p, g = G.g, W = G.W;
    double t = 0;
    partTop_ = limit_ = 0;
    Macro(1);
    if (currentRow < 0) currentRow = 0;  // no row is read before the array's first
    while (currentRow < rows_.GetItemsInContainer()) {
        const TMikros& row = rows_[currentRow];
        // Relies on the numeric order of the row kinds. The lower boundary counts too, so a part
        // without inner divisions gets its limit there, just before designationAt needs it.
        if (row.kind >= kRowLower && row.kind <= kRowDouble && limit_ == partTop_) limit_ = t;
        double height = 0;
        const auto verticals = [&] {
            if (g <= 0) return;
            seg(0, t, 0, t - g);
            seg(W, t, W, t - g);
            dividers(t, t - g);
        };
        switch (row.kind) {
            case kRowPins:
                pinRow(row, t);
                height = p;
                break;
            case kRowUpper:
                seg(0, t, W, t);
                verticals();
                functionAt(t);
                // Equal values mark a new part whose limit is not yet known.
                partTop_ = limit_ = t;
                height = g;
                break;
            case kRowLower:
                seg(0, t - g, W, t - g);
                verticals();
                // The designation waits for the lower boundary, because its limit is known only
                // after the part's rows have been passed. A part with no such row gets none.
                designationAt();
                height = g;
                break;
            case kRowDivision:
                seg(0, t - g / 2, W, t - g / 2);
                verticals();
                // The function text is repeated below each division line.
                functionAt(t - g / 2);
                height = g;
                break;
            case kRowEmpty:
                height = p;
                break;
            case kRowNotched: {
                // The notch is half a side field deep, the left one first, or an eighth of the
                // width when there are no side fields.
                const double w = G.L > 0 ? G.L / 2 : G.R > 0 ? G.R / 2 : W / 8;
                // With t = 0 and p = 4 the sides step inwards at -1 and return at -3, where a line
                // crosses the full width.
                const double q1 = t - 0.25 * p, q3 = t - 0.75 * p;
                seg(0, q3, W, q3);
                seg(0, t, 0, q1);
                seg(0, q1, w, q1);
                seg(w, q1, w, q3);
                seg(0, q3, 0, t - p);
                seg(W, t, W, q1);
                seg(W, q1, W - w, q1);
                seg(W - w, q1, W - w, q3);
                seg(W, q3, W, t - p);
                dividers(t, t - p);
                height = p;
                break;
            }
            case kRowDouble: {
                // The two lines are `h` apart and centred in the row, which grows to `h` if the
                // gap is smaller. With i = 2.5 and g = 4, h is 1 and the lines lie at 1.5 and 2.5
                // below the top.
                const double h = 0.4 * G.i, H = std::max(g, h), c = t - H / 2;
                seg(0, c + h / 2, W, c + h / 2);
                seg(0, c - h / 2, W, c - h / 2);
                seg(0, t, 0, t - H);
                seg(W, t, W, t - H);
                // When the lines fill the row there is nothing above or below them for a divider
                // to cross.
                if (h < H) {
                    dividers(t, c + h / 2);
                    dividers(c - h / 2, t - H);
                }
                height = H;
                break;
            }
            default:
                break;
        }
        t -= height;
        ++currentRow;
        // With several parts the drawing ends after a lower boundary. The index has already moved
        // on, so the next call starts at the following part; with one part all remaining rows are
        // drawn.
        if (row.kind == kRowLower && partCount > 1) break;
    }
    HP_AddHotPoint(0, 0, 3, nullptr, 0, nullptr);
    const std::uint32_t macro = EndObj();
    double dx = 0, dy = 0;
    if (movedIn_) {
        // Brings the outer end of the first input pin to the origin, or that of the first output
        // when there are no inputs. With l = 10 and the pin line at -7 the end (-10, -7) moves by
        // (10, 7).
        dx = G.l;
        dy = -firstIn_;
    } else if (movedOut_) {
        dx = -(G.W + G.l);
        dy = -firstOut_;
    }
    if (macro && (movedIn_ || movedOut_)) {
        MoveObj(macro, dx, dy);
        // The hot points were set in the unshifted coordinates, so they are given the same shift
        // as the macro.
        HP_SetMtrHotPoint(dx, dy);
    }
    return macro;
}

}  // namespace

std::string MikrosPinText(const char* pin, bool colon, std::uint8_t format) {
    // Reads the leading number and pads it with zeros: "7" gives "7", "07" or "007" for formats 0,
    // 1 and 2, with a colon in front if asked. A null or non-numeric pin gives 0, and letters
    // after the digits are dropped.
    const long value = std::strtol(pin ? pin : "", nullptr, 10);
    const int digits = format == 1 ? 2 : format == 2 ? 3 : 1;
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*ld", colon ? ":" : "", digits, value);
    return text;
}

std::uint32_t DrawMikros(const MikrosRows& rows, const char* functionText, const char* designation,
                         std::int32_t extraMode, std::int32_t partCount, std::int32_t& currentRow,
                         const orvw::StilData& style) {
    // `currentRow` goes in as the first row to draw and comes back as the row after the last one
    // drawn; passing the same variable again draws the next part, as a macro with its own origin.
    MikrosDrawing drawing(rows, extraMode, style);
    return drawing.draw(functionText, designation, partCount, currentRow);
}

}  // namespace orvw2
