// Writing a module's resources as one C++ source that builds the plat::res::Module and
// registers it under the module's name when the library holding it is loaded.
#pragma once

#include <string>
#include <vector>

#include "res/resources.h"

namespace rescomp {

// `inputs` are named in the header comment of the source.
std::string writeModuleSource(const plat::res::Module& m, const std::vector<std::string>& inputs);

// A C++ string literal holding exactly `bytes` (octal escapes for everything but plain ASCII).
std::string literal(const std::string& bytes);

}  // namespace rescomp
