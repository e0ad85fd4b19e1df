/*
 * Loads a tree of keys on first use, runs callers' functions on it under one mutex and writes the
 * whole tree back after a change. modify and view both take the lock and then call loadOnce, which
 * settles whether the file may be written at all; save relies on that answer. The mutex is not
 * recursive, so a callback or reporter that calls back into the same hive would deadlock.
 */
#include "registry/hive.h"

#include <ctime>
#include <utility>

#include "fs/atomic_write.h"
#include "fs/file_ops.h"
#include "registry/hive_format.h"

namespace plat::registry {
namespace {

// The folder's first character picks the separator: /data gives /data/name, while C:\data gives
// C:\data\name.
std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const char separator = folder.front() == '/' ? '/' : '\\';
    return folder.back() == separator ? folder + name : folder + separator + name;
}

// A name beside `file` for setting a broken file aside that no file has yet.
std::string asideName(const std::string& file) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string name = file + ".broken-" + stamp;
    for (int n = 2; fs::exists(name); ++n)
        name = file + ".broken-" + stamp + "-" + std::to_string(n);
    return name;
}

}  // namespace

Hive::Hive(std::string folder, std::string fileName, std::string title, Reporter report)
    : folder_(std::move(folder)),
      file_(joinPath(folder_, fileName)),
      title_(std::move(title)),
      report_(std::move(report)) {}

void Hive::loadOnce() {
    if (loaded_) return;
    // Set before any work, so a load that fails is not tried again at the next access.
    loaded_ = true;
    // A missing file is no error: the tree stays empty and writable, and the first change creates
    // the file.
    if (!fs::exists(file_)) return;
    const auto bytes = fs::readFile(file_);
    if (!bytes) {
        writable_ = false;
        unreadable_ = true;
        report_("registry: the hive file " + file_ +
                " cannot be read; it is left alone and changes to " + title_ + " are not saved");
        return;
    }
    HiveParse parsed = parseHive(*bytes);
    if (parsed.root) {
        root_ = std::move(*parsed.root);
        return;
    }
    const std::string why = "line " + std::to_string(parsed.errorLine) + ": " + parsed.error;
    const std::string aside = asideName(file_);
    if (fs::renameFile(file_, aside)) {
        report_("registry: the hive file " + file_ + " is damaged (" + why +
                "); it was set aside as " + aside + " and " + title_ + " starts empty");
    } else {
        writable_ = false;
        report_("registry: the hive file " + file_ + " is damaged (" + why +
                ") and cannot be set aside; changes to " + title_ + " are not saved");
    }
}

bool Hive::save() {
    // writable_ is tested first, so that a file left in place unread is not replaced by a tree
    // that lacks its content.
    return writable_ && fs::createDirectory(folder_) &&
           fs::writeFileAtomic(file_, formatHive(root_, title_));
}

bool Hive::modify(const std::function<Change(KeyNode&)>& change) {
    std::lock_guard lock(mutex_);
    loadOnce();
    // The whole tree is copied up front, since the callback may stop halfway or the write may
    // fail.
    KeyNode before = root_;
    switch (change(root_)) {
        case Change::Refused:
            root_ = before;
            return false;
        // None promises that the callback left the tree as it was: nothing is saved or put back
        // here.
        case Change::None:
            return true;
        case Change::Made:
            break;
    }
    if (save()) {
        failing_ = false;
        return true;
    }
    root_ = std::move(before);
    // A change lost counts whether the write failed or the hive takes none, its file unread.
    ++unwritten_;
    // Told once for a run of failed writes, again after the file has taken one.
    if (writable_ && !std::exchange(failing_, true))
        report_("registry: the hive file " + file_ + " cannot be written; changes to " + title_ +
                " are not saved");
    return false;
}

std::uint64_t Hive::unwrittenChanges() {
    std::lock_guard lock(mutex_);
    return unwritten_;
}

// Does not load the hive, so the answer is false until a first modify or view has tried the file.
bool Hive::unreadable() {
    std::lock_guard lock(mutex_);
    return unreadable_;
}

void Hive::view(const std::function<void(const KeyNode&)>& look) {
    std::lock_guard lock(mutex_);
    loadOnce();
    look(root_);
}

}  // namespace plat::registry
