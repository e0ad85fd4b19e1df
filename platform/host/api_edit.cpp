// Editing objects: move, rotate, mirror, copy; extents, the object near a point, highlight,
// macros taking objects, layers.
#include <algorithm>
#include <cmath>
#include <limits>

#include "host/api_util.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// An operation given in the current local system, as a map of sheet coordinates.
Affine inSheet(const Affine& local) {
    // Goes from the sheet to the local system, applies the operation there and returns. In a
    // system with its origin at (100, 0) and scale 2, a shift by (5, 0) takes the sheet point
    // (110, 0) to local (5, 0), then to (10, 0), and back to (120, 0): 10 units on the sheet.
    if (!S().inFrame()) return local;
    return S().frame().inverse().then(local).then(S().frame());
}

// A group has no shape of its own but is accepted, since the functions below work on its members
// instead.
bool editable(Ref r) {
    const ObjType t = M().obj(r).type;
    return isDrawable(t) || t == ObjType::Group;
}

// `m` must already be a map of the sheet. A group may still list members that have been deleted,
// and these are passed over.
void mapEditable(Ref r, const Affine& m) {
    Model& model = M();
    if (model.obj(r).type == ObjType::Group) {
        for (Ref c : model.children(r))
            if (model.exists(c)) mapTree(model, c, m);
    } else {
        mapTree(model, r, m);
    }
    if (Document* d = model.document(model.obj(r).doc)) d->modified = true;
}

uint32_t transform(Ref r, const Affine& local) {
    if (!M().exists(r)) return noObject();
    if (!editable(r)) return fail(LR_CANNOT, "Объект нельзя преобразовать");
    mapEditable(r, inSheet(local));
    return 1;
}

// A copy of a drawable or of a group's members (as a new document group).
Ref copyEditable(Ref r, const Affine& m) {
    Model& model = M();
    // A single object is copied to the session's current place, which need not be where the
    // original lies.
    if (model.obj(r).type != ObjType::Group) return copyTree(r, S().placement(), m);
    Object g;
    g.type = ObjType::Group;
    g.doc = S().document();
    const Ref copy = model.addEntry(g);
    // Copied out of the model first, because the loop adds objects to the model while it goes over
    // the members.
    const std::vector<Ref> members = model.children(r);
    for (Ref c : members)
        if (model.exists(c)) {
            const Ref cc = copyTree(c, S().placement(), m);
            // The copies are placed like ordinary objects; the new group only lists them.
            model.extra(copy).children.push_back(cc);
        }
    return copy;
}

}  // namespace

namespace plat::host::api {

// Copies an object with its extra data, attributes and everything inside it. The same `m` serves
// at each depth, as inner objects also hold sheet coordinates rather than ones relative to their
// parent.
Ref copyTree(Ref r, const Placement& at, const Affine& m) {
    Model& model = M();
    Object proto = model.obj(r);
    // The copy is not on the session's stack of open objects, so it must not carry the Open flag
    // even if the original is open just now.
    proto.flags &= static_cast<std::uint8_t>(~(Open | Highlighted));
    const Ref copy = model.add(proto, at);
    const Extra* src = model.findExtra(r);
    if (src) {
        Extra& dst = model.extra(copy);
        dst.text = src->text;
        dst.lines = src->lines;
        dst.nurbs = src->nurbs;
        dst.record = src->record;
        // The parameters are owned through a unique pointer, so the copy gets its own instance and
        // later changes do not reach the original.
        if (src->macroParams) dst.macroParams = std::make_unique<MacroParams>(*src->macroParams);
    }
    for (Ref a : model.attributesOf(r))
        if (const Attribute* data = model.attribute(a)) model.addAttribute(copy, Attribute(*data));
    // The mapping comes after the extra data is in place, because points kept there, such as those
    // of a spline, have to be mapped too.
    mapObject(model.obj(copy), model.findExtra(copy), m);
    if (isCompound(proto.type)) {
        // The inner objects get the new copy as their parent, not the original.
        Placement inner{at.doc, copy, false};
        const std::vector<Ref> kids = model.children(r);
        for (Ref c : kids) copyTree(c, inner, m);
    }
    return copy;
}

}  // namespace plat::host::api

extern "C" {

uint32_t MoveObj(uint32_t object, double dx, double dy) {
    logCall("MoveObj", object, dx, dy);
    return transform(object, Affine::shift(dx, dy));
}

uint32_t RotateObj(uint32_t object, double x, double y, double angle) {
    logCall("RotateObj", object, x, y, angle);
    return transform(object, Affine::rotation(x, y, angle));
}

// The axis runs through two points of the current local system; if they coincide it has no
// direction and is refused. Without `copy` the object itself is mirrored and its own number
// returned, otherwise the number of the mirrored copy.
uint32_t lbSymmetryObj(uint32_t object, double x1, double y1, double x2, double y2, int32_t copy) {
    logCall("lbSymmetryObj", object, x1, y1, x2, y2, copy);
    if (x1 == x2 && y1 == y2) return badArgument("Ось симметрии не задана");
    const Affine m = Affine::mirror(x1, y1, x2, y2);
    if (!copy) return transform(object, m) ? object : 0;
    if (!M().exists(object)) return noObject();
    if (!editable(object)) return fail(LR_CANNOT, "Объект нельзя преобразовать");
    return copyEditable(object, inSheet(m));
}

uint32_t CopyObj(uint32_t object, double x1, double y1, double x2, double y2, double scale,
                 double angle) {
    logCall("CopyObj", object, x1, y1, x2, y2, scale, angle);
    if (!M().exists(object)) return noObject();
    if (!editable(object)) return fail(LR_CANNOT, "Объект нельзя копировать");
    // Written as a negation so that a NaN scale is refused as well.
    if (!(scale > 0) || !std::isfinite(angle)) return badArgument("Неверный масштаб");
    // Brings (x1, y1) to the origin, then turns, scales and sets it down at (x2, y2). From (10, 0)
    // to (50, 20) with scale 2 and no turn, the point (13, 0) becomes (3, 0) and then (56, 20).
    const Affine local = Affine::shift(-x1, -y1).then(Affine::frame(x2, y2, angle, scale));
    return copyEditable(object, inSheet(local));
}

uint32_t GetObjGabaritRect(uint32_t object, double* rect4) {
    logCall("GetObjGabaritRect", object, LogOut{});
    if (!M().exists(object)) return noObject();
    if (!rect4) return badArgument("Нет буфера");
    auto rc = extent(M(), object);
    if (!rc) return fail(LR_CANNOT, "У объекта нет габарита");
    // The extent is found on the sheet but returned in the local system. All four corners are
    // mapped, since in a turned system two opposite ones would not bound it: a 10 by 10 square
    // seen at 45 degrees needs a box about 14.14 wide. That box encloses the sheet rectangle, so
    // it can be larger than the object needs.
    if (S().inFrame()) {
        const Affine inv = S().frame().inverse();
        const double xs[4] = {rc->x1, rc->x2, rc->x2, rc->x1},
                     ys[4] = {rc->y1, rc->y1, rc->y2, rc->y2};
        std::optional<Rect> local;
        for (int k = 0; k < 4; ++k) {
            double x = xs[k], y = ys[k];
            inv.apply(x, y);
            if (!local)
                local = Rect{x, y, x, y};
            else
                local->add(x, y);
        }
        rc = local;
    }
    rect4[0] = rc->x1, rect4[1] = rc->y1, rect4[2] = rc->x2, rect4[3] = rc->y2;
    return 1;
}

uint32_t lbGetObjNearPoint(double x, double y, double radius) {
    logCall("lbGetObjNearPoint", x, y, radius);
    if (!(radius >= 0)) return badArgument("Неверный радиус");
    if (S().inFrame()) {
        // The radius is given in local units as well: 3 in a system of scale 2 is 6 on the sheet.
        radius *= S().frame().scale();
        S().frame().apply(x, y);
    }
    const Model& m = M();
    const Document* d = m.document(S().document());
    Ref best = 0;
    double bestDist = std::numeric_limits<double>::infinity();
    // Only the objects whose extent comes within the radius can be near.
    const double pad = 1e-6 * (1 + std::max(std::fabs(x), std::fabs(y)));
    for (Ref r :
         m.near(d->ref, {x - radius - pad, y - radius - pad, x + radius + pad, y + radius + pad})) {
        const double dist = distanceTo(m, r, x, y);
        // On a tie the object drawn later (the one on top) wins.
        if (dist <= radius && dist <= bestDist) {
            best = r;
            bestDist = dist;
        }
    }
    return best;
}

uint32_t LightObj(uint32_t object, int32_t on) {
    logCall("LightObj", object, on);
    if (!M().exists(object)) return noObject();
    // Only the flag of this one object changes; objects inside it are not visited.
    Object& o = M().obj(object);
    if (on)
        o.flags |= Highlighted;
    else
        o.flags &= static_cast<std::uint8_t>(~Highlighted);
    return 1;
}

uint32_t AddObjToMacro(uint32_t macro, uint32_t object) {
    logCall("AddObjToMacro", macro, object);
    if (!M().exists(macro, ObjType::Macro) || !M().exists(object)) return noObject();
    if (M().obj(object).type == ObjType::Group) {
        // A group goes into the macro as its members, in order; the group is released.
        const std::vector<Ref> members = M().children(object);
        // Only members without a parent are moved; those already inside another object stay there.
        // The first refusal ends the call, with the members before it already moved and the group
        // kept.
        for (Ref r : members)
            if (M().exists(r) && M().obj(r).parent == 0 && !M().reparent(r, macro))
                return fail(LR_CANNOT, "Объект нельзя добавить в макрообъект");
        M().remove(object);
        return 1;
    }
    if (!M().reparent(object, macro))
        return fail(LR_CANNOT, "Объект нельзя добавить в макрообъект");
    return 1;
}

uint32_t GetObjLayer(uint32_t object) {
    logCall("GetObjLayer", object);
    if (!M().exists(object)) return noObject();
    const Object& o = M().obj(object);
    if (!isDrawable(o.type)) return fail(LR_CANNOT, "Объект не лежит на слое");
    // An object stores just the number of its layer, so the layer itself is looked up in the
    // object's own document, which need not be the current one.
    const Ref l = M().findLayer(o.doc, o.layer);
    return l ? l : fail(LR_NOT_FOUND, "Слой не найден");
}

uint32_t CreateLayer(uint32_t document, uint32_t number, const char* name) {
    logCall("CreateLayer", document, number, name);
    Model& m = M();
    // A document of 0 stands for the session's current one.
    const Ref doc = document ? document : S().document();
    if (!m.exists(doc, ObjType::Document)) return noObject();
    // Checked before the number is narrowed to 16 bits, so a too large one is refused instead of
    // wrapping to another layer.
    if (number >= kCurrentLayer) return badArgument("Неверный номер слоя");
    const Ref l = m.addLayer(doc, static_cast<std::uint16_t>(number), name ? name : "");
    return l ? l : fail(LR_CANNOT, "Слой с этим номером уже есть");
}

}  // extern "C"
