#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testsupport {

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args) {
    namespace fs = std::filesystem;
    std::string exe = (fs::path(ORVW_BINARY_DIR) / "bin" / program).string();
    std::vector<std::string> own(args);
    std::vector<char*> argv{exe.data()};
    for (auto& a : own) argv.push_back(a.data());
    argv.push_back(nullptr);

    fs::path out = fs::temp_directory_path() /
                   ("orvw-run-" + std::to_string(getpid()) + "-" + program + ".out");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = 0;
    int status = -1;
    ProgramRun run;
    if (posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ) == 0 &&
        waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    posix_spawn_file_actions_destroy(&fa);
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    run.output = text.str();
    fs::remove(out);
    return run;
}

}  // namespace testsupport
