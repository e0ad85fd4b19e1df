#include "library.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "res/resources.h"

namespace limbor {

Library::~Library() {
    // A library the host did not unload at its end of work is left loaded: its static objects
    // end with the process.
}

bool Library::unload() {
    name = nullptr;
    menuId = nullptr;
    entry = nullptr;
    objInterface = nullptr;
    if (auto unloaded = std::exchange(unloaded_, nullptr)) {
        unloaded();
        return true;
    }
    if (!handle_) return false;
    void* handle = std::exchange(handle_, nullptr);
    if (dlclose(handle) != 0) return false;
    // The library is gone only when no other part of the process holds it.
    void* still = dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!still) return true;
    dlclose(still);
    return false;
}

bool Library::load(const std::string& path) {
    path_ = path;
    if (!std::filesystem::exists(path)) {
        error_ = "the library " + path + " does not exist";
        return false;
    }
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = "the library " + path + " does not load: " + (why ? why : "unknown reason");
        return false;
    }
    name = reinterpret_cast<LIBRARYNAME_fn>(dlsym(handle_, "LIBRARYNAME"));
    menuId = reinterpret_cast<LIBRARYID_fn>(dlsym(handle_, "LIBRARYID"));
    entry = reinterpret_cast<LIBRARYENTRY_fn>(dlsym(handle_, "LIBRARYENTRY"));
    objInterface =
        reinterpret_cast<LibObjInterfaceEntry_fn>(dlsym(handle_, "LibObjInterfaceEntry"));
    if (!name || !menuId) {
        error_ = "the library " + path + " is not an application library: it lacks " +
                 std::string(!name ? "LIBRARYNAME" : "LIBRARYID");
        return false;
    }
    return true;
}

void Library::attach(const std::string& label, LIBRARYNAME_fn name_, LIBRARYID_fn menuId_,
                     LIBRARYENTRY_fn entry_, LibObjInterfaceEntry_fn objInterface_,
                     void (*unloaded)()) {
    path_ = label;
    unloaded_ = unloaded;
    name = name_;
    menuId = menuId_;
    entry = entry_;
    objInterface = objInterface_;
}

std::vector<std::string> Library::loadedModules() const {
    std::vector<std::string> all;
    if (!handle_) return all;
    link_map* map = nullptr;
    if (dlinfo(handle_, RTLD_DI_LINKMAP, &map) != 0 || !map) return all;
    // The link map is the whole process's list; report this library and what follows it.
    for (link_map* m = map; m; m = m->l_next)
        if (m->l_name && *m->l_name) all.push_back(std::filesystem::path(m->l_name).filename());
    return all;
}

std::string defaultLibraryPath() {
    if (const char* p = std::getenv("LIMBOR_LIBRARY"); p && *p) return p;
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "liborvw.so";
    self[n] = 0;
    return (std::filesystem::path(self).parent_path() / "liborvw.so").string();
}

namespace {

void addCommands(const std::vector<plat::res::MenuItem>& items,
                 std::vector<std::pair<int, std::string>>& out) {
    for (const plat::res::MenuItem& item : items) {
        if (item.isPopup())
            addCommands(item.items, out);
        else if (item.command != 0)
            out.emplace_back(item.command, item.text);
    }
}

// The table of contents shows the catalogues 1100 to 5000 that have a picture, but for 4600 to
// 4699 and those above 4800. Of them the catalogues up to 4500 have windows of elements numbered
// after them; the user catalogue (4700) shows elements of the others, and the graphic symbols'
// (4800) is an element itself.
constexpr int kFirstCatalogue = 1100, kLastWithElements = 4500, kGraphicSymbols = 4800;

bool hasPicture(const plat::res::Module& m, int id) {
    return m.bitmaps.contains(id);
}

}  // namespace

std::vector<std::pair<int, std::string>> menuCommands(const std::string& module, int menuId) {
    std::vector<std::pair<int, std::string>> out;
    if (const plat::res::MenuTemplate* menu = plat::res::loadMenu(module, menuId))
        addCommands(menu->items, out);
    return out;
}

bool catalogueElement(const std::string& module, int id) {
    const plat::res::Module* m = plat::res::findModule(module);
    if (!m) return false;
    if (id == kGraphicSymbols) return hasPicture(*m, id);
    const int catalogue = id / 100 * 100;
    return id % 100 != 0 && catalogue >= kFirstCatalogue && catalogue <= kLastWithElements &&
           hasPicture(*m, catalogue) && hasPicture(*m, id);
}

}  // namespace limbor
