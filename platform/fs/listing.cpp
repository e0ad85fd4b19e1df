/*
 * Reads a folder through toLinux, turns each name into Windows-1251 before matching it, and sorts
 * what is left so that the result does not depend on the order the disk gives. The lists of files
 * and of folders are filtered from that sorted list and keep its order.
 */
#include "fs/listing.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "fs/posix_time.h"
#include "fs/resolve.h"
#include "fs/wildcard.h"
#include "text/cp1251.h"
#include "text/letter_case.h"

namespace plat::fs {

std::vector<DirEntry> listDirectory(std::string_view folder, std::string_view pattern) {
    std::vector<DirEntry> entries;
    const std::filesystem::path dir = toLinux(folder);
    if (dir.empty()) return entries;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        DirEntry entry;
        entry.name = text::fromUtf8(it->path().filename().string());
        struct stat st;
        // The name is matched first, which saves a stat for names that do not fit. Since stat
        // follows links, a link whose target is gone is left out.
        if (!matchWildcard(entry.name, pattern) || ::stat(it->path().c_str(), &st) != 0) continue;
        entry.isDirectory = S_ISDIR(st.st_mode);
        entry.size = entry.isDirectory ? 0 : static_cast<std::uint64_t>(st.st_size);
        entry.readOnly = !(st.st_mode & S_IWUSR);
        entry.lastWriteTime = detail::timeOf(st.st_mtim);
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        const int c = text::compareNoCase(a.name, b.name);
        // Linux can hold both "A.txt" and "a.txt"; their bytes then decide, putting 'A' (65)
        // before 'a' (97).
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return entries;
}

std::vector<std::string> listFiles(std::string_view folder, std::string_view patterns) {
    std::vector<std::string> names;
    for (const DirEntry& e : listDirectory(folder)) {
        if (e.isDirectory) continue;
        // For "*.lbd; *.lim" the second pass sees " *.lim" and drops the blank. The break keeps a
        // name that fits two patterns from being listed twice.
        for (std::string_view rest = patterns; !rest.empty();) {
            const std::size_t cut = rest.find(';');
            std::string_view pattern = rest.substr(0, cut);
            rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
            while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
            if (!pattern.empty() && matchWildcard(e.name, pattern)) {
                names.push_back(e.name);
                break;
            }
        }
    }
    return names;
}

std::vector<std::string> listFolders(std::string_view folder) {
    std::vector<std::string> names;
    for (const DirEntry& e : listDirectory(folder))
        if (e.isDirectory) names.push_back(e.name);
    return names;
}

}  // namespace plat::fs
