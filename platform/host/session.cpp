// The state of the C interface between calls.
#include "host/session.h"

#include "host/calllog.h"
#include "host/process_hooks.h"
#include "text/text.h"

namespace plat::host {

bool Session::popFrame() {
    // A pop without a matching push answers false and changes nothing; once the last system is
    // popped, frame() falls back to the identity.
    if (frames_.empty()) return false;
    frames_.pop_back();
    return true;
}

Ref Session::document() {
    Model& m = model();
    if (m.currentDocument() == 0) m.newDocument(DocType::Sheet, "");
    // Read again because newDocument has to have made the new sheet current.
    return m.currentDocument();
}

Placement Session::placement() {
    Placement p;
    p.doc = document();
    // An open compound object wins: temporary groups are looked at only when none is open.
    if (!open_.empty()) {
        p.parent = open_.back();
        return p;
    }
    Model& m = model();
    for (Ref g : m.openGroups())
        if (m.obj(g).i == 1) p.temporary = true;
    return p;
}

std::uint32_t Session::fail(std::int32_t code, std::string_view textUtf8) {
    errCode_ = code;
    errText_ = text::cp(textUtf8);
    return 0;
}

void Session::clearError() {
    errCode_ = 0;
    errText_.clear();
}

void Session::reset() {
    frames_.clear();
    open_.clear();
    clearError();
    currentTextStyle = 0;
    settings = HostSettings{};
    nextProcessForEdit = false;
    stamp = {};
}

SnapRecord defaultSnapRecord() {
    SnapRecord r{};
    r[0] = 1;  // nearest point
    const std::uint32_t aperture = 5;
    // Lowest byte first, whatever the machine's byte order: 5 gives r[13] = 5 and r[14] to r[16] =
    // 0.
    for (std::size_t k = 0; k < 4; ++k) r[13 + k] = static_cast<std::uint8_t>(aperture >> (8 * k));
    return r;
}

Session& session() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static Session& s = *new Session;
    return s;
}

// Session::reset leaves the model alone, so both are reset here; otherwise the open stack could
// keep Refs from the old model.
void resetHost() {
    model().reset();
    session().reset();
    forgetEndedProcess();
    callLog().enable(false);
    callLog().clear();
}

}  // namespace plat::host
