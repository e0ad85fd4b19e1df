// Outside input stays within its bounds: the scenario file, and the paths a scenario names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;

class OutsideInput : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(ORVW_BINARY_DIR) / "test-home" / "reliability" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenarios");
        fs::create_directories(dir_ / "out");
        testsupport::ownDataDrive();
    }

    fs::path write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    testsupport::ProgramRun run(const fs::path& scenario) {
        return testsupport::runProgram(
            "limbor", {"run", scenario.string(), "--out", (dir_ / "out").string()});
    }

    fs::path dir_;
};

TEST_F(OutsideInput, TheScenarioMustBeARegularFileOfBoundedSize) {
    // Scenarios of comments only: 16 MiB exactly (lines of 1 KiB), one byte more (a blank
    // line), and well over.
    std::string limit;
    limit.reserve(std::size_t{16} << 20);
    for (int i = 0; i < 16 * 1024; ++i) limit += "# " + std::string(1021, 'x') + "\n";
    ASSERT_EQ(limit.size(), std::size_t{16} << 20);
    const fs::path exact = write(dir_ / "scenarios" / "exact.scn", limit);
    const fs::path byteMore = write(dir_ / "scenarios" / "byte-more.scn", limit + "\n");
    limit.clear();
    const fs::path big = dir_ / "scenarios" / "big.scn";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string comment = "# " + std::string(1022, 'x') + "\n";
        for (int i = 0; i < 16 * 1024 + 1; ++i) out << comment;
    }
    const auto refused = [](const fs::path& scenario, const char* why) {
        return scenario.string() + ": " + why;
    };
    const fs::path folder = dir_ / "scenarios", missing = dir_ / "missing.scn";
    struct Case {
        fs::path scenario;
        int code;
        std::string said;
    } cases[] = {
        {folder, 1, refused(folder, "the scenario is not a file")},
        {"/dev/zero", 1, refused("/dev/zero", "the scenario is not a file")},
        {missing, 1, refused(missing, "the scenario is not a file")},
        // Played to its end: the host saved its document.
        {exact, 0, "host: saved " + (dir_ / "out" / "exact.lim").string()},
        {byteMore, 1, refused(byteMore, "the scenario is larger than 16 MiB")},
        {big, 1, refused(big, "the scenario is larger than 16 MiB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario.string());
        const auto r = run(c.scenario);
        EXPECT_EQ(r.exitCode, c.code) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
    for (const fs::path& f : {exact, byteMore, big}) fs::remove(f);
}

TEST_F(OutsideInput, ScenarioPathsStayInsideTheirFolders) {
    // A document beside the scenario may be opened; one above it may not.
    ASSERT_EQ(run(write(dir_ / "scenarios" / "make.scn", "save doc.lim\n")).exitCode, 0);
    fs::copy_file(dir_ / "out" / "doc.lim", dir_ / "scenarios" / "doc.lim");
    fs::copy_file(dir_ / "out" / "doc.lim", dir_ / "above.lim");
    fs::create_symlink(dir_, dir_ / "out" / "link");
    const std::string victim = (dir_ / "victim.txt").string();
    write(victim, "the person's own file\n");
    struct Case {
        std::string line;
        int code;
        const char* message;
    } cases[] = {
        {"save ../victim.txt", 1, "path.scn:1: ../victim.txt: the path leads out of the output"},
        {"svg " + victim, 1, "the path leads out of the output folder"},
        {"menu 1\npicture 1 ../../x.svg", 1, "path.scn:2: ../../x.svg: the path leads out"},
        {"save link/victim.txt", 1, "the path leads out of the output folder"},
        {"save .", 1, "the path leads out of the output folder"},
        {"open ../above.lim", 1, "the path leads out of the scenario's folder"},
        {"open doc.lim", 0, "opened doc.lim"},
        {"save sub/../fine.lim", 0, "saved "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto r = run(write(dir_ / "scenarios" / "path.scn", c.line + "\n"));
        EXPECT_EQ(r.exitCode, c.code) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the person's own file\n");
    }
    EXPECT_TRUE(fs::exists(dir_ / "out" / "fine.lim"));
}

// The answers a scenario gives the library's file choosers name places on the drives of the
// host's configuration. The microchip editor writes a part into a fragment file or a
// catalogue through its writing dialog; an answer that is a Linux path, climbs above its
// drive's root or leads out of the drive through a link ends the play at its line with the
// scenario's file and line, the chooser is cancelled, and nothing is written where it
// pointed: not the person's file beside the run, not a catalogue and its .bak. The same answer
// on drive C: is written there.
TEST_F(OutsideInput, AChoosersAnswerStaysOnTheDrives) {
    const char* home = std::getenv("LIMBOR_HOME");
    ASSERT_NE(home, nullptr);
    const fs::path driveC = fs::path(home) / "c";
    fs::create_directories(driveC / "Фрагменты");
    fs::create_directory_symlink(dir_, driveC / "out");
    const std::string victim = (dir_ / "victim.txt").string();
    const std::string own = "the person's own file\n";
    write(victim, own);
    // The editor's microchip: a text designation and one part of one input and one output,
    // written by "Запись..." with the writing dialog's target `target`, its designations chosen
    // as they are offered.
    const auto scenario = [](const char* target, const std::string& answer) {
        return "menu 1\nwindow 1 1400\nwindow 1400 1402\ndialog 11302\npress 9907\n"
               "dialog 11304\nedit 9960 К155ЛА3\npress 9901\nok\ndialog 11302\nedit 9960 &\n"
               "press 9901\nedit 9920 1\nedit 9922 3\npress 9908\npress 9902\npress 9915\n"
               "dialog 11307\nok\ndialog 11305\nradio " +
               std::string(target) + "\nok\n" + answer + "\n";
    };
    constexpr int kAnswerLine = 23;
    const char* fragment = "9973";
    const char* katalog = "9971";
    struct Case {
        const char* target;
        std::string answer;  // with the lines after it
        const char* why;     // null: taken
        fs::path written;    // where the answer lets the library write
    } cases[] = {
        {fragment, "file " + victim + "\nanswer yes", "the path is a Linux path", {}},
        {katalog, "file " + (dir_ / "x.zqj").string(), "the path is a Linux path", {}},
        {fragment,
         "file C:\\..\\..\\victim.txt\nanswer yes",
         "the path climbs above the root of drive C:",
         {}},
        {fragment, "file C:\\out\\victim.txt\nanswer yes", "the path leads out of drive C:", {}},
        {katalog, "file C:\\OUT\\x.zqj", "the path leads out of drive C:", {}},
        {fragment, "file C:\\Фрагменты\\dd1.mqh", nullptr, driveC / "Фрагменты" / "dd1.mqh"},
        {katalog, "file C:\\Фрагменты\\x.zqj", nullptr, driveC / "Фрагменты" / "x.zqj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto r = run(write(dir_ / "scenarios" / "write.scn", scenario(c.target, c.answer)));
        const std::string line = c.answer.substr(0, c.answer.find('\n'));
        if (c.why) {
            EXPECT_EQ(r.exitCode, 1) << r.output;
            EXPECT_NE(r.output.find("write.scn:" + std::to_string(kAnswerLine) + ": `" + line +
                                    "`: " + c.why),
                      std::string::npos)
                << r.output;
            EXPECT_NE(r.output.find("save-file: cancelled"), std::string::npos) << r.output;
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.output;
            EXPECT_TRUE(fs::is_regular_file(c.written)) << r.output;
        }
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), own);
        EXPECT_FALSE(fs::exists(dir_ / "x.zqj"));
        EXPECT_FALSE(fs::exists(dir_ / "x.bak"));
    }
}

}  // namespace
