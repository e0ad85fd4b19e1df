/*
 * Compares texts through a table that gives each of the 256 bytes a rank. makeRanks() builds the
 * table at the first comparison, rankOf() reads it, and collate() lets the first differing rank
 * decide, then the length.
 */
#include "text/collate.h"

#include <array>
#include <cstdint>
#include <string>

#include "text/cp1251.h"
#include "text/letter_case.h"

namespace plat::text {
namespace {

// The upper-case Cyrillic letters in their order (UTF-8, converted once).
constexpr std::string_view kCyrillicOrder = "АБВГҐЃДЂЕЁЄЖЗЅИІЇЙЈКЌЛЉМНЊОПРСТЋУЎФХЦЧЏШЩЪЫЬЭЮЯ";

enum Group : std::uint32_t { kOther = 0, kDigit = 1, kLatin = 2, kCyrillic = 3 };

// The group fills the high half and so outweighs any position: 'B' is 0x20001, below Cyrillic В at
// 0x30002. `within` must stay below 0x10000.
constexpr std::uint32_t rank(Group g, std::uint32_t within) {
    return (g << 16) | within;
}

std::array<std::uint32_t, 256> makeRanks() {
    std::array<std::uint32_t, 256> ranks{};
    // Every byte starts in the first group; the loops below overwrite digits and letters.
    for (int i = 0; i < 256; ++i)
        ranks[i] = rank(kOther, toCodePoint(static_cast<unsigned char>(i)));
    for (int d = 0; d < 10; ++d) ranks['0' + d] = rank(kDigit, d);
    const std::string cyrillic = fromUtf8(kCyrillicOrder);
    for (int i = 0; i < 256; ++i) {
        // Ranking the upper-case form gives 'b' and 'B' one rank.
        const char up = toUpper(static_cast<char>(i));
        if (up >= 'A' && up <= 'Z') {
            ranks[i] = rank(kLatin, up - 'A');
        } else if (const auto at = cyrillic.find(up); at != std::string::npos) {
            // The index counts letters because the order was converted to one byte each.
            ranks[i] = rank(kCyrillic, static_cast<std::uint32_t>(at));
        }
    }
    return ranks;
}

std::uint32_t rankOf(char c) {
    static const std::array<std::uint32_t, 256> ranks = makeRanks();
    return ranks[static_cast<unsigned char>(c)];
}

}  // namespace

int collate(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t ra = rankOf(a[i]);
        const std::uint32_t rb = rankOf(b[i]);
        if (ra != rb) return ra < rb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace plat::text
