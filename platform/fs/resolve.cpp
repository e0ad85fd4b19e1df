#include "fs/resolve.h"

#include <sys/stat.h>

#include <vector>

#include "fs/drives.h"
#include "text/cp1251.h"
#include "text/letter_case.h"

namespace plat::fs {
namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

struct WindowsPath {
    char drive = 'C';
    std::vector<std::string> names;
    bool aboveRoot = false;  // a ".." climbed above the drive's root
};

// Appends the names of `path` to those of `out`, taking "." and ".." as Windows does:
// lexically, ".." at the root staying at the root (and noted in `aboveRoot`).
void appendNames(WindowsPath& out, std::string_view path) {
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = pos;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        const std::string_view name = path.substr(pos, end - pos);
        if (name == "..") {
            if (out.names.empty())
                out.aboveRoot = true;
            else
                out.names.pop_back();
        } else if (!name.empty() && name != ".") {
            out.names.emplace_back(name);
        }
        pos = end + 1;
    }
}

std::optional<WindowsPath> parse(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::nullopt;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) return std::nullopt;
    const std::string current = currentFolder();  // always "X:\..." in normal form
    WindowsPath out;
    out.drive = current[0];
    std::string_view rest = path;
    bool fromRoot = false;
    if (path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':') {
        out.drive = text::toUpper(path[0]);
        rest = path.substr(2);
        // "D:name" is relative to the current folder only when that lies on drive D.
        fromRoot = out.drive != current[0];
    }
    if (!rest.empty() && isSeparator(rest.front())) fromRoot = true;
    if (!fromRoot) appendNames(out, std::string_view(current).substr(3));
    appendNames(out, rest);
    return out;
}

bool existsExactly(const std::filesystem::path& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// The name of an entry of `folder` equal to `name` (Windows-1251) ignoring case; of several,
// the least by bytes, so the answer does not depend on the order of the folder.
std::optional<std::string> findIgnoringCase(const std::filesystem::path& folder,
                                            std::string_view name) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    std::optional<std::string> best;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (text::equalsNoCase(text::fromUtf8(candidate), name) && (!best || candidate < *best)) {
            best = std::move(candidate);
        }
    }
    return best;
}

}  // namespace

std::optional<std::string> absoluteWindowsPath(std::string_view path) {
    const auto parsed = parse(path);
    if (!parsed) return std::nullopt;
    std::string out{parsed->drive, ':', '\\'};
    for (std::size_t i = 0; i < parsed->names.size(); ++i) {
        if (i) out += '\\';
        out += parsed->names[i];
    }
    return out;
}

namespace {

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2)) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

std::string utf8Path(std::string_view path) {
    // A native path from the host or a test is UTF-8; one that the libraries took from a
    // chooser is Windows-1251 like all their texts. Windows-1251 letters beyond ASCII never read
    // as UTF-8.
    if (!path.empty() && path.front() == '/' && validUtf8(path)) return std::string(path);
    return text::toUtf8(path);
}

std::filesystem::path toLinux(std::string_view path) {
    // A native path is converted as the libraries' other paths are.
    if (!path.empty() && path.front() == '/') return std::filesystem::path(utf8Path(path));
    const auto parsed = parse(path);
    if (!parsed) return {};
    std::filesystem::path out = driveFolder(parsed->drive);
    bool found = true;  // everything so far exists, so the next name is worth looking up
    for (const std::string& name : parsed->names) {
        const std::string utf8 = text::toUtf8(name);
        if (found && !existsExactly(out / utf8)) {
            if (const auto other = findIgnoringCase(out, name)) {
                out /= *other;
                continue;
            }
            found = false;
        }
        out /= utf8;
    }
    return out;
}

namespace {

// Links followed on the way to one place before it counts as a loop, as Linux counts them.
constexpr int kMostLinks = 40;

// `p` (absolute) with every link on its way followed, a last one whose target does not exist
// yet too, and ".." taken after the links before it; names that do not exist are kept as they
// are. nullopt when the links do not end.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& p, int& links) {
    namespace stdfs = std::filesystem;
    stdfs::path out = p.root_path();
    for (const stdfs::path& part : p.relative_path()) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            out = out.parent_path();
            continue;
        }
        stdfs::path next = out / part;
        std::error_code ec;
        if (stdfs::is_symlink(stdfs::symlink_status(next, ec))) {
            const stdfs::path target = stdfs::read_symlink(next, ec);
            if (ec || ++links > kMostLinks) return std::nullopt;
            const auto followed = followLinks(target.is_absolute() ? target : out / target, links);
            if (!followed) return std::nullopt;
            next = *followed;
        }
        out = next;
    }
    return out;
}

}  // namespace

std::optional<std::string> offTheDrives(std::string_view path) {
    if (path.empty()) return std::nullopt;
    if (path.front() == '/') return "is a Linux path; the answer is a Windows path on a drive";
    const auto parsed = parse(path);
    if (!parsed) return "is a network path; the answer is a Windows path on a drive";
    const std::string drive{parsed->drive, ':'};
    if (parsed->aboveRoot) return "climbs above the root of drive " + drive;
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::absolute(driveFolder(parsed->drive), ec);
    const std::filesystem::path place = std::filesystem::absolute(toLinux(path), ec);
    int links = 0;
    const auto realRoot = followLinks(root, links);
    links = 0;
    const auto realPlace = followLinks(place, links);
    if (!realRoot || !realPlace) return "leads through links that do not end";
    const std::filesystem::path rel = realPlace->lexically_relative(*realRoot);
    if (rel.empty() || *rel.begin() == "..")
        return "leads out of drive " + drive + " (" + root.string() + ") through a link";
    return std::nullopt;
}

std::string toWindows(const std::filesystem::path& linuxPath) {
    const std::filesystem::path p = linuxPath.lexically_normal();
    std::string best;
    std::size_t bestDepth = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::filesystem::path root = driveFolder(letter).lexically_normal();
        const std::filesystem::path rel = p.lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..") continue;
        const std::size_t depth = std::distance(root.begin(), root.end());
        if (!best.empty() && depth <= bestDepth) continue;
        best = {letter, ':', '\\'};
        bestDepth = depth;
        bool first = true;
        for (const auto& part : rel) {
            if (part == "." || part.empty()) continue;
            if (!first) best += '\\';
            best += text::fromUtf8(part.string());
            first = false;
        }
    }
    return best.empty() ? linuxPath.string() : best;
}

}  // namespace plat::fs
