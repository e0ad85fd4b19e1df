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
#include "tests/symbols/symbol_object_test.h"
#include "user/programmable_person.h"

namespace swdraw {

using componenttest::kMainColour;

using Lines = std::vector<std::string>;

// A hot point as the symbol object collected it.
struct Point {
    double x, y;
    std::int32_t type;
    friend std::ostream& operator<<(std::ostream& o, const Point& p) {
        return o << "(" << p.x << ", " << p.y << ") type " << p.type;
    }
};
// Equal within the recorder's four decimals.
bool operator==(const Point& a, const Point& b);

class DrawTest : public componenttest::SymbolObjectTest {
  protected:
    // What `draw` drew into a macro of its own, as the recorder writes the macro's contents
    // (one indent level less, so a filled area's outline is indented under its "fill" line),
    // in `frame` (the symbol's frame by default).
    static Lines drawn(const std::function<void()>& draw, const plat::host::DumpFrame& frame = {});
    // The hot points collected so far by the current symbol object, in order.
    std::vector<Point> collected() const;
};

}  // namespace swdraw
