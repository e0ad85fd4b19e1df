// The services of the entry library for the symbol library: messages, help, the system
// folder, the catalogue paths and types, the settings block and the preview window.
#include "orvw_services.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/idle_timer_wnd.h"
#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "export_guard.h"
#include "settings/settings_clamp.h"
#include "settings/settings_store.h"
#include "win/help.h"
#include "win/window.h"

namespace {
using orvw::guardExport;
using orvw::ShowProgramError;
using orvw::theApp;

// Catalogue paths are stored as zero-padded values of this size; the system folder is copied
// out in at most as many bytes.
constexpr std::uint32_t kPathValueSize = 1024;

// The value's name is the index in decimal: index 3 is "3" in the path section and in the type
// section alike.
std::string indexName(std::int32_t index) {
    return std::to_string(index);
}
}  // namespace

ORVW_EXPORT std::int32_t ORV_EnableTaskAccessOrvwWnd(std::int32_t enable) {
    // 1 means that this call changed the access, so the caller knows whether it has something to
    // undo; 0 means that it was so already or that the call failed.
    return guardExport(ShowProgramError, 0,
                       [&] { return orvw::SetTaskAccess(enable != 0) ? 1 : 0; });
}

ORVW_EXPORT void ORV_WinHelp(std::uint32_t context) {
    guardExport(ShowProgramError, [&] {
        // Without the hidden window the help is opened with no owner window.
        const orvw::CIdleTimerWnd* idle = theApp.IdleWindow();
        plat::win::WinHelp(idle ? idle->GetSafeHwnd() : 0, theApp.m_pszHelpFilePath,
                           plat::win::HELP_CONTEXT, context);
    });
}

ORVW_EXPORT bool ORV_IsFileHelpOrv() {
    return guardExport(ShowProgramError, false, [] { return !theApp.m_pszHelpFilePath.empty(); });
}

ORVW_EXPORT orvw::ParDataOrvw* ORV_GetParDataOrvw() {
    // This is the application's own block, not a copy: what the caller writes here is what the
    // library's dialogs read and what SaveSettings stores.
    return guardExport(ShowProgramError, nullptr, [] { return &theApp.m_parData; });
}

ORVW_EXPORT void ORV_AnalizPosWnd(std::int32_t* x, std::int32_t* y) {
    guardExport(ShowProgramError, [&] { orvw::clampToScreen(x, y); });
}

ORVW_EXPORT void ORV_MessageOrv(const char* text, std::int32_t kind) {
    guardExport(ShowProgramError, [&] { orvw::MessageOrv(text, kind); });
}

ORVW_EXPORT std::uint32_t ORV_GetPathSysFileOrv(char* buffer) {
    return guardExport(ShowProgramError, 0, [&]() -> std::uint32_t {
        if (!buffer) return 0;
        // A folder longer than the buffer is cut, but the copy always ends with its zero.
        const std::size_t n = std::min<std::size_t>(theApp.m_strSysPath.size(), kPathValueSize - 1);
        std::memcpy(buffer, theApp.m_strSysPath.data(), n);
        buffer[n] = 0;
        // The closing zero is counted: a folder of 10 characters answers 11, an empty one 1, and
        // one cut to 1023 characters 1024. 0 is left to mean that there was no buffer or that the
        // call failed.
        return static_cast<std::uint32_t>(n + 1);
    });
}

ORVW_EXPORT bool ORV_IsSavePathSysFileOrv() {
    return guardExport(ShowProgramError, false, [] { return theApp.m_bSysWritable != 0; });
}

// A path that cannot be given is an empty one, as for an index with none stored.
ORVW_EXPORT const char* ORV_GetPathParamKat(std::int32_t index) {
    // The answer points into the shared text buffer, so asking for a second index, or showing a
    // message by its id, overwrites the first path. A caller that needs it longer must copy it.
    return guardExport(ShowProgramError, "", [&] {
        char value[kPathValueSize] = {};
        if (!orvw::Settings().readValue(orvw::kSectionPathKat, value, kPathValueSize,
                                        indexName(index).c_str()))
            return orvw::sharedText("");
        // A stored value need not hold its zero: the text ends at the value's end.
        return orvw::sharedText(std::string(value, strnlen(value, kPathValueSize)));
    });
}

ORVW_EXPORT std::int32_t ORV_GetTypeParamKat(std::int32_t index) {
    return guardExport(ShowProgramError, -1, [&] {
        // The result of the read is not looked at: -1 stands as the answer whenever the read puts
        // nothing in its place.
        std::int32_t type = -1;
        orvw::Settings().readValue(orvw::kSectionTypeKat, &type, sizeof type,
                                   indexName(index).c_str());
        return type;
    });
}

ORVW_EXPORT void ORV_SetPathParamKat(std::int32_t index, const char* path) {
    guardExport(ShowProgramError, [&] {
        // The whole block is written, so the zeros behind the text are stored too. At most 1023
        // characters are copied, which keeps the last byte zero; a null path stores an empty one.
        char value[kPathValueSize] = {};
        if (path) std::memcpy(value, path, strnlen(path, kPathValueSize - 1));
        orvw::WriteSettingsValue(orvw::kSectionPathKat, value, kPathValueSize,
                                 indexName(index).c_str());
    });
}

ORVW_EXPORT void ORV_SetTypeParamKat(std::int32_t index, std::int32_t type) {
    guardExport(ShowProgramError, [&] {
        // The answer can be dropped because WriteSettingsValue itself tells the person of a
        // failure.
        orvw::WriteSettingsValue(orvw::kSectionTypeKat, &type, sizeof type,
                                 indexName(index).c_str());
    });
}

ORVW_EXPORT bool ORV_EditMacroMode() {
    return guardExport(ShowProgramError, false, [] { return theApp.m_refMacroEdit != 0; });
}

ORVW_EXPORT bool ORV_CreateVievWnd(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return guardExport(ShowProgramError, false, [&] {
        // The three numbers count only when a new preview object is made. With one already there
        // they are ignored and its window is just shown again.
        if (!theApp.m_pVievWnd) {
            const auto& make = orvw::appModules().newPreviewWindow;
            if (!make || !(theApp.m_pVievWnd = make())) return false;
            return theApp.m_pVievWnd->CreatePreview(a, b, c);
        }
        const plat::win::HWND wnd = theApp.m_pVievWnd->GetSafeHwnd();
        if (wnd && plat::win::IsWindow(wnd)) {
            plat::win::ShowWindow(wnd, plat::win::SW_SHOWNORMAL);
            return true;
        }
        // The object has outlived its window. It is dropped and this call answers false; the next
        // call finds no object and builds a new one.
        theApp.m_pVievWnd.reset();
        return false;
    });
}

ORVW_EXPORT void ORV_DeleteVievWnd() {
    guardExport(ShowProgramError, [] {
        if (!theApp.m_pVievWnd) return;
        const plat::win::HWND wnd = theApp.m_pVievWnd->GetSafeHwnd();
        // The window goes while its object still exists, so that the object can handle the
        // messages of its own closing. A window closed earlier is skipped and only the object is
        // deleted.
        if (wnd && plat::win::IsWindow(wnd)) plat::win::DestroyWindow(wnd);
        theApp.m_pVievWnd.reset();
    });
}

ORVW_EXPORT void ORV_SetGRGroupVievWnd(std::uint32_t group) {
    guardExport(ShowProgramError, [&] {
        // With no preview open the group is not remembered for a later one.
        if (theApp.m_pVievWnd) theApp.m_pVievWnd->SetGRGroup(group);
    });
}

ORVW_EXPORT void ORV_SetGRMqhVievWnd(const char* fragmentFile) {
    guardExport(ShowProgramError, [&] {
        if (theApp.m_pVievWnd) theApp.m_pVievWnd->SetGRMqh(fragmentFile);
    });
}

ORVW_EXPORT bool ORV_GetpMqa() {
    // Answers from the stored flag, without a look at the disk, and hands out no pointer.
    return guardExport(ShowProgramError, false, [] { return theApp.m_bMqaFile != 0; });
}

ORVW_EXPORT void ORV_SetStrIDElementStrKorpus(const char* elementText, const char* packageText,
                                              std::uint32_t n) {
    guardExport(ShowProgramError, [&] {
        if (theApp.m_pVievWnd)
            theApp.m_pVievWnd->SetStrIDElementStrKorpus(elementText, packageText, n);
    });
}
