// The microchip placement cycle. The symbol library hands over the microchip's data and its part
// context; the parts are placed with one cursor process and the placement window, each fix
// storing one part and asking the symbol library for the next part's phantom. The designation
// texts of a placed microchip live in its attribute "OBOZNMIK", one 255-byte row a text.
#include "placement/microchip_placement.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw2_exports.h"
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

constexpr std::uint32_t kNumberKey = 1;
// The designation record at the start of a microchip's data.
constexpr std::uint32_t kOboznRecordSize = 240;

// The part context of the running GR_DrawOboznMikros. The symbol object has only a 32-bit word
// for it, too small for an address on this build, so the address is kept here for the call.
void* g_context = nullptr;

class ContextScope {
  public:
    explicit ContextScope(void* context) : previous_(g_context) { g_context = context; }
    ~ContextScope() { g_context = previous_; }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

  private:
    void* previous_;
};

bool editingPlacedSymbol() {
    return theApp.m_refMacroEdit != 0;
}

// The terminal kind of a part: the window's option while it exists, else the settings'.
std::uint32_t terminalKind(const COrvwObjGR& obj) {
    const auto& fromWindow = placementSeams().windowTerminalKind;
    if (obj.m_pDrawWnd && fromWindow) return fromWindow(obj.m_pDrawWnd);
    const std::uint32_t fixed = theApp.m_parData.parDrawObozn.terminalFixed;
    const std::uint32_t separable = theApp.m_parData.parDrawObozn.terminalSeparable;
    if (fixed) return 1;
    if (separable) return 2;
    return 0;
}

std::string columnName() {
    return libraryString(kStrMicrochipColumn);
}

// The microchip symbol the person selected: the first macro of the selection when it is a
// library symbol of element 1402. `selection` receives the selection group (0 when none).
std::uint32_t selectedMicrochip(std::uint32_t* selection) {
    *selection = lbGetSelectGroup();
    if (!*selection) {
        ResultNULL();
        return 0;
    }
    const std::uint32_t it = CreateIterator(LT_MACRO, *selection);
    const std::uint32_t first = it ? MoveIterator(it, 'F') : 0;
    if (it) DeleteIterator(it);
    std::uint32_t id = 0;
    if (first && GR_GetMacroParamOrvFunck(first, nullptr, &id) && id == kMikrosId) return first;
    ResultNULL();
    return 0;
}

}  // namespace

bool NextFantomMikros(COrvwObjGR& s, bool repeat) {
    std::uint32_t part = 0;
    {
        const plat::win::CWaitCursor wait;
        s.Reset();
        s.m_refGroup = NewGroup(1);
        const auto& draw = symbolLibrarySeams().fantomMikros;
        part = draw ? draw(g_context, s.m_pData, repeat ? 1 : 0) : 0;
        s.m_refMacro = part;
        // The pins, as collected, for the terminals: storing them empties the set.
        const std::vector<CHotPoint> pins = s.m_hp.points;
        const double xOrigin = s.m_hp.xOrigin, yOrigin = s.m_hp.yOrigin;
        if (!s.m_hp.CreateHotPoints(part, false)) {
            s.m_errorId = kErrHotPoints;
            ResultNULL();
        }
        if (!(s.m_flags & kFlagNoTerminals))
            s.DrawTerminals(terminalKind(s), pins, xOrigin, yOrigin);
        EndGroup();
    }
    if (s.m_errorId) {
        const int id = static_cast<int>(s.m_errorId);
        s.m_errorId = 0;
        throw MicrochipError{id};
    }
    return part != 0;
}

bool NextFantomMikrosForWindow(COrvwGRDrawWnd& w, bool repeat) {
    if (!w.m_pObjGR) return false;
    COrvwObjGR& s = *w.m_pObjGR;
    try {
        return NextFantomMikros(s, repeat);
    } catch (const MicrochipError& e) {
        MessageOrvId(e.id, kMessageError);
    }
    s.m_nState = 0;
    lbEndProcess();
    return false;
}

std::int32_t FixFantomMikros(COrvwGRDrawWnd& w, double x, double y, double angle) {
    if (!w.m_pObjGR) return 0;
    COrvwObjGR& s = *w.m_pObjGR;
    if (w.NewBasePoint(2, x, y)) return 1;
    if (w.m_bSnap && theApp.m_parData.parPrivObozn.node) s.SnapToNode(&x, &y);
    const double scale = s.m_phantom.scale;
    if (s.m_refGroup) {
        Mtr(x, y, angle, scale);
        StoreTempGroup(s.m_refGroup);
        DeleteMtr();
    }
    s.m_refGroup = 0;
    s.m_phantom.group = 0;
    if (!s.WriteBlock()) {
        // A part without its block is no library symbol: the placement ends.
        MessageOrvId(static_cast<int>(s.m_errorId), kMessageError);
        s.m_errorId = 0;
        s.m_nState = 0;
        return 0;
    }
    if (!(s.m_flags & kFlagNoJunction) && w.m_bNodeAuto && !w.m_bTerminalFixed &&
        !w.m_bTerminalSeparable)
        s.DrawAutoNode(x, y);
    EndEditWith(s.m_refMacro);
    try {
        if (NextFantomMikros(s, w.m_bCycle != 0)) {
            w.RenewFantom();
            return 1;
        }
    } catch (const MicrochipError& e) {
        MessageOrvId(e.id, kMessageError);
        s.m_nState = 0;
        return 0;
    }
    s.m_nState = 1;
    return 0;
}

namespace {
const Binding kFixFantomMikros{placementSeams().fixFantomMikros, FixFantomMikros};
const Binding kNextFantomMikros{placementSeams().nextFantomMikros, NextFantomMikrosForWindow};
}  // namespace

}  // namespace orvw

using orvw::COrvwObjGR;

namespace {

std::uint32_t drawOboznMikros(void* context, const void* data, std::uint32_t size) {
    using namespace orvw;
    COrvwObjGR* obj = CurrentObjGR();
    if (!obj) return 0;
    COrvwObjGR& s = *obj;
    const ContextScope scope(context);
    s.m_nState = 0;
    s.m_errorId = 0;
    s.m_id = kMikrosId;
    // The symbol library writes each part's designation record into the copy: data shorter
    // than that record has no room for it.
    if (!data || size < kOboznRecordSize) return 0;
    s.InitData(data, size);
    if (!s.m_pData) return 0;
    s.m_phantom = {};
    s.m_phantom.type = LB_FANTOM_GROUP;
    s.m_phantom.scale = 1.0;
    s.m_request.prompt = PromptText(kStrBasePoint);
    s.m_request.cursor = drawCursorId();
    try {
        s.m_pDrawWnd = new COrvwGRDrawWnd(&s);
        s.m_pDrawWnd->Create();
        // Without a first part there is nothing to place.
        if (NextFantomMikros(s, s.m_pDrawWnd->IsCycle())) {
            s.m_phantom.group = s.m_refGroup;
            if (editingPlacedSymbol()) lbPrepareProcessEdit();
            s.m_request.callback = reinterpret_cast<void*>(&CALLBACKORVMIK);
            double x = 0, y = 0;
            lbCursorProcess(&s.m_request, &x, &y, &s.m_phantom);
        }
    } catch (const MicrochipError& e) {
        MessageOrvId(e.id, kMessageError);
        s.m_nState = 0;
    } catch (const std::exception&) {
        MessageOrvId(kErrProgram, kMessageError);
        s.m_nState = 0;
    }
    delete s.m_pDrawWnd;
    s.m_pDrawWnd = nullptr;
    s.Reset();
    s.ReleaseBlock();
    s.m_request.prompt = nullptr;
    s.m_request.callback = nullptr;
    return s.m_nState;
}

}  // namespace

std::uint32_t GR_DrawOboznMikros(void* context, const void* data, std::uint32_t size) {
    return orvw::guardExport(orvw::FailCurrentPass, 0,
                             [&] { return drawOboznMikros(context, data, size); });
}

namespace {

void saveLoadAttrOboznMik(std::uint32_t object, void* list, std::int32_t count) {
    using namespace orvw;
    std::uint32_t selection = 0;
    if (object == 0) {
        if (count != -1) return;
        object = selectedMicrochip(&selection);
        if (!object) {
            if (selection) ClearGroup(selection);
            return;
        }
    }
    const auto& texts = symbolLibrarySeams().saveLoadStrToDataCBox;
    const std::uint32_t type = attrTypeNumber(kAttrMicrochipText);
    const std::string column = columnName();
    const std::uint32_t it =
        lbCreateAttrKeyIterator(object, kNumberKey, kMikrosId, kNumberKey, kAttrKey, type);
    if (!it) {
        ResultNULL();
    } else {
        const std::uint32_t attribute = MoveIterator(it, 'F');
        DeleteIterator(it);
        if (attribute && count >= 0) {
            lbDeleteAttrByColumn(object, attribute, column.c_str());
        } else if (attribute && count == -1) {
            std::uint32_t rows = 0, columns = 0;
            if (GetAttrSize(attribute, &rows, &columns) && columns == 1 && rows >= 1) {
                for (std::uint32_t row = 0; row < rows; ++row) {
                    char text[kOboznMikRow] = {};
                    std::uint32_t at = 0, length = 0;
                    if (lbGetAttrText(attribute, row, &at, &length, text, sizeof text) && texts)
                        texts(list, -1, text);
                }
            }
        }
        ResultNULL();
        if (count > 0) {
            const std::size_t size = static_cast<std::size_t>(count) * kOboznMikRow;
            auto* rows = size <= UINT32_MAX ? static_cast<char*>(std::calloc(size, 1)) : nullptr;
            if (!rows) {
                MessageOrvId(kErrWriteTexts, kMessageError);
            } else {
                for (std::int32_t i = 0; i < count; ++i) {
                    const char* text = texts ? texts(list, i, nullptr) : nullptr;
                    if (text)
                        std::memcpy(rows + static_cast<std::size_t>(i) * kOboznMikRow, text,
                                    strnlen(text, kOboznMikRow - 1));
                }
                static const std::uint8_t kTable = 1, kNoMore = 0;
                lbAttrCreateRecord record{};
                record.keyKind1 = kNumberKey;
                record.key1 = kMikrosId;
                record.keyKind2 = kNumberKey;
                record.key2 = kAttrKey;
                record.table = &kTable;
                record.rows = rows;
                record.rowsSize = static_cast<std::uint32_t>(size);
                std::strncpy(record.column, column.c_str(), sizeof record.column - 1);
                record.more = &kNoMore;
                if (!lbWriteAttr(object, &record, type, attrLibraryPath().c_str())) {
                    ResultNULL();
                    MessageOrvId(kErrWriteTexts, kMessageError);
                }
                std::free(rows);
            }
        }
    }
    if (selection) ClearGroup(selection);
}

}  // namespace

void GR_SaveLoadAttrOboznMik(std::uint32_t object, void* list, std::int32_t count) {
    orvw::guardExport(orvw::FailCurrentPass, [&] { saveLoadAttrOboznMik(object, list, count); });
}
