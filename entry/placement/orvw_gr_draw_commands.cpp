// The placement commands of the placement window: ending and finishing the placement, mirror
// and rotation of the phantom, switching angle entry, moving the symbol's base point, joining
// the placed symbol into a macro object, the additional drawing parameters, and handing a
// freshly drawn phantom back to the running host process.
//
// Everything here acts on the current symbol object (m_pObjGR): its phantom and request
// records are the ones the running host process holds, so a change reaches the host through
// lbChangeProcess.
#include <cmath>
#include <cstdint>
#include <string>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "orvw2_exports.h"
#include "orvw_ids.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "records.h"
#include "win/window.h"

namespace orvw {

namespace {

constexpr std::uint32_t kMicrochipId = 1402;
constexpr std::uint16_t kFantomGroup = 1;
constexpr std::int32_t kMacroType = 27;
constexpr std::int32_t kGroupType = 30;

// Where the copy of the phantom is shown while a new base point is chosen, far from the
// drawing, and how the point object marking the old base point looks.
constexpr double kMoveAt = 10000.0;
constexpr std::int32_t kMarkStyle = 7;
// A phantom at most this wide and high is shown enlarged while its base point is chosen.
constexpr double kSmallSymbol = 5.0;
constexpr double kSmallScale = 3.0;
constexpr double kJoinRadius = 5.0;
constexpr std::uintptr_t kTimerId = 1;
constexpr unsigned kTimerPeriod = 150;

// Direction of a rotation position in degrees: 0 right, 1 up, 2 down, 3 left.
double directionOf(std::int32_t position) {
    switch (position) {
        case 1:
            return 90.0;
        case 2:
            return 270.0;
        case 3:
            return 180.0;
        default:
            return 0.0;
    }
}

// The direction in which the symbol is drawn by its creator.
double naturalDirection(std::uint32_t flags) {
    if (flags & kFlagDirUp) return 90.0;
    if (flags & kFlagDirDown) return 270.0;
    if (flags & kFlagDirLeft) return 180.0;
    return 0.0;
}

// Mirrors `group` about the horizontal (`aboutX`) or vertical line through (x, y).
void mirrorGroup(std::uint32_t group, double x, double y, bool aboutX) {
    if (aboutX)
        lbSymmetryObj(group, x, y, x + 10.0, y, 0);
    else
        lbSymmetryObj(group, x, y, x, y + 10.0, 0);
}

// Deletes a host object made for the base-point move. The copy of the phantom is a group of
// copies: deleting only the group would leave the copies in the drawing.
void deleteTemporary(std::uint32_t ref) {
    if (!ref || !ExistObj(ref)) return;
    if (GetObjType(ref) == kGroupType)
        DeleteGroup(ref);
    else
        DeleteObj(ref);
}

plat::win::HWND mainLibraryWindow() {
    return theApp.m_pOrvwWnd ? theApp.m_pOrvwWnd->GetSafeHwnd() : plat::win::HWND{};
}

}  // namespace

bool COrvwGRDrawWnd::OnPlacementCommand(int command) {
    if (!m_pObjGR) return false;
    COrvwObjGR& s = *m_pObjGR;
    switch (command) {
        case kCmdAbort:
            lbEndProcess();
            return true;
        case kCmdFinish:
        case kCmdChangeParams:
            // The cycle runs the pass again with the parameter dialog.
            s.m_nState = 2;
            lbEndProcess();
            return true;
        case kCmdMirrorX:
        case kCmdMirrorY: {
            const bool aboutX = command == kCmdMirrorX;
            if (aboutX)
                m_bMirrorX = !m_bMirrorX;
            else
                m_bMirrorY = !m_bMirrorY;
            const double x = s.m_phantom.x, y = s.m_phantom.y;
            const std::uint32_t group = s.m_phantom.group;
            lbFantomDrawing(0);
            if (group) mirrorGroup(group, x, y, aboutX);
            // The offset of a moved base point is mirrored with the drawing, so that the next
            // copy, mirrored first and moved afterwards, matches the one on screen.
            if (m_bMoved) {
                if (aboutX)
                    m_dy = -m_dy;
                else
                    m_dx = -m_dx;
            }
            lbFantomDrawing(1);
            return true;
        }
        case kCmdRotateUp:
            Rotate(1);
            return true;
        case kCmdRotateRight:
            Rotate(0);
            return true;
        case kCmdRotateDown:
            Rotate(2);
            return true;
        case kCmdRotateLeft:
            Rotate(3);
            return true;
        case kCmdAngleEntry:
            // The other kind of host process takes over: the loop starts it at once.
            m_bAngleEntry = !m_bAngleEntry;
            m_bRestart = 1;
            lbEndProcess();
            return true;
        case kCmdJoinCancel:
            if (m_bCycle) {
                JoinToMacro(true, 0, 0, false);
            } else {
                if (Flags() & kFlagFinishAndDialog) s.m_nState = 2;
                lbEndProcess();
            }
            return true;
        case kCmdNewBasePoint:
            NewBasePoint(1, 0, 0);
            return true;
        case kCmdAddParams:
            AdditionalParameters();
            return true;
        default:
            return false;
    }
}

void COrvwGRDrawWnd::Rotate(std::int32_t position) {
    if (m_nPosition == position || !m_pObjGR) return;
    m_nPosition = position;
    const double angle =
        std::fmod(directionOf(position) - naturalDirection(Flags()) + 360.0, 360.0);
    m_pObjGR->m_phantom.angle = angle;
    lbChangeProcess(nullptr, &m_pObjGR->m_phantom);
}

bool COrvwGRDrawWnd::NewBasePoint(std::int32_t mode, double x, double y) {
    if (mode != 1 && mode != 2) {
        EndBasePointMove();
        return true;
    }
    if (!m_pObjGR) return false;
    COrvwObjGR& s = *m_pObjGR;
    if (mode == 1) {
        double cx = 0, cy = 0, scale = 0;
        if (!GetViewParam(&cx, &cy, &scale)) return false;
        m_viewX = cx;
        m_viewY = cy;
        m_viewScale = scale;
        if (m_nTimer) KillTimer(m_nTimer);
        m_nTimer = 0;
        const plat::win::HWND library = mainLibraryWindow();
        m_bMainWasVisible = library && plat::win::IsWindowVisible(library) ? 1 : 0;
        if (m_bMainWasVisible) plat::win::ShowWindow(library, plat::win::SW_HIDE);
        ShowWindow(plat::win::SW_HIDE);
        plat::win::SetActiveWindow(HostMainWindow());
        // The saved centre and the place of the copy go through the same conversion, so that
        // the view is set back the way it is set now.
        SheetToView(m_viewX, m_viewY, &m_viewX, &m_viewY);
        double rect[4] = {0, 0, 0, 0};
        GetObjGabaritRect(s.m_phantom.group, rect);
        double vx = 0, vy = 0;
        SheetToView(kMoveAt, kMoveAt, &vx, &vy);
        const bool large = std::fabs(rect[2] - rect[0]) > kSmallSymbol ||
                           std::fabs(rect[3] - rect[1]) > kSmallSymbol;
        SetViewParam(vx, vy, large ? 1.0 : kSmallScale);
        m_refCopy = CopyObj(s.m_refGroup, 0, 0, kMoveAt, kMoveAt, 1.0, 0);
        m_refMark = PointObj(kMoveAt, kMoveAt, kMarkStyle);
        s.m_phantom.group = 0;
        s.m_request.prompt = PromptText(kStrNewBasePoint);
        lbChangeProcess(&s.m_request, &s.m_phantom);
        return true;
    }
    // Mode 2: the point a handler fixed during the move.
    if (!m_refCopy && !m_refMark) return false;
    s.m_phantom.group = s.m_refGroup;
    s.m_request.prompt = PromptText(kStrBasePoint);
    lbChangeProcess(&s.m_request, &s.m_phantom);
    // The chosen point of the copy becomes the origin of the phantom.
    const double dx = kMoveAt - x, dy = kMoveAt - y;
    MoveObj(s.m_refGroup, dx, dy);
    m_dx = m_bMoved ? m_dx + dx : dx;
    m_dy = m_bMoved ? m_dy + dy : dy;
    m_bMoved = 1;
    EndBasePointMove();
    m_nTimer = static_cast<std::uint32_t>(SetTimer(kTimerId, kTimerPeriod));
    return true;
}

void COrvwGRDrawWnd::EndBasePointMove() {
    if (m_refCopy || m_refMark) {
        SetViewParam(m_viewX, m_viewY, m_viewScale);
        if (m_bMainWasVisible) {
            if (const plat::win::HWND library = mainLibraryWindow())
                plat::win::ShowWindow(library, plat::win::SW_SHOW);
        }
    }
    deleteTemporary(m_refCopy);
    deleteTemporary(m_refMark);
    m_refCopy = 0;
    m_refMark = 0;
}

bool COrvwGRDrawWnd::JoinToMacro(bool afterPoint, double x, double y, bool pointed) {
    if (!m_bJoin || !m_pObjGR) return false;
    COrvwObjGR& s = *m_pObjGR;
    if (!afterPoint) {
        // The joining phase: the stored symbol stays highlighted while the user points at the
        // symbol to join it with.
        m_bJoinPointing = 1;
        LightObj(s.m_refMacro, 1);
        m_nSavedFantomType = s.m_phantom.type;
        std::string saved = s.m_request.prompt ? s.m_request.prompt : "";
        s.m_phantom.type = kFantomGroup;
        s.m_phantom.group = 0;
        s.m_request.prompt = PromptText(kStrJoinPoint);
        s.m_request.cursor = pointCursorId();
        m_strSavedPrompt.swap(saved);
        lbChangeProcess(&s.m_request, &s.m_phantom);
        BuildButtonBar();
        FitWindow();
        return true;
    }
    if (!m_bJoinPointing) return false;
    if (pointed) {
        const std::uint32_t object = lbGetObjNearPoint(x, y, kJoinRadius);
        if (!object) {
            MessageOrvId(kErrJoinNotFound, kMessageNotice);
            return true;
        }
        if (object == s.m_refMacro) {
            MessageOrvId(kErrJoinSame, kMessageNotice);
            return true;
        }
        const bool macro = GetObjType(object) == kMacroType;
        bool symbol = false;
        if (macro) {
            symbol = GR_GetMacroParamOrvFunck(object, nullptr, nullptr);
            if (!symbol) ResultNULL();
        }
        if (!symbol) {
            const std::string question = libraryString(kStrAskJoinForeign);
            if (!WndYesNoOrv(question.c_str(), nullptr, nullptr)) return true;
        }
        LightObj(s.m_refMacro, 0);
        if (macro)
            AddObjToMacro(object, s.m_refMacro);
        else
            AddObjToMacro(s.m_refMacro, object);
    } else {
        LightObj(s.m_refMacro, 0);
    }
    if (m_bCycle || !pointed) {
        if (s.Pass(kModeRedraw)) RenewFantom();
    }
    s.m_phantom.type = static_cast<std::uint16_t>(m_nSavedFantomType);
    s.m_request.prompt = m_strSavedPrompt.c_str();
    s.m_phantom.group = s.m_refGroup;
    s.m_request.cursor = drawCursorId();
    m_bJoinPointing = 0;
    lbChangeProcess(&s.m_request, &s.m_phantom);
    BuildButtonBar();
    FitWindow();
    return true;
}

void COrvwGRDrawWnd::RenewFantom() {
    if (!m_pObjGR) return;
    COrvwObjGR& s = *m_pObjGR;
    s.m_phantom.group = s.m_refGroup;
    const std::uint32_t group = s.m_refGroup;
    if (!group) return;
    const double x = s.m_phantom.x, y = s.m_phantom.y;
    lbFantomDrawing(0);
    // Mirrored first, moved afterwards: the offset was mirrored with the drawing.
    if (m_bMirrorX) mirrorGroup(group, x, y, true);
    if (m_bMirrorY) mirrorGroup(group, x, y, false);
    if (m_bMoved) MoveObj(group, m_dx, m_dy);
    lbChangeProcess(nullptr, &s.m_phantom);
    lbFantomDrawing(1);
}

void COrvwGRDrawWnd::AdditionalParameters() {
    const auto& dialog = symbolLibrarySeams().setDopParamDrawObozn;
    if (!dialog || !m_pObjGR) return;
    COrvwObjGR& s = *m_pObjGR;
    lbFantomDrawing(0);
    const std::uint32_t f = Flags();
    const std::int32_t kind = (f & kFlagNoTerminals) ? 0 : GetTerminalKind();
    // Three radio buttons of the terminal kind, then four check boxes.
    std::uint32_t record[7] = {
        kind == 0,
        kind == 1,
        kind == 2,
        (f & kFlagNoJunction) ? 0u : std::uint32_t{m_bNodeAuto != 0},
        (f & kFlagNoListData) ? 0u : std::uint32_t{m_bTwoLetter != 0},
        (f & kFlagSplit) ? 1u : 0u,
        (f & kFlagNoPosition) ? 1u : 0u,
    };
    std::uint8_t styleChanged = 0;
    const bool ok = dialog(record, (f & kFlagNoTerminals) ? 1 : 0, (f & kFlagNoJunction) ? 1 : 0,
                           (f & kFlagNoListData) ? 1 : 0,
                           (f & (kFlagNoListData | kFlagNoSplit)) ? 1 : 0, &styleChanged);
    if (ok) {
        std::uint32_t flags = s.m_flags & ~(kFlagSplit | kFlagNoPosition);
        if (record[5]) flags |= kFlagSplit;
        if (record[6]) flags |= kFlagNoPosition;
        s.m_flags = flags;
        m_bNodeAuto = record[3] ? 1 : 0;
        m_bTwoLetter = record[4] ? 1 : 0;
        m_bTerminalFixed = record[1] ? 1 : 0;
        m_bTerminalSeparable = record[2] ? 1 : 0;
        SetStatusIcons(true, false);
        if (GetTerminalKind() != kind || styleChanged) {
            bool drawn = false;
            if (s.m_id == kMicrochipId) {
                const auto& next = placementSeams().nextFantomMikros;
                drawn = next && next(*this, true);
            } else {
                drawn = s.Pass(kModeRedraw);
            }
            if (drawn) {
                m_bMoved = 0;
                RenewFantom();
            }
        }
    }
    lbFantomDrawing(1);
}

}  // namespace orvw
