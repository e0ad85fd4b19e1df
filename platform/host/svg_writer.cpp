// The SVG writer: walks a document, group or object and writes one SVG element an object.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "fs/atomic_write.h"
#include "fs/fs.h"
#include "host/format.h"
#include "host/geometry.h"
#include "host/svg.h"
#include "host/svg_geometry.h"
#include "host/text_layout.h"
#include "text/text.h"
#include "text/xml.h"
#include "user/journal.h"

namespace plat::host {

namespace {

using svg::Edge;
using svg::Pt;

// A drawing's text height is the height of its capitals, about 0.7 of the font size; a
// character of a monospaced font is 0.6 of the font size wide.
constexpr double kCapitalHeight = 0.7, kMonospacedWidth = 0.6;
// The mark of a missing sign is drawn as thick as a stroke of the letters beside it.
constexpr double kRuleShare = 0.1;

// The writer hands its text to the sink in pieces of about this size, so that a drawing of any
// size is never held whole.
constexpr std::size_t kPiece = 64 * 1024;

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

// Windows-1251 text as XML character data in UTF-8.
std::string xmlText(std::string_view cp1251) {
    return text::xmlEscaped(text::toUtf8(cp1251));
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

    // The header needs the drawing's bounding rectangle, the line styles it uses and the
    // hatch patterns it defines: a first walk gathers them (it formats nothing), then the
    // picture goes to `sink` piece by piece as it is made.
    bool write(const std::vector<Ref>& top, const SvgSink& sink) {
        sink_ = &sink;
        Rect box{0, 0, 0, 0};
        bool any = false;
        for (Ref r : top) {
            gather(r);
            const auto b = visible(r) ? svg::boundsOf(m_, r) : std::nullopt;
            if (!b) continue;
            if (any)
                box.add(*b);
            else
                box = *b;
            any = true;
        }
        const double x = box.x1 - opt_.margin, y = -box.y2 - opt_.margin;
        const double w = box.x2 - box.x1 + 2 * opt_.margin, h = box.y2 - box.y1 + 2 * opt_.margin;

        out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
        num(out_, w);
        out_ += "mm\" height=\"";
        num(out_, h);
        out_ += "mm\" viewBox=\"";
        pt(out_, {x, -y});
        out_ += ' ';
        num(out_, w);
        out_ += ' ';
        num(out_, h);
        out_ += "\">\n<style>\n";
        for (int s : usedStyles_) out_ += styleRule(s);
        if (opt_.drawPoints) out_ += "  .pt { fill: #808080; stroke: none; }\n";
        out_ +=
            "  text { fill: #000000; font-family: \"DejaVu Sans Mono\", monospace; }\n</style>\n";
        if (!defs_.empty()) out_ += "<defs>\n" + defs_ + "</defs>\n";
        out_ += "<rect";
        attr(out_, "x", x);
        attr(out_, "y", y);
        attr(out_, "width", w);
        attr(out_, "height", h);
        out_ += " fill=\"#ffffff\"/>\n";
        for (Ref r : top) {
            object(r, 1);
            if (!flush(kPiece)) return false;
        }
        out_ += "</svg>\n";
        return flush(0);
    }

  private:
    // What the header says of `r` and its contents: the line styles their elements are drawn
    // in and the patterns of their hatches, in the order object() draws them.
    void gather(Ref r) {
        if (!visible(r)) return;
        const Object& o = m_.obj(r);
        switch (o.type) {
            case ObjType::Segment:
            case ObjType::Circle:
            case ObjType::Arc:
                usedStyles_.insert(styleIndex(o.style));
                break;
            case ObjType::Nurbs:
                if (const Extra* e = m_.findExtra(r); e && !e->nurbs.empty())
                    usedStyles_.insert(styleIndex(o.style));
                break;
            case ObjType::Hatch:
                hatchPattern(o);
                break;
            case ObjType::Macro:
            case ObjType::Table:
            case ObjType::Group:
                for (Ref c : m_.children(r)) gather(c);
                break;
            default:
                break;
        }
    }

    // Hands what is made to the sink once it holds at least `least` bytes; false when the sink
    // refused it.
    bool flush(std::size_t least) {
        if (refused_) return false;
        if (out_.size() < least || out_.empty()) return true;
        refused_ = !(*sink_)(out_);
        out_.clear();
        return !refused_;
    }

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

    void indent(int depth) { out_.append(2 * static_cast<std::size_t>(depth), ' '); }

    // The class of a line style that gather() has put in the header.
    std::string cls(int s) const { return " class=\"s" + std::to_string(styleIndex(s)) + "\""; }

    void object(Ref r, int depth) {
        if (refused_ || !visible(r)) return;
        const Object& o = m_.obj(r);
        switch (o.type) {
            case ObjType::Segment:
                indent(depth);
                out_ += "<line";
                attr(out_, "x1", o.v[0]);
                attr(out_, "y1", -o.v[1]);
                attr(out_, "x2", o.v[2]);
                attr(out_, "y2", -o.v[3]);
                out_ += cls(o.style) + "/>\n";
                break;
            case ObjType::Circle:
                indent(depth);
                out_ += "<circle";
                attr(out_, "cx", o.v[0]);
                attr(out_, "cy", -o.v[1]);
                attr(out_, "r", o.v[2]);
                out_ += cls(o.style) + "/>\n";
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
                out_ += "<path d=\"" + pathOf({c}) + "\"" + cls(o.style) + "/>\n";
                break;
            }
            case ObjType::Point:
                if (!opt_.drawPoints) break;
                indent(depth);
                out_ += "<circle";
                attr(out_, "cx", o.v[0]);
                attr(out_, "cy", -o.v[1]);
                out_ += " r=\"0.3\" class=\"pt\"/>\n";
                break;
            case ObjType::Text:
            case ObjType::Paragraph:
                if (const std::optional<PlacedText> t = placedText(m_, r)) laidOut(*t, depth);
                break;
            case ObjType::Nurbs: {
                const Extra* e = m_.findExtra(r);
                if (!e || e->nurbs.empty()) break;
                indent(depth);
                out_ += "<polyline points=\"";
                bool first = true;
                for (const Pt& p : svg::splinePolyline(e->nurbs, o.i)) {
                    if (!first) out_ += ' ';
                    first = false;
                    num(out_, p.x);
                    out_ += ',';
                    num(out_, -p.y);
                }
                out_ += "\"" + cls(o.style) + "/>\n";
                break;
            }
            case ObjType::Fill:
                area(r, depth, "fill=\"" + colourOf(static_cast<std::uint32_t>(o.i)) + "\"");
                break;
            case ObjType::Hatch:
                area(r, depth, "fill=\"url(#hatch" + std::to_string(++hatchesDrawn_) + ")\"");
                break;
            case ObjType::Macro:
            case ObjType::Table:
            case ObjType::Group: {
                indent(depth);
                out_ += o.type == ObjType::Macro   ? "<g class=\"macro\">\n"
                        : o.type == ObjType::Table ? "<g class=\"table\">\n"
                                                   : "<g class=\"group\">\n";
                for (Ref c : m_.children(r)) {
                    object(c, depth + 1);
                    if (!flush(kPiece)) return;
                }
                indent(depth);
                out_ += "</g>\n";
                break;
            }
            default:
                break;
        }
    }

    // A text as the host lays it out (text_layout.h): its characters and signs as text elements,
    // a fraction's line as a line, a sign the host lacks as a crossed box.
    void laidOut(const PlacedText& t, int depth) {
        for (const TextPiece& p : t.pieces) {
            Pt start;
            toSheet(t, p.x, p.y, start.x, start.y);
            switch (p.kind) {
                case TextPiece::Kind::Characters:
                    textElement(depth, start, t.angle, p, xmlText(p.text));
                    break;
                case TextPiece::Kind::Sign:
                    textElement(depth, start, t.angle, p, text::xmlEscaped(p.text));
                    break;
                case TextPiece::Kind::Rule: {
                    Pt end;
                    toSheet(t, p.x + p.width, p.y, end.x, end.y);
                    indent(depth);
                    out_ += "<line";
                    attr(out_, "x1", start.x);
                    attr(out_, "y1", -start.y);
                    attr(out_, "x2", end.x);
                    attr(out_, "y2", -end.y);
                    out_ += " stroke=\"#000000\"";
                    attr(out_, "stroke-width", p.height);
                    out_ += "/>\n";
                    break;
                }
                case TextPiece::Kind::Missing:
                    missingSign(t, p, depth);
                    break;
            }
        }
    }

    // A sign number the host has no glyph for: a red box of one character crossed from corner
    // to corner, so that a person sees where it stands, and a journal line that names it.
    void missingSign(const PlacedText& t, const TextPiece& p, int depth) {
        const std::array<double, 8> c = sheetCorners(t, {p.x, p.y, p.x + p.width, p.y + p.height});
        auto corner = [&](int k) { pt(out_, {c[2 * k], c[2 * k + 1]}); };
        indent(depth);
        out_ += "<path d=\"M";
        corner(0);
        for (int k : {1, 2, 3}) {
            out_ += " L";
            corner(k);
        }
        out_ += " Z M";
        corner(0);
        out_ += " L";
        corner(2);
        out_ += " M";
        corner(1);
        out_ += " L";
        corner(3);
        out_ += "\" fill=\"none\" stroke=\"#ff0000\"";
        attr(out_, "stroke-width", kRuleShare * p.height);
        out_ += "/>\n";
        std::string at;
        pt(at, {c[0], -c[1]});
        plat::user::journal().write("host", "the host has no special sign " +
                                                std::to_string(p.sign) +
                                                ": drawn as a crossed box at " + at);
    }

    // Characters as long as the host measures them (the piece's width: every character 0.7 x
    // height x narrowing), so that they stand in the box the drawing made for them. A monospaced
    // font sets every character alike too: its characters are narrowed to the host's width,
    // and textLength with lengthAdjust makes a renderer that picks a monospaced font of other
    // widths stretch the text to the same length. The element is placed by its start, which
    // the layout gives, since renderers differ on where a narrowed text's middle or end lies.
    void textElement(int depth, Pt start, double angle, const TextPiece& p,
                     const std::string& xml) {
        const double narrowing = p.narrowing > 0 ? p.narrowing : 1.0;
        const double fontSize = p.height / kCapitalHeight;
        // The host's width of a character over the font's, as a horizontal scale.
        const double widthScale =
            narrowing * textLength(1, 1.0, 1.0) * kCapitalHeight / kMonospacedWidth;
        indent(depth);
        out_ += "<text transform=\"translate(";
        num(out_, start.x);
        out_ += ',';
        num(out_, -start.y);
        out_ += ')';
        if (std::fabs(angle) > 1e-9) {
            out_ += " rotate(";
            num(out_, -angle);
            out_ += ')';
        }
        out_ += " scale(";
        num(out_, widthScale);
        out_ += ",1)\" font-size=\"";
        num(out_, fontSize);
        out_ += '"';
        // In the text's own frame, before its horizontal scale.
        attr(out_, "textLength", p.width / widthScale);
        out_ += " lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">" + xml + "</text>\n";
    }

    void area(Ref r, int depth, const std::string& fill) {
        const std::string d = pathOf(svg::contoursOf(m_, m_.children(r)));
        if (d.empty()) return;
        indent(depth);
        out_ += "<path d=\"" + d + "\" " + fill + " fill-rule=\"evenodd\" stroke=\"none\"/>\n";
    }

    // A pattern of parallel lines at the hatch's angle and step, in the thin-hatching style,
    // defined in the header; the hatches are numbered in drawing order.
    void hatchPattern(const Object& o) {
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
    }

    const Model& m_;
    const Document& doc_;
    SvgOptions opt_;
    std::map<std::uint16_t, std::uint16_t> layerState_;
    std::set<int> usedStyles_;
    std::string defs_;
    int hatches_ = 0, hatchesDrawn_ = 0;
    // What is made and not yet handed to the sink.
    std::string out_;
    const SvgSink* sink_ = nullptr;
    bool refused_ = false;
};

// What `ref` draws: the document its objects belong to and the objects at the top of the
// picture; no document when `ref` names nothing to draw.
struct Drawn {
    const Document* doc = nullptr;
    std::vector<Ref> top;
};

Drawn drawnBy(Ref ref) {
    const Model& m = model();
    Drawn d;
    if (ref == 0 || m.exists(ref, ObjType::Document)) {
        d.doc = m.document(ref);
        if (d.doc) d.top = d.doc->objects;
    } else if (m.exists(ref) &&
               (isDrawable(m.obj(ref).type) || m.obj(ref).type == ObjType::Group)) {
        const Object& o = m.obj(ref);
        d.doc = m.document(o.doc);
        if (o.type == ObjType::Group) {
            d.top = m.children(ref);
        } else {
            d.top = {ref};
        }
    }
    return d;
}

bool write(const Drawn& d, const SvgSink& sink, const SvgOptions& options) {
    return d.doc && Writer(model(), *d.doc, options).write(d.top, sink);
}

}  // namespace

bool writeSvgTo(Ref ref, const SvgSink& sink, const SvgOptions& options) {
    return write(drawnBy(ref), sink, options);
}

std::string svgOf(Ref ref, const SvgOptions& options) {
    std::string s;
    writeSvgTo(
        ref,
        [&](std::string_view piece) {
            s += piece;
            return true;
        },
        options);
    return s;
}

bool writeSvg(Ref ref, std::string_view path, const SvgOptions& options) {
    // Nothing to draw touches no file.
    const Drawn d = drawnBy(ref);
    if (!d.doc) return false;
    fs::AtomicFile file(path);
    return write(
               d, [&](std::string_view piece) { return file.write(piece); }, options) &&
           file.commit();
}

}  // namespace plat::host
