// peak_of_run: runs a program in a process of its own and tells the peak resident memory of
// that process.
//
//   peak_of_run FOLDER PROGRAM [ARGUMENT...]
//
// Starts PROGRAM (a path) in FOLDER with this program's environment and its standard output
// thrown away, waits for it, and writes "PEAK STATUS" to standard output: the peak resident
// memory of that process in KiB as the system counts it for a child (wait4), and its exit
// status (128 and the signal's number when a signal ended it). Answers 0 when it could run the
// program, 1 when not, 64 for a bad command line.
//
// The system counts into the peak of a process the resident memory of the one it was started
// from, as that stood when the new program was loaded: a benchmark that has placed 10^5 symbols
// itself would read its own peak for every run it starts. This program holds almost nothing, so
// what a run started from it reads is the run's own (a few hundred KiB of this one at most).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: peak_of_run FOLDER PROGRAM [ARGUMENT...]\n", stderr);
        return 64;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, argv[1]);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[2], &actions, nullptr, argv + 2, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "peak_of_run: cannot run %s\n", argv[2]);
        return 1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%ld %d\n", usage.ru_maxrss, code);
    return 0;
}
