/*
 * Repairs stored catalogue paths: one that does not exist gives way to a default built from the
 * configured folder or, failing that, the host's library root. CheckCatalogue asks for that
 * default only once the stored path has failed, and it writes the outcome back either way.
 */
#include "startup/catalogue_check.h"

#include <array>
#include <string_view>

#include "fs/fs.h"
#include "orvw_services.h"
#include "startup/library_files.h"
#include "text/text.h"

namespace orvw {

namespace {
// What each checked catalogue appends to the library's folder (with a trailing backslash).
constexpr std::array<std::string_view, kCheckedCatalogues> kDefaultParts{
    "Обозначения",
    "Обозначения\\Средства безопасности объектов.mqk",
    "Микросхемы",
    "Микросхемы\\Корпус",
};
}  // namespace

std::optional<std::string> DefaultCataloguePath(int index) {
    if (index < 0 || index >= kCheckedCatalogues) return std::nullopt;
    std::optional<std::string> folder = ConfigFolder(kAppName);
    if (!folder) folder = HostLibraryRoot();
    if (!folder) return std::nullopt;
    std::string path = *folder;
    // The parts carry no leading separator, so the folder must end with one: "C:\Lib" becomes
    // "C:\Lib\".
    if (path.empty() || (path.back() != '\\' && path.back() != '/')) path = JoinPath(path, "\\");
    // The parts are UTF-8 in the source; paths are Windows-1251.
    return JoinPath(path, plat::text::cp(kDefaultParts[static_cast<std::size_t>(index)]));
}

bool CheckCatalogue(int index) {
    const std::string stored = ORV_GetPathParamKat(index);
    if (index == 1 && stored.empty()) return true;
    if (!stored.empty() && plat::fs::exists(stored)) return true;
    const std::optional<std::string> fallback = DefaultCataloguePath(index);
    // A missing default gives false here, which also guards the dereference on the next line.
    const bool found = fallback && plat::fs::exists(*fallback);
    ORV_SetPathParamKat(index, found ? fallback->c_str() : "");
    return found;
}

}  // namespace orvw
