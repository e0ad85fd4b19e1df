// Changing the style library: append and delete. Every change builds the new content in
// memory and writes it beside the old file, which it replaces only once it is complete.
#include <optional>
#include <string>

#include "fs/fs.h"
#include "orvw2_ids.h"
#include "styles/stil_file.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"

namespace orvw {

namespace {

// The current content for a writer: empty when there is no file yet, nullopt when it cannot be
// read.
std::optional<std::string> currentContent(const std::string& path) {
    if (!plat::fs::exists(path)) return std::string();
    return plat::fs::readFile(path);
}

// The whole records of `bytes` that do not belong to the style kind/name, in their order.
std::string withoutStyle(std::string_view bytes, std::uint32_t kind, std::string_view name) {
    std::string kept;
    stil_file::forEachRecord(bytes, [&](const StilData& record) {
        if (!stil_file::belongsToStyle(record, kind, name)) stil_file::appendRecord(kept, &record);
    });
    return kept;
}

// Writes the library with `rec` and its columns at the end. The file is created when missing.
bool storeStyle(const StilData* rec, const TablRazColumns* columns) {
    const std::string path = stil_file::libraryPath();
    std::optional<std::string> content;
    if (!path.empty()) content = currentContent(path);
    if (!content ||
        !plat::fs::writeFileAtomic(path, *content + stil_file::styleBytes(*rec, columns))) {
        stil_file::message(orvw2::kErrStilWrite, 0);
        return false;
    }
    return true;
}

}  // namespace

bool AppendStilToLib(const StilData* rec, const TablRazColumns* columns) {
    return storeStyle(rec, columns);
}

bool DeleteStilFromLib(std::uint32_t kind, const char* name) {
    if (!name) return false;
    const std::string path = stil_file::libraryPath();
    if (path.empty() || !plat::fs::isFile(path)) {
        stil_file::message(orvw2::kErrNoStilFileToDelete, 0);
        return false;
    }
    const std::optional<std::string> content = plat::fs::readFile(path);
    if (!content) {
        stil_file::message(orvw2::kErrStilCopy, 0);
        return false;
    }
    const std::string_view styleName = fieldText(name, sizeof(StilData::name));
    if (!plat::fs::writeFileAtomic(path, withoutStyle(*content, kind, styleName))) {
        stil_file::message(orvw2::kErrStilDelete, 0);
        return false;
    }
    return true;
}

}  // namespace orvw
