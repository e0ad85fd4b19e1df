/*
 * Keeps one process-wide pointer to the newest application object, hooks its OnIdle into the idle
 * handlers, and passes profile access to an object made by SetRegistryKey.
 */
#include "win/mfc/cwinapp.h"

#include "win/idle.h"

namespace plat::win {

namespace {
CWinApp*& theApp() {
    static CWinApp* app = nullptr;
    return app;
}
}  // namespace

CWinApp::CWinApp(std::string appName) : m_pszAppName(std::move(appName)) {
    m_pszProfileName = m_pszAppName;
    theApp() = this;
    // The handler captures `this`, so the destructor must remove it.
    idleKey_ = addIdleHandler([this](long count) { return OnIdle(count); });
}

CWinApp::~CWinApp() {
    removeIdleHandler(idleKey_);
    // An older object that ends must not clear a newer one's entry.
    if (theApp() == this) theApp() = nullptr;
}

CWinApp* CWinApp::current() {
    return theApp();
}

void CWinApp::SetRegistryKey(std::string_view maker) {
    // The profile name is read here, so change it before the call.
    profile_ = std::make_unique<plat::registry::Profile>(std::string(maker), m_pszProfileName);
}

std::optional<std::string> CWinApp::GetProfileBinary(std::string_view section,
                                                     std::string_view entry) const {
    if (!profile_) return std::nullopt;
    return profile_->getBinary(section, entry);
}

bool CWinApp::WriteProfileBinary(std::string_view section, std::string_view entry,
                                 std::string_view bytes) {
    return profile_ && profile_->writeBinary(section, entry, bytes);
}

}  // namespace plat::win
