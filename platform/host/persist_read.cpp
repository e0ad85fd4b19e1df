// Reading a document file. Every line is checked before it changes the model; the first bad
// line ends the reading and the half-built document is closed again.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <memory>
#include <utility>

#include "fs/fs.h"
#include "host/persist.h"
#include "host/persist_format.h"

namespace plat::host {

namespace {

using namespace persist;

// Builds a document in the model from a text in one pass. read() cuts the text into lines;
// readLine() checks the indentation, finds the parent in `open_` and hands the words to the method
// of the keyword. A bad line is reported through bad(), and read() turns that into failed(), which
// closes what was built. An object is added when its own line is read, an attribute in two steps:
// its entry at its line, its data in finishAttribute() when its columns end. One reader serves one
// read(), as nothing resets its line number, version or end mark.
class FileReader {
  public:
    FileReader(Model& m, std::string_view path, bool makeCurrent)
        : m_(m), path_(path), makeCurrent_(makeCurrent), previous_(m.currentDocument()) {
        // Objects read from a file are no new drawing: they join no group being collected.
        std::swap(savedGroups_, m_.openGroups());
    }

    // The second swap gives the model its groups back on every way out, a failed read included;
    // the list used during the read goes away with the reader.
    ~FileReader() { std::swap(savedGroups_, m_.openGroups()); }

    LoadResult read(std::string_view text) {
        // The allowance comes from the size of the whole text and must be set before the first
        // record is read.
        runs_.allowFor(text.size());
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            const bool cut = end == text.npos;
            // `at` then becomes one past the size of the text, which ends the loop.
            if (cut) end = text.size();
            std::string_view line = text.substr(at, end - at);
            at = end + 1;
            ++lineNo_;
            // Tested before the line is looked at, so even a blank line or a comment after the end
            // mark is refused. The line feed of the end mark itself starts no further line.
            if (ended_) return failed("nothing may follow the end of the document");
            // A file that shows where it ends is cut short when a line lacks its line feed.
            if (cut && version_ >= 3)
                return failed("the file ends within this line: the document is cut short");
            // Files with CR LF line ends read the same as those with LF.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!readLine(line)) return failed();
        }
        // In a file without an end mark an attribute may be the last thing, with no later line to
        // complete it. After an end mark there is nothing left to do here.
        finishAttribute();
        if (!doc_) {
            lineNo_ = 0;
            error_ = "the file holds no document (no \"limbor-document\" line)";
            return failed();
        }
        // The test for a cut line cannot catch a header without its line feed, since `version_` is
        // still 0 when that line is cut out; such a file arrives here.
        if (version_ >= 3 && !ended_) {
            // Named is the line where the end mark was due: the one the file ends within, or
            // the next.
            if (text.back() == '\n') ++lineNo_;
            return failed("the document is cut short: the file ends before its last line \"" +
                          std::string(kEndOfDocument) + "\"");
        }
        Document* d = m_.document(doc_);
        d->path = std::string(path_);
        d->modified = false;
        // The new document becomes the current one after everything has been read, so a bad file
        // does not get this far.
        if (makeCurrent_) m_.setCurrentDocument(doc_);
        return LoadResult{doc_, 0, {}};
    }

  private:
    // What may stand under an open line: properties and, for some types, objects under an Object;
    // "col" and "row" under an Attr; nothing under a Leaf.
    enum class NodeKind { Object, Attr, Leaf };
    // `ref` is the object or the attribute entry itself; a Leaf carries the one it belongs to.
    struct Node {
        NodeKind kind;
        Ref ref;
    };

    // Keeps the message and answers false, so that a check can end with "return bad(...)" or stand
    // after "||".
    bool bad(std::string message) {
        error_ = std::move(message);
        return false;
    }

    LoadResult failed(std::string message) {
        error_ = std::move(message);
        return failed();
    }

    // Answers the number of the line being read and the message kept by bad(). Before the header
    // there is no document to close.
    LoadResult failed() {
        if (doc_) {
            m_.closeDocument(doc_);
            // The document that was current before the read is looked up first, as its reference
            // may be 0 or no longer valid.
            if (m_.document(previous_)) m_.setCurrentDocument(previous_);
        }
        return LoadResult{0, lineNo_, error_};
    }

    bool readLine(std::string_view line) {
        std::size_t spaces = 0;
        while (spaces < line.size() && line[spaces] == ' ') ++spaces;
        // Blank lines and comments return before `open_` is touched, so they may stand between a
        // line and those under it, at any indentation.
        if (spaces == line.size()) return true;  // blank line
        if (line[spaces] == '#') return true;    // comment
        if (line[spaces] == '\t') return bad("indentation is two spaces a level, not tabs");
        if (spaces % 2) return bad("indentation is two spaces a level");
        const std::size_t depth = spaces / 2;
        // Four spaces make depth 2, which needs two open lines above. Lines of the document
        // itself, such as "title" or "layer", open nothing, so an indented line right after them
        // is refused here.
        if (depth > open_.size()) return bad("indented deeper than the line above allows");
        // Objects stand at most kMaxNesting levels deep, their properties one level further.
        if (depth > kMaxNesting) return nestedTooDeep();
        // Closes the lines at this depth and deeper; the method that reads the line then puts its
        // own node at place `depth`.
        open_.resize(depth);
        const std::string_view body = line.substr(spaces);
        line_ = body;
        // Comes before splitLine, since the gain lies in not cutting the line. `words_` then still
        // holds an earlier line, so nothing may use it after a true.
        if (depth > 0 && repeated(body, open_[depth - 1])) return true;
        splitLine(body, words_);
        if (!words_.error.empty()) return bad(words_.error);
        // The body starts with a character other than a space and was cut without an error, so
        // there is at least one word.
        if (words_.quoted[0]) return bad("a line starts with its keyword, not a text");
        const std::string_view key = words_.items[0];
        // An attribute's columns end with the first line that is not one of them.
        if (pending_.entry &&
            !(key == "col" && depth > 0 && open_[depth - 1].ref == pending_.entry))
            finishAttribute();
        if (!doc_)
            return key == kMagic ? header()
                                 : bad("the file does not start with \"limbor-document\"");
        if (depth == 0) {
            if (key == "title") return docText(doc().title);
            if (key == "comment") return docText(doc().comment);
            if (key == "stamp") return stamp();
            if (key == "view") return view();
            if (key == "layer") return layer();
            if (key == "linestyle") return lineStyle();
            if (key == "textstyle") return textStyle();
            if (key == kMagic) return bad("a second \"limbor-document\" line");
            // In a file of an older version the word has no meaning and falls through to object(),
            // which calls it an unknown line.
            if (key == kEndOfDocument && version_ >= 3) return endOfDocument();
            return object(0);
        }
        if (key == kEndOfDocument && version_ >= 3)
            return bad("\"" + std::string(kEndOfDocument) + "\" stands unindented");
        const Node parent = open_[depth - 1];
        switch (parent.kind) {
            case NodeKind::Leaf:
                return bad("nothing may stand under the line above");
            case NodeKind::Attr:
                if (key == "col") return column(parent.ref);
                if (key == "row") return row(parent.ref);
                return bad("an attribute holds only \"col\" and \"row\" lines");
            case NodeKind::Object:
                break;
        }
        const ObjType pt = std::as_const(m_).obj(parent.ref).type;
        // "params" and "attr" may stand under an object of any type, so they come before the
        // questions about the parent's type.
        if (key == "params") return params(parent.ref);
        if (key == "attr") return attribute(parent.ref);
        if (key == "line") {
            if (pt != ObjType::Paragraph) return bad("\"line\" stands only under a paragraph");
            return textLine(parent.ref);
        }
        if (key == "np") {
            if (pt != ObjType::Nurbs) return bad("\"np\" stands only under a nurbs");
            return nurbsPoint(parent.ref);
        }
        // A paragraph and a nurbs hold "line" and "np" lines, handled above, and are refused as
        // parents of objects whatever isCompound says of them.
        if (!isCompound(pt) || pt == ObjType::Paragraph || pt == ObjType::Nurbs)
            return bad("this object holds no other objects");
        if (depth >= kMaxNesting) return nestedTooDeep();
        return object(parent.ref);
    }

    // The lines that mostly repeat one read before (the columns of an attribute, its type and
    // library, the macro parameters of a symbol) are taken from that one when they are the same
    // text under the same kind of line: such a line reads to the same, having passed every
    // check there. True when the line was taken so.
    bool repeated(std::string_view body, const Node& parent) {
        // A cheap sieve: "col", "attr" and "params" start with these letters. Others such as
        // "circle" or "arc" pass it too and fail the comparison of the whole line.
        if (body.empty() || (body[0] != 'c' && body[0] != 'a' && body[0] != 'p')) return false;
        if (parent.kind == NodeKind::Attr) {
            // The next column of the attribute whose columns are being read.
            const std::size_t k = pending_.columns.size();
            // Columns are compared with the one last read at the same place. If the lines seen
            // were A, B and now come A, C, then A is taken from memory, while C is read in full
            // and replaces B.
            if (pending_.entry == 0 || parent.ref != pending_.entry || k >= seenColumns_.size() ||
                seenColumns_[k].line != body)
                return false;
            pending_.columns.push_back(seenColumns_[k].column);
            open_.push_back({NodeKind::Leaf, parent.ref});
            return true;
        }
        if (parent.kind != NodeKind::Object) return false;
        if (!seenAttribute_.empty() && body == seenAttribute_) {
            // The order matters: the attribute before this one still needs pending_.columns for
            // its layout, so it is completed before they are cleared. The type, library and keys
            // are left as they are, being those of this same line.
            finishAttribute();
            pending_.columns.clear();
            pending_.entry = m_.addAttribute(parent.ref);
            open_.push_back({NodeKind::Attr, pending_.entry});
            return true;
        }
        if (seenParams_ && body == seenParamsLine_) {
            Extra& e = m_.extra(parent.ref);
            if (e.macroParams) return false;  // read as it stands, to say what is wrong
            // This line returns to read() without passing the place in readLine where an
            // attribute's columns are closed, so it is done here.
            finishAttribute();
            // A copy, as the owner keeps its own and `seenParams_` must serve later lines.
            e.macroParams = std::make_unique<MacroParams>(*seenParams_);
            open_.push_back({NodeKind::Leaf, parent.ref});
            return true;
        }
        return false;
    }

    bool nestedTooDeep() {
        return bad("objects nested deeper than " + std::to_string(kMaxNesting) + " levels");
    }

    Document& doc() { return *m_.document(doc_); }

    std::size_t count() const { return words_.items.size(); }
    // The k-th word of the line; empty past its end, so that no form reads beyond its words.
    std::string_view word(std::size_t k) const {
        return k < count() ? words_.items[k] : std::string_view{};
    }
    std::string wordText(std::size_t k) const { return std::string(word(k)); }
    bool isText(std::size_t k) const { return k < count() && words_.quoted[k]; }

    // Counts the keyword too, and for objects leaves out the layer, which options() has taken off
    // before.
    bool expect(std::size_t n, const char* form) {
        if (count() != n) return bad(std::string("expected: ") + form);
        return true;
    }

    template <class T>
    bool integer(std::size_t k, T& out, std::int64_t lo, std::int64_t hi, const char* what) {
        if (k >= count()) return bad(std::string("missing ") + what);
        // A number in quotes is refused, though its characters would read as one. `out` stays
        // untouched on failure. The caller's range must fit T, as the cast below does not check.
        const auto v = isText(k) ? std::nullopt : parseInt(word(k));
        if (!v || *v < lo || *v > hi) return bad(std::string("bad ") + what + ": " + wordText(k));
        out = static_cast<T>(*v);
        return true;
    }

    bool number(std::size_t k, double& out) {
        if (k >= count()) return bad("missing number");
        const auto v = isText(k) ? std::nullopt : parseNum(word(k));
        if (!v) return bad("bad number: " + wordText(k));
        out = *v;
        return true;
    }

    bool numbers(std::size_t from, std::size_t n, Object& o) {
        for (std::size_t k = 0; k < n; ++k)
            if (!number(from + k, o.v[k])) return false;
        return true;
    }

    bool textAt(std::size_t k, std::string& out) {
        // Also catches a word past the end of the line, for which isText answers false.
        if (!isText(k)) return bad("expected a text in quotes");
        out = word(k);
        return true;
    }

    // A record: hex digits, and from version 2 on runs of zero bytes.
    // With `trailing`, the zeros of a run that ends the record are counted there, not put into
    // `out`.
    bool bytes(std::size_t k, std::vector<std::uint8_t>& out, std::size_t* trailing = nullptr) {
        // In version 1 there are no runs: the null makes a bracket a bad digit.
        if (isText(k) || !parseRecord(word(k), version_ >= 2 ? &runs_ : nullptr, out, trailing))
            return bad("bad hex bytes");
        return true;
    }

    // "sN" (line and point styles) or "tN" (text styles): a style number of the kind the
    // object takes.
    bool styleAt(std::size_t k, Object& o, std::size_t limit, const char* kind, char prefix = 's') {
        const std::string_view s = word(k);
        // The letter must match the kind: "t1" is refused where a line style is due. "s3" gives 3,
        // which must be below `limit`, the size of the table for the kinds that have one.
        const auto v =
            (isText(k) || s.size() < 2 || s[0] != prefix) ? std::nullopt : parseInt(s.substr(1));
        if (!v || *v < 0 || static_cast<std::size_t>(*v) >= limit)
            return bad(std::string("bad ") + kind + ": " + std::string(s));
        o.style = static_cast<std::uint16_t>(*v);
        return true;
    }

    bool lineStyleAt(std::size_t k, Object& o) {
        if (!styleAt(k, o, doc().lineStyles.size(), "line style")) return false;
        return o.style != 0 || bad("line style 0 does not exist");
    }

    bool header() {
        if (!expect(3, "limbor-document VERSION TYPE")) return false;
        // The version is checked before the type, so a file from a newer host is reported as such
        // even if its type is unknown here.
        if (!integer(1, version_, 1, 1 << 30, "format version")) return false;
        if (version_ > kDocumentFormatVersion)
            return bad("format version " + wordText(1) + " is newer than this host reads");
        const auto type = docTypeOf(word(2));
        if (!type) return bad("unknown document type: " + wordText(2));
        // From here on `doc_` is set, so readLine takes document lines and failed() has something
        // to close.
        doc_ = m_.newDocument(*type, std::string(path_), false);
        return true;
    }

    bool endOfDocument() {
        if (!expect(1, "end-of-document")) return false;
        ended_ = true;
        return true;
    }

    bool docText(std::string& field) { return expect(2, "KEYWORD \"TEXT\"") && textAt(1, field); }

    // A line of a title-block column: the column number, then its text items.
    bool stamp() {
        // Collected apart and added to the document when every item has proved to be a text.
        StampLine line;
        if (count() < 2) return bad("expected: stamp COLUMN \"TEXT\" ...");
        if (!integer(1, line.column, 1, 99, "title-block column")) return false;
        for (std::size_t k = 2; k < count(); ++k) {
            if (!isText(k)) return bad("expected: stamp COLUMN \"TEXT\" ...");
            line.items.emplace_back();
            if (!textAt(k, line.items.back())) return false;
        }
        doc().stamp.push_back(std::move(line));
        return true;
    }

    bool view() {
        if (!expect(6, "view X Y SCALE WIDTH HEIGHT")) return false;
        View v;
        // The words after the keyword go into these fields in this order.
        double* f[] = {&v.cx, &v.cy, &v.scale, &v.width, &v.height};
        for (std::size_t k = 0; k < 5; ++k)
            if (!number(k + 1, *f[k])) return false;
        doc().view = v;
        return true;
    }

    bool layer() {
        std::uint16_t number = 0, state = 0;
        std::string name;
        // The range of the state relies on LayerOff being the lowest value and LayerCurrent the
        // highest.
        if (!expect(4, "layer NUMBER STATE \"NAME\"") ||
            !integer(1, number, 0, 0xFFFE, "layer number") ||
            !integer(2, state, LayerOff, LayerCurrent, "layer state") || !textAt(3, name))
            return false;
        // A layer that the document already has is renamed and set instead of being added twice.
        if (Ref l = m_.findLayer(doc_, number)) {
            m_.extra(l).text = std::move(name);
            m_.setLayerState(l, state);
        } else {
            m_.addLayer(doc_, number, std::move(name), state);
        }
        return true;
    }

    bool lineStyle() {
        if (count() < 6)
            return bad("expected: linestyle NUMBER WEIGHT COLOUR WAVY \"NAME\" DASHES...");
        std::size_t index = 0;
        std::uint32_t colour = 0;
        int wavy = 0;
        LineStyle s;
        auto& table = doc().lineStyles;
        if (!integer(1, index, 1, 0xFFFF, "line style number") || !number(2, s.weight) ||
            !integer(3, colour, 0, 0xFFFFFFFF, "colour") || !integer(4, wavy, 0, 1, "wavy flag") ||
            !textAt(5, s.name))
            return false;
        // With 3 styles in the table, number 3 is added, 1 or 2 replaces an entry, and 4 is
        // refused, as it would leave a gap. Number 0 is refused by the range above.
        if (index > table.size())
            return bad("line style " + wordText(1) + " comes before the ones below it");
        for (std::size_t k = 6; k < count(); ++k) {
            double d = 0;
            if (!number(k, d)) return false;
            s.dashes.push_back(d);
        }
        s.colour = colour;
        s.wavy = wavy != 0;
        if (index == table.size()) {
            table.push_back(std::move(s));
        } else {
            table[index] = std::move(s);
        }
        return true;
    }

    bool textStyle() {
        std::size_t index = 0;
        std::vector<std::uint8_t>& rec = record_;
        auto& table = doc().textStyles;
        if (!expect(3, "textstyle NUMBER HEX") ||
            !integer(1, index, 0, 0xFFFF, "text style number") || !bytes(2, rec))
            return false;
        // The size is checked before the copy below, which writes as many bytes as were read into
        // an array of fixed size.
        if (rec.size() != TextStyle::kSize) return bad("a text style record is 328 bytes");
        if (index > table.size())
            return bad("text style " + wordText(1) + " comes before the ones below it");
        if (index == table.size()) table.emplace_back();
        std::copy(rec.begin(), rec.end(), table[index].record.begin());
        return true;
    }

    // Cuts the trailing layer "lN" off the line into the object.
    bool options(Object& o) {
        // Without a layer word the object goes to layer 0.
        o.layer = 0;
        // The form "l" and a digit is enough to tell, as no other word that ends an object's line
        // looks so; a quoted text such as "l5" is left alone. In "seg 0 0 10 5 s1 l250" the last
        // word goes, and seg finds the six words it expects.
        const std::string_view last = words_.items.back();
        if (count() > 1 && !words_.quoted.back() && last.size() > 1 && last[0] == 'l' &&
            std::isdigit(static_cast<unsigned char>(last[1]))) {
            const auto v = parseInt(last.substr(1));
            // The layer must exist by now, so its "layer" line has to come before the objects on
            // it.
            if (!v || *v < 0 || *v > 0xFFFE || !m_.findLayer(doc_, static_cast<std::uint16_t>(*v)))
                return bad("no such layer: " + std::string(last));
            o.layer = static_cast<std::uint16_t>(*v);
            words_.items.pop_back();
            words_.quoted.pop_back();
        }
        return true;
    }

    // Fills an object from its line and adds it once the whole line has been checked. The forms
    // are chains of "&&", so the first failure leaves its message and stops the rest.
    bool object(Ref parent) {
        Object o;
        if (!options(o)) return false;
        const std::string_view key = word(0);
        bool ok = false;
        std::string text;
        std::vector<std::uint8_t> record;
        if (key == "seg") {
            o.type = ObjType::Segment;
            ok = expect(6, "seg X1 Y1 X2 Y2 sSTYLE") && numbers(1, 4, o) && lineStyleAt(5, o);
        } else if (key == "circle") {
            o.type = ObjType::Circle;
            ok = expect(5, "circle XC YC R sSTYLE") && numbers(1, 3, o) && lineStyleAt(4, o);
        } else if (key == "arc" || key == "arcp") {
            o.type = ObjType::Arc;
            // Seven or five numbers: the two angles of "arc" become two points in "arcp". The
            // direction stands at word n + 1 and the style at n + 2, so "arcp" has 10 words and
            // "arc" 8.
            const std::size_t n = key == "arcp" ? 7 : 5;
            o.form = n == 7 ? ArcByPointForm : ArcByAngleForm;
            ok = expect(n + 3, n == 7 ? "arcp XC YC R X1 Y1 X2 Y2 DIR sSTYLE"
                                      : "arc XC YC R A1 A2 DIR sSTYLE") &&
                 numbers(1, n, o) && integer(n + 1, o.i, -1, 1, "direction") &&
                 (o.i != 0 || bad("an arc's direction is 1 or -1")) && lineStyleAt(n + 2, o);
        } else if (key == "text") {
            o.type = ObjType::Text;
            ok = expect(9, "text X Y ANGLE HEIGHT NARROWING FLAGS tSTYLE \"TEXT\"") &&
                 numbers(1, 5, o) && integer(6, o.i, INT32_MIN, INT32_MAX, "text flags") &&
                 styleAt(7, o, doc().textStyles.size(), "text style", 't') && textAt(8, text);
        } else if (key == "point") {
            o.type = ObjType::Point;
            // Point styles have no table in the document, so the limit is what 16 bits hold.
            ok = expect(4, "point X Y sSTYLE") && numbers(1, 2, o) &&
                 styleAt(3, o, 0x10000, "point style");
        } else if (key == "macro") {
            o.type = ObjType::Macro;
            ok = expect(2, "macro KIND") && integer(1, o.i, INT32_MIN, INT32_MAX, "macro kind");
        } else if (key == "table") {
            o.type = ObjType::Table;
            ok = expect(1, "table");
        } else if (key == "hatch") {
            o.type = ObjType::Hatch;
            ok = expect(7, "hatch STYLE ANGLE STEP A B C") &&
                 integer(1, o.style, 0, 0xFFFF, "hatch style");
            // The style has gone to `o.style`, so the five numbers start at word 2 and fill v[0]
            // to v[4].
            for (std::size_t k = 0; ok && k < 5; ++k) ok = number(k + 2, o.v[k]);
        } else if (key == "fill") {
            o.type = ObjType::Fill;
            std::uint32_t colour = 0;
            ok = expect(2, "fill COLOUR") && integer(1, colour, 0, 0xFFFFFFFF, "colour");
            // The field is signed; a colour keeps its 32 bits, and 0xFFFFFFFF is stored as -1.
            o.i = static_cast<std::int32_t>(colour);
        } else if (key == "paragraph") {
            o.type = ObjType::Paragraph;
            ok = expect(6, "paragraph X Y ANGLE tSTYLE HEX") && numbers(1, 3, o) &&
                 styleAt(4, o, doc().textStyles.size(), "text style", 't') && bytes(5, record);
        } else if (key == "nurbs") {
            o.type = ObjType::Nurbs;
            int b = 0, c = 0;
            // The style goes through styleAt, not lineStyleAt, so s0 is accepted here.
            ok = expect(5, "nurbs DEGREE B C sSTYLE") && integer(1, o.i, 1, 32, "degree") &&
                 integer(2, b, INT32_MIN, INT32_MAX, "number") &&
                 integer(3, c, INT32_MIN, INT32_MAX, "number") &&
                 styleAt(4, o, doc().lineStyles.size(), "line style");
            // The two whole numbers travel in the object's array of doubles, which holds any
            // 32-bit integer exactly.
            o.v[0] = b;
            o.v[1] = c;
        } else {
            return bad("unknown line: " + std::string(key));
        }
        if (!ok) return false;
        const Ref r = m_.add(o, Placement{doc_, parent, false});
        // Text and record are put in after the object exists, as they are kept by its reference.
        if (!text.empty()) m_.extra(r).text = std::move(text);
        if (!record.empty()) m_.extra(r).record = std::move(record);
        open_.push_back({NodeKind::Object, r});
        return true;
    }

    bool params(Ref owner) {
        auto p = std::make_unique<MacroParams>();
        if (!expect(6, "params ELEMENT MODE \"FILE\" \"NAME\" HEX") ||
            !integer(1, p->elementId, 0, 0xFFFFFFFF, "element id") ||
            !integer(2, p->mode, INT32_MIN, INT32_MAX, "mode") || !textAt(3, p->libraryFile) ||
            !textAt(4, p->libraryName) || !bytes(5, p->block))
            return false;
        Extra& e = m_.extra(owner);
        if (e.macroParams) return bad("an object has one \"params\" line");
        // A line with a run of zeros counts its zeros against the file's: it is read anew.
        if (line_.find('(') == std::string_view::npos) {
            seenParamsLine_.assign(line_);
            seenParams_ = std::make_unique<MacroParams>(*p);
        }
        e.macroParams = std::move(p);
        open_.push_back({NodeKind::Leaf, owner});
        return true;
    }

    // An attribute's entry is made at its line; its data once its columns are read, with the
    // layout of the host's attribute table.
    bool attribute(Ref owner) {
        // The attribute before this one has been completed by readLine, as "attr" is not "col", so
        // its keys and columns may be cleared.
        Pending& p = pending_;
        p.keys.clear();
        p.columns.clear();
        if (count() < 3) return bad("expected: attr TYPE \"LIBRARY\" KEYS...");
        if (!integer(1, p.type, 0, 0xFFFFFFFF, "attribute type") || !textAt(2, p.library))
            return false;
        for (std::size_t k = 3; k < count(); ++k) {
            std::uint32_t key = 0;
            if (!integer(k, key, 0, 0xFFFFFFFF, "key")) return false;
            p.keys.push_back(key);
        }
        p.entry = m_.addAttribute(owner);
        open_.push_back({NodeKind::Attr, p.entry});
        // Remembered when the line has passed every check; `repeated` relies on pending_ still
        // holding this line's type, library and keys.
        seenAttribute_.assign(line_);
        return true;
    }

    void finishAttribute() {
        Pending& p = pending_;
        // May be called at any time: with no attribute waiting it does nothing.
        if (!p.entry) return;
        // The attributes of a file mostly share the layout of the one before.
        const AttrLayout* last = lastLayout_.get();
        if (!last || last->type != p.type || last->library != p.library ||
            last->columns != p.columns)
            lastLayout_ = m_.attrLayout(p.type, p.library, p.columns);
        m_.setAttribute(p.entry, Attribute(lastLayout_, p.keys));
        // Marks the columns as closed: a later "col" no longer matches the entry and is refused.
        // The lists stay, since a repeated "attr" line uses the keys again.
        p.entry = 0;
    }

    bool column(Ref a) {
        // The first "row" line made readLine complete the attribute and set the entry to 0, so a
        // column after it ends here.
        if (a != pending_.entry) return bad("an attribute's columns come before its rows");
        AttrColumn& c = pending_.columns.emplace_back();
        if (!expect(3, "col \"NAME\" WIDTH") || !textAt(1, c.name) ||
            !integer(2, c.width, 0, 1 << 20, "width"))
            return false;
        open_.push_back({NodeKind::Leaf, a});
        const std::size_t k = pending_.columns.size() - 1;
        // The columns before this one were either found in the list or stored in it, so it grows
        // by one place at most.
        if (k >= seenColumns_.size()) seenColumns_.resize(k + 1);
        seenColumns_[k].line.assign(line_);
        seenColumns_[k].column = c;
        return true;
    }

    bool row(Ref a) {
        std::vector<std::uint8_t>& rec = record_;
        std::size_t zeros = 0;  // a hot point's row ends in hundreds of them
        if (!expect(2, "row HEX") || !bytes(1, rec, &zeros)) return false;
        // readLine has called finishAttribute before the first row, so the layout, and with it the
        // row size, is known.
        Attribute& at = *m_.attribute(a);
        // The zeros kept apart count too: a word "01(299)" is a row of 300 bytes, of which one is
        // in `rec`.
        if (rec.size() + zeros != at.rowSize())
            return bad("a row of " + std::to_string(rec.size() + zeros) +
                       " bytes where the columns make " + std::to_string(at.rowSize()));
        at.addRow(rec.data(), rec.size());
        open_.push_back({NodeKind::Leaf, a});
        return true;
    }

    bool textLine(Ref p) {
        TextLine l;
        if (!expect(5, "line FLAGS A B|- \"TEXT\"") ||
            !integer(1, l.flags, 0, 0xFFFFFFFF, "flags") ||
            !integer(2, l.a, INT32_MIN, INT32_MAX, "number"))
            return false;
        // A bare "-" says that there is no B; in quotes it is a text and is refused as a number.
        l.hasB = !(word(3) == "-" && !isText(3));
        if (l.hasB && !integer(3, l.b, INT32_MIN, INT32_MAX, "number")) return false;
        if (!textAt(4, l.text)) return false;
        m_.extra(p).lines.push_back(std::move(l));
        open_.push_back({NodeKind::Leaf, p});
        return true;
    }

    bool nurbsPoint(Ref n) {
        NurbsPoint p;
        if (!expect(4, "np X Y WEIGHT") || !number(1, p.x) || !number(2, p.y) ||
            !number(3, p.weight))
            return false;
        m_.extra(n).nurbs.push_back(p);
        open_.push_back({NodeKind::Leaf, n});
        return true;
    }

    Model& m_;
    // A view of the caller's text, which must live as long as the reader.
    std::string_view path_;
    bool makeCurrent_;
    Ref previous_;
    // 0 until the header has been read.
    Ref doc_ = 0;
    // Counts from 1; a result with 0 speaks of no particular line.
    int lineNo_ = 0;
    std::string error_;
    // 0 until the header has been read, so the rules from version 2 or 3 on do not apply to the
    // header line itself.
    int version_ = 0;
    bool ended_ = false;  // the end mark was read
    ZeroRuns runs_;       // from version 2 on
    Words words_;
    std::vector<std::uint8_t> record_;  // room for a record that is copied where it goes
    // The lines that the next ones may stand under, one a level: objects stand at most
    // kMaxNesting levels deep and their properties one further, so a fixed row of them holds all.
    class OpenLines {
      public:
        std::size_t size() const { return size_; }
        void resize(std::size_t n) { size_ = n; }  // never more than size()
        const Node& operator[](std::size_t k) const { return nodes_[k]; }
        void push_back(const Node& n) { nodes_[size_++] = n; }

      private:
        // A line cuts the row to its depth, at most kMaxNesting, and then adds one node at most,
        // so the highest place written is kMaxNesting.
        std::array<Node, kMaxNesting + 2> nodes_{};
        std::size_t size_ = 0;
    };
    OpenLines open_;
    // The attribute whose columns are being read (its room is used again for the next one).
    struct Pending {
        // 0 when no attribute waits for its data.
        Ref entry = 0;
        std::uint32_t type = 0;
        std::string library;
        std::vector<std::uint32_t> keys;
        std::vector<AttrColumn> columns;
    };
    Pending pending_;
    // Kept beyond the attribute it was made for, so that the next one with equal columns shares
    // it.
    std::shared_ptr<const AttrLayout> lastLayout_;
    // The line being read, without its indentation.
    std::string_view line_;
    // What `repeated` takes lines from: the columns by their place in their attribute, the last
    // attribute's line (its type, library and keys stay in pending_), the last macro parameters.
    struct SeenColumn {
        std::string line;
        AttrColumn column;
    };
    std::vector<SeenColumn> seenColumns_;
    std::string seenAttribute_;
    std::string seenParamsLine_;
    std::unique_ptr<MacroParams> seenParams_;
    // The groups of the model while the reader lives. It must start empty, since the constructor's
    // swap hands this list to the model.
    std::vector<Ref> savedGroups_;
};

}  // namespace

LoadResult parseDocument(std::string_view text, std::string_view path, bool makeCurrent) {
    return FileReader(model(), path, makeCurrent).read(text);
}

LoadResult loadDocument(std::string_view path, bool makeCurrent) {
    const auto text = fs::readFile(path);
    if (!text) return LoadResult{0, 0, "cannot read the file"};
    return parseDocument(*text, path, makeCurrent);
}

}  // namespace plat::host
