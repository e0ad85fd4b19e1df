// A clean window model, the fake entry library's services and a programmable person, and a
// way to act inside a running dialog: `during` runs its steps one per question, then Cancel.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core_test.h"
#include "fake_orvw.h"
#include "user/actions.h"
#include "user/programmable_person.h"
#include "win/reset.h"

class TreeWindowTest : public CoreTest {
  protected:
    using Step = std::function<plat::user::DialogAction(const plat::user::DialogView&)>;

    // Answers the dialog's questions with `steps` in turn, then with Cancel; counts the
    // questions asked into `asked`.
    void during(std::vector<Step> steps) {
        auto left = std::make_shared<std::vector<Step>>(std::move(steps));
        asked = 0;
        person->onDialog =
            [this,
             left](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
            std::size_t k = static_cast<std::size_t>(asked++);
            if (k < left->size()) return (*left)[k](v);
            return plat::user::act::cancel();
        };
    }

    int asked = 0;
};
