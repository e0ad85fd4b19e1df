// The main of every test program. Each test gets a LIMBOR_HOME of its own below the folder the
// test runner gives as ORVW_TEST_HOME, so that tests run side by side never share registry
// hives or files; a program started by hand, without one, takes a folder of its own under the
// temporary folder, so that it never writes into the person's own host home. The host's other
// variables of the caller's environment (a library of their own, a write to fail) are cleared
// before every test, which sets those it means; LIMBOR_DATA names the build's copy of the
// shipped data, so that a host configured by default makes its drive L: from the tracked files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shipped_data.h"

extern char** environ;

namespace {

void clearHostVariables() {
    std::vector<std::string> names;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.substr(0, 7) == "LIMBOR_") names.emplace_back(v.substr(0, v.find('=')));
    }
    for (const std::string& name : names) unsetenv(name.c_str());
}

class HomePerTest : public ::testing::EmptyTestEventListener {
  public:
    explicit HomePerTest(std::string base) : base_(std::move(base)) {}

    void OnTestStart(const ::testing::TestInfo& info) override {
        clearHostVariables();
        setenv("LIMBOR_DATA", testsupport::shippedData().c_str(), 1);
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        for (char& c : name)
            if (c == '/') c = '_';
        auto home = std::filesystem::path(base_) / name;
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
        std::filesystem::create_directories(home, ec);
        setenv("LIMBOR_HOME", home.c_str(), 1);
    }

  private:
    std::string base_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* given = std::getenv("ORVW_TEST_HOME");
    const std::string base = given && *given ? std::string(given)
                                             : (std::filesystem::temp_directory_path() /
                                                ("orvw-tests-" + std::to_string(::getpid())))
                                                   .string();
    clearHostVariables();
    ::testing::UnitTest::GetInstance()->listeners().Append(new HomePerTest(base));
    return RUN_ALL_TESTS();
}
