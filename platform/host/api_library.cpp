// The host's side of library commands: starting one, the host's own commands, the active frame
// and topics handed over by name.
#include "host/api_util.h"

using namespace plat::host;
using namespace plat::host::api;

extern "C" {

uint32_t lbStartLibraryCommand(const char* title, void* instance) {
    logCall("lbStartLibraryCommand", title);
    (void)instance;
    if (S().settings.hostCommand) return fail(LR_CANNOT, "Выполняется команда системы");
    return 1;
}

uint32_t lbIsHostCommandRunning(void) {
    logCall("lbIsHostCommandRunning");
    return S().settings.hostCommand ? 1 : 0;
}

uint32_t lbGetActiveFrame(void) {
    logCall("lbGetActiveFrame");
    const Ref d = M().currentDocument();
    return d ? d : S().settings.activeFrame;
}

uint32_t lbGetDocumentCount(void) {
    logCall("lbGetDocumentCount");
    return static_cast<uint32_t>(M().documents().size());
}

uint32_t lbShowTopic(const char* topic) {
    logCall("lbShowTopic", topic);
    if (!topic || !*topic) return badArgument("Нет имени темы");
    S().settings.topics.emplace_back(topic);
    return 1;
}

}  // extern "C"
