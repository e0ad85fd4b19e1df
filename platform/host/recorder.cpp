// The recorder's canonical lines.
#include "host/recorder.h"

#include <cmath>
#include <cstring>

#include "host/format.h"
#include "host/geometry.h"

namespace plat::host {

namespace {

constexpr std::uint32_t kBlockTag = 76;
constexpr std::uint32_t kHotPointKey = 76;
// The record's size in bytes: two 4-byte integers and three 255-byte text columns, 8 + 765 = 773.
constexpr std::uint32_t kHotPointRecord = 773;

void sp(std::string& s) {
    s += ' ';
}

void number(std::string& s, double v) {
    sp(s);
    appendNum(s, v);
}

// Angles are written in [0, 360) after rounding, so 359.99999 and 0 read the same.
void angle(std::string& s, double a) {
    // Rounding to four decimals can itself reach the full turn: 359.99999 becomes 360.0, so the
    // wrap to 0 has to come after it.
    double r = std::round(normAngle(a) * 10000.0) / 10000.0;
    if (r >= 360.0) r -= 360.0;
    number(s, r);
}

void integer(std::string& s, long long v) {
    sp(s);
    s += std::to_string(v);
}

// The prefix letter tells the numbers apart in a line: style 7 reads "s7" on a curve and "t7" on a
// text, while layer 7 reads "l7".
void styled(std::string& s, char prefix, unsigned style) {
    sp(s);
    s += prefix;
    s += std::to_string(style);
}

// Copies the bytes because `at` need not be aligned for a 32-bit read. Nothing is checked here:
// the caller makes sure that at + 4 bytes exist.
std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// A column filled to its full width may have no terminating zero, so the length stops at `max`.
std::string cString(const std::uint8_t* p, std::size_t max) {
    const char* c = reinterpret_cast<const char*>(p);
    return std::string(c, strnlen(c, max));
}

// The hot-point attribute of a point: key 76 and the 773-byte record of five columns.
const Attribute* hotPoint(const Model& model, Ref point, Ref& which) {
    for (Ref a : model.attributesOf(point)) {
        const Attribute* at = model.attribute(a);
        // The exact row size is what lets appendHotPoint read its fixed offsets without checks of
        // its own.
        if (!at || at->rowCount() != 1 || at->rowSize() != kHotPointRecord) continue;
        for (auto k : at->keys())
            if (k == kHotPointKey) {
                // The first match wins. The caller needs its reference to keep this attribute out
                // of the general attribute lines; without a match `which` stays as it was.
                which = a;
                return at;
            }
    }
    return nullptr;
}

void appendHotPoint(std::string& s, const Attribute& a) {
    const std::vector<std::uint8_t> row = a.row(0);
    s += " hp";
    // The two integer columns are signed: four bytes of FF print as -1, not 4294967295.
    integer(s, static_cast<std::int32_t>(u32At(row, 0)));
    integer(s, static_cast<std::int32_t>(u32At(row, 4)));
    // Each text column starts where the one before it ends: 8 + 255 = 263, 263 + 255 = 518, and
    // the last ends at 773.
    for (std::size_t at : {8u, 263u, 518u}) {
        sp(s);
        appendQuoted(s, cString(row.data() + at, 255));
    }
}

void appendMacroBlock(std::string& s, const MacroParams& p) {
    const auto& b = p.block;
    // The size is tested before the tag is read, since u32At does not check. A block that is
    // shorter or has another third word is written whole in hex. A recognised one of 20 bytes
    // gives its id, its flags and the 8 bytes after the header; one of exactly 12 has no "rec"
    // part.
    if (b.size() >= 12 && u32At(b, 8) == kBlockTag) {
        s += " id";
        integer(s, u32At(b, 0));
        s += " flags ";
        appendHexWord(s, u32At(b, 4));
        if (b.size() > 12) {
            s += " rec ";
            appendHex(s, b.data() + 12, b.size() - 12);
        }
    } else {
        s += " block ";
        appendHex(s, b.data(), b.size());
    }
}

// Writes an object as one line, then its details and children as lines indented two spaces deeper.
// It holds references to the model and the output list, so both must outlive it.
class Dumper {
  public:
    Dumper(const Model& model, const DumpFrame& f, std::vector<std::string>& out)
        : model_(model), out_(out) {
        // The frame's own transform leads from the frame to the sheet; the inverse brings sheet
        // coordinates into the frame.
        toFrame_ = Affine::frame(f.x, f.y, f.angle, 1.0).inverse();
        // An exact comparison: with a frame at the origin and no angle the mapping is skipped, and
        // stored numbers are written without rounding errors from a transform.
        identity_ = f.x == 0 && f.y == 0 && f.angle == 0;
    }

    void object(Ref r, const std::string& indent) {
        if (!model_.exists(r)) return;
        // A copy, as are the NURBS points below, so that mapping to the frame leaves the model
        // unchanged.
        Object o = model_.obj(r);
        const Extra* e = model_.findExtra(r);
        std::vector<NurbsPoint> nurbs;
        if (e) nurbs = e->nurbs;
        if (!identity_) {
            mapObject(o, nullptr, toFrame_);
            // The points are kept in the extra data and not in the object, so they are mapped
            // separately; their weights stay as they are.
            for (auto& p : nurbs) toFrame_.apply(p.x, p.y);
        }
        std::string s = indent;
        s += objTypeName(o.type);
        // Filled by line() when it writes a hot point into the object's own line. The attribute
        // loop below then skips that attribute, which would otherwise appear twice.
        Ref hotAttr = 0;
        line(s, r, o, e, hotAttr);
        out_.push_back(std::move(s));
        const std::string inner = indent + "  ";
        for (Ref a : model_.attributesOf(r))
            if (a != hotAttr) attribute(a, inner);
        if (e) {
            for (const auto& l : e->lines) textLine(l, inner);
            for (const auto& p : nurbs) {
                std::string n = inner + "np";
                number(n, p.x);
                number(n, p.y);
                number(n, p.weight);
                out_.push_back(std::move(n));
            }
            // Children are read from the model and mapped to the frame one by one, not relative to
            // their parent, so nesting changes only the indent.
            if (isCompound(o.type))
                for (Ref c : e->children) object(c, inner);
        }
    }

  private:
    // The box of a paragraph's lines (width @34, height @42 of its record), when it has one.
    void paragraphBox(std::string& s, const Extra* e) {
        // The height's 8 bytes start at 42, so the record must have at least 50. Offset 34 is not
        // a multiple of 8, hence the copies instead of a direct read.
        if (!e || e->record.size() < 50) return;
        double w = 0, h = 0;
        std::memcpy(&w, e->record.data() + 34, sizeof w);
        std::memcpy(&h, e->record.data() + 42, sizeof h);
        // Only a box with both sides zero counts as absent: a width of 120 with height 0 is still
        // written.
        if (!std::isfinite(w) || !std::isfinite(h) || (w == 0 && h == 0)) return;
        s += " box";
        number(s, w);
        number(s, h);
    }

    void line(std::string& s, Ref r, const Object& o, const Extra* e, Ref& hotAttr) {
        const auto& v = o.v;
        switch (o.type) {
            case ObjType::Segment:
                for (int k = 0; k < 4; ++k) number(s, v[k]);
                styled(s, 's', o.style);
                break;
            case ObjType::Circle:
                for (int k = 0; k < 3; ++k) number(s, v[k]);
                styled(s, 's', o.style);
                break;
            case ObjType::Arc:
                // The "p" joins the type name without a space and tells the two forms apart: this
                // one carries seven plain numbers, the other three numbers and two normalised
                // angles.
                if (o.form == ArcByPointForm) s += 'p';
                for (int k = 0; k < 3; ++k) number(s, v[k]);
                if (o.form == ArcByPointForm) {
                    for (int k = 3; k < 7; ++k) number(s, v[k]);
                } else {
                    angle(s, v[3]);
                    angle(s, v[4]);
                }
                integer(s, o.i);
                styled(s, 's', o.style);
                break;
            case ObjType::Text:
                number(s, v[0]);
                number(s, v[1]);
                angle(s, v[2]);
                number(s, v[3]);
                number(s, v[4]);
                integer(s, o.i);
                styled(s, 't', o.style);
                break;
            case ObjType::Point:
                number(s, v[0]), number(s, v[1]), styled(s, 's', o.style);
                break;
            case ObjType::Macro:
                integer(s, o.i);
                break;
            case ObjType::Hatch:
                integer(s, o.style);
                angle(s, v[0]);
                for (int k = 1; k < 5; ++k) number(s, v[k]);
                break;
            case ObjType::Fill:
                sp(s);
                appendHexWord(s, static_cast<std::uint32_t>(o.i));
                break;
            case ObjType::Paragraph:
                number(s, v[0]);
                number(s, v[1]);
                angle(s, v[2]);
                styled(s, 't', o.style);
                paragraphBox(s, e);
                break;
            case ObjType::Nurbs:
                integer(s, o.i);
                // These whole numbers are stored as doubles; rounding prints 2.9999999 as 3, where
                // a cast would give 2.
                integer(s, std::lround(v[0]));
                integer(s, std::lround(v[1]));
                break;
            default:
                break;
        }
        // Layer 0 is left unwritten, so a line without an "l" field means layer 0.
        if (o.layer != 0) styled(s, 'l', o.layer);
        if (o.type == ObjType::Text) {
            // A text without extra data still gets its quoted field, with an empty string.
            sp(s);
            appendQuoted(s, e ? e->text : std::string());
        }
        if (o.type == ObjType::Macro && e && e->macroParams) appendMacroBlock(s, *e->macroParams);
        if (o.type == ObjType::Point)
            if (const Attribute* hp = hotPoint(model_, r, hotAttr)) appendHotPoint(s, *hp);
    }

    void attribute(Ref a, const std::string& indent) {
        const Attribute* at = model_.attribute(a);
        if (!at) return;
        std::string s = indent + "attr";
        integer(s, at->type());
        s += " key ";
        const auto keys = at->keys();
        // Keys are joined by commas without spaces, so they stay one field: keys 76 and 5 read
        // "76,5".
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (k) s += ',';
            s += std::to_string(keys[k]);
        }
        for (std::size_t k = 0; k < at->rowCount(); ++k) {
            const std::vector<std::uint8_t> row = at->row(k);
            s += " row ";
            appendHex(s, row.data(), row.size());
        }
        out_.push_back(std::move(s));
    }

    void textLine(const TextLine& l, const std::string& indent) {
        std::string s = indent + "line ";
        appendHexWord(s, l.flags);
        integer(s, l.a);
        // The dash holds the place of a missing second number: the quoted text stays in the same
        // field, and a missing value differs from 0.
        if (l.hasB)
            integer(s, l.b);
        else
            s += " -";
        sp(s);
        appendQuoted(s, l.text);
        out_.push_back(std::move(s));
    }

    const Model& model_;
    std::vector<std::string>& out_;
    Affine toFrame_;
    bool identity_ = true;
};

}  // namespace

// A reference the model does not hold gives an empty list.
std::vector<std::string> dumpObject(const Model& model, Ref r, const DumpFrame& frame) {
    std::vector<std::string> out;
    Dumper(model, frame, out).object(r, "");
    return out;
}

std::vector<std::string> dumpDocument(const Model& model, Ref doc, const DumpFrame& frame) {
    std::vector<std::string> out;
    const Document* d = model.document(doc);
    // An unknown document gives the same empty list as one without objects.
    if (!d) return out;
    Dumper dumper(model, frame, out);
    for (Ref r : d->objects) dumper.object(r, "");
    return out;
}

std::vector<std::string> dumpGroup(const Model& model, Ref group, const DumpFrame& frame) {
    std::vector<std::string> out;
    if (!model.exists(group, ObjType::Group)) return out;
    Dumper dumper(model, frame, out);
    // The group gets no line of its own; its children are written unindented, like the top objects
    // of a document.
    for (Ref r : model.children(group)) dumper.object(r, "");
    return out;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) {
        s += l;
        // The last line ends with a line break too, and an empty list gives an empty string.
        s += '\n';
    }
    return s;
}

}  // namespace plat::host
