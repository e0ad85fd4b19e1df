// Texts written into XML (the drawings' and the windows' SVG pictures).
#pragma once

#include <string>
#include <string_view>

namespace plat::text {

// A UTF-8 text as XML character data or a double-quoted attribute value: "&", "<", ">", '"' and
// "'" as entities, and the control characters that XML cannot hold (all below 0x20 but tab, line
// feed and carriage return) as "?".
std::string xmlEscaped(std::string_view utf8);

}  // namespace plat::text
