/*
 * Locates the style library file, reads it, splits it into records and lays out the bytes of a
 * style to be stored. A reader takes the result of readChecked, which vouches for the size, and
 * passes it to forEachRecord. styleBytes puts a connector-table style's own record first and its
 * columns after it, tied to it only by the repeated name.
 */
#include "styles/stil_file.h"

#include <cstring>

#include "fs/fs.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"

namespace orvw::stil_file {

std::string libraryPath() {
    char folder[1024] = {};
    ORV_GetPathSysFileOrv(folder);
    std::string path(fieldText(folder, sizeof folder));
    // Without this return the separator would be added to nothing and the path would point at a
    // root folder.
    if (path.empty()) return path;
    if (path.back() != '\\' && path.back() != '/') path += '\\';
    return path + orvw2String(orvw2::kStrStilFileName);
}

void message(int stringId, std::int32_t kind) {
    ORV_MessageOrv(orvw2String(stringId).c_str(), kind);
}

std::optional<std::string> readChecked() {
    const std::string path = libraryPath();
    std::optional<std::string> bytes;
    if (!path.empty() && plat::fs::isFile(path)) bytes = plat::fs::readFile(path);
    if (!bytes) {
        message(orvw2::kErrNoStilFile, 0);
        return std::nullopt;
    }
    // Zero bytes pass this test, and the reader then simply meets no records.
    if (bytes->size() % StilData::kSize != 0) {
        message(orvw2::kErrBadStilFile, 0);
        return std::nullopt;
    }
    return bytes;
}

void forEachRecord(std::string_view bytes, const std::function<void(const StilData&)>& visit) {
    StilData record;
    // A trailing part is skipped: of 4000 bytes the records at 0 and 1652 are visited, while 3304
    // + 1652 exceeds the size.
    for (std::size_t at = 0; at + StilData::kSize <= bytes.size(); at += StilData::kSize) {
        std::memcpy(&record, bytes.data() + at, StilData::kSize);
        visit(record);
    }
}

bool belongsToStyle(const StilData& record, std::uint32_t kind, std::string_view name) {
    if (!fieldEquals(record.name, name)) return false;
    // Column records carry the name of their table, so they count only when kind 1 is asked for; a
    // microchip style of the same name does not claim them.
    return record.kind == kind || (kind == kStilTablRazem && record.kind == kStilColumn);
}

void appendRecord(std::string& out, const void* record) {
    out.append(static_cast<const char*>(record), StilData::kSize);
}

std::string styleBytes(const StilData& rec, const TArrayAsVector<TDataTablRaz>* columns) {
    std::string out;
    if (rec.kind != kStilTablRazem) {
        appendRecord(out, &rec);
        return out;
    }
    StilData head = rec;
    // LoadStilTablRazem rejects a style whose count differs from its column records, so the count
    // comes from the container and not from `rec`.
    head.tablRazem.columnCount =
        columns ? static_cast<std::uint32_t>(columns->GetItemsInContainer()) : 0;
    appendRecord(out, &head);
    if (!columns) return out;
    for (const TDataTablRaz& column : *columns) {
        StilColumnRecord c;
        // Clears the unused ranges, which would otherwise carry stack contents into the file.
        std::memset(&c, 0, sizeof c);
        c.kind = kStilColumn;
        std::memcpy(c.name, rec.name, sizeof c.name);
        std::memcpy(c.columnName, column.name, sizeof c.columnName);
        std::memcpy(c.columnWidth, column.width, sizeof c.columnWidth);
        c.headerType = column.headerType;
        c.autoWidth = column.autoWidth;
        c.textAlign = column.textAlign;
        c.columnType = column.columnType;
        appendRecord(out, &c);
    }
    return out;
}

}  // namespace orvw::stil_file
