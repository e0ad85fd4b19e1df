// Questions about files and folders, and the operations that change them.
//
// Windows rules kept on Linux: a file whose read-only attribute is set cannot be removed,
// replaced by a rename or a copy, or rewritten by writeFileAtomic, whatever the process's
// rights (a process running as root would otherwise write it).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::fs {

bool exists(std::string_view path);
bool isDirectory(std::string_view path);
bool isFile(std::string_view path);

// Size in bytes of a regular file; nullopt when it is not one.
std::optional<std::uint64_t> fileSize(std::string_view path);

// Time of the last change of the file's content.
std::optional<std::chrono::system_clock::time_point> lastWriteTime(std::string_view path);
bool setLastWriteTime(std::string_view path, std::chrono::system_clock::time_point time);

// The read-only attribute: nobody may write the file. setReadOnly(false) gives the owner write
// access back.
bool isReadOnly(std::string_view path);
bool setReadOnly(std::string_view path, bool readOnly);

// Creates the folder and every missing parent; true also when it already exists.
bool createDirectory(std::string_view path);
// Removes a file (not a folder).
bool removeFile(std::string_view path);
// Removes an empty folder.
bool removeDirectory(std::string_view path);
// Renames a file or folder, replacing an existing file at `to`.
bool renameFile(std::string_view from, std::string_view to);
// Copies a file with its last write time and read-only attribute, as Windows does. With
// `failIfExists` an existing `to` is left alone and the copy fails.
bool copyFile(std::string_view from, std::string_view to, bool failIfExists = false);
// Cuts or extends (with zeros) a file to `size` bytes.
bool resizeFile(std::string_view path, std::uint64_t size);

// The whole content of a file, binary; nullopt when it cannot be read.
std::optional<std::string> readFile(std::string_view path);

// Bytes free for this process on the volume that holds `path` (or its nearest existing parent
// folder); nullopt when no such volume can be asked.
std::optional<std::uint64_t> freeSpace(std::string_view path);

// True when a file can be created in the folder: a probe file is created and removed again.
bool isWritableFolder(std::string_view folder);

}  // namespace plat::fs
