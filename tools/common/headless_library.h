// The libraries' objects run by a tool of the checkout without a host: a fresh window model with
// the entry library's resources, a fresh host with task access, a programmable person answering,
// the library's system folder on the build's copy of the shipped data (read only: the tools
// store nothing there) and the settings block zero but for the drawing scale 1.
#pragma once

#include <memory>
#include <string>

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw_ids.h"
#include "user/person.h"
#include "user/programmable_person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace orvw::tools {

// `shippedData` (the build's copy of the tracked files of the checkout's share/) becomes drive S:.
inline std::shared_ptr<plat::user::ProgrammablePerson> startHeadlessLibrary(
    const char* shippedData) {
    plat::win::resetModel();
    plat::win::setResourceModule(orvw::kModule);
    plat::host::resetHost();
    SetEnableTaskAccess(1);
    auto person = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person);
    plat::fs::setDrive('S', shippedData);
    orvw::theApp.m_strSysPath = "S:\\orvw\\sys\\";
    orvw::theApp.m_bSysWritable = 0;
    orvw::forgetAttrTypes();
    orvw::theApp.m_pObjGR = nullptr;
    orvw::theApp.m_parData = {};
    orvw::theApp.m_parData.parDrawObozn.scale = 1.0;
    return person;
}

}  // namespace orvw::tools
