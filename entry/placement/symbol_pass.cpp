// The create-and-draw cycle of the current symbol object and one pass of it: the creator draws
// the symbol into a temporary group and a host macro, the pass gives it its hot points and its
// connection terminals, and the cycle hands it to the placement process of the element.
#include <exception>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "win/mfc/cwaitcursor.h"

namespace orvw {

namespace {
// Elements that run their own dialogs and processes (catalogues, microchips, mechanical links).
bool runsOwnProcess(std::uint32_t id) {
    switch (id) {
        case 1401:
        case 1402:
        case 1408:
        case 2623:
        case 3527:
        case 4609:
        case 4610:
        case 4800:
            return true;
        default:
            return false;
    }
}

void run(const Slot<void(COrvwObjGR&)>& process, COrvwObjGR& obj) {
    if (process) process(obj);
}

// Hands the drawn symbol to the process that its element takes.
void choose(COrvwObjGR& obj) {
    const PlacementSeams& s = placementSeams();
    const auto pointed = [&obj] {
        const auto& draw = symbolLibrarySeams().createFantomUkazaniem;
        return draw && draw(static_cast<std::int32_t>(obj.m_id), obj.m_pData, 0, 0);
    };
    switch (obj.m_id) {
        case 1101:
        case 2914:
            run(s.runTwoCorners, obj);
            break;
        case 2719:
            run(s.runPointing, obj);
            break;
        case 2622:
        case 3012:
        case 3212:
        case 3316:
            run(pointed() ? s.runPointing : s.runGeneric, obj);
            break;
        case 4514:
            run(pointed() ? s.runPointing : s.runTwoCorners, obj);
            break;
        default:
            run(s.runGeneric, obj);
    }
}

// The terminal kind of this pass: the window's option while it exists, else the settings'.
std::uint32_t terminalKind(const COrvwObjGR& obj) {
    const auto& fromWindow = placementSeams().windowTerminalKind;
    if (obj.m_pDrawWnd && fromWindow) return fromWindow(obj.m_pDrawWnd);
    const auto& draw = theApp.m_parData.parDrawObozn;
    if (draw.terminalFixed) return 1;
    if (draw.terminalSeparable) return 2;
    return 0;
}
}  // namespace

void COrvwObjGR::CreateAndDraw(std::uint32_t mode, std::uint32_t elementId) {
    m_mode = mode;
    m_id = elementId;
    if (runsOwnProcess(elementId)) {
        const auto& create = symbolLibrarySeams().createFantomAndData;
        if (mode == kModeSlide) m_refGroup = NewGroup(1);
        if (create) create(static_cast<std::int32_t>(elementId));
        if (mode == kModeSlide) EndGroup();
        return;
    }
    std::uint32_t passMode = m_nState == 2 ? kModeEdit : m_mode;
    for (;;) {
        if (!Pass(passMode) || m_mode == kModeSlide) return;
        passMode = kModeEdit;
        m_nState = 0;
        choose(*this);
        if (m_nState == 1) {
            m_nState = 0;
            run(placementSeams().runGeneric, *this);
        }
        if (m_nState != 2) return;
    }
}

bool COrvwObjGR::Pass(std::uint32_t passMode) {
    int message = 0;
    {
        // The wait cursor while the creator draws; the previous cursor is back before any
        // message is shown.
        const plat::win::CWaitCursor wait;
        try {
            if (RunPass(passMode)) return true;
            const auto id = static_cast<std::int32_t>(m_errorId);
            if (id > 0) message = id;
        } catch (const std::exception&) {
            message = kErrProgram;
        }
        // A failed pass leaves nothing in the document.
        m_mode = passMode;
        Reset();
    }
    if (message) MessageOrvId(message, kMessageError);
    return false;
}

void COrvwObjGR::CloseLeftOpen() {
    if (m_refOpenMacro)
        for (std::uint32_t r = EndObj(); r && r != m_refOpenMacro; r = EndObj()) {
        }
    m_refOpenMacro = 0;
    if (m_refGroup)
        for (std::uint32_t g = EndGroup(); g && g != m_refGroup; g = EndGroup()) {
        }
    ResultNULL();
}

bool COrvwObjGR::RunPass(std::uint32_t passMode) {
    const std::uint32_t remembered = m_mode;
    Reset();
    m_errorId = 0;
    m_refGroup = NewGroup(1);
    m_refOpenMacro = Macro(1);
    m_mode = passMode;
    if (const auto& create = symbolLibrarySeams().createFantomAndData) {
        try {
            create(static_cast<std::int32_t>(m_id));
        } catch (...) {
            CloseLeftOpen();
            throw;
        }
    } else {
        m_errorId = static_cast<std::uint32_t>(-1);
    }
    m_mode = remembered;
    if (m_bMacroCycle)
        m_refMacro = EndObj();
    else
        m_bMacroCycle = 1;
    m_refOpenMacro = 0;
    // The pins, as collected, for the terminals: storing them may empty the set.
    const std::vector<CHotPoint> pins = m_hp.points;
    const double xOrigin = m_hp.xOrigin, yOrigin = m_hp.yOrigin;
    if (!m_hp.CreateHotPoints(m_refMacro, m_mode == kModeSlide)) m_errorId = kErrHotPoints;
    if (!(m_flags & kFlagNoTerminals)) DrawTerminals(terminalKind(*this), pins, xOrigin, yOrigin);
    EndGroup();
    return m_errorId == 0;
}

}  // namespace orvw
