#include "app/orvw_app.h"

#include <utility>

#include "app/idle_timer_wnd.h"
#include "app/messages.h"
#include "orvw2_exports.h"
#include "orvw_ids.h"
#include "settings/settings_store.h"
#include "win/resource_module.h"

namespace orvw {

COrvwApp theApp;

namespace {
// The framework starts the application when the library is loaded and ends it when the
// library is unloaded.
struct ModuleLifetime {
    ModuleLifetime() { theApp.InitInstance(); }
    ~ModuleLifetime() { theApp.ExitInstance(); }
} lifetime;
}  // namespace

AppModules& appModules() {
    static AppModules pieces;
    return pieces;
}

SettingsStore& Settings() {
    static SettingsStore store(theApp);
    return store;
}

namespace {
// Whether the last settings write failed. The person learns of a run of failed writes once,
// at its first one (a registry that takes nothing would otherwise show the box again for
// every value the start-up repairs), and again after a write has reached the registry.
bool g_settingsWriteFailing = false;

bool TellSettingsWrite(bool written) {
    if (!written && !std::exchange(g_settingsWriteFailing, true))
        MessageOrvId(kErrSaveSettings, kMessageError);
    if (written) g_settingsWriteFailing = false;
    return written;
}
}  // namespace

bool WriteSettingsValue(std::int32_t selector, const void* buffer, std::uint32_t size,
                        const char* name) {
    return TellSettingsWrite(Settings().writeValue(selector, buffer, size, name));
}

// The application's name is the module's; the registry key upper-cases it.
COrvwApp::COrvwApp() : CWinApp(std::string(kModule)) {}

COrvwApp::~COrvwApp() {
    ReleaseWindows();
}

bool COrvwApp::InitInstance() {
    // No window, no registry access and no host call at load time. Menus, dialogs, pictures
    // and cursors named by id alone come from the library's own resources, as the library's
    // module state gives the framework its own resource handle.
    plat::win::setResourceModule(kModule);
    m_bStarted = 0;
    m_pMainWnd = nullptr;
    m_pOrvwWnd.reset();
    m_pVievWnd.reset();
    return true;
}

int COrvwApp::ExitInstance() {
    m_pVievWnd.reset();
    if (m_bLibBaseOpen) {
        m_bLibBaseOpen = 0;
        if (Dll_CloseLibBase() == 0) MessageOrvId(kErrProgram, kMessageError);
    }
    return CWinApp::ExitInstance();
}

CIdleTimerWnd* COrvwApp::IdleWindow() const {
    return dynamic_cast<CIdleTimerWnd*>(m_pMainWnd);
}

void COrvwApp::ReleaseWindows() {
    // The hidden window's window goes while its object is whole, so that the windows it owns
    // go before it and find it as they go: a catalogue window left open saves its place and
    // looks for the other catalogue windows through it. Only then is the object deleted, when
    // nothing reaches it any more.
    CIdleTimerWnd* idle = IdleWindow();
    if (idle) idle->DestroyWindow();
    m_pMainWnd = nullptr;
    delete idle;
    m_pObjGR = nullptr;
    m_refMacroEdit = 0;
}

void COrvwApp::LoadSettings() {
    Settings().load(m_parData, m_parGlobal);
}

void COrvwApp::SaveSettings() {
    TellSettingsWrite(Settings().save(m_parData));
}

}  // namespace orvw
