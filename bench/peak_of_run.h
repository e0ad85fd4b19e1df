// The peak resident memory of a program's run, measured apart from the process that asks: the
// run is started by the small program peak_of_run (bench/tools/peak_of_run.cpp), whose peak is
// next to nothing, so that the asking process's own peak does not count into the run's.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace benchpeak {

// The peak resident memory in KiB of `command` (the program's path, then its arguments) run in
// `folder` with the variables `environment` only and its standard output thrown away, started
// through the program `helper` (peak_of_run); -1 when it did not run or did not end with 0.
inline long peakOfRun(const std::string& helper, const std::filesystem::path& folder,
                      const std::vector<std::string>& command,
                      const std::vector<std::string>& environment) {
    std::vector<std::string> words{helper, folder.string()};
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> argv, envp;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    int answer[2];
    if (pipe(answer) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, answer[1], 1);
    posix_spawn_file_actions_addclose(&actions, answer[0]);
    posix_spawn_file_actions_addclose(&actions, answer[1]);
    pid_t pid = 0;
    const bool started =
        posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(answer[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; started && (n = read(answer[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(answer[0]);
    if (!started) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    long peak = -1;
    int code = -1;
    if (std::sscanf(said.c_str(), "%ld %d", &peak, &code) != 2 || code != 0) return -1;
    return peak;
}

}  // namespace benchpeak
