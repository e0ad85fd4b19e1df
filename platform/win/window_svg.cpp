#include "win/window_svg.h"

#include <cstdio>

#include "res/resources.h"
#include "text/cp1251.h"
#include "win/mfc/cbars.h"
#include "win/system.h"
#include "win/window.h"

namespace plat::win {

namespace {

std::uint32_t read32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint32_t read16(std::string_view s, std::size_t at) {
    return static_cast<unsigned char>(s[at]) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8);
}

// The light grey that every library picture takes as its transparent surface.
constexpr std::uint32_t kSurface = 0xC0C0C0;

std::string hex(std::uint32_t rgb) {
    char b[8];
    std::snprintf(b, sizeof b, "#%06x", rgb & 0xFFFFFFu);
    return b;
}

std::string escaped(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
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
    void text(int x, int y, int size, std::string_view cp1251, std::uint32_t colour,
              const char* anchor = "start") {
        out_ += "<text x=\"" + num(x) + "\" y=\"" + num(y) +
                "\" font-family=\"sans-serif\" font-size=\"" + num(size) + "\" text-anchor=\"" +
                anchor + "\" fill=\"" + hex(colour) + "\">" + escaped(text::u8(cp1251)) +
                "</text>\n";
    }
    void raw(std::string_view s) { out_ += s; }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// The picture stretched over the image area (x, y, w, h), its surface left transparent;
// greyed when the button is disabled.
void drawPicture(Svg& svg, const BitmapPixels& p, int x, int y, int w, int h, bool disabled) {
    svg.raw(disabled ? "<g opacity=\"0.35\">\n" : "<g>\n");
    for (int py = 0; py < p.height; ++py) {
        for (int px = 0; px < p.width; ++px) {
            const std::uint32_t c = p.at(px, py);
            if (c == kSurface) continue;
            const int x0 = x + px * w / p.width, x1 = x + (px + 1) * w / p.width;
            const int y0 = y + py * h / p.height, y1 = y + (py + 1) * h / p.height;
            if (x1 > x0 && y1 > y0) svg.rect(x0, y0, x1 - x0, y1 - y0, c);
        }
    }
    svg.raw("</g>\n");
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
            svg.text(x + w / 2, y + h / 2 + 3, 8, std::to_string(b.command),
                     disabled ? 0x808080 : 0x000000, "middle");
        if (!b.tip.empty()) {
            svg.raw("<title>");
            svg.raw(escaped(text::u8(b.tip)));
            svg.raw("</title>\n");
        }
    }
}

// The tool bars and status bars among the descendants of `parent`, placed by their screen
// rectangles relative to the window's.
void drawBars(Svg& svg, HWND parent, const Rect& wr, int caption, std::string_view module) {
    for (HWND child : GetChildren(parent)) {
        if (!IsWindow(child) || !IsWindowVisible(child)) continue;
        const Rect cr = GetWindowRect(child);
        const Point at{cr.left - wr.left, cr.top - wr.top + caption};
        CWnd* wnd = CWnd::FromHandlePermanent(child);
        if (const auto* tb = dynamic_cast<const CToolBar*>(wnd)) {
            drawToolBar(svg, tb->bar, at, cr.right - cr.left, cr.bottom - cr.top, module);
        } else if (const auto* sb = dynamic_cast<const CStatusBar*>(wnd)) {
            svg.rect(at.x, at.y, cr.right - cr.left, cr.bottom - cr.top, 0xD4D0C8);
            int x = at.x + 2;
            const std::vector<int> widths = sb->bar.layout();
            for (std::size_t i = 0; i < sb->bar.panes.size() && i < widths.size(); ++i) {
                const int w = widths[i];
                svg.frame(x, at.y + 2, w - 2, cr.bottom - cr.top - 4, 0x808080, 0xFFFFFF);
                svg.text(x + 3, at.y + (cr.bottom - cr.top) / 2 + 4, 10, sb->bar.panes[i].text,
                         0x000000);
                x += w;
            }
        }
        // Bars inside bars (the tool bar in a band of a band bar) are drawn too.
        drawBars(svg, child, wr, caption, module);
    }
}

}  // namespace

std::optional<BitmapPixels> decodeBitmap(std::string_view s) {
    if (s.size() < 54 || s[0] != 'B' || s[1] != 'M') return std::nullopt;
    const std::uint32_t offset = read32(s, 10);
    const auto width = static_cast<std::int32_t>(read32(s, 18));
    const auto rawHeight = static_cast<std::int32_t>(read32(s, 22));
    if (read16(s, 28) != 24 || read32(s, 30) != 0 || width <= 0 || width > 4096 || rawHeight == 0 ||
        rawHeight > 4096 || rawHeight < -4096)
        return std::nullopt;
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    if (offset > s.size() || s.size() - offset < stride * static_cast<std::size_t>(height))
        return std::nullopt;
    BitmapPixels p;
    p.width = width;
    p.height = height;
    p.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::size_t row =
            offset + stride * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            const auto b = static_cast<unsigned char>(s[at]),
                       g = static_cast<unsigned char>(s[at + 1]),
                       r = static_cast<unsigned char>(s[at + 2]);
            p.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] =
                (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
        }
    }
    return p;
}

std::string windowSvg(HWND window, std::string_view pictureModule) {
    const Rect wr = GetWindowRect(window);
    // The model keeps no frame around a window's client area; a window with a caption gets its
    // title strip drawn above it.
    const bool hasCaption =
        (static_cast<UINT>(GetWindowLong(window, GWL_STYLE)) & WS_CAPTION) == WS_CAPTION;
    const int caption = hasCaption ? GetSystemMetrics(SM_CYCAPTION) : 0;
    const int width = wr.right - wr.left, height = wr.bottom - wr.top + caption;
    Svg svg;
    svg.raw(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "width=\"" +
        num(width) + "\" height=\"" + num(height) + "\" viewBox=\"0 0 " + num(width) + " " +
        num(height) + "\">\n");
    svg.rect(0, 0, width, height, 0xD4D0C8);
    if (caption > 0) {
        svg.rect(0, 0, width, caption, 0x0A246A);
        svg.text(4, caption - 5, 11, GetWindowText(window), 0xFFFFFF);
    }
    drawBars(svg, window, wr, caption, pictureModule);
    svg.raw("</svg>\n");
    return svg.take();
}

}  // namespace plat::win
