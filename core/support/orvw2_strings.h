// The strings of the symbol library's own table (resources/orvw2; orvw2_ids.h names them).
#pragma once

#include <string>

namespace orvw {

// String `id` of the symbol library (Windows-1251); "" when it is missing.
std::string orvw2String(int id);

}  // namespace orvw
