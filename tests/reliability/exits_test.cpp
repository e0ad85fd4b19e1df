// Every run of the host program ends with its documented exit code, whatever is open when it
// fails: nothing crashes or waits after the failure has been told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/session.h"
#include "player.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

class Exits : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(ORVW_BINARY_DIR) / "test-home" / "reliability" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "out");
        testsupport::ownDataDrive();
    }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }

    fs::path dir_;
};

TEST_F(Exits, AFailedRunWithLibraryWindowsOpenEndsWithItsCode) {
    // A folder where the document should be cannot be written as a file.
    fs::create_directories(dir_ / "out" / "taken.lim");
    struct Case {
        const char* name;
        const char* scenario;
        int code;
        const char* message;
    } cases[] = {
        {"library-window", "menu 1\ncolour 1 2 3\n", 1, "scenario.scn:2: `colour 1 2 3`"},
        {"catalogue-window", "menu 1\nwindow 1 1300\ncolour 1 2 3\n", 1,
         "scenario.scn:3: `colour 1 2 3`"},
        {"failed-save", "menu 1\nwindow 1 1300\nsave taken.lim\n", 2, "cannot save"},
        {"placing", "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nanswer yes\n", 1,
         "scenario.scn:5: `answer yes`"},
        {"at-the-end", "menu 1\nwindow 1 1300\n", 0, "end of work"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path scenario = write("scenario.scn", c.scenario);
        const auto r = testsupport::runProgram(
            "limbor", {"run", scenario.string(), "--out", (dir_ / "out").string()});
        EXPECT_EQ(r.exitCode, c.code) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // The failure is the host's; the library never sees it as its own program error.
        EXPECT_EQ(r.output.find("ОШИБКА ПРОГРАММЫ"), std::string::npos) << r.output;
        // The library's work is ended and the library unloaded before the program ends.
        EXPECT_NE(r.output.find("library: unloaded"), std::string::npos) << r.output;
    }
}

}  // namespace

namespace {

TEST_F(Exits, AFailedSettingsSaveIsToldInTheLogAndByTheLibrary) {
    // A hive file that cannot be replaced, as on a read-only disk.
    const fs::path home = dir_ / "home";
    fs::create_directories(home / "registry");
    const fs::path hive = home / "registry" / "current-user.hive";
    std::ofstream(hive) << "; Limbor registry hive: HKEY_CURRENT_USER\n";
    fs::permissions(hive, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    testsupport::ownDataDrive(home);
    const auto r = testsupport::runProgram(
        "limbor", {"run", write("close.scn", "menu 1\nwindow 1 close\n").string()},
        {{"LIMBOR_HOME", home.string()}});

    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("registry: the hive file " + hive.string() + " cannot be written"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("msgbox: [stop] \"Сообщение библиотеки ORV об ошибке\": ОШИБКА, НЕ "
                            "МОГУ ЗАПИСАТЬ\\nНАСТРОЙКИ БИБЛИОТЕКИ ORV!"),
              std::string::npos)
        << r.output;
}

}  // namespace

namespace {

// The host unloads the library at the end of every run; a program that plays again loads it
// afresh and finds the platform as a first load does (no table of the platform keeps what
// belonged to the unloaded library).
TEST_F(Exits, TheLibraryLoadsAgainAfterItWasUnloaded) {
    setenv("LIMBOR_LIBRARY", (fs::path(ORVW_BINARY_DIR) / "bin" / "liborvw.so").c_str(), 1);
    const fs::path scenario =
        write("again.scn", "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nescape\n");
    std::string first;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        plat::host::resetHost();
        std::ostringstream log, err;
        ASSERT_EQ(limbor::play({scenario, dir_ / "out"}, log, err), 0) << err.str();
        EXPECT_NE(log.str().find("library: unloaded"), std::string::npos);
        std::ifstream saved(dir_ / "out" / "again.lim");
        const std::string doc{std::istreambuf_iterator<char>(saved), {}};
        if (run == 0) first = doc;
        EXPECT_EQ(doc, first);
    }
    EXPECT_NE(first.find("1301"), std::string::npos);
    unsetenv("LIMBOR_LIBRARY");
}

}  // namespace
