// A registry value: its type and its bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::registry {

// The type numbers of Windows; other numbers are kept as they are.
enum class ValueType : std::uint32_t {
    String = 1,  // REG_SZ: Windows-1251 text with its terminating zero byte
    Binary = 3,  // REG_BINARY
    Dword = 4,   // REG_DWORD: four bytes, little-endian
};

struct Value {
    ValueType type = ValueType::Binary;
    std::string bytes;

    bool operator==(const Value&) const = default;
};

// The four little-endian bytes of a REG_DWORD, and back (nullopt unless exactly four bytes).
inline std::string dwordBytes(std::uint32_t d) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((d >> (8 * i)) & 0xFF);
    return bytes;
}

inline std::optional<std::uint32_t> dwordOf(std::string_view bytes) {
    if (bytes.size() != 4) return std::nullopt;
    std::uint32_t d = 0;
    for (int i = 3; i >= 0; --i) d = (d << 8) | static_cast<unsigned char>(bytes[i]);
    return d;
}

}  // namespace plat::registry
