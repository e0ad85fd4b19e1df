// From a Windows path to the Linux file it names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::fs {

// An absolute Windows path in normal form: drive letter upper case, backslashes, no "." or ".."
// and no doubled separators ("C:\A\..\b\.\c" -> "C:\b\c"; "C:" -> "C:\"). Relative paths are
// taken against currentFolder(). nullopt for network paths, empty paths and Linux paths.
std::optional<std::string> absoluteWindowsPath(std::string_view path);

// The Linux path of `path`. Each name that does not exist in its exact case is replaced by an
// existing one that is equal ignoring case; names that do not exist at all are kept as given, so
// that files can be created under them. A Linux absolute path comes back unchanged when it is
// UTF-8, converted from Windows-1251 (as a chooser's answer reaches the libraries) when it is
// not. Empty when the
// path maps onto nothing (network paths, empty path).
std::filesystem::path toLinux(std::string_view path);

// `path` as the text a person reads, in UTF-8, in the form it was given: a Linux absolute path
// that is UTF-8 stays as it is; a Windows path, or a Linux one that is not UTF-8, is taken as
// the libraries' Windows-1251 and converted.
std::string utf8Path(std::string_view path);

// Why `path` (Windows-1251) names no place on a drive, as the answer to a chooser must: a Linux
// path, a network path, a ".." above the drive's root (which Windows would silently keep at the
// root), or a link on the way that leads out of the drive's folder; nullopt when it names a
// place on a drive (one that does not exist yet too) or is empty.
std::optional<std::string> offTheDrives(std::string_view path);

// The other way: a Linux path inside one of the drive folders as a Windows path ("C:\...", names
// in Windows-1251); a Linux path outside them comes back unchanged (UTF-8), which toLinux takes
// as it is.
std::string toWindows(const std::filesystem::path& linuxPath);

}  // namespace plat::fs
