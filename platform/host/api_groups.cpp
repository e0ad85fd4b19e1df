// Groups: collecting new objects, temporary groups and their release.
#include <algorithm>

#include "host/api_util.h"
#include "host/protocol.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// Searches from the highest reference down, so the group created last wins. With an objectCount of
// 5 it tries 4, 3, 2 and 1; reference 0 is never tried, because 0 is the answer for "none".
Ref lastTemporaryGroup() {
    Model& m = M();
    for (Ref r = static_cast<Ref>(m.objectCount()); r-- > 1;)
        if (m.exists(r, ObjType::Group) && m.obj(r).i == 1) return r;
    return 0;
}

// A group that still collects is discarded: a real host would go on collecting into a group
// that is gone. The stand-in forgets it as an open group too, and reports the breach.
void checkNotOpen(const char* call, Ref group) {
    if (groupStillOpen(group))
        protocolBreach(std::string(call) + ": group " + std::to_string(group) +
                       " is discarded while it is still open");
}

// The flag is cleared on the whole tree, since the parts of a compound object carry flags of their
// own.
void clearTemporary(Model& m, Ref r) {
    m.obj(r).flags &= static_cast<std::uint8_t>(~Temporary);
    for (Ref c : m.children(r)) clearTemporary(m, c);
}

}  // namespace

extern "C" {

uint32_t NewGroup(int32_t kind) {
    logCall("NewGroup", kind);
    Object o;
    o.type = ObjType::Group;
    // Kind 1 makes a temporary group; any other value is stored as 0, an ordinary group.
    o.i = kind == 1 ? 1 : 0;
    o.doc = S().document();
    const Ref g = M().addEntry(o);
    M().extra(g);
    M().openGroups().push_back(g);
    return g;
}

// Open groups form a stack: after NewGroup(1) and then NewGroup(0), the first EndGroup answers the
// ordinary group and the second the temporary one.
uint32_t EndGroup(void) {
    logCall("EndGroup");
    auto& open = M().openGroups();
    if (open.empty()) return fail(LR_NOTHING_OPEN, "Нет открытой группы");
    const Ref g = open.back();
    open.pop_back();
    return g;
}

uint32_t ClearGroup(uint32_t group) {
    logCall("ClearGroup", group);
    Model& m = M();
    if (group == 0) group = lastTemporaryGroup();
    if (!m.exists(group, ObjType::Group)) return noObject();
    checkNotOpen("ClearGroup", group);
    if (m.obj(group).i == 1) {
        // The objects of a temporary group were never part of the document.
        const std::vector<Ref> members = m.children(group);
        // Members without the Temporary flag stay, even though their group goes.
        for (Ref r : members)
            if (m.exists(r) && (m.obj(r).flags & Temporary)) m.remove(r);
    }
    m.remove(group);
    return 1;
}

// Unlike ClearGroup, this removes the members whatever the kind of the group, and 0 does not stand
// for the last temporary group.
uint32_t DeleteGroup(uint32_t group) {
    logCall("DeleteGroup", group);
    Model& m = M();
    if (!m.exists(group, ObjType::Group)) return noObject();
    checkNotOpen("DeleteGroup", group);
    const std::vector<Ref> members = m.children(group);
    for (Ref r : members) m.remove(r);
    m.remove(group);
    return 1;
}

uint32_t ExistGroupObj(uint32_t group) {
    logCall("ExistGroupObj", group);
    Model& m = M();
    if (!m.exists(group, ObjType::Group)) return 0;
    const auto& members = m.children(group);
    // A group whose members have all been deleted counts as empty, though its list still names
    // them.
    return std::any_of(members.begin(), members.end(), [&](Ref r) { return m.exists(r); }) ? 1 : 0;
}

uint32_t StoreTempGroup(uint32_t group) {
    logCall("StoreTempGroup", group);
    Model& m = M();
    if (group == 0) group = lastTemporaryGroup();
    if (!m.exists(group, ObjType::Group)) return noObject();
    if (m.obj(group).i != 1) return fail(LR_CANNOT, "Группа не временная");
    checkNotOpen("StoreTempGroup", group);
    Document* d = m.document(S().document());
    const std::vector<Ref> members = m.children(group);
    for (Ref r : members) {
        if (!m.exists(r) || !(m.obj(r).flags & Temporary)) continue;
        // The frame in force at this call, not an earlier one, places the objects on the sheet.
        if (S().inFrame()) mapTree(m, r, S().frame());
        clearTemporary(m, r);
        m.obj(r).doc = d->ref;
        // Only the member itself joins the top-level list; its parts are reached through it.
        d->objects.push_back(r);
    }
    d->modified = true;
    m.remove(group);
    return 1;
}

}  // extern "C"
