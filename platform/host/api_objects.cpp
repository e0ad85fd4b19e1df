// Objects as such: existence, type, deletion, parameters and iterators.
#include <cmath>

#include "host/api_util.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// The map from the sheet to the current local system, for parameters read back.
Affine toLocal(const Object& o) {
    // Objects that are not drawable have no place on the sheet, and without a frame local and
    // sheet coordinates agree; both cases get the identity map.
    if (!isDrawable(o.type) || !S().inFrame()) return {};
    return S().frame().inverse();
}

// The counterpart of toLocal for parameters written: values read with GetObjParam and passed back
// to SetObjParam under the same frame leave the object where it was, apart from rounding.
Affine toSheet(const Object& o) {
    if (!isDrawable(o.type) || !S().inFrame()) return {};
    return S().frame();
}

// What an iterator over `container` walks: documents, layers, a document's top-level objects,
// the contents of a compound object or the members of a group.
bool iteratorList(std::int32_t type, Ref container, std::vector<Ref>& out) {
    const Model& m = CM();
    // The container plays no part when documents are listed.
    if (type == LT_DOCUMENT) {
        out = m.documents();
        return true;
    }
    const std::vector<Ref>* source = nullptr;
    if (container == 0 || m.exists(container, ObjType::Document)) {
        const Document* d = m.document(container ? container : S().document());
        if (!d) return false;
        // Layers are walked only when asked for by type; LT_ALL over a document gives its
        // top-level objects without the layers.
        source = type == LT_LAYER ? &d->layers : &d->objects;
    } else if (m.exists(container) &&
               (isCompound(m.obj(container).type) || m.obj(container).type == ObjType::Group)) {
        source = &m.children(container);
    } else {
        return false;
    }
    for (Ref r : *source)
        if (m.exists(r) && (type == LT_ALL || static_cast<std::int32_t>(m.obj(r).type) == type))
            out.push_back(r);
    // A valid container with no matching objects is still a success and gives an empty iterator.
    return true;
}

}  // namespace

namespace plat::host::api {

// The position is kept in `i`, where -1 means before the first entry. The list is a snapshot:
// objects created later do not appear in it.
Ref makeIterator(std::vector<Ref> list) {
    Object o;
    o.type = ObjType::Iterator;
    o.i = -1;
    const Ref it = M().addEntry(o);
    M().extra(it).children = std::move(list);
    return it;
}

}  // namespace plat::host::api

extern "C" {

uint32_t ExistObj(uint32_t object) {
    logCall("ExistObj", object);
    return M().exists(object) ? 1 : 0;
}

int32_t GetObjType(uint32_t object) {
    logCall("GetObjType", object);
    if (!M().exists(object)) return static_cast<int32_t>(noObject());
    return static_cast<int32_t>(M().obj(object).type);
}

uint32_t DeleteObj(uint32_t object) {
    logCall("DeleteObj", object);
    if (!M().exists(object)) return noObject();
    auto& open = S().open();
    // Each open object is followed up through its parents, so neither it nor anything that
    // contains it can be deleted. If macro 5 holds the open object 9, both 5 and 9 are refused,
    // while another part of 5 may go.
    for (Ref r : open)
        for (Ref p = r; p; p = M().obj(p).parent)
            if (p == object) return fail(LR_CANNOT, "Объект открыт");
    M().remove(object);
    return 1;
}

uint32_t GetObjParam(uint32_t object, void* buffer, uint32_t size, int32_t mode) {
    logCall("GetObjParam", object, LogOut{}, size, mode);
    if (!M().exists(object)) return noObject();
    const Object& o = M().obj(object);
    const std::uint32_t need = paramSize(o);
    if (need == 0) return fail(LR_CANNOT, "У объекта нет параметров");
    // The size must match exactly, unlike in GetMacroParam, where a larger buffer will do.
    if (size != need) return wrongSize();
    if (!buffer) return badArgument("Нет буфера");
    encodeParams(object, toLocal(o), buffer);
    return need;
}

uint32_t lbGetCurvePointProjection(uint32_t curve, double x, double y, double* xp, double* yp) {
    logCall("lbGetCurvePointProjection", curve, x, y, LogOut{}, LogOut{});
    if (!M().exists(curve)) return noObject();
    if (!xp || !yp) return badArgument("Нет буфера");
    // A copy is taken because mapObject below changes it; the stored object must keep its sheet
    // coordinates.
    Object o = M().obj(curve);
    if (o.type != ObjType::Segment && o.type != ObjType::Circle)
        return fail(LR_CANNOT, "Объект не является кривой");
    if (const Affine m = toLocal(o); !m.identity()) mapObject(o, nullptr, m);
    const auto& v = o.v;
    if (o.type == ObjType::Segment) {
        const double dx = v[2] - v[0], dy = v[3] - v[1], len2 = dx * dx + dy * dy;
        // The parameter t is the position along the segment, limited to its ends. From (0,0) to
        // (10,0), the point (15,3) gives t = 1.5, cut to 1, so the answer is (10,0). A segment of
        // zero length answers its start.
        double t = len2 > 0 ? ((x - v[0]) * dx + (y - v[1]) * dy) / len2 : 0.0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        *xp = v[0] + t * dx;
        *yp = v[1] + t * dy;
        return 1;
    }
    // The point is moved along its ray from the centre onto the circle: with centre (0,0) and
    // radius 5, (6,8) has d = 10 and gives (3,4). The centre itself has no ray, so the point at
    // angle 0 is answered.
    const double dx = x - v[0], dy = y - v[1], d = std::hypot(dx, dy);
    *xp = d > 0 ? v[0] + v[2] * dx / d : v[0] + v[2];
    *yp = d > 0 ? v[1] + v[2] * dy / d : v[1];
    return 1;
}

uint32_t SetObjParam(uint32_t object, const void* buffer, uint32_t size, int32_t mode) {
    logCall("SetObjParam", object, LogBytes{buffer, size}, size, mode);
    if (!M().exists(object)) return noObject();
    const Object& o = M().obj(object);
    if (!buffer) return badArgument("Нет буфера");
    // This case makes a document current and must precede the size check, as it has nothing to do
    // with the document's parameters. The four bytes themselves are not read.
    if (o.type == ObjType::Document && mode == 1 && size == 4) {
        M().setCurrentDocument(object);
        return 1;
    }
    // Size 0 is refused separately, since it would match an object that has no parameters.
    if (size != paramSize(o) || size == 0) return wrongSize();
    if (!decodeParams(object, toSheet(o), buffer)) return badArgument("Неверные параметры объекта");
    return 1;
}

uint32_t CreateIterator(int32_t type, uint32_t container) {
    logCall("CreateIterator", type, container);
    std::vector<Ref> list;
    if (!iteratorList(type, container, list)) return noObject();
    return makeIterator(std::move(list));
}

uint32_t MoveIterator(uint32_t iterator, int32_t how) {
    logCall("MoveIterator", iterator, how);
    Model& m = M();
    if (!m.exists(iterator, ObjType::Iterator)) return noObject();
    Object& it = m.obj(iterator);
    const auto& list = m.children(iterator);
    const auto n = static_cast<std::int32_t>(list.size());
    std::int32_t step = 1;
    switch (how) {
        case 'F':
            it.i = 0;
            break;
        case 'N':
            // On a fresh iterator 'N' gives the first entry, so a loop may start without 'F'.
            it.i = it.i < 0 ? 0 : it.i + 1;
            break;
        case 'L':
            // The step follows the direction of the move, so deleted entries at the end are passed
            // over backwards.
            it.i = n - 1, step = -1;
            break;
        case 'P':
            it.i -= 1, step = -1;
            break;
        default:
            return badArgument("Неверный ход итератора");
    }
    // Objects deleted since the iterator was made are passed over.
    while (it.i >= 0 && it.i < n && !m.exists(list[static_cast<std::size_t>(it.i)])) it.i += step;
    if (it.i < 0 || it.i >= n) {
        // The position is parked just outside the list. With three entries, repeated 'N' stays at
        // 3 and a following 'P' gives the last entry; before the start it stays at -1.
        it.i = it.i < 0 ? -1 : n;
        return 0;
    }
    return list[static_cast<std::size_t>(it.i)];
}

uint32_t DeleteIterator(uint32_t iterator) {
    logCall("DeleteIterator", iterator);
    if (!M().exists(iterator, ObjType::Iterator)) return noObject();
    M().remove(iterator);
    return 1;
}

}  // extern "C"
