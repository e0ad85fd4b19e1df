/*
 * Keeps a process-wide table of drive letters and one current folder, both guarded by a single
 * mutex, and answers from them which Linux folder a letter stands for. A letter without an entry
 * falls back to a folder under the home folder, worked out anew at each call, so clearing the
 * table is enough to restore the defaults.
 */
#include "fs/drives.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "fs/file_ops.h"
#include "fs/resolve.h"
#include "text/letter_case.h"

namespace plat::fs {
namespace {

struct DriveState {
    std::mutex mutex;
    std::map<char, std::filesystem::path> drives;  // upper-case letter -> folder
    std::string current = "C:\\";
};

DriveState& state() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static DriveState& s = *new DriveState;
    return s;
}

char upperLetter(char letter) {
    return text::toUpper(letter);
}

}  // namespace

std::filesystem::path limborHome() {
    if (const char* home = std::getenv("LIMBOR_HOME"); home && *home) {
        const std::filesystem::path given(home);
        return given.is_absolute() ? given : std::filesystem::absolute(given).lexically_normal();
    }
    const char* user = std::getenv("HOME");
    return std::filesystem::path(user && *user ? user : "/tmp") / ".local/share/limbor";
}

void setDrive(char letter, const std::filesystem::path& folder) {
    std::lock_guard lock(state().mutex);
    state().drives[upperLetter(letter)] = folder;
}

std::filesystem::path driveFolder(char letter) {
    const char up = upperLetter(letter);
    {
        std::lock_guard lock(state().mutex);
        if (auto it = state().drives.find(up); it != state().drives.end()) return it->second;
    }
    // With neither LIMBOR_HOME nor HOME set, drive C comes out as /tmp/.local/share/limbor/c.
    return limborHome() / std::string(1, text::toLower(up));
}

void resetDrives() {
    std::lock_guard lock(state().mutex);
    state().drives.clear();
}

bool setCurrentFolder(std::string_view folder) {
    if (folder.empty() || folder.front() == '/') return false;
    // The path is resolved and checked before the lock is taken: the mutex is not recursive, so a
    // lookup that came back to driveFolder or currentFolder while it was held would deadlock.
    const auto absolute = absoluteWindowsPath(folder);
    if (!absolute || !isDirectory(*absolute)) return false;
    std::lock_guard lock(state().mutex);
    state().current = *absolute;
    return true;
}

std::string currentFolder() {
    std::lock_guard lock(state().mutex);
    return state().current;
}

}  // namespace plat::fs
