// The common ground of the dialog base tests: a clean window model, the fake entry library's
// services at their defaults and a programmable person.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core_test.h"
#include "fake_orvw.h"
#include "user/actions.h"
#include "user/programmable_person.h"
#include "win/reset.h"

class DialogsTest : public CoreTest {
  protected:
    orvw::ParParamWnd& paramWnd() { return services().parData.parParamWnd; }
};
