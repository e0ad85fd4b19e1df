// Pieces of the document file format shared by its writer and its reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/model.h"

namespace plat::host::persist {

inline constexpr std::string_view kMagic = "limbor-document";

// Words of the document types in the header.
std::string_view docTypeWord(DocType t);
std::optional<DocType> docTypeOf(std::string_view word);

// Appends ' ' and the shortest text that reads back as exactly `v`.
void putNum(std::string& out, double v);
void putInt(std::string& out, std::int64_t v);
// Appends ' ' and a Windows-1251 text as a quoted UTF-8 string with escapes.
void putText(std::string& out, std::string_view cp1251);
// Appends ' ' and bytes as hex digits ("-" when there are none).
void putHex(std::string& out, const std::uint8_t* bytes, std::size_t n);

// One line of a file cut into words: bare words and quoted texts (unquoted and converted to
// Windows-1251). `error` is set when the line cannot be cut (an open quote, a bad escape).
struct Words {
    std::vector<std::string> items;
    std::vector<bool> quoted;
    std::string error;
};
Words splitLine(std::string_view line);

std::optional<double> parseNum(std::string_view s);
std::optional<std::int64_t> parseInt(std::string_view s);  // decimal, or hex after "0x"
std::optional<std::vector<std::uint8_t>> parseHex(std::string_view s);  // "-" = no bytes

}  // namespace plat::host::persist
