// Upper and lower case of Windows-1251 texts.
//
// The letters with a case pair are the Latin A-Z, the Russian А-Я with Ё, and the other
// Cyrillic letters of the code page: Ђ Ѓ Є Ѕ І Ї Ј Љ Њ Ћ Ќ Ў Џ Ґ. Every other byte (digits,
// signs, and the letters without a pair such as the micro sign) is its own upper and lower case.
#pragma once

#include <string>
#include <string_view>

namespace plat::text {

char toUpper(char c);
char toLower(char c);
std::string toUpper(std::string_view s);
std::string toLower(std::string_view s);

// True when `c` is a letter of Windows-1251 that has an upper and a lower form.
bool hasCase(char c);

// Equality and comparison ignoring case. compareNoCase compares the upper-case forms byte by
// byte (as unsigned) and answers <0, 0 or >0; for an order that a reader expects in a sorted
// list use collate() of text/collate.h.
bool equalsNoCase(std::string_view a, std::string_view b);
int compareNoCase(std::string_view a, std::string_view b);

// True when `text` begins with `prefix`, ignoring case (combo boxes select by prefix).
bool startsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace plat::text
