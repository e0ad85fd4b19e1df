// The host as the library finds it in the host program, played in-process by a tool of the
// checkout: a home of its own, the host's configuration for it, its main window, the process
// hooks and a programmable person answering. The dialog atlas and the element reference run the
// libraries under it, so that what they show is what a person meets at a fresh install.
#pragma once

#include <filesystem>
#include <memory>

#include "user/programmable_person.h"

namespace orvw::tools {

// Starts the host in `home`, made afresh: LIMBOR_HOME, the registry, and drive L: a copy of
// `dataFolder`. A first graphic document is open.
std::shared_ptr<plat::user::ProgrammablePerson> startHost(const std::filesystem::path& home,
                                                          const std::filesystem::path& dataFolder);

// The library started once, as a person first opens its window at the host, and its window
// closed again: what runs next runs in a library that has started.
void startLibrary();

// The end of work at the host, as the host program ends it when it unloads the library: the
// library closed, its application ended (its windows save their places) while the registry,
// the window layer and the host still stand; then the host's hooks taken back.
void endHost();

}  // namespace orvw::tools
