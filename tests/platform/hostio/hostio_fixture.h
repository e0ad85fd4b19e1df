// Every test of the host's files, pictures and processes starts from a fresh host, an empty
// journal and a programmable person, and leaves the default person behind.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "host/session.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/programmable_person.h"

namespace plat::host {

class HostIoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetHost();
        user::journal().clear();
        person_ = std::make_shared<user::ProgrammablePerson>();
        previous_ = user::setCurrent(person_);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(ORVW_BINARY_DIR) / "test-home" / "hostio" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        user::setCurrent(previous_);
        user::journal().clear();
        resetHost();
    }
    // A Linux path in this test's own folder.
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    user::ProgrammablePerson& person() { return *person_; }

  private:
    std::shared_ptr<user::ProgrammablePerson> person_;
    std::shared_ptr<user::Person> previous_;
    std::filesystem::path dir_;
};

}  // namespace plat::host
