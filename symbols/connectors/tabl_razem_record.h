// The stored record of a connector table: a 68-byte head and the cell texts of every column,
// column by column, each cell in a field of `cellSize` bytes. The record comes back from the
// document, so it is read only when every size and word is one the table's creator writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "connectors/tabl_razem_draw.h"
#include "styles/stil_library.h"

namespace orvw2 {

#pragma pack(push, 1)
struct ParTablRazemHead {
    char styleName[32];
    char columnGroups[4];
    std::uint32_t headerPos;  // 0 on top, 1 at the bottom, 2 none
    std::uint32_t horizontal;
    std::uint32_t equalWidths;
    std::uint32_t cellSize;  // the longest cell text plus 2
    std::uint32_t rows;
    std::uint32_t columns;
    std::uint32_t withPinPoints;
    std::uint32_t asHostTable;
};
#pragma pack(pop)
static_assert(sizeof(ParTablRazemHead) == 68);

// The longest cell text over all cells of all columns, plus 2 (2 without cells).
std::uint32_t MaxDlinaTablRazem(const orvw::TablRazColumns& columns);

// Takes the head of a stored record of `size` bytes: false when the record is shorter than its
// head, its size is not 68 + cellSize x rows x columns or a text has no zero within its field.
// The options are taken as they stand (a header position or a part count the editor does not
// write draws as the drawing makes of it).
bool TakeTablRazemHead(const std::uint8_t* record, std::size_t size, ParTablRazemHead* head);

// Puts the head's options into `options` (the cursor side stays as it is: the flags word keeps
// it); a table without header keeps the cursor on its first row.
void OptionsOfTablRazemHead(const ParTablRazemHead& head, OpcTablRazem* options);

// Appends the stored cells to the style's columns, column by column, each text read within its
// field: false when a cell fills its field without a zero or the columns are not the head's.
bool TakeTablRazemCells(const std::uint8_t* record, std::size_t size, const ParTablRazemHead& head,
                        orvw::TablRazColumns* columns);

// The record of the table as drawn: the style's name, the options and every cell.
std::vector<std::uint8_t> MakeParTablRazem(const char* styleName, const OpcTablRazem& options,
                                           const orvw::TablRazColumns& columns);

}  // namespace orvw2
