// The SVG writer: walks a document, group or object and writes one SVG element an object.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "fs/fs.h"
#include "host/format.h"
#include "host/geometry.h"
#include "host/svg.h"
#include "host/svg_geometry.h"
#include "text/text.h"

namespace plat::host {

namespace {

using svg::Edge;
using svg::Pt;

// A drawing's text height is the height of its capitals, about 0.7 of the font size; a
// character of a monospaced font is 0.6 of the font size wide.
constexpr double kCapitalHeight = 0.7, kMonospacedWidth = 0.6;

void num(std::string& out, double v) {
    appendNum(out, std::isfinite(v) ? v : 0.0);
}

// A point of the drawing in SVG coordinates (y turned over).
void pt(std::string& out, Pt p) {
    num(out, p.x);
    out += ' ';
    num(out, -p.y);
}

void attr(std::string& out, const char* name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    num(out, v);
    out += '"';
}

// Windows-1251 text as XML character data in UTF-8. Control characters, which XML cannot
// hold, become '?'.
std::string xmlText(std::string_view cp1251) {
    std::string out;
    for (char c : text::toUtf8(cp1251)) {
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
            case '\'':
                out += "&apos;";
                break;
            default:
                out += (static_cast<unsigned char>(c) < 0x20 && c != '\t') ? '?' : c;
        }
    }
    return out;
}

std::string colourOf(std::uint32_t bgr) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", bgr & 0xFF, (bgr >> 8) & 0xFF,
                  (bgr >> 16) & 0xFF);
    return buf;
}

// The SVG path of contours: each contour a subpath, closed when its ends meet.
std::string pathOf(const std::vector<std::vector<Edge>>& contours) {
    std::string d;
    for (const auto& c : contours) {
        if (c.empty()) continue;
        if (!d.empty()) d += ' ';
        d += 'M';
        pt(d, c.front().a);
        for (const Edge& e : c) {
            if (e.isArc) {
                d += " A";
                num(d, e.r);
                d += ' ';
                num(d, e.r);
                // The y axis is turned over, so a counter-clockwise arc of the drawing is a
                // negative-angle (sweep 0) arc of SVG.
                d += std::fabs(e.sweep) > 180.0 ? " 0 1 " : " 0 0 ";
                d += e.sweep > 0 ? '0' : '1';
                d += ' ';
            } else {
                d += " L";
            }
            pt(d, e.b);
        }
        const Pt a = c.front().a, b = c.back().b;
        if (std::fabs(a.x - b.x) <= 1e-4 && std::fabs(a.y - b.y) <= 1e-4) d += " Z";
    }
    return d;
}

class Writer {
  public:
    Writer(const Model& m, const Document& doc, const SvgOptions& o) : m_(m), doc_(doc), opt_(o) {
        for (Ref l : doc.layers)
            layerState_[static_cast<std::uint16_t>(m.obj(l).i)] = m.obj(l).style;
    }

    std::string write(const std::vector<Ref>& top) {
        Rect box{0, 0, 0, 0};
        bool any = false;
        for (Ref r : top) {
            const auto b = visible(r) ? svg::boundsOf(m_, r) : std::nullopt;
            if (!b) continue;
            if (any)
                box.add(*b);
            else
                box = *b;
            any = true;
        }
        for (Ref r : top) object(r, 1);
        const double x = box.x1 - opt_.margin, y = -box.y2 - opt_.margin;
        const double w = box.x2 - box.x1 + 2 * opt_.margin, h = box.y2 - box.y1 + 2 * opt_.margin;

        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
        num(out, w);
        out += "mm\" height=\"";
        num(out, h);
        out += "mm\" viewBox=\"";
        pt(out, {x, -y});
        out += ' ';
        num(out, w);
        out += ' ';
        num(out, h);
        out += "\">\n<style>\n";
        for (int s : usedStyles_) out += styleRule(s);
        out += "  .pt { fill: #808080; stroke: none; }\n";
        out +=
            "  text { fill: #000000; font-family: \"DejaVu Sans Mono\", monospace; }\n</style>\n";
        if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
        out += "<rect";
        attr(out, "x", x);
        attr(out, "y", y);
        attr(out, "width", w);
        attr(out, "height", h);
        out += " fill=\"#ffffff\"/>\n";
        out += body_;
        out += "</svg>\n";
        return out;
    }

  private:
    bool visible(Ref r) const {
        if (!m_.exists(r)) return false;
        auto it = layerState_.find(m_.obj(r).layer);
        return it == layerState_.end() || it->second != LayerOff;
    }

    const LineStyle& style(int s) const {
        const auto& t = doc_.lineStyles;
        return (s > 0 && static_cast<std::size_t>(s) < t.size()) ? t[s] : t.at(1);
    }

    int styleIndex(int s) const {
        return (s > 0 && static_cast<std::size_t>(s) < doc_.lineStyles.size()) ? s : 1;
    }

    std::string styleRule(int s) const {
        const LineStyle& ls = style(s);
        std::string r = "  .s" + std::to_string(s) +
                        " { fill: none; stroke: " + colourOf(ls.colour) + "; stroke-width: ";
        num(r, ls.weight);
        if (ls.dashes.empty()) {
            r += "; stroke-linecap: round; stroke-linejoin: round";
        } else {
            r += "; stroke-linecap: butt; stroke-dasharray: ";
            for (std::size_t k = 0; k < ls.dashes.size(); ++k) {
                if (k) r += ' ';
                num(r, ls.dashes[k]);
            }
        }
        return r + "; }\n";
    }

    void indent(int depth) { body_.append(2 * static_cast<std::size_t>(depth), ' '); }

    std::string cls(int s) {
        const int k = styleIndex(s);
        usedStyles_.insert(k);
        return " class=\"s" + std::to_string(k) + "\"";
    }

    void object(Ref r, int depth) {
        if (!visible(r)) return;
        const Object& o = m_.obj(r);
        switch (o.type) {
            case ObjType::Segment:
                indent(depth);
                body_ += "<line";
                attr(body_, "x1", o.v[0]);
                attr(body_, "y1", -o.v[1]);
                attr(body_, "x2", o.v[2]);
                attr(body_, "y2", -o.v[3]);
                body_ += cls(o.style) + "/>\n";
                break;
            case ObjType::Circle:
                indent(depth);
                body_ += "<circle";
                attr(body_, "cx", o.v[0]);
                attr(body_, "cy", -o.v[1]);
                attr(body_, "r", o.v[2]);
                body_ += cls(o.style) + "/>\n";
                break;
            case ObjType::Arc: {
                const svg::ArcGeom g = svg::arcOf(o);
                std::vector<Edge> c;
                if (std::fabs(g.sweep) >= 360.0) {
                    const svg::ArcGeom h1{g.cx, g.cy, g.r, g.start, g.sweep / 2};
                    const svg::ArcGeom h2{g.cx, g.cy, g.r, g.start + g.sweep / 2, g.sweep / 2};
                    c = {{h1.from(), h1.to(), true, g.r, h1.sweep},
                         {h2.from(), h2.to(), true, g.r, h2.sweep}};
                } else {
                    c = {{g.from(), g.to(), true, g.r, g.sweep}};
                }
                indent(depth);
                body_ += "<path d=\"" + pathOf({c}) + "\"" + cls(o.style) + "/>\n";
                break;
            }
            case ObjType::Point:
                if (!opt_.drawPoints) break;
                indent(depth);
                body_ += "<circle";
                attr(body_, "cx", o.v[0]);
                attr(body_, "cy", -o.v[1]);
                body_ += " r=\"0.3\" class=\"pt\"/>\n";
                break;
            case ObjType::Text: {
                const Extra* e = m_.findExtra(r);
                textElement(depth, {o.v[0], o.v[1]}, o.v[2], o.v[3], o.v[4], 0, e ? e->text : "");
                break;
            }
            case ObjType::Paragraph:
                paragraph(r, depth);
                break;
            case ObjType::Nurbs: {
                const Extra* e = m_.findExtra(r);
                if (!e || e->nurbs.empty()) break;
                indent(depth);
                body_ += "<polyline points=\"";
                bool first = true;
                for (const Pt& p : svg::splinePolyline(e->nurbs, o.i)) {
                    if (!first) body_ += ' ';
                    first = false;
                    num(body_, p.x);
                    body_ += ',';
                    num(body_, -p.y);
                }
                body_ += "\"" + cls(o.style) + "/>\n";
                break;
            }
            case ObjType::Fill:
                area(r, depth, "fill=\"" + colourOf(static_cast<std::uint32_t>(o.i)) + "\"");
                break;
            case ObjType::Hatch:
                area(r, depth, "fill=\"url(#" + hatchPattern(o) + ")\"");
                break;
            case ObjType::Macro:
            case ObjType::Table:
            case ObjType::Group: {
                indent(depth);
                body_ += o.type == ObjType::Macro   ? "<g class=\"macro\">\n"
                         : o.type == ObjType::Table ? "<g class=\"table\">\n"
                                                    : "<g class=\"group\">\n";
                for (Ref c : m_.children(r)) object(c, depth + 1);
                indent(depth);
                body_ += "</g>\n";
                break;
            }
            default:
                break;
        }
    }

    // A text as long as the host measures it (textLength of geometry.h: every character 0.7 x
    // height x narrowing), so that it stands in the box the drawing made for it. A monospaced
    // font sets every character alike too: its characters are narrowed to the host's width,
    // and textLength with lengthAdjust makes a renderer that picks a monospaced font of other
    // widths stretch the text to the same length. `at` is the text's start, its middle or its
    // end as `anchor` says (0, 1, 2); the element is placed by its start, which the host's
    // length gives, since renderers differ on where a narrowed text's middle or end lies.
    void textElement(int depth, Pt at, double angle, double height, double narrowing, int anchor,
                     std::string_view cp1251) {
        if (!(narrowing > 0)) narrowing = 1.0;
        const double length = textLength(cp1251.size(), height, narrowing);
        const double back = anchor == 1 ? length / 2 : anchor == 2 ? length : 0.0;
        const Pt start{at.x - back * cosD(angle), at.y - back * sinD(angle)};
        const double fontSize = height / kCapitalHeight;
        // The host's width of a character over the font's, as a horizontal scale.
        const double widthScale =
            narrowing * textLength(1, 1.0, 1.0) * kCapitalHeight / kMonospacedWidth;
        indent(depth);
        body_ += "<text transform=\"translate(";
        num(body_, start.x);
        body_ += ',';
        num(body_, -start.y);
        body_ += ')';
        if (std::fabs(angle) > 1e-9) {
            body_ += " rotate(";
            num(body_, -angle);
            body_ += ')';
        }
        body_ += " scale(";
        num(body_, widthScale);
        body_ += ",1)\" font-size=\"";
        num(body_, fontSize);
        body_ += '"';
        if (!cp1251.empty()) {
            // In the text's own frame, before its horizontal scale.
            attr(body_, "textLength", length / widthScale);
            body_ += " lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\"";
        }
        body_ += '>' + xmlText(cp1251) + "</text>\n";
    }

    // Paragraph lines stacked around (x, y) in the record's width, or in the box of its lines,
    // aligned as its text style says.
    void paragraph(Ref r, int depth) {
        const Object& o = m_.obj(r);
        const Extra* e = m_.findExtra(r);
        if (!e) return;
        const TextStyle& ts =
            (o.style < doc_.textStyles.size()) ? doc_.textStyles[o.style] : doc_.textStyles.at(0);
        const double h = ts.height() > 0 ? ts.height() : 3.5;
        double w = 0, boxHeight = 0;
        if (e->record.size() >= 42) std::memcpy(&w, e->record.data() + 34, sizeof w);
        if (e->record.size() >= 50)
            std::memcpy(&boxHeight, e->record.data() + 42, sizeof boxHeight);
        if (!std::isfinite(w)) w = 0;
        if (!std::isfinite(boxHeight)) boxHeight = 0;
        const std::uint8_t align = ts.record[284];
        const int anchor = align == 1 || align == 2 ? align : 0;
        double dx = align == 1 ? 0 : align == 2 ? w / 2 : -w / 2;
        // A paragraph with a box of its lines stands in it, inside the style's side indents:
        // with the u32 at 26 set to 1, (x, y) is the box's centre and the lines are stacked
        // about its middle; otherwise (x, y) is the box's lower left corner and the lines go
        // down from its bottom.
        std::uint32_t anchor26 = 0;
        if (e->record.size() >= 30) std::memcpy(&anchor26, e->record.data() + 26, 4);
        const bool centred = boxHeight > 0 && anchor26 == 1;
        const bool inBox = boxHeight > 0 && !centred;
        if (boxHeight > 0) {
            double left = 0, right = 0;
            std::memcpy(&left, ts.record.data() + 312, sizeof left);
            std::memcpy(&right, ts.record.data() + 320, sizeof right);
            if (!std::isfinite(left)) left = 0;
            if (!std::isfinite(right)) right = 0;
            dx = align == 1 ? w / 2 : align == 2 ? w - right : left;
            if (centred) dx -= w / 2;
        }
        std::vector<const TextLine*> lines;
        for (const TextLine& l : e->lines)
            if (!l.text.empty()) lines.push_back(&l);
        const double pitch = 1.2 * h, top = lines.size() * pitch / 2;
        const double c = cosD(o.v[2]), s = sinD(o.v[2]);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const double ly =
                inBox ? -static_cast<double>(k) * pitch : top - k * pitch - pitch + (pitch - h) / 2;
            const Pt at{o.v[0] + dx * c - ly * s, o.v[1] + dx * s + ly * c};
            textElement(depth, at, o.v[2], h, ts.narrowing() > 0 ? ts.narrowing() : 1.0, anchor,
                        lines[k]->text);
        }
    }

    void area(Ref r, int depth, const std::string& fill) {
        const std::string d = pathOf(svg::contoursOf(m_, m_.children(r)));
        if (d.empty()) return;
        indent(depth);
        body_ += "<path d=\"" + d + "\" " + fill + " fill-rule=\"evenodd\" stroke=\"none\"/>\n";
    }

    // A pattern of parallel lines at the hatch's angle and step, in the thin-hatching style.
    std::string hatchPattern(const Object& o) {
        const std::string id = "hatch" + std::to_string(++hatches_);
        const double step = std::fabs(o.v[1]) >= 0.05 ? std::fabs(o.v[1]) : 0.05;
        const LineStyle& ls = style(11);
        defs_ += "  <pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\"";
        attr(defs_, "width", step);
        attr(defs_, "height", step);
        defs_ += " patternTransform=\"rotate(";
        num(defs_, -o.v[0]);
        defs_ += ")\"><line x1=\"0\"";
        attr(defs_, "y1", step / 2);
        attr(defs_, "x2", step);
        attr(defs_, "y2", step / 2);
        defs_ += " stroke=\"" + colourOf(ls.colour) + "\"";
        attr(defs_, "stroke-width", ls.weight);
        defs_ += "/></pattern>\n";
        return id;
    }

    const Model& m_;
    const Document& doc_;
    SvgOptions opt_;
    std::map<std::uint16_t, std::uint16_t> layerState_;
    std::set<int> usedStyles_;
    std::string defs_, body_;
    int hatches_ = 0;
};

}  // namespace

std::string svgOf(Ref ref, const SvgOptions& options) {
    const Model& m = model();
    std::vector<Ref> top;
    const Document* doc = nullptr;
    if (ref == 0 || m.exists(ref, ObjType::Document)) {
        doc = m.document(ref);
        if (doc) top = doc->objects;
    } else if (m.exists(ref) &&
               (isDrawable(m.obj(ref).type) || m.obj(ref).type == ObjType::Group)) {
        const Object& o = m.obj(ref);
        doc = m.document(o.doc);
        if (o.type == ObjType::Group) {
            top = m.children(ref);
        } else {
            top = {ref};
        }
    }
    if (!doc) return {};
    return Writer(m, *doc, options).write(top);
}

bool writeSvg(Ref ref, std::string_view path, const SvgOptions& options) {
    const std::string s = svgOf(ref, options);
    return !s.empty() && fs::writeFileAtomic(path, s);
}

}  // namespace plat::host
