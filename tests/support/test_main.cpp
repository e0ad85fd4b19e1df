// The main of every test program. Each test gets a LIMBOR_HOME of its own below the folder the
// test runner gives as ORVW_TEST_HOME, so that tests run side by side never share registry
// hives or files; a program started by hand, without one, takes a folder of its own under the
// temporary folder, so that it never writes into the person's own host home. The host's other
// variables of the caller's environment (a library of their own, a write to fail) are cleared
// before every test, which sets those it means; LIMBOR_DATA names the build's copy of the
// shipped data, so that a host configured by default makes its drive L: from the tracked files.
//
// Every document that the host program saves while a test runs (its `save` lines and `--out`,
// whether the test plays in-process or runs the program) is kept aside and, when the test ends,
// read back with `limbor dump` and opened and saved again byte for byte: a drawing that cannot be
// reopened fails the test that made it, without any test asking for the check.
//
// A test in which a library broke the host's protocol fails as well.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"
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
        // Beside the home, which a test may empty.
        saved_ = home.string() + ".saved";
        std::filesystem::remove_all(saved_, ec);
        setenv("LIMBOR_KEEP_SAVED", saved_.c_str(), 1);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        if (saved_.empty()) return;
        unsetenv("LIMBOR_KEEP_SAVED");
        testsupport::checkSavedDocuments(saved_);
        std::error_code ec;
        std::filesystem::remove_all(saved_, ec);
        saved_.clear();
    }

  private:
    std::string base_;
    std::string saved_;
};

// A test in which a library broke the host's protocol fails: the host stand-in reports each
// breach, and when the host is loaded into the test program, its report is read at the end of
// every test (and emptied, so that the next test starts without one).
class HostProtocolPerTest : public ::testing::EmptyTestEventListener {
  public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        using Take = const char* (*)();
        static const auto take =
            reinterpret_cast<Take>(::dlsym(RTLD_DEFAULT, "plat_host_take_protocol_breaches"));
        if (!take) return;
        const std::string breaches = take();
        if (!breaches.empty()) ADD_FAILURE() << "the host's protocol was broken:\n" << breaches;
    }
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
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new HomePerTest(base));
    // After the printer: the end of a test reaches the listeners last first, so the failure is
    // the test's before the printer tells its result.
    listeners.Append(new HostProtocolPerTest);
    return RUN_ALL_TESTS();
}
