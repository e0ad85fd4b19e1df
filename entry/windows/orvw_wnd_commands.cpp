// The main window's catalogue and symbol commands: the start command handed over by the host
// entry, the catalogue table, one symbol operation at a time with a queue of one, the timer
// that runs the queued command, and the check that hides and shows the library's windows.
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "orvw2_exports.h"
#include "orvw_ids.h"
#include "win/window.h"
#include "windows/kat_windows.h"
#include "windows/orvw_wnd.h"

namespace orvw {

using namespace plat::win;

namespace {

constexpr int kPageUserCatalogue = 4;
constexpr std::int32_t kOnlyOneKatWindow = 2;
constexpr std::uint8_t kFirstNonGraphicType = 4;  // text and table documents
constexpr std::uint8_t kFragment = 3;
constexpr std::uint32_t kDocumentRecordSize = 788;
constexpr std::size_t kDocPathAt = 2, kDocPathSize = 255;
constexpr const char* kCommunicationLinesTopic = "Lin_svz";

struct Catalogue {
    std::int32_t id;
    std::int32_t buttons;
};
// The catalogues and the number of symbol buttons each window shows (the user catalogue's
// count comes from its list).
// clang-format off
constexpr std::array<Catalogue, 31> kCatalogues = {{
    {1100, 31}, {1200, 29}, {1300, 19}, {1400, 8},  {1500, 21}, {1600, 5},  {1700, 24},
    {1800, 32}, {1900, 7},  {2000, 19}, {2100, 12}, {2200, 8},  {2300, 14}, {2400, 9},
    {2500, 21}, {2600, 24}, {2700, 19}, {2800, 4},  {2900, 20}, {3000, 14}, {3100, 14},
    {3200, 12}, {3300, 16}, {3400, 23}, {3500, 27}, {3600, 8},  {3700, 22}, {3800, 31},
    {4400, 14}, {4500, 14}, {kUserCatalogueId, 0},
}};
// clang-format on

// The document record of `document`: its type byte (0 when it cannot be read) and its path.
struct DocumentInfo {
    std::uint8_t type = 0;
    std::string path;
};
DocumentInfo documentInfo(std::uint32_t document) {
    DocumentInfo info;
    if (!document) return info;
    std::array<char, kDocumentRecordSize> record{};
    if (GetObjParam(document, record.data(), kDocumentRecordSize, -1) != kDocumentRecordSize)
        return info;
    info.type = static_cast<std::uint8_t>(record[1]);
    info.path.assign(record.data() + kDocPathAt, strnlen(record.data() + kDocPathAt, kDocPathSize));
    return info;
}

// The active document, 0 when none (the host's error state of the query is not kept).
std::uint32_t activeDocument() {
    const std::uint32_t document = lbGetCurrentDocument(0);
    if (!document) ResultNULL();
    return document;
}

void makeCurrent(std::uint32_t document) {
    const std::uint32_t zero = 0;
    SetObjParam(document, &zero, sizeof zero, 1);
}

// Walks the open documents for the one in which a library process runs; with `end` the process
// is ended there. The document current before is current again afterwards. 0 when none.
std::uint32_t findProcessDocument(bool end) {
    const std::uint32_t before = activeDocument();
    std::uint32_t found = 0;
    const std::uint32_t it = CreateIterator(LT_DOCUMENT, 0);
    if (it) {
        for (std::uint32_t d = MoveIterator(it, 'F'); d; d = MoveIterator(it, 'N')) {
            makeCurrent(d);
            if (lbIsDocumentProcess()) {
                found = d;
                if (end) lbEndDocumentProcess();
                break;
            }
        }
        DeleteIterator(it);
    }
    if (before) makeCurrent(before);
    return found;
}

}  // namespace

std::int32_t CatalogueButtonCount(std::int32_t id) {
    for (const Catalogue& c : kCatalogues) {
        if (c.id != id) continue;
        if (id != kUserCatalogueId) return c.buttons;
        // Copied out: the settings block is packed.
        std::uint32_t ids[40];
        std::memcpy(
            ids,
            reinterpret_cast<const char*>(&theApp.m_parData.parKatPolz) + offsetof(ParKatPolz, ids),
            sizeof ids);
        std::int32_t count = 0;
        while (count < 40 && ids[count] != 0) ++count;
        return count;
    }
    return -1;
}

void COrvwWnd::PostLibraryCommand(std::uint32_t newCommand) {
    command = newCommand;
    PostMessage(WM_COMMAND, kCmdStartCommand);
}

void COrvwWnd::RunStartCommand() {
    const std::uint32_t start = command & ~kNewWindowBit;
    command = 0;
    switch (start) {
        case 0:
        case 1: {
            HideLibraryWindow(false);
            const std::uint32_t openAtStart = theApp.m_parData.parKatPolz.openAtStart;
            if (openAtStart) PostMessage(WM_COMMAND, kUserCatalogueId);
            break;
        }
        case 3:
            PostMessage(WM_COMMAND, kUserCatalogueId);
            break;
        case 6:
            PostMessage(WM_COMMAND, kCommunicationLines);
            break;
        default:
            break;
    }
}

void COrvwWnd::RunLibraryCommand(int id) {
    if (id == kCommunicationLines) {
        lbShowTopic(kCommunicationLinesTopic);
        return;
    }
    const std::int32_t buttons = CatalogueButtonCount(id);
    if (buttons >= 0)
        runCatalogue(id, buttons);
    else
        runSymbol(id);
}

void COrvwWnd::runCatalogue(int id, std::int32_t buttons) {
    const std::int32_t nextPlace = theApp.m_parData.parKat.nextPlace;
    if (nextPlace == kOnlyOneKatWindow) {
        for (HWND w : KatWindows()) plat::win::PostMessage(w, WM_CLOSE);
    } else {
        for (HWND w : KatWindows()) {
            if (plat::win::GetDlgCtrlID(w) != id) continue;
            plat::win::ShowWindow(w, plat::win::IsIconic(w) ? SW_RESTORE : SW_SHOWNORMAL);
            plat::win::SetActiveWindow(w);
            return;
        }
    }
    if (buttons == 0) {
        // The question belongs to the library window: a catalogue window that owned it could
        // close under it (the close requests above) and take it away unanswered.
        plat::win::SetActiveWindow(GetSafeHwnd());
        const std::string question = libraryString(kStrEmptyUserCatalogue);
        if (WndYesNoOrv(question.c_str(), nullptr, nullptr) && settingsSheet())
            settingsSheet()(this, kPageUserCatalogue);
        return;
    }
    OpenKatWnd(id, buttons);
}

void COrvwWnd::runSymbol(int id) {
    // One command waits at most; a further one while it waits is dropped.
    if (commandQueued) return;
    const DocumentInfo active = documentInfo(activeDocument());
    if (active.type == 0 || active.type >= kFirstNonGraphicType) {
        MessageOrvId(kErrNoGraphicDocument, kMessageNotice);
        return;
    }
    if (theApp.m_pObjGR) {
        // A symbol operation runs: it is ended (asking first when it runs elsewhere) and this
        // command waits for the timer.
        if (endRunningOperation()) {
            command = static_cast<std::uint32_t>(id);
            commandQueued = 1;
        }
        return;
    }
    const std::string title = libraryString(kStrLibraryName);
    if (theApp.m_bHotPointBusy || !lbStartLibraryCommand(title.c_str(), &theApp)) {
        MessageOrvId(kStrFinishOperation, kMessageNotice);
        return;
    }
    const HWND self = handle();
    const ParDrawObozn before = theApp.m_parData.parDrawObozn;
    if (before.hideWhileRunning)
        HideLibraryWindow(true);
    else if (before.minimiseWhileRunning)
        minimiseAll(true);
    if (const auto& draw = appModules().createAndDrawSymbol) draw(id);
    if (!IsWindow(self)) return;
    HideLibraryWindow(false);
    const ParDrawObozn after = theApp.m_parData.parDrawObozn;
    if (!commandQueued && after.closeAfter)
        PostMessage(WM_CLOSE);
    else if (after.minimiseWhileRunning)
        minimiseAll(false);
}

bool COrvwWnd::endRunningOperation() {
    if (lbIsDocumentProcess()) {
        lbEndDocumentProcess();
        return true;
    }
    const std::uint32_t found = findProcessDocument(false);
    if (!found) {
        MessageOrvId(kErrCannotEnd, kMessageError);
        return false;
    }
    const DocumentInfo info = documentInfo(found);
    std::string name = info.path;
    if (name.empty())
        name = libraryString(info.type == kFragment ? kStrUnnamedFragment : kStrUnnamedSheet);
    const std::string before = libraryString(kStrQuestionBefore),
                      after = libraryString(kStrQuestionAfter);
    if (!WndYesNoOrv(before.c_str(), name.c_str(), after.c_str())) return false;
    findProcessDocument(true);
    return true;
}

void COrvwWnd::minimiseAll(bool minimise) {
    const int how = minimise ? SW_MINIMIZE : SW_RESTORE;
    ShowWindow(how);
    for (HWND w : KatWindows()) plat::win::ShowWindow(w, how);
}

void COrvwWnd::OnTimer(std::uintptr_t) {
    if (commandQueued && !theApp.m_pObjGR) {
        commandQueued = 0;
        PostMessage(WM_COMMAND, command);
        command = 0;
    }
    VisibilityCheck();
}

void COrvwWnd::HideLibraryWindow(bool hide) {
    keptHidden = hide ? 1 : 0;
    VisibilityCheck();
}

void COrvwWnd::setAllVisible(bool show) {
    const std::vector<HWND> windows = KatWindows();
    if (!show) {
        ShowWindow(SW_HIDE);
        for (HWND w : windows) plat::win::ShowWindow(w, SW_HIDE);
        return;
    }
    const UINT top = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    ShowWindow(SW_SHOWNA);
    SetWindowPos(nullptr, 0, 0, 0, 0, top);
    for (HWND w : windows) {
        plat::win::ShowWindow(w, SW_SHOWNA);
        plat::win::SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, top);
    }
}

void COrvwWnd::VisibilityCheck() {
    const bool visible = IsWindowVisible();
    const bool editing = theApp.m_bHotPointBusy || theApp.m_refMacroEdit;
    if (!visible && editing) return;
    const std::uint32_t document = activeDocument();
    bool hide = false;
    bool decide = true;
    if (!document) {
        // Without an active document the host's frame decides: none shows the library.
        const std::uint32_t frame = lbGetActiveFrame();
        lbGetDocumentCount();
        if (frame == 0) decide = false;
    }
    if (decide) {
        const std::uint8_t type = document ? documentInfo(document).type : 0;
        const bool graphic = !document || type < kFirstNonGraphicType;
        const ParOgl ogl = theApp.m_parData.parOgl;
        if (graphic) {
            if (!theApp.m_pObjGR && !theApp.m_bHotPointBusy)
                hide = ogl.hideHostCommand && lbIsHostCommandRunning();
            else
                hide = keptHidden != 0;
        } else {
            hide = ogl.hideNonGraphic != 0;
        }
    }
    if (hide) {
        if (visible) setAllVisible(false);
    } else if (!visible && !keptHidden) {
        setAllVisible(true);
    }
}

}  // namespace orvw
