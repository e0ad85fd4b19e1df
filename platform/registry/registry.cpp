/*
 * Sets up the two hives of a registry folder, hands out their root keys and gathers the problems
 * they meet. Each hive gets a sink that leads to report(), which records the text under the mutex
 * and then passes it to the current reporter. Questions about one hive are forwarded to the object
 * its id selects.
 */
#include "registry/registry.h"

#include <cstdio>

#include "fs/drives.h"
#include "registry/hive.h"

namespace plat::registry {

Registry::Registry(std::string folder)
    : folder_(std::move(folder)),
      reporter_([](const std::string& problem) { std::fprintf(stderr, "%s\n", problem.c_str()); }) {
    // The sink holds `this`, so the hives must not outlive the registry. They are declared after
    // the mutex, the list and the reporter, hence destroyed first.
    const auto sink = [this](const std::string& problem) { report(problem); };
    currentUser_ = std::make_unique<Hive>(folder_, "current-user.hive", "HKEY_CURRENT_USER", sink);
    localMachine_ = std::make_unique<Hive>(folder_, "all-users.hive", "HKEY_LOCAL_MACHINE", sink);
}

// Defined here because unique_ptr needs the complete Hive to delete it.
Registry::~Registry() = default;

Key Registry::root(HiveId hive) {
    return Key(hive == HiveId::CurrentUser ? *currentUser_ : *localMachine_, {});
}

std::string Registry::hiveFile(HiveId hive) const {
    return (hive == HiveId::CurrentUser ? currentUser_ : localMachine_)->file();
}

std::uint64_t Registry::unwrittenChanges(HiveId hive) {
    return (hive == HiveId::CurrentUser ? currentUser_ : localMachine_)->unwrittenChanges();
}

bool Registry::unreadable(HiveId hive) {
    return (hive == HiveId::CurrentUser ? currentUser_ : localMachine_)->unreadable();
}

std::vector<std::string> Registry::problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

void Registry::setReporter(std::function<void(const std::string&)> reporter) {
    std::lock_guard lock(mutex_);
    reporter_ = std::move(reporter);
}

void Registry::report(const std::string& problem) {
    std::function<void(const std::string&)> reporter;
    {
        std::lock_guard lock(mutex_);
        problems_.push_back(problem);
        // Copied so that the call runs without the lock: a reporter that calls problems() or
        // setReporter() would otherwise deadlock.
        reporter = reporter_;
    }
    if (reporter) reporter(problem);
}

Registry& registry() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md): a library that writes its
    // settings while its own statics end still finds it. Every change is in its hive file
    // already.
    static Registry& process = *new Registry((fs::limborHome() / "registry").string());
    return process;
}

}  // namespace plat::registry
