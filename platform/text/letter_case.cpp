/*
 * Changes and compares case through two 256-entry tables computed at compile time. The comparisons
 * fold both sides to upper case, and equality and the prefix test build on compareNoCase(), so
 * they share one notion of sameness.
 */
#include "text/letter_case.h"

#include <array>
#include <utility>

namespace plat::text {
namespace {

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

// Upper/lower pairs of the Cyrillic letters outside the two contiguous alphabets.
constexpr std::pair<unsigned char, unsigned char> kOtherPairs[] = {
    {0x80, 0x90},  // Ђ ђ
    {0x81, 0x83},  // Ѓ ѓ
    {0x8A, 0x9A},  // Љ љ
    {0x8C, 0x9C},  // Њ њ
    {0x8D, 0x9D},  // Ќ ќ
    {0x8E, 0x9E},  // Ћ ћ
    {0x8F, 0x9F},  // Џ џ
    {0xA1, 0xA2},  // Ў ў
    {0xA3, 0xBC},  // Ј ј
    {0xA5, 0xB4},  // Ґ ґ
    {0xA8, 0xB8},  // Ё ё
    {0xAA, 0xBA},  // Є є
    {0xAF, 0xBF},  // Ї ї
    {0xB2, 0xB3},  // І і
    {0xBD, 0xBE},  // Ѕ ѕ
};

constexpr CaseTables makeTables() {
    // Both tables start as the identity, so a byte that no pair touches maps to itself.
    CaseTables t;
    for (int i = 0; i < 256; ++i) {
        t.upper[i] = static_cast<unsigned char>(i);
        t.lower[i] = static_cast<unsigned char>(i);
    }
    // Writes one entry in each table; the upper form keeps itself in `upper`, and the lower form
    // keeps itself in `lower`.
    const auto pair = [&t](int up, int low) {
        t.upper[low] = static_cast<unsigned char>(up);
        t.lower[up] = static_cast<unsigned char>(low);
    };
    for (int i = 0; i < 26; ++i) pair('A' + i, 'a' + i);
    // The Russian alphabets lie 0x20 apart: 0xC0 pairs with 0xE0, 0xDF with 0xFF.
    for (int i = 0; i < 32; ++i) pair(0xC0 + i, 0xE0 + i);
    for (const auto& [up, low] : kOtherPairs) pair(up, low);
    return t;
}

constexpr CaseTables kTables = makeTables();

unsigned char upperByte(char c) {
    // Where char is signed, byte 0xE0 is negative and would index before the table without the
    // cast.
    return kTables.upper[static_cast<unsigned char>(c)];
}

}  // namespace

char toUpper(char c) {
    return static_cast<char>(upperByte(c));
}

char toLower(char c) {
    return static_cast<char>(kTables.lower[static_cast<unsigned char>(c)]);
}

std::string toUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = toUpper(c);
    return out;
}

std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = toLower(c);
    return out;
}

bool hasCase(char c) {
    // A byte without a pair maps to itself both ways, so the two results differ only for paired
    // letters.
    return toUpper(c) != toLower(c);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned bytes widened to int cannot overflow: 'a' against 'B' gives 65 - 66 = -1.
        const int d = int(upperByte(a[i])) - int(upperByte(b[i]));
        if (d != 0) return d;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test comes first because substr() would merely shorten a text smaller than the
    // prefix. An empty prefix matches every text.
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace plat::text
