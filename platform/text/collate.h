// The order of Windows-1251 texts in sorted lists and combo boxes, as a Russian reader expects.
//
// Texts compare character by character, ignoring case; the first character that differs
// decides, and a text that is the beginning of another sorts before it. Characters rank
// in four groups, each before the next:
//   1. everything that is neither a digit nor a letter (space, signs, dashes, quotes, №, ...),
//      among themselves by their Unicode code point;
//   2. the digits 0-9;
//   3. the Latin letters A-Z;
//   4. the Cyrillic letters in the order of the Russian alphabet, Ё right after Е, and the
//      other Cyrillic letters of the code page each right after the Russian letter it is
//      built on: А Б В Г Ґ Ѓ Д Ђ Е Ё Є Ж З Ѕ И І Ї Й Ј К Ќ Л Љ М Н Њ О П Р С Т Ћ У Ў Ф Х Ц Ч
//      Џ Ш Щ Ъ Ы Ь Э Ю Я.
// Two texts are equal in this order exactly when equalsNoCase holds for them, so a stable sort
// keeps texts that differ only in case in the order they were added.
#pragma once

#include <string_view>

namespace plat::text {

// <0 when `a` sorts before `b`, 0 when they are equal ignoring case, >0 otherwise.
int collate(std::string_view a, std::string_view b);

// The same order as a comparison object for std::sort, std::map and the like.
struct CollateLess {
    bool operator()(std::string_view a, std::string_view b) const { return collate(a, b) < 0; }
};

}  // namespace plat::text
