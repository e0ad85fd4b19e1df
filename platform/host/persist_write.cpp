// Writing a document file.
#include <functional>

#include "fs/fs.h"
#include "host/format.h"
#include "host/persist.h"
#include "host/persist_format.h"

namespace plat::host {

namespace {

using namespace persist;

// The file's text goes into `out`; with a sink, `out` is handed to the sink and emptied each time
// it holds a piece of kPiece bytes or more, so that a large document never stands whole in
// memory.
class FileWriter {
  public:
    static constexpr std::size_t kPiece = std::size_t{1} << 20;
    using Sink = std::function<bool(std::string_view)>;

    FileWriter(const Model& m, std::string& out, Sink sink = {})
        : m_(m), out_(out), sink_(std::move(sink)) {}

    // Hands what is left to the sink; false when the sink failed any piece.
    bool finish() {
        if (sink_ && !out_.empty()) ok_ = sink_(out_) && ok_;
        out_.clear();
        return ok_;
    }

    void document(const Document& d) {
        out_ += kMagic;
        putInt(out_, kDocumentFormatVersion);
        out_ += ' ';
        out_ += docTypeWord(d.type);
        out_ += '\n';
        if (!d.title.empty()) {
            out_ += "title";
            putText(out_, d.title);
            out_ += '\n';
        }
        if (!d.comment.empty()) {
            out_ += "comment";
            putText(out_, d.comment);
            out_ += '\n';
        }
        for (const StampLine& line : d.stamp) {
            out_ += "stamp";
            putInt(out_, line.column);
            for (const std::string& item : line.items) putText(out_, item);
            out_ += '\n';
        }
        out_ += "view";
        for (double v : {d.view.cx, d.view.cy, d.view.scale, d.view.width, d.view.height})
            putNum(out_, v);
        out_ += '\n';
        for (Ref l : d.layers) {
            const Object& o = m_.obj(l);
            out_ += "layer";
            putInt(out_, o.i);
            putInt(out_, o.style);
            const Extra* e = m_.findExtra(l);
            putText(out_, e ? e->text : "");
            out_ += '\n';
        }
        lineStyles(d);
        for (std::size_t k = 0; k < d.textStyles.size(); ++k) {
            out_ += "textstyle";
            putInt(out_, static_cast<std::int64_t>(k));
            record(d.textStyles[k].record.data(), d.textStyles[k].record.size());
            out_ += '\n';
        }
        for (Ref r : d.objects) object(r, 0);
    }

  private:
    // Only the styles that differ from the system ones, or were added, are written: a new
    // document starts with the system styles.
    void lineStyles(const Document& d) {
        const auto& sys = systemLineStyles();
        for (std::size_t k = 1; k < d.lineStyles.size(); ++k) {
            const LineStyle& s = d.lineStyles[k];
            if (k < sys.size()) {
                const LineStyle& t = sys[k];
                if (s.name == t.name && s.weight == t.weight && s.dashes == t.dashes &&
                    s.colour == t.colour && s.wavy == t.wavy)
                    continue;
            }
            out_ += "linestyle";
            putInt(out_, static_cast<std::int64_t>(k));
            putNum(out_, s.weight);
            putInt(out_, s.colour);
            putInt(out_, s.wavy ? 1 : 0);
            putText(out_, s.name);
            for (double v : s.dashes) putNum(out_, v);
            out_ += '\n';
        }
    }

    // A record, its runs of zeros short as far as the file written so far allows.
    void record(const std::uint8_t* bytes, std::size_t n, std::size_t zeros = 0) {
        runs_.allowFor(written_ + out_.size());
        putRecord(out_, bytes, n, zeros, runs_);
    }

    void indent(int depth) { out_.append(2 * static_cast<std::size_t>(depth), ' '); }

    void nums(const Object& o, int n) {
        for (int k = 0; k < n; ++k) putNum(out_, o.v[k]);
    }

    // Line and point styles are "sN", text styles "tN", as the recorder writes them.
    void style(const Object& o, char prefix = 's') { putTagged(out_, prefix, o.style); }

    void object(Ref r, int depth) {
        if (!m_.exists(r)) return;
        const Object& o = m_.obj(r);
        const Extra* e = m_.findExtra(r);
        indent(depth);
        out_ += (o.type == ObjType::Arc && o.form == ArcByPointForm) ? "arcp" : objTypeName(o.type);
        switch (o.type) {
            case ObjType::Segment:
                nums(o, 4);
                style(o);
                break;
            case ObjType::Circle:
                nums(o, 3);
                style(o);
                break;
            case ObjType::Arc:
                nums(o, o.form == ArcByPointForm ? 7 : 5);
                putInt(out_, o.i);
                style(o);
                break;
            case ObjType::Text:
                nums(o, 5);
                putInt(out_, o.i);
                style(o, 't');
                putText(out_, e ? e->text : "");
                break;
            case ObjType::Point:
                nums(o, 2);
                style(o);
                break;
            case ObjType::Macro:
                putInt(out_, o.i);
                break;
            case ObjType::Table:
                break;
            case ObjType::Hatch:
                putInt(out_, o.style);
                nums(o, 5);
                break;
            case ObjType::Fill:
                out_ += ' ';
                appendHexWord(out_, static_cast<std::uint32_t>(o.i));
                break;
            case ObjType::Paragraph:
                nums(o, 3);
                style(o, 't');
                record(e ? e->record.data() : nullptr, e ? e->record.size() : 0);
                break;
            case ObjType::Nurbs:
                putInt(out_, o.i);
                putInt(out_, static_cast<std::int64_t>(o.v[0]));
                putInt(out_, static_cast<std::int64_t>(o.v[1]));
                style(o);
                break;
            default:
                break;
        }
        if (o.layer != 0) putTagged(out_, 'l', o.layer);
        out_ += '\n';
        if (sink_ && out_.size() >= kPiece) {
            ok_ = ok_ && sink_(out_);
            written_ += out_.size();
            out_.clear();
        }
        properties(r, e, depth + 1);
        if (!e) return;
        for (const TextLine& l : e->lines) {
            indent(depth + 1);
            out_ += "line ";
            appendHexWord(out_, l.flags);
            putInt(out_, l.a);
            if (l.hasB) {
                putInt(out_, l.b);
            } else {
                out_ += " -";
            }
            putText(out_, l.text);
            out_ += '\n';
        }
        for (const NurbsPoint& p : e->nurbs) {
            indent(depth + 1);
            out_ += "np";
            putNum(out_, p.x);
            putNum(out_, p.y);
            putNum(out_, p.weight);
            out_ += '\n';
        }
        if (isCompound(o.type))
            for (Ref c : e->children) object(c, depth + 1);
    }

    void properties(Ref r, const Extra* e, int depth) {
        if (const MacroParams* p = e ? e->macroParams.get() : nullptr) {
            indent(depth);
            out_ += "params";
            putInt(out_, p->elementId);
            putInt(out_, p->mode);
            putText(out_, p->libraryFile);
            putText(out_, p->libraryName);
            record(p->block.data(), p->block.size());
            out_ += '\n';
        }
        for (Ref a : m_.attributesOf(r)) {
            const Attribute* data = m_.attribute(a);
            if (!data) continue;
            const Attribute& at = *data;
            indent(depth);
            out_ += "attr";
            putInt(out_, at.type());
            putText(out_, at.library());
            for (std::uint32_t k : at.keys()) putInt(out_, k);
            out_ += '\n';
            for (const AttrColumn& c : at.columns()) {
                indent(depth + 1);
                out_ += "col";
                putText(out_, c.name);
                putInt(out_, c.width);
                out_ += '\n';
            }
            for (std::size_t k = 0; k < at.rowCount(); ++k) {
                const auto [bytes, kept] = at.kept(k);
                indent(depth + 1);
                out_ += "row";
                record(bytes, kept, at.rowSize() - kept);
                out_ += '\n';
            }
        }
    }

    const Model& m_;
    std::string& out_;
    Sink sink_;
    bool ok_ = true;
    std::size_t written_ = 0;  // the bytes handed to the sink
    ZeroRuns runs_;
};

}  // namespace

std::string documentText(Ref doc) {
    const Model& m = model();
    const Document* d = m.document(doc);
    if (!d) return {};
    std::string out;
    // About 48 bytes a primitive: one allocation for the usual drawing.
    out.reserve(64 + d->objects.size() * 48);
    FileWriter(m, out).document(*d);
    return out;
}

bool saveDocument(Ref doc, std::string_view path) {
    const Model& m = model();
    const Document* d = m.document(doc);
    if (!d) return false;
    fs::AtomicFile file(path);
    std::string piece;
    piece.reserve(2 * FileWriter::kPiece);
    FileWriter writer(m, piece, [&](std::string_view bytes) { return file.write(bytes); });
    writer.document(*d);
    if (!writer.finish() || !file.commit()) return false;
    Document* saved = model().document(doc);
    saved->path = std::string(path);
    saved->modified = false;
    return true;
}

}  // namespace plat::host
