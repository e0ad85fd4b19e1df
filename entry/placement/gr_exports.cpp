// The GR_ services of the current symbol object for the creators of the symbol library.
#include "orvw_ids.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "orvw_placement.h"

using orvw::CurrentObjGR;

static_assert(orvw::kErrorWrongRecord == orvw::kErrWrongRecord,
              "the symbol library reports a wrong record with the entry library's message");

bool GR_IsCreateSlide() { return CurrentObjGR()->m_mode == orvw::kModeSlide; }

bool GR_IsEditParam() {
    const std::uint32_t mode = CurrentObjGR()->m_mode;
    return mode != orvw::kModeSlide && mode != orvw::kModeRedraw;
}

void GR_SeterrorID(std::uint32_t id) { CurrentObjGR()->m_errorId = id; }

void GR_Setpf(std::uint32_t mask, std::uint32_t bits) {
    auto* obj = CurrentObjGR();
    obj->m_flags = (obj->m_flags & ~mask) | bits;
}

std::int32_t GR_GetsizedataF() { return static_cast<std::int32_t>(CurrentObjGR()->m_nDataSize); }

void GR_InitDataOrvwObjGR(const void* record, std::uint32_t size) {
    CurrentObjGR()->InitData(record, size);
}

bool GR_SetDataToFantomGR(std::uint32_t flags, void* record, std::uint32_t size) {
    return CurrentObjGR()->SetDataToFantom(flags, record, size);
}

void GR_SetFuncShowVievWnd(bool end) { CurrentObjGR()->ShowVievWnd(end); }

void GR_SetIDnfNullOneCikl() {
    auto* obj = CurrentObjGR();
    obj->ShowVievWnd(true);
    obj->m_bMacroCycle = 0;
    obj->ShowVievWnd(false);
}
