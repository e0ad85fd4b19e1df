// The host's layout of texts and paragraphs, which drawing and measuring share.
#include "host/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/geometry.h"

namespace plat::host {

namespace {

// Where the small parts of a text stand, in shares of the text's height: a lower index with its
// baseline this far below the text's; the halves of a stacked text about the text's middle, the
// lower one with its baseline below the text's, the upper one above the lower one's top by the
// gap that a fraction's line takes.
constexpr double kIndexDrop = 0.3;
constexpr double kLowerHalfBase = -0.2, kUpperHalfBase = 0.6, kRuleAt = 0.5;
// A fraction's line is as thick as a stroke of the letters of its text.
constexpr double kRuleThickness = 0.1;

// Paragraph lines follow one another at this share of their height.
constexpr double kLinePitch = 1.2;

// The paragraph record: the box of its lines, and whether its point is the box's centre.
constexpr std::size_t kBoxWidthAt = 34, kBoxHeightAt = 42, kCentredAt = 26;
// The text style record: alignment (0 left, 1 centre, 2 right) and the side indents.
constexpr std::size_t kAlignAt = 284, kIndentLeftAt = 312, kIndentRightAt = 320;

// Paragraph items (TextLine flags): a special sign of kind 5 whose number the integer passed
// by pointer gives, followed by the item's text; a lower index; an item that follows the one
// before it on its line (every other item begins a line of its own).
constexpr std::uint32_t kItemFollows = 0x1, kItemLowerIndex = 0x4, kItemSign = 0x10;
constexpr std::int32_t kSignKind = 5;

std::size_t codePoints(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

double finiteOr(double v, double otherwise) {
    return std::isfinite(v) ? v : otherwise;
}

double f64At(const std::vector<std::uint8_t>& record, std::size_t at) {
    double v = 0;
    if (record.size() >= at + sizeof v) std::memcpy(&v, record.data() + at, sizeof v);
    return finiteOr(v, 0);
}

double f64At(const TextStyle& s, std::size_t at) {
    double v = 0;
    std::memcpy(&v, s.record.data() + at, sizeof v);
    return finiteOr(v, 0);
}

// A text of no pieces, one text high.
TextLayout emptyLine(double height) {
    TextLayout l;
    l.top = height;
    return l;
}

// Appends characters, joining them to the piece before when it stands at the same place.
void addCharacters(TextLayout& l, std::string_view cp1251, double height, double narrowing,
                   double y = 0) {
    if (cp1251.empty()) return;
    const double width = textLength(cp1251.size(), height, narrowing);
    TextPiece* last = l.pieces.empty() ? nullptr : &l.pieces.back();
    if (last && last->kind == TextPiece::Kind::Characters && last->y == y &&
        last->height == height && last->x + last->width == l.width) {
        last->text += cp1251;
        last->width += width;
    } else {
        TextPiece p;
        p.x = l.width;
        p.y = y;
        p.width = width;
        p.height = height;
        p.narrowing = narrowing;
        p.text = cp1251;
        l.pieces.push_back(std::move(p));
    }
    l.width += width;
    l.bottom = std::min(l.bottom, y);
    l.top = std::max(l.top, y + height);
}

void addSign(TextLayout& l, int number, double height, double narrowing) {
    TextPiece p;
    p.x = l.width;
    p.height = height;
    p.narrowing = narrowing;
    p.sign = number;
    const std::string_view glyph = specialSignGlyph(number);
    if (glyph.empty()) {
        p.kind = TextPiece::Kind::Missing;
        p.width = textLength(1, height, narrowing);
    } else {
        p.kind = TextPiece::Kind::Sign;
        p.text = glyph;
        p.width = textLength(codePoints(glyph), height, narrowing);
    }
    l.width += p.width;
    l.top = std::max(l.top, height);
    l.pieces.push_back(std::move(p));
}

// Characters and signs ("&NN"), without stacked texts: what a half of a stacked text holds.
TextLayout layoutRun(std::string_view t, double height, double narrowing) {
    TextLayout l = emptyLine(height);
    std::size_t plain = 0;
    for (std::size_t k = 0; k < t.size();) {
        if (t[k] == '&' && k + 2 < t.size() && isDigit(t[k + 1]) && isDigit(t[k + 2])) {
            addCharacters(l, t.substr(plain, k - plain), height, narrowing);
            addSign(l, (t[k + 1] - '0') * 10 + (t[k + 2] - '0'), height, narrowing);
            k += 3;
            plain = k;
        } else {
            ++k;
        }
    }
    addCharacters(l, t.substr(plain), height, narrowing);
    return l;
}

// A stacked text at the end of `l`: the upper half over the lower one, both small; a fraction
// centres its halves over each other with its line between them, a plain stack starts both
// where it starts. It is as long as its longer half.
void addStack(TextLayout& l, std::string_view upper, std::string_view lower, bool fraction,
              double height, double narrowing) {
    const double small = kSmallTextShare * height;
    const TextLayout u = layoutRun(upper, small, narrowing);
    const TextLayout d = layoutRun(lower, small, narrowing);
    const double width = std::max(u.width, d.width);
    const double x0 = l.width;
    auto place = [&](const TextLayout& half, double base) {
        const double dx = x0 + (fraction ? (width - half.width) / 2 : 0);
        for (TextPiece p : half.pieces) {
            p.x += dx;
            p.y += base * height;
            l.pieces.push_back(std::move(p));
        }
    };
    place(u, kUpperHalfBase);
    place(d, kLowerHalfBase);
    if (fraction) {
        TextPiece rule;
        rule.kind = TextPiece::Kind::Rule;
        rule.x = x0;
        rule.y = kRuleAt * height;
        rule.width = width;
        rule.height = kRuleThickness * height;
        l.pieces.push_back(std::move(rule));
    }
    l.width += width;
    l.bottom = std::min(l.bottom, kLowerHalfBase * height);
    l.top = std::max(l.top, kUpperHalfBase * height + small);
}

// The stacked text that begins with the "$" at `at`: its halves and whether it is a fraction,
// and where it ends; nothing when the "$" begins none.
struct Stack {
    std::string_view upper, lower;
    bool fraction = false;
    std::size_t end = 0;
};
std::optional<Stack> stackAt(std::string_view t, std::size_t at) {
    Stack s;
    std::size_t from = at + 1;
    // "$d" marks a fraction; a blank after the "$" keeps an upper half that begins with "d"
    // from being read as one.
    if (from < t.size() && t[from] == 'd') {
        s.fraction = true;
        ++from;
    } else if (from + 1 < t.size() && t[from] == ' ' && t[from + 1] == 'd') {
        ++from;
    }
    // The upper half holds no "$": a "$" before the ";" begins none. Looking for either keeps
    // a text of many "$" read in one pass.
    const std::size_t semicolon = t.find_first_of(";$", from);
    if (semicolon == std::string_view::npos || t[semicolon] != ';') return std::nullopt;
    const std::size_t close = t.find('$', semicolon + 1);
    if (close == std::string_view::npos) return std::nullopt;
    s.upper = t.substr(from, semicolon - from);
    s.lower = t.substr(semicolon + 1, close - semicolon - 1);
    s.end = close + 1;
    return s;
}

// The lines of a paragraph's items, each laid out from its start.
std::vector<TextLayout> paragraphLines(const std::vector<TextLine>& items, double height,
                                       double narrowing) {
    std::vector<TextLayout> lines;
    for (const TextLine& item : items) {
        const bool sign = (item.flags & kItemSign) && item.a == kSignKind && item.hasB;
        const bool index = !sign && (item.flags & kItemLowerIndex);
        const bool follows = index || (item.flags & kItemFollows);
        if (lines.empty() || !follows) lines.push_back(emptyLine(height));
        TextLayout& line = lines.back();
        if (sign) addSign(line, item.b, height, narrowing);
        if (index)
            line.append(layoutNotation(item.text, kSmallTextShare * height, narrowing),
                        -kIndexDrop * height);
        else
            line.append(layoutNotation(item.text, height, narrowing));
    }
    return lines;
}

void addShifted(PlacedText& out, const TextLayout& l, double dx, double dy) {
    for (TextPiece p : l.pieces) {
        p.x += dx;
        p.y += dy;
        out.pieces.push_back(std::move(p));
    }
    out.lines.push_back({dx, dy + l.bottom, dx + l.width, dy + l.top});
}

PlacedText placedParagraph(const Model& model, const Object& o, const Extra* e) {
    PlacedText out;
    out.x = o.v[0];
    out.y = o.v[1];
    out.angle = o.v[2];
    const Document* d = model.document(o.doc);
    if (!d || !e) return out;
    const TextStyle& ts =
        o.style < d->textStyles.size() ? d->textStyles[o.style] : d->textStyles.at(0);
    const double h = ts.height() > 0 ? ts.height() : 3.5;
    const double n = ts.narrowing() > 0 ? ts.narrowing() : 1.0;
    const std::uint8_t align = ts.record[kAlignAt];
    const double boxWidth = f64At(e->record, kBoxWidthAt);
    const double boxHeight = f64At(e->record, kBoxHeightAt);
    std::uint32_t centredWord = 0;
    if (e->record.size() >= kCentredAt + 4)
        std::memcpy(&centredWord, e->record.data() + kCentredAt, 4);

    // Without a box the first line stands on the paragraph's point as a text stands on its
    // baseline, and the lines go down from it; aligned to the left, the centre or the right,
    // the point is where a line starts, its middle or its end. A paragraph with a box stands
    // in it, inside the style's side indents: with the record's u32 at 26 set to 1 the point is
    // the box's centre and the lines are stacked about its middle; otherwise the point is its
    // lower left corner and the lines go down from its bottom.
    const bool inBox = boxHeight > 0;
    const bool centred = inBox && centredWord == 1;
    double anchor = 0;
    if (inBox) {
        anchor = align == 1   ? boxWidth / 2
                 : align == 2 ? boxWidth - f64At(ts, kIndentRightAt)
                              : f64At(ts, kIndentLeftAt);
        if (centred) {
            anchor -= boxWidth / 2;
            out.box = TextBox{-boxWidth / 2, -boxHeight / 2, boxWidth / 2, boxHeight / 2};
        } else {
            out.box = TextBox{0, 0, boxWidth, boxHeight};
        }
    }
    const std::vector<TextLayout> lines = paragraphLines(e->lines, h, n);
    const double pitch = kLinePitch * h, top = static_cast<double>(lines.size()) * pitch / 2;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const double down = static_cast<double>(k) * pitch;
        const double baseline = centred ? top - down - pitch + (pitch - h) / 2 : -down;
        const double w = lines[k].width;
        const double start = anchor - (align == 1 ? w / 2 : align == 2 ? w : 0);
        addShifted(out, lines[k], start, baseline);
    }
    return out;
}

}  // namespace

void TextLayout::append(const TextLayout& other, double dy) {
    for (TextPiece p : other.pieces) {
        p.x += width;
        p.y += dy;
        pieces.push_back(std::move(p));
    }
    width += other.width;
    bottom = std::min(bottom, other.bottom + dy);
    top = std::max(top, other.top + dy);
}

std::string_view specialSignGlyph(int number) {
    static constexpr const char* kRoman[] = {"I",  "II",  "III",  "IV", "V",
                                             "VI", "VII", "VIII", "IX", "X"};
    switch (number) {
        case 1:
            return "\u00B0";  // degree
        case 4:
            return "\u00D7";  // multiplication
        case 54:
            return "\u0394";  // capital delta
        case 60:
            return "\u03C6";  // phi
        case 68:
            return "&";
        default:
            if (number >= 41 && number <= 50) return kRoman[number - 41];
            return {};
    }
}

TextLayout layoutNotation(std::string_view t, double height, double narrowing) {
    TextLayout l = emptyLine(height);
    std::size_t plain = 0;
    for (std::size_t k = 0; k < t.size();) {
        const std::optional<Stack> s = t[k] == '$' ? stackAt(t, k) : std::nullopt;
        if (!s) {
            ++k;
            continue;
        }
        l.append(layoutRun(t.substr(plain, k - plain), height, narrowing));
        addStack(l, s->upper, s->lower, s->fraction, height, narrowing);
        k = plain = s->end;
    }
    l.append(layoutRun(t.substr(plain), height, narrowing));
    return l;
}

std::optional<PlacedText> placedText(const Model& model, Ref r) {
    if (!model.exists(r)) return std::nullopt;
    const Object& o = model.obj(r);
    const Extra* e = model.findExtra(r);
    if (o.type == ObjType::Paragraph) return placedParagraph(model, o, e);
    if (o.type != ObjType::Text) return std::nullopt;
    PlacedText out;
    out.x = o.v[0];
    out.y = o.v[1];
    out.angle = o.v[2];
    const double narrowing = o.v[4] > 0 ? o.v[4] : 1.0;
    const TextLayout l = layoutNotation(e ? std::string_view(e->text) : "", o.v[3], narrowing);
    // A table lays the texts it holds out in their cells: such a text is centred on its point.
    // Any other text starts at its point, on its baseline.
    const bool inTable =
        o.parent != 0 && model.exists(o.parent) && model.obj(o.parent).type == ObjType::Table;
    if (inTable)
        addShifted(out, l, -l.width / 2, -(l.bottom + l.top) / 2);
    else
        addShifted(out, l, 0, 0);
    return out;
}

void toSheet(const PlacedText& t, double fx, double fy, double& x, double& y) {
    const double c = cosD(t.angle), s = sinD(t.angle);
    x = t.x + fx * c - fy * s;
    y = t.y + fx * s + fy * c;
}

std::array<double, 8> sheetCorners(const PlacedText& t, const TextBox& b) {
    std::array<double, 8> out{};
    const double fx[4] = {b.x0, b.x1, b.x1, b.x0}, fy[4] = {b.y0, b.y0, b.y1, b.y1};
    for (int k = 0; k < 4; ++k) toSheet(t, fx[k], fy[k], out[2 * k], out[2 * k + 1]);
    return out;
}

}  // namespace plat::host
