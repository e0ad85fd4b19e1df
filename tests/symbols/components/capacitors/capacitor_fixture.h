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

// A hot point as the symbol object collected it.
struct Point {
    double x, y;
    std::int32_t type;
    bool operator==(const Point&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Point& p) {
        return o << "(" << p.x << ", " << p.y << ") type " << p.type;
    }
};

class CapacitorTest : public componenttest::SymbolObjectTest {
  protected:
    // What `draw` drew into a macro of its own, as the recorder writes it ("macro 1" and the
    // contents indented under it), in the symbol's frame.
    static std::vector<std::string> drawnInMacro(void (*draw)(std::uint32_t), std::uint32_t arg);
    // The hot points collected so far by the current symbol object, in order.
    std::vector<Point> collected() const;
};

}  // namespace captest
