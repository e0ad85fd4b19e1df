// The lazy start-up of the library: run by the first host call that needs it, again on later
// calls until it succeeds.
#include <string>

#include "app/idle_timer_wnd.h"
#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw2_exports.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "startup/catalogue_check.h"
#include "startup/library_files.h"
#include "win/msgbox.h"

namespace orvw {

namespace {
using plat::win::HWND;

// Indexed by catalogue, in the order of the bits in the missing mask: bit 2 picks the microchip
// folder's text.
constexpr int kCatalogueMissingStrings[kCheckedCatalogues] = {
    kStrMissingGraphicFolder, kStrMissingFragmentLibrary, kStrMissingMicrochipFolder,
    kStrMissingHousingFolder};

// The probe file that tells whether the system folder takes new files.
constexpr const char* kProbeName = "%Alias%.@#$";

constexpr int kLowestMajor = 7;

// Answers by really creating a file, then removes it again so that the probe leaves nothing
// behind.
bool canCreateIn(const std::string& folder) {
    const std::string probe = folder + kProbeName;  // the folder ends with its separator
    bool created = false;
    {
        // The inner block closes the stream before the file is removed.
        auto out = plat::fs::openWrite(probe);
        created = out.is_open();
    }
    if (created) plat::fs::removeFile(probe);
    return created;
}
}  // namespace

// Only the host version and the idle window can make this fail, and both are checked before
// m_bStarted is set, so the next call tries again. Whatever is found missing later is recorded in
// members and perhaps reported, but the answer is still true.
bool COrvwApp::StartUp(bool open, bool quiet) {
    if (m_bStarted) return true;

    std::int32_t major = 0, minor = 0;
    // A version that cannot be read is treated like one that is too old; with major 7, a minor of
    // 0 or more passes.
    if (!GetVersion(&major, &minor) || major < kLowestMajor ||
        (major == kLowestMajor && minor < 0)) {
        MessageOrvId(kErrWrongHost, kMessageError);
        return false;
    }

    forgetAttrTypes();
    if (!CreateIdleWindow()) {
        MessageOrvId(kErrHostWindow, kMessageError);
        return false;
    }
    // Set before the remaining steps, so a call that comes in while they run returns at once
    // instead of starting a second time.
    m_bStarted = 1;
    const HWND idle = IdleWindow()->GetSafeHwnd();

    LoadSettings();

    if (open && m_parData.parParamWnd.splash)
        if (auto splash = FindLibraryFile("\\orv.bmp")) ShowZastavka(splash->c_str(), idle);

    FindSystemFolder();

    const auto help = FindLibraryFile("\\orvw.hlp");
    m_pszHelpFilePath = help ? *help : std::string();

    // Depends on FindSystemFolder having run: the path it stores ends with a separator, so the
    // name is appended directly.
    m_bMqaFile = !m_strSysPath.empty() && plat::fs::isFile(m_strSysPath + "orvw.mqa");

    m_nStyleFilesMissing = 0;
    const auto styles = HostFolder(0);
    // Bit 0 stands for the first style file and bit 1 for the second; without a style folder both
    // are set, giving 3.
    if (!styles || !plat::fs::exists(JoinPath(*styles, "\\orvw_gr.mqn"))) m_nStyleFilesMissing |= 1;
    if (!styles || !plat::fs::exists(JoinPath(*styles, "\\orvw_vc.mqn"))) m_nStyleFilesMissing |= 2;

    CheckCatalogueTypes();
    const std::uint32_t missing = CheckCatalogues();

    // Index 4 lies outside the checked catalogues 0..3, so this path is passed on as stored.
    const std::string elementBase = ORV_GetPathParamKat(4);
    m_bLibBaseOpen = Dll_InitLibBase(idle, elementBase.c_str(), help ? 1 : 0) != 0;

    // Missing style files and a library base that did not open are not part of this test, so they
    // alone bring up no report.
    const bool allFound = help && !m_strSysPath.empty() && m_bSysWritable && m_bMqaFile;
    if (!quiet && !(allFound && missing == 0)) Report(missing);
    return true;
}

bool COrvwApp::CreateIdleWindow() {
    auto* wnd = new CIdleTimerWnd;
    if (!wnd->Create(HostMainWindow())) {
        // The object is deleted here only on failure; after success m_pMainWnd holds it.
        delete wnd;
        return false;
    }
    m_pMainWnd = wnd;
    return true;
}

// A configured folder that is not a directory does not end the search; the SYS folders are tried
// next. If none fits, the path stays empty and m_bSysWritable stays 0.
void COrvwApp::FindSystemFolder() {
    m_strSysPath.clear();
    m_bSysWritable = 0;
    if (auto configured = ConfigFolder("ORVW_SYS")) {
        const std::string folder = JoinPath(*configured, "\\");
        if (plat::fs::isDirectory(folder)) m_strSysPath = folder;
    }
    if (m_strSysPath.empty()) {
        // The "SYS" folder beside the module, then below the host's library root.
        const std::string module = ModuleFolder();
        if (!module.empty() && plat::fs::isDirectory(JoinPath(module, "\\SYS\\")))
            m_strSysPath = JoinPath(module, "\\SYS\\");
        else if (auto root = HostLibraryRoot();
                 root && plat::fs::isDirectory(JoinPath(*root, "\\SYS\\")))
            m_strSysPath = JoinPath(*root, "\\SYS\\");
    }
    if (!m_strSysPath.empty()) m_bSysWritable = canCreateIn(m_strSysPath);
}

void COrvwApp::CheckCatalogueTypes() {
    // The highest type each of the two typed catalogues takes.
    constexpr std::int32_t kHighest[2] = {3, 2};
    for (std::int32_t i = 0; i < 2; ++i) {
        // Catalogue 0 takes types 0..3 and catalogue 1 takes 0..2, so a stored 3 is kept for the
        // first but reset to 0 for the second.
        const std::int32_t type = ORV_GetTypeParamKat(i);
        if (type < 0 || type > kHighest[i]) ORV_SetTypeParamKat(i, 0);
    }
}

// Bit i stands for catalogue i: with 0 and 2 missing the mask is 1 + 4 = 5. The loop does not stop
// at the first miss, because CheckCatalogue also corrects the stored paths.
std::uint32_t COrvwApp::CheckCatalogues() {
    std::uint32_t missing = 0;
    for (int i = 0; i < kCheckedCatalogues; ++i)
        if (!CheckCatalogue(i)) missing |= 1u << i;
    return missing;
}

void COrvwApp::Report(std::uint32_t missing) const {
    std::string report = libraryString(kStrReportHead);
    if (m_pszHelpFilePath.empty()) report += libraryString(kStrNoHelp);
    if (!m_bMqaFile) report += libraryString(kStrNoMqa);
    if (m_strSysPath.empty())
        report += libraryString(kStrNoSysFolder);
    else if (!m_bSysWritable)
        report += libraryString(kStrSysNotWritable);
    if (missing) {
        report += libraryString(kStrCataloguesHead);
        for (int i = 0; i < kCheckedCatalogues; ++i)
            if (missing & (1u << i)) report += libraryString(kCatalogueMissingStrings[i]);
        // The hint on manual setup is added only when the system folder can be written to.
        if (m_bSysWritable) report += libraryString(kStrManualSetup);
    }
    const std::string caption = libraryString(kStrCaptionNotice);
    plat::win::MessageBox(IdleWindow()->GetSafeHwnd(), report, caption,
                          plat::win::MB_TASKMODAL | plat::win::MB_ICONEXCLAMATION);
}

}  // namespace orvw
