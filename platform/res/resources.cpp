/*
 * Keeps a process-wide list of resource tables and answers look-ups by module name and id. Each
 * look-up finds the module under the lock, then reads its table after the lock is released. The
 * list holds bare pointers and the results point into the tables, so a module must stay alive and
 * unchanged while anyone uses what was found in it.
 */
#include "resources.h"

#include <algorithm>
#include <mutex>

namespace plat::res {

bool ControlTemplate::hasStyle(std::string_view s) const {
    return std::find(styles.begin(), styles.end(), s) != styles.end();
}

const ControlTemplate* DialogTemplate::control(int controlId) const {
    // The first match wins if two controls share an id.
    for (const auto& c : controls)
        if (c.id == controlId) return &c;
    return nullptr;
}

namespace {
// Created on first call, so a library registering itself during static initialization finds the
// mutex ready, whatever the order of the statics.
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::vector<const Module*>& modules() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& all = *new std::vector<const Module*>;
    return all;
}
}  // namespace

void registerModule(const Module* module) {
    if (!module) return;
    std::lock_guard g(lock());
    auto& all = modules();
    // A module registered again (a library loaded twice) replaces the earlier table.
    for (auto& m : all)
        if (m->name == module->name) {
            // Overwriting in place keeps one entry a name, so findModule() has no older table to
            // meet first.
            m = module;
            return;
        }
    all.push_back(module);
}

void unregisterModule(const Module* module) {
    std::lock_guard g(lock());
    // Matches the address, not the name: after B replaced A under one name, unregistering A
    // removes nothing.
    std::erase(modules(), module);
}

const Module* findModule(std::string_view name) {
    std::lock_guard g(lock());
    for (const Module* m : modules())
        if (m->name == name) return m;
    return nullptr;
}

template <class Map>
static const typename Map::mapped_type* lookIn(const Map& map, int id) {
    // find() leaves the map as it is, where operator[] would insert an empty entry.
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

const std::string* loadString(std::string_view module, int id) {
    const Module* m = findModule(module);
    return m ? lookIn(m->strings, id) : nullptr;
}

const DialogTemplate* loadDialog(std::string_view module, int id) {
    const Module* m = findModule(module);
    return m ? lookIn(m->dialogs, id) : nullptr;
}

const MenuTemplate* loadMenu(std::string_view module, int id) {
    const Module* m = findModule(module);
    return m ? lookIn(m->menus, id) : nullptr;
}

bool hasIcon(std::string_view module, int id) {
    const Module* m = findModule(module);
    return m && m->icons.count(id) != 0;
}

// An id listed in `icons` but not in `iconFiles` gives nullptr here although hasIcon() is true.
const std::string* loadIconFile(std::string_view module, int id) {
    const Module* m = findModule(module);
    return m ? lookIn(m->iconFiles, id) : nullptr;
}

const std::string* loadBitmapFile(std::string_view module, int id) {
    const Module* m = findModule(module);
    return m ? lookIn(m->bitmapFiles, id) : nullptr;
}

bool hasCursor(std::string_view module, int id) {
    const Module* m = findModule(module);
    return m && m->cursors.count(id) != 0;
}

const std::string* loadCursorFile(std::string_view module, int id) {
    const Module* m = findModule(module);
    return m ? lookIn(m->cursorFiles, id) : nullptr;
}

std::string stringOr(std::string_view module, int id, std::string_view fallback) {
    const std::string* s = loadString(module, id);
    // A stored empty string is returned as it is; the fallback serves only a missing one.
    return s ? *s : std::string(fallback);
}

}  // namespace plat::res
