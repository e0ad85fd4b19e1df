// Snapshots of a document: what the host keeps to undo an edit that was given up.
#include <unordered_set>

#include "host/model.h"

namespace plat::host {

namespace {

std::unique_ptr<Extra> copyOf(const Extra& e) {
    auto c = std::make_unique<Extra>();
    c->text = e.text;
    c->children = e.children;
    c->lines = e.lines;
    c->nurbs = e.nurbs;
    c->record = e.record;
    if (e.macroParams) c->macroParams = std::make_unique<MacroParams>(*e.macroParams);
    return c;
}

}  // namespace

std::vector<Ref> Model::entriesOf(const Document& d) const {
    std::vector<Ref> all(d.layers.begin(), d.layers.end());
    std::vector<Ref> todo(d.objects.begin(), d.objects.end());
    while (!todo.empty()) {
        const Ref r = todo.back();
        todo.pop_back();
        if (!exists(r)) continue;
        all.push_back(r);
        if (const Extra* e = findExtra(r); e && isCompound(objects_[r].type))
            todo.insert(todo.end(), e->children.begin(), e->children.end());
        const AttributeChain attributes = attributesOf(r);
        todo.insert(todo.end(), attributes.begin(), attributes.end());
    }
    return all;
}

DocumentSnapshot Model::snapshot(Ref doc) const {
    DocumentSnapshot shot;
    const Document* d = document(doc);
    if (!d) return shot;
    shot.doc = d->ref;
    shot.document = *d;
    for (Ref r : entriesOf(*d)) {
        if (const Attribute* a = attribute(r))
            shot.attributes.emplace_back(shot.entries.size(), *a);
        shot.entries.emplace_back(r, objects_[r]);
        const Extra* e = findExtra(r);
        shot.extras.push_back(e ? copyOf(*e) : nullptr);
        for (Ref a : attributesOf(r)) shot.attributeOrder.push_back(a);
    }
    return shot;
}

bool Model::restore(const DocumentSnapshot& shot) {
    Document* d = document(shot.doc);
    if (!d || d->ref != shot.doc) return false;
    // What was made since the snapshot goes; its slots stay unused, as deleted ones do.
    std::unordered_set<Ref> kept;
    for (const auto& [r, o] : shot.entries) kept.insert(r);
    for (Ref r : entriesOf(*d)) {
        if (kept.count(r)) continue;
        if (objects_[r].aux) extras_[objects_[r].aux].reset();
        releaseAttribute(r);
        forgetAttributes(r);
        objects_[r].aux = 0;
        objects_[r].flags = 0;
    }
    // The data of the attribute entries goes back to new places of the table, as the variable
    // parts do, and each object's attributes are chained again in their order.
    std::vector<const Attribute*> attributeAt(shot.entries.size(), nullptr);
    for (const auto& [at, a] : shot.attributes) attributeAt[at] = &a;
    for (std::size_t i = 0; i < shot.entries.size(); ++i) {
        const auto& [r, o] = shot.entries[i];
        if (objects_[r].aux) extras_[objects_[r].aux].reset();
        releaseAttribute(r);
        forgetAttributes(r);
        objects_[r] = o;
        objects_[r].aux = 0;
        if (shot.extras[i]) {
            objects_[r].aux = static_cast<std::uint32_t>(extras_.size());
            extras_.push_back(copyOf(*shot.extras[i]));
        }
        if (o.type == ObjType::Attribute) {
            if (attrs_.empty()) attrs_.emplace_back(Attribute());
            objects_[r].i = static_cast<std::int32_t>(attrs_.size());
            attrs_.emplace_back(attributeAt[i] ? *attributeAt[i] : Attribute());
        }
    }
    for (Ref a : shot.attributeOrder) chainAttribute(objects_[a].parent, a);
    *d = shot.document;
    d->modified = true;
    documentReset(shot.doc);
    return true;
}

}  // namespace plat::host
