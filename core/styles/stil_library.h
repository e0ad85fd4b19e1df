// The styles of the symbols and the style library file orvw.los in the library's system folder:
// a flat sequence of 1652-byte records (StilData of kinds 0..7 and the column records of
// connector-table styles), in the order they were appended, with no header.
//
// A symbol creator builds the record of the current style of a kind with InitStil followed by
// the loader of that kind. Every failure of the file is shown through the entry library's
// message box and leaves the caller with a usable record: the loaders fall back to the system
// style. Changes to the file are written to a new file beside it and renamed over it, so a
// failed change leaves the old file whole.
#pragma once

#include <cstdint>

#include "styles/data_tabl_raz.h"
#include "styles/stil_data.h"
#include "support/array_as_vector.h"

namespace orvw {

using TablRazColumns = TArrayAsVector<TDataTablRaz>;

// Zeroes the record, sets its kind and copies into its name the current style name of the kind
// from the settings block. An empty slot first receives the system name, so the settings block
// then names the system style as current. The comment stays empty.
void InitStil(StilData* rec, std::uint32_t kind);

// Looks up the record of rec->kind and rec->name (exact comparison, the first in file order) and
// when found puts it into `rec` and answers true. The system name answers false at once without
// touching the file. A missing file (kErrNoStilFile), a damaged one (kErrBadStilFile) or a name not
// in it (kErrStilNotFound, a warning) answer false with a message; `rec` is then left as it was.
bool ReadStilFromLib(StilData* rec);

// The loaders of the kinds: the stored style of rec->name, or else the system style of the
// loader's kind. Each one first sets rec->kind to its kind.
void LoadStilKlemma(StilData* rec);
void LoadStilLogElem(StilData* rec);
void LoadStilMikros(StilData* rec);
void LoadStilPozOboz(StilData* rec);
void LoadStilPerechen(StilData* rec);
void LoadStilDopTekst(StilData* rec);
void LoadStilNomVyvod(StilData* rec);

// The connector-table style with its columns, collected from the column records of its name in
// file order. When the style cannot be read, or its column records do not number columnCount
// (kErrStilColumns, a warning), the record is the system style and `columns` holds its one column.
void LoadStilTablRazem(StilData* rec, TablRazColumns* columns);

// Appends the record and, for a connector-table style, one column record per column of
// `columns` in their order; the stored columnCount is the number of columns written. The file is
// created when missing. False, with message kErrStilWrite, when nothing could be written; the file
// is then as it was.
bool AppendStilToLib(const StilData* rec, const TablRazColumns* columns);

// Removes every record of the kind and name (for kind 1 also the column records of the name),
// keeping the others in their order; a trailing part shorter than a record is dropped. False
// with message kErrNoStilFileToDelete (no file), kErrStilCopy (the file cannot be read) or
// kErrStilDelete (the new file cannot be
// written); the old file then stays whole. A null name removes nothing and answers false.
bool DeleteStilFromLib(std::uint32_t kind, const char* name);

}  // namespace orvw
