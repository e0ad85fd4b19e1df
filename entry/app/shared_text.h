// The library's shared text buffer: a text loaded or assigned here is handed out as a pointer
// that stays valid only until the next use of the buffer.
#pragma once

#include <string>
#include <string_view>

namespace orvw {

// Stores `text` in the buffer and answers its characters.
const char* sharedText(std::string_view text);
// Loads string `id` of the library's string table into the buffer ("" when missing).
const char* sharedString(int id);
// String `id` of the library's string table ("" when missing).
std::string libraryString(int id);

}  // namespace orvw
