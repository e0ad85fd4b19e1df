// Where the pins of an element stand when its dialog's choices move them: the rule, as data keyed
// by the element, for the elements whose pins a number typed into their dialog or a count of
// their parts places (the circuit breaker's poles, the multi-position switch's positions, the
// groups of the multi-contact button, a gate's inputs, ...) or whose choices change what a pin
// is (a contact's type). The reference gives it beside what each choice made alone puts where.
#pragma once

#include <cstdint>
#include <string>

#include "keyed_texts.h"

namespace orvw::reference {

// The rule of the pins of element `element` (UTF-8), empty for none.
std::string pinRule(std::int32_t element);
const KeyedTexts& pinRules();

}  // namespace orvw::reference
