// A registry on a scratch folder, and a second one to read what the first wrote.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fs/fs.h"
#include "registry/registry.h"
#include "text/cp1251.h"

class RegistryTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "reg-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        reg_ = open();
    }

    void TearDown() override {
        reg_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A registry on the same folder that has read nothing yet, as after a restart.
    std::unique_ptr<plat::registry::Registry> open() const {
        auto reg = std::make_unique<plat::registry::Registry>((folder_ / "registry").string());
        reg->setReporter(nullptr);  // problems stay in problems() for the test to read
        return reg;
    }

    std::filesystem::path folder_;
    std::unique_ptr<plat::registry::Registry> reg_;
};

inline std::string W(const std::string& utf8) {
    return plat::text::cp(utf8);
}
