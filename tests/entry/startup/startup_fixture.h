// The fixture of the start-up tests: a clean window model, host, registry and person; a host
// configured as the host program configures it for a checkout, with drive L: on a copy of the
// shipped data folder below this test's LIMBOR_HOME; and the application object as just loaded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "fs/fs.h"
#include "host/session.h"
#include "registry/registry.h"
#include "shipped_data.h"
#include "tests/entry/library_test.h"
#include "text/text.h"
#include "user/programmable_person.h"
#include "win/reset.h"
#include "win/window.h"

namespace startuptest {

namespace stdfs = std::filesystem;
using plat::text::cp;
using plat::win::HWND;

class StartupTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        unload();
        LibraryTest::SetUp();
        withoutModules();
        plat::host::setLibraryLoopHook(nullptr);
        wipeRegistry();

        drive_ = testsupport::copyShippedData(plat::fs::limborHome() / "l");
        plat::fs::setDrive('L', drive_);

        auto& host = plat::host::session().settings;
        host.versionMajor = 7;
        host.versionMinor = 0;
        host.directories = {{"ORVW", "L:\\orvw"}, {"ORVW_SYS", "L:\\orvw\\sys"}};
        host.folders = {"L:\\styles", "L:\\"};
        hostWindow_ = makeHostWindow();
        setHostWindow(hostWindow_);
    }

    void TearDown() override {
        unload();
        plat::host::setLibraryLoopHook(nullptr);
        wipeRegistry();
        LibraryTest::TearDown();
    }

    // The library as just loaded: no windows, not started, no pieces registered.
    void unload() {
        orvw::theApp.ExitInstance();
        orvw::theApp.m_pOrvwWnd.reset();
        orvw::theApp.ReleaseWindows();
        orvw::theApp.InitInstance();
        withoutModules();
    }
    // The application's modules empty, as in a library built of the application object alone.
    void withoutModules() {
        auto& p = orvw::appModules();
        overrides_.put(p.newMainWindow, nullptr);
        overrides_.put(p.newPreviewWindow, nullptr);
        overrides_.put(p.editPlacedSymbol, nullptr);
        overrides_.put(p.createAndDrawSymbol, nullptr);
        overrides_.put(p.newObjInterface, nullptr);
    }

    static void wipeRegistry() {
        plat::registry::registry().deleteKey(plat::registry::HiveId::CurrentUser,
                                             "Software\\TARNEL");
    }

    static HWND makeHostWindow() {
        plat::win::CreateParams p;
        p.className = "Limbor";
        p.style = plat::win::WS_VISIBLE | plat::win::WS_CAPTION;
        p.rect = {0, 0, 1024, 768};
        return plat::win::CreateWindow(p);
    }
    static void setHostWindow(HWND w) {
        plat::host::session().settings.mainWindow =
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(w));
    }

    // A file or folder of the data folder, named as below drive L:'s folder (UTF-8).
    stdfs::path data(const std::string& relative) const { return drive_ / stdfs::u8path(relative); }
    void remove(const std::string& relative) const { stdfs::remove_all(data(relative)); }

    // The message boxes shown so far.
    std::vector<plat::user::MessageBoxQuestion> boxes() const {
        return person_->askedOf<plat::user::MessageBoxQuestion>();
    }

    stdfs::path drive_;
    HWND hostWindow_ = 0;
};

}  // namespace startuptest
