// A clean library with distinct settings, the host's main window, and the person's steps in a
// sheet: its tab control and its buttons.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "registry/registry.h"
#include "res/resources.h"
#include "settings/settings_defaults.h"
#include "settings/settings_store.h"
#include "tests/entry/library_test.h"
#include "tests/entry/placement/placement_support.h"
#include "text/text.h"
#include "user/actions.h"
#include "user/programmable_person.h"
#include "win/msgbox.h"
#include "win/property_sheet.h"
#include "windows/orvw_property_sheet.h"

namespace sheettest {

namespace act = plat::user::act;

// The page number is the one RunSettingsSheet takes as well. Tests that start on page 0 skip this
// step for that page.
inline plat::user::DialogAction tab(int page) {
    return act::select(plat::win::PropertySheet::kTabId, page);
}

class SettingsSheetTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // Wiped before and after each test, so values stored by one test cannot be loaded by the
        // next.
        wipeRegistry();
        placementtest::makeHostMainWindow();
        // The block belongs to the global theApp and outlives a test, so it is put back to the
        // defaults here.
        orvw::theApp.m_parData = orvw::defaultSettings();
        plat::win::clearBeeps();
    }
    void TearDown() override {
        wipeRegistry();
        LibraryTest::TearDown();
    }
    // Deletes the whole key of the current user; static and free of test state, so a test can call
    // it again between its cases.
    static void wipeRegistry() {
        plat::registry::registry().deleteKey(plat::registry::HiveId::CurrentUser,
                                             "Software\\TARNEL");
    }

    // The messages shown so far, as UTF-8.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>())
            out.push_back(plat::text::u8(q.text));
        return out;
    }
    static std::string u8(int id) { return plat::text::u8(plat::res::stringOr("orvw", id)); }
    // Compares every byte, including fields that no page shows, so a stray write anywhere in the
    // block is caught. Padding counts too, hence expected blocks are made by copying.
    static bool sameBlock(const orvw::ParDataOrvw& a, const orvw::ParDataOrvw& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

}  // namespace sheettest
