/*
 * Builds a host inside the tool's own process, runs the library in it once and takes it down
 * again. startHost lays out the home folder and its ini file first, then resets the window model
 * and the host, and only then loads the configuration and makes the main window. startLibrary and
 * endHost both enter through LIBRARYENTRY, with 1 and 2, and need the host that startHost left
 * standing.
 */
#include "tools/common/in_process_host.h"

#include <cstdlib>
#include <fstream>

#include "app/orvw_app.h"
#include "host/model.h"
#include "host/session.h"
#include "host_config.h"
#include "host_entry.h"
#include "host_windows.h"
#include "orvw_ids.h"
#include "user/person.h"
#include "win/queue.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/window.h"

namespace orvw::tools {

namespace fs = std::filesystem;

std::shared_ptr<plat::user::ProgrammablePerson> startHost(const fs::path& home,
                                                          const fs::path& dataFolder) {
    // Everything under home is deleted here, so dataFolder must not lie inside it.
    fs::remove_all(home);
    fs::create_directories(home);
    fs::copy(dataFolder, home / "l", fs::copy_options::recursive);
    std::ofstream(home / "limbor.ini") << "[drives]\nL = " << (home / "l").string() << "\n";
    // The 1 replaces a LIMBOR_HOME inherited from the environment.
    setenv("LIMBOR_HOME", home.c_str(), 1);
    plat::win::resetModel();
    plat::win::setResourceModule(orvw::kModule);
    plat::host::resetHost();
    limbor::applyHostConfig(limbor::loadHostConfig());
    limbor::makeMainWindow();
    limbor::installProcessHooks();
    plat::host::model().newDocument(plat::host::DocType::Sheet, "atlas");
    auto person = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person);
    return person;
}

void startLibrary() {
    plat::host::setLibraryLoopHook([](const std::string&) -> std::int32_t {
        limbor::settle();
        if (const plat::win::HWND w = limbor::findWindow(limbor::kMainLibraryWindowId)) {
            plat::win::PostMessage(w, plat::win::WM_CLOSE);
            limbor::settle();
        }
        return 0;
    });
    LIBRARYENTRY(1);
    plat::host::setLibraryLoopHook(nullptr);
}

void endHost() {
    LIBRARYENTRY(2);
    limbor::settle();
    orvw::theApp.ExitInstance();
    orvw::theApp.ReleaseWindows();
    limbor::settle();
    limbor::removeProcessHooks();
    plat::user::setCurrent(nullptr);
}

}  // namespace orvw::tools
