// Access to the style library file shared by its readers and writers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "styles/data_tabl_raz.h"
#include "styles/stil_data.h"
#include "support/array_as_vector.h"

namespace orvw::stil_file {

// The path of orvw.los: the system folder with the file name appended; empty when the library
// has no system folder.
std::string libraryPath();

// The whole library for a reader. A file that cannot be opened shows kErrNoStilFile, one whose size
// is not a multiple of a record shows kErrBadStilFile (both as errors); either answers nullopt.
std::optional<std::string> readChecked();

// Calls `visit` with every whole record of `bytes`, in order.
void forEachRecord(std::string_view bytes, const std::function<void(const StilData&)>& visit);

// The record is one of the style `kind`/`name`: the style itself, and for a connector-table
// style also its column records.
bool belongsToStyle(const StilData& record, std::uint32_t kind, std::string_view name);

// Appends the record bytes to `out`.
void appendRecord(std::string& out, const void* record);

// The bytes that store `rec` and, for kind 1, its columns; columnCount is set to the number of
// column records.
std::string styleBytes(const StilData& rec, const TArrayAsVector<TDataTablRaz>* columns);

// Shows a library message (kind 0 an error, 1 a warning).
void message(int stringId, std::int32_t kind);

}  // namespace orvw::stil_file
