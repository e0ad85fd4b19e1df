#include "pointing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "host/geometry.h"

namespace limbor {

namespace {

using plat::host::Model;
using plat::host::ObjType;
using plat::host::Ref;

bool isSymbol(const Model& model, Ref r) {
    const plat::host::Extra* e = model.findExtra(r);
    return model.exists(r) && e && e->macroParams;
}

// A macro that carries no library's parameters: objects the person (or a library, fitting a
// housing onto a symbol) joined into one.
bool isGroup(const Model& model, Ref r) {
    return model.exists(r, ObjType::Macro) && !isSymbol(model, r);
}

// The symbols `r` is or holds in its groups, in drawing order. The model keeps contents within
// kMaxNesting levels, so the walk is as deep at most.
void collect(const Model& model, Ref r, std::vector<Ref>& out) {
    if (isSymbol(model, r)) {
        out.push_back(r);
        return;
    }
    if (!isGroup(model, r)) return;
    for (Ref c : model.children(r)) collect(model, c, out);
}

// The top-level objects of `doc` that may come within kPickRadius of (x, y), in drawing order.
std::vector<Ref> candidates(const Model& model, Ref doc, double x, double y) {
    if (!model.document(doc)) return {};
    // As the host's own nearest-object search does: a margin for the rounding of extents.
    const double pad = kPickRadius + 1e-6 * (1 + std::max(std::fabs(x), std::fabs(y)));
    return model.near(model.document(doc)->ref, {x - pad, y - pad, x + pad, y + pad});
}

// Of `objects` (in drawing order), the nearest to (x, y) within kPickRadius, the later on a tie.
Ref nearest(const Model& model, const std::vector<Ref>& objects, double x, double y) {
    Ref best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (Ref r : objects) {
        const double d = plat::host::distanceTo(model, r, x, y);
        if (d <= kPickRadius && d <= bestDistance) {
            best = r;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

std::vector<Ref> pointableSymbols(const Model& model, Ref doc) {
    std::vector<Ref> out;
    if (const plat::host::Document* d = model.document(doc))
        for (Ref r : d->objects) collect(model, r, out);
    return out;
}

Ref symbolAt(const Model& model, Ref doc, double x, double y) {
    std::vector<Ref> symbols;
    for (Ref r : candidates(model, doc, x, y)) collect(model, r, symbols);
    return nearest(model, symbols, x, y);
}

Ref hostObjectAt(const Model& model, Ref doc, double x, double y, bool linesToo) {
    std::vector<Ref> own;
    for (Ref r : candidates(model, doc, x, y)) {
        if (!model.exists(r)) continue;
        const ObjType t = model.obj(r).type;
        if (t == ObjType::Text || (linesToo && t == ObjType::Segment)) own.push_back(r);
    }
    return nearest(model, own, x, y);
}

const std::vector<Ref>& SymbolCount::update(const Model& model, Ref doc, Ref replaced) {
    const std::vector<Ref> now = pointableSymbols(model, doc);
    if (doc != doc_) {
        doc_ = doc;
        order_ = now;
        return order_;
    }
    const std::set<Ref> counted(order_.begin(), order_.end()), present(now.begin(), now.end());
    std::vector<Ref> fresh;
    for (Ref r : now)
        if (!counted.count(r)) fresh.push_back(r);
    std::vector<Ref> next;
    next.reserve(now.size());
    std::size_t taken = 0;
    for (Ref r : order_) {
        if (present.count(r))
            next.push_back(r);
        else if (r == replaced && taken < fresh.size())
            next.push_back(fresh[taken++]);
    }
    next.insert(next.end(), fresh.begin() + static_cast<std::ptrdiff_t>(taken), fresh.end());
    order_ = std::move(next);
    return order_;
}

}  // namespace limbor
