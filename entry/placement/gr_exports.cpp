// The GR_ services of the current symbol object for the creators of the symbol library.
#include "app/messages.h"
#include "export_guard.h"
#include "orvw_ids.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"

namespace orvw {

// Forwards flat GR_ calls to the object CurrentObjGR returns at that moment, so callers share its
// mode, flags, error id and data. The edited-symbol query reads the running edit instead. Bodies
// run under guardExport with FailCurrentPass as failure handler, and value-returning calls also
// pass a fallback, false or 0.
static_assert(orvw::kErrorWrongRecord == orvw::kErrWrongRecord,
              "the symbol library reports a wrong record with the entry library's message");

void FailCurrentPass() noexcept {
    ShowProgramError();
    // Any other error the pass had is dropped with it: the person has been told.
    if (COrvwObjGR* obj = CurrentObjGR()) obj->m_errorId = static_cast<std::uint32_t>(-1);
}

}  // namespace orvw

using orvw::CurrentObjGR;
using orvw::FailCurrentPass;
using orvw::guardExport;

bool GR_IsCreateSlide() {
    return guardExport(FailCurrentPass, false,
                       [] { return CurrentObjGR()->m_mode == orvw::kModeSlide; });
}

bool GR_IsEditParam() {
    // kModeEdit answers true, but EditPlacedSymbol picks kModeRedraw when paramsBeforeEdit is off,
    // so such an edit answers false.
    return guardExport(FailCurrentPass, false, [] {
        const std::uint32_t mode = CurrentObjGR()->m_mode;
        return mode != orvw::kModeSlide && mode != orvw::kModeRedraw;
    });
}

void GR_SeterrorID(std::uint32_t id) {
    guardExport(FailCurrentPass, [&] { CurrentObjGR()->m_errorId = id; });
}

void GR_Setpf(std::uint32_t mask, std::uint32_t bits) {
    guardExport(FailCurrentPass, [&] {
        auto* obj = CurrentObjGR();
        // Bits outside the mask are still set, and a zero mask only adds: flags 0xC, mask 0x6,
        // bits 0x1 give 0x9.
        obj->m_flags = (obj->m_flags & ~mask) | bits;
    });
}

std::uint32_t GR_Getpf() {
    return guardExport(FailCurrentPass, 0u, [] { return CurrentObjGR()->m_flags; });
}

// Non-zero only during an edit, until EndEditWith takes the kept record; the copy goes with its
// temporary group, so don't hold the handle longer.
std::uint32_t GR_GetEditedSymbol() {
    return guardExport(FailCurrentPass, 0u, [] { return orvw::EditedSymbolCopy(); });
}

std::int32_t GR_GetsizedataF() {
    return guardExport(FailCurrentPass, 0,
                       [] { return static_cast<std::int32_t>(CurrentObjGR()->m_nDataSize); });
}

void GR_InitDataOrvwObjGR(const void* record, std::uint32_t size) {
    guardExport(FailCurrentPass, [&] { CurrentObjGR()->InitData(record, size); });
}

bool GR_SetDataToFantomGR(std::uint32_t flags, void* record, std::uint32_t size) {
    return guardExport(FailCurrentPass, false,
                       [&] { return CurrentObjGR()->SetDataToFantom(flags, record, size); });
}

void GR_SetFuncShowVievWnd(bool end) {
    guardExport(FailCurrentPass, [&] { CurrentObjGR()->ShowVievWnd(end); });
}

void GR_SetIDnfNullOneCikl() {
    guardExport(FailCurrentPass, [] {
        auto* obj = CurrentObjGR();
        obj->ShowVievWnd(true);
        // Changed between the two calls: the ending one still sees the old value, the next one 0.
        obj->m_bMacroCycle = 0;
        obj->ShowVievWnd(false);
    });
}
