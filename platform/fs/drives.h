// Drive letters and the current folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plat::fs {

// The host's home folder: $LIMBOR_HOME, else ~/.local/share/limbor (read each call, so a test
// that sets the variable sees it at once), always an absolute Linux path: a relative one is
// taken in the working folder, since the host's file calls would take it as a Windows path.
std::filesystem::path limborHome();

// Maps drive `letter` (either case) onto a Linux folder. By default every drive X is
// limborHome()/x, lower case.
void setDrive(char letter, const std::filesystem::path& folder);
std::filesystem::path driveFolder(char letter);
// Forgets every setDrive, so all drives map by default again.
void resetDrives();

// The folder that relative Windows paths resolve against: a Windows path "X:\..." (Windows-1251),
// "C:\" until set. setCurrentFolder answers false and keeps the old one when `folder` is not an
// absolute Windows path of an existing folder.
bool setCurrentFolder(std::string_view folder);
std::string currentFolder();

}  // namespace plat::fs
