// The libraries as the host has just loaded them, for the targets that run the library's own
// objects: a clean window model and host, the library's system folder, and a person who never
// keeps a run waiting.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "user/actions.h"
#include "user/journal.h"
#include "user/programmable_person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace fuzzlib {

namespace act = plat::user::act;

// A person who confirms every dialog once and gives it up after that, fixes the cursor of a
// running process at the origin `fixes` times and escapes after that, and gives up every other
// question.
inline std::shared_ptr<plat::user::ProgrammablePerson> patientPerson(int fixes = 0) {
    auto person = std::make_shared<plat::user::ProgrammablePerson>();
    auto seen = std::make_shared<std::map<int, int>>();
    person->onDialog = [seen](const plat::user::DialogView& view) {
        return std::optional<plat::user::DialogAction>(
            ++(*seen)[view.templateId] == 1 ? act::ok() : act::cancel());
    };
    auto left = std::make_shared<int>(fixes);
    person->onCursor = [left](const plat::user::CursorQuestion&) {
        if (*left == 0) return std::optional<plat::user::CursorAction>(act::escape());
        --*left;
        return std::optional<plat::user::CursorAction>(act::fix(0, 0));
    };
    return person;
}

// The clean libraries with `person` answering, their system folder S:\orvw\sys\ read only. What
// earlier inputs journaled is forgotten.
inline void freshLibrary(std::shared_ptr<plat::user::Person> person) {
    plat::win::resetModel();
    plat::win::setResourceModule("orvw");
    plat::host::resetHost();
    plat::user::journal().clear();
    SetEnableTaskAccess(1);
    plat::user::setCurrent(std::move(person));
    orvw::theApp.m_pObjGR = nullptr;
    orvw::theApp.m_refMacroEdit = 0;
    orvw::theApp.m_parData = {};
    orvw::theApp.m_parData.parDrawObozn.scale = 1.0;
    orvw::theApp.m_strSysPath = "S:\\orvw\\sys\\";
    orvw::theApp.m_bSysWritable = 0;
    orvw::forgetAttrTypes();
}

// Drive S on the build's copy of the shipped data: the library's system folder holds the
// shipped attribute types and styles. Read only: no value history is written there.
inline void useShippedData() {
    static const bool once = [] {
        plat::fs::setDrive('S', ORVW_SHIPPED_DATA);
        return true;
    }();
    (void)once;
}

}  // namespace fuzzlib
