// Buffered binary streams on files named by Windows paths.
//
// The streams are std::fstream objects on the resolved Linux path, always binary: the libraries
// write the line ends their formats want (CR LF) themselves. A stream that could not be opened
// comes back closed (is_open() false), never as an exception.
#pragma once

#include <fstream>
#include <string_view>

namespace plat::fs {

std::ifstream openRead(std::string_view path);

enum class WriteMode { Truncate, Append };
// Creates the file when it does not exist. Fails on a read-only file.
std::ofstream openWrite(std::string_view path, WriteMode mode = WriteMode::Truncate);

// An existing file, for reading and writing in place; nothing is cut. Fails on a read-only file.
std::fstream openReadWrite(std::string_view path);

}  // namespace plat::fs
