// The host's operations around an edit of a placed object: keeping the document's state before
// the edit, answering it, and putting it back when the edit is given up.
#include <map>

#include "host/api_util.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// The state kept for each document by its last lbPrepareEdit.
std::map<Ref, Model::KeptState>& kept() {
    return M().keptStates();
}

}  // namespace

extern "C" {

uint32_t lbPrepareEdit(int32_t document, int32_t keep) {
    logCall("lbPrepareEdit", document, keep);
    const Ref doc = document ? static_cast<Ref>(document) : M().currentDocument();
    if (!M().document(doc)) return fail(LR_NO_DOCUMENT, "Нет документа");
    if (!keep) {
        kept().erase(doc);
        return 1;
    }
    kept()[doc] = Model::KeptState{M().nextKeptNumber(), M().snapshot(doc)};
    return 1;
}

uint32_t lbGetEditState(void) {
    logCall("lbGetEditState");
    auto it = kept().find(M().currentDocument());
    return it == kept().end() ? 0 : it->second.number;
}

uint32_t lbRestoreEditState(uint32_t state) {
    logCall("lbRestoreEditState", state);
    for (auto& [doc, k] : kept())
        if (k.number == state && state != 0) {
            if (!M().restore(k.shot)) return fail(LR_NO_DOCUMENT, "Нет документа");
            return 1;
        }
    return fail(LR_NOT_FOUND, "Нет такого состояния документа");
}

}  // extern "C"
