// A fresh host with one open graphic sheet for every test.
#pragma once

#include <gtest/gtest.h>

#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "host/session.h"

// Resets the host before and after each test, so that no document or object carries over, and
// keeps the handle of a newly opened document in doc. The dump helpers give the model as text to
// compare whole.
class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::host::resetHost();
        doc = lbNewDocument(1, "");
        ASSERT_NE(doc, 0u);
    }
    void TearDown() override { plat::host::resetHost(); }

    std::string dump() {
        return plat::host::joinLines(plat::host::dumpDocument(plat::host::model()));
    }
    std::string dumpOf(uint32_t r, plat::host::DumpFrame f = {}) {
        return plat::host::joinLines(plat::host::dumpObject(plat::host::model(), r, f));
    }

    uint32_t doc = 0;
};
