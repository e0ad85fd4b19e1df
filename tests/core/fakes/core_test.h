// The base of the core's tests: a clean window model, the fake entry library's services at their
// defaults, a programmable person, an empty journal, and the slots a test overrides put back
// when it ends.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "dialogs/dialog_baza.h"
#include "fake_orvw.h"
#include "orvw2_ids.h"
#include "res/resources.h"
#include "slot.h"
#include "text/cp1251.h"
#include "user/actions.h"
#include "user/journal.h"
#include "user/programmable_person.h"
#include "win/reset.h"

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::win::resetModel();
        orvw::fake::reset();
        plat::user::journal().clear();
        person = std::make_shared<plat::user::ProgrammablePerson>();
        plat::user::setCurrent(person);
    }
    void TearDown() override {
        plat::user::setCurrent(nullptr);
        plat::win::resetModel();
    }
    orvw::fake::Services& services() { return orvw::fake::services(); }
    // A library string, Windows-1251 as the controls hold it.
    static std::string text(int id) { return plat::res::stringOr(orvw2::kModule, id); }

    // The controls of a view by id.
    static std::map<int, plat::user::ControlView> byId(const plat::user::DialogView& v) {
        std::map<int, plat::user::ControlView> out;
        for (const auto& c : v.controls)
            if (c.id != -1) out[c.id] = c;
        return out;
    }

    // Undone when the test object goes, after TearDown.
    orvw::ScopedOverrides overrides_;
    std::shared_ptr<plat::user::ProgrammablePerson> person;
};
