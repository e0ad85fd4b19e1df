/*
 * Turns the list of operations recorded on a surface into SVG text. surfaceSvg walks them in
 * drawing order, which must be kept because later elements paint over earlier ones, and passes
 * each to a helper that appends to one output string. Rectangles have exclusive right and bottom
 * edges; strokes are placed on pixel centres, fills on pixel borders. Edges and button frames read
 * the system colours when the SVG is written, not when they were drawn.
 */
#include "win/surface_svg.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "res/resources.h"
#include "text/cp1251.h"
#include "text/xml.h"
#include "win/bitmap_decode.h"
#include "win/picture_texts.h"
#include "win/system.h"

namespace plat::win {

namespace {

std::string num(int v) {
    return std::to_string(v);
}

// Gives the centre of a pixel: a stroke one unit wide at 3.5 covers exactly 3 to 4, where one at 3
// would blur over two pixels.
std::string half(int v) {
    return std::to_string(v) + ".5";
}

// Takes red in the high byte, as decoded pixels hold it. The mask keeps the result at six digits,
// which with the # and the ending zero fill the eight-byte buffer.
std::string hexOfRgb(std::uint32_t rgb) {
    char b[8];
    std::snprintf(b, sizeof b, "#%06x", rgb & 0xFFFFFFu);
    return b;
}

// A COLORREF holds red in its low byte, so red and blue change places: RGB(10, 36, 106) is
// 0x6A240A and gives #0a246a.
std::string hexOf(COLORREF c) {
    return hexOfRgb(((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu));
}

// Empty or inverted rectangles write nothing, so callers may pass computed sizes unchecked; a
// negative width is an error in SVG.
void rect(std::string& out, int x, int y, int w, int h, const std::string& fill) {
    if (w <= 0 || h <= 0) return;
    out += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
           num(h) + "\" fill=\"" + fill + "\"/>\n";
}

void line(std::string& out, int x1, int y1, int x2, int y2, COLORREF colour) {
    out += "<line x1=\"" + half(x1) + "\" y1=\"" + half(y1) + "\" x2=\"" + half(x2) + "\" y2=\"" +
           half(y2) + "\" stroke=\"" + hexOf(colour) + "\"/>\n";
}

// One ring of an edge: its top and left sides in `light`, its bottom and right in `dark`.
void ring(std::string& out, const Rect& r, UINT sides, COLORREF light, COLORREF dark) {
    // The last pixel inside is one before the exclusive edge: a rectangle from 0 to 10 has its
    // right side at 9. Right and bottom are drawn last and so take the corners they share with top
    // and left.
    const int l = r.left, t = r.top, rt = r.right - 1, b = r.bottom - 1;
    if (rt < l || b < t) return;
    if (sides & BF_TOP) line(out, l, t, rt, t, light);
    if (sides & BF_LEFT) line(out, l, t, l, b, light);
    if (sides & BF_RIGHT) line(out, rt, t, rt, b, dark);
    if (sides & BF_BOTTOM) line(out, l, b, rt, b, dark);
}

// May turn a tiny rectangle inside out: 0 to 1 inset by 1 becomes 1 to 0, which `ring` then drops.
Rect inset(const Rect& r, int by) {
    return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// `kind` may combine an outer and an inner bit. The outer ring lies on the border of `r` and the
// inner one a pixel further in, so a raised edge is two pixels thick.
void edge(std::string& out, const Rect& r, UINT kind, UINT sides) {
    const COLORREF light = GetSysColor(COLOR_3DLIGHT), highlight = GetSysColor(COLOR_BTNHIGHLIGHT),
                   shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
    if (kind & BDR_RAISEDOUTER) ring(out, r, sides, light, dark);
    if (kind & BDR_SUNKENOUTER) ring(out, r, sides, shadow, highlight);
    if (kind & BDR_RAISEDINNER) ring(out, inset(r, 1), sides, highlight, shadow);
    if (kind & BDR_SUNKENINNER) ring(out, inset(r, 1), sides, dark, light);
}

// Pixels stretched over `r`, row by row, a run of one colour a rectangle; `skip` is a colour
// left out (an icon's clear pixels).
void pixels(std::string& out, const Rect& r, int width, int height,
            const std::vector<std::uint32_t>& rgb, std::optional<std::uint32_t> skip) {
    // Also keeps the divisions below from dividing by zero.
    if (width <= 0 || height <= 0 || r.width() <= 0 || r.height() <= 0) return;
    out += "<g>\n";
    for (int py = 0; py < height; ++py) {
        // Both borders come from the same formula, so neighbouring rows meet without gaps or
        // overlap: 3 rows over 10 pixels cover 0 to 3, 3 to 6 and 6 to 10. When shrinking, some
        // rows get no height and are skipped.
        const int y0 = r.top + py * r.height() / height,
                  y1 = r.top + (py + 1) * r.height() / height;
        if (y1 <= y0) continue;
        for (int px = 0; px < width;) {
            // `rgb` must hold width times height entries, row after row.
            const std::uint32_t c = rgb[static_cast<std::size_t>(py * width + px)];
            int run = px + 1;
            while (run < width && rgb[static_cast<std::size_t>(py * width + run)] == c) ++run;
            // Scaling the ends of the run, not its length, keeps neighbouring runs joined; a run
            // that shrinks to no width is dropped by `rect`.
            const int x0 = r.left + px * r.width() / width, x1 = r.left + run * r.width() / width;
            if (!(skip && c == *skip)) rect(out, x0, y0, x1 - x0, y1 - y0, hexOfRgb(c));
            px = run;
        }
    }
    out += "</g>\n";
}

// A text in its cell, cut where it was clipped and its cell runs out of the clip.
void text(std::string& out, const DrawnOp& op) {
    const Rect& c = op.clip;
    // The viewport is opened only when the cell really sticks out of the clip; the same flag
    // closes it at the end.
    const bool cut = op.clipped && !(op.rect.left >= c.left && op.rect.top >= c.top &&
                                     op.rect.right <= c.right && op.rect.bottom <= c.bottom);
    if (cut) out += clipOpen(c);
    if (op.opaque)
        rect(out, op.rect.left, op.rect.top, op.rect.width(), op.rect.height(),
             hexOf(op.background));
    // SVG places text by its baseline, so the font's ascent is added to the top of the cell. The
    // background must come before this, or it would hide the letters.
    out += svgText(op.rect.left, op.rect.top + fontMetrics(op.font).tmAscent, op.font, op.text,
                   "fill=\"" + hexOf(op.colour) + "\"");
    if (cut) out += "</svg>\n";
}

// Starts with a space so that it can follow other attributes directly. A width of 1 is left out
// because it is SVG's default.
std::string stroke(const DrawnOp& op) {
    if (op.penStyle == PS_NULL) return " stroke=\"none\"";
    std::string s = " stroke=\"" + hexOf(op.colour) + "\"";
    if (op.penWidth != 1) s += " stroke-width=\"" + num(op.penWidth) + "\"";
    if (op.penStyle == PS_DOT) s += " stroke-dasharray=\"1 1\"";
    if (op.penStyle == PS_DASH) s += " stroke-dasharray=\"6 2\"";
    return s;
}

void shape(std::string& out, const DrawnOp& op) {
    const Rect& r = op.rect;
    const std::string fill = op.hollow ? std::string("none") : hexOf(op.fill);
    // Both shapes shrink by one pixel so that a pen of width 1 stays inside `r`. From 0 to 10, the
    // ellipse has centre 5.0 and radius 4.5, the rectangle starts at 0.5 with width 9, and either
    // stroke reaches exactly 0 and 10.
    char at[160];
    if (op.kind == DrawnOp::Kind::Ellipse)
        std::snprintf(at, sizeof at, "<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"%.1f\" ry=\"%.1f\"",
                      (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0,
                      std::max(0, r.width() - 1) / 2.0, std::max(0, r.height() - 1) / 2.0);
    else
        std::snprintf(at, sizeof at, "<rect x=\"%d.5\" y=\"%d.5\" width=\"%d\" height=\"%d\"",
                      r.left, r.top, std::max(0, r.width() - 1), std::max(0, r.height() - 1));
    out += std::string(at) + " fill=\"" + fill + "\"" + stroke(op) + "/>\n";
}

void icon(std::string& out, const DrawnOp& op) {
    // An icon that is not found or cannot be decoded draws nothing.
    const std::string* file = res::loadIconFile(op.module, op.picture);
    const std::optional<BitmapPixels> p = file ? decodeIcon(*file) : std::nullopt;
    // The icon's clear pixels are the surface grey of its decoding: left out.
    if (p) pixels(out, op.rect, p->width, p->height, p->rgb, 0xC0C0C0);
}

void frame(std::string& out, const DrawnOp& op) {
    // For a frame, `edge` holds the control type and `sides` its state bits; only push buttons are
    // drawn.
    if (op.edge != DFC_BUTTON || !(op.sides & DFCS_BUTTONPUSH)) return;
    const Rect& r = op.rect;
    rect(out, r.left, r.top, r.width(), r.height(), hexOf(GetSysColor(COLOR_BTNFACE)));
    if (op.sides & DFCS_PUSHED) {
        // Pressed, the dark colours move to the top and left, so the button looks sunken.
        ring(out, r, BF_RECT, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        ring(out, inset(r, 1), BF_RECT, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
    } else {
        edge(out, r, EDGE_RAISED, BF_RECT);
    }
}

}  // namespace

std::string svgText(int x, int y, const LOGFONT& font, std::string_view cp1251,
                    std::string_view paint) {
    const plat::fonts::Font face = faceOf(font);
    // With a stretch, this start is replaced: the position moves into a translate placed before
    // the scale, so that only the letters widen and not the x offset.
    std::string out = "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\"";
    // A font that asks for characters wider or narrower than its face's is its face drawn so.
    if (const double stretch = stretchOf(font); stretch != 1)
        out = "<text x=\"0\" y=\"0\" transform=\"translate(" + num(x) + " " + num(y) + ") scale(" +
              plat::fonts::decimal(stretch) + " 1)\"";
    out += " font-family=\"" + text::xmlEscaped(face.family()) + "\" font-size=\"" +
           plat::fonts::decimal(face.pixels()) + "\"";
    if (face.weight() != FW_NORMAL)
        out += " font-weight=\"" +
               (face.weight() == FW_BOLD ? std::string("bold") : num(face.weight())) + "\"";
    if (face.italic()) out += " font-style=\"italic\"";
    if (font.lfUnderline || font.lfStrikeOut)
        out += std::string(" text-decoration=\"") + (font.lfUnderline ? "underline" : "") +
               (font.lfUnderline && font.lfStrikeOut ? " " : "") +
               (font.lfStrikeOut ? "line-through" : "") + "\"";
    out += " ";
    // Inserted unescaped, so `paint` must be well-formed attributes; the text itself is converted
    // to UTF-8 and then escaped.
    out += paint;
    return out + ">" + text::xmlEscaped(text::u8(cp1251)) + "</text>\n";
}

// The viewBox repeats the viewport's origin and size, so contents keep their coordinates and scale
// and are only cut. Negative sizes become 0, which shows nothing.
std::string clipOpen(const Rect& r) {
    const std::string w = num(std::max(0, r.width())), h = num(std::max(0, r.height()));
    return "<svg x=\"" + num(r.left) + "\" y=\"" + num(r.top) + "\" width=\"" + w + "\" height=\"" +
           h + "\" viewBox=\"" + num(r.left) + " " + num(r.top) + " " + w + " " + h + "\">\n";
}

std::string surfaceSvg(const Surface& surface) {
    std::string out;
    for (const DrawnOp& op : surface.ops()) {
        const Rect& r = op.rect;
        switch (op.kind) {
            case DrawnOp::Kind::Fill:
                rect(out, r.left, r.top, r.width(), r.height(), hexOf(op.colour));
                break;
            case DrawnOp::Kind::Text:
                text(out, op);
                break;
            case DrawnOp::Kind::Line:
                // A null pen leaves a line with nothing to draw, while shapes may still have a
                // fill.
                if (op.penStyle == PS_NULL) break;
                out += "<line x1=\"" + half(op.from.x) + "\" y1=\"" + half(op.from.y) + "\" x2=\"" +
                       half(op.to.x) + "\" y2=\"" + half(op.to.y) + "\"" + stroke(op) + "/>\n";
                break;
            case DrawnOp::Kind::Ellipse:
            case DrawnOp::Kind::Rectangle:
                shape(out, op);
                break;
            case DrawnOp::Kind::Icon:
                icon(out, op);
                break;
            case DrawnOp::Kind::Bitmap:
                // No colour is skipped here: a bitmap covers its whole rectangle, unlike an icon.
                pixels(out, r, op.pictureWidth, op.pictureHeight, op.pixels, std::nullopt);
                break;
            case DrawnOp::Kind::FocusRect:
                // The outline runs through pixel centres and is one less than the size, so a
                // rectangle one pixel wide or high would have no extent and is left out.
                if (r.width() > 1 && r.height() > 1)
                    out += "<rect x=\"" + half(r.left) + "\" y=\"" + half(r.top) + "\" width=\"" +
                           num(r.width() - 1) + "\" height=\"" + num(r.height() - 1) +
                           "\" fill=\"none\" stroke=\"#000000\" stroke-dasharray=\"1 1\"/>\n";
                break;
            case DrawnOp::Kind::Edge:
                edge(out, r, op.edge, op.sides);
                break;
            case DrawnOp::Kind::Frame:
                frame(out, op);
                break;
        }
    }
    return out;
}

}  // namespace plat::win
