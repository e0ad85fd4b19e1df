// The common ground of the dialog base tests: a clean window model, the fake entry library's
// services at their defaults and a programmable person.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "fake_orvw.h"
#include "user/actions.h"
#include "user/programmable_person.h"
#include "win/reset.h"
#include "core_test.h"

class DialogsTest : public CoreTest {
  protected:
    orvw::ParParamWnd& paramWnd() { return services().parData.parParamWnd; }

};
