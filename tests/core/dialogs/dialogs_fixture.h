// The common ground of the dialog base tests: a clean window model, the fake entry library's
// services at their defaults and a programmable person.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "fake_orvw.h"
#include "user/actions.h"
#include "user/programmable_person.h"
#include "win/reset.h"

class DialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::win::resetModel();
        orvw::fake::reset();
        person = std::make_shared<plat::user::ProgrammablePerson>();
        plat::user::setCurrent(person);
    }
    void TearDown() override {
        plat::user::setCurrent(nullptr);
        plat::win::resetModel();
    }
    orvw::fake::Services& services() { return orvw::fake::services(); }
    orvw::ParParamWnd& paramWnd() { return services().parData.parParamWnd; }

    std::shared_ptr<plat::user::ProgrammablePerson> person;
};
