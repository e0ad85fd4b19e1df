// The fixture of the contact drawing tests: a clean host, window model and person, the
// library's attribute-type library (hot points need it), a known colour of the main line style,
// and one current symbol object that collects the hot points drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/recorder.h"
#include "placement/obj_gr.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/programmable_person.h"

namespace swdraw {

using componenttest::kMainColour;

using Lines = std::vector<std::string>;

using componenttest::HotPointSeen;

class DrawTest : public componenttest::SymbolObjectTest {};

}  // namespace swdraw
