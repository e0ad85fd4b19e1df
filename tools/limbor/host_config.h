// The host's own configuration: its version, the folders its drives stand for and its
// "Directories" entries. Read from limbor.ini under LIMBOR_HOME; without that file the host is
// configured for the checkout it was built from, so the demo runs with no set-up: drive L: is
// the host's own data folder below LIMBOR_HOME, made from the checkout's share/ (which no run
// writes into) and kept up to date with it.
#pragma once

#include <array>
#include <map>
#include <string>

namespace limbor {

struct HostConfig {
    int versionMajor = 7;
    int versionMinor = 0;
    std::map<char, std::string> drives;              // drive letter (upper case) -> Linux folder
    std::map<std::string, std::string> directories;  // "Directories" key -> Windows path (UTF-8)
    // The host's folders by kind (Windows paths, UTF-8): 0 the style libraries, 1 the root under
    // which the libraries' folders ("\ORVW") lie.
    std::array<std::string, 2> folders;
    // The shipped data folder (Linux) that drive L: is made from and kept up to date with; empty
    // when the file names drive L: itself.
    std::string dataFrom;
    std::string source;  // where the configuration came from, for the log
};

// The configuration of this run. Throws std::runtime_error for a file that is there but cannot
// be read (a folder, a broken link, no permission) and for one that is wrong, naming the file
// (and the line).
HostConfig loadHostConfig();
HostConfig parseHostConfig(const std::string& text, const std::string& fileName);

// Puts the configuration into effect: brings drive L: up to date with the shipped data when it
// is made from them (its record is the drive's folder name with ".shipped" added); drives into
// the file system; the version, the "Directories" entries and the folders into the host. Throws
// std::runtime_error when the data folder cannot be made.
void applyHostConfig(const HostConfig& config);

}  // namespace limbor
