// The base of the element-database exports' tests: the core's clean state, a fresh host, and
// files made below the test's own LIMBOR_HOME.
#pragma once

#include <string>
#include <vector>

#include "core_test.h"
#include "fs/fs.h"
#include "host/session.h"
#include "text/cp1251.h"
#include "user/journal.h"

class DatabaseTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        plat::host::resetHost();
    }
    void TearDown() override {
        plat::host::resetHost();
        CoreTest::TearDown();
    }
    // Makes a file (its folder too) with the given bytes; `path` a Windows path.
    static void makeFile(const std::string& path, const std::string& bytes = {}) {
        plat::fs::createDirectory(path.substr(0, path.rfind('\\')));
        ASSERT_TRUE(plat::fs::writeFileAtomic(path, bytes)) << path;
    }
    // The messages shown so far, UTF-8.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& m : services().messages) out.push_back(plat::text::u8(m.text));
        return out;
    }
    // The journal lines of `topic` without it, UTF-8.
    static std::vector<std::string> journalOf(const std::string& topic) {
        std::vector<std::string> out;
        const std::string prefix = topic + ": ";
        for (const auto& l : plat::user::journal().lines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
        return out;
    }
    static std::string cp(const char* utf8) { return plat::text::cp(utf8); }
};
