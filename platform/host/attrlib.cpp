// Attribute-type libraries (the host's readable file of attribute types), the attribute table
// and the values of attributes.
//
// The file is UTF-8 text, one statement a line, '#' starts a comment line:
//   mqa 1                          first statement: the format and its version
//   type NUMBER KIND NAME...       an attribute type; KIND is "record" (one row) or "table"
//   column NAME WIDTH              a column of the type above, WIDTH in bytes
// Names are kept as Windows-1251. A file that breaks these rules is not a library.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <tuple>
#include <utility>

#include "fs/file_ops.h"
#include "host/model.h"
#include "text/text.h"

namespace plat::host {

namespace {

// The whole of `s` must be a number that fits: an empty text, "12x", "-1" and "4294967296" are all
// refused.
bool toU32(std::string_view s, std::uint32_t& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc{} && res.ptr == s.data() + s.size();
}

// The next blank-separated word of `line` from `pos`.
std::string_view word(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    // `pos` is left just behind the word, so repeated calls walk through the line. At the end of
    // the line the word is empty. A '\r' is not a blank here and stays part of the word.
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    return line.substr(start, pos - start);
}

// Takes everything left on the line, inner blanks included, which lets the name of a type have
// several words. The '\r' of a Windows line end is cut off with the trailing blanks.
std::string_view rest(std::string_view line, std::size_t pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    // Trimming can leave the line shorter than `pos`: for "mqa  \r" `pos` is 5 and the line
    // shrinks to 3.
    return pos < line.size() ? line.substr(pos) : std::string_view{};
}

// Goes through the lines with `types.back()` as the type being described. On false `types` may
// already hold some types, so the caller has to drop the whole list.
bool parse(std::string_view content, std::vector<Model::AttrType>& types) {
    bool header = false;
    std::size_t lineStart = 0;
    while (lineStart <= content.size()) {
        std::size_t end = content.find('\n', lineStart);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(lineStart, end - lineStart);
        // Stepping past the line break before any `continue` keeps blank and comment lines from
        // looping. After the last line this is size + 1, which ends the loop.
        lineStart = end + 1;
        std::size_t pos = 0;
        const std::string_view key = word(line, pos);
        // A blank line with a Windows line end comes out of word() as "\r".
        if (key.empty() || key.front() == '#' || key == "\r") continue;
        if (!header) {
            // Only blank and comment lines may precede the header. A second "mqa" line later on
            // matches no statement and fails the file.
            if (key != "mqa" || rest(line, pos) != "1") return false;
            header = true;
        } else if (key == "type") {
            Model::AttrType t;
            const bool numbered = toU32(word(line, pos), t.number) && t.number != 0;
            const std::string_view kind = word(line, pos);
            const std::string_view name = rest(line, pos);
            if (!numbered || (kind != "record" && kind != "table") || name.empty()) return false;
            t.kind = std::string(kind);
            t.name = text::cp(name);
            types.push_back(std::move(t));
        } else if (key == "column") {
            AttrColumn c;
            c.name = text::cp(word(line, pos));
            // A column belongs to the latest type, so one before the first type fails the file.
            // The width is read with rest(), which removes a '\r' that toU32 would refuse.
            if (types.empty() || c.name.empty() || !toU32(rest(line, pos), c.width) || c.width == 0)
                return false;
            types.back().columns.push_back(std::move(c));
        } else {
            return false;
        }
        if (end == content.size()) break;
    }
    // A file that is empty or has only comments never set `header` and is no library.
    return header;
}

}  // namespace

// A library is read once and then found by its path, whatever the case of its letters, so later
// changes to the file are not seen. A file that can't be read or parsed is not remembered, and the
// next call tries it again.
const Model::AttrLibrary* Model::attrLibrary(const std::string& path) {
    for (const auto& lib : attrLibs_)
        if (text::equalsNoCase(lib->path, path)) return lib.get();
    const auto content = fs::readFile(path);
    if (!content) return nullptr;
    auto lib = std::make_unique<AttrLibrary>();
    lib->path = path;
    if (!parse(*content, lib->types)) return nullptr;
    attrLibs_.push_back(std::move(lib));
    return attrLibs_.back().get();
}

// Numbers are not checked for duplicates when a library is read. The first match wins, in the
// order in which the libraries were loaded.
const Model::AttrType* Model::attrType(std::uint32_t number) const {
    for (const auto& lib : attrLibs_)
        for (const auto& t : lib->types)
            if (t.number == number) return &t;
    return nullptr;
}

// The order covers all that tells two layouts apart: type, library, and the columns in sequence,
// each by width and then name. The same columns in another sequence make a different layout.
bool Model::LayoutOrder::less(const Key& a, const Key& b) {
    if (a.type != b.type) return a.type < b.type;
    if (a.library != b.library) return a.library < b.library;
    return std::lexicographical_compare(
        a.columns.begin(), a.columns.end(), b.columns.begin(), b.columns.end(),
        [](const AttrColumn& x, const AttrColumn& y) {
            return std::tie(x.width, x.name) < std::tie(y.width, y.name);
        });
}

// Attributes with equal type, library and columns share one layout, which is built at the first
// request. It holds its own copies of the library name and the columns, so the arguments need not
// outlive the call.
std::shared_ptr<const AttrLayout> Model::attrLayout(std::uint32_t type, std::string_view library,
                                                    std::span<const AttrColumn> columns) {
    const LayoutOrder::Key key{type, library, columns};
    if (auto it = attrLayouts_.find(key); it != attrLayouts_.end()) return *it;
    auto layout = std::make_shared<AttrLayout>();
    layout->type = type;
    layout->library = std::string(library);
    layout->columns.assign(columns.begin(), columns.end());
    // Columns lie one after another without gaps: widths 4, 8 and 20 give a row of 32 bytes.
    for (const AttrColumn& c : columns) layout->rowSize += c.width;
    return *attrLayouts_.insert(std::move(layout)).first;
}

// Makes an entry without values and hangs it on the owner's chain; attribute() answers null for it
// until setAttribute gives it data. `owner` is used as an index unchecked, so it must be a valid
// reference.
Ref Model::addAttribute(Ref owner) {
    Object o;
    o.type = ObjType::Attribute;
    o.parent = owner;
    o.doc = objects_[owner].doc;
    // Place 0 of the table is never used: it stands for no data.
    if (attrs_.empty()) attrs_.emplace_back(Attribute());
    // The place is noted before the entry is added, because chainAttribute skips an entry whose
    // place is 0. The first attribute gets place 1.
    o.i = static_cast<std::int32_t>(attrs_.size());
    attrs_.emplace_back(Attribute());
    const Ref r = addEntry(o);
    chainAttribute(owner, r);
    return r;
}

// Appends without walking the chain, as the first slot knows the last entry. `a` must not be in a
// chain already: clearing its `next` would cut off what follows it.
void Model::chainAttribute(Ref owner, Ref a) {
    if (objects_[a].i == 0) return;
    if (owner >= firstAttribute_.size()) firstAttribute_.resize(owner + 1, 0);
    AttrSlot& slot = slotOf(a);
    slot.next = 0;
    const Ref first = firstAttribute_[owner];
    if (first == 0) {
        firstAttribute_[owner] = a;
        slot.last = a;
        return;
    }
    AttrSlot& head = slotOf(first);
    // With a chain A, B and a new C, the first slot's `last` is B: B.next becomes C, then A.last
    // becomes C. The old last has to be linked before `last` is overwritten.
    slotOf(head.last).next = a;
    head.last = a;
}

// The chain is linked one way, so the entry before `a` is found by walking from the first. An `a`
// that is not in the chain changes nothing. This must run before releaseAttribute, which clears
// the links needed here.
void Model::unchainAttribute(Ref owner, Ref a) {
    if (owner >= firstAttribute_.size()) return;
    const Ref first = firstAttribute_[owner];
    Ref before = 0, at = first;
    while (at != 0 && at != a) {
        before = at;
        at = nextAttribute(at);
    }
    if (at == 0) return;
    AttrSlot& gone = slotOf(a);
    const Ref after = gone.next;
    if (before == 0) {
        // The first goes: the next one heads the chain and knows its last.
        firstAttribute_[owner] = after;
        // For A, B, C without A, B becomes the first and takes over `last` = C. If A was alone,
        // the owner is left with 0, no attributes.
        if (after) slotOf(after).last = gone.last;
    } else {
        slotOf(before).next = after;
        AttrSlot& head = slotOf(first);
        // Only the first slot's `last` is kept up to date, so it has to step back when the last
        // entry goes.
        if (head.last == a) head.last = before;
    }
    gone.next = gone.last = 0;
}

Ref Model::addAttribute(Ref owner, Attribute attribute) {
    const Ref r = addAttribute(owner);
    setAttribute(r, std::move(attribute));
    return r;
}

// A null pointer still makes an entry, one without values. The Attribute object pointed to is
// emptied by the move.
Ref Model::addAttribute(Ref owner, std::unique_ptr<Attribute> attribute) {
    const Ref r = addAttribute(owner);
    if (attribute) setAttribute(r, std::move(*attribute));
    return r;
}

// Replaces the values only; the slot's links stay, so the entry keeps its position in the chain.
// An entry that is no attribute or has no place is passed over silently.
void Model::setAttribute(Ref entry, Attribute attribute) {
    if (!exists(entry, ObjType::Attribute)) return;
    const auto at = static_cast<std::size_t>(objects_[entry].i);
    if (at != 0 && at < attrs_.size()) attrs_[at].data = std::move(attribute);
}

const Attribute* Model::attribute(Ref r) const {
    if (!exists(r, ObjType::Attribute)) return nullptr;
    const auto at = static_cast<std::size_t>(objects_[r].i);
    // A missing layout marks a place without data: one not filled yet, or one released.
    if (at == 0 || at >= attrs_.size() || !attrs_[at].data.layout_) return nullptr;
    return &attrs_[at].data;
}

Attribute* Model::attribute(Ref r) {
    // as_const picks the const overload; without it this method would call itself.
    return const_cast<Attribute*>(std::as_const(*this).attribute(r));
}

// Frees the values but not the place: addAttribute takes a new one at the end of the table each
// time. With `i` at 0 the entry no longer leads to any data.
void Model::releaseAttribute(Ref r) {
    Object& o = objects_[r];
    if (o.type != ObjType::Attribute) return;
    const auto at = static_cast<std::size_t>(o.i);
    if (at != 0 && at < attrs_.size()) {
        attrs_[at].data.release();
        attrs_[at].next = attrs_[at].last = 0;
    }
    o.i = 0;
}

// --- the values of an attribute

Attribute::Attribute(std::shared_ptr<const AttrLayout> layout, std::span<const std::uint32_t> keys)
    : layout_(std::move(layout)) {
    reserve(keys.size() * 4);
    // The count is set after reserve, which carries over keyBytes() bytes from the old store; at
    // that point no keys are there yet. The keys come first in the store and the values of the
    // rows follow them.
    keyCount_ = static_cast<std::uint32_t>(keys.size());
    if (!keys.empty()) std::memcpy(store(), keys.data(), keys.size() * 4);
}

Attribute::Attribute(const Attribute& other)
    : layout_(other.layout_), rows_(other.rows_), keyCount_(other.keyCount_) {
    const std::size_t bytes = other.keyBytes() + other.values_;
    reserve(bytes);
    if (bytes) std::memcpy(store(), other.store(), bytes);
    values_ = other.values_;
}

Attribute& Attribute::operator=(const Attribute& other) {
    // The copy is made in full before anything here is given up, so a failed allocation leaves
    // this attribute as it was.
    if (this != &other) *this = Attribute(other);
    return *this;
}

// Overwrites the store without freeing it, so the target must be new or just released. `room_`
// tells which form is in use: above kInline the bytes are on the heap and only the pointer moves,
// otherwise they are copied.
void Attribute::takeStore(Attribute& other) noexcept {
    rows_ = other.rows_;
    keyCount_ = other.keyCount_;
    values_ = other.values_;
    room_ = other.room_;
    if (room_ > kInline) {
        heap_ = other.heap_;
    } else {
        std::memcpy(inline_, other.inline_, kInline);
    }
    // The source falls back to its inline room, so its destructor does not free the heap block
    // that now belongs here.
    other.room_ = kInline;
    other.rows_ = other.keyCount_ = other.values_ = 0;
}

Attribute::Attribute(Attribute&& other) noexcept : layout_(std::move(other.layout_)) {
    takeStore(other);
}

Attribute& Attribute::operator=(Attribute&& other) noexcept {
    // Without this test release() would throw away the very values to be moved.
    if (this == &other) return *this;
    release();
    layout_ = std::move(other.layout_);
    takeStore(other);
    return *this;
}

Attribute::~Attribute() {
    release();
}

// Leaves an empty attribute that can be filled or released again, so the destructor may follow an
// earlier release.
void Attribute::release() {
    if (room_ > kInline) delete[] heap_;
    room_ = kInline;
    rows_ = keyCount_ = values_ = 0;
    layout_.reset();
}

void Attribute::reserve(std::size_t bytes) {
    if (bytes <= room_) return;
    // Room for the bytes, and as many again for the rows still to come.
    const std::size_t room = std::max(bytes, 2 * room_);
    auto* grown = new std::uint8_t[room];
    const std::size_t held = keyBytes() + values_;
    // The bytes in use are copied while `heap_` and `room_` still describe the old store; only
    // then is the old block freed and replaced.
    if (held) std::memcpy(grown, store(), held);
    if (room_ > kInline) delete[] heap_;
    heap_ = grown;
    room_ = room;
}

bool Attribute::hasKey(std::uint32_t key) const {
    for (const std::uint32_t k : keys())
        if (k == key) return true;
    return false;
}

// Bytes beyond the row size are cut off. `bytes` must not point into this attribute's own store,
// as reserve may free it before they are copied.
void Attribute::addRow(const std::uint8_t* bytes, std::size_t n) {
    // Only up to the last byte that is not zero; the zeros between the bytes kept before and
    // these are filled in.
    std::size_t used = std::min<std::size_t>(n, rowSize());
    // Skips trailing zeros eight bytes at a time and stops at the first group that has something
    // in it. The loop after it finds the exact end.
    for (std::uint64_t word = 0; used >= sizeof word; used -= sizeof word) {
        std::memcpy(&word, bytes + used - sizeof word, sizeof word);
        if (word) break;
    }
    while (used > 0 && bytes[used - 1] == 0) --used;
    if (used > 0) {
        const std::size_t start = static_cast<std::size_t>(rows_) * rowSize();
        // This has to come before store() is asked for, as growing moves the bytes.
        reserve(keyBytes() + start + used);
        std::uint8_t* values = store() + keyBytes();
        // With rows of 32 bytes, 10 bytes kept and a third row of 5 used bytes, `start` is 64:
        // bytes 10 to 63 are zeroed and `values_` becomes 69.
        std::memset(values + values_, 0, start - values_);
        std::memcpy(values + start, bytes, used);
        values_ = start + used;
    }
    // A row of zeros stores nothing and is only counted here.
    ++rows_;
}

// Answers only the stored part of a row; the rest counts as zeros. With 69 bytes kept and rows of
// 32, row 1 gives 32 bytes and row 2 gives 5. A row past the stored bytes gives null and 0.
std::pair<const std::uint8_t*, std::size_t> Attribute::kept(std::size_t row) const {
    const std::size_t start = row * rowSize();
    if (start >= values_) return {nullptr, 0};
    return {store() + keyBytes() + start, std::min<std::size_t>(rowSize(), values_ - start)};
}

void Attribute::copy(std::size_t row, std::size_t at, std::size_t n, std::uint8_t* out) const {
    const auto [bytes, size] = kept(row);
    // Clamping both ends to the stored part keeps the length from going below zero. With 5 bytes
    // stored, `at` 3 and `n` 4 copy 2 bytes and add 2 zeros; `at` 10 gives zeros only.
    const std::size_t from = std::min(at, size);
    const std::size_t some = std::min(at + n, size) - from;
    if (some) std::memcpy(out, bytes + from, some);
    std::memset(out + some, 0, n - some);
}

std::vector<std::uint8_t> Attribute::row(std::size_t row) const {
    std::vector<std::uint8_t> out(rowSize());
    copy(row, 0, out.size(), out.data());
    return out;
}

}  // namespace plat::host
