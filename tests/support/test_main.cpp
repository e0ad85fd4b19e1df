// The main of every test program: each test gets a LIMBOR_HOME of its own below the one the
// test runner gives, so that tests run side by side never share registry hives or files. A
// program started by hand, without one, takes a folder of its own under the temporary folder,
// so that it never writes into the person's own host home.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class HomePerTest : public ::testing::EmptyTestEventListener {
  public:
    explicit HomePerTest(std::string base) : base_(std::move(base)) {}

    void OnTestStart(const ::testing::TestInfo& info) override {
        if (base_.empty()) return;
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
    const char* given = std::getenv("LIMBOR_HOME");
    const std::string base = given && *given ? std::string(given)
                                             : (std::filesystem::temp_directory_path() /
                                                ("orvw-tests-" + std::to_string(::getpid())))
                                                   .string();
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new HomePerTest(base));
    // After the printer: the end of a test reaches the listeners last first, so the failure is
    // the test's before the printer tells its result.
    listeners.Append(new HostProtocolPerTest);
    return RUN_ALL_TESTS();
}
