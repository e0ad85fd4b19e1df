/*
 * Gives the host a reference-counted object through which it reads and drags a placed symbol's hot
 * points. Construction loads the set, marks the hot points busy and, if there are points, swaps
 * the library window for the hot-point window; destruction lifts the mark and shows the library
 * window again. In between, drag calls pass straight to the set. A static binding registers the
 * factory that creates the object.
 */
#include "placement/lib_obj_interface.h"

#include <cstring>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"

namespace orvw {

namespace {

struct DragPoint {
    double x;
    double y;
};

bool validIndex(const CHotPointSet& set, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < set.points.size();
}

}  // namespace

CLibObjInterface::CLibObjInterface(std::uint32_t elementId) : hp(elementId) {
    // Symbol commands wait until the host lets go of the symbol.
    theApp.m_bHotPointBusy = 1;
    // The set is loaded before this body runs, so its macro is already known here.
    if (hp.refMacro) lbUnselect(lbGetSelectEntry(hp.refMacro));
    ResultNULL();
    if (!hp.points.empty()) {
        if (theApp.m_pOrvwWnd) theApp.m_pOrvwWnd->HideLibraryWindow(true);
        wnd.Create(&hp);
    }
}

CLibObjInterface::~CLibObjInterface() {
    lbRedraw();
    ResultNULL();
    if (theApp.m_pOrvwWnd) theApp.m_pOrvwWnd->HideLibraryWindow(false);
    theApp.m_bHotPointBusy = 0;
    // The window goes before the set it shows (members are destroyed in reverse order).
}

// A symbol without hot points is answered like an unknown id, with `out` nulled. A match leaves
// nRef unchanged.
std::uint32_t CLibObjInterface::QueryInterface(const void* riid, void** out) {
    const bool ours =
        riid && std::memcmp(riid, kLibObjInterfaceId.data(), kLibObjInterfaceId.size()) == 0;
    if (ours && !hp.points.empty()) {
        if (out) *out = this;
        return 0;
    }
    if (out) *out = nullptr;
    return kNoInterface;
}

std::uint32_t CLibObjInterface::AddRef() {
    return ++nRef;
}

// The count starts at 0, so an AddRef must come before the first Release. The result is kept in a
// local because nRef is gone after the delete.
std::uint32_t CLibObjInterface::Release() {
    const std::uint32_t left = --nRef;
    if (left == 0) delete this;
    return left;
}

std::uint32_t CLibObjInterface::BeginDrag(std::int32_t index) {
    hp.BeginDrag(index);
    return 1;
}

std::uint32_t CLibObjInterface::EndDrag(std::int32_t index, std::int32_t keep) {
    hp.EndDrag(index, keep != 0);
    return 1;
}

// Answers 0 and leaves the record untouched for an index outside the set: with 3 points, 0 to 2
// pass.
std::uint32_t CLibObjInterface::GetPoint(void* record, std::int32_t index) {
    if (!record || !validIndex(hp, index)) return 0;
    auto* r = static_cast<HotPointRecord*>(record);
    const CHotPoint& point = hp.points[static_cast<std::size_t>(index)];
    r->x = point.x;
    r->y = point.y;
    r->cursor = kCurHotPoint;
    r->module = &theApp;
    return 1;
}

// A null point moves nothing yet still answers 1.
std::uint32_t CLibObjInterface::Drag(const void* point, std::int32_t index) {
    if (!point) return 1;
    DragPoint p{};
    std::memcpy(&p, point, sizeof p);
    hp.Drag(index, p.x, p.y);
    return 1;
}

std::uint32_t CLibObjInterface::GetCaption(std::int32_t index, const char** out) {
    const char* caption = hp.Caption(index);
    if (out) *out = caption;
    return 1;
}

namespace {
const Binding kNewObjInterface{
    appModules().newObjInterface,
    [](std::uint32_t symbolId) -> LibObjInterfaceBase* { return new CLibObjInterface(symbolId); }};
}  // namespace

}  // namespace orvw
