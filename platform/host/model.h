// The document model of the host stand-in.
//
// Every host thing the libraries can name (a primitive, a compound object, a layer, a group,
// an iterator, an attribute, a document) is an entry of one table of `Object`s; its 32-bit
// reference is its index in that table, so a lookup is one bounds check and one index.
// Reference 0 is never used: it means "none" or "failure" at the C interface.
//
// Geometry is stored in sheet coordinates (millimetres, degrees): the C interface maps what
// the caller passes through the current stack of local systems before it reaches the model.
// Texts are Windows-1251 bytes, as the libraries keep them.
//
// What lives where:
// - `Object`: the fixed-size part of every entry (kind, style, layer, owner, numbers).
// - `Extra`: the variable part (text, contents, text lines, spline points, macro parameters),
//   created only for the entries that need it.
// - the attribute table: the data of each attribute entry, and the chain of each object's
//   attributes.
// - `Document`: the top-level objects in drawing order, the layers, the styles, the view.
//
// This header is shared by the C interface, the recorder, the document files and the SVG
// writer; it only grows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/spatial_index.h"

namespace plat::host {

using Ref = std::uint32_t;

// Object type numbers, as the iterators and the type query answer them. 1, 2, 4, 5, 27, 29
// and 124 are the ones the libraries use; the others are this host's choice.
enum class ObjType : std::uint16_t {
    None = 0,  // also "all types" for an iterator
    Segment = 1,
    Circle = 2,
    Arc = 3,
    Text = 4,
    Point = 5,
    Paragraph = 6,
    Table = 7,
    Hatch = 8,
    Fill = 9,  // solid fill (lbColouring)
    Nurbs = 10,
    Macro = 27,
    Layer = 29,
    Group = 30,
    Attribute = 31,
    Iterator = 32,
    Array = 33,     // a host array handed to the caller (e.g. the types of an attribute library)
    Fragment = 34,  // a fragment definition of a document (lbGetFragmentDef)
    Document = 124,
};

const char* objTypeName(ObjType t);  // "seg", "circle", ... (the recorder's words)
bool isCompound(ObjType t);          // macro, table, hatch, fill, paragraph, nurbs
bool isDrawable(ObjType t);          // primitives and compounds

// `Object::form` for arcs: which call made it (the recorder writes the call's arguments).
enum ArcForm : std::uint8_t { ArcByAngleForm = 0, ArcByPointForm = 1 };

// `Object::flags` bits.
enum ObjFlag : std::uint8_t {
    Alive = 0x01,        // cleared when the object is deleted (the slot is never reused)
    Highlighted = 0x02,  // LightObj(obj, 1)
    Open = 0x04,         // a compound object between its opening call and EndObj()
    Temporary = 0x08,    // drawn while a temporary group was open: not part of the document
};

// The numbers of each kind of object, in sheet coordinates:
//   Segment   v = {x1, y1, x2, y2}
//   Circle    v = {xc, yc, r}
//   Arc       by angle: v = {xc, yc, r, angle1, angle2}; by point: v = {xc, yc, r, x1, y1, x2, y2};
//             i = direction (1 counter-clockwise, -1 clockwise)
//   Text      v = {x, y, angle, height, narrowing}; i = flags; style = text style; Extra::text
//   Point     v = {x, y}; style = point style
//   Macro     i = the argument of Macro(kind)
//   Hatch     v = {angle, step, a, b, c} (the last three arguments); style = hatch style
//   Fill      i = colour (Windows colour value 0x00BBGGRR)
//   Paragraph v = {x, y, angle}; style = text style; Extra::record = the 50-byte record
//   Nurbs     i = degree; v = {second, third argument}; Extra::nurbs
//   Layer     i = layer number; style = state; Extra::text = name
//   Group     i = kind (1 temporary); Extra::children = members
//   Attribute parent = the object it is attached to; i = the place of its data in the model's
//             attribute table (Model::attribute)
//   Iterator  Extra::children = the objects it walks; i = position
//   Document  doc = itself; its `Document` is found with Model::document(ref)
//   Array     Extra::record = the items one after another, i = item size
//   Fragment  Extra::text = the fragment file's path; Extra::lines[0].text = the insertion
//             name; i = 1 for an external reference
// `style` of a primitive is its line style 1..11.
inline constexpr std::uint16_t kCurrentLayer = 0xFFFF;  // Model::add: "the current layer"
// Compound objects hold compound objects at most this many levels deep (a top-level object is
// at level 1): every walk through the contents, written recursively, stays within it.
inline constexpr std::size_t kMaxNesting = 100;

struct Object {
    std::array<double, 7> v{};
    ObjType type = ObjType::None;
    std::uint16_t style = 0;
    std::uint16_t layer = kCurrentLayer;  // layer number the object lies on
    std::uint8_t form = 0;
    std::uint8_t flags = 0;
    std::int32_t i = 0;
    Ref parent = 0;         // enclosing compound object (or owner of an attribute); 0 = top level
    Ref doc = 0;            // document the object belongs to
    std::uint32_t aux = 0;  // index into the model's extras (0 = none)

    bool alive() const { return flags & Alive; }
};

// One line of a paragraph: TextLine(flags, a, b, text). `b` is passed as a pointer to an
// integer (0 = none); its value is kept.
struct TextLine {
    std::uint32_t flags = 0;
    std::int32_t a = 0;
    bool hasB = false;
    std::int32_t b = 0;
    std::string text;
};

struct NurbsPoint {
    double x = 0, y = 0, weight = 1.0;
};

// The macro parameters stored on an object, with every argument of the storing call.
struct MacroParams {
    std::vector<std::uint8_t> block;
    std::string libraryFile;  // e.g. "ORVW\orvw.mqx"
    std::string libraryName;  // e.g. the library's title
    std::uint32_t elementId = 0;
    std::int32_t mode = 0;
};

// One column of an attribute type or of an attribute.
struct AttrColumn {
    std::string name;
    std::uint32_t width = 0;  // bytes
    bool operator==(const AttrColumn&) const = default;
};

// What an attribute's type says of it, as the host's attribute table keeps it: the type number,
// the attribute-type library it was created with and the columns. Every attribute of the same
// type, library and columns shares one (`Model::attrLayout`).
struct AttrLayout {
    std::uint32_t type = 0;
    std::string library;  // path of the attribute-type library, as the creating call gave it
    std::vector<AttrColumn> columns;
    std::uint32_t rowSize = 0;  // the columns' widths added up: the size of a row
};

// An attribute attached to an object: its layout, its keys and its rows. A row is the record:
// the columns' bytes one after another. The attribute holds only its values: the rows one after
// another, without the zero bytes that end the last (most of a hot point's record is zeros).
// The keys and the values share one store, within the attribute itself while they are few (a
// hot point's key and its kept bytes), on the heap beyond.
class Attribute {
  public:
    Attribute(std::shared_ptr<const AttrLayout> layout, std::span<const std::uint32_t> keys);
    Attribute(const Attribute& other);
    Attribute& operator=(const Attribute& other);
    Attribute(Attribute&& other) noexcept;
    Attribute& operator=(Attribute&& other) noexcept;
    ~Attribute();

    const AttrLayout& layout() const { return *layout_; }
    const std::shared_ptr<const AttrLayout>& sharedLayout() const { return layout_; }
    std::uint32_t type() const { return layout_->type; }
    const std::string& library() const { return layout_->library; }
    const std::vector<AttrColumn>& columns() const { return layout_->columns; }
    std::uint32_t rowSize() const { return layout_->rowSize; }

    std::span<const std::uint32_t> keys() const {
        return {reinterpret_cast<const std::uint32_t*>(store()), keyCount_};
    }
    bool hasKey(std::uint32_t key) const;

    std::size_t rowCount() const { return rows_; }
    // Appends a row of rowSize() bytes.
    void addRow(const std::uint8_t* bytes) { addRow(bytes, rowSize()); }
    // Appends a row of its first `n` bytes (n <= rowSize()), zeros after them.
    void addRow(const std::uint8_t* bytes, std::size_t n);
    // The kept part of a row: its first bytes; the rest of its rowSize() bytes are zeros.
    std::pair<const std::uint8_t*, std::size_t> kept(std::size_t row) const;
    // Copies `n` bytes of a row from its byte `at` (at + n <= rowSize()) to `out`.
    void copy(std::size_t row, std::size_t at, std::size_t n, std::uint8_t* out) const;
    // A whole row.
    std::vector<std::uint8_t> row(std::size_t row) const;

  private:
    friend class Model;
    // An empty slot of the model's attribute table: no layout, nothing held.
    Attribute() = default;
    static constexpr std::size_t kInline = 24;
    const std::uint8_t* store() const { return room_ > kInline ? heap_ : inline_; }
    std::uint8_t* store() { return room_ > kInline ? heap_ : inline_; }
    std::size_t keyBytes() const { return std::size_t{keyCount_} * 4; }
    // Room for `bytes` bytes of keys and values, those held kept.
    void reserve(std::size_t bytes);
    void release();
    // Takes over the store of `other`, which is left empty; this one holds nothing before.
    void takeStore(Attribute& other) noexcept;

    std::shared_ptr<const AttrLayout> layout_;
    std::uint32_t rows_ = 0;
    std::uint32_t keyCount_ = 0;
    std::size_t values_ = 0;      // the bytes of values held
    std::size_t room_ = kInline;  // the bytes the store holds: within up to kInline
    union {
        alignas(8) std::uint8_t inline_[kInline];
        std::uint8_t* heap_;
    };
};

// The variable part of an object.
struct Extra {
    std::string text;                  // text of a Text, name of a Layer
    std::vector<Ref> children;         // contents of a compound, members of a group, iterator list
    std::vector<TextLine> lines;       // Paragraph
    std::vector<NurbsPoint> nurbs;     // Nurbs
    std::vector<std::uint8_t> record;  // Paragraph: the record as passed; Array: the items
    std::unique_ptr<MacroParams> macroParams;
};

// Line style: what GetStyleParam(1, n, ...) answers and the SVG writer draws.
struct LineStyle {
    std::string name;            // Windows-1251
    double weight = 0.25;        // mm
    std::vector<double> dashes;  // dash, gap, dash, gap ... in mm; empty = solid
    std::uint32_t colour = 0;    // 0x00BBGGRR
    bool wavy = false;
};

// Text style: the 328-byte record of the host, kept as it was added. Field offsets:
// height f64 @128, narrowing f64 @136, fontName char[128] @152, colour u32 @280, align u8 @284,
// bold/italic/underline u8 @285..287, indents f64 @296 (above) @304 (below) @312 (left)
// @320 (right); title char[128] @0.
struct TextStyle {
    static constexpr std::size_t kSize = 328;
    std::array<std::uint8_t, kSize> record{};
    double height() const;
    double narrowing() const;
    std::string fontName() const;
    void setHeight(double h);
    void setNarrowing(double n);
    void setFontName(std::string_view name);
};

enum class DocType : std::uint8_t {
    Sheet = 1,     // graphic sheet
    Assembly = 2,  // graphic assembly drawing
    Fragment = 3,
    Text = 4,  // not graphic
    Spreadsheet = 5,
    Product = 6,  // an assembly of a product (.mqg): its documents and its name, not graphic
};

// Layer states.
enum LayerState : std::uint16_t { LayerOff = 0, LayerFrozen = 1, LayerOn = 2, LayerCurrent = 3 };

struct View {
    double cx = 0, cy = 0;             // sheet point at the view's centre
    double scale = 1.0;                // view units per millimetre
    double width = 800, height = 600;  // view size in view units (pixels)
};

// One object of a document's selection set, under the entry number the host gave it.
struct SelectionEntry {
    std::uint32_t entry = 0;
    Ref object = 0;
};

// One line of a column of a sheet's title block: its text items, in order.
struct StampLine {
    std::int32_t column =
        0;  // the title block's column number (1 the name, 2 the designation, ...)
    std::vector<std::string> items;  // Windows-1251 texts
};

struct Document {
    Ref ref = 0;
    DocType type = DocType::Sheet;
    std::string path;                   // Windows-1251 file name (may be empty: not saved yet)
    std::string comment;                // e.g. the assembly name
    std::string title;                  // the text after the comment in the document record
    std::vector<Ref> objects;           // top-level objects in drawing order (deleted ones removed)
    std::vector<Ref> layers;            // layer entries in creation order
    std::vector<LineStyle> lineStyles;  // [0] unused; 1..11 the system styles, then added ones
    std::vector<TextStyle> textStyles;  // [0] the default text style, then added ones
    View view;
    bool modified = false;
    // The objects the person selected (top-level drawn objects), in order of selection.
    std::vector<SelectionEntry> selection;
    // The title block's lines, column by column in the order they were given; a document
    // without lines has no title block.
    std::vector<StampLine> stamp;
};

// Where new objects go: set by the C interface's open-object stack and groups.
struct Placement {
    Ref doc = 0;
    Ref parent = 0;          // innermost open compound, 0 = top level
    bool temporary = false;  // goes into the open temporary group, not the document
};

// A document as it stood at one moment: its record and every entry that belongs to it (objects
// with their contents and attributes, layers), with their data. Restoring it brings deleted
// entries back under their old references and drops what was made since.
struct DocumentSnapshot {
    Ref doc = 0;
    Document document;
    std::vector<std::pair<Ref, Object>> entries;
    std::vector<std::unique_ptr<Extra>> extras;  // parallel to `entries`; null when none
    // The data of the attribute entries: the place of the entry in `entries`, and the data.
    std::vector<std::pair<std::size_t, Attribute>> attributes;
    // Every attribute entry, each object's in the order they are attached to it.
    std::vector<Ref> attributeOrder;
};

// The table of entries: blocks of a fixed number of entries that never move, so that growing
// the table copies nothing and holds no room beyond its last block. An entry is made in its
// block's room when it is appended (an Object is plain data: nothing to undo when it goes).
class EntryTable {
  public:
    static constexpr std::size_t kBlock = 1024;
    static_assert(std::is_trivially_destructible_v<Object> && std::is_trivially_copyable_v<Object>);

    Object& operator[](Ref r) { return blocks_[r / kBlock].get()[r % kBlock]; }
    const Object& operator[](Ref r) const { return blocks_[r / kBlock].get()[r % kBlock]; }
    std::size_t size() const { return size_; }
    Object& push_back(const Object& o) {
        if (size_ % kBlock == 0) addBlock();
        Object* slot = new (blocks_.back().get() + size_ % kBlock) Object(o);
        ++size_;
        return *slot;
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
    }
    // Room in the list of blocks for `n` entries.
    void reserve(std::size_t n) { blocks_.reserve(n / kBlock + 1); }

  private:
    struct Release {
        void operator()(Object* block) const { ::operator delete(block); }
    };
    void addBlock() {
        std::unique_ptr<Object, Release> block(
            static_cast<Object*>(::operator new(kBlock * sizeof(Object))));
        blocks_.push_back(std::move(block));
    }
    std::vector<std::unique_ptr<Object, Release>> blocks_;
    std::size_t size_ = 0;
};

class Model {
  public:
    Model();
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Drops every document and object (tests start from a clean host).
    void reset();

    // --- references
    bool exists(Ref r) const { return r != 0 && r < objects_.size() && objects_[r].alive(); }
    bool exists(Ref r, ObjType t) const { return exists(r) && objects_[r].type == t; }
    // An object handed out for change is marked for the spatial index and the change notes, as
    // is one whose variable part is.
    Object& obj(Ref r) {
        touch(r);
        return objects_[r];
    }
    const Object& obj(Ref r) const { return objects_[r]; }
    // The variable part, created on first use.
    Extra& extra(Ref r);
    // The variable part or nullptr when the object has none.
    const Extra* findExtra(Ref r) const;
    Extra* findExtra(Ref r);
    // Contents of a compound, members of a group; empty when none.
    const std::vector<Ref>& children(Ref r) const;
    std::size_t objectCount() const { return objects_.size(); }  // table size, including deleted
    void reserve(std::size_t n) { objects_.reserve(n); }

    // --- documents
    // Creates a document with the system layer 0 current and the system styles; makes it
    // current when `makeCurrent`.
    Ref newDocument(DocType type, std::string path, bool makeCurrent = true);
    Ref currentDocument() const { return current_; }
    bool setCurrentDocument(Ref doc);
    // The document of reference `doc` (0 = the current one), nullptr when none.
    Document* document(Ref doc = 0);
    const Document* document(Ref doc = 0) const;
    // Deletes the document and everything in it; the next open document becomes current.
    bool closeDocument(Ref doc);
    std::vector<Ref> documents() const;  // in order of creation

    // --- layers
    Ref findLayer(Ref doc, std::uint16_t number) const;
    Ref findLayerByName(Ref doc, std::string_view name) const;
    Ref currentLayer(Ref doc) const;  // the layer in state 3
    // Creates a layer (state 2 unless `state` says otherwise); 0 when the number is taken.
    Ref addLayer(Ref doc, std::uint16_t number, std::string name, std::uint16_t state = LayerOn);
    // Sets a layer's state; making one current demotes the previously current one to state 2.
    void setLayerState(Ref layer, std::uint16_t state);

    // --- objects
    // Appends a new entry of `proto` (its geometry already in sheet coordinates) where `at`
    // says: into the contents of `at.parent`, or the document's top level, or (temporary) only
    // into the open groups. The layer is the document's current layer unless `proto.layer`
    // is non-zero. Adds it to every open group. Answers its reference.
    Ref add(const Object& proto, const Placement& at);
    // Appends an entry that is no drawing (iterator, attribute, group, array): it joins no
    // document list and no group.
    Ref addEntry(const Object& proto);
    // Attaches an attribute to an object (after its others) as an entry of the object's
    // document; answers the entry.
    Ref addAttribute(Ref owner, Attribute attribute);
    Ref addAttribute(Ref owner, std::unique_ptr<Attribute> attribute);
    // Attaches an attribute whose data comes later (setAttribute); until then the entry holds
    // none.
    Ref addAttribute(Ref owner);
    void setAttribute(Ref entry, Attribute attribute);
    // The data of an attribute entry; nullptr for any other reference, or one without data.
    const Attribute* attribute(Ref r) const;
    Attribute* attribute(Ref r);
    // The attributes attached to an object, in order of creation (attaching one more while
    // walking them is fine; deleting one is not).
    class AttributeChain {
      public:
        class iterator {
          public:
            using value_type = Ref;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(const Model* m, Ref at) : m_(m), at_(at) {}
            Ref operator*() const { return at_; }
            iterator& operator++() {
                at_ = m_->nextAttribute(at_);
                return *this;
            }
            iterator operator++(int) {
                iterator was = *this;
                ++*this;
                return was;
            }
            bool operator==(const iterator& o) const { return at_ == o.at_; }

          private:
            const Model* m_ = nullptr;
            Ref at_ = 0;
        };
        AttributeChain(const Model* m, Ref first) : m_(m), first_(first) {}
        iterator begin() const { return {m_, first_}; }
        iterator end() const { return {m_, 0}; }
        bool empty() const { return first_ == 0; }

      private:
        const Model* m_;
        Ref first_;
    };
    AttributeChain attributesOf(Ref owner) const { return {this, firstAttributeOf(owner)}; }
    // Deletes an object with its contents and attributes; it leaves its parent's contents,
    // its document's list and every group.
    void remove(Ref r);
    // Moves an existing drawable into the contents of a macro (or the top level: parent 0);
    // false when the contents would lie deeper than kMaxNesting.
    bool reparent(Ref r, Ref newParent);
    // The level of an object: 1 at the top level, one more in each compound around it.
    std::size_t levelOf(Ref r) const;
    // The levels an object takes with its contents: 1 for a primitive.
    std::size_t heightOf(Ref r) const;

    // --- the selection set of each document
    // Selects (`on`) or unselects a top-level drawn object of a document; false for anything
    // else (a temporary object, the contents of a compound, no object). An object selected
    // again keeps its entry. An object leaves the selection when it is deleted or put into a
    // compound object.
    bool selectObject(Ref r, bool on);
    // The selection entry of a selected object (never 0), 0 when it is not selected.
    std::uint32_t selectionEntry(Ref r) const;
    // Takes the entry out of its document's selection; false when no document holds it.
    bool unselect(std::uint32_t entry);

    // --- the state of a document, for undoing an edit
    DocumentSnapshot snapshot(Ref doc) const;
    // Puts the document back as `shot` holds it; false when the document is gone.
    bool restore(const DocumentSnapshot& shot);
    // The state each document was kept in before an edit, under a number of its own.
    struct KeptState {
        std::uint32_t number = 0;
        DocumentSnapshot shot;
    };
    std::map<Ref, KeptState>& keptStates() { return kept_; }
    // The number of the next state kept: numbered from 1 after each reset, as references are,
    // so that a log of calls played again after a reset names the states it kept.
    std::uint32_t nextKeptNumber() { return ++lastKeptNumber_; }

    // --- groups being collected (NewGroup .. EndGroup)
    std::vector<Ref>& openGroups() { return openGroups_; }

    // --- searching by place
    // The top-level objects of document `doc` whose extent meets `box` (sheet coordinates), and
    // perhaps a few more, in the order of the document's list: the candidates of a search that
    // tests each object exactly.
    std::vector<Ref> near(Ref doc, const IndexBox& box) const {
        return index_.near(*this, doc, box);
    }
    // What the index holds of the top-level objects: the objects changed since the last search
    // are filed at the next, and ordered along their document's list when the order is asked.
    SpatialIndex::Held indexHeld() const { return index_.held(); }

    // --- what changed, for a reader that keeps something of a document up to date
    // From the first time changes are taken, the model notes every entry it makes, hands out for
    // change (as `obj` and `extra` do) or deletes, each once until they are taken, and every
    // document whose list of objects it replaced as a whole (restored, closed). The notes follow
    // one reader: `takeChanges` answers what was noted since that reader last took them, and
    // `everything` when there is nothing it can go by (the first take, another reader took the
    // notes in between, or the model was reset): the reader then looks at the documents whole.
    struct Changes {
        std::vector<Ref> touched;    // in the order they were first noted
        std::vector<Ref> documents;  // documents whose lists were replaced as a whole
        bool everything = false;
    };
    Changes takeChanges(std::uint64_t reader);
    // The place of a top-level object in its document's list, as a number that grows along the
    // list (an object appended later gets a greater one); 0 when it is in no list of `doc`.
    std::uint64_t listOrder(Ref doc, Ref r) const { return index_.order(*this, doc, r); }

    // --- attribute types loaded from attribute-type libraries
    struct AttrType {
        std::uint32_t number = 0;
        std::string name;  // Windows-1251
        std::string kind;  // "record" or "table"
        std::vector<AttrColumn> columns;
    };
    struct AttrLibrary {
        std::string path;  // as asked for (Windows-1251)
        std::vector<AttrType> types;
    };
    // Loads (once) and answers the library of that path, nullptr when it cannot be read.
    const AttrLibrary* attrLibrary(const std::string& path);
    // Finds an attribute type by number in any loaded library.
    const AttrType* attrType(std::uint32_t number) const;

    // --- the attribute table: each layout of attributes once
    // The layout of that type, library and columns that every such attribute shares.
    std::shared_ptr<const AttrLayout> attrLayout(std::uint32_t type, std::string_view library,
                                                 std::span<const AttrColumn> columns);

  private:
    // Marks an entry that was made, handed out for change or deleted.
    void touch(Ref r) {
        index_.touch(r);
        if (notes_.following) notes_.note(r);
    }
    // A document whose list was replaced as a whole.
    void documentReset(Ref doc);
    // Every entry that belongs to the document: its top-level objects with their contents and
    // attributes, and its layers.
    std::vector<Ref> entriesOf(const Document& d) const;
    void unlink(Ref r);
    void removeTree(Ref r);
    EntryTable objects_;
    std::vector<std::unique_ptr<Extra>> extras_;
    // The data of attribute entries, at the place each entry's `i` names; a deleted
    // attribute's place stays, empty, as its entry does. A deque: places never move. The
    // attributes of an object are a chain from its first (firstAttribute_) through `next`; the
    // first of a chain knows its last, where the next one attached joins.
    struct AttrSlot {
        explicit AttrSlot(Attribute a) : data(std::move(a)) {}
        Attribute data;
        Ref next = 0;
        Ref last = 0;
    };
    std::deque<AttrSlot> attrs_;
    std::vector<Ref> firstAttribute_;  // by the object's reference; 0: it has none
    Ref firstAttributeOf(Ref owner) const {
        return owner < firstAttribute_.size() ? firstAttribute_[owner] : 0;
    }
    AttrSlot& slotOf(Ref a) { return attrs_[static_cast<std::size_t>(objects_[a].i)]; }
    Ref nextAttribute(Ref a) const {
        const auto at = static_cast<std::size_t>(objects_[a].i);
        return at < attrs_.size() ? attrs_[at].next : 0;
    }
    void chainAttribute(Ref owner, Ref a);
    void unchainAttribute(Ref owner, Ref a);
    // Forgets the chain of an object's attributes (it goes, or gets its chain anew).
    void forgetAttributes(Ref owner) {
        if (owner < firstAttribute_.size()) firstAttribute_[owner] = 0;
    }
    // Lets go of the data of an attribute entry.
    void releaseAttribute(Ref r);
    std::vector<std::unique_ptr<Document>> docs_;
    std::vector<std::unique_ptr<AttrLibrary>> attrLibs_;
    struct LayoutOrder {
        using is_transparent = void;
        struct Key {
            std::uint32_t type;
            std::string_view library;
            std::span<const AttrColumn> columns;
        };
        static Key key(const Key& k) { return k; }
        static Key key(const std::shared_ptr<const AttrLayout>& l) {
            return {l->type, l->library, l->columns};
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return less(key(a), key(b));
        }
        static bool less(const Key& a, const Key& b);
    };
    std::set<std::shared_ptr<const AttrLayout>, LayoutOrder> attrLayouts_;
    std::vector<Ref> openGroups_;
    std::vector<Ref> groups_;  // every live group entry, so a deleted object leaves them
    std::map<Ref, KeptState> kept_;
    std::uint32_t lastKeptNumber_ = 0;
    std::uint32_t lastSelectionEntry_ = 0;
    Ref current_ = 0;
    mutable SpatialIndex index_;
    // The change notes of the reader that took them last.
    struct ChangeNotes {
        bool following = false;
        bool everything = true;
        std::uint64_t reader = 0;
        std::vector<bool> marked;
        Changes changes;
        void note(Ref r) {
            if (r >= marked.size()) marked.resize(r + 1 + r / 2, false);
            if (marked[r]) return;
            marked[r] = true;
            changes.touched.push_back(r);
        }
    };
    ChangeNotes notes_;
};

// The one host of the process.
Model& model();

// The system line styles 1..11 (names in Windows-1251, weights, dash patterns, colours).
const std::vector<LineStyle>& systemLineStyles();

}  // namespace plat::host
