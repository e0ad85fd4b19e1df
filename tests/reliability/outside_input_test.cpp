// Outside input stays within its bounds: the scenario file, and the paths a scenario names.
#include <gtest/gtest.h>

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
    const fs::path big = dir_ / "scenarios" / "big.scn";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string comment = "# " + std::string(1022, 'x') + "\n";
        for (int i = 0; i < 16 * 1024 + 1; ++i) out << comment;
    }
    struct Case {
        fs::path scenario;
        const char* message;
    } cases[] = {
        {dir_ / "scenarios", "the scenario is not a file"},
        {"/dev/zero", "the scenario is not a file"},
        {dir_ / "missing.scn", "the scenario is not a file"},
        {big, "the scenario is larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario.string());
        const auto r = run(c.scenario);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.scenario.string() + ": " + c.message), std::string::npos)
            << r.output;
    }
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

}  // namespace
