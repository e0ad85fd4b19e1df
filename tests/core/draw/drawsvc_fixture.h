// A fresh host with one open sheet, the entry library's services at their defaults and a
// programmable person, for every test of the drawing, text and file-choosing services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core_test.h"
#include "fake_orvw.h"
#include "fs/faults.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "host/session.h"
#include "user/journal.h"
#include "user/programmable_person.h"

class DrawServicesTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        plat::host::resetHost();
        ASSERT_NE(lbNewDocument(1, ""), 0u);
    }
    void TearDown() override {
        plat::fs::setFreeSpaceOverride(std::nullopt);
        plat::host::resetHost();
        CoreTest::TearDown();
    }

    plat::host::Document& doc() { return *plat::host::model().document(); }
    std::string dump() {
        return plat::host::joinLines(plat::host::dumpDocument(plat::host::model()));
    }
    orvw::ParDataOrvw& settings() { return orvw::fake::services().parData; }
};
