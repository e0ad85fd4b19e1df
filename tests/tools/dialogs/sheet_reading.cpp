/*
 * Reads an SVG sheet of drawn dialogs back into boxes in sheet coordinates and judges the layout
 * by them. readSheet walks the tags in document order with a stack of frames that carry origin,
 * clip and nesting level, and files texts and controls under the dialog opened last. Texts are
 * measured anew in the face their tag names, since a tag gives only where a text is anchored.
 * sheetFaults then compares headings and dialogs on the page, dialogFaults the texts and controls
 * of one dialog; both return one sentence a fault. dialogFaults takes the order of the controls as
 * the order of drawing, so readSheet must keep it.
 */
#include "sheet_reading.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "fonts/faces.h"
#include "std_regex.h"
#include "text/text.h"

namespace atlastest {

namespace {

// The number after `name` in a tag; `fallback` when it is not there.
double numberAfter(const std::string& tag, const std::string& name, double fallback = 0) {
    // Callers pass the name with its equals sign and opening quote; atof stops by itself at the
    // closing one. An attribute that is there but holds no number gives 0, not the fallback.
    const std::size_t at = tag.find(name);
    return at == std::string::npos ? fallback : std::atof(tag.c_str() + at + name.size());
}

std::string attribute(const std::string& tag, const std::string& name) {
    // The blank before the name keeps "x" from matching the end of a longer name. Blank, equals
    // sign and quote are the 3 added to the name's length below. A missing attribute and an empty
    // one both give an empty string.
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const std::size_t from = at + name.size() + 3;
    return tag.substr(from, tag.find('"', from) - from);
}

std::string boxText(const Box& b) {
    char s[96];
    // Rounded to whole pixels, so two boxes that differ by a fraction can read alike in a fault.
    std::snprintf(s, sizeof s, "(%.0f, %.0f)-(%.0f, %.0f)", b.left, b.top, b.right, b.bottom);
    return s;
}

// The face a text tag names, at its size.
plat::fonts::Font faceOf(const std::string& tag) {
    plat::fonts::FontRequest asked;
    asked.family = plat::text::cp(unescaped(attribute(tag, "font-family")));
    asked.pixels = numberAfter(tag, "font-size=\"", 11);
    const std::string weight = attribute(tag, "font-weight");
    // "bold" is 700, a missing weight or "normal" 400, and a number stands as written. The weight
    // matters to the measure: a bold text is wider than the regular one.
    asked.weight = weight == "bold"                       ? 700
                   : weight.empty() || weight == "normal" ? 400
                                                          : std::atoi(weight.c_str());
    asked.italic = attribute(tag, "font-style") == "italic";
    return plat::fonts::Font(asked);
}

// A frame of the picture's nesting: an <svg> or a <g>, with the origin of what it holds on the
// sheet and the part of the sheet it shows.
struct Frame {
    enum Kind { Root, Dialog, Control, Inner } kind = Root;
    double x = 0, y = 0;
    // Without limits until a viewport cuts it.
    Box clip{-1e9, -1e9, 1e9, 1e9};
    // Handed down to whatever is nested inside, and from there to the texts read.
    bool ownDrawing = false;
};

// Where the element that opens at `from` ends: after its closing tag, nested ones of its kind
// passed over.
std::size_t endOf(const std::string& svg, std::size_t from) {
    // `from` must stand on the opening tag itself, which brings the depth to 1; the closing tag
    // that brings it back to 0 is the element's own.
    int depth = 0;
    for (std::size_t at = from; at < svg.size();) {
        const std::size_t open = svg.find("<svg", at), close = svg.find("</svg>", at);
        // With no closing tag left the element runs to the end of the string. This test also
        // covers the comparison below: a missing opening tag is npos, greater than a found
        // `close`.
        if (close == std::string::npos) return svg.size();
        if (open < close) {
            ++depth;
            at = open + 4;
        } else {
            if (--depth == 0) return close + 6;
            at = close + 6;
        }
    }
    return svg.size();
}

// Equal to within half a pixel on each side, so that rounding in the drawing is not taken for a
// cut.
bool near(const Box& a, const Box& b) {
    return std::abs(a.left - b.left) <= 0.5 && std::abs(a.top - b.top) <= 0.5 &&
           std::abs(a.right - b.right) <= 0.5 && std::abs(a.bottom - b.bottom) <= 0.5;
}

}  // namespace

Box Box::cut(const Box& o) const {
    Box b{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
          std::min(bottom, o.bottom)};
    // Boxes that do not meet would come out with right before left. They are given no width or
    // height instead: 0 to 10 cut by 20 to 30 gives 20 to 20.
    b.right = std::max(b.right, b.left);
    b.bottom = std::max(b.bottom, b.top);
    return b;
}

// The ampersand must come last: "&amp;lt;" then ends as "&lt;", where an earlier turn would make
// it "<". The search goes on after the character put in, so nothing is unescaped twice.
std::string unescaped(std::string text) {
    for (const auto& [entity, c] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                    {"&gt;", ">"},
                                    {"&quot;", "\""},
                                    {"&amp;", "&"}})
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, entity.size(), c);
    return text;
}

Sheet readSheet(const std::string& svg) {
    Sheet sheet;
    std::vector<Frame> frames;
    // The headings after the title or the dialog before: the next dialog's.
    std::size_t headingsBefore = 1;
    // An attribute must hold no bare ">", which would end the tag early here. Each svg and g needs
    // a closing tag of its own, as only that takes its frame off the stack.
    const std::regex tag(R"(<(/?)(svg|g|text|line)\b([^>]*)>)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const bool closing = m[1].length() > 0;
        const std::string name = m[2], t = m[3];
        if (closing) {
            // Texts put no frame on the stack, so their closing tags take none off.
            if (name != "text" && !frames.empty()) frames.pop_back();
            continue;
        }
        const Frame outer = frames.empty() ? Frame{} : frames.back();
        if (name == "svg") {
            // What it holds is moved by its place and, back, by its view's origin; it shows only
            // what lies in its viewport.
            const double x = numberAfter(t, " x=\""), y = numberAfter(t, " y=\""),
                         w = numberAfter(t, " width=\""), h = numberAfter(t, " height=\"");
            const std::string view = attribute(t, "viewBox");
            double vx = 0, vy = 0;
            // Only the view's origin counts, not its size, so a view is taken to be as large as
            // its viewport. With x="2" and a view from 2, a text at 4 lands 4 from the outer
            // origin: 2 - 2 + 4.
            if (!view.empty() && !frames.empty()) {
                char* end = nullptr;
                vx = std::strtod(view.c_str(), &end);
                vy = std::strtod(end, nullptr);
            }
            Frame f{Frame::Inner, outer.x + x - vx, outer.y + y - vy, outer.clip,
                    outer.ownDrawing || attribute(t, "class") == "owner-drawn"};
            const Box viewport{outer.x + x, outer.y + y, outer.x + x + w, outer.y + y + h};
            // The outermost svg only gives the sheet its size. Its frame keeps no clip; what runs
            // off the page is found by sheetFaults from the whole boxes.
            if (frames.empty()) {
                f = Frame{};
                sheet.width = w;
                sheet.height = h;
            } else {
                f.clip = outer.clip.cut(viewport);
            }
            // The stack is tested too, because the outermost svg itself also sees a default outer
            // frame of kind Root.
            if (!frames.empty() && outer.kind == Frame::Root) {
                f.kind = Frame::Dialog;
                SheetDialog d;
                d.box = viewport;
                // Of several heading lines the first names the dialog. With a title and two lines
                // before the first dialog, that one takes heading 1, and the next dialog starts
                // looking at heading 3. A dialog with no new heading keeps an empty one.
                if (headingsBefore < sheet.headings.size())
                    d.heading = sheet.headings[headingsBefore].text;
                headingsBefore = sheet.headings.size();
                sheet.dialogs.push_back(d);
            } else if (outer.kind == Frame::Dialog && attribute(t, "class") == "caption button") {
                sheet.dialogs.back().captionButtons.push_back(viewport);
            } else if (const std::string cls = attribute(t, "class");
                       outer.kind == Frame::Dialog && cls.rfind("control ", 0) == 0) {
                f.kind = Frame::Control;
                SheetControl c;
                // The word after "control ": "control button disabled" gives "button".
                c.kind = cls.substr(8, cls.find(' ', 8) - 8);
                c.id = std::atoi(attribute(t, "data-control").c_str());
                c.box = viewport;
                // Given as left, top, width and height: "3 8 45 10" becomes (3, 8)-(48, 18).
                // Without the attribute the units stay unset, and dialogFaults leaves out the
                // comparison with the template.
                if (const std::string units = attribute(t, "data-units"); !units.empty()) {
                    double u[4] = {};
                    char* at = const_cast<char*>(units.c_str());
                    for (double& v : u) v = std::strtod(at, &at);
                    c.units = Box{u[0], u[1], u[0] + u[2], u[1] + u[3]};
                }
                // A drop-down combo box is its field; what it drops is no part of the dialog. A
                // simple one shows its list below the field, in a group moved down by it.
                const std::size_t from = static_cast<std::size_t>(m.position(0));
                // The search stops at this control's own end, or a moved group in a later control
                // would make this one look simple. A drop-down combo 120 high at 10 thus ends at
                // 31.
                if (c.kind == "combo" &&
                    svg.substr(from, endOf(svg, from) - from).find("<g transform=") ==
                        std::string::npos)
                    c.box.bottom = std::min(c.box.bottom, c.box.top + 21);
                // Lines and texts that follow are added to the last control, which holds because a
                // control's content comes before the next control opens.
                sheet.dialogs.back().controls.push_back(c);
            }
            frames.push_back(f);
            continue;
        }
        if (name == "g") {
            // A group keeps the kind and clip of what it stands in, so a text in a control's group
            // still counts as the control's.
            Frame f = outer;
            if (const std::string moved = attribute(t, "transform");
                moved.rfind("translate(", 0) == 0) {
                // The two offsets are expected with a blank between them, as in "translate(0 21)".
                f.x += std::atof(moved.c_str() + 10);
                f.y += std::atof(moved.c_str() + moved.find(' ') + 1);
            }
            f.ownDrawing = f.ownDrawing || attribute(t, "class") == "painted";
            frames.push_back(f);
            continue;
        }
        if (name == "line") {
            // The lines of a group box's frame.
            if (outer.kind != Frame::Control || sheet.dialogs.empty() ||
                sheet.dialogs.back().controls.back().kind != "group")
                continue;
            const double x1 = numberAfter(t, " x1=\""), y1 = numberAfter(t, " y1=\""),
                         x2 = numberAfter(t, " x2=\""), y2 = numberAfter(t, " y2=\"");
            // Either end may come first. Half a pixel each way gives the line its thickness: from
            // 0.5 to 98.5 at height 6.5 it covers (0, 6)-(99, 7).
            sheet.dialogs.back().controls.back().frameLines.push_back(
                {outer.x + std::min(x1, x2) - 0.5, outer.y + std::min(y1, y2) - 0.5,
                 outer.x + std::max(x1, x2) + 0.5, outer.y + std::max(y1, y2) + 0.5});
            continue;
        }
        // A text: its line's box by the face it names.
        const std::size_t open = m.position(0) + m.length(0);
        // Whatever stands before the closing tag is taken as the text, so a text must hold no tags
        // of its own.
        const std::string text = unescaped(svg.substr(open, svg.find("</text>", open) - open));
        // Of a line, the part from its first letter to its last: blanks at its ends show
        // nothing.
        const std::string line = plat::text::cp(text);
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const plat::fonts::Font face = faceOf(t);
        // The whole width, blanks included, places an anchored text; the other two measures then
        // trim its box to the part from the first letter to the last.
        const double wide = face.advance(line),
                     before = face.advance(std::string_view(line).substr(0, first)),
                     inked = face.advance(line.substr(0, line.find_last_not_of(' ') + 1));
        double left = 0, baseline = 0, scale = 1;
        const bool squeezed =
            t.find("scale(") != std::string::npos || t.find("textLength") != std::string::npos;
        // A moved text takes its place from the transform alone, and its x, y and anchor are
        // passed over. "translate(2 15) scale(0.350 1)" gives left 2, baseline 15 and widths times
        // 0.35.
        if (const std::size_t moved = t.find("translate("); moved != std::string::npos) {
            left = std::atof(t.c_str() + moved + 10);
            baseline = std::atof(t.c_str() + t.find(' ', moved) + 1);
            scale = numberAfter(t, ") scale(", 1);
        } else {
            const double x = numberAfter(t, " x=\"");
            const std::string anchor = attribute(t, "text-anchor");
            left = anchor == "middle" ? x - wide / 2 : anchor == "end" ? x - wide : x;
            baseline = numberAfter(t, " y=\"");
        }
        // The height is the face's full ascent and descent, whatever letters the line has, so a
        // box too low for its font is found even under a text without descenders.
        SheetText read{text,
                       {outer.x + left + before * scale, outer.y + baseline - face.ascent(),
                        outer.x + left + inked * scale, outer.y + baseline + face.descent()},
                       {},
                       squeezed,
                       outer.ownDrawing};
        // The full box is kept beside the visible part; dialogFaults tells a cut text by the
        // difference.
        read.shown = read.box.cut(outer.clip);
        // Texts in frames nested within a control go to the last control read, as do the control's
        // own.
        if (outer.kind == Frame::Root)
            sheet.headings.push_back(read);
        else if (outer.kind == Frame::Dialog)
            sheet.dialogs.back().texts.push_back(read);
        else if (!sheet.dialogs.empty() && !sheet.dialogs.back().controls.empty())
            sheet.dialogs.back().controls.back().texts.push_back(read);
    }
    return sheet;
}

std::vector<std::string> sheetFaults(const Sheet& sheet) {
    std::vector<std::string> out;
    const Box page{0, 0, sheet.width, sheet.height};
    for (std::size_t i = 0; i < sheet.headings.size(); ++i) {
        const SheetText& h = sheet.headings[i];
        if (!page.holds(h.box))
            out.push_back("\"" + h.text + "\" " + boxText(h.box) + " runs off the sheet " +
                          boxText(page));
        // Starting after i names each pair once.
        for (std::size_t k = i + 1; k < sheet.headings.size(); ++k)
            if (h.box.overlaps(sheet.headings[k].box))
                out.push_back("\"" + h.text + "\" " + boxText(h.box) + " runs into \"" +
                              sheet.headings[k].text + "\" " + boxText(sheet.headings[k].box));
        for (const SheetDialog& d : sheet.dialogs)
            if (h.box.overlaps(d.box))
                out.push_back("\"" + h.text + "\" " + boxText(h.box) +
                              " runs into the dialog of \"" + d.heading + "\" " + boxText(d.box));
    }
    for (std::size_t i = 0; i < sheet.dialogs.size(); ++i) {
        // Dialogs are compared by their outer boxes alone; what lies inside them is left to
        // dialogFaults.
        if (!page.holds(sheet.dialogs[i].box))
            out.push_back("the dialog of \"" + sheet.dialogs[i].heading + "\" runs off the sheet");
        for (std::size_t k = i + 1; k < sheet.dialogs.size(); ++k)
            if (sheet.dialogs[i].box.overlaps(sheet.dialogs[k].box))
                out.push_back("the dialogs of \"" + sheet.dialogs[i].heading + "\" and \"" +
                              sheet.dialogs[k].heading + "\" lie on one another");
    }
    return out;
}

std::vector<std::string> dialogFaults(const SheetDialog& d) {
    std::vector<std::string> out;
    const auto named = [](const SheetControl& c) {
        return c.kind + " " + std::to_string(c.id) + " " + boxText(c.box);
    };
    const auto quoted = [](const SheetText& t) { return "\"" + t.text + "\" " + boxText(t.box); };
    // The texts directly in the dialog, such as its caption, which must also keep clear of the
    // caption's buttons.
    for (const SheetText& t : d.texts) {
        if (!d.box.holds(t.box)) out.push_back(quoted(t) + " runs out of the dialog");
        if (t.squeezed) out.push_back(quoted(t) + " is squeezed");
        for (const Box& b : d.captionButtons)
            if (t.box.overlaps(b))
                out.push_back(quoted(t) + " runs under the button " + boxText(b) +
                              " of the caption");
    }
    // Controls that may cut a long content at their edge; in the others a cut text is a fault.
    static const std::set<std::string> fields = {"edit", "combo", "list", "tree", "listview"};
    // Where a control drawn later paints over what lies under it: a group box only along its
    // frame and behind its caption.
    const auto covers = [](const SheetControl& c, const Box& b) {
        // Taking a group box's whole box would put each control it holds under it when it is drawn
        // later.
        if (c.kind != "group") return c.box.overlaps(b);
        for (const Box& line : c.frameLines)
            if (line.overlaps(b)) return true;
        for (const SheetText& t : c.texts)
            if (t.box.overlaps(b)) return true;
        return false;
    };
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        const SheetControl& c = d.controls[i];
        for (const SheetText& t : c.texts) {
            if (t.squeezed) out.push_back(quoted(t) + " is squeezed in " + named(c));
            if (fields.count(c.kind) == 0) {
                // A text outside its box is reported for that alone; the cut is looked at only
                // when the box holds the whole text.
                if (!c.box.holds(t.box))
                    out.push_back(quoted(t) + " runs out of " + named(c));
                else if (!near(t.shown, t.box))
                    out.push_back(quoted(t) + " is cut to " + boxText(t.shown) + " in " + named(c));
            } else if (t.shown.empty() || t.box.left < c.box.left - 0.5 ||
                       t.box.top < c.box.top - 0.5) {
                // A field's text may run on past the right or bottom edge, but must be visible in
                // part and must not start left of the field or above it. A list's row at -40 is
                // such a fault.
                out.push_back(quoted(t) + " is drawn outside " + named(c));
            }
            // Only controls later in the list can paint over this text, and only its visible part
            // can be covered.
            for (std::size_t k = i + 1; k < d.controls.size(); ++k)
                if (!t.shown.empty() && covers(d.controls[k], t.shown))
                    out.push_back(quoted(t) + " of " + named(c) + " lies under " +
                                  named(d.controls[k]));
            // The frame has to break where the caption stands, so a top line drawn in one piece
            // through it is a fault.
            if (c.kind == "group")
                for (const Box& line : c.frameLines)
                    if (line.overlaps(t.box))
                        out.push_back("the frame of " + named(c) + " crosses " + quoted(t) +
                                      " at " + boxText(line));
        }
        for (std::size_t k = i + 1; k < d.controls.size(); ++k) {
            const SheetControl& o = d.controls[k];
            if (!c.box.overlaps(o.box)) continue;
            // The inner box must lie wholly inside: a button across the lower edge of a tab
            // control is not framed by it and counts as lying on it.
            const auto frames = [](const SheetControl& outer, const SheetControl& inner) {
                return (outer.kind == "group" || outer.kind == "tab") && outer.box.holds(inner.box);
            };
            const auto rides = [](const SheetControl& a, const SheetControl& b) {
                return a.kind == "updown" && b.kind == "edit";
            };
            // An up-down may overlap its edit, whichever of the two is drawn first.
            if (rides(c, o) || rides(o, c)) continue;
            // Even a control properly inside a frame is checked against the template. A group at
            // "0 0 60 35" ends at 35 and a check at "0 40 45 10" starts at 40, so meeting on the
            // sheet is a fault. Both must have units for this.
            if (!frames(c, o) && !frames(o, c))
                out.push_back(named(c) + " lies on " + named(o));
            else if (c.units && o.units && !c.units->overlaps(*o.units))
                out.push_back(named(c) + " lies on " + named(o) +
                              ", which its template keeps apart from it");
        }
    }
    return out;
}

}  // namespace atlastest
