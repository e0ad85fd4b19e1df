#include "run_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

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

// The environment of a program run: the test's, without the host's variables but for those
// the run is meant to have (and the folder where the host keeps a copy of what it saves, which
// the test main reads back when the test ends).
std::vector<std::string> environmentFor(const Environment& env) {
    Environment host;
    for (const char* name : {"LIMBOR_HOME", "LIMBOR_DATA", "LIMBOR_KEEP_SAVED"})
        if (const char* value = getenv(name)) host[name] = value;
    for (const auto& [name, value] : env) host[name] = value;
    std::vector<std::string> all;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 7) != "LIMBOR_") all.emplace_back(*e);
    for (const auto& [name, value] : host) all.push_back(name + "=" + value);
    return all;
}

// Sets up the program's standard output in its file actions; called once the program has
// started (with the parent's end of what it set up, if any) and before it is waited for.
struct OutputSetup {
    std::function<void(posix_spawn_file_actions_t*)> actions;
    std::function<void()> started = [] {};
};

// Runs the program with standard output into `out` and standard error into `err` (the same
// file when both are one); answers its exit status, -1 when it did not exit normally.
int spawn(const std::string& program, const std::vector<std::string>& args, const Environment& env,
          const fs::path& out, const fs::path& err, const OutputSetup* output = nullptr) {
    std::string exe = (fs::path(ORVW_BINARY_DIR) / "bin" / program).string();
    std::vector<std::string> own(args);
    std::vector<char*> argv{exe.data()};
    for (auto& a : own) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environmentFor(env);
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (output)
        output->actions(&fa);
    else
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err == out)
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
    else
        posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int status = -1;
    int exitCode = -1;
    if (posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), envp.data()) == 0) {
        if (output) output->started();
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

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const Environment& env) {
    const fs::path out = outputFile(program, "out");
    ProgramRun run;
    run.exitCode = spawn(program, args, env, out, out);
    run.output = takeFile(out);
    return run;
}

ProgramStreams runProgramApart(const std::string& program, const std::vector<std::string>& args,
                               const Environment& env) {
    const fs::path out = outputFile(program, "out"), err = outputFile(program, "err");
    ProgramStreams run;
    run.exitCode = spawn(program, args, env, out, err);
    run.out = takeFile(out);
    run.err = takeFile(err);
    return run;
}

ProgramStreams runProgramInto(Output output, const std::string& program,
                              const std::vector<std::string>& args, const Environment& env) {
    const fs::path err = outputFile(program, "err");
    ProgramStreams run;
    int pipeEnds[2] = {-1, -1};
    OutputSetup setup;
    switch (output) {
        case Output::Full:
            setup.actions = [](posix_spawn_file_actions_t* fa) {
                posix_spawn_file_actions_addopen(fa, 1, "/dev/full", O_WRONLY, 0);
            };
            break;
        case Output::Closed:
            setup.actions = [](posix_spawn_file_actions_t* fa) {
                posix_spawn_file_actions_addclose(fa, 1);
            };
            break;
        case Output::FirstLine:
            if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
            setup.actions = [&](posix_spawn_file_actions_t* fa) {
                posix_spawn_file_actions_adddup2(fa, pipeEnds[1], 1);
            };
            // The reader takes what comes until the end of the first line, and goes.
            setup.started = [&] {
                ::close(pipeEnds[1]);
                pipeEnds[1] = -1;
                char c = 0;
                while (::read(pipeEnds[0], &c, 1) == 1) {
                    run.out += c;
                    if (c == '\n') break;
                }
                ::close(pipeEnds[0]);
                pipeEnds[0] = -1;
            };
            break;
    }
    run.exitCode = spawn(program, args, env, fs::path(), err, &setup);
    for (int end : pipeEnds)
        if (end >= 0) ::close(end);
    run.err = takeFile(err);
    return run;
}

ProgramStreams playApart(const fs::path& file, const std::string& scenario, bool explain) {
    std::ofstream(file) << scenario;
    std::vector<std::string> args{"run", file.string(), "--out",
                                  (file.parent_path() / "out").string()};
    if (explain) args.push_back("--explain");
    return runProgramApart("limbor", args);
}

ProgramRun playIn(const fs::path& home, const fs::path& scenario, const Environment& env) {
    Environment own = env;
    own.emplace("LIMBOR_HOME", home.string());
    return runProgram("limbor", {"run", scenario.string(), "--out", (home / "out").string()}, own);
}

ProgramRun playInHome(const fs::path& home, const fs::path& scenario, const Environment& env) {
    fs::remove_all(home);
    ownDataDrive(home);
    return playIn(home, scenario, env);
}

namespace {

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The first line (from 1) where two texts differ, with both versions of it.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string l, m;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(x, l));
        const bool moreToo = static_cast<bool>(std::getline(y, m));
        if (!more && !moreToo) return "the same lines";
        if (!more || !moreToo || l != m)
            return "line " + std::to_string(line) + ": `" + (more ? l : "(end)") + "` became `" +
                   (moreToo ? m : "(end)") + "`";
    }
}

}  // namespace

void checkSavedDocuments(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> saved;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file()) saved.push_back(e.path());
    if (saved.empty()) return;
    std::sort(saved.begin(), saved.end());
    // The checks' own runs keep nothing and fail no write (the program gets none of the host's
    // variables but its home); they load the library beside the program, in a home of their own.
    const fs::path work = folder.string() + ".reopened";
    fs::remove_all(work, ec);
    const fs::path home = work / "home";
    ownDataDrive(home);
    const Environment own{{"LIMBOR_HOME", home.string()}};
    int k = 0;
    for (const fs::path& document : saved) {
        // The copies are named <process>-<count>-<file name as saved>.
        std::string name = document.filename().string();
        for (int dashes = 0; dashes < 2 && name.find('-') != std::string::npos; ++dashes)
            name.erase(0, name.find('-') + 1);
        const ProgramRun dump = runProgram("limbor", {"dump", document.string()}, own);
        EXPECT_EQ(dump.exitCode, 0)
            << "the saved document " << name << " does not read back with limbor dump:\n"
            << dump.output;
        const fs::path dir = work / std::to_string(++k);
        fs::create_directories(dir);
        fs::copy_file(document, dir / "saved.lim", ec);
        std::ofstream(dir / "reopen.scn") << "open saved.lim\nsave again.lim\n";
        const ProgramRun reopened = runProgram(
            "limbor", {"run", (dir / "reopen.scn").string(), "--out", (dir / "out").string()}, own);
        if (reopened.exitCode != 0) {
            ADD_FAILURE() << "the saved document " << name << " does not open:\n"
                          << reopened.output;
            continue;
        }
        const std::string before = bytesOf(document), after = bytesOf(dir / "out" / "again.lim");
        EXPECT_TRUE(before == after)
            << "the saved document " << name << " opened and saved again differs at "
            << firstDifference(before, after);
    }
    if (!::testing::Test::HasFailure()) fs::remove_all(work, ec);
}

}  // namespace testsupport
