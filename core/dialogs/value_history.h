// Value histories of parameter dialogs: per dialog template and edit field, a small text file in
// the library's system folder that keeps the values the user confirmed, one value a line, lines
// separated by CR LF and no line break after the last one. Files only grow; a value is written
// once (compared exactly). A value is at most kValueHistoryTextMax characters: a longer text is
// recorded cut to them, and a longer line of a file is read cut to them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "win/types.h"

namespace orvw {

// First command id of the history pop-up menu; item k has id kValueHistoryFirstCommand + k.
inline constexpr int kValueHistoryFirstCommand = 10;
// Items in the first column of the pop-up menu; every further column holds one more.
inline constexpr int kValueHistoryFirstColumn = 15;
// The most characters of a text that a history keeps and offers.
inline constexpr std::size_t kValueHistoryTextMax = 29;

// The part of `text` that a history keeps: its first kValueHistoryTextMax characters.
std::string_view ValueHistoryText(std::string_view text);

// The history file of edit `editIndex` (0 to 3) of dialog template `templateId`: the system
// folder with the name "<template>_<edit + 1>.ept" appended. Empty when the library has no
// system folder (then there is no history).
std::string ValueHistoryPath(int templateId, int editIndex);

// The lines of a history file in file order (a line end is CR LF or LF), each cut to
// kValueHistoryTextMax characters as it is read; none when the file is absent, empty or cannot
// be read.
std::vector<std::string> ReadValueHistory(std::string_view path);

// Adds `value`, cut to kValueHistoryTextMax characters, at the end of the file unless a line
// (as read) equals it already: a line break first when the file is not empty, then the value;
// the file is replaced whole, so a failed write leaves it as it was, longer lines of older files
// included. An empty value, or one holding a line break (which would become two values), is not
// written. Answers whether the file holds the value afterwards.
bool RecordValueHistory(std::string_view path, std::string_view value);

// The values a history menu offers: the non-empty lines, in file order.
std::vector<std::string> ValueHistoryMenuValues(std::vector<std::string> lines);

// A pop-up menu with one item per value, in order: value k has the command
// kValueHistoryFirstCommand + k; a column break comes before the 16th, 32nd, 48th, ... item.
// Answers 0 for no values (no menu is made then). The caller destroys the menu.
plat::win::HMENU CreateValueHistoryMenu(const std::vector<std::string>& values);

}  // namespace orvw
