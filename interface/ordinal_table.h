// A library's export table as data: ordinal and name of each export.
//
// On Windows the libraries bind each other's exports by ordinal; ELF has no ordinals, so they
// bind by name and keep the numbers in such tables, which tests check.
#pragma once

#include <span>
#include <string_view>

namespace orvw {

struct Ordinal {
    int ordinal;
    std::string_view name;
};

// The name bound to `ordinal` in `table`, or an empty name when none is.
inline std::string_view nameOfOrdinal(std::span<const Ordinal> table, int ordinal) {
    for (const auto& e : table)
        if (e.ordinal == ordinal) return e.name;
    return {};
}

// The ordinal of `name` in `table`, or 0 when it is not there.
inline int ordinalOfName(std::span<const Ordinal> table, std::string_view name) {
    for (const auto& e : table)
        if (e.name == name) return e.ordinal;
    return 0;
}

}  // namespace orvw
