// Where the library finds its files: the host's "Directories" configuration, the folder of
// the library's own module file and the host's root folder of the libraries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvw {

// The application's name, the module name in upper case: the key of the library's folder in
// the host's "Directories" configuration and the name of its registry key.
inline constexpr std::string_view kAppName = "ORVW";

// The host's "Directories" entry for `key`, nullopt when there is none.
std::optional<std::string> ConfigFolder(std::string_view key);
// The host's folder of `kind` (0 style libraries, 1 root of the libraries), nullopt when none.
std::optional<std::string> HostFolder(int kind);
// "C:\" becomes "C:"; any other path comes back unchanged.
std::string WithoutBareDriveBackslash(std::string path);
// The folder of the library's own module file (no trailing separator).
std::string ModuleFolder();
// `folder` followed by `suffix` (which begins with a backslash); on a Linux folder the
// suffix's backslashes become slashes.
std::string JoinPath(const std::string& folder, std::string_view suffix);

// The host's folder of kind 1, bare-drive backslash removed, followed by "\ORVW".
std::optional<std::string> HostLibraryRoot();

// Looks up a library file (or folder) with `suffix`: the "Directories" folder of the
// application, then the module's folder, then the host's library root. The first that exists
// wins; nullopt when none does.
std::optional<std::string> FindLibraryFile(std::string_view suffix);

}  // namespace orvw
