// The base of the tests that run the entry library's objects (and of the symbol families' tests,
// which run through them): a clean library as the host has just loaded it, and the slots a test
// overrides put back when it ends.
//
// Clean means: the window model with the library's resource module current, the host with an
// empty session and task access on, no drive mapped, a programmable person answering, the
// current symbol object and the edited reference forgotten, and the settings block zero but for
// the drawing scale 1.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "shipped_data.h"
#include "slot.h"
#include "user/person.h"
#include "user/programmable_person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace librarytest {

// The window model and the host as a test starts them, and a programmable person answering.
inline std::shared_ptr<plat::user::ProgrammablePerson> freshHostAndPerson() {
    plat::win::resetModel();
    plat::win::setResourceModule("orvw");
    plat::host::resetHost();
    SetEnableTaskAccess(1);
    auto person = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person);
    return person;
}

// The application object's state that a test may have left: no current symbol object, no
// edited reference, the settings block zero with the drawing scale 1.
inline void freshApplication() {
    orvw::theApp.m_pObjGR = nullptr;
    orvw::theApp.m_refMacroEdit = 0;
    orvw::theApp.m_parData = {};
    orvw::theApp.m_parData.parDrawObozn.scale = 1.0;
}

// Drive S: on a fresh copy of the shipped data below the test's home, the library's system
// folder in it, writable; the attribute types are looked up there again.
inline std::filesystem::path useSystemFolderCopy() {
    const std::filesystem::path drive = testsupport::copyShippedData(plat::fs::limborHome() / "s");
    plat::fs::setDrive('S', drive);
    orvw::theApp.m_strSysPath = "S:\\orvw\\sys\\";
    orvw::theApp.m_bSysWritable = 1;
    orvw::forgetAttrTypes();
    return drive;
}

class LibraryTest : public ::testing::Test {
  protected:
    void SetUp() override { freshLibrary(); }

    // The clean library again, every override undone (also between the rows of a table).
    void freshLibrary() {
        overrides_.clear();
        plat::fs::resetDrives();
        person_ = freshHostAndPerson();
        freshApplication();
    }

    void TearDown() override {
        orvw::theApp.m_pObjGR = nullptr;
        orvw::theApp.m_refMacroEdit = 0;
        plat::user::setCurrent(nullptr);
        plat::fs::resetDrives();
    }

    // A new programmable person answers from now on.
    void freshPerson() {
        person_ = std::make_shared<plat::user::ProgrammablePerson>();
        plat::user::setCurrent(person_);
    }

    // The slots this test overrides (the seams of the placement engine, the application's
    // modules, the creator table...): put back when the test object goes, after TearDown.
    orvw::ScopedOverrides overrides_;
    std::shared_ptr<plat::user::ProgrammablePerson> person_;
};

}  // namespace librarytest
