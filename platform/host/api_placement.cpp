// What the placement of symbols asks of the host beyond drawing: the distance of a point from
// a segment, selecting by a rectangle, joining two objects into one macro, the selection set,
// and marking the next process as part of an edit.
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "host/api_util.h"
#include "host/select_geometry.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// A top-level object of the document as the person sees it: drawn, closed, not temporary.
bool drawnTopLevel(const Object& o) {
    return isDrawable(o.type) && o.parent == 0 && !(o.flags & (Temporary | Open));
}

// The box on the sheet that holds a rectangle of the current local system.
IndexBox sheetBox(const SelectRect& rect) {
    double xs[4] = {rect.x1, rect.x2, rect.x2, rect.x1},
           ys[4] = {rect.y1, rect.y1, rect.y2, rect.y2};
    IndexBox box{xs[0], ys[0], xs[0], ys[0]};
    for (int k = 0; k < 4; ++k) {
        if (S().inFrame()) S().frame().apply(xs[k], ys[k]);
        box = {std::min(box.x1, xs[k]), std::min(box.y1, ys[k]), std::max(box.x2, xs[k]),
               std::max(box.y2, ys[k])};
    }
    // The exact tests take points within a rounding error of the border as on it.
    const double pad = 1e-6 * (1 + std::max({std::fabs(box.x1), std::fabs(box.x2),
                                             std::fabs(box.y1), std::fabs(box.y2)}));
    return {box.x1 - pad, box.y1 - pad, box.x2 + pad, box.y2 + pad};
}

}  // namespace

extern "C" {

double DistancePntLine(double x, double y, double x1, double y1, double x2, double y2) {
    return segmentDistance(x, y, x1, y1, x2, y2);
}

uint32_t SelectByRect(uint32_t group, int32_t mode, double x1, double y1, double x2, double y2) {
    logCall("SelectByRect", group, mode, x1, y1, x2, y2);
    Model& m = M();
    if (!m.exists(group, ObjType::Group)) return noObject();
    if (m.obj(group).i != 0) return fail(LR_CANNOT, "Группа временная");
    if (mode != 1 && mode != 3) return badArgument("Неверный режим выбора");
    for (double v : {x1, y1, x2, y2})
        if (!std::isfinite(v)) return badArgument("Неверные координаты");
    const Document* d = m.document(S().document());
    std::map<std::uint16_t, std::uint16_t> layerState;
    for (Ref l : d->layers) layerState[static_cast<std::uint16_t>(m.obj(l).i)] = m.obj(l).style;
    const Affine toLocal = S().inFrame() ? S().frame().inverse() : Affine{};
    const SelectRect rect = SelectRect::of(x1, y1, x2, y2);

    std::vector<Ref>& members = m.extra(group).children;
    std::unordered_set<Ref> already(members.begin(), members.end());
    std::uint32_t added = 0;
    // Only the objects whose extent meets the rectangle's image on the sheet can lie in it.
    const Model& model = m;
    for (Ref r : model.near(d->ref, sheetBox(rect))) {
        if (!model.exists(r) || !drawnTopLevel(model.obj(r)) || already.count(r)) continue;
        const auto layer = layerState.find(model.obj(r).layer);
        if (layer != layerState.end() && layer->second == LayerOff) continue;
        const bool hit =
            mode == 1 ? liesInside(model, r, toLocal, rect) : meets(model, r, toLocal, rect);
        if (!hit) continue;
        members.push_back(r);
        ++added;
    }
    return added;
}

uint32_t lbJoinObjects(uint32_t first, uint32_t second) {
    logCall("lbJoinObjects", first, second);
    Model& m = M();
    if (!m.exists(first) || !m.exists(second)) return noObject();
    if (first == second) return badArgument("Объект нельзя объединить с самим собой");
    if (!drawnTopLevel(m.obj(first)) || !drawnTopLevel(m.obj(second)))
        return fail(LR_CANNOT, "Объединяются только объекты документа верхнего уровня");
    if (m.obj(first).doc != m.obj(second).doc) return fail(LR_CANNOT, "Объекты разных документов");
    Document* d = m.document(m.obj(first).doc);
    if (!d) return fail(LR_NO_DOCUMENT, "Нет документа");
    // The new macro is one more level above both.
    if (1 + std::max(m.heightOf(first), m.heightOf(second)) > kMaxNesting)
        return fail(LR_CANNOT, "Слишком глубокая вложенность объектов");

    // The new macro is an edit of the document, not a drawing: it joins no collecting group.
    Object o;
    o.type = ObjType::Macro;
    const Ref cur = m.currentLayer(d->ref);
    o.layer = cur ? static_cast<std::uint16_t>(m.obj(cur).i) : 0;
    o.doc = d->ref;
    const Ref macro = m.addEntry(o);
    d->objects.push_back(macro);
    d->modified = true;
    m.reparent(first, macro);
    m.reparent(second, macro);
    return macro;
}

uint32_t lbGetSelectEntry(uint32_t object) {
    logCall("lbGetSelectEntry", object);
    if (!M().exists(object)) return noObject();
    const std::uint32_t entry = M().selectionEntry(object);
    return entry ? entry : fail(LR_NOT_FOUND, "Объект не выбран");
}

uint32_t lbUnselect(uint32_t entry) {
    logCall("lbUnselect", entry);
    return M().unselect(entry) ? 1 : fail(LR_NOT_FOUND, "Нет такого элемента выбора");
}

uint32_t GetSnapParam(int32_t kind, void* buffer, uint32_t size) {
    logCall("GetSnapParam", kind, LogOut{}, size);
    if (kind != 1) return badArgument("Неверный вид привязок");
    if (size != kSnapRecordSize) return wrongSize();
    if (!buffer) return badArgument("Нет буфера");
    std::memcpy(buffer, S().settings.snap.data(), kSnapRecordSize);
    return kSnapRecordSize;
}

uint32_t SetSnapParam(int32_t kind, const void* buffer, uint32_t size) {
    // A record of another size is not read, not even for the log.
    logCall("SetSnapParam", kind, LogBytes{size == kSnapRecordSize ? buffer : nullptr, size}, size);
    if (kind != 1) return badArgument("Неверный вид привязок");
    if (size != kSnapRecordSize) return wrongSize();
    if (!buffer) return badArgument("Нет буфера");
    std::memcpy(S().settings.snap.data(), buffer, kSnapRecordSize);
    return 1;
}

uint32_t lbPrepareProcessEdit(void) {
    logCall("lbPrepareProcessEdit");
    S().nextProcessForEdit = true;
    return 1;
}

}  // extern "C"
