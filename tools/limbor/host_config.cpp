/*
 * Builds the host's settings and puts them into force. Loading starts from built-in defaults and,
 * when limbor.ini exists below LIMBOR_HOME, lays that file's entries over them, so a file needs to
 * name only what it changes. Applying then refreshes the data folder of drive L: while `dataFrom`
 * is set, maps the drives and fills the shared session settings. Problems in the file end in
 * std::runtime_error, before anything has been applied.
 */
#include "host_config.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "data_folder.h"
#include "fs/fs.h"
#include "host/session.h"
#include "text/text.h"

#ifndef ORVW_SOURCE_SHARE
#define ORVW_SOURCE_SHARE ""
#endif

namespace limbor {

namespace {

// Carriage returns count as blanks, so a file with Windows line ends parses the same. `e` is the
// index of the last character kept, hence the + 1: " ab " gives b = 1, e = 2 and a length of 2.
std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

namespace fs = std::filesystem;

// The folder of the library's shipped data: $LIMBOR_DATA when set, else the checkout's share/.
std::string shippedData() {
    // A variable that is set but empty counts as unset. A relative folder is resolved against the
    // working directory at this moment.
    if (const char* data = std::getenv("LIMBOR_DATA"); data && *data)
        return fs::absolute(data).lexically_normal().string();
    return ORVW_SOURCE_SHARE;
}

// Drive L:, where the library is installed, is the host's own data folder below LIMBOR_HOME,
// made from the shipped data: the shipped folder itself is never written.
HostConfig checkoutDefaults() {
    HostConfig c;
    c.drives['L'] = (plat::fs::limborHome() / "l").string();
    c.dataFrom = shippedData();
    // Built only after the drive and `dataFrom` are set, since it quotes both.
    c.source = "built-in configuration: drive L: is " + c.drives['L'] + ", made from " + c.dataFrom;
    c.directories["ORVW"] = "L:\\orvw";
    c.directories["ORVW_SYS"] = "L:\\orvw\\sys";
    c.folders[0] = "L:\\styles";
    c.folders[1] = "L:\\";
    return c;
}

}  // namespace

HostConfig parseHostConfig(const std::string& text, const std::string& fileName) {
    HostConfig c = checkoutDefaults();
    c.source = fileName;
    std::istringstream in(text);
    std::string line, section;
    int number = 0;
    // Throws, so the checks below rely on it not returning; `number` is captured by reference and
    // names the line being read.
    auto bad = [&](const std::string& what) {
        throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') bad("expected a section name in brackets");
            section = upper(trim(line.substr(1, line.size() - 2)));
            if (section != "HOST" && section != "DRIVES" && section != "DIRECTORIES" &&
                section != "FOLDERS")
                bad("unknown section [" + section +
                    "] (expected [host], [drives], [directories], [folders])");
            continue;
        }
        // Only the first equals sign splits the line, so a value may itself contain one.
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) bad("expected key = value");
        std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if (section == "HOST") {
            if (upper(key) != "VERSION") bad("unknown host key " + key + " (expected version)");
            int major = 0, minor = 0;
            char dot = 0;
            std::istringstream v(value);
            // "7" alone gives 7.0 and "7.10" gives minor 10, not 1; "7." is refused because no
            // number follows the dot.
            if (!(v >> major)) bad("expected a version such as 7.0");
            if (v >> dot && (dot != '.' || !(v >> minor))) bad("expected a version such as 7.0");
            c.versionMajor = major;
            c.versionMinor = minor;
        } else if (section == "DRIVES") {
            std::string k = upper(key);
            // Both "l" and "L:" end up as the key 'L'. A letter given twice keeps its last folder.
            if (k.size() == 2 && k[1] == ':') k.pop_back();
            if (k.size() != 1 || k[0] < 'A' || k[0] > 'Z')
                bad("expected a drive letter, got " + key);
            if (value.empty() || value[0] != '/') bad("expected an absolute Linux folder");
            c.drives[k[0]] = value;
            // A drive L: of the file's own is the file's to keep.
            if (k[0] == 'L') c.dataFrom.clear();
        } else if (section == "DIRECTORIES") {
            c.directories[upper(key)] = value;
        } else if (section == "FOLDERS") {
            // This check also keeps the index computed below within 0 and 1.
            if (key != "0" && key != "1") bad("expected folder kind 0 or 1, got " + key);
            c.folders[static_cast<std::size_t>(key[0] - '0')] = value;
        } else {
            bad("a key outside any section");
        }
    }
    return c;
}

HostConfig loadHostConfig() {
    const fs::path file = plat::fs::limborHome() / "limbor.ini";
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link is reported below instead of
    // passing for a missing file. The type is tested before `ec`, because a missing file may set
    // `ec` too.
    const fs::file_status entry = fs::symlink_status(file, ec);
    if (entry.type() == fs::file_type::not_found) return checkoutDefaults();
    // A file that is there but cannot be read stops the run: going on with the built-in
    // configuration would put the run's writes where the person did not mean them to go.
    auto unreadable = [&](const std::string& why) {
        return std::runtime_error("the host's configuration " + file.string() +
                                  " cannot be read: " + why +
                                  " (without the file the host takes its built-in one)");
    };
    if (ec) throw unreadable(ec.message());
    const fs::file_status target = fs::status(file, ec);
    if (fs::is_directory(target)) throw unreadable("it is a folder");
    if (target.type() == fs::file_type::not_found)
        throw unreadable("it is a link to " + fs::read_symlink(file, ec).string() +
                         ", which does not exist");
    if (!fs::is_regular_file(target)) throw unreadable("it is not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw unreadable(std::strerror(errno));
    std::stringstream text;
    text << in.rdbuf();
    // Only a failed read counts: an empty file is valid and yields the defaults.
    if (in.bad()) throw unreadable(std::strerror(errno));
    return parseHostConfig(text.str(), file.string());
}

void applyHostConfig(const HostConfig& config) {
    if (!config.dataFrom.empty()) {
        // The data folder comes first, so a failed update throws before any drive or setting has
        // changed. `dataFrom` requires an entry for 'L', as at() throws without one.
        const fs::path drive = config.drives.at('L');
        // The record sits beside the folder, not in it: a drive at /home/l has /home/l.shipped.
        updateDataFolder(config.dataFrom, drive, fs::path(drive) += ".shipped");
    }
    for (const auto& [letter, folder] : config.drives) plat::fs::setDrive(letter, folder);
    auto& settings = plat::host::session().settings;
    settings.versionMajor = config.versionMajor;
    settings.versionMinor = config.versionMinor;
    // The libraries read the host's paths in Windows-1251.
    settings.directories.clear();
    for (const auto& [key, folder] : config.directories)
        settings.directories[key] = plat::text::cp(folder);
    for (std::size_t kind = 0; kind < config.folders.size(); ++kind)
        settings.folders[kind] = plat::text::cp(config.folders[kind]);
}

}  // namespace limbor
