// The application library as the host loads it: the shared library and its four entry points.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host_entry.h"

namespace limbor {

class Library {
  public:
    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    // Loads the library at `path`. On failure answers false and `error()` says why.
    bool load(const std::string& path);
    // Takes the entry points of a library that is already part of the process (a test program
    // linked with the libraries), named `label` in the log. `unloaded`, when given, does what
    // unloading the library's file would do (its global objects end) and is what unload() does.
    void attach(const std::string& label, LIBRARYNAME_fn name, LIBRARYID_fn menuId,
                LIBRARYENTRY_fn entry, LibObjInterfaceEntry_fn objInterface,
                void (*unloaded)() = nullptr);
    // Unloads a loaded library, as the host does at its end of work: its global objects end
    // now. Answers whether it left the process (an attached library: whether it has a way to
    // end); the entry points are forgotten either way.
    bool unload();
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

    // Entry points; LIBRARYNAME and LIBRARYID are required, the other two may be absent.
    LIBRARYNAME_fn name = nullptr;
    LIBRARYID_fn menuId = nullptr;
    LIBRARYENTRY_fn entry = nullptr;
    LibObjInterfaceEntry_fn objInterface = nullptr;

    // File names of the shared libraries that came into the process with this one, in load
    // order (the library itself first).
    std::vector<std::string> loadedModules() const;

  private:
    void* handle_ = nullptr;
    void (*unloaded_)() = nullptr;
    std::string path_;
    std::string error_;
};

// The entry library beside the host program (or $LIMBOR_LIBRARY when set).
std::string defaultLibraryPath();

// What the person finds of the library in its resource module `module`: the commands of its
// menu `menuId` (the host's library menu) in the order the menu shows them, with their texts
// (Windows-1251); none when the module has no such menu.
std::vector<std::pair<int, std::string>> menuCommands(const std::string& module, int menuId);
// Whether `id` is an element of one of the library's catalogues, a button of the catalogue's
// window: catalogue × 100 + k with a picture of its own, of a catalogue from 1100 to 4500 whose
// picture the table of contents shows; and 4800, the catalogue of graphic symbols, whose button
// in the table of contents is an element itself. The user catalogue shows elements of the others.
bool catalogueElement(const std::string& module, int id);

}  // namespace limbor
