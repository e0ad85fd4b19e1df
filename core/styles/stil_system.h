// The system style of every kind: the built-in style named by string kStrSystemStilName, never
// stored in the style library, filled in code from the defaults below and from the settings block.
#pragma once

#include <cstdint>
#include <string>

#include "styles/data_tabl_raz.h"
#include "styles/stil_data.h"

namespace orvw {

// Fills `rec` as the system style of `kind`: all 1652 bytes zeroed, then kind, name, the kind's
// default comment and fields; every text-style block takes its font name, colour and own-font
// byte from the settings block. A kind outside 0..7 gets only its kind and the name.
void FillSystemStil(StilData* rec, std::uint32_t kind);

// The one column of the system connector-table style.
TDataTablRaz DefaultTablRazColumn();

// The system name (string kStrSystemStilName), as it is stored in a name field (at most 30
// characters).
std::string SystemStilName();

}  // namespace orvw
