// CWinApp: the application object of a library or program: start and end, idle time, the main
// window, the help file and the application profile in the registry.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "registry/profile.h"

namespace plat::win {

class CWnd;

class CWinApp {
  public:
    explicit CWinApp(std::string appName = {});
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }
    // Called in idle time with the count of calls in this idle time; true asks for more.
    virtual bool OnIdle(long count) { return false; }

    CWnd* m_pMainWnd = nullptr;
    std::string m_pszAppName;
    std::string m_pszHelpFilePath;  // Windows-1251 path
    std::string m_pszProfileName;

    // The profile goes to HKEY_CURRENT_USER\Software\<maker>\<profile name>.
    void SetRegistryKey(std::string_view maker);
    bool hasRegistryKey() const { return profile_ != nullptr; }
    // The bytes of a binary entry, nullopt when there is none (or no registry key was set).
    std::optional<std::string> GetProfileBinary(std::string_view section,
                                                std::string_view entry) const;
    bool WriteProfileBinary(std::string_view section, std::string_view entry,
                            std::string_view bytes);

    // The application of the process (the last one made), or nullptr.
    static CWinApp* current();

  private:
    std::unique_ptr<plat::registry::Profile> profile_;
    int idleKey_ = 0;
};

}  // namespace plat::win
