#include "fs/wildcard.h"

#include "text/letter_case.h"

namespace plat::fs {

bool matchWildcard(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;
    // Greedy matching with one back-track point: the last '*' seen and where it began to match.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || text::toUpper(pattern[p]) == text::toUpper(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace plat::fs
