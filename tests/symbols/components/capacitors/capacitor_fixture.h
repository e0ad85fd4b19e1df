// The fixture of the capacitor tests: a clean host, window model and person, the library's
// attribute-type library (placed hot points need it), settings with scale 1, a known colour of
// the main line style, and one current symbol object that collects hot points.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "placement/obj_gr.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/programmable_person.h"

namespace captest {

using componenttest::kMainColour;

using componenttest::HotPointSeen;

class CapacitorTest : public componenttest::SymbolObjectTest {
  protected:
    // What DrawKondensator drew for `subtype` into a macro of its own: the macro's contents in
    // the symbol's frame, as the expected drawings hold them.
    static std::vector<std::string> drawnSubtype(std::uint32_t subtype);
};

}  // namespace captest
