// The text form of a hive file.
//
//   ; comment lines begin with a semicolon; blank lines are ignored
//   [Software\TARNEL\ORVW\AllUser\ParOrvw]      a key, by its path from the hive's root
//   "parGlobalOrvw"=dword:00000001              a value of the key above it
//   "parOgl"=hex:64,00,00,00                    binary
//   "Name"=sz:"text"                            a string (stored with its zero byte)
//   "Other"=hex(7):61,00,00                     any other type, or bytes that the forms
//                                               above cannot show exactly
// Every key is written, also one without values, parents before children. Names and texts are
// Windows-1251 bytes shown as UTF-8; a byte that must not stand as itself (control bytes, 0x98,
// and % " [ ] \) is written %XX. The root's own values, if any, stand under "[]".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "registry/key_node.h"

namespace plat::registry {

std::string formatHive(const KeyNode& root, std::string_view title);

struct HiveParse {
    std::optional<KeyNode> root;  // nullopt when the text is not a hive
    int errorLine = 0;
    std::string error;  // what is wrong on errorLine
};

HiveParse parseHive(std::string_view text);

}  // namespace plat::registry
