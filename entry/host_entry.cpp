// Entry points of the library for the host's library menu.
#include "host_entry.h"

#include "export.h"
#include "shared_text.h"

namespace {
constexpr int kStrLibraryName = 20000;
constexpr std::int32_t kLibraryMenu = 6002;
}  // namespace

ORVW_EXPORT const char* LIBRARYNAME() { return orvw::sharedString(kStrLibraryName); }

ORVW_EXPORT std::int32_t LIBRARYID() { return kLibraryMenu; }
