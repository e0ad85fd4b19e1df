// The placement processes of a drawn symbol: the generic placement (the phantom follows the
// cursor, the window's handler stores it at the fixed point), the placement by two corners and
// the drawing onto a symbol the user points at. Each runs the host's interactive processes with
// the object's phantom and request records and one placement window for its whole duration.
#include <array>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "orvw2_exports.h"
#include "orvw_callbacks.h"
#include "orvw_ids.h"
#include "orvw_placement.h"
#include "placement/joined_symbols.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "records.h"

namespace orvw {

namespace {

// The pointing loop looks for the pointed symbol this far from the fixed point (mm).
constexpr double kPointRadius = 10.0;
// Room for a pointing prompt and the name that the symbol library appends to it.
constexpr std::size_t kPromptRoom = 512;

template <class Callback>
void* callbackOf(Callback* callback) {
    return reinterpret_cast<void*>(callback);
}

// A range of element ids, both ends included.
struct ElementIds {
    std::uint32_t first = 0, last = 0;
    constexpr bool has(std::uint32_t id) const { return id >= first && id <= last; }
};
constexpr ElementIds only(std::uint32_t id) {
    return {id, id};
}
constexpr ElementIds kAnySymbol{0, std::numeric_limits<std::uint32_t>::max()};

// The elements that the placement processes treat by their ids. An element drawn onto a symbol
// that the person points at has the prompt of its pointing, the symbols it may be drawn onto,
// the notice when the pointed symbol is none of them, and pointed symbols that it is refused
// with a notice of their own; the phantoms of the others keep their size whatever the drawing
// scale.
struct ElementRow {
    ElementIds drawn;
    int prompt = 0;  // 0: not drawn by pointing
    ElementIds onto = kAnySymbol;
    int refusal = 0;
    std::array<std::uint32_t, 2> refusedOnto{};  // pointed symbols refused with `ownRefusal`
    int ownRefusal = 0;
    bool naturalSize = false;
};

constexpr ElementRow kElementRows[] = {
    // Housings onto diodes, thyristors and transistors; two transistors have theirs already.
    {.drawn = only(3012), .prompt = kStrPointDiode, .onto = {3001, 3011}, .refusal = kErrNotDiode},
    {.drawn = only(3212),
     .prompt = kStrPointThyristor,
     .onto = {3201, 3211},
     .refusal = kErrNotThyristor},
    {.drawn = only(3316),
     .prompt = kStrPointTransistor,
     .onto = {3301, 3315},
     .refusal = kErrNotTransistor,
     .refusedOnto = {3312, 3313},
     .ownRefusal = kErrTransistorHasHousing},
    // The protective-execution frame, onto any symbol.
    {.drawn = only(4514), .prompt = kStrPointProtected},
    // The pusher and the contact function, onto a contact.
    {.drawn = only(2622),
     .prompt = kStrPointContactForPusher,
     .onto = only(2601),
     .refusal = kErrNotContactForPusher},
    {.drawn = only(2719),
     .prompt = kStrPointContactForFunction,
     .onto = only(2601),
     .refusal = kErrNotContactForFunction},
    // The catalogue commands, the microchips and the connector table keep their size.
    {.drawn = {1401, 1407}, .naturalSize = true},
    {.drawn = only(3526), .naturalSize = true},
};

// The row of the drawn element that answers `wanted`, nullptr when there is none.
template <class Wanted>
const ElementRow* elementRow(std::uint32_t id, Wanted wanted) {
    for (const ElementRow& row : kElementRows)
        if (row.drawn.has(id) && wanted(row)) return &row;
    return nullptr;
}

const ElementRow* pointingRow(std::uint32_t id) {
    return elementRow(id, [](const ElementRow& row) { return row.prompt != 0; });
}

bool keepsNaturalSize(std::uint32_t id) {
    return elementRow(id, [](const ElementRow& row) { return row.naturalSize; }) != nullptr;
}

// The prompt of the pointing process of the drawn element.
int pointingPrompt(std::uint32_t id) {
    const ElementRow* row = pointingRow(id);
    return row ? row->prompt : 0;
}

// The notice when the symbol `pointed` cannot take the element `drawn`, 0 when it can.
int pointedRefusal(std::uint32_t drawn, std::uint32_t pointed) {
    const ElementRow* row = pointingRow(drawn);
    if (!row) return 0;
    for (std::uint32_t refused : row->refusedOnto)
        if (refused != 0 && refused == pointed) return row->ownRefusal;
    return row->onto.has(pointed) ? 0 : row->refusal;
}

// One process of the symbol object: the request record starts clean and its prompt lives in
// `prompt` while the process runs; the placement window is created for the process and
// deleted however the process leaves, with the prompt given up before its text goes.
class ProcessScope {
  public:
    explicit ProcessScope(COrvwObjGR& obj) : obj_(obj) {
        void* const instance = obj_.m_request.instance;
        obj_.m_request = {};
        obj_.m_request.instance = instance;
    }
    ~ProcessScope() { End(); }
    ProcessScope(const ProcessScope&) = delete;
    ProcessScope& operator=(const ProcessScope&) = delete;

    void SetPrompt(std::string prompt) {
        prompt_ = std::move(prompt);
        obj_.m_request.prompt = prompt_.c_str();
    }
    void OpenWindow() {
        DeleteWindow();
        obj_.m_pDrawWnd = new COrvwGRDrawWnd(&obj_);
        obj_.m_pDrawWnd->Create();
    }
    // The window goes, and the prompt with it.
    void End() {
        DeleteWindow();
        obj_.m_request.prompt = nullptr;
    }

  private:
    void DeleteWindow() {
        delete obj_.m_pDrawWnd;
        obj_.m_pDrawWnd = nullptr;
    }

    COrvwObjGR& obj_;
    std::string prompt_;
};

bool editingPlacedSymbol() {
    return theApp.m_refMacroEdit != 0;
}

}  // namespace

const char* PromptText(int id) {
    static std::map<int, std::string> texts;
    auto it = texts.find(id);
    if (it == texts.end()) it = texts.emplace(id, libraryString(id)).first;
    return it->second.c_str();
}

std::uint32_t RecordVariant(const COrvwObjGR& symbol) {
    std::uint32_t variant = 0;
    if (symbol.m_pData && symbol.m_nDataSize >= sizeof variant)
        std::memcpy(&variant, symbol.m_pData, sizeof variant);
    return variant;
}

int TwoPointPrompt(const COrvwObjGR& symbol, bool second) {
    if (symbol.m_id == 2914) return second ? kStrCoreEnd : kStrCoreStart;
    if (symbol.m_id == 4514) return second ? kStrProtectionSecondCorner : kStrProtectionFirstCorner;
    if (symbol.m_id == 1101 && RecordVariant(symbol) == 2)
        return second ? kStrGroupSecondCorner : kStrGroupFirstCorner;
    return second ? kStrDeviceSecondCorner : kStrDeviceFirstCorner;
}

double FantomScale(std::uint32_t elementId) {
    const double scale = theApp.m_parData.parDrawObozn.scale;
    if (keepsNaturalSize(elementId)) return 1.0;
    if (elementId == kTerminalFixedId || elementId == kTerminalSeparableId) {
        const auto& isScaleKlemma = symbolLibrarySeams().isScaleKlemma;
        return isScaleKlemma && isScaleKlemma() ? scale : 1.0;
    }
    return scale;
}

std::uint32_t drawCursorId() {
    const std::int32_t cursor = theApp.m_parData.parDrawObozn.cursorDraw;
    return cursor == 0 ? 0 : static_cast<std::uint32_t>(kCurDrawFirst + cursor - 1);
}

std::uint32_t pointCursorId() {
    return static_cast<std::uint32_t>(kCurPointFirst + theApp.m_parData.parDrawObozn.cursorPoint);
}

void COrvwObjGR::RunGeneric() {
    ProcessScope process(*this);
    m_phantom = {};
    m_phantom.type = LB_FANTOM_GROUP;
    m_phantom.scale = FantomScale(m_id);
    m_phantom.group = m_refGroup;
    process.SetPrompt(libraryString(kStrBasePoint));
    m_request.cursor = drawCursorId();
    try {
        process.OpenWindow();
        double x = 0, y = 0, angle = 0;
        // A switch of the window that changes the kind of process ends the running one and
        // asks for a restart; anything else that ends it ends the placement.
        do {
            m_pDrawWnd->ClearRestart();
            if (editingPlacedSymbol()) lbPrepareProcessEdit();
            if (m_pDrawWnd->IsAngleEntry()) {
                m_request.callback = callbackOf(&CALLBACKORVP);
                lbPlacementProcess(&m_request, &x, &y, &angle, &m_phantom);
            } else {
                m_request.callback = callbackOf(&CALLBACKORVC);
                lbCursorProcess(&m_request, &x, &y, &m_phantom);
            }
        } while (m_pDrawWnd && m_pDrawWnd->IsRestart());
    } catch (const std::exception&) {
        MessageOrvId(kErrProgram, kMessageError);
    }
    Reset();
    process.End();
}

void COrvwObjGR::RunTwoCorners() {
    ProcessScope process(*this);
    Reset();
    m_phantom = {};
    m_phantom.type = LB_FANTOM_GROUP;
    process.SetPrompt(libraryString(TwoPointPrompt(*this, false)));
    m_request.cursor = drawCursorId();
    m_request.callback = callbackOf(&CALLBACKORVUSTR);
    try {
        process.OpenWindow();
        if (editingPlacedSymbol()) lbPrepareProcessEdit();
        // Both corners, the drawing and the prompts of the next object are the window's.
        double x = 0, y = 0;
        lbCursorProcess(&m_request, &x, &y, &m_phantom);
    } catch (const std::exception&) {
        MessageOrvId(kErrProgram, kMessageError);
    }
    Reset();
    process.End();
}

void COrvwObjGR::RunPointing() {
    ProcessScope process(*this);
    const SymbolLibrarySeams& seams = symbolLibrarySeams();
    char prompt[kPromptRoom] = {};
    const std::string base = libraryString(pointingPrompt(m_id));
    // Half of the room at least stays free for the name that the symbol library appends.
    std::strncpy(prompt, base.c_str(), sizeof prompt / 2);
    // For contact functions the symbol library also tells which function mark is drawn.
    std::int32_t functionKind = 0;
    if (m_id == 2622 && seams.pusherPrompt) seams.pusherPrompt(m_pData, prompt);
    if (m_id == 2719 && seams.contactFunctionPrompt)
        seams.contactFunctionPrompt(m_pData, prompt, &functionKind);
    prompt[sizeof prompt - 1] = 0;
    process.SetPrompt(prompt);
    m_request.cursor = pointCursorId();
    m_request.callback = nullptr;
    bool macroOpen = false;
    try {
        process.OpenWindow();
        if (editingPlacedSymbol()) lbPrepareProcessEdit();
        for (;;) {
            double x = 0, y = 0;
            if (!lbCursorProcess(&m_request, &x, &y, nullptr)) break;
            Reset();
            const std::uint32_t reported = lbGetObjNearPoint(x, y, kPointRadius);
            if (!reported) {
                MessageOrvId(kErrSymbolNotFound, kMessageNotice);
                continue;
            }
            if (GetObjType(reported) != LT_MACRO) {
                ErrorOboznahenie(reported);
                continue;
            }
            // A symbol joined with one drawn onto it (a contact with its pusher) is taken from
            // their join as if it had been pointed at alone; what is drawn onto it joins the
            // join, which is what the document holds at its top.
            std::uint32_t pointed = JoinedSymbolAt(
                reported, [](std::uint32_t id) { return id != 0; },
                [&](std::uint32_t o) { return OwnLinesReach(o, x, y); }, kPointRadius);
            if (!pointed) pointed = reported;
            std::uint32_t pointedId = 0;
            if (!GR_GetMacroParamOrvFunck(pointed, nullptr, &pointedId)) {
                if (ReturnResult() != LR_OK) ResultNULL();
                ErrorOboznahenie(pointed);
                continue;
            }
            if (const int refusal = pointedRefusal(m_id, pointedId)) {
                MessageOrvId(refusal, kMessageNotice);
                continue;
            }
            // The pointed symbol leaves the host's selection before it is drawn onto.
            lbUnselect(lbGetSelectEntry(reported));
            ResultNULL();
            Macro(1);
            macroOpen = true;
            const std::int32_t extra =
                m_id == 2719 ? functionKind : static_cast<std::int32_t>(pointedId);
            const bool drawn = seams.createFantomUkazaniem &&
                               seams.createFantomUkazaniem(static_cast<std::int32_t>(m_id), m_pData,
                                                           pointed, extra);
            m_refMacro = EndObj();
            macroOpen = false;
            if (m_errorId != 0) {
                // A failed drawing leaves nothing in the document, as a failed pass does.
                const auto id = static_cast<std::int32_t>(m_errorId);
                if (m_refMacro) DeleteObj(m_refMacro);
                m_refMacro = 0;
                if (id > 0) MessageOrvId(id, kMessageError);
                break;
            }
            m_hp.CreateHotPoints(m_refMacro, false);
            // The contact-function mark is kept with the contact it was drawn on.
            if (m_id != 2719 && !WriteBlock()) {
                MessageOrvId(kErrWrite, kMessageError);
                break;
            }
            if (!drawn) {
                DeleteObj(m_refMacro);
                m_refMacro = 0;
            } else if (m_pDrawWnd->IsJoin()) {
                lbJoinObjects(m_refMacro, reported);
            }
            // Once drawn, the edited symbol is the new one.
            EndEditWith(m_refMacro);
            if (m_pDrawWnd->IsCycle()) continue;
            if (m_flags & kFlagFinishAndDialog) m_nState = 2;
            break;
        }
    } catch (const std::exception&) {
        // A macro left open would swallow whatever the host draws next.
        if (macroOpen) {
            if (const std::uint32_t half = EndObj()) DeleteObj(half);
        }
        MessageOrvId(kErrProgram, kMessageError);
    }
    process.End();
    Reset();
}

namespace {
// The placement processes of the current symbol object, as the symbol pass reaches them.
const Binding kGeneric{placementSeams().runGeneric, [](COrvwObjGR& obj) { obj.RunGeneric(); }};
const Binding kTwoCorners{placementSeams().runTwoCorners,
                          [](COrvwObjGR& obj) { obj.RunTwoCorners(); }};
const Binding kPointing{placementSeams().runPointing, [](COrvwObjGR& obj) { obj.RunPointing(); }};
}  // namespace

}  // namespace orvw
