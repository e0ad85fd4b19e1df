// Temporary files with names nobody else uses.
#pragma once

#include <string>
#include <string_view>

namespace plat::fs {

// The folder for temporary files, a Windows path; "C:\TEMP" until set. It is created on first
// use.
std::string tempFolder();
void setTempFolder(std::string_view folder);

// Creates a new empty file in tempFolder() whose name no file had ("<prefix><8 hex digits>.<ext>")
// and answers its path as toWindows gives it. Creating the file claims the name, so two callers
// never get the same one. Empty when no file could be created.
std::string uniqueTempFile(std::string_view prefix = "lmb", std::string_view extension = "tmp");

}  // namespace plat::fs
