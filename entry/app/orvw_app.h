// The application object of the entry library: the one COrvwApp, its start-up, its services
// and the state that both libraries share through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/app_modules.h"
#include "par_data_orvw.h"
#include "win/mfc/cwinapp.h"

namespace orvw {

class COrvwObjGR;
class CIdleTimerWnd;
class SettingsStore;

class COrvwApp : public plat::win::CWinApp {
  public:
    COrvwApp();
    ~COrvwApp() override;

    bool InitInstance() override;
    int ExitInstance() override;

    // Runs the start-up once; answers whether the library can work. `open`: a command that
    // opens the library; `quiet`: report no missing file.
    bool StartUp(bool open, bool quiet);
    // The settings block from the registry, and back.
    void LoadSettings();
    void SaveSettings();

    // The hidden window that drives idle processing (the application's main window).
    CIdleTimerWnd* IdleWindow() const;
    // Destroys the hidden window, the windows it owns first, then deletes it, and forgets the
    // current symbol and the edited reference (what the destructor does when the library is
    // unloaded).
    void ReleaseWindows();

    // Own members, in this order.
    COrvwObjGR* m_pObjGR = nullptr;                 // current symbol object, set by that object
    double m_attrType[6] = {};                      // numbers of the six attribute types, 0 unknown
    std::unique_ptr<PreviewWindow> m_pVievWnd;      // the preview window, null when none
    std::uint32_t m_refMacroEdit = 0;               // placed symbol edited through LIBRARYENTRY
    std::uint8_t m_bHotPointBusy = 0;               // hot-point editing of a placed symbol runs
    std::uint8_t m_bLibBaseOpen = 0;                // the element base was opened at start-up
    std::uint32_t m_nStyleFilesMissing = 0;         // bit 0 orvw_gr.mqn, bit 1 orvw_vc.mqn missing
    std::uint8_t m_bMqaFile = 0;                    // orvw.mqa exists in the system folder
    std::uint32_t m_parGlobal = 0;                  // 1: settings per Windows user
    ParDataOrvw m_parData{};                        // the settings block
    std::uint8_t m_bStarted = 0;                    // start-up has been run
    std::uint8_t m_bSysWritable = 0;                // the system folder accepted a test file
    std::unique_ptr<MainLibraryWindow> m_pOrvwWnd;  // the main library window, null when none
    std::string m_strBuffer;                        // shared text buffer
    std::string m_strSysPath;                       // system folder with a trailing backslash

  private:
    bool CreateIdleWindow();
    void FindSystemFolder();
    void CheckCatalogueTypes();
    std::uint32_t CheckCatalogues();
    void Report(std::uint32_t missingMask) const;
};

// The one application object, constructed when the library is loaded.
extern COrvwApp theApp;

// The registry store of the application's settings.
SettingsStore& Settings();

// Writes one value into the settings store (SettingsStore::writeValue). A write that fails is
// told by the library's box (message 20199), as a failed save of the settings block is: the
// person learns that the setting did not reach the registry. A run of failed writes is told at
// its first one.
bool WriteSettingsValue(std::int32_t selector, const void* buffer, std::uint32_t size,
                        const char* name);

// The factories of the library's windows and objects, bound by the folders that build them; an
// empty one ends its path the way the piece's failure ends it.
AppModules& appModules();

}  // namespace orvw
