// TDataTablRaz: one column of a connector table. Its definition (name, width, header kind,
// alignment, column type) comes from a connector-table style; its cells, one text per table row,
// exist only for a concrete table.
//
// Copying a column copies its definition only: the target keeps its own cells (a new column made
// by copying has none). Every user of a column set builds the set first and then fills the cells
// in place. Moving a column (as a vector does when it grows or inserts) carries everything.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvw {

// What a column holds; within one style a non-zero type belongs to at most one column.
enum TablRazColumnType : std::uint8_t {
    kColumnNoType = 0,
    kColumnContactNumber = 1,     // contact number of the connector
    kColumnWireNumber = 2,        // number of the connected circuit (wire)
    kColumnConnectorAddress = 3,  // address of the connector circuit
    kColumnWireAddress = 4,       // address of the connected circuit
};

class TDataTablRaz {
  public:
    char name[64] = {};              // column name; the header text when headerType is 0
    char width[6] = {};              // fixed width in mm as decimal text
    std::uint8_t headerType = 0;     // 0 text header, 1..22 header picture number
    std::uint8_t autoWidth = 0;      // 1: width follows from the texts
    std::uint8_t textAlign = 0;      // 0 left, 1 centre, 2 right, 3 full width
    std::uint8_t columnType = 0;     // TablRazColumnType
    std::vector<std::string> cells;  // cell texts (Windows-1251), index = table row

    // The empty column: every definition field zero, no cells.
    TDataTablRaz() = default;
    // A column from values; both texts are cut to their fields. No cells.
    TDataTablRaz(std::string_view columnName, std::string_view widthText, std::uint8_t headerType,
                 std::uint8_t autoWidth, std::uint8_t textAlign, std::uint8_t columnType);

    TDataTablRaz(const TDataTablRaz& other);
    TDataTablRaz& operator=(const TDataTablRaz& other);
    TDataTablRaz(TDataTablRaz&& other) noexcept = default;
    TDataTablRaz& operator=(TDataTablRaz&& other) noexcept = default;
    ~TDataTablRaz() = default;

    // Equal definitions: same name (case-sensitive), width texts of the same number, same four
    // bytes. Cells are not compared.
    bool operator==(const TDataTablRaz& other) const;

    std::string_view nameText() const;
    std::string_view widthText() const;
    // The fixed width in mm (0 for text that is not a number).
    double widthValue() const;

  private:
    void copyDefinition(const TDataTablRaz& other);
};

}  // namespace orvw
