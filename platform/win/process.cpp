/*
 * Starts child processes with posix_spawn and waits for their end. CreateProcess cuts a command
 * line into words with splitCommandLine and hands them to startProcess, which converts paths and
 * arguments, spawns and journals the outcome. The pid it answers is what waitProcess later
 * collects.
 */
#include "win/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "fs/resolve.h"
#include "text/cp1251.h"
#include "user/journal.h"

extern char** environ;

namespace plat::win {

std::optional<ProcessInfo> startProcess(std::string_view program,
                                        const std::vector<std::string>& args,
                                        std::string_view workingFolder) {
    std::string exe = plat::fs::toLinux(program).string();
    std::vector<std::string> argv{exe};
    for (const auto& a : args) argv.push_back(plat::text::u8(a));
    // The pointers are taken once argv is complete, since growing the vector could move its
    // strings. The closing null ends the list for posix_spawn.
    std::vector<char*> ptrs;
    for (auto& a : argv) ptrs.push_back(a.data());
    ptrs.push_back(nullptr);

    std::string line = "\"" + plat::text::u8(program) + "\"";
    for (std::size_t i = 1; i < argv.size(); ++i) line += " \"" + argv[i] + "\"";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string dir;
    if (!workingFolder.empty()) {
        dir = plat::fs::toLinux(workingFolder).string();
        // The folder changes in the child; the calling process keeps its own.
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        line += " in \"" + plat::text::u8(workingFolder) + "\"";
    }
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, ptrs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    auto& j = plat::user::journal();
    // posix_spawn answers the error number itself, so strerror takes rc, not errno.
    if (rc != 0) {
        j.write("process", "start " + line + " failed: " + std::strerror(rc));
        return std::nullopt;
    }
    j.write("process", "start " + line);
    return ProcessInfo{pid};
}

std::vector<std::string> splitCommandLine(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        std::string word;
        bool quoted = false;
        // A blank ends the word only outside quotes; an unclosed quote runs on to the end of the
        // line.
        while (i < s.size() && (quoted || (s[i] != ' ' && s[i] != '\t'))) {
            if (s[i] == '\\') {
                std::size_t n = 0;
                while (i < s.size() && s[i] == '\\') ++n, ++i;
                if (i < s.size() && s[i] == '"') {
                    // 2n backslashes before a quote give n and the quote groups; 2n+1 give n
                    // and a literal quote.
                    word.append(n / 2, '\\');
                    // Three backslashes and a quote add one backslash and a literal quote. Two add
                    // one backslash, and the quote is left for the next pass, where it toggles
                    // grouping.
                    if (n % 2) {
                        word += '"';
                        ++i;
                    }
                } else {
                    word.append(n, '\\');
                }
                continue;
            }
            if (s[i] == '"') {
                // A doubled quote inside a quoted part stands for one quote.
                if (quoted && i + 1 < s.size() && s[i + 1] == '"') {
                    word += '"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            word += s[i++];
        }
        // The word is kept even when empty, so "" on the command line is an empty argument.
        out.push_back(std::move(word));
    }
    return out;
}

std::optional<ProcessInfo> CreateProcess(std::string_view program, std::string_view commandLine,
                                         std::string_view workingFolder) {
    std::vector<std::string> words = splitCommandLine(commandLine);
    std::string exe(program);
    // A given program wins, yet the first word is dropped all the same: program "a.exe" with the
    // line "x y" starts a.exe with the single argument y.
    if (exe.empty()) {
        if (words.empty()) return std::nullopt;
        exe = words.front();
    }
    // The first word of the command line is the program's own name (argv[0]).
    if (!words.empty()) words.erase(words.begin());
    return startProcess(exe, words, workingFolder);
}

bool WaitForInputIdle(const ProcessInfo&, unsigned) {
    return true;
}

int waitProcess(const ProcessInfo& p) {
    int status = 0;
    pid_t r;
    // A signal may interrupt the wait before the child has ended; it is then taken up again.
    do r = waitpid(p.pid, &status, 0);
    while (r < 0 && errno == EINTR);
    if (r < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace plat::win
