// Reads the names a shared library exports (its defined dynamic symbols).
#pragma once

#include <string>
#include <vector>

namespace testing_elf {

// Defined global or weak functions and objects of the dynamic symbol table of the ELF file at
// `path`. Throws std::runtime_error when the file is not a 64-bit ELF file.
std::vector<std::string> exportedNames(const std::string& path);

}  // namespace testing_elf
