#include "sheet_reading.h"

#include <algorithm>
#include <cstdlib>

#include "atlas.h"
#include "std_regex.h"
#include "text/text.h"
#include "win/picture_texts.h"
#include "win/window_svg.h"

namespace atlastest {

namespace {

// The number after `name` in a tag; `fallback` when it is not there.
double numberAfter(const std::string& tag, const std::string& name, double fallback = 0) {
    const std::size_t at = tag.find(name);
    return at == std::string::npos ? fallback : std::atof(tag.c_str() + at + name.size());
}

std::string attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const std::size_t from = at + name.size() + 3;
    return tag.substr(from, tag.find('"', from) - from);
}

std::string boxText(const Box& b) {
    char s[96];
    std::snprintf(s, sizeof s, "(%.0f, %.0f)-(%.0f, %.0f)", b.left, b.top, b.right, b.bottom);
    return s;
}

// A frame of the picture's nesting: an <svg> or a <g> with the offset it adds.
struct Frame {
    enum Kind { Root, Dialog, Control, Inner } kind;
    double x = 0, y = 0;  // the origin on the sheet
    // Where an <svg> inside a control cuts off what it holds (a row of tabs hidden under the
    // arrows that scroll them, an owner's rows within the field's edge).
    bool clips = false;
    Box clip = Box{};
};

}  // namespace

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
    const std::regex tag(R"(<(/?)(svg|g|text)\b([^>]*)>)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const bool closing = m[1].length() > 0;
        const std::string name = m[2], t = m[3];
        if (closing) {
            if (name != "text" && !frames.empty()) frames.pop_back();
            continue;
        }
        const Frame outer = frames.empty() ? Frame{Frame::Root, 0, 0} : frames.back();
        if (name == "svg") {
            Frame f{Frame::Inner, outer.x + numberAfter(t, " x=\""),
                    outer.y + numberAfter(t, " y=\"")};
            const double w = numberAfter(t, " width=\""), h = numberAfter(t, " height=\"");
            if (frames.empty()) {
                f.kind = Frame::Root;
                sheet.width = w;
                sheet.height = h;
            } else if (outer.kind == Frame::Root) {
                f.kind = Frame::Dialog;
                SheetDialog d;
                d.box = {f.x, f.y, f.x + w, f.y + h};
                if (headingsBefore < sheet.headings.size())
                    d.heading = sheet.headings[headingsBefore].text;
                headingsBefore = sheet.headings.size();
                sheet.dialogs.push_back(d);
            } else if (outer.kind == Frame::Dialog && attribute(t, "class") == "caption button") {
                sheet.dialogs.back().captionButtons.push_back({f.x, f.y, f.x + w, f.y + h});
            } else if (const std::string cls = attribute(t, "class");
                       cls.rfind("control ", 0) == 0) {
                f.kind = Frame::Control;
                SheetControl c;
                c.kind = cls.substr(8, cls.find(' ', 8) - 8);
                c.id = std::atoi(attribute(t, "data-control").c_str());
                c.box = {f.x, f.y, f.x + w, f.y + h};
                // A drop-down combo box is its field; what it drops is no part of the dialog. A
                // simple one shows its list below the field, in a group moved down by it.
                const std::size_t end = svg.find("</svg>", m.position(0));
                if (c.kind == "combo" &&
                    svg.substr(m.position(0), end - m.position(0)).find("<g transform=") ==
                        std::string::npos)
                    c.box.bottom = std::min(c.box.bottom, c.box.top + 21);
                sheet.dialogs.back().controls.push_back(c);
            }
            if (f.kind == Frame::Inner && outer.kind != Frame::Dialog) {
                const Box inside{f.x, f.y, f.x + w, f.y + h};
                f.clip = outer.clips ? Box{std::max(inside.left, outer.clip.left),
                                           std::max(inside.top, outer.clip.top),
                                           std::min(inside.right, outer.clip.right),
                                           std::min(inside.bottom, outer.clip.bottom)}
                                     : inside;
                f.clips = true;
            }
            frames.push_back(f);
            continue;
        }
        if (name == "g") {
            Frame f = outer;
            if (const std::string moved = attribute(t, "transform");
                moved.rfind("translate(", 0) == 0) {
                f.x += std::atof(moved.c_str() + 10);
                f.y += std::atof(moved.c_str() + moved.find(' ') + 1);
            }
            frames.push_back(f);
            continue;
        }
        // A text: its line's box by the measure its picture is drawn with.
        const std::size_t open = m.position(0) + m.length(0);
        const std::string text = unescaped(svg.substr(open, svg.find("</text>", open) - open));
        const int size = static_cast<int>(numberAfter(t, "font-size=\"", 11));
        const bool heading = outer.kind == Frame::Root;
        const double wide =
            heading ? orvw::atlas::labelWidth(text, size, t.find("bold") != std::string::npos)
                    : plat::win::textWidth(plat::text::cp(text), size);
        double left = 0, baseline = 0, width = wide;
        if (const std::size_t moved = t.find("translate("); moved != std::string::npos) {
            left = std::atof(t.c_str() + moved + 10);
            baseline = std::atof(t.c_str() + t.find(' ', moved) + 1);
            width = wide * numberAfter(t, ") scale(", 1);
        } else {
            const double x = numberAfter(t, " x=\"");
            const std::string anchor = attribute(t, "text-anchor");
            left = anchor == "middle" ? x - wide / 2 : anchor == "end" ? x - wide : x;
            baseline = numberAfter(t, " y=\"");
        }
        SheetText line{text,
                       {outer.x + left, outer.y + baseline - size + 2, outer.x + left + width,
                        outer.y + baseline + 3}};
        if (outer.clips) {
            Box& b = line.box;
            b = {std::max(b.left, outer.clip.left), std::max(b.top, outer.clip.top),
                 std::min(b.right, outer.clip.right), std::min(b.bottom, outer.clip.bottom)};
            b.right = std::max(b.right, b.left);
            b.bottom = std::max(b.bottom, b.top);
        }
        if (heading)
            sheet.headings.push_back(line);
        else if (outer.kind == Frame::Dialog)
            sheet.dialogs.back().texts.push_back(line);
        else if (!sheet.dialogs.empty() && !sheet.dialogs.back().controls.empty())
            sheet.dialogs.back().controls.back().texts.push_back(line);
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
    for (const SheetText& t : d.texts) {
        if (!d.box.holds(t.box))
            out.push_back("\"" + t.text + "\" " + boxText(t.box) + " runs out of the dialog");
        for (const Box& b : d.captionButtons)
            if (t.box.overlaps(b))
                out.push_back("\"" + t.text + "\" " + boxText(t.box) + " runs under the button " +
                              boxText(b) + " of the caption");
    }
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        const SheetControl& c = d.controls[i];
        for (const SheetText& t : c.texts)
            if (!c.box.holds(t.box))
                out.push_back("\"" + t.text + "\" " + boxText(t.box) + " runs out of " + named(c));
        for (std::size_t k = i + 1; k < d.controls.size(); ++k) {
            const SheetControl& o = d.controls[k];
            if (!c.box.overlaps(o.box)) continue;
            const auto frames = [](const SheetControl& outer, const SheetControl& inner) {
                return (outer.kind == "group" || outer.kind == "tab") && outer.box.holds(inner.box);
            };
            const auto rides = [](const SheetControl& a, const SheetControl& b) {
                return a.kind == "updown" && b.kind == "edit";
            };
            if (frames(c, o) || frames(o, c) || rides(c, o) || rides(o, c)) continue;
            out.push_back(named(c) + " lies on " + named(o));
        }
    }
    return out;
}

}  // namespace atlastest
