/*
 * Turns a connector table into one flat byte record and back. Reading runs in a fixed order:
 * TakeTablRazemHead checks the total size and copies the head, then OptionsOfTablRazemHead and
 * TakeTablRazemCells work from that checked head. MakeParTablRazem writes the same layout, with
 * every cell padded to the one size that MaxDlinaTablRazem finds.
 */
#include "connectors/tabl_razem_record.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "support/fixed_text.h"

namespace orvw2 {

namespace {

template <std::size_t N>
bool endsInField(const char (&field)[N]) {
    return std::memchr(field, 0, N) != nullptr;
}

}  // namespace

std::uint32_t MaxDlinaTablRazem(const orvw::TablRazColumns& columns) {
    std::size_t longest = 0;
    for (const orvw::TDataTablRaz& c : columns)
        for (const std::string& cell : c.cells) longest = std::max(longest, cell.size());
    return static_cast<std::uint32_t>(longest + 2);
}

bool TakeTablRazemHead(const std::uint8_t* record, std::size_t size, ParTablRazemHead* head) {
    if (!record || size < sizeof *head) return false;
    std::memcpy(head, record, sizeof *head);
    // 68 + cellSize x rows x columns, computed without overflow.
    std::uint64_t cells = 0, bytes = 0;
    // 3 rows, 2 columns and cells of 7 bytes make 42 bytes, so the whole record must be 110. Three
    // 32-bit factors can exceed 64 bits, and a wrapped product could match a short record.
    if (__builtin_mul_overflow(static_cast<std::uint64_t>(head->rows), head->columns, &cells) ||
        __builtin_mul_overflow(cells, static_cast<std::uint64_t>(head->cellSize), &bytes))
        return false;
    if (bytes != size - sizeof *head) return false;
    return endsInField(head->styleName) && endsInField(head->columnGroups);
}

void OptionsOfTablRazemHead(const ParTablRazemHead& head, OpcTablRazem* options) {
    options->headerTop = head.headerPos == 0 ? 1 : 0;
    options->headerBottom = head.headerPos == 1 ? 1 : 0;
    options->headerNone = head.headerPos == 2 ? 1 : 0;
    // With a header present the flag keeps the value the caller gave it.
    if (head.headerPos == 2) options->baseOnFirstRow = 1;
    options->horizontal = head.horizontal;
    options->equalWidths = head.equalWidths;
    options->withPinPoints = head.withPinPoints;
    options->asHostTable = head.asHostTable;
    // Four bytes stored, two in the options: the digit and its zero.
    std::memset(options->columnGroups, 0, sizeof options->columnGroups);
    options->columnGroups[0] = head.columnGroups[0];
}

bool TakeTablRazemCells(const std::uint8_t* record, std::size_t size, const ParTablRazemHead& head,
                        orvw::TablRazColumns* columns) {
    if (static_cast<std::uint32_t>(columns->GetItemsInContainer()) != head.columns) return false;
    const std::uint8_t* at = record + sizeof head;
    const std::uint8_t* end = record + size;
    // The texts are gathered here first, so a bad cell returns false with the style's columns
    // unchanged.
    std::vector<std::vector<std::string>> cells(head.columns);
    for (std::uint32_t c = 0; c < head.columns; ++c) {
        for (std::uint32_t r = 0; r < head.rows; ++r, at += head.cellSize) {
            if (end - at < static_cast<std::ptrdiff_t>(head.cellSize)) return false;
            // A cell size of 0 also ends here, because a search over no bytes finds no zero.
            const void* zero = std::memchr(at, 0, head.cellSize);
            if (!zero) return false;
            cells[c].emplace_back(reinterpret_cast<const char*>(at),
                                  static_cast<const std::uint8_t*>(zero) - at);
        }
    }
    for (std::uint32_t c = 0; c < head.columns; ++c) {
        auto& target = (*columns)[static_cast<int>(c)].cells;
        target.insert(target.end(), cells[c].begin(), cells[c].end());
    }
    return true;
}

std::vector<std::uint8_t> MakeParTablRazem(const char* styleName, const OpcTablRazem& options,
                                           const orvw::TablRazColumns& columns) {
    ParTablRazemHead head{};
    orvw::setFieldText(head.styleName, orvw::fieldText(styleName, sizeof head.styleName));
    head.columnGroups[0] = options.columnGroups[0];
    // Gives 0 for a header on top, 1 at the bottom and 2 for none, the values
    // OptionsOfTablRazemHead takes apart again.
    head.headerPos = 2 * options.headerNone + options.headerBottom;
    head.horizontal = options.horizontal;
    head.equalWidths = options.equalWidths;
    head.cellSize = MaxDlinaTablRazem(columns);
    // The first column sets the row count: a shorter column is filled up with empty cells, a
    // longer one is cut.
    head.rows = columns.IsEmpty() ? 0 : static_cast<std::uint32_t>(columns[0].cells.size());
    head.columns = static_cast<std::uint32_t>(columns.GetItemsInContainer());
    head.withPinPoints = options.withPinPoints;
    head.asHostTable = options.asHostTable;
    // The zero fill supplies the end of every text, since only the characters are copied below.
    std::vector<std::uint8_t> record(
        sizeof head + static_cast<std::size_t>(head.cellSize) * head.rows * head.columns, 0);
    std::memcpy(record.data(), &head, sizeof head);
    std::size_t at = sizeof head;
    for (const orvw::TDataTablRaz& c : columns) {
        for (std::uint32_t r = 0; r < head.rows; ++r, at += head.cellSize) {
            const std::string& text = r < c.cells.size() ? c.cells[r] : std::string();
            std::memcpy(record.data() + at, text.data(), text.size());
        }
    }
    return record;
}

}  // namespace orvw2
