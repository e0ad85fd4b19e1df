// The host program opens the library from its menu: with the shipped data folder the start-up
// reports nothing; without it the one report box appears in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "fs/fs.h"
#include "host_config.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

class StartupScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = plat::fs::limborHome();
        fs::create_directories(home_);
    }

    // The host's configuration: drive L: on `drive`, everything else the checkout's defaults.
    void configure(const fs::path& drive) {
        std::ofstream(home_ / "limbor.ini") << "[drives]\nL = " << drive.string() << "\n";
    }

    // `limbor run` of a scenario, as a program of its own (a fresh library each time); answers
    // its output.
    std::string run(const std::string& scenario) {
        const fs::path file = home_ / "open.scn";
        std::ofstream(file) << scenario;
        const testsupport::ProgramRun r = testsupport::runProgram("limbor", {"run", file.string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.output;
    }

    fs::path home_;
};

TEST_F(StartupScenario, TheCheckoutIsTheHostsDefaultConfiguration) {
    // Drive L: is the host's own folder, made from the shipped data that LIMBOR_DATA names (the
    // tests name the build's copy), else from the checkout's share/.
    const limbor::HostConfig c = limbor::loadHostConfig();
    EXPECT_EQ(fs::path(c.drives.at('L')), home_ / "l");
    EXPECT_EQ(fs::path(c.dataFrom), testsupport::shippedData());
    EXPECT_EQ(c.directories.at("ORVW"), "L:\\orvw");
    EXPECT_EQ(c.directories.at("ORVW_SYS"), "L:\\orvw\\sys");
    EXPECT_EQ(c.folders[0], "L:\\styles");
    EXPECT_EQ(c.folders[1], "L:\\");
    unsetenv("LIMBOR_DATA");
    EXPECT_EQ(fs::path(limbor::loadHostConfig().dataFrom), fs::path(ORVW_SOURCE_DIR) / "share");
    // A file that names drive L: keeps that folder as it is; one that names other things only
    // keeps the host's own.
    std::ofstream(home_ / "limbor.ini") << "[host]\nversion = 6.0\n";
    EXPECT_EQ(fs::path(limbor::loadHostConfig().dataFrom), fs::path(ORVW_SOURCE_DIR) / "share");
    configure(home_ / "mine");
    const limbor::HostConfig mine = limbor::loadHostConfig();
    EXPECT_EQ(fs::path(mine.drives.at('L')), home_ / "mine");
    EXPECT_EQ(mine.dataFrom, "");
}

TEST_F(StartupScenario, TheConfigurationFileNamesTheFolderKinds) {
    const limbor::HostConfig c =
        limbor::parseHostConfig("[folders]\n0 = D:\\styles\n1 = D:\\\n", "limbor.ini");
    EXPECT_EQ(c.folders[0], "D:\\styles");
    EXPECT_EQ(c.folders[1], "D:\\");
    EXPECT_THROW(limbor::parseHostConfig("[folders]\n2 = D:\\x\n", "limbor.ini"),
                 std::runtime_error);
}

TEST_F(StartupScenario, OpeningTheLibraryOnTheShippedDataShowsNoReport) {
    // A copy of the shipped data, so the write probe stays below this test's home.
    testsupport::ownDataDrive(home_);
    const std::string log = run("menu 1\n");
    EXPECT_NE(log.find("host: library command 1"), std::string::npos) << log;
    EXPECT_EQ(log.find("При подключении библиотеки ORV"), std::string::npos) << log;
}

TEST_F(StartupScenario, OpeningTheLibraryWithoutItsDataFolderReportsWhatIsMissing) {
    fs::create_directories(home_ / "empty");
    configure(home_ / "empty");
    // The report is a warning, which the person answers.
    const std::string log = run("menu 1\nanswer ok\n");
    // The log writes a line break of a text as \n.
    const std::string expected =
        "msgbox: [exclamation] \"Сообщение библиотеки ORV\": При подключении библиотеки ORV, "
        "возникли конфликты:\\n"
        "- не найден файл справки библиотеки (orvw.hlp).\\n"
        "- не найден файл типов атрибутов (orvw.mqa).\\n"
        "- не найдена системная папка библиотеки.\\n"
        "\\nПри проверке настройки каталогов, не найдены следующие файлы:\\n"
        "- папка файлов графического каталога.\\n"
        "- папка файлов каталога микросхем.\\n"
        "- папка файлов каталога корпусов микросхем.\\n (ok)";
    EXPECT_NE(log.find(expected), std::string::npos) << log;
}

}  // namespace
