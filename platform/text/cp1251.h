// Conversion between Windows-1251 and UTF-8.
//
// All 256 bytes convert to UTF-8 and back unchanged. The one byte that Windows-1251 leaves
// unassigned, 0x98, is taken as U+0098 (a C1 control), as the web's encoding standard does, so
// that no stored byte is ever lost in a round trip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::text {

// The Unicode code point of a Windows-1251 byte.
char32_t toCodePoint(unsigned char c);

// The Windows-1251 byte of a code point, or nullopt when Windows-1251 has none for it.
std::optional<unsigned char> fromCodePoint(char32_t cp);

// Windows-1251 bytes as UTF-8.
std::string toUtf8(std::string_view cp1251);

// UTF-8 as Windows-1251 bytes. A character that Windows-1251 cannot hold becomes '?', and so
// does each byte that is not part of a well-formed UTF-8 sequence (overlong forms, surrogates
// and code points above U+10FFFF included).
std::string fromUtf8(std::string_view utf8);

// The offset of the first byte of `s` that is not part of a well-formed UTF-8 sequence, as
// fromUtf8 reads them; nullopt when the whole of `s` is UTF-8.
std::optional<std::size_t> notUtf8At(std::string_view s);

// A character of a UTF-8 text: where its bytes lie and its code point.
struct Utf8Character {
    std::size_t at = 0, size = 0;
    char32_t code = 0;
};
// The first character of the UTF-8 text `utf8` that Windows-1251 cannot hold, which fromUtf8
// would turn into '?' (a byte that is no UTF-8 is one such character, U+FFFD); nullopt when it
// keeps every character.
std::optional<Utf8Character> firstNotInCp1251(std::string_view utf8);

// Short names for tests and sources that write Windows-1251 texts as UTF-8 literals:
// cp("Ключ") gives the Windows-1251 bytes, u8(bytes) gives them back as UTF-8.
inline std::string cp(std::string_view utf8) {
    return fromUtf8(utf8);
}
inline std::string u8(std::string_view cp1251) {
    return toUtf8(cp1251);
}

}  // namespace plat::text
