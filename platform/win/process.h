// Starting programs as processes: an argument vector handed to posix_spawn, never a command
// line given to a shell, so blanks and quotes in arguments reach the program unchanged.
//
// The program and the working folder are paths of the file system layer (Windows-1251 Windows
// paths or Linux paths); the arguments are Windows-1251 texts and reach the program as UTF-8,
// as every text that leaves the libraries for the Linux world.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::win {

struct ProcessInfo {
    pid_t pid = 0;
};

// Answers the started process, or nullopt when it could not be started (journaled either way).
std::optional<ProcessInfo> startProcess(std::string_view program,
                                        const std::vector<std::string>& args,
                                        std::string_view workingFolder = {});

// The platform's form: the command line is split by the platform's rules (blanks separate,
// double quotes group, backslashes escape only quotes), its first word naming the program
// when `program` is empty.
std::optional<ProcessInfo> CreateProcess(std::string_view program, std::string_view commandLine,
                                         std::string_view workingFolder = {});
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// Nothing here has a message loop to wait for: answers at once.
bool WaitForInputIdle(const ProcessInfo& p, unsigned timeoutMs);
// Waits for the end of the process; answers its exit code (-1 when it did not exit normally).
int waitProcess(const ProcessInfo& p);

}  // namespace plat::win
