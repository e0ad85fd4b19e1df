#include "win/window_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "res/resources.h"
#include "text/cp1251.h"
#include "text/xml.h"
#include "win/bitmap_decode.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/menu.h"
#include "win/menu_draw.h"
#include "win/mfc/cbars.h"
#include "win/picture_texts.h"
#include "win/surface_svg.h"
#include "win/system.h"
#include "win/tree_layout.h"
#include "win/window.h"

namespace plat::win {

namespace {

// The light grey that every library picture takes as its transparent surface.
constexpr std::uint32_t kSurface = 0xC0C0C0;

std::string hex(std::uint32_t rgb) {
    char b[8];
    std::snprintf(b, sizeof b, "#%06x", rgb & 0xFFFFFFu);
    return b;
}

std::string num(int v) {
    return std::to_string(v);
}

class Svg {
  public:
    void rect(int x, int y, int w, int h, std::uint32_t fill, const char* extra = "") {
        out_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
                "\" height=\"" + num(h) + "\" fill=\"" + hex(fill) + "\"" + extra + "/>\n";
    }
    void frame(int x, int y, int w, int h, std::uint32_t light, std::uint32_t dark) {
        line(x, y, x + w - 1, y, light);
        line(x, y, x, y + h - 1, light);
        line(x + w - 1, y, x + w - 1, y + h - 1, dark);
        line(x, y + h - 1, x + w - 1, y + h - 1, dark);
    }
    void line(int x1, int y1, int x2, int y2, std::uint32_t colour) {
        out_ += "<line x1=\"" + num(x1) + ".5\" y1=\"" + num(y1) + ".5\" x2=\"" + num(x2) +
                ".5\" y2=\"" + num(y2) + ".5\" stroke=\"" + hex(colour) + "\"/>\n";
    }
    // A line of text, its left end at `x` and its baseline at `baseline`, in `font`; where it
    // runs out of `clip` (a control's room for it), what lies outside is cut off, as the
    // platform clips a control's text at its edge.
    void text(int x, int baseline, std::string_view cp1251, std::uint32_t colour,
              const LOGFONT& font, const Rect* clip = nullptr) {
        if (cp1251.empty()) return;
        const TEXTMETRIC tm = fontMetrics(font);
        const Rect box{x, baseline - tm.tmAscent, x + textExtent(font, cp1251),
                       baseline + tm.tmDescent};
        const bool cut = clip && !(box.left >= clip->left && box.top >= clip->top &&
                                   box.right <= clip->right && box.bottom <= clip->bottom);
        if (cut) out_ += clipOpen(*clip);
        out_ += svgText(x, baseline, font, cp1251, "fill=\"" + hex(colour) + "\"");
        if (cut) out_ += "</svg>\n";
    }
    // A dotted line of single pixels, every other one drawn, the dots on the even pixels of the
    // picture as the platform draws a tree's lines.
    void dotted(int x1, int y1, int x2, int y2, std::uint32_t colour) {
        const int from = x1 == x2 ? y1 : x1;
        out_ += "<line x1=\"" + num(x1) + ".5\" y1=\"" + num(y1) + ".5\" x2=\"" + num(x2) +
                ".5\" y2=\"" + num(y2) + ".5\" stroke=\"" + hex(colour) +
                "\" stroke-dasharray=\"1 1\" stroke-dashoffset=\"" + num(from & 1) + "\"/>\n";
    }
    void circle(int cx, int cy, int r, std::uint32_t fill, std::uint32_t stroke) {
        out_ += "<circle cx=\"" + num(cx) + ".5\" cy=\"" + num(cy) + ".5\" r=\"" + num(r) +
                "\" fill=\"" + hex(fill) + "\" stroke=\"" + hex(stroke) + "\"/>\n";
    }
    // An open line through the points, two pixels wide (a check mark, an arrow).
    void polyline(std::initializer_list<Point> points, std::uint32_t colour) {
        out_ += "<polyline points=\"";
        for (const Point& p : points) out_ += num(p.x) + "," + num(p.y) + " ";
        out_ += "\" fill=\"none\" stroke=\"" + hex(colour) + "\" stroke-width=\"2\"/>\n";
    }
    void triangle(Point a, Point b, Point c, std::uint32_t colour) {
        out_ += "<polygon points=\"" + num(a.x) + "," + num(a.y) + " " + num(b.x) + "," + num(b.y) +
                " " + num(c.x) + "," + num(c.y) + "\" fill=\"" + hex(colour) + "\"/>\n";
    }
    void raw(std::string_view s) { out_ += s; }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// The picture (or the columns `fromX` .. `fromX + width` of it, one image of a strip) stretched
// over the image area (x, y, w, h), its surface (and the `mask` colour of an image list, when
// given) left transparent. Disabled, it is drawn as the platform draws a disabled button's
// picture: embossed, its dark parts in the shadow's grey over their white highlight a pixel to
// the lower right, its light parts left out.
void drawPicture(Svg& svg, const BitmapPixels& p, int x, int y, int w, int h, bool disabled,
                 int fromX = 0, int width = 0, std::optional<std::uint32_t> mask = std::nullopt) {
    const int pw = width > 0 ? std::min(width, p.width - fromX) : p.width - fromX;
    if (pw <= 0 || p.height <= 0) return;
    const auto light = [](std::uint32_t c) {
        return (c >> 16) + ((c >> 8) & 0xFF) + (c & 0xFF) >= 3 * 200;
    };
    svg.raw("<g>\n");
    // Disabled: the highlight (pass 1) first, the shadow (pass 0) over it.
    for (int pass = disabled ? 1 : 0; pass >= 0; --pass)
        for (int py = 0; py < p.height; ++py) {
            for (int px = 0; px < pw; ++px) {
                std::uint32_t c = p.at(fromX + px, py);
                if (c == kSurface || c == mask) continue;
                if (disabled) {
                    if (light(c)) continue;
                    c = pass ? 0xFFFFFFu : 0x808080u;
                }
                const int x0 = x + px * w / pw + pass, x1 = x + (px + 1) * w / pw + pass;
                const int y0 = y + py * h / p.height + pass,
                          y1 = y + (py + 1) * h / p.height + pass;
                if (x1 > x0 && y1 > y0) svg.rect(x0, y0, x1 - x0, y1 - y0, c);
            }
        }
    svg.raw("</g>\n");
}

// The number of a tool bar button's command, where its picture has no file: in small figures,
// centred on the button.
void commandNumber(Svg& svg, UINT command, const Rect& button, bool disabled) {
    LOGFONT small = dialogLogFont();
    small.lfHeight = -8;
    const std::string number = std::to_string(command);
    svg.text(button.left + (button.width() - textExtent(small, number)) / 2,
             button.top + button.height() / 2 + 3, number, disabled ? 0x808080 : 0x000000, small);
}

void drawToolBar(Svg& svg, const ToolBar& bar, Point at, int barWidth, int barHeight,
                 std::string_view module) {
    svg.rect(at.x, at.y, barWidth, barHeight, 0xD4D0C8);
    for (int i = 0; i < static_cast<int>(bar.buttons.size()); ++i) {
        const ToolBar::Button& b = bar.buttons[static_cast<std::size_t>(i)];
        const Rect r = bar.itemRect(i);
        if (r.right <= r.left) continue;  // hidden
        const int x = at.x + r.left, y = at.y + r.top, w = r.right - r.left, h = r.bottom - r.top;
        if (b.style & TBBS_SEPARATOR) {
            svg.line(x + w / 2 - 1, y + 2, x + w / 2 - 1, y + h - 3, 0x808080);
            svg.line(x + w / 2, y + 2, x + w / 2, y + h - 3, 0xFFFFFF);
            continue;
        }
        const bool checked = (b.state & TBSTATE_CHECKED) != 0;
        const bool disabled = (b.state & TBSTATE_ENABLED) == 0;
        if (checked) {
            svg.rect(x + 1, y + 1, w - 2, h - 2, 0xECEAE6);
            svg.frame(x, y, w, h, 0x808080, 0xFFFFFF);
        } else {
            svg.frame(x, y, w, h, 0xFFFFFF, 0x808080);
        }
        const int iw = bar.imageCx, ih = bar.imageCy;
        const int ix = x + (w - iw) / 2 + (checked ? 1 : 0),
                  iy = y + (h - ih) / 2 + (checked ? 1 : 0);
        std::optional<BitmapPixels> pixels;
        if (b.image >= 0 && b.image < static_cast<int>(bar.images.size()))
            if (const std::string* file =
                    res::loadBitmapFile(module, bar.images[static_cast<std::size_t>(b.image)]))
                pixels = decodeBitmap(*file);
        if (pixels)
            drawPicture(svg, *pixels, ix, iy, iw, ih, disabled);
        else
            commandNumber(svg, b.command, {x, y, x + w, y + h}, disabled);
        if (!b.tip.empty()) {
            svg.raw("<title>");
            svg.raw(text::xmlEscaped(text::u8(b.tip)));
            svg.raw("</title>\n");
        }
    }
}

// A colour of the platform's (0x00bbggrr) as the picture writes colours (0xrrggbb).
std::uint32_t rgbOfColour(COLORREF c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The colours of the platform's classic look.
constexpr std::uint32_t kFace = 0xD4D0C8, kLight = 0xFFFFFF, kShadow = 0x808080,
                        kDarkShadow = 0x404040, kWindow = 0xFFFFFF, kText = 0x000000,
                        kGreyText = 0x808080, kHighlight = 0x0A246A, kHighlightText = 0xFFFFFF;
// The font of a window's caption: the dialog font's face in bold.
LOGFONT captionFont() {
    LOGFONT f = dialogLogFont();
    f.lfWeight = FW_BOLD;
    return f;
}

// A label's or a button's text is shown without its mnemonic marks (win/picture_texts.h). What
// an edit or a combo box holds, and the items of lists, are shown as they stand.

// The pixels of picture `id` of `module`: its bitmap, else its icon, else its cursor (an icon
// static shows a cursor as well).
std::optional<BitmapPixels> picturePixels(std::string_view module, int id) {
    if (const std::string* file = res::loadBitmapFile(module, id)) return decodeBitmap(*file);
    if (const std::string* file = res::loadIconFile(module, id)) return decodeIcon(*file);
    if (const std::string* file = res::loadCursorFile(module, id)) return decodeIcon(*file);
    return std::nullopt;
}

// A sunken field (edits, lists, trees): two-pixel edge around the field's colour.
void field(Svg& svg, int w, int h, std::uint32_t fill) {
    svg.rect(0, 0, w, h, fill);
    svg.frame(0, 0, w, h, kShadow, kLight);
    svg.frame(1, 1, w - 2, h - 2, kDarkShadow, kFace);
}

// A raised push button's face and edges.
void raised(Svg& svg, int x, int y, int w, int h, bool pressed = false) {
    svg.rect(x, y, w, h, kFace);
    if (pressed) {
        svg.frame(x, y, w, h, kDarkShadow, kLight);
        svg.frame(x + 1, y + 1, w - 2, h - 2, kShadow, kFace);
    } else {
        svg.frame(x, y, w, h, kLight, kDarkShadow);
        svg.frame(x + 1, y + 1, w - 2, h - 2, kFace, kShadow);
    }
}

// A scroll bar of the platform's look, 16 pixels across, from (x, y) and `length` long, down the
// right of a field or along its bottom: its track, an arrow button at either end and the thumb
// between them, as long against the track as the `shown` part against the `total` and as far
// along it as `first` lies in what can be scrolled.
void scrollBar(Svg& svg, int x, int y, int length, bool vertical, int total, int shown, int first) {
    constexpr int kAcross = 16, kArrow = 16;
    const int end = length - kArrow;
    if (vertical) {
        svg.rect(x, y, kAcross, length, 0xE8E8E8);
        raised(svg, x, y, kAcross, kArrow);
        raised(svg, x, y + end, kAcross, kArrow);
        svg.triangle({x + 4, y + 11}, {x + 12, y + 11}, {x + 8, y + 6}, kText);
        svg.triangle({x + 4, y + end + 5}, {x + 12, y + end + 5}, {x + 8, y + end + 10}, kText);
    } else {
        svg.rect(x, y, length, kAcross, 0xE8E8E8);
        raised(svg, x, y, kArrow, kAcross);
        raised(svg, x + end, y, kArrow, kAcross);
        svg.triangle({x + 11, y + 4}, {x + 11, y + 12}, {x + 6, y + 8}, kText);
        svg.triangle({x + end + 5, y + 4}, {x + end + 5, y + 12}, {x + end + 10, y + 8}, kText);
    }
    const int track = length - 2 * kArrow;
    if (track < 8 || total <= 0) return;
    const int thumb = std::clamp(track * std::min(shown, total) / total, 8, track);
    const int at =
        std::clamp((track - thumb) * first / std::max(1, total - shown), 0, track - thumb);
    if (vertical)
        raised(svg, x, y + kArrow + at, kAcross, thumb);
    else
        raised(svg, x + kArrow + at, y, thumb, kAcross);
}

// A text up to its first line break.
std::string_view firstLine(std::string_view text) {
    return text.substr(0, std::min(text.find('\n'), text.find('\r')));
}

// A text's lines in the dialog font from the top of `box`, each left, centred or right in it
// (DT_LEFT, DT_CENTER, DT_RIGHT): broken at its line breaks and, with `wrap`, between words where
// it grows wider than the box, as DrawText breaks them; cut at `clip`, and none below it.
void textLines(Svg& svg, const Rect& box, const Rect& clip, std::string_view text,
               std::uint32_t colour, bool wrap, UINT align = DT_LEFT) {
    const LOGFONT font = dialogLogFont();
    const TEXTMETRIC tm = fontMetrics(font);
    int top = box.top;
    for (const std::string& line : brokenLines(font, text, box.width(), wrap)) {
        if (top >= clip.bottom) break;
        const int w = textExtent(font, line);
        const int x = align == DT_CENTER  ? box.left + (box.width() - w) / 2
                      : align == DT_RIGHT ? box.right - w
                                          : box.left;
        if (!line.empty()) svg.text(x, top + tm.tmAscent, line, colour, font, &clip);
        top += tm.tmHeight;
    }
}

// A check box's sunken box, 13 pixels square, at (x, y), with its mark.
void checkBox(Svg& svg, int x, int y, int state, bool disabled) {
    svg.rect(x, y, 13, 13, disabled ? kFace : kWindow);
    svg.frame(x, y, 13, 13, kShadow, kLight);
    svg.frame(x + 1, y + 1, 11, 11, kDarkShadow, kFace);
    if (state == BST_INDETERMINATE) svg.rect(x + 2, y + 2, 9, 9, kFace);
    if (state != BST_UNCHECKED)
        svg.polyline({{x + 3, y + 6}, {x + 5, y + 9}, {x + 10, y + 3}},
                     state == BST_CHECKED && !disabled ? kText : kGreyText);
}

// A control's text in the lines of `box` (as wide as it is, from the control's top), centred on
// the control's height as the platform centres a button's text, or a check box's beside its
// mark; broken between words when the control is multi-line, and cut at `clip`.
void centredLines(Svg& svg, const Rect& box, const Rect& clip, int hgt, const std::string& text,
                  std::uint32_t ink, bool multiline, UINT align) {
    const LOGFONT font = dialogLogFont();
    const int lines = static_cast<int>(brokenLines(font, text, box.width(), multiline).size());
    const int top = std::max(0, (hgt - lines * fontMetrics(font).tmHeight) / 2);
    textLines(svg, {box.left, top, box.right, box.bottom}, clip, text, ink, multiline, align);
}

// The label of a check box or a radio button beside its mark.
void labelBeside(Svg& svg, int w, int hgt, const std::string& text, std::uint32_t ink,
                 bool multiline) {
    centredLines(svg, {18, 0, w, hgt}, {0, 0, w, hgt}, hgt, text, ink, multiline, DT_LEFT);
}

// Rows of a list box or a combo box's list in its field: the texts from the top, the selected
// rows highlighted across the row.
struct Row {
    std::string text;
    bool selected = false;
    int check = -1;  // a check list's item: the state of its check box
};

// The rows from `top` down, `list` those from row `above` on (the rows above lie scrolled away
// above the field's top); more rows than the field shows put a scroll bar at its right edge, and
// the rows end left of it.
void rows(Svg& svg, int w, int h, int top, int rowHeight, const std::vector<Row>& list,
          bool disabled, int above = 0) {
    const int total = above + static_cast<int>(list.size());
    const bool scrolls = !list.empty() && (above > 0 || top + rowHeight * total > h - 2);
    const int right = scrolls ? w - 18 : w;
    const LOGFONT font = dialogLogFont();
    const TEXTMETRIC tm = fontMetrics(font);
    // The rows' texts are cut at the field's inside edges.
    const Rect inside{2, 2, right - 2, h - 2};
    int y = top;
    for (const Row& r : list) {
        if (y + rowHeight > h - 2 + rowHeight / 2) break;
        int x = 4;
        if (r.check >= 0) {
            x = 2 + Control::kCheckBoxInset;
            checkBox(svg, x, y + (rowHeight - Control::kCheckBoxSize) / 2, r.check, disabled);
            x += Control::kCheckBoxSize + 4;
        }
        if (r.selected && !disabled) {
            // Past a check list's box, which keeps its own look.
            const int from = r.check >= 0 ? x - 2 : 2;
            svg.rect(from, y, right - 2 - from, rowHeight, kHighlight);
        }
        svg.text(x, y + (rowHeight - tm.tmHeight) / 2 + tm.tmAscent, r.text,
                 disabled     ? kGreyText
                 : r.selected ? kHighlightText
                              : kText,
                 font, &inside);
        y += rowHeight;
    }
    if (scrolls)
        scrollBar(svg, w - 18, 2, h - 4, true, total, std::max(1, (h - 2 - top) / rowHeight),
                  above);
}

// What the owner of an owner-drawn control drew onto its surface, painted afresh as the platform
// paints it, in the viewport (x, y, w, h) of the control's picture that shows the surface's
// client coordinates from (left, top): exactly what was drawn, cut off at the viewport; false
// for a control whose owner does not draw it.
bool ownerDrawn(Svg& svg, HWND h, const Control& c, const Rect& viewport, Point from,
                SurfacePart part = SurfacePart::Client) {
    if (!c.ownerDrawn()) return false;
    if (part == SurfacePart::Client) c.paint(h);
    const Surface* drawn = findSurface(h, part);
    const int w = std::max(0, viewport.width()), hgt = std::max(0, viewport.height());
    svg.raw("<svg x=\"" + num(viewport.left) + "\" y=\"" + num(viewport.top) + "\" width=\"" +
            num(w) + "\" height=\"" + num(hgt) + "\" viewBox=\"" + num(from.x) + " " + num(from.y) +
            " " + num(w) + " " + num(hgt) + "\" class=\"owner-drawn\">\n");
    if (drawn) svg.raw(surfaceSvg(*drawn));
    svg.raw("</svg>\n");
    return true;
}

// The dotted lines of a tree's row `y` .. `y + rh` for `item` of `level`, in the picture's
// coordinates from the client area at `ox` (TVS_HASLINES): from the middle of the indent before
// the item to its image, up to the item above it on its level (from its middle, for the first
// item of the tree) and on down where a later item of its level follows; through the row where
// a later item of an ancestor's level follows; and, under an open item, down to its first child.
void treeLines(Svg& svg, const TreeItems& tree, UINT style, HTREEITEM item, int y, int rh, int ox) {
    const TreeItems::Item& it = *tree.find(item);
    const auto followed = [&](HTREEITEM i) {
        const std::vector<HTREEITEM>& level = tree.children(tree.find(i)->parent);
        return !level.empty() && level.back() != i;
    };
    const int level = treeLevel(tree, style, item), mid = y + rh / 2;
    if (level >= 1) {
        const int x = ox + treeLineX(level);
        svg.dotted(x, mid, ox + treeImageLeft(level) - 2, mid, kShadow);
        const bool first = !it.parent && tree.children(TVI_ROOT).front() == item;
        svg.dotted(x, first ? mid : y, x, followed(item) ? y + rh - 1 : mid, kShadow);
    }
    int up = level - 1;
    for (HTREEITEM p = it.parent; p; p = tree.find(p)->parent, --up)
        if (up >= 1 && followed(p))
            svg.dotted(ox + treeLineX(up), y, ox + treeLineX(up), y + rh - 1, kShadow);
    if (it.expanded && !tree.children(item).empty())
        svg.dotted(ox + treeLineX(level + 1), mid, ox + treeLineX(level + 1), y + rh - 1, kShadow);
}

// A tree view in its field: the rows from its scroll place down, each item's lines and button
// as the tree's styles ask, its image and its text, a bold item's in the bold font, the
// selected one highlighted behind its text; the rows cut at the scroll bars, which the tree
// shows while its rows do not fit its client area (Control::scrollBars).
void drawTree(Svg& svg, HWND h, const Control& c, int w, int hgt) {
    const bool disabled = !IsWindowEnabled(h);
    field(svg, w, hgt, disabled ? kFace : kWindow);
    const TreeItems& tree = c.tree;
    const UINT style = c.style();
    const Control::Bars bars = c.scrollBars(h);
    const Rect& area = bars.rows;
    // The client area lies inside the field's edge.
    constexpr int ox = 2;
    const int rh = std::max(1, tree.rowHeight);
    const ImageList* il = tree.normalImages;
    std::optional<BitmapPixels> images;
    if (il && il->imageWidth > 0) images = picturePixels(il->module, il->bitmap);
    svg.raw("<svg x=\"" + num(ox) + "\" y=\"" + num(ox) + "\" width=\"" + num(area.width()) +
            "\" height=\"" + num(area.height()) + "\" viewBox=\"" + num(ox) + " " + num(ox) + " " +
            num(area.width()) + " " + num(area.height()) + "\" class=\"rows" +
            (bars.horizontal ? " across" : "") + "\">\n");
    int y = ox;
    for (HTREEITEM item : tree.visibleFromTop()) {
        if (y >= ox + area.height()) break;
        const TreeItems::Item& it = *tree.find(item);
        const int level = treeLevel(tree, style, item);
        const bool selected = item == tree.selected;
        if (style & TVS_HASLINES) treeLines(svg, tree, style, item, y, rh, ox);
        // The box that opens or closes an item with children, in the indent before it.
        if ((style & TVS_HASBUTTONS) && level >= 1 && !tree.children(item).empty()) {
            const int bx = ox + treeLineX(level) - 4, by = y + rh / 2 - 4;
            svg.rect(bx, by, 9, 9, kWindow);
            svg.frame(bx, by, 9, 9, kShadow, kShadow);
            svg.line(bx + 2, by + 4, bx + 6, by + 4, kText);
            if (!it.expanded) svg.line(bx + 4, by + 2, bx + 4, by + 6, kText);
        }
        if (images) {
            const int side = std::min(il->imageWidth, rh - 2);
            drawPicture(svg, *images, ox + treeImageLeft(level), y + 1, side, side, disabled,
                        (selected ? it.selectedImage : it.image) * il->imageWidth, il->imageWidth,
                        rgbOfColour(il->maskColour));
        }
        // The highlight runs 2 pixels beyond the text on either side, within the rows.
        const int x = ox + treeTextLeft(tree, style, item);
        if (selected && !disabled)
            svg.rect(x - 2, y, std::min(treeTextWidth(tree, item) + 4, ox + area.right - (x - 2)),
                     rh, kHighlight);
        LOGFONT font = dialogLogFont();
        if (it.bold) font.lfWeight = FW_BOLD;
        const TEXTMETRIC tm = fontMetrics(font);
        svg.text(x, y + (rh - tm.tmHeight) / 2 + tm.tmAscent, it.text,
                 disabled   ? kGreyText
                 : selected ? kHighlightText
                            : kText,
                 font);
        y += rh;
    }
    svg.raw("</svg>\n");
    if (bars.vertical)
        scrollBar(svg, ox + area.right, ox, area.height(), true,
                  static_cast<int>(tree.walk(true).size()), c.rowsShown(h), tree.topIndex);
    if (bars.horizontal)
        scrollBar(svg, ox, ox + area.bottom, area.width(), false, treeWidestRow(tree, style),
                  area.width(), 0);
    if (bars.vertical && bars.horizontal)
        svg.rect(ox + area.right, ox + area.bottom, 16, 16, kFace);
}

// The picture a button shows: its template picture, or the image given it in code.
std::optional<BitmapPixels> buttonPicture(const Control& c, std::string_view module) {
    if (c.picture)
        if (auto p = picturePixels(module, c.picture)) return p;
    if (c.image) return picturePixels(module, static_cast<int>(c.image));
    return std::nullopt;
}

// One control in its own viewport (w x h pixels), as the platform's classic look draws it.
void drawControl(Svg& svg, HWND h, const Control& c, int w, int hgt, std::string_view module) {
    const bool disabled = !IsWindowEnabled(h);
    const std::uint32_t ink = disabled ? kGreyText : kText;
    const std::string held = GetWindowText(h);
    const std::string text = withoutShortcutMarks(held);
    const UINT style = c.style();
    const int mid = hgt / 2;
    const LOGFONT font = dialogLogFont();
    const TEXTMETRIC tm = fontMetrics(font);
    // The top of a line of text centred in the control's height.
    const int middleLine = (hgt - tm.tmHeight) / 2;
    // A button or a static its owner draws shows what the owner drew, and nothing of the
    // platform's; a control whose own procedure paints it likewise, in the platform's edge.
    const bool whole = c.kind() != ControlKind::List && c.kind() != ControlKind::ListView &&
                       c.kind() != ControlKind::Combo;
    if (whole && ownerDrawn(svg, h, c, {0, 0, w, hgt}, {0, 0})) return;
    if (whole && PaintWindow(h)) {
        // Marked, so that a reader of the picture tells what the window painted itself.
        svg.raw("<g class=\"painted\">\n" + surfaceSvg(surfaceOf(h)) + "</g>\n");
        if (c.kind() == ControlKind::Static && (style & SS_SUNKEN))
            svg.frame(0, 0, w, hgt, kShadow, kLight);
        return;
    }
    switch (c.kind()) {
        case ControlKind::Button:
        case ControlKind::PictureButton: {
            raised(svg, 0, 0, w, hgt);
            if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                svg.raw("<rect x=\"0.5\" y=\"0.5\" width=\"" + num(w - 1) + "\" height=\"" +
                        num(hgt - 1) + "\" fill=\"none\" stroke=\"#000000\"/>\n");
            const std::optional<BitmapPixels> picture = buttonPicture(c, module);
            int textLeft = 0;
            if (picture) {
                const int side = std::max(4, std::min(hgt - 8, picture->height * 2));
                const int px = text.empty() ? (w - side) / 2 : 6;
                drawPicture(svg, *picture, px, (hgt - side) / 2, side, side, disabled);
                if (!text.empty()) textLeft = px + side;
            }
            // The caption centred beside the picture, or on the face, cut at the face's edges.
            if (!text.empty())
                centredLines(svg, {textLeft + 4, 0, w - 4, hgt},
                             {std::max(2, textLeft), 2, w - 2, hgt - 2}, hgt, text, ink,
                             (style & BS_MULTILINE) != 0, DT_CENTER);
            break;
        }
        case ControlKind::Check: {
            checkBox(svg, 0, mid - 6, c.check(), disabled);
            labelBeside(svg, w, hgt, text, ink, (style & BS_MULTILINE) != 0);
            break;
        }
        case ControlKind::Radio:
            svg.circle(6, mid, 6, disabled ? kFace : kWindow, kShadow);
            if (c.check() == BST_CHECKED) svg.circle(6, mid, 2, ink, ink);
            labelBeside(svg, w, hgt, text, ink, (style & BS_MULTILINE) != 0);
            break;
        case ControlKind::Group: {
            // The etched frame half a line down, its top broken under the whole caption (as far
            // as the caption shows: it is cut some pixels short of the frame's right side).
            const int top = tm.tmHeight / 2;
            const Rect room{9, 0, w - 9, hgt};
            const int gapLeft = 7,
                      gapRight = text.empty() ? gapLeft
                                              : std::min(room.right + 2,
                                                         room.left + textExtent(font, text) + 2);
            for (const auto& [offset, colour] : {std::pair{0, kShadow}, std::pair{1, kLight}}) {
                const int y = top + offset, left = offset, right = w - 2 + offset;
                if (gapLeft - 1 >= left) svg.line(left, y, gapLeft - 1, y, colour);
                if (gapRight <= right) svg.line(std::max(left, gapRight), y, right, y, colour);
                svg.line(left, y, left, hgt - 2 + offset, colour);
                svg.line(right, y, right, hgt - 2 + offset, colour);
                svg.line(left, hgt - 2 + offset, right, hgt - 2 + offset, colour);
            }
            if (!text.empty()) svg.text(room.left, tm.tmAscent, text, ink, font, &room);
            break;
        }
        case ControlKind::Static: {
            if (c.picture) {
                if (auto p = picturePixels(module, c.picture)) {
                    const bool icon = c.isIcon();
                    const int side = icon ? std::min(w, hgt) : 0;
                    drawPicture(svg, *p, 0, 0, icon ? side : std::min(w, p->width),
                                icon ? side : std::min(hgt, p->height), disabled);
                }
            }
            // Inside a sunken edge; left, centred or right, broken between words but by a static
            // that keeps its lines whole.
            const int edge = (style & SS_SUNKEN) ? 1 : 0;
            if (edge) svg.frame(0, 0, w, hgt, kShadow, kLight);
            const UINT type = style & SS_TYPEMASK;
            const Rect inside{edge, edge, w - edge, hgt - edge};
            if (!text.empty())
                textLines(svg, inside, inside, type == SS_SIMPLE ? firstLine(text) : text, ink,
                          type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT,
                          type == SS_CENTER  ? DT_CENTER
                          : type == SS_RIGHT ? DT_RIGHT
                                             : DT_LEFT);
            break;
        }
        case ControlKind::Edit: {
            const bool readOnly = (style & ES_READONLY) != 0;
            field(svg, w, hgt, disabled || readOnly ? kFace : kWindow);
            // What does not fit the field lies beyond its inside edge, as the field shows the
            // start of a longer text.
            const Rect inside{2, 2, w - 2, hgt - 2};
            if (style & ES_MULTILINE)
                textLines(svg, {4, 3, w - 4, hgt - 2}, inside, held, ink, true);
            else
                svg.text(4, middleLine + tm.tmAscent, held, ink, font, &inside);
            break;
        }
        case ControlKind::UpDown: {
            const int half = hgt / 2;
            raised(svg, 0, 0, w, half);
            raised(svg, 0, half, w, hgt - half);
            svg.triangle({w / 2 - 3, half - 4}, {w / 2 + 3, half - 4}, {w / 2, half - 7}, ink);
            svg.triangle({w / 2 - 3, half + 4}, {w / 2 + 3, half + 4}, {w / 2, half + 7}, ink);
            break;
        }
        case ControlKind::Combo: {
            // The field a line high; a simple combo shows its list below it.
            const bool simple = (style & 0x3) == CBS_SIMPLE;
            const int fh = std::min(hgt, Control::kComboFieldHeight);
            field(svg, w, fh, disabled ? kFace : kWindow);
            // The owner draws the selection field inside the field's edge.
            const int room = w - 2 - (simple ? 0 : Control::kComboButtonWidth);
            if (!ownerDrawn(svg, h, c, {2, 2, room, fh - 2}, {2, 2})) {
                const Rect inside{2, 2, simple ? w - 2 : w - 19, fh - 2};
                svg.text(4, (fh - tm.tmHeight) / 2 + tm.tmAscent, c.viewText(h), ink, font,
                         &inside);
            }
            if (!simple) {
                raised(svg, w - 18, 2, 16, fh - 4);
                svg.triangle({w - 14, fh / 2 - 2}, {w - 6, fh / 2 - 2}, {w - 10, fh / 2 + 2}, ink);
            } else if (hgt > fh) {
                std::vector<Row> list;
                for (int i = 0; i < c.items.count(); ++i)
                    list.push_back({c.items.at(i).text, i == c.items.current()});
                svg.raw("<g transform=\"translate(0 " + num(fh) + ")\">\n");
                field(svg, w, hgt - fh, kWindow);
                rows(svg, w, hgt - fh, 2, c.itemHeight, list, disabled);
                svg.raw("</g>\n");
            }
            break;
        }
        case ControlKind::List: {
            field(svg, w, hgt, disabled ? kFace : kWindow);
            // The client area lies inside the field's edge; the rows end at the scroll bar.
            const Control::Bars bars = c.scrollBars(h);
            const Rect& area = bars.rows;
            if (ownerDrawn(svg, h, c, {2, 2, 2 + area.right, 2 + area.bottom}, {0, 0})) {
                if (bars.vertical)
                    scrollBar(svg, 2 + area.right, 2, hgt - 4, true, c.items.count(),
                              c.rowsShown(h), c.topIndex);
                break;
            }
            std::vector<Row> list;
            const bool multiple = (style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
            for (int i = std::max(0, c.topIndex); i < c.items.count(); ++i) {
                list.push_back({c.items.at(i).text,
                                multiple ? c.items.at(i).selected : i == c.items.current()});
                if (c.checkBoxes) list.back().check = c.items.at(i).check;
            }
            rows(svg, w, hgt, 2, std::max(1, c.itemHeight), list, disabled,
                 std::max(0, c.topIndex));
            break;
        }
        case ControlKind::Tree:
            drawTree(svg, h, c, w, hgt);
            break;
        case ControlKind::ListView: {
            field(svg, w, hgt, disabled ? kFace : kWindow);
            // The columns as wide as the list makes them (clicks find the cells so; those
            // without a width share the rows' part of the client area, left of the scroll bar),
            // the titles in the header as their columns' formats place them.
            const Control::Bars bars = c.scrollBars(h);
            const Rect& area = bars.rows;
            const int columns = std::max(1, static_cast<int>(c.rows.columns.size()));
            const auto cell = [&](int k) {
                const int inside = area.width(),
                          left = std::min(c.rows.columnLeft(k, inside), inside);
                return std::pair{2 + left, std::min(c.rows.columnWidth(k, inside), inside - left)};
            };
            int top = 2;
            if (!c.rows.columns.empty()) {
                const int hh = c.rows.headerHeight;
                for (int k = 0; k < columns; ++k) {
                    const auto [x, cw] = cell(k);
                    if (cw <= 0) continue;
                    raised(svg, x, 2, cw, hh);
                    const int format = k < static_cast<int>(c.rows.formats.size())
                                           ? c.rows.formats[static_cast<std::size_t>(k)]
                                           : ListViewItems::LVCFMT_LEFT;
                    // Shortened with "..." to the room inside the item's margins, as the header
                    // draws a title too wide for its column.
                    const std::string title =
                        endEllipsis(font, c.rows.columns[static_cast<std::size_t>(k)], cw - 8);
                    const int tw = textExtent(font, title);
                    svg.text(format == ListViewItems::LVCFMT_CENTER  ? x + (cw - tw) / 2
                             : format == ListViewItems::LVCFMT_RIGHT ? x + cw - 4 - tw
                                                                     : x + 4,
                             2 + (hh - tm.tmHeight) / 2 + tm.tmAscent, title, ink, font);
                }
                top = 2 + hh;
            }
            // The bar runs down the whole client area, the header's height too.
            if (bars.vertical)
                scrollBar(svg, 2 + area.right, 2, hgt - 4, true,
                          static_cast<int>(c.rows.rows.size()), c.rowsShown(h), c.rows.topIndex);
            if (ownerDrawn(svg, h, c, {2, top, 2 + area.right, 2 + area.bottom}, {0, top - 2}))
                break;
            const int selected = c.rows.selectedRow(), rh = std::max(1, c.rows.rowHeight);
            int y = top;
            for (int r = std::max(0, c.rows.topIndex);
                 r < static_cast<int>(c.rows.rows.size()) && y + rh <= 2 + area.bottom;
                 ++r, y += rh) {
                const bool sel = r == selected;
                if (sel && !disabled) svg.rect(2, y, area.width(), rh, kHighlight);
                for (int k = 0; k < columns; ++k) {
                    const auto [x, cw] = cell(k);
                    if (cw <= 0) continue;
                    svg.text(x + 4, y + (rh - tm.tmHeight) / 2 + tm.tmAscent,
                             endEllipsis(font, c.rows.text(r, k), cw - 8),
                             disabled ? kGreyText
                             : sel    ? kHighlightText
                                      : kText,
                             font);
                }
            }
            break;
        }
        case ControlKind::Tab: {
            // The tabs in a row along the top, the chosen one raised; the body below them.
            constexpr int kTabHeight = 20;
            svg.frame(0, kTabHeight, w, hgt - kTabHeight, kLight, kDarkShadow);
            // The tabs in a row; when they do not all fit, as many as do from one that keeps the
            // chosen tab in the row, and the pair of arrows that scrolls them.
            std::vector<int> widths;
            int natural = 0;
            for (int i = 0; i < c.items.count(); ++i) {
                widths.push_back(textExtent(font, withoutShortcutMarks(c.items.at(i).text)) + 12);
                natural += widths.back();
            }
            const bool scrolls = natural > w - 4;
            const int room = scrolls ? w - 40 : w - 4;
            int first = 0;
            for (int used = 0, i = 0; i <= c.items.current() && i < c.items.count(); ++i) {
                used += widths[static_cast<std::size_t>(i)];
                while (used > room && first < i) used -= widths[static_cast<std::size_t>(first++)];
            }
            // The row runs on to the arrows, which hide the rest of the last tab it reaches.
            if (scrolls)
                svg.raw("<svg x=\"0\" y=\"0\" width=\"" + num(w - 38) + "\" height=\"" +
                        num(kTabHeight + 1) + "\">\n");
            int x = 2;
            for (int i = first; i < c.items.count(); ++i) {
                std::string t = withoutShortcutMarks(c.items.at(i).text);
                const int tw = std::min(widths[static_cast<std::size_t>(i)], room);
                if (scrolls ? x >= w - 38 : x + tw > room + 2) break;
                // Of a tab the arrows hide in part, the letters before them; of one wider than the
                // row, the letters its face holds.
                int fit = tw - 10;
                if (scrolls && x + tw > w - 38) fit = w - 38 - (x + 6);
                t.resize(faceOf(font).fitting(t, fit));
                const bool current = i == c.items.current();
                const int ty = current ? 0 : 2;
                svg.rect(x, ty, tw, kTabHeight - ty + (current ? 1 : 0), kFace);
                svg.line(x, ty, x + tw - 1, ty, kLight);
                svg.line(x, ty, x, kTabHeight, kLight);
                svg.line(x + tw - 1, ty, x + tw - 1, kTabHeight - 1, kDarkShadow);
                if (fit > 0) svg.text(x + 6, ty + 14, t, ink, font);
                x += tw;
            }
            if (scrolls) {
                svg.raw("</svg>\n");
                raised(svg, w - 36, 2, 17, 17);
                raised(svg, w - 19, 2, 17, 17);
                svg.triangle({w - 24, 6}, {w - 24, 14}, {w - 30, 10}, kText);
                svg.triangle({w - 13, 6}, {w - 13, 14}, {w - 7, 10}, kText);
            }
            break;
        }
    }
}

// The dropped list of a combo box, `w` pixels wide, below its field at `at`: a frame around
// the items, which its owner draws or the list shows from their texts, the current one
// highlighted.
void droppedList(Svg& svg, HWND h, const Control& c, Point at, int w) {
    const Rect list = c.comboListRect(h);
    svg.raw("<svg x=\"" + num(at.x) + "\" y=\"" + num(at.y + list.top) + "\" width=\"" + num(w) +
            "\" height=\"" + num(list.height()) + "\" class=\"dropped\" data-control=\"" +
            num(GetDlgCtrlID(h)) + "\">\n");
    svg.rect(0, 0, w, list.height(), kWindow);
    svg.frame(0, 0, w, list.height(), kText, kText);
    // The items left of the scroll bar, which the list shows while it has more items than room.
    const int right = c.comboItemRect(h, 0).right + 1;
    if (!ownerDrawn(svg, h, c, {1, 1, w - 1, list.height() - 1}, {0, 0},
                    SurfacePart::DroppedList)) {
        for (int i = c.dropTop, y = 1; i < c.items.count() && y < list.height() - 1;
             ++i, y += c.itemHeight) {
            const bool current = i == c.items.current();
            if (current) svg.rect(1, y, right - 1, c.itemHeight, kHighlight);
            const LOGFONT font = dialogLogFont();
            const TEXTMETRIC tm = fontMetrics(font);
            const Rect room{2, y, right - 2, y + c.itemHeight};
            svg.text(4, y + (c.itemHeight - tm.tmHeight) / 2 + tm.tmAscent, c.items.at(i).text,
                     current ? kHighlightText : kText, font, &room);
        }
    }
    if (right < w - 1)
        scrollBar(svg, right, 1, list.height() - 2, true, c.items.count(),
                  (list.height() - 2) / std::max(1, c.itemHeight), c.dropTop);
    svg.raw("</svg>\n");
}

// A status bar at `at`, `w` x `h` pixels: its panes sunk in their frames, each with its icon
// (its tip in a title) and its text after it.
void drawStatusBar(Svg& svg, const StatusBar& bar, Point at, int w, int h,
                   std::string_view module) {
    svg.rect(at.x, at.y, w, h, kFace);
    int x = at.x + 2;
    const std::vector<int> widths = bar.layout();
    for (std::size_t i = 0; i < bar.panes.size() && i < widths.size(); ++i) {
        const StatusBar::Pane& pane = bar.panes[i];
        const int pw = widths[i], top = at.y + 2, ph = h - 4;
        svg.frame(x, top, pw - 2, ph, kShadow, kLight);
        int textX = x + 3;
        const std::optional<BitmapPixels> icon =
            pane.icon ? picturePixels(pane.iconModule.empty() ? module : pane.iconModule, pane.icon)
                      : std::nullopt;
        if (icon) {
            // Inside the pane's frame, centred on its height.
            const int side =
                std::max(1, std::min({pane.iconSize > 0 ? pane.iconSize : ph - 2, ph - 2, pw - 4}));
            const int iy = top + (ph - side) / 2;
            svg.raw("<svg x=\"" + num(x + 1) + "\" y=\"" + num(iy) + "\" width=\"" + num(side) +
                    "\" height=\"" + num(side) + "\" class=\"pane-icon\" data-icon=\"" +
                    num(pane.icon) + "\">\n");
            if (!pane.tip.empty())
                svg.raw("<title>" + text::xmlEscaped(text::u8(pane.tip)) + "</title>\n");
            drawPicture(svg, *icon, 0, 0, side, side, false);
            svg.raw("</svg>\n");
            textX += side + 2;
        }
        if (!pane.text.empty()) {
            const LOGFONT font = dialogLogFont();
            const TEXTMETRIC tm = fontMetrics(font);
            const Rect room{textX, top + 1, x + pw - 3, top + ph - 1};
            svg.text(textX, at.y + (h - tm.tmHeight) / 2 + tm.tmAscent, pane.text, kText, font,
                     &room);
        }
        x += pw;
    }
}

// The state words of a control for the picture's readers: its kind, its check state, whether
// it is disabled.
std::string controlClass(HWND h, const Control& c) {
    std::string cls = std::string("control ") + c.kindName();
    if (c.kind() == ControlKind::Check || c.kind() == ControlKind::Radio)
        cls += c.check() == BST_CHECKED         ? " checked"
               : c.check() == BST_INDETERMINATE ? " grey"
                                                : " unchecked";
    if (!IsWindowEnabled(h)) cls += " disabled";
    return cls;
}

// The module whose pictures the controls of `window` show: its dialog's, else `fallback`.
std::string_view moduleOf(HWND window, std::string_view fallback) {
    if (const auto* d = dynamic_cast<const Dialog*>(getWindowProc(window));
        d && !d->module().empty())
        return d->module();
    return fallback;
}

HostDrawings& hostDrawings() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static HostDrawings& drawings = *new HostDrawings;
    return drawings;
}

std::string base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
    }
    return out;
}

// What the host drew into `window`, over its client area (its top left at `at` in the picture):
// the client area in the window colour and the host's picture fitted into it, centred; nothing
// where the host drew nothing.
void hostDrawn(Svg& svg, HWND window, Point at) {
    if (!hostDrawings()) return;
    const std::optional<std::string> drawn = hostDrawings()(window);
    const Rect client = GetClientRect(window);
    if (!drawn || client.width() <= 0 || client.height() <= 0) return;
    const std::string w = num(client.width()), h = num(client.height());
    svg.raw("<svg x=\"" + num(at.x) + "\" y=\"" + num(at.y) + "\" width=\"" + w + "\" height=\"" +
            h + "\" class=\"host-drawn\">\n");
    svg.rect(0, 0, client.width(), client.height(), kWindow);
    if (!drawn->empty())
        svg.raw("<image x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h +
                "\" preserveAspectRatio=\"xMidYMid meet\" href=\"data:image/svg+xml;base64," +
                base64(*drawn) + "\"/>\n");
    svg.raw("</svg>\n");
}

// Where the client area of `window` lies in the picture of the window whose rectangle is `wr`.
Point clientIn(HWND window, const Rect& wr) {
    const Point p = ClientToScreen(window, {0, 0});
    return {p.x - wr.left, p.y - wr.top};
}

// The bars and controls among the descendants of `parent`, in creation order (later ones on
// top), placed by their screen rectangles relative to the window's; hidden ones and what they
// hold are left out.
void drawChildren(Svg& svg, HWND parent, const Rect& wr, std::string_view module, Svg& overlays) {
    module = moduleOf(parent, module);
    for (HWND child : GetChildren(parent)) {
        if (!IsWindow(child) || !(static_cast<UINT>(GetWindowLong(child, GWL_STYLE)) & WS_VISIBLE))
            continue;
        const Rect cr = GetWindowRect(child);
        const Point at{cr.left - wr.left, cr.top - wr.top};
        CWnd* wnd = CWnd::FromHandlePermanent(child);
        if (const auto* tb = dynamic_cast<const CToolBar*>(wnd)) {
            drawToolBar(svg, tb->bar, at, cr.right - cr.left, cr.bottom - cr.top, module);
        } else if (const auto* sb = dynamic_cast<const CStatusBar*>(wnd)) {
            drawStatusBar(svg, sb->bar, at, cr.width(), cr.height(), module);
        } else if (const Control* c = controlOf(child); c && cr.width() > 0 && cr.height() > 0) {
            // A control of a template says where the template puts it, in dialog units.
            std::string units;
            if (const std::optional<Rect>& r = c->templateRect)
                units = " data-units=\"" + num(r->left) + " " + num(r->top) + " " +
                        num(r->width()) + " " + num(r->height()) + "\"";
            svg.raw("<svg x=\"" + num(at.x) + "\" y=\"" + num(at.y) + "\" width=\"" +
                    num(cr.width()) + "\" height=\"" + num(cr.height()) + "\" class=\"" +
                    controlClass(child, *c) + "\" data-control=\"" + num(GetDlgCtrlID(child)) +
                    "\"" + units + ">\n");
            drawControl(svg, child, *c, cr.width(), cr.height(), module);
            svg.raw("</svg>\n");
            // A dropped list lies over every control, as the platform's list window does.
            if (c->kind() == ControlKind::Combo && c->dropped)
                droppedList(overlays, child, *c, at, cr.width());
        }
        hostDrawn(svg, child, clientIn(child, wr));
        // What the child holds: the bars in a band bar, the controls of a sheet's page.
        drawChildren(svg, child, wr, module, overlays);
    }
}

// The picture's own element, `width` x `height` pixels.
void openPicture(Svg& svg, int width, int height) {
    svg.raw(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xml:space=\"preserve\" width=\"" +
        num(width) + "\" height=\"" + num(height) + "\" viewBox=\"0 0 " + num(width) + " " +
        num(height) + "\">\n");
}

}  // namespace

std::string windowSvg(HWND window, std::string_view pictureModule) {
    // The window as it stands on the screen: its frame and caption around its client area.
    const Rect wr = GetWindowRect(window);
    const UINT style = static_cast<UINT>(GetWindowLong(window, GWL_STYLE));
    const Rect nc = NonClientInsets(window);
    // The caption's strip below the frame's top; a menu bar's strip lies under it.
    const int caption =
        NonClientInsets(style, static_cast<UINT>(GetWindowLong(window, GWL_EXSTYLE)), false).top -
        nc.bottom;
    const int width = wr.width(), height = wr.height();
    Svg svg;
    openPicture(svg, width, height);
    svg.rect(0, 0, width, height, kFace);
    if (caption > 0) {
        // The title strip inside the frame, a pixel above the client area.
        const int left = nc.left, top = nc.bottom, strip = width - nc.left - nc.right;
        svg.rect(left, top, strip, caption - 1, kHighlight);
        // The close box of a window with a system menu, at the strip's right end.
        const bool closeBox = (style & WS_SYSMENU) != 0;
        if (closeBox) {
            const int bx = left + strip - 18, by = top + 2, bh = caption - 5;
            svg.raw("<svg x=\"" + num(bx) + "\" y=\"" + num(by) + "\" width=\"16\" height=\"" +
                    num(bh) + "\" class=\"caption button\">\n");
            raised(svg, 0, 0, 16, bh);
            svg.line(4, 3, 11, bh - 4, kText);
            svg.line(4, bh - 4, 11, 3, kText);
            svg.raw("</svg>\n");
        }
        // The title in the caption's bold, ended with "..." where it would run under the close
        // box.
        const int room = strip - 6 - (closeBox ? 20 : 0);
        const LOGFONT font = captionFont();
        const TEXTMETRIC tm = fontMetrics(font);
        svg.text(left + 3, top + (caption - 1 - tm.tmHeight) / 2 + tm.tmAscent,
                 endEllipsis(font, GetWindowText(window), room), 0xFFFFFF, font);
    }
    // A window's menu bar lies between its caption and its client area, as the platform draws
    // it, its owner drawing the items it draws itself.
    const int barTop = nc.bottom + caption, barHeight = nc.top - barTop;
    if (GetMenu(window) && barHeight > 0) {
        const int strip = width - nc.left - nc.right;
        paintMenuBar(window, strip);
        if (const Surface* items = findSurface(window, SurfacePart::MenuBar))
            svg.raw("<svg x=\"" + num(nc.left) + "\" y=\"" + num(barTop) + "\" width=\"" +
                    num(strip) + "\" height=\"" + num(barHeight) + "\" class=\"menubar\">\n" +
                    surfaceSvg(*items) + "</svg>\n");
    }
    hostDrawn(svg, window, clientIn(window, wr));
    Svg overlays;
    drawChildren(svg, window, wr, pictureModule, overlays);
    svg.raw(overlays.take());
    // The raised frame of a framed window.
    if (nc.left > 0) {
        svg.frame(0, 0, width, height, kFace, kDarkShadow);
        if (nc.left > 1) svg.frame(1, 1, width - 2, height - 2, kLight, kShadow);
    }
    svg.raw("</svg>\n");
    return svg.take();
}

void SetHostDrawings(HostDrawings drawings) {
    hostDrawings() = std::move(drawings);
}

std::string popupMenuSvg(HMENU menu, HWND owner) {
    const MenuLayout layout = paintPopupMenu(menu, owner);
    // The items inside a raised frame of two pixels and a pixel of the menu colour.
    constexpr int kFrame = 3;
    const int width = layout.size.cx + 2 * kFrame, height = layout.size.cy + 2 * kFrame;
    Svg svg;
    openPicture(svg, width, height);
    svg.rect(0, 0, width, height, rgbOfColour(GetSysColor(COLOR_MENU)));
    svg.frame(0, 0, width, height, kFace, kDarkShadow);
    svg.frame(1, 1, width - 2, height - 2, kLight, kShadow);
    if (const Surface* items = findSurface(owner, SurfacePart::PopupMenu))
        svg.raw("<svg x=\"" + num(kFrame) + "\" y=\"" + num(kFrame) + "\" width=\"" +
                num(layout.size.cx) + "\" height=\"" + num(layout.size.cy) + "\">\n" +
                surfaceSvg(*items) + "</svg>\n");
    svg.raw("</svg>\n");
    return svg.take();
}

}  // namespace plat::win
