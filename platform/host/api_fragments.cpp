// Fragment files (documents of type fragment, extension mqh): reading one into a temporary
// group, fragment definitions and their instances (embedded or as external references), and
// the exploded insertion of a group.
#include <algorithm>
#include <cmath>
#include <map>

#include "host/api_util.h"
#include "host/geometry.h"
#include "host/persist.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

constexpr std::uint16_t kInsertKindEmbedded = 2;
constexpr std::uint16_t kInsertKindExternal = 3;
constexpr std::size_t kExplodeRecordSize = 54;

struct PlaceRecord {
    double x, y, scale, angle;
};

bool readPlace(const void* record, PlaceRecord* out) {
    if (!record) return false;
    *out = {rd<double>(record, 0), rd<double>(record, 8), rd<double>(record, 16),
            rd<double>(record, 24)};
    return std::isfinite(out->x) && std::isfinite(out->y) && std::isfinite(out->angle) &&
           std::isfinite(out->scale) && out->scale > 0;
}

// The map of a placement given in the caller's local system.
Affine placeMap(const PlaceRecord& p) {
    return Affine::frame(p.x, p.y, p.angle, p.scale).then(S().frame());
}

// Every object of a tree goes onto layer `layer`.
void setLayerTree(Model& m, Ref r, std::uint16_t layer) {
    m.obj(r).layer = layer;
    if (isCompound(m.obj(r).type))
        for (Ref c : m.children(r)) setLayerTree(m, c, layer);
}

// Attribute entries copied with a tree keep the document they were copied from: they belong to
// the document of their object.
void adoptAttributes(Model& m, Ref r) {
    for (Ref a : m.attributesOf(r)) m.obj(a).doc = m.obj(r).doc;
    if (const Extra* e = m.findExtra(r); e && isCompound(m.obj(r).type))
        for (Ref c : e->children) adoptAttributes(m, c);
}

// The fragment file at `path`, or the fragment of a library that a reference
// "library|section|name" names, loaded as a document of its own (0 with the error state when
// it cannot be read or holds no fragment). The caller closes it.
Ref loadFragment(const char* path) {
    if (!path || !*path) return badArgument("Нет имени фрагмента");
    S().document();  // the fragment goes into the current document, which exists from now on
    LoadResult loaded;
    if (std::string_view(path).find('|') != std::string_view::npos) {
        const auto text = fragmentDocumentText(path);
        if (!text) return fail(LR_NOT_FOUND, "Нет такого фрагмента в библиотеке");
        loaded = parseDocument(*text, {}, false);
    } else {
        loaded = loadDocument(path, false);
    }
    if (!loaded) return fail(LR_NOT_FOUND, "Не найден файл фрагмента");
    if (M().document(loaded.doc)->type != DocType::Fragment) {
        M().closeDocument(loaded.doc);
        return fail(LR_CANNOT, "Файл не является фрагментом");
    }
    return loaded.doc;
}

bool sameLineStyle(const LineStyle& a, const LineStyle& b) {
    return a.name == b.name && a.weight == b.weight && a.dashes == b.dashes &&
           a.colour == b.colour && a.wavy == b.wavy;
}

// The styles that objects copied from one document to another name, taken into the target: a
// text style as the host adds one (a style the target has byte for byte is that one), a line
// style beyond the system ones likewise by its value. The default text style and the system
// line styles are every document's own and keep their numbers.
class StyleImport {
  public:
    StyleImport(const Document& source, Document& target) : from_(source), to_(target) {}

    // Gives every object of the copied tree `r` the target's number of its style.
    void apply(Model& m, Ref r) {
        Object& o = m.obj(r);
        switch (o.type) {
            case ObjType::Text:
            case ObjType::Paragraph:
                o.style = text(o.style);
                break;
            case ObjType::Segment:
            case ObjType::Circle:
            case ObjType::Arc:
            case ObjType::Nurbs:
                o.style = line(o.style);
                break;
            default:
                break;
        }
        if (isCompound(o.type))
            for (Ref c : m.children(r)) apply(m, c);
    }

  private:
    std::uint16_t text(std::uint16_t n) {
        if (n == 0 || n >= from_.textStyles.size()) return 0;
        if (const auto found = texts_.find(n); found != texts_.end()) return found->second;
        const TextStyle& s = from_.textStyles[n];
        std::size_t k = 1;
        while (k < to_.textStyles.size() && to_.textStyles[k].record != s.record) ++k;
        if (k == to_.textStyles.size()) to_.textStyles.push_back(s);
        return texts_[n] = static_cast<std::uint16_t>(k);
    }
    std::uint16_t line(std::uint16_t n) {
        const std::size_t system = systemLineStyles().size();
        if (n < system || n >= from_.lineStyles.size()) return n < system ? n : 1;
        if (const auto found = lines_.find(n); found != lines_.end()) return found->second;
        const LineStyle& s = from_.lineStyles[n];
        std::size_t k = system;
        while (k < to_.lineStyles.size() && !sameLineStyle(to_.lineStyles[k], s)) ++k;
        if (k == to_.lineStyles.size()) to_.lineStyles.push_back(s);
        return lines_[n] = static_cast<std::uint16_t>(k);
    }

    const Document& from_;
    Document& to_;
    std::map<std::uint16_t, std::uint16_t> texts_, lines_;
};

// Copies the top-level objects of the fragment document `fragment` to `at`, mapped by `map`:
// onto the current layer of the target, or onto their own layers, which the target document
// gets when it lacks them; the styles they name come with them. Answers the copies.
std::vector<Ref> copyFragment(Ref fragment, const Placement& at, const Affine& map,
                              bool currentLayer) {
    Model& m = M();
    const Document* source = m.document(fragment);
    std::vector<Ref> copies;
    Document* targetDocument = m.document(at.doc);
    if (!source || !targetDocument) return copies;
    StyleImport styles(*source, *targetDocument);
    const Ref target = at.doc;
    if (!currentLayer)
        for (Ref l : source->layers)
            if (!m.findLayer(target, static_cast<std::uint16_t>(m.obj(l).i)))
                m.addLayer(target, static_cast<std::uint16_t>(m.obj(l).i), m.findExtra(l)->text);
    const Ref cur = m.currentLayer(target);
    const auto curNumber = static_cast<std::uint16_t>(cur ? m.obj(cur).i : 0);
    const std::vector<Ref> objects = source->objects;
    for (Ref r : objects) {
        if (!m.exists(r) || !isDrawable(m.obj(r).type)) continue;
        const Ref c = copyTree(r, at, map);
        adoptAttributes(m, c);
        styles.apply(m, c);
        if (currentLayer) setLayerTree(m, c, curNumber);
        copies.push_back(c);
    }
    return copies;
}

Ref newGroupEntry(std::int32_t kind) {
    Object o;
    o.type = ObjType::Group;
    o.i = kind;
    o.doc = S().document();
    const Ref g = M().addEntry(o);
    M().extra(g);
    return g;
}

Ref readFragmentToGroup(const char* path, int32_t currentLayer, const void* record32) {
    PlaceRecord p{};
    if (!readPlace(record32, &p)) return badArgument("Неверная запись размещения фрагмента");
    const Ref fragment = loadFragment(path);
    if (!fragment) return 0;
    Model& m = M();
    const Ref group = newGroupEntry(1);
    // Only the new group collects what is read.
    std::vector<Ref> collecting{group};
    std::swap(collecting, m.openGroups());
    copyFragment(fragment, Placement{S().document(), 0, true}, placeMap(p), currentLayer != 0);
    std::swap(collecting, m.openGroups());
    m.closeDocument(fragment);
    return group;
}

}  // namespace

extern "C" {

uint32_t lbReadFragment(const char* path, int32_t currentLayer, const void* record32) {
    logCall("lbReadFragment", path, currentLayer, LogBytes{record32, 32});
    return readFragmentToGroup(path, currentLayer, record32);
}

uint32_t lbReadFragmentToGroup(const char* reference, int32_t currentLayer, const void* record32) {
    logCall("lbReadFragmentToGroup", reference, currentLayer, LogBytes{record32, 32});
    return readFragmentToGroup(reference, currentLayer, record32);
}

uint32_t lbGetFragmentDef(const char* path, const char* name, int32_t external) {
    logCall("lbGetFragmentDef", path, name, external);
    const std::string insertName = name ? name : "";
    Model& m = M();
    const Ref doc = S().document();
    // The same fragment under the same name and kind has one definition in a document.
    for (Ref r = 1; r < m.objectCount(); ++r) {
        if (!m.exists(r, ObjType::Fragment) || m.obj(r).doc != doc) continue;
        const Extra* e = m.findExtra(r);
        if (e && path && e->text == path && e->lines.size() == 1 &&
            e->lines[0].text == insertName && (m.obj(r).i != 0) == (external != 0))
            return r;
    }
    const Ref fragment = loadFragment(path);
    if (!fragment) return 0;
    m.closeDocument(fragment);
    Object o;
    o.type = ObjType::Fragment;
    o.i = external ? 1 : 0;
    o.doc = doc;
    const Ref def = m.addEntry(o);
    Extra& e = m.extra(def);
    e.text = path;
    e.lines.push_back(plat::host::TextLine{0, 0, false, 0, insertName});
    return def;
}

uint32_t lbInsertFragment(uint32_t definition, int32_t currentLayer, const void* record32) {
    logCall("lbInsertFragment", definition, currentLayer, LogBytes{record32, 32});
    Model& m = M();
    if (!m.exists(definition, ObjType::Fragment)) return noObject();
    PlaceRecord p{};
    if (!readPlace(record32, &p)) return badArgument("Неверная запись размещения фрагмента");
    // The instance takes the fragment as its file holds it now.
    const Ref fragment = loadFragment(m.findExtra(definition)->text.c_str());
    if (!fragment) return 0;
    Object o;
    o.type = ObjType::Macro;
    o.i = m.obj(definition).i ? kInsertKindExternal : kInsertKindEmbedded;
    const Ref instance = addDrawn(o);
    copyFragment(fragment, Placement{m.obj(instance).doc, instance, false}, placeMap(p),
                 currentLayer != 0);
    m.closeDocument(fragment);
    return instance;
}

uint32_t lbExplodeGroup(const void* record54) {
    logCall("lbExplodeGroup", LogBytes{record54, kExplodeRecordSize});
    if (!record54) return badArgument("Нет записи вставки");
    const Ref source = rd<std::uint32_t>(record54, 0);
    const PlaceRecord p{rd<double>(record54, 20), rd<double>(record54, 28),
                        rd<double>(record54, 36), rd<double>(record54, 44)};
    Model& m = M();
    if (!m.exists(source, ObjType::Group)) return noObject();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.angle) || !(p.scale > 0))
        return badArgument("Неверная запись вставки");
    const Affine map = placeMap(p);
    const Ref result = newGroupEntry(0);
    // The inserted objects join the groups being collected and the answered group.
    m.openGroups().push_back(result);
    Placement at = S().placement();
    at.temporary = false;
    for (auto g : m.openGroups())
        if (g != result && m.obj(g).i == 1) at.temporary = true;
    const std::vector<Ref> members = m.children(source);
    for (Ref r : members) {
        if (!m.exists(r) || !isDrawable(m.obj(r).type) || m.obj(r).parent != 0) continue;
        adoptAttributes(m, copyTree(r, at, map));
    }
    auto& open = m.openGroups();
    open.erase(std::find(open.begin(), open.end(), result));
    return result;
}

uint32_t lbGetSelectGroup(void) {
    logCall("lbGetSelectGroup");
    Model& m = M();
    const Document* d = m.document(S().document());
    if (!d || d->selection.empty()) return fail(LR_NOT_FOUND, "Нет выбранных объектов");
    const Ref group = newGroupEntry(0);
    for (const SelectionEntry& s : d->selection)
        if (m.exists(s.object)) m.extra(group).children.push_back(s.object);
    return group;
}

}  // extern "C"
