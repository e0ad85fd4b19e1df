/*
 * Builds, copies and compares the definition of a connector-table column; the cells take no part
 * in any of these. Both copy operations go through copyDefinition, so a new definition field has
 * to be added there and, separately, to operator==.
 */
#include "styles/data_tabl_raz.h"

#include <cstring>

#include "support/decimal_text.h"
#include "support/fixed_text.h"

namespace orvw {

TDataTablRaz::TDataTablRaz(std::string_view columnName, std::string_view widthText,
                           std::uint8_t headerType_, std::uint8_t autoWidth_,
                           std::uint8_t textAlign_, std::uint8_t columnType_)
    : headerType(headerType_),
      autoWidth(autoWidth_),
      textAlign(textAlign_),
      columnType(columnType_) {
    setFieldText(name, columnName);
    setFieldText(width, widthText);
}

TDataTablRaz::TDataTablRaz(const TDataTablRaz& other) {
    copyDefinition(other);
}

TDataTablRaz& TDataTablRaz::operator=(const TDataTablRaz& other) {
    if (this != &other) copyDefinition(other);
    return *this;
}

void TDataTablRaz::copyDefinition(const TDataTablRaz& other) {
    // The arrays are copied whole, so the bytes behind the closing zero travel along too.
    std::memcpy(name, other.name, sizeof name);
    std::memcpy(width, other.width, sizeof width);
    headerType = other.headerType;
    autoWidth = other.autoWidth;
    textAlign = other.textAlign;
    columnType = other.columnType;
}

bool TDataTablRaz::operator==(const TDataTablRaz& other) const {
    // Names are compared as text but widths as numbers, so "10" and "10.00" are equal. Two widths
    // that are not numbers both read as 0 and are equal as well.
    return nameText() == other.nameText() && widthValue() == other.widthValue() &&
           headerType == other.headerType && autoWidth == other.autoWidth &&
           textAlign == other.textAlign && columnType == other.columnType;
}

std::string_view TDataTablRaz::nameText() const {
    return fieldText(name);
}
std::string_view TDataTablRaz::widthText() const {
    return fieldText(width);
}
double TDataTablRaz::widthValue() const {
    return decimalValue(width);
}

}  // namespace orvw
