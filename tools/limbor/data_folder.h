// The host's own data folder for drive L:, made from the library's shipped data folder and kept
// up to date with it. The shipped folder (the checkout's share/, or an installed copy) is only
// ever read: what the library writes while it runs (its value histories, the probe of its
// system folder, the catalogues and files the person saves) lands in the host's folder and
// stays there from run to run.
#pragma once

#include <filesystem>

namespace limbor {

// Brings `drive` up to date with `shipped`. A shipped file is copied in when the drive has not
// received that version of it yet, unless the drive's file was changed since it received the
// one before: then the drive keeps its own (the person's, or what the library wrote). A file
// received once and removed from the drive since stays removed until a new version ships.
// Folders of the shipped data that the drive lacks are made. Files that are not shipped are
// never touched. `record` is where the drive's received versions are kept (a hash of each
// file); it is rewritten, whole or not at all, when it changes. Throws std::runtime_error
// naming the folder or file that cannot be read or written.
void updateDataFolder(const std::filesystem::path& shipped, const std::filesystem::path& drive,
                      const std::filesystem::path& record);

}  // namespace limbor
