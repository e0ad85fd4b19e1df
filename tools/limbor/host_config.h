// The host's own configuration: its version, the folders its drives stand for and its
// "Directories" entries. Read from limbor.ini under LIMBOR_HOME; without that file the host is
// configured for the checkout it was built from, so the demo runs with no set-up.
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
    std::string source;  // where the configuration came from, for the log
};

// The configuration of this run. Throws std::runtime_error for a file that cannot be read,
// naming the file and the line.
HostConfig loadHostConfig();
HostConfig parseHostConfig(const std::string& text, const std::string& fileName);

// Puts the configuration into effect: drives into the file system; the version, the
// "Directories" entries and the folders into the host.
void applyHostConfig(const HostConfig& config);

}  // namespace limbor
