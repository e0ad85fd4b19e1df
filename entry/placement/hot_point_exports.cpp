// The hot point services for the symbol library: they act on the hot points of the current
// symbol object and do nothing while there is none.
#include "export_guard.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"

using orvw::CurrentObjGR;
using orvw::FailCurrentPass;
using orvw::guardExport;

void HP_AddHotPoint(double x, double y, std::int32_t type, const char* name, std::uint32_t object,
                    const char* text2) {
    guardExport(FailCurrentPass, [&] {
        if (auto* gr = CurrentObjGR()) gr->m_hp.Add(x, y, type, name, object, text2);
    });
}

void HP_SetMtrHotPoint(double x, double y) {
    guardExport(FailCurrentPass, [&] {
        if (auto* gr = CurrentObjGR()) {
            gr->m_hp.xOrigin = x;
            gr->m_hp.yOrigin = y;
        }
    });
}

bool HP_CreateHotPoints(std::uint32_t macro) {
    return guardExport(FailCurrentPass, false, [&] {
        auto* gr = CurrentObjGR();
        return gr && gr->m_hp.CreateHotPoints(macro, gr->m_mode == orvw::kModeSlide);
    });
}

void HP_SetYesNoAddHotPoint(bool on) {
    guardExport(FailCurrentPass, [&] {
        if (auto* gr = CurrentObjGR()) {
            gr->m_hp.Clear();
            gr->m_hp.bCollect = on ? 1 : 0;
        }
    });
}
