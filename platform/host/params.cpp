// The parameter records of objects (GetObjParam / SetObjParam), byte for byte.
#include <algorithm>
#include <cmath>

#include "host/api_util.h"

namespace plat::host::api {

namespace {

// The name fills the record to its end: 6 + 128 = 134, the size paramSize gives for a layer.
constexpr std::size_t kLayerNameAt = 6, kLayerNameSize = 128;
// The three texts lie end to end: 2 + 255 = 257, 257 + 128 = 385, and 385 + 403 = 788, the whole
// document record.
constexpr std::size_t kDocPathAt = 2, kDocPathSize = 255, kDocCommentAt = 257,
                      kDocCommentSize = 128, kDocTitleAt = 385, kDocTitleSize = 403;

// Looks at the whole of v, including numbers the object's type does not use.
bool finite(const Object& o) {
    return std::all_of(o.v.begin(), o.v.end(), [](double x) { return std::isfinite(x); });
}

}  // namespace

// The field needs no closing zero: reading stops at the first zero byte or after max bytes.
std::string rdText(const void* p, std::size_t at, std::size_t max) {
    const char* s = static_cast<const char*>(p) + at;
    return std::string(s, strnlen(s, max));
}

// Clears the whole field and copies at most max - 1 bytes, so a closing zero is left in place: a
// layer name of 200 bytes keeps its first 127. max must be at least 1.
void wrText(void* p, std::size_t at, std::size_t max, std::string_view text) {
    char* s = static_cast<char*>(p) + at;
    std::memset(s, 0, max);
    std::memcpy(s, text.data(), std::min(text.size(), max - 1));
}

// Fields are packed without padding, so a segment is 4 * 8 + 2 = 34 bytes and an arc 9 * 8 + 4 + 2
// = 78. 0 means the type has no record. A size changed here must go with the offsets in
// encodeParams and decodeParams.
std::uint32_t paramSize(const Object& o) {
    switch (o.type) {
        case ObjType::Segment:
            return 34;
        case ObjType::Circle:
            return 26;
        case ObjType::Arc:
            return 78;
        case ObjType::Text:
            return 54;
        case ObjType::Point:
            return 18;
        case ObjType::Macro:
            return 8;
        case ObjType::Table:
            return 4;
        case ObjType::Hatch:
            return 42;
        case ObjType::Fill:
            return 4;
        case ObjType::Paragraph:
            return 50;
        case ObjType::Nurbs:
            return 12;
        case ObjType::Layer:
            return 134;
        case ObjType::Document:
            return 788;
        default:
            return 0;
    }
}

// Writes paramSize bytes to buf, which must have room for them. The object is copied and m is
// applied to the copy, so the model keeps its own coordinates. decodeParams also applies its m
// forwards, so a round trip needs the inverse there: a point at x 5 written with a shift of 10
// gives 15, and a shift of -10 brings back 5.
void encodeParams(Ref r, const Affine& m, void* buf) {
    Model& model = M();
    Object o = model.obj(r);
    const Extra* e = model.findExtra(r);
    if (!m.identity()) mapObject(o, nullptr, m);
    const auto& v = o.v;
    // Bytes no case fills read as zero, such as the last two of a text record, whose fields end at
    // 52 of 54.
    std::memset(buf, 0, paramSize(o));
    switch (o.type) {
        case ObjType::Segment:
            for (int k = 0; k < 4; ++k) wr(buf, 8 * k, v[k]);
            wr<std::uint16_t>(buf, 32, o.style);
            break;
        case ObjType::Circle:
            for (int k = 0; k < 3; ++k) wr(buf, 8 * k, v[k]);
            wr<std::uint16_t>(buf, 24, o.style);
            break;
        case ObjType::Arc: {
            double a1, a2, x1, y1, x2, y2;
            // The record carries both the angles and the end points whichever form the arc has;
            // they are worked out from the mapped copy, so they agree with the centre and radius
            // written beside them.
            arcAngles(o, a1, a2);
            arcEnds(o, x1, y1, x2, y2);
            const double all[9] = {v[0], v[1], v[2], a1, a2, x1, y1, x2, y2};
            for (int k = 0; k < 9; ++k) wr(buf, 8 * k, all[k]);
            wr<std::int32_t>(buf, 72, o.i);
            wr<std::uint16_t>(buf, 76, o.style);
            break;
        }
        case ObjType::Text:
            for (int k = 0; k < 5; ++k) wr(buf, 8 * k, v[k]);
            wr<std::int32_t>(buf, 40, o.i);
            wr<std::uint16_t>(buf, 44, o.style);
            wr<std::uint16_t>(buf, 46, o.layer);
            // The length in bytes, for the reader only: decodeParams does not take it back, just
            // as it ignores the child counts of macros and tables.
            wr<std::uint32_t>(buf, 48, e ? static_cast<std::uint32_t>(e->text.size()) : 0);
            break;
        case ObjType::Point:
            wr(buf, 0, v[0]);
            wr(buf, 8, v[1]);
            wr<std::uint16_t>(buf, 16, o.style);
            break;
        case ObjType::Macro:
            wr<std::int32_t>(buf, 0, o.i);
            wr<std::uint32_t>(buf, 4, static_cast<std::uint32_t>(model.children(r).size()));
            break;
        case ObjType::Table:
            wr<std::uint32_t>(buf, 0, static_cast<std::uint32_t>(model.children(r).size()));
            break;
        case ObjType::Hatch:
            wr<std::uint16_t>(buf, 0, o.style);
            for (int k = 0; k < 5; ++k) wr(buf, 2 + 8 * k, v[k]);
            break;
        case ObjType::Fill:
            wr<std::uint32_t>(buf, 0, static_cast<std::uint32_t>(o.i));
            break;
        case ObjType::Paragraph:
            // The stored record goes in first and the object's own fields over its first 26 bytes,
            // so a paragraph moved since then gives its present place while bytes 26 to 49 come
            // back as they were set.
            if (e && e->record.size() == 50) std::memcpy(buf, e->record.data(), 50);
            wr<std::uint16_t>(buf, 0, o.style);
            for (int k = 0; k < 3; ++k) wr(buf, 2 + 8 * k, v[k]);
            break;
        case ObjType::Nurbs:
            wr<std::int32_t>(buf, 0, o.i);
            // These two are whole numbers held as doubles in v; decodeParams widens them again.
            wr<std::int32_t>(buf, 4, static_cast<std::int32_t>(v[0]));
            wr<std::int32_t>(buf, 8, static_cast<std::int32_t>(v[1]));
            break;
        case ObjType::Layer:
            wr<std::uint16_t>(buf, 0, o.style);
            wr<std::uint16_t>(buf, 2, static_cast<std::uint16_t>(o.i));
            wrText(buf, kLayerNameAt, kLayerNameSize, e ? e->text : "");
            break;
        case ObjType::Document:
            // A document's data lies in its Document and not in the Object; without one the record
            // stays all zero.
            if (const Document* d = model.document(r)) {
                wr<std::uint8_t>(buf, 0, 1);
                wr<std::uint8_t>(buf, 1, static_cast<std::uint8_t>(d->type));
                wrText(buf, kDocPathAt, kDocPathSize, d->path);
                wrText(buf, kDocCommentAt, kDocCommentSize, d->comment);
                wrText(buf, kDocTitleAt, kDocTitleSize, d->title);
            }
            break;
        default:
            break;
    }
}

// Changes a copy and assigns it at the end, so a record refused by a range check leaves the object
// as it was. Layers and documents are written directly instead, after their checks, and return
// without using m.
bool decodeParams(Ref r, const Affine& m, const void* buf) {
    Model& model = M();
    Object& target = model.obj(r);
    Object o = target;
    auto& v = o.v;
    switch (o.type) {
        case ObjType::Segment:
            for (int k = 0; k < 4; ++k) v[k] = rd<double>(buf, 8 * k);
            o.style = rd<std::uint16_t>(buf, 32);
            if (!lineStyleValid(o.style)) return false;
            break;
        case ObjType::Circle:
            for (int k = 0; k < 3; ++k) v[k] = rd<double>(buf, 8 * k);
            o.style = rd<std::uint16_t>(buf, 24);
            // Written as a negated comparison so that NaN, for which every comparison is false, is
            // refused along with zero and negative radii.
            if (!lineStyleValid(o.style) || !(v[2] > 0)) return false;
            break;
        case ObjType::Arc:
            v[0] = rd<double>(buf, 0), v[1] = rd<double>(buf, 8), v[2] = rd<double>(buf, 16);
            // The form decides which half of the record counts: an arc by points takes its ends
            // from bytes 40 to 71, the other form its angles from bytes 24 to 39. Changing the
            // unused half has no effect.
            if (o.form == ArcByPointForm)
                for (int k = 3; k < 7; ++k) v[k] = rd<double>(buf, 8 * (k + 2));
            else
                v[3] = normAngle(rd<double>(buf, 24)), v[4] = normAngle(rd<double>(buf, 32));
            o.i = rd<std::int32_t>(buf, 72);
            o.style = rd<std::uint16_t>(buf, 76);
            if (!lineStyleValid(o.style) || !(v[2] > 0) || (o.i != 1 && o.i != -1)) return false;
            break;
        case ObjType::Text: {
            for (int k = 0; k < 5; ++k) v[k] = rd<double>(buf, 8 * k);
            o.i = rd<std::int32_t>(buf, 40);
            o.style = rd<std::uint16_t>(buf, 44);
            const std::uint16_t layer = rd<std::uint16_t>(buf, 46);
            // Height, narrowing and layer are checked before the layer is taken over, so a text
            // cannot be put on a layer its document does not have.
            if (!(v[3] > 0) || !(v[4] > 0) || !model.findLayer(o.doc, layer)) return false;
            o.layer = layer;
            v[2] = normAngle(v[2]);
            break;
        }
        case ObjType::Point:
            v[0] = rd<double>(buf, 0), v[1] = rd<double>(buf, 8);
            o.style = rd<std::uint16_t>(buf, 16);
            break;
        case ObjType::Macro:
            o.i = rd<std::int32_t>(buf, 0);
            break;
        case ObjType::Table:
            break;
        case ObjType::Hatch:
            o.style = rd<std::uint16_t>(buf, 0);
            for (int k = 0; k < 5; ++k) v[k] = rd<double>(buf, 2 + 8 * k);
            if (!(v[1] > 0)) return false;
            break;
        case ObjType::Fill:
            // Keeps the three colour bytes and drops the top one: 0xFF0000FF becomes 0x000000FF.
            o.i = static_cast<std::int32_t>(rd<std::uint32_t>(buf, 0) & 0xFFFFFFu);
            break;
        case ObjType::Paragraph: {
            o.style = rd<std::uint16_t>(buf, 0);
            for (int k = 0; k < 3; ++k) v[k] = rd<double>(buf, 2 + 8 * k);
            const auto* p = static_cast<const std::uint8_t*>(buf);
            // All 50 bytes are kept, also those with no field here, so that encodeParams can give
            // them back.
            model.extra(r).record.assign(p, p + 50);
            break;
        }
        case ObjType::Nurbs:
            o.i = rd<std::int32_t>(buf, 0);
            v[0] = rd<std::int32_t>(buf, 4), v[1] = rd<std::int32_t>(buf, 8);
            if (o.i < 1) return false;
            break;
        case ObjType::Layer: {
            const std::uint16_t number = rd<std::uint16_t>(buf, 2);
            const Ref other = model.findLayer(o.doc, number);
            // A layer may keep its own number but not take that of another layer in the document,
            // and kCurrentLayer is refused as a number.
            if ((other && other != r) || number == kCurrentLayer) return false;
            const std::uint16_t state = rd<std::uint16_t>(buf, 0);
            if (state > LayerCurrent) return false;
            target.i = number;
            model.extra(r).text = rdText(buf, kLayerNameAt, kLayerNameSize);
            model.setLayerState(r, state);
            return true;
        }
        case ObjType::Document: {
            Document* d = model.document(r);
            // Byte 0, which encodeParams sets to 1, is not looked at; only the type has a range to
            // keep.
            const auto type = rd<std::uint8_t>(buf, 1);
            if (!d || type < 1 || type > 6) return false;
            d->type = static_cast<DocType>(type);
            d->path = rdText(buf, kDocPathAt, kDocPathSize);
            d->comment = rdText(buf, kDocCommentAt, kDocCommentSize);
            d->title = rdText(buf, kDocTitleAt, kDocTitleSize);
            return true;
        }
        default:
            return false;
    }
    // Tested before m is applied, so infinities and NaN in the record do not reach mapObject.
    if (!finite(o)) return false;
    if (!m.identity()) mapObject(o, nullptr, m);
    o.aux = target.aux;  // the record of a paragraph may have created its extra just now
    target = o;
    return true;
}

}  // namespace plat::host::api
