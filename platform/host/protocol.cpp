/*
 * Keeps breach messages in one list for the whole program: each report goes to the journal and
 * onto the list, and the check for groups and objects left open reports through the same path.
 * Taking the breaches empties the list, so the C++ and the C take functions share one supply and a
 * message reaches whichever runs first.
 */
#include "host/protocol.h"

#include <algorithm>
#include <utility>

#include "host/model.h"
#include "host/session.h"
#include "user/journal.h"

namespace plat::host {

namespace {

std::vector<std::string>& report() {
    static std::vector<std::string> r;
    return r;
}

}  // namespace

void protocolBreach(const std::string& what) {
    plat::user::journal().write("protocol", what);
    report().push_back(what);
}

std::vector<std::string> takeProtocolBreaches() {
    return std::exchange(report(), {});
}

bool groupStillOpen(std::uint32_t group) {
    const auto& open = model().openGroups();
    return std::find(open.begin(), open.end(), group) != open.end();
}

int checkNothingOpen(std::string_view moment) {
    int open = 0;
    Model& m = model();
    for (Ref g : m.openGroups()) {
        protocolBreach("group " + std::to_string(g) + " is still open when " + std::string(moment));
        ++open;
    }
    for (Ref r : session().open()) {
        // A reference the model does not hold is still reported and counted, as plain "object";
        // its type is read only after the check.
        const char* kind = m.exists(r) ? objTypeName(m.obj(r).type) : "object";
        protocolBreach(std::string(kind) + " " + std::to_string(r) + " is still open when " +
                       std::string(moment));
        ++open;
    }
    return open;
}

}  // namespace plat::host

extern "C" const char* plat_host_take_protocol_breaches(void) {
    static std::string text;
    text.clear();
    for (const std::string& b : plat::host::takeProtocolBreaches()) text += b + '\n';
    return text.c_str();
}
