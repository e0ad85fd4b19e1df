#include "run_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testsupport {

namespace {

namespace fs = std::filesystem;

// Longer than any program of the build takes under the sanitizers.
constexpr std::chrono::seconds kProgramTimeLimit{180};

fs::path outputFile(const std::string& program, const char* stream) {
    return fs::temp_directory_path() /
           ("orvw-run-" + std::to_string(getpid()) + "-" + program + "." + stream);
}

std::string takeFile(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    fs::remove(file);
    return text.str();
}

// Runs the program with standard output into `out` and standard error into `err` (the same
// file when both are one); answers its exit status, -1 when it did not exit normally.
int spawn(const std::string& program, const std::vector<std::string>& args, const fs::path& out,
          const fs::path& err) {
    std::string exe = (fs::path(ORVW_BINARY_DIR) / "bin" / program).string();
    std::vector<std::string> own(args);
    std::vector<char*> argv{exe.data()};
    for (auto& a : own) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err == out)
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
    else
        posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int status = -1;
    int exitCode = -1;
    if (posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ) == 0) {
        // A program that does not end within its time is a hung one: it is killed, and its
        // run did not exit normally.
        const auto deadline = std::chrono::steady_clock::now() + kProgramTimeLimit;
        pid_t done = 0;
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        } else if (done == pid && WIFEXITED(status)) {
            exitCode = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&fa);
    return exitCode;
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args) {
    const fs::path out = outputFile(program, "out");
    ProgramRun run;
    run.exitCode = spawn(program, args, out, out);
    run.output = takeFile(out);
    return run;
}

ProgramStreams runProgramApart(const std::string& program, const std::vector<std::string>& args) {
    const fs::path out = outputFile(program, "out"), err = outputFile(program, "err");
    ProgramStreams run;
    run.exitCode = spawn(program, args, out, err);
    run.out = takeFile(out);
    run.err = takeFile(err);
    return run;
}

namespace {

// Drive L: of `home` on a fresh copy of `dataFolder`, named in the home's limbor.ini.
fs::path copyDataDrive(const fs::path& home, const fs::path& dataFolder) {
    const fs::path drive = home / "l";
    fs::remove_all(drive);
    fs::create_directories(home);
    fs::copy(dataFolder, drive, fs::copy_options::recursive);
    std::ofstream(home / "limbor.ini") << "[drives]\nL = " << drive.string() << "\n";
    return drive;
}

}  // namespace

ProgramRun playInHome(const fs::path& home, const fs::path& dataFolder, const fs::path& scenario) {
    fs::remove_all(home);
    copyDataDrive(home, dataFolder);
    const char* previous = getenv("LIMBOR_HOME");
    const std::string own = previous ? previous : "";
    setenv("LIMBOR_HOME", home.c_str(), 1);
    ProgramRun r =
        runProgram("limbor", {"run", scenario.string(), "--out", (home / "out").string()});
    if (previous)
        setenv("LIMBOR_HOME", own.c_str(), 1);
    else
        unsetenv("LIMBOR_HOME");
    return r;
}

fs::path ownDataDrive(fs::path home) {
    if (home.empty()) {
        // The main of every test program gives each test a home of its own.
        const char* own = getenv("LIMBOR_HOME");
        if (!own || !*own) {
            ADD_FAILURE() << "the test has no LIMBOR_HOME";
            return {};
        }
        home = own;
    }
    return copyDataDrive(home, fs::path(ORVW_SOURCE_DIR) / "share");
}

}  // namespace testsupport
