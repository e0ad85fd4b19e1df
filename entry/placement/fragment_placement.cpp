// Fragment placement. GR_CreateAndDrawFantomMqh puts a fragment into the document as the host's
// own fragment object (embedded, as an external reference, or exploded into its objects) with
// the host's plain placement process. GR_CreateAndDrawFantomMqhToObj places it as a symbol of
// this library: through the placement window and the fragment callbacks, with its block, the
// cycle, the base-point move and snapping like any symbol.
#include "placement/fragment_placement.h"

#include <cstring>
#include <exception>
#include <string>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "orvw_callbacks.h"
#include "orvw_ids.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "records.h"
#include "win/mfc/cwaitcursor.h"

namespace orvw {

namespace {

constexpr std::int32_t kModeExploded = 2;
constexpr std::int32_t kModeExternal = 1;

// The host's fragment placement record: x, y, scale, angle.
struct FragmentPlace {
    double x, y, scale, angle;
};
static_assert(sizeof(FragmentPlace) == 32);

// The host's exploded insertion record.
#pragma pack(push, 1)
struct ExplodeRecord {
    std::uint32_t group;
    std::uint32_t zero[4];
    double x, y, scale, angle;
    std::uint8_t one;
    std::uint8_t nul;
};
#pragma pack(pop)
static_assert(sizeof(ExplodeRecord) == 54);

bool editingPlacedSymbol() {
    return theApp.m_refMacroEdit != 0;
}

double drawScale() {
    const double scale = theApp.m_parData.parDrawObozn.scale;
    return scale;
}

template <class Callback>
void* callbackOf(Callback* callback) {
    return reinterpret_cast<void*>(callback);
}

// A fragment that cannot be drawn: nothing of it stays, the host's error goes, the user is told.
void fragmentFailed(std::uint32_t group) {
    if (group) ClearGroup(group);
    ResultNULL();
    MessageOrvId(kErrFragment, kMessageError);
}

// The placement window of a fragment placement, deleted however the placement ends.
class WindowScope {
  public:
    explicit WindowScope(COrvwObjGR& obj) : obj_(obj) {}
    ~WindowScope() { Close(); }
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;
    void Open() {
        Close();
        obj_.m_pDrawWnd = new COrvwGRDrawWnd(&obj_);
        obj_.m_pDrawWnd->Create();
    }
    void Close() {
        delete obj_.m_pDrawWnd;
        obj_.m_pDrawWnd = nullptr;
    }

  private:
    COrvwObjGR& obj_;
};

}  // namespace

void FragmentStoredName(const char* path, std::uint32_t pathRoom, char (&out)[kFragmentNameSize]) {
    std::memset(out, 0, sizeof out);
    if (!path) return;
    const std::size_t length = strnlen(path, pathRoom);
    const void* slash = nullptr;
    for (std::size_t i = length; i-- > 0;)
        if (path[i] == '\\') {
            slash = path + i;
            break;
        }
    if (!slash) return;
    const char* name = static_cast<const char*>(slash) + 1;
    const std::size_t n = static_cast<std::size_t>(path + length - name);
    std::memcpy(out, name, n < sizeof out - 1 ? n : sizeof out - 1);
}

bool NextFantomMqh(COrvwObjGR& s) {
    s.Reset();
    if (!s.m_pData || s.m_nDataSize == 0 || s.m_pData[0] == 0) return false;
    const auto* data = reinterpret_cast<const char*>(s.m_pData);
    const std::string path(data, strnlen(data, s.m_nDataSize));
    // The fragment is read in its natural size: the drawing scale is applied once, by the local
    // system it is stored under, as for every other symbol.
    const FragmentPlace place{0, 0, 1.0, 0};
    const std::uint32_t group = lbReadFragment(path.c_str(), 0, &place);
    std::uint32_t first = 0, second = 0;
    if (group && ExistGroupObj(group)) {
        const std::uint32_t it = CreateIterator(LT_ALL, group);
        first = MoveIterator(it, 'F');
        if (first) second = MoveIterator(it, 'N');
        DeleteIterator(it);
    }
    if (!first) {
        fragmentFailed(group);
        return false;
    }
    if (!second && GetObjType(first) == LT_MACRO) {
        // One symbol of this library is placed as that symbol: it keeps its own block.
        if (GR_GetMacroParamOrvFunck(first, nullptr, nullptr)) s.m_id = 0;
        ResultNULL();
        s.m_refGroup = group;
        s.m_refMacro = 0;
        return true;
    }
    // Anything else becomes one new macro that carries the block with the fragment's name.
    s.m_refGroup = NewGroup(1);
    Macro(1);
    s.m_refMacro = EndObj();
    EndGroup();
    if (!s.m_refMacro || !AddObjToMacro(s.m_refMacro, group)) {
        ClearGroup(group);
        fragmentFailed(0);
        s.Reset();
        return false;
    }
    return true;
}

std::int32_t FixFantomMqh(COrvwGRDrawWnd& w, double x, double y, double angle) {
    if (!w.m_pObjGR) return 0;
    COrvwObjGR& s = *w.m_pObjGR;
    if (w.NewBasePoint(2, x, y)) return 1;
    {
        const plat::win::CWaitCursor wait;
        if (w.m_bSnap && theApp.m_parData.parPrivObozn.node) s.SnapToNode(&x, &y);
        // The packed phantom record is read through a copy.
        const double scale = s.m_phantom.scale;
        if (s.m_refGroup) {
            Mtr(x, y, angle, scale);
            StoreTempGroup(s.m_refGroup);
            DeleteMtr();
        }
        s.m_refGroup = 0;
        s.m_phantom.group = 0;
        // A fragment that is itself a library symbol keeps its block (element id 0); a single
        // foreign macro has no macro of ours to carry one.
        if (s.m_id != 0 && s.m_refMacro) {
            char name[kFragmentNameSize];
            FragmentStoredName(reinterpret_cast<const char*>(s.m_pData), s.m_nDataSize, name);
            // The service reports a failed write itself (message kErrWrite).
            GR_SaveDataOrvwObjGR(s.m_refMacro, s.m_id, s.m_flags, name, sizeof name);
        }
        EndEditWith(s.m_refMacro);
    }
    if (w.m_bCycle && NextFantomMqh(s)) {
        w.RenewFantom();
        return 1;
    }
    s.m_nState = 1;
    return 0;
}

namespace {
const Binding kFixFantomMqh{placementSeams().fixFantomMqh, FixFantomMqh};
}  // namespace

}  // namespace orvw

using orvw::COrvwObjGR;
using orvw::CurrentObjGR;

namespace {

void createAndDrawFantomMqh(const char* path, const char* name, std::uint32_t currentLayer,
                            std::uint32_t mode) {
    using namespace orvw;
    COrvwObjGR* obj = CurrentObjGR();
    if (!obj) return;
    COrvwObjGR& s = *obj;
    const auto layer = static_cast<std::int32_t>(currentLayer);
    s.m_request.prompt = PromptText(kStrFragmentBasePoint);
    s.m_request.cursor = drawCursorId();
    s.m_request.callback = nullptr;
    const FragmentPlace read{0, 0, 1.0, 0};
    const std::uint32_t group = lbReadFragment(path, layer, &read);
    const std::uint32_t definition =
        lbGetFragmentDef(path, name, mode == static_cast<std::uint32_t>(kModeExternal) ? 1 : 0);
    if (!group || !ExistGroupObj(group) || !definition) {
        fragmentFailed(group);
        s.m_request.prompt = nullptr;
        return;
    }
    s.m_phantom = {};
    s.m_phantom.type = LB_FANTOM_GROUP;
    s.m_phantom.scale = 1.0;
    s.m_phantom.group = group;
    do {
        if (editingPlacedSymbol()) lbPrepareProcessEdit();
        double x = 0, y = 0, angle = 0;
        if (!lbPlacementProcess(&s.m_request, &x, &y, &angle, &s.m_phantom)) break;
        bool placed = false;
        if (mode == static_cast<std::uint32_t>(kModeExploded)) {
            ExplodeRecord r{};
            r.group = group;
            r.x = x;
            r.y = y;
            r.scale = 1.0;
            r.angle = angle;
            r.one = 1;
            if (const std::uint32_t inserted = lbExplodeGroup(&r)) {
                ClearGroup(inserted);
                placed = true;
            }
        } else {
            const FragmentPlace at{x, y, 1.0, angle};
            placed = lbInsertFragment(definition, layer, &at) != 0;
        }
        if (!placed) {
            // Nothing was inserted: the user is told instead of being asked for the next copy.
            fragmentFailed(0);
            break;
        }
    } while (s.m_flags & kFlagCycleOn);
    s.m_phantom.group = 0;
    ClearGroup(group);
    s.m_request.prompt = nullptr;
}

}  // namespace

void GR_CreateAndDrawFantomMqh(const char* path, const char* name, std::uint32_t currentLayer,
                               std::uint32_t mode) {
    orvw::guardExport(orvw::FailCurrentPass,
                      [&] { createAndDrawFantomMqh(path, name, currentLayer, mode); });
}

namespace {

std::uint32_t createAndDrawFantomMqhToObj() {
    using namespace orvw;
    COrvwObjGR* obj = CurrentObjGR();
    if (!obj) return 0;
    COrvwObjGR& s = *obj;
    const std::uint32_t id = s.m_id;
    s.m_nState = 0;
    if (!NextFantomMqh(s)) {
        // Nothing could be read: the call failed inside (0), so that the catalogue does not
        // take it for a placement and repeat it.
        s.m_id = id;
        return 0;
    }
    s.m_phantom = {};
    s.m_phantom.type = LB_FANTOM_GROUP;
    s.m_phantom.scale = drawScale();
    s.m_phantom.group = s.m_refGroup;
    s.m_request.prompt = PromptText(kStrBasePoint);
    s.m_request.cursor = drawCursorId();
    {
        WindowScope window(s);
        try {
            window.Open();
            double x = 0, y = 0, angle = 0;
            // A switch of the window that changes the kind of process ends the running one and
            // asks for a restart.
            do {
                s.m_pDrawWnd->ClearRestart();
                if (editingPlacedSymbol()) lbPrepareProcessEdit();
                if (s.m_pDrawWnd->IsAngleEntry()) {
                    s.m_request.callback = callbackOf(&CALLBACKORVPMQH);
                    lbPlacementProcess(&s.m_request, &x, &y, &angle, &s.m_phantom);
                } else {
                    s.m_request.callback = callbackOf(&CALLBACKORVCMQH);
                    lbCursorProcess(&s.m_request, &x, &y, &s.m_phantom);
                }
            } while (s.m_pDrawWnd && s.m_pDrawWnd->IsRestart());
        } catch (const std::exception&) {
            MessageOrvId(kErrProgram, kMessageError);
        }
        s.Reset();
    }
    s.m_request.prompt = nullptr;
    s.m_request.callback = nullptr;
    s.m_id = id;
    return s.m_nState;
}

}  // namespace

std::uint32_t GR_CreateAndDrawFantomMqhToObj() {
    return orvw::guardExport(orvw::FailCurrentPass, 0, createAndDrawFantomMqhToObj);
}
