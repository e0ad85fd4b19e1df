// The fixture of the settings store tests: a clean window model and person, an application
// object named as the library's module, and no settings left in the registry by another case
// of the same process.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "par_data_orvw.h"
#include "registry/registry.h"
#include "settings/settings_store.h"
#include "text/cp1251.h"
#include "user/programmable_person.h"
#include "win/mfc/cwinapp.h"
#include "win/reset.h"
#include "win/system.h"

namespace settingstest {

inline constexpr const char* kAppKey = "Software\\TARNEL\\ORVW";

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::win::resetModel();
        plat::win::resetSystem();
        plat::user::setCurrent(std::make_shared<plat::user::ProgrammablePerson>());
        wipe();
        app_ = std::make_unique<plat::win::CWinApp>("orvw");
    }
    void TearDown() override {
        app_.reset();
        wipe();
        plat::win::resetSystem();
        plat::user::setCurrent(nullptr);
    }

    static void wipe() {
        plat::registry::registry().deleteKey(plat::registry::HiveId::CurrentUser,
                                             "Software\\TARNEL");
    }

    // A store of a freshly loaded library, as after a start-up.
    orvw::SettingsStore freshStore() { return orvw::SettingsStore(*app_); }
    // Loads a block as the start-up does.
    orvw::ParDataOrvw loadBlock(std::uint32_t* parGlobal = nullptr) {
        orvw::ParDataOrvw d;
        std::memset(&d, 0xA5, sizeof d);  // load must set every byte
        std::uint32_t g = 0xDEAD;
        freshStore().load(d, g);
        if (parGlobal) *parGlobal = g;
        return d;
    }

    // A value as stored in the registry, below the application's key.
    static std::optional<std::string> stored(const std::string& section, const std::string& name) {
        auto key = plat::registry::registry().openKey(plat::registry::HiveId::CurrentUser,
                                                      std::string(kAppKey) + "\\" + section);
        if (!key) return std::nullopt;
        auto v = key->getValue(name);
        if (!v) return std::nullopt;
        return v->bytes;
    }
    static void store(const std::string& section, const std::string& name,
                      const std::string& bytes) {
        auto key = plat::registry::registry().createKey(plat::registry::HiveId::CurrentUser,
                                                        std::string(kAppKey) + "\\" + section);
        ASSERT_TRUE(key);
        ASSERT_TRUE(key->setBinary(name, bytes));
    }

    std::unique_ptr<plat::win::CWinApp> app_;
};

inline std::string bytesOf(const void* p, std::size_t n) {
    return std::string(static_cast<const char*>(p), n);
}

}  // namespace settingstest
