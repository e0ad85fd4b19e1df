// Plays a scenario against the loaded library: the host's loop, fed by the person.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "library.h"

namespace limbor {

// The entry points of a library linked into the program that plays (tests do that, so that
// they can give the library creators of their own).
struct LinkedLibrary {
    LIBRARYNAME_fn name = nullptr;
    LIBRARYID_fn menuId = nullptr;
    LIBRARYENTRY_fn entry = nullptr;
    LibObjInterfaceEntry_fn objInterface = nullptr;
    // What unloading the library's file would do, when the host unloads it at its end of work:
    // its global objects end. Without it a linked library stays as it is.
    void (*unload)() = nullptr;
    // The resource module that holds its menu, its windows' pictures and its elements' names
    // (null: the entry library's, "orvw").
    const char* module = nullptr;
};

struct PlayOptions {
    std::filesystem::path scenario;
    std::filesystem::path outDir;  // empty: nothing saved at the end
    // When set, the library played against instead of the one loaded from its file.
    const LinkedLibrary* linked = nullptr;
    // Each time something waits for the person, the log shows what waits and the lines that
    // would fit it.
    bool explain = false;
    // When set, the lines that follow the scenario's are written while it plays: each time
    // something waits for the person and the lines are used up, `lines` answers the next one
    // (plat::user::whatWaits() describes what waits), or nullopt at its end. A program that
    // writes scenarios as it plays them (the fuzz target that plays) gives it.
    std::function<std::optional<std::string>()> lines = nullptr;
};

// Plays the whole scenario and answers the exit code: 0 done, 1 a bad scenario, 2 a library
// that does not load or lacks an entry point the scenario needs. The log goes to `log`, the
// reason of a failure to `err`.
int play(const PlayOptions& options, std::ostream& log, std::ostream& err);

}  // namespace limbor
