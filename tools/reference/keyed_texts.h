// The reference's tables of texts keyed by element: rows that give one text to several elements,
// each element taken once (the first row that names it), and the text of an element, empty for
// one that the table does not name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace orvw::reference {

using KeyedTexts = std::map<std::int32_t, std::string>;

// Each element of each row (its `elements`) under the text that `text` reads from the row.
template <class Rows, class Text>
KeyedTexts byElement(const Rows& rows, Text text) {
    KeyedTexts out;
    for (const auto& row : rows)
        for (std::int32_t element : row.elements) out.emplace(element, text(row));
    return out;
}

inline std::string textOf(const KeyedTexts& texts, std::int32_t element) {
    const auto at = texts.find(element);
    return at == texts.end() ? std::string() : at->second;
}

}  // namespace orvw::reference
