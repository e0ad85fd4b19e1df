// Number and text forms shared by the recorder and the call log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::host {

// A number with at most 4 decimals, no trailing zeros and never "-0": 4.5, 0, -0.25, 12. From
// 1e11 on, where a double has too few decimals to round exactly, the number is written as
// appendExact writes it.
void appendNum(std::string& out, double v);
// The shortest text that reads back as exactly `v`, in plain or exponent form, whichever is
// shorter (1e+59, 0.1, -2.5e-07), never "-0". Non-finite values read nan, inf and -inf.
void appendExact(std::string& out, double v);
std::string num(double v);
// A Windows-1251 text as a UTF-8 literal in double quotes; \" \\ \n \r \t and \xNN for other
// control bytes are escaped.
void appendQuoted(std::string& out, std::string_view cp1251);
// Bytes as lower-case hex, two digits a byte.
void appendHex(std::string& out, const void* data, std::size_t size);

// The same forms written at a cursor that has the room they take at most; each answers the end
// of what it wrote. For writers that make much text.
inline constexpr std::size_t kExactRoom = 32;  // the most putExact writes
char* putExact(char* out, double v);
// The most putQuoted writes for a text of `size` bytes.
constexpr std::size_t quotedRoom(std::size_t size) {
    return 2 + 4 * size;
}
char* putQuoted(char* out, std::string_view cp1251);
char* putHex(char* out, const void* data, std::size_t size);
// 0x followed by lower-case hex digits.
void appendHexWord(std::string& out, std::uint32_t v);

}  // namespace plat::host
