// A scratch folder with drives C: and D: mapped into it, restored after each test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fs/fs.h"
#include "text/cp1251.h"

class FsTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "fs-test-XXXXXX").string();
        // `mkdtemp` replaces the X's in place, so it needs the string's own writable buffer, and
        // `root_` can be taken from `pattern` only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "c");
        std::filesystem::create_directories(root_ / "d");
        plat::fs::setDrive('C', root_ / "c");
        plat::fs::setDrive('d', root_ / "d");
    }

    void TearDown() override {
        // The current folder, the drive map and the free space override live outside the fixture
        // object, so without these calls they would carry over into the next test.
        plat::fs::setCurrentFolder("C:\\");
        plat::fs::resetDrives();
        plat::fs::setFreeSpaceOverride(std::nullopt);
        std::error_code ec;
        // Write permission is added back before deleting, because a folder without it does not let
        // its entries be removed. The root comes first so that the walk below can read it.
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        for (auto& e : std::filesystem::recursive_directory_iterator(root_, ec)) {
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(root_, ec);
    }

    // Creates a file natively under the scratch folder; `relative` is UTF-8 with slashes.
    std::filesystem::path make(const std::string& relative, const std::string& content = "x") {
        const auto p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

    // A file that cannot be opened gives an empty string, the same as an empty file.
    static std::string slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path root_;
};

// Windows-1251 bytes of a UTF-8 literal.
inline std::string W(const std::string& utf8) {
    return plat::text::cp(utf8);
}
