// Writing a document file.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "fs/fs.h"
#include "host/format.h"
#include "host/persist.h"
#include "host/persist_format.h"

namespace plat::host {

namespace {

using namespace persist;

// The text being made: room that grows, written through a cursor. Each write asks first for the
// room it takes at most, then writes with no check of its own.
class TextRoom {
  public:
    char* room(std::size_t n) {
        if (n > static_cast<std::size_t>(end_ - at_)) grow(n);
        return at_;
    }
    void wrote(char* to) { at_ = to; }
    std::size_t size() const { return static_cast<std::size_t>(at_ - data_.get()); }
    std::string_view text() const { return {data_.get(), size()}; }
    void clear() { at_ = data_.get(); }

  private:
    void grow(std::size_t n) {
        const std::size_t used = size();
        const std::size_t room = std::max(2 * static_cast<std::size_t>(end_ - data_.get()),
                                          std::max<std::size_t>(used + n, 4096));
        auto grown = std::make_unique_for_overwrite<char[]>(room);
        if (used) std::memcpy(grown.get(), data_.get(), used);
        data_ = std::move(grown);
        at_ = data_.get() + used;
        end_ = data_.get() + room;
    }
    std::unique_ptr<char[]> data_;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

// The file's text is made in a TextRoom; with a sink, the text is handed to the sink and emptied
// each time it holds a piece of kPiece bytes or more, so that a large document never stands whole
// in memory.
class FileWriter {
  public:
    static constexpr std::size_t kPiece = std::size_t{1} << 20;
    using Sink = std::function<bool(std::string_view)>;

    FileWriter(const Model& m, Sink sink = {}) : m_(m), sink_(std::move(sink)) {
        // A piece and the longest line after it: room made once.
        if (sink_) out_.room(2 * kPiece);
    }

    // The text made since the last piece went to the sink.
    std::string_view text() const { return out_.text(); }

    // Hands what is left to the sink; false when the sink failed any piece.
    bool finish() {
        if (sink_ && out_.size()) ok_ = sink_(out_.text()) && ok_;
        out_.clear();
        return ok_;
    }

    void document(const Document& d) {
        word(kMagic);
        integer(kDocumentFormatVersion);
        ch(' ');
        word(docTypeWord(d.type));
        ch('\n');
        if (!d.title.empty()) {
            word("title");
            text(d.title);
            ch('\n');
        }
        if (!d.comment.empty()) {
            word("comment");
            text(d.comment);
            ch('\n');
        }
        for (const StampLine& line : d.stamp) {
            word("stamp");
            integer(line.column);
            for (const std::string& item : line.items) text(item);
            ch('\n');
        }
        word("view");
        for (double v : {d.view.cx, d.view.cy, d.view.scale, d.view.width, d.view.height}) num(v);
        ch('\n');
        for (Ref l : d.layers) {
            const Object& o = m_.obj(l);
            word("layer");
            integer(o.i);
            integer(o.style);
            const Extra* e = m_.findExtra(l);
            text(e ? e->text : "");
            ch('\n');
        }
        lineStyles(d);
        for (std::size_t k = 0; k < d.textStyles.size(); ++k) {
            word("textstyle");
            integer(static_cast<std::int64_t>(k));
            record(d.textStyles[k].record.data(), d.textStyles[k].record.size());
            ch('\n');
        }
        for (Ref r : d.objects) object(r, 0);
        // The last line: a file cut short anywhere lacks it.
        word(kEndOfDocument);
        ch('\n');
    }

  private:
    // --- the words of a line, each with the room it takes
    void ch(char c) {
        char* p = out_.room(1);
        *p++ = c;
        out_.wrote(p);
    }
    void word(std::string_view w) {
        char* p = out_.room(w.size());
        std::memcpy(p, w.data(), w.size());
        out_.wrote(p + w.size());
    }
    // ' ' and the shortest text that reads back as exactly `v`.
    void num(double v) {
        // Non-finite numbers never reach a document through the interface; a zero keeps the
        // file readable if one ever does.
        char* p = out_.room(1 + kExactRoom);
        *p++ = ' ';
        out_.wrote(putExact(p, std::isfinite(v) ? v : 0.0));
    }
    void integer(std::int64_t v) {
        char* p = out_.room(24);
        *p++ = ' ';
        out_.wrote(std::to_chars(p, p + 23, v).ptr);
    }
    // ' ', a letter and a number: a style "s3", a text style "t1", a layer "l250".
    void tagged(char tag, std::int64_t v) {
        char* p = out_.room(25);
        *p++ = ' ';
        *p++ = tag;
        out_.wrote(std::to_chars(p, p + 23, v).ptr);
    }
    void text(std::string_view cp1251) {
        char* p = out_.room(1 + quotedRoom(cp1251.size()));
        *p++ = ' ';
        out_.wrote(putQuoted(p, cp1251));
    }
    void hexWord(std::uint32_t v) {
        char* p = out_.room(10);
        *p++ = '0';
        *p++ = 'x';
        out_.wrote(std::to_chars(p, p + 8, v, 16).ptr);
    }
    void indent(int depth) {
        // Most lines stand a few levels deep: their spaces are copied from a row of them.
        static constexpr char kSpaces[] = "                                ";
        constexpr std::size_t kMost = sizeof kSpaces - 1;
        const auto n = 2 * static_cast<std::size_t>(depth);
        char* p = out_.room(std::max(n, kMost));
        if (n <= kMost) {
            std::memcpy(p, kSpaces, kMost);
        } else {
            std::memset(p, ' ', n);
        }
        out_.wrote(p + n);
    }
    // The word of an object's line ("arcp" for an arc by its points), copied from a table of
    // words padded to one size.
    void objectWord(const Object& o) {
        struct Word {
            char text[16];
            std::uint8_t size;
        };
        static const std::array<Word, 128> kWords = [] {
            std::array<Word, 128> t{};
            for (std::size_t k = 0; k < t.size(); ++k) {
                const std::string_view w = objTypeName(static_cast<ObjType>(k));
                std::memcpy(t[k].text, w.data(), std::min<std::size_t>(w.size(), 15));
                t[k].size = static_cast<std::uint8_t>(std::min<std::size_t>(w.size(), 15));
            }
            return t;
        }();
        const auto type = static_cast<std::size_t>(o.type);
        if (type >= kWords.size() || (o.type == ObjType::Arc && o.form == ArcByPointForm)) {
            word((o.type == ObjType::Arc) ? "arcp" : objTypeName(o.type));
            return;
        }
        char* p = out_.room(sizeof(Word::text));
        std::memcpy(p, kWords[type].text, sizeof(Word::text));
        out_.wrote(p + kWords[type].size);
    }
    // A record, its runs of zeros short as far as the file written so far allows.
    void record(const std::uint8_t* bytes, std::size_t n, std::size_t zeros = 0) {
        runs_.allowFor(written_ + out_.size());
        char* p = out_.room(recordRoom(n, zeros));
        out_.wrote(putRecord(p, bytes, n, zeros, runs_));
    }
    // The text written from `from` on, kept to be written again.
    void keep(std::size_t from, std::string& into) const { into.assign(out_.text().substr(from)); }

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
            word("linestyle");
            integer(static_cast<std::int64_t>(k));
            num(s.weight);
            integer(s.colour);
            integer(s.wavy ? 1 : 0);
            text(s.name);
            for (double v : s.dashes) num(v);
            ch('\n');
        }
    }

    void nums(const Object& o, int n) {
        for (int k = 0; k < n; ++k) num(o.v[k]);
    }

    // Line and point styles are "sN", text styles "tN", as the recorder writes them.
    void style(const Object& o, char prefix = 's') { tagged(prefix, o.style); }

    void object(Ref r, int depth) {
        if (!m_.exists(r)) return;
        const Object& o = m_.obj(r);
        const Extra* e = m_.findExtra(r);
        indent(depth);
        objectWord(o);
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
                integer(o.i);
                style(o);
                break;
            case ObjType::Text:
                nums(o, 5);
                integer(o.i);
                style(o, 't');
                text(e ? std::string_view(e->text) : std::string_view());
                break;
            case ObjType::Point:
                nums(o, 2);
                style(o);
                break;
            case ObjType::Macro:
                integer(o.i);
                break;
            case ObjType::Table:
                break;
            case ObjType::Hatch:
                integer(o.style);
                nums(o, 5);
                break;
            case ObjType::Fill:
                ch(' ');
                hexWord(static_cast<std::uint32_t>(o.i));
                break;
            case ObjType::Paragraph:
                nums(o, 3);
                style(o, 't');
                record(e ? e->record.data() : nullptr, e ? e->record.size() : 0);
                break;
            case ObjType::Nurbs:
                integer(o.i);
                integer(static_cast<std::int64_t>(o.v[0]));
                integer(static_cast<std::int64_t>(o.v[1]));
                style(o);
                break;
            default:
                break;
        }
        if (o.layer != 0) tagged('l', o.layer);
        ch('\n');
        if (sink_ && out_.size() >= kPiece) {
            ok_ = ok_ && sink_(out_.text());
            written_ += out_.size();
            out_.clear();
        }
        properties(r, e, depth + 1);
        if (!e) return;
        for (const TextLine& l : e->lines) {
            indent(depth + 1);
            word("line ");
            hexWord(l.flags);
            integer(l.a);
            if (l.hasB) {
                integer(l.b);
            } else {
                word(" -");
            }
            text(l.text);
            ch('\n');
        }
        for (const NurbsPoint& p : e->nurbs) {
            indent(depth + 1);
            word("np");
            num(p.x);
            num(p.y);
            num(p.weight);
            ch('\n');
        }
        if (isCompound(o.type))
            for (Ref c : e->children) object(c, depth + 1);
    }

    void properties(Ref r, const Extra* e, int depth) {
        if (const MacroParams* p = e ? e->macroParams.get() : nullptr) {
            // Symbols of one library name it alike: the line up to the block is written again
            // as it was for the symbol before when it says the same.
            if (!params_ || depth != paramsDepth_ || p->elementId != params_->elementId ||
                p->mode != params_->mode || p->libraryFile != params_->libraryFile ||
                p->libraryName != params_->libraryName) {
                const std::size_t from = out_.size();
                indent(depth);
                word("params");
                integer(p->elementId);
                integer(p->mode);
                text(p->libraryFile);
                text(p->libraryName);
                keep(from, paramsText_);
                params_ = p;
                paramsDepth_ = depth;
            } else {
                word(paramsText_);
            }
            record(p->block.data(), p->block.size());
            ch('\n');
        }
        for (Ref a : m_.attributesOf(r)) {
            const Attribute* data = m_.attribute(a);
            if (!data) continue;
            const Attribute& at = *data;
            // The attributes of one layout share their type, library and columns: those lines
            // are written again as they were for the attribute before of that layout.
            const bool same = &at.layout() == layout_ && depth == layoutDepth_;
            std::size_t from = out_.size();
            if (same) {
                word(layoutHead_);
            } else {
                indent(depth);
                word("attr");
                integer(at.type());
                text(at.library());
                keep(from, layoutHead_);
            }
            for (std::uint32_t k : at.keys()) integer(k);
            ch('\n');
            from = out_.size();
            if (same) {
                word(layoutColumns_);
            } else {
                for (const AttrColumn& c : at.columns()) {
                    indent(depth + 1);
                    word("col");
                    text(c.name);
                    integer(c.width);
                    ch('\n');
                }
                keep(from, layoutColumns_);
                layout_ = &at.layout();
                layoutDepth_ = depth;
            }
            for (std::size_t k = 0; k < at.rowCount(); ++k) {
                const auto [bytes, kept] = at.kept(k);
                indent(depth + 1);
                word("row");
                record(bytes, kept, at.rowSize() - kept);
                ch('\n');
            }
        }
    }

    const Model& m_;
    TextRoom out_;
    Sink sink_;
    bool ok_ = true;
    std::size_t written_ = 0;  // the bytes handed to the sink
    ZeroRuns runs_;
    // What was written for the macro parameters and the attribute layout before.
    const MacroParams* params_ = nullptr;
    int paramsDepth_ = -1;
    std::string paramsText_;
    const AttrLayout* layout_ = nullptr;
    int layoutDepth_ = -1;
    std::string layoutHead_, layoutColumns_;
};

}  // namespace

std::string documentText(Ref doc) {
    const Model& m = model();
    const Document* d = m.document(doc);
    if (!d) return {};
    FileWriter writer(m);
    writer.document(*d);
    return std::string(writer.text());
}

bool saveDocument(Ref doc, std::string_view path) {
    const Model& m = model();
    const Document* d = m.document(doc);
    if (!d) return false;
    fs::AtomicFile file(path);
    FileWriter writer(m, [&](std::string_view bytes) { return file.write(bytes); });
    writer.document(*d);
    if (!writer.finish() || !file.commit()) return false;
    Document* saved = model().document(doc);
    saved->path = std::string(path);
    saved->modified = false;
    return true;
}

}  // namespace plat::host
