// The document model: the table of entries, documents, layers and where new objects go.
#include "host/model.h"

#include <algorithm>
#include <cstring>

#include "text/text.h"

namespace plat::host {

namespace {

// children() answers a reference, so an object without an extra needs an empty list that outlives
// the call.
const std::vector<Ref> kNoChildren;

// Removes the last occurrence of `r` and does nothing when it is not listed. A reverse iterator's
// base() is the element after the one it stands for, hence the step with std::next before the
// erase.
void eraseRef(std::vector<Ref>& list, Ref r) {
    // Objects are usually deleted soon after they were drawn: search from the end.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it == r) {
            list.erase(std::next(it).base());
            return;
        }
    }
}

// The style each new document starts with, as entry 0 of its text styles. The name is cut to 127
// bytes, so it ends before byte 127, the last one ahead of the height at offset 128.
TextStyle defaultTextStyle() {
    TextStyle s;
    const std::string title = text::cp("Стандартный");
    std::memcpy(s.record.data(), title.data(), std::min<std::size_t>(title.size(), 127));
    s.setHeight(5.0);
    s.setNarrowing(1.0);
    s.setFontName("GOST type A");
    return s;
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can report a type added
// without a name here. None and values outside the enum answer "none".
const char* objTypeName(ObjType t) {
    switch (t) {
        case ObjType::Segment:
            return "seg";
        case ObjType::Circle:
            return "circle";
        case ObjType::Arc:
            return "arc";
        case ObjType::Text:
            return "text";
        case ObjType::Point:
            return "point";
        case ObjType::Paragraph:
            return "paragraph";
        case ObjType::Table:
            return "table";
        case ObjType::Hatch:
            return "hatch";
        case ObjType::Fill:
            return "fill";
        case ObjType::Nurbs:
            return "nurbs";
        case ObjType::Macro:
            return "macro";
        case ObjType::Layer:
            return "layer";
        case ObjType::Group:
            return "group";
        case ObjType::Attribute:
            return "attr";
        case ObjType::Iterator:
            return "iterator";
        case ObjType::Array:
            return "array";
        case ObjType::Fragment:
            return "fragment";
        case ObjType::Document:
            return "document";
        case ObjType::None:
            break;
    }
    return "none";
}

// The types that may be a parent: reparent() accepts no other, and removeTree() and heightOf()
// descend through the children of these types alone. A group also keeps children but does not own
// them, so it is left out.
bool isCompound(ObjType t) {
    switch (t) {
        case ObjType::Macro:
        case ObjType::Table:
        case ObjType::Hatch:
        case ObjType::Fill:
        case ObjType::Paragraph:
        case ObjType::Nurbs:
            return true;
        default:
            return false;
    }
}

// The types that can stand at the top level of a document, be selected or be moved by reparent().
// Layers, groups and attributes are entries too, but fail this test.
bool isDrawable(ObjType t) {
    switch (t) {
        case ObjType::Segment:
        case ObjType::Circle:
        case ObjType::Arc:
        case ObjType::Text:
        case ObjType::Point:
            return true;
        default:
            return isCompound(t);
    }
}

Model::Model() {
    reset();
}
Model::~Model() = default;

// Empties the model. A reference is an index into the entry table and an `aux` is an index into
// the extras, so both tables get a dummy at index 0 to let 0 mean none. The first real entry
// therefore gets reference 1.
void Model::reset() {
    objects_.clear();
    objects_.push_back(Object{});  // reference 0 is never an object
    extras_.clear();
    extras_.emplace_back();  // extra index 0 means "none"
    attrs_.clear();
    firstAttribute_.clear();
    docs_.clear();
    attrLibs_.clear();
    attrLayouts_.clear();
    openGroups_.clear();
    groups_.clear();
    kept_.clear();
    lastKeptNumber_ = 0;
    lastSelectionEntry_ = 0;
    current_ = 0;
    index_.clear();
    // A reader goes by nothing it kept of the entries that were: they are gone.
    notes_.marked.clear();
    // With `everything` set, the next takeChanges() tells its reader to start afresh, whichever
    // reader it is.
    notes_.changes = {};
    notes_.everything = true;
}

// The index drops what it holds of the document at once. The reader learns of it only through the
// notes, which are kept from the first takeChanges() on.
void Model::documentReset(Ref doc) {
    index_.resetDocument(doc);
    if (notes_.following) notes_.changes.documents.push_back(doc);
}

// Hands over the changes noted since the last call and starts a new list. There is one list, not
// one for each reader: when another reader calls than the last time, part of the changes may have
// gone to the other, so it is told that everything changed.
Model::Changes Model::takeChanges(std::uint64_t reader) {
    notes_.following = true;
    if (reader != notes_.reader) {
        notes_.reader = reader;
        notes_.everything = true;
    }
    Changes taken = std::move(notes_.changes);
    taken.everything = notes_.everything;
    notes_.changes = {};
    notes_.everything = false;
    // Clearing the marks lets a later change of the same object be noted again.
    for (Ref r : taken.touched) notes_.marked[r] = false;
    return taken;
}

// Makes the extra on first use. As the caller gets it for writing, the object is noted as changed
// even if nothing is written; code that only reads should use the const findExtra().
Extra& Model::extra(Ref r) {
    touch(r);
    Object& o = objects_[r];
    if (o.aux == 0) {
        o.aux = static_cast<std::uint32_t>(extras_.size());
        extras_.push_back(std::make_unique<Extra>());
    }
    return *extras_[o.aux];
}

const Extra* Model::findExtra(Ref r) const {
    if (r == 0 || r >= objects_.size() || objects_[r].aux == 0) return nullptr;
    return extras_[objects_[r].aux].get();
}

// Unlike the const overload, this one notes the object as changed, because the caller may write
// through the pointer. It never makes an extra: null means there is none.
Extra* Model::findExtra(Ref r) {
    if (r == 0 || r >= objects_.size() || objects_[r].aux == 0) return nullptr;
    touch(r);
    return extras_[objects_[r].aux].get();
}

const std::vector<Ref>& Model::children(Ref r) const {
    const Extra* e = findExtra(r);
    return e ? e->children : kNoChildren;
}

// --- documents

Ref Model::newDocument(DocType type, std::string path, bool makeCurrent) {
    Object o;
    o.type = ObjType::Document;
    Ref r = addEntry(o);
    objects_[r].doc = r;
    auto d = std::make_unique<Document>();
    d->ref = r;
    d->type = type;
    d->path = std::move(path);
    d->lineStyles = systemLineStyles();
    d->textStyles.push_back(defaultTextStyle());
    // The document must be in the list before addLayer(), which looks it up by its reference.
    docs_.push_back(std::move(d));
    addLayer(r, 0, "0", LayerCurrent);
    if (makeCurrent || current_ == 0) current_ = r;
    return r;
}

bool Model::setCurrentDocument(Ref doc) {
    // document(0) finds the current document, so 0 has to be refused separately.
    if (!document(doc) || doc == 0) return false;
    current_ = doc;
    return true;
}

// The lookup behind the rule that 0 means the current document. Null when no document is open or
// the reference is not an open one.
Document* Model::document(Ref doc) {
    if (doc == 0) doc = current_;
    if (doc == 0) return nullptr;
    for (auto& d : docs_)
        if (d->ref == doc) return d.get();
    return nullptr;
}

const Document* Model::document(Ref doc) const {
    return const_cast<Model*>(this)->document(doc);
}

// Ends every entry that belongs to the document, then the document itself. Entries stay in the
// table with their flags cleared, so the references of other documents' objects do not shift.
bool Model::closeDocument(Ref doc) {
    if (doc == 0) doc = current_;
    auto it =
        std::find_if(docs_.begin(), docs_.end(), [&](const auto& d) { return d->ref == doc; });
    if (it == docs_.end()) return false;
    kept_.erase(doc);
    for (Ref r = 1; r < objects_.size(); ++r) {
        Object& o = objects_[r];
        if (o.alive() && o.doc == doc && r != doc) {
            o.flags = 0;
            if (o.aux) extras_[o.aux].reset();
            releaseAttribute(r);
            forgetAttributes(r);
        }
    }
    // Groups are filtered after the loop, since only then are the flags of this document's groups
    // cleared.
    std::erase_if(groups_, [&](Ref g) { return !objects_[g].alive(); });
    std::erase_if(openGroups_, [&](Ref g) { return !objects_[g].alive(); });
    objects_[doc].flags = 0;
    documentReset(doc);
    docs_.erase(it);
    // The document opened last among those left becomes current, or none when this was the only
    // one.
    if (current_ == doc) current_ = docs_.empty() ? 0 : docs_.back()->ref;
    return true;
}

std::vector<Ref> Model::documents() const {
    std::vector<Ref> out;
    for (const auto& d : docs_) out.push_back(d->ref);
    return out;
}

// --- layers

Ref Model::findLayer(Ref doc, std::uint16_t number) const {
    const Document* d = document(doc);
    if (!d) return 0;
    for (Ref l : d->layers)
        if (objects_[l].i == number) return l;
    return 0;
}

Ref Model::findLayerByName(Ref doc, std::string_view name) const {
    const Document* d = document(doc);
    if (!d) return 0;
    for (Ref l : d->layers)
        if (findExtra(l)->text == name) return l;
    return 0;
}

// The answer is 0 when no layer has the current state, for instance after setLayerState() turned
// the current one off; add() then files new objects under layer number 0.
Ref Model::currentLayer(Ref doc) const {
    const Document* d = document(doc);
    if (!d) return 0;
    for (Ref l : d->layers)
        if (objects_[l].style == LayerCurrent) return l;
    return 0;
}

// Fails with 0 when the number is taken or is kCurrentLayer, which add() reads as a request for
// the current layer and so cannot number a real one.
Ref Model::addLayer(Ref doc, std::uint16_t number, std::string name, std::uint16_t state) {
    Document* d = document(doc);
    if (!d || number == kCurrentLayer || findLayer(d->ref, number)) return 0;
    Object o;
    o.type = ObjType::Layer;
    o.i = number;
    o.layer = number;
    o.style = LayerOn;
    Ref r = addEntry(o);
    objects_[r].doc = d->ref;
    extra(r).text = std::move(name);
    d->layers.push_back(r);
    // The state goes through setLayerState() so that a layer added as current takes that state
    // from the one that had it.
    setLayerState(r, state);
    return r;
}

// Keeps at most one current layer in a document: the former one falls back to on before the new
// one takes over.
void Model::setLayerState(Ref layer, std::uint16_t state) {
    Object& l = objects_[layer];
    if (state == LayerCurrent) {
        Ref cur = currentLayer(l.doc);
        if (cur && cur != layer) objects_[cur].style = LayerOn;
    }
    l.style = state;
}

// --- objects

Ref Model::addEntry(const Object& proto) {
    // The new reference is the index the entry is about to get, so it must be read before the
    // push.
    Ref r = static_cast<Ref>(objects_.size());
    Object& o = objects_.push_back(proto);
    touch(r);
    o.flags |= Alive;
    o.aux = 0;
    if (o.type == ObjType::Group) groups_.push_back(r);
    return r;
}

// Adds an object at one of three places: in a compound (`parent`), loose as a temporary object, or
// at the top level of its document. With `doc` 0 it belongs to the current document.
Ref Model::add(const Object& proto, const Placement& at) {
    Ref docRef = at.doc ? at.doc : current_;
    Ref r = static_cast<Ref>(objects_.size());
    Object& o = objects_.push_back(proto);
    // The index files an object by its top-level one: the contents of a compound are found
    // through the compound, which the change of its contents marks below.
    if (!at.parent) touch(r);
    // `proto` may be a copy of an existing object. Its temporary flag is dropped, as the new place
    // decides that, and `aux` is zeroed so that two objects never share one extra.
    o.flags = static_cast<std::uint8_t>((proto.flags & ~(Alive | Temporary)) | Alive);
    o.aux = 0;
    o.doc = docRef;
    o.parent = at.parent;
    // The marker is replaced by a real number now, so the object stays on that layer when another
    // becomes current later.
    if (o.layer == kCurrentLayer) {
        Ref cur = currentLayer(docRef);
        o.layer = cur ? static_cast<std::uint16_t>(objects_[cur].i) : 0;
    }
    if (at.parent) {
        // Contents of a temporary compound are temporary as well, at any depth, because each level
        // takes the flag from its parent.
        if (objects_[at.parent].flags & Temporary) o.flags |= Temporary;
        std::vector<Ref>& contents = extra(at.parent).children;
        // The least room the heap gives holds six references: a symbol's contents mostly fit
        // in it, with no room made again as it grows.
        if (contents.capacity() == 0) contents.reserve(6);
        contents.push_back(r);
        return r;
    }
    if (at.temporary) {
        o.flags |= Temporary;
    } else if (Document* d = document(docRef)) {
        d->objects.push_back(r);
        d->modified = true;
    }
    // Only objects without a parent get here. A compound's contents belong to a group through the
    // compound, and every open group collects the object, not just the innermost.
    for (Ref g : openGroups_) extra(g).children.push_back(r);
    return r;
}

// Takes the object out of whatever lists it, without ending it: reparent() links it again
// elsewhere, remove() goes on to removeTree().
void Model::unlink(Ref r) {
    Object& o = objects_[r];
    if (o.type == ObjType::Attribute) {
        unchainAttribute(o.parent, r);
    } else if (o.parent) {
        if (Extra* e = findExtra(o.parent)) eraseRef(e->children, r);
    } else if (Document* d = document(o.doc); d && isDrawable(o.type) && !(o.flags & Temporary)) {
        // The index is told only if the document really lists the object.
        if (std::find(d->objects.begin(), d->objects.end(), r) != d->objects.end())
            index_.erased(d->ref, r);
        eraseRef(d->objects, r);
        d->modified = true;
    }
    if (o.parent == 0 && isDrawable(o.type)) {
        // `groups_` also holds groups that are already ended, so none keeps a reference to an
        // object that has left the top level.
        for (Ref g : groups_)
            if (Extra* e = findExtra(g)) eraseRef(e->children, r);
        if (Document* d = document(o.doc))
            std::erase_if(d->selection, [r](const SelectionEntry& s) { return s.object == r; });
    }
}

// Ends the object, its contents and its attributes, but leaves the lists that name it alone;
// unlink() must have run for the root of the tree.
void Model::removeTree(Ref r) {
    touch(r);
    if (Extra* e = findExtra(r)) {
        // The children of a group are only referred to, so they outlive it.
        if (isCompound(objects_[r].type))
            for (Ref c : e->children) removeTree(c);
        extras_[objects_[r].aux].reset();
    }
    for (Ref a = firstAttributeOf(r); a != 0;) {
        // Read before the removal, which releases the attribute together with its link to the
        // next.
        const Ref next = nextAttribute(a);
        removeTree(a);
        a = next;
    }
    forgetAttributes(r);
    releaseAttribute(r);
    objects_[r].aux = 0;
    objects_[r].flags = 0;
}

void Model::remove(Ref r) {
    if (!exists(r)) return;
    const ObjType t = objects_[r].type;
    if (t == ObjType::Document) {
        closeDocument(r);
        return;
    }
    if (t == ObjType::Layer) {
        if (Document* d = document(objects_[r].doc)) eraseRef(d->layers, r);
    }
    if (t == ObjType::Group) {
        eraseRef(groups_, r);
        // add() writes to every group in this list, so an ended group must not stay in it.
        eraseRef(openGroups_, r);
    }
    // unlink() comes first because it reads the object's flags, which removeTree() clears: a
    // temporary object would then pass for one of the document.
    unlink(r);
    removeTree(r);
}

// 1 for a top-level object, 2 for the contents of a top-level macro, and so on. The bound on
// `level` ends the walk even if the parents formed a ring.
std::size_t Model::levelOf(Ref r) const {
    std::size_t level = 1;
    for (Ref p = objects_[r].parent; p && level <= objects_.size(); p = objects_[p].parent) ++level;
    return level;
}

// Levels the object takes up, itself included: 1 for a segment, 2 for a macro holding only
// segments.
std::size_t Model::heightOf(Ref r) const {
    std::size_t below = 0;
    if (const Extra* e = findExtra(r); e && isCompound(objects_[r].type))
        for (Ref c : e->children)
            if (exists(c)) below = std::max(below, heightOf(c));
    return below + 1;
}

// Moves an object into a compound, or with `newParent` 0 to the top level of its document. All
// checks come before unlink(), so a refused move changes nothing.
bool Model::reparent(Ref r, Ref newParent) {
    if (!exists(r) || !isDrawable(objects_[r].type)) return false;
    if (newParent && (!exists(newParent) || !isCompound(objects_[newParent].type))) return false;
    // The sum is the level of the deepest object after the move: a macro of height 2 put into a
    // top-level macro gives 1 + 2 = 3.
    if (newParent && levelOf(newParent) + heightOf(r) > kMaxNesting) return false;
    for (Ref p = newParent; p; p = objects_[p].parent)
        if (p == r) return false;  // an object cannot go into itself
    unlink(r);
    touch(r);
    Object& o = objects_[r];
    o.parent = newParent;
    if (newParent) {
        o.doc = objects_[newParent].doc;
        extra(newParent).children.push_back(r);
    } else if (Document* d = document(o.doc)) {
        d->objects.push_back(r);
    }
    return true;
}

// --- the selection set

bool Model::selectObject(Ref r, bool on) {
    if (!exists(r)) return false;
    const Object& o = objects_[r];
    Document* d = document(o.doc);
    if (!d || o.doc == 0 || o.parent != 0 || !isDrawable(o.type) || (o.flags & Temporary))
        return false;
    auto it = std::find_if(d->selection.begin(), d->selection.end(),
                           [r](const SelectionEntry& s) { return s.object == r; });
    if (on && it == d->selection.end()) d->selection.push_back({++lastSelectionEntry_, r});
    if (!on && it != d->selection.end()) d->selection.erase(it);
    return true;
}

std::uint32_t Model::selectionEntry(Ref r) const {
    // An object of no document is refused here, since document(0) would search the current one.
    if (!exists(r) || objects_[r].doc == 0) return 0;
    const Document* d = document(objects_[r].doc);
    if (!d) return 0;
    for (const SelectionEntry& s : d->selection)
        if (s.object == r) return s.entry;
    return 0;
}

// All documents are searched, not just the current one: entry numbers come from one counter for
// the whole model, so a number names one entry at most.
bool Model::unselect(std::uint32_t entry) {
    if (entry == 0) return false;
    for (auto& d : docs_) {
        auto it = std::find_if(d->selection.begin(), d->selection.end(),
                               [entry](const SelectionEntry& s) { return s.entry == entry; });
        if (it != d->selection.end()) {
            d->selection.erase(it);
            return true;
        }
    }
    return false;
}

Model& model() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static Model& m = *new Model;
    return m;
}

}  // namespace plat::host
