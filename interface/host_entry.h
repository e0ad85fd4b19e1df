// Entry points that the host calls in the entry library orvw.
#pragma once

#include <cstdint>

#include "export.h"

// Name of the library for the host's library menu (Windows-1251).
ORVW_EXPORT const char* LIBRARYNAME();
// Id of the menu resource of the library for the host's library menu.
ORVW_EXPORT std::int32_t LIBRARYID();
// Runs one command chosen in the host.
ORVW_EXPORT void LIBRARYENTRY(std::uint32_t command);
// Hands the host the object interface of a placed symbol.
ORVW_EXPORT void LibObjInterfaceEntry(std::int32_t type, std::uint32_t symbolId, void** out);

// Types of the entry points, for a host that binds them at run time.
using LIBRARYNAME_fn = const char* (*)();
using LIBRARYID_fn = std::int32_t (*)();
using LIBRARYENTRY_fn = void (*)(std::uint32_t);
using LibObjInterfaceEntry_fn = void (*)(std::int32_t, std::uint32_t, void**);
