// What the tests of the symbol families share: a clean window model, host and person, and the
// library's system folder on a writable copy of the shipped data folder (the hot points of a
// placed symbol live in attributes of its attribute types, the value histories in that folder).
#pragma once

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "fs/drives.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "app/orvw_app.h"
#include "user/person.h"
#include "user/programmable_person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace componenttest {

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

// Drive S: on a fresh copy of the shipped data folder below the test's home, the library's
// system folder in it, writable; the attribute types are looked up there again. A value history
// that a run of the demo left in the checkout is no part of the copy.
inline std::filesystem::path useSystemFolderCopy() {
    namespace fs = std::filesystem;
    const fs::path drive = plat::fs::limborHome() / "s";
    fs::remove_all(drive);
    fs::copy(fs::path(ORVW_SOURCE_DIR) / "share", drive, fs::copy_options::recursive);
    for (const fs::directory_entry& f : fs::directory_iterator(drive / "orvw" / "sys"))
        if (f.path().extension() == ".ept") fs::remove(f.path());
    plat::fs::setDrive('S', drive);
    orvw::theApp.m_strSysPath = "S:\\orvw\\sys\\";
    orvw::theApp.m_bSysWritable = 1;
    orvw::forgetAttrTypes();
    return drive;
}

// A recorder line with the numbers of its text styles left out (" t12" reads " t*"): every
// designation text adds a text style of its own to the document, so that two drawings of one
// document name different styles.
inline std::string withoutTextStyle(std::string line) {
    for (std::size_t at = line.find(" t"); at != std::string::npos; at = line.find(" t", at + 2)) {
        std::size_t end = at + 2;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
        if (end == at + 2 || (end < line.size() && line[end] != ' ')) continue;
        line.replace(at + 2, end - at - 2, "*");
    }
    return line;
}

}  // namespace componenttest
