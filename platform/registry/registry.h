// The registry: the hives of the current user and of all users, kept in files.
//
// Each hive is a text file in the registry folder (by default $LIMBOR_HOME/registry):
// "current-user.hive" for HKEY_CURRENT_USER and "all-users.hive" for HKEY_LOCAL_MACHINE. A hive
// is read at its first use and written atomically after each change (see hive.h, and
// hive_format.h for the file's form). Problems with the files (a damaged hive set aside, a hive
// that cannot be saved) go to the reporter, standard error until the host sets its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/key.h"
#include "registry/value.h"

namespace plat::registry {

enum class HiveId {
    CurrentUser,   // HKEY_CURRENT_USER
    LocalMachine,  // HKEY_LOCAL_MACHINE, the hive of all users
};

class Hive;

class Registry {
  public:
    // `folder` is a path as plat::fs takes it (a Linux absolute path or a Windows path).
    explicit Registry(std::string folder);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The predefined key of a hive.
    Key root(HiveId hive);
    std::optional<Key> openKey(HiveId hive, std::string_view path) {
        return root(hive).openSubKey(path);
    }
    std::optional<Key> createKey(HiveId hive, std::string_view path) {
        return root(hive).createSubKey(path);
    }
    bool deleteKey(HiveId hive, std::string_view path) { return root(hive).deleteSubKey(path); }

    const std::string& folder() const { return folder_; }
    // The file of a hive, as plat::fs takes it.
    std::string hiveFile(HiveId hive) const;

    // How many changes to a hive could not be written to its file (a full disk, a folder in its
    // place, a file that could not be read and is left alone) since the registry was made: a
    // host that saw the count grow while it ran knows that the settings of the run are lost.
    std::uint64_t unwrittenChanges(HiveId hive);
    // Whether the file of a hive is there but could not be read, so that the hive takes no
    // change.
    bool unreadable(HiveId hive);

    // Every problem reported so far, oldest first.
    std::vector<std::string> problems() const;
    // Where problems go besides problems(); by default to standard error.
    void setReporter(std::function<void(const std::string&)> reporter);

  private:
    void report(const std::string& problem);

    std::string folder_;
    mutable std::mutex mutex_;
    std::vector<std::string> problems_;
    std::function<void(const std::string&)> reporter_;
    std::unique_ptr<Hive> currentUser_;
    std::unique_ptr<Hive> localMachine_;
};

// The registry of this process, on limborHome()/registry.
Registry& registry();

}  // namespace plat::registry
