// Every test of the person starts with the default person and an empty journal, and leaves
// them so.
#pragma once

#include <gtest/gtest.h>

#include "user/journal.h"
#include "user/person.h"

namespace plat::user {

class PersonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = setCurrent(nullptr);
        journal().clear();
    }
    void TearDown() override {
        setCurrent(previous_);
        journal().clear();
    }

  private:
    std::shared_ptr<Person> previous_;
};

}  // namespace plat::user
