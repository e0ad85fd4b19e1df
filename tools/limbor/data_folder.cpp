#include "data_folder.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "fs/atomic_write.h"

namespace limbor {

namespace {

namespace fs = std::filesystem;

// What the record remembers of each file: a 64-bit FNV-1a hash of its bytes, which tells a
// version from another (it guards against no one's intent, only against change).
using Hash = std::uint64_t;
using Versions = std::map<std::string, Hash>;  // path below the folder, '/'-separated -> hash

constexpr const char* kRecordHeading =
    "# The shipped data files this data folder received: the hash of each version, then its "
    "path.\n";

Hash hashOf(const std::string& bytes) {
    Hash h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The bytes of a file; nullopt when it is missing, is no file (a folder) or cannot be read.
std::optional<std::string> read(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        // The stream library reports a failed read of the disk so, whatever the stream's mask.
        return std::nullopt;
    }
}

std::string mustRead(const fs::path& file) {
    std::optional<std::string> bytes = read(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return *bytes;
}

void write(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec || !plat::fs::writeFileAtomic(file.string(), bytes))
        throw std::runtime_error("cannot write " + file.string());
}

// A missing or damaged record is an empty one: every file is then weighed afresh, and a file of
// the drive that differs from the shipped one is kept. Something else in its place (a folder)
// could not be replaced by the record written at the end: it stops the run before anything is
// copied, saying how to mend it.
Versions readRecord(const fs::path& record) {
    std::error_code ec;
    const fs::file_status status = fs::status(record, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw std::runtime_error("the record of the shipped data files received, " +
                                 record.string() + ", is " +
                                 (fs::is_directory(status) ? "a folder" : "not a file") +
                                 ": remove it, and the next run weighs every file afresh");
    Versions versions;
    std::istringstream lines(read(record).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.size() < 18 || line[0] == '#' || line[16] != ' ') continue;
        Hash h = 0;
        std::istringstream hex(line.substr(0, 16));
        if (hex >> std::hex >> h) versions[line.substr(17)] = h;
    }
    return versions;
}

void writeRecord(const fs::path& record, const Versions& versions) {
    std::ostringstream text;
    text << kRecordHeading;
    for (const auto& [path, h] : versions) {
        std::ostringstream hex;
        hex.width(16);
        hex.fill('0');
        hex << std::hex << h;
        text << hex.str() << ' ' << path << '\n';
    }
    write(record, text.str());
}

}  // namespace

void updateDataFolder(const fs::path& shipped, const fs::path& drive, const fs::path& record) {
    std::error_code ec;
    if (!fs::is_directory(shipped, ec))
        throw std::runtime_error("the shipped data folder " + shipped.string() + " does not exist");
    const Versions received = readRecord(record);
    Versions now;
    try {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(shipped)) {
            const fs::path rel = e.path().lexically_relative(shipped);
            const fs::path target = drive / rel;
            if (e.is_directory()) {
                fs::create_directories(target);
                continue;
            }
            if (!e.is_regular_file()) continue;
            const std::string bytes = mustRead(e.path());
            const Hash version = hashOf(bytes);
            const std::string key = rel.generic_string();
            now[key] = version;
            const auto was = received.find(key);
            if (was != received.end() && was->second == version) continue;
            // A new version (or a file never received): it replaces the drive's file only when
            // that is the version received before, untouched, or is not there.
            const std::optional<std::string> own = read(target);
            const bool untouched = !fs::exists(target) ||
                                   (own && was != received.end() && hashOf(*own) == was->second);
            if (untouched && own != bytes) write(target, bytes);
        }
    } catch (const fs::filesystem_error& e) {
        throw std::runtime_error("cannot bring the data folder " + drive.string() +
                                 " up to date with " + shipped.string() + ": " + e.what());
    }
    if (now != received) writeRecord(record, now);
}

}  // namespace limbor
