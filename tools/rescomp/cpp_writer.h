// Writing a module's resources as one C++ source that builds the plat::res::Module and
// registers it under the module's name when the library holding it is loaded, and the header of
// the names the texts give to ids.
#pragma once

#include <string>
#include <vector>

#include "res/resources.h"
#include "resource_text.h"

namespace rescomp {

// `inputs` are named in the header comment of the source.
std::string writeModuleSource(const plat::res::Module& m, const std::vector<std::string>& inputs);

// The header `<module>_ids.h`: in namespace `ns`, the module's name as `kModule` and each named
// id as an `inline constexpr int`, grouped by kind and ordered by id. It depends on the names
// and ids alone, so that a change of a text leaves it as it was.
std::string writeIdsHeader(const std::string& module, const std::string& ns,
                           const std::vector<NamedId>& names);

// A C++ string literal holding exactly `bytes` (octal escapes for everything but plain ASCII).
std::string literal(const std::string& bytes);

}  // namespace rescomp
