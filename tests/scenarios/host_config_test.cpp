// The host's configuration file: its sections and its errors; the host's own data folder that
// the built-in configuration makes from the shipped data.
#include "host_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_folder.h"
#include "fs/drives.h"
#include "run_program.h"

namespace {

TEST(HostConfig, ReadsVersionDrivesAndDirectories) {
    auto c = limbor::parseHostConfig(
        "# host\n[host]\nversion = 6.5\n\n[drives]\nc = /srv/c\nD: = /srv/d\n"
        "[Directories]\norvw_sys = C:\\ORVW\\SYS\n",
        "limbor.ini");
    EXPECT_EQ(c.versionMajor, 6);
    EXPECT_EQ(c.versionMinor, 5);
    EXPECT_EQ(c.drives.at('C'), "/srv/c");
    EXPECT_EQ(c.drives.at('D'), "/srv/d");
    EXPECT_EQ(c.directories.at("ORVW_SYS"), "C:\\ORVW\\SYS");
    // What the file does not say keeps the checkout's defaults.
    EXPECT_EQ(c.directories.count("ORVW"), 1u);
}

TEST(HostConfig, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"version = 7\n", "limbor.ini:1: a key outside any section"},
        {"[host]\nversion = seven\n", "limbor.ini:2: expected a version"},
        {"[hosts]\n", "limbor.ini:1: unknown section"},
        {"[drives]\nCC = /x\n", "limbor.ini:2: expected a drive letter"},
        {"[drives]\nC = relative/x\n", "limbor.ini:2: expected an absolute Linux folder"},
        {"[host]\nno equals sign\n", "limbor.ini:2: expected key = value"},
    };
    for (const auto& c : cases) {
        try {
            limbor::parseHostConfig(c.text, "limbor.ini");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.expected).size()), c.expected);
        }
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // path below a folder -> bytes

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Files filesBelow(const fs::path& root) {
    Files all;
    if (!fs::exists(root)) return all;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) all[fs::relative(e.path(), root).generic_string()] = bytesOf(e);
    return all;
}

void put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(HostDataFolder, TakesWhatShipsAndKeepsWhatTheRunsWrote) {
    const fs::path root = plat::fs::limborHome(), shipped = root / "shipped", drive = root / "l",
                   record = root / "l.shipped";
    put(shipped / "orvw/sys/orvw.mqa", "types 1");
    put(shipped / "styles/orvw_gr.mqn", "styles 1");
    fs::create_directories(shipped / "orvw/empty");
    // Each step changes the shipped folder or the drive, as a new release or a run would, and
    // brings the drive up to date; the drive then holds `drive`.
    struct Step {
        const char* what;
        std::function<void()> change;
        Files drive;
    } steps[] = {
        {"the first run copies everything",
         [] {},
         {{"orvw/sys/orvw.mqa", "types 1"}, {"styles/orvw_gr.mqn", "styles 1"}}},
        {"a value history that a run wrote stays",
         [&] { put(drive / "orvw/sys/11100_1.ept", "mA"); },
         {{"orvw/sys/orvw.mqa", "types 1"},
          {"orvw/sys/11100_1.ept", "mA"},
          {"styles/orvw_gr.mqn", "styles 1"}}},
        {"a new shipped file and a new version of an untouched one come in",
         [&] {
             put(shipped / "orvw/new.mqk", "catalogue");
             put(shipped / "orvw/sys/orvw.mqa", "types 2");
         },
         {{"orvw/new.mqk", "catalogue"},
          {"orvw/sys/orvw.mqa", "types 2"},
          {"orvw/sys/11100_1.ept", "mA"},
          {"styles/orvw_gr.mqn", "styles 1"}}},
        {"a file the person changed is kept over a new version",
         [&] {
             put(drive / "styles/orvw_gr.mqn", "my styles");
             put(shipped / "styles/orvw_gr.mqn", "styles 2");
         },
         {{"orvw/new.mqk", "catalogue"},
          {"orvw/sys/orvw.mqa", "types 2"},
          {"orvw/sys/11100_1.ept", "mA"},
          {"styles/orvw_gr.mqn", "my styles"}}},
        {"a file the person removed stays removed",
         [&] { fs::remove(drive / "orvw/new.mqk"); },
         {{"orvw/sys/orvw.mqa", "types 2"},
          {"orvw/sys/11100_1.ept", "mA"},
          {"styles/orvw_gr.mqn", "my styles"}}},
        {"... until a new version of it ships",
         [&] { put(shipped / "orvw/new.mqk", "catalogue 2"); },
         {{"orvw/new.mqk", "catalogue 2"},
          {"orvw/sys/orvw.mqa", "types 2"},
          {"orvw/sys/11100_1.ept", "mA"},
          {"styles/orvw_gr.mqn", "my styles"}}},
        {"without its record the drive keeps every file that differs",
         [&] {
             fs::remove(record);
             put(shipped / "orvw/sys/orvw.mqa", "types 3");
         },
         {{"orvw/new.mqk", "catalogue 2"},
          {"orvw/sys/orvw.mqa", "types 2"},
          {"orvw/sys/11100_1.ept", "mA"},
          {"styles/orvw_gr.mqn", "my styles"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const Files before = filesBelow(shipped);
        limbor::updateDataFolder(shipped, drive, record);
        EXPECT_EQ(filesBelow(drive), step.drive);
        EXPECT_EQ(filesBelow(shipped), before) << "the shipped folder is only read";
        EXPECT_TRUE(fs::is_directory(drive / "orvw/empty"));
    }
    EXPECT_THROW(limbor::updateDataFolder(root / "nothing", drive, record), std::runtime_error);
}

// A run with no configuration file: drive L: is the host's own folder below LIMBOR_HOME, made
// from the shipped data, which stay as they were; what the run writes is there at the next run.
TEST(HostDataFolder, TheBuiltInConfigurationWritesBelowTheHostsHomeOnly) {
    const fs::path home = plat::fs::limborHome() / "home";
    const fs::path shipped = testsupport::copyShippedData(plat::fs::limborHome() / "shipped");
    // An indicating instrument placed with the letters `unit`, which go into its value history.
    auto instrument = [&](const std::string& unit) {
        const fs::path scenario = plat::fs::limborHome() / "instrument.scn";
        std::ofstream(scenario) << "menu 1\nwindow 1 2400\nwindow 2400 2401\ndialog 11100\n"
                                   "edit 9920 "
                                << unit << "\nok\nfix 10 10\n";
        return testsupport::runProgram(
            "limbor", {"run", scenario.string()},
            {{"LIMBOR_HOME", home.string()}, {"LIMBOR_DATA", shipped.string()}});
    };
    const Files before = filesBelow(shipped);
    testsupport::ProgramRun r = instrument("mA");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("host: configuration: built-in configuration: drive L: is " +
                            (home / "l").string() + ", made from " + shipped.string()),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    EXPECT_EQ(filesBelow(shipped), before);
    const fs::path history = home / "l" / "orvw" / "sys" / "11100_1.ept";
    EXPECT_EQ(bytesOf(history), "mA");

    // The next release brings a file; the history of the run before is still there.
    put(shipped / "orvw" / "new.mqk", "catalogue");
    r = instrument("V");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::exists(home / "l" / "orvw" / "new.mqk"));
    EXPECT_EQ(bytesOf(history), "mA\r\nV");
    EXPECT_EQ(filesBelow(shipped).size(), before.size() + 1);
}

// A write that fails while the data folder is made (a full disk) stops the run before the
// library starts; the next run makes the folder whole.
TEST(HostDataFolder, AFailedWriteWhileTheFolderIsMadeStopsTheRunAndTheNextRunMendsIt) {
    const fs::path home = plat::fs::limborHome() / "home";
    const fs::path shipped = testsupport::copyShippedData(plat::fs::limborHome() / "shipped");
    const fs::path scenario = plat::fs::limborHome() / "open.scn";
    std::ofstream(scenario) << "menu 1\n";
    testsupport::Environment env{{"LIMBOR_HOME", home.string()},
                                 {"LIMBOR_DATA", shipped.string()},
                                 {"LIMBOR_FAIL_WRITE", "3"}};
    testsupport::ProgramRun r = testsupport::runProgram("limbor", {"run", scenario.string()}, env);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("limbor: cannot write " + (home / "l").string()), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("library: loaded"), std::string::npos) << r.output;
    const Files shippedFiles = filesBelow(shipped);
    EXPECT_LT(filesBelow(home / "l").size(), shippedFiles.size());

    env.erase("LIMBOR_FAIL_WRITE");
    r = testsupport::runProgram("limbor", {"run", scenario.string()}, env);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(filesBelow(home / "l"), shippedFiles);
}

// A configuration file that is there but cannot be read stops the run before it does anything:
// the built-in configuration would put the run's writes where the person did not mean them.
TEST(HostDataFolder, AConfigurationFileThatCannotBeReadStopsTheRun) {
    const fs::path base = plat::fs::limborHome();
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    } cases[] = {
        {"folder", [](const fs::path& ini) { fs::create_directories(ini); }, "it is a folder"},
        {"broken-link", [](const fs::path& ini) { fs::create_symlink("gone.ini", ini); },
         "it is a link to gone.ini, which does not exist"},
        {"no-permission",
         [](const fs::path& ini) {
             std::ofstream(ini) << "[host]\nversion = 7.0\n";
             fs::permissions(ini, fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path home = base / c.name, ini = home / "limbor.ini";
        fs::create_directories(home);
        c.make(ini);
        // The superuser reads any file: there is no file it cannot read to try.
        if (std::string(c.name) == "no-permission" && access(ini.c_str(), R_OK) == 0) continue;
        const fs::path scenario = base / "any.scn";
        std::ofstream(scenario) << "menu 1\n";
        const testsupport::ProgramStreams r = testsupport::runProgramApart(
            "limbor", {"run", scenario.string(), "--out", (home / "out").string()},
            {{"LIMBOR_HOME", home.string()}});
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_EQ(r.err, "limbor: the host's configuration " + ini.string() + " cannot be read: " +
                             c.why + " (without the file the host takes its built-in one)\n");
        // Nothing was made: no data folder, no registry, no drawing.
        std::vector<std::string> made;
        for (const auto& e : fs::directory_iterator(home)) made.push_back(e.path().filename());
        EXPECT_EQ(made, std::vector<std::string>{"limbor.ini"});
    }
}

}  // namespace
