// Editing a placed symbol: its stored block is read into the current symbol object, the placed
// macro is deleted and the cycle draws the symbol again from that block, with the parameter
// dialog when the settings ask for it. The host's state brings the placed symbol back when
// nothing was stored.
#include "app/messages.h"
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"

namespace orvw {

namespace {
void restoreHostState() {
    const HostEditSeams& s = hostEditSeams();
    if (s.currentState && s.restoreState) s.restoreState(s.currentState());
}
}  // namespace

void COrvwObjGR::EditPlacedSymbol(std::uint32_t macro) {
    if (!ReadBlock(macro)) {
        const auto id = static_cast<std::int32_t>(m_errorId);
        MessageOrvId(id > 0 ? id : kErrProgram, kMessageError);
        return;
    }
    // While a placed symbol is edited its first button does not bring the dialog back.
    m_flags &= ~kFlagFinishAndDialog;
    const std::uint32_t mode =
        theApp.m_parData.parEditObozn.paramsBeforeEdit ? kModeEdit : kModeRedraw;
    if (const auto& before = hostEditSeams().beforeEdit) before(0, 1);
    restoreHostState();
    ClearGroup(0);
    DeleteObj(macro);
    CreateAndDraw(mode, m_id);
    if (theApp.m_refMacroEdit) restoreHostState();
}

}  // namespace orvw
