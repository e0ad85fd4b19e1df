/*
 * Gets folders from the host and the dynamic loader and builds file paths from them.
 * FindLibraryFile tries its three sources in turn, moving on both when a source has no folder and
 * when the file is not in it. The joins go through JoinPath, which adds no separator itself and
 * judges the path style by the folder's first character.
 */
#include "startup/library_files.h"

#include <dlfcn.h>

#include <filesystem>

#include "fs/fs.h"
#include "host/lapi2d5.h"

namespace orvw {

namespace {
// The host's buffers for folders are 1024 bytes.
constexpr std::uint32_t kFolderBuffer = 1024;

bool isLinuxPath(const std::string& p) {
    return !p.empty() && p[0] == '/';
}
}  // namespace

std::optional<std::string> ConfigFolder(std::string_view key) {
    char buffer[kFolderBuffer] = {};
    const std::string k(key);
    if (!lbGetConfigFolder("Directories", k.c_str(), buffer, kFolderBuffer)) return std::nullopt;
    return std::string(buffer);
}

std::optional<std::string> HostFolder(int kind) {
    char buffer[kFolderBuffer] = {};
    if (!lbGetHostFolder(buffer, kFolderBuffer, kind)) return std::nullopt;
    return std::string(buffer);
}

std::string WithoutBareDriveBackslash(std::string path) {
    // Without the cut, "C:\" joined with "\ORVW" would get two separators in a row.
    if (path.size() == 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) path.pop_back();
    return path;
}

std::string ModuleFolder() {
    Dl_info info{};
    // The lookup uses this function's own address, so it finds the module holding this code,
    // whichever program loaded it.
    if (!dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) || !info.dli_fname) return {};
    std::error_code ec;
    auto file = std::filesystem::weakly_canonical(info.dli_fname, ec);
    // When the path cannot be resolved, the loader's own spelling is used as it is.
    if (ec) file = info.dli_fname;
    return plat::fs::toWindows(file.parent_path());
}

std::string JoinPath(const std::string& folder, std::string_view suffix) {
    std::string s(suffix);
    // Only the suffix is converted: "/opt/lib" with "\SYS\" gives "/opt/lib/SYS/".
    if (isLinuxPath(folder))
        for (char& c : s)
            if (c == '\\') c = '/';
    return folder + s;
}

std::optional<std::string> HostLibraryRoot() {
    auto root = HostFolder(1);
    if (!root) return std::nullopt;
    return JoinPath(WithoutBareDriveBackslash(*root), "\\ORVW");
}

std::optional<std::string> FindLibraryFile(std::string_view suffix) {
    if (auto dir = ConfigFolder(kAppName)) {
        std::string p = JoinPath(*dir, suffix);
        if (plat::fs::exists(p)) return p;
    }
    if (std::string module = ModuleFolder(); !module.empty()) {
        std::string p = JoinPath(module, suffix);
        if (plat::fs::exists(p)) return p;
    }
    if (auto root = HostLibraryRoot()) {
        std::string p = JoinPath(*root, suffix);
        if (plat::fs::exists(p)) return p;
    }
    return std::nullopt;
}

}  // namespace orvw
