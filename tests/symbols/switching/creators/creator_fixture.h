// The fixture of the switching-device creator tests: a clean host, window model and person, the
// library's attribute-type library (placed hot points need it), settings with scale 1 and no
// terminals, and one current symbol object.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "placement/obj_gr.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/programmable_person.h"

namespace swtest {

using Lines = std::vector<std::string>;

class SwitchingTest : public componenttest::SymbolObjectTest {
  protected:
    // The library's own terminal style answers the terminal radius.
    SwitchingTest() : SymbolObjectTest(false) {}

    // One pass of element `id` in `mode` on the fixture's symbol object.
    bool pass(std::int32_t id, std::uint32_t mode);

    // The drawing of a group as the host holds it: its objects and their contents, without the
    // hot-point objects, the macro heads and the numbers of text styles (every designation text
    // adds a style of its own, so two drawings of one document name different ones).
    static Lines drawingOf(const Lines& dump);
    // The drawing of the object's last pass (its temporary group).
    Lines passDrawing() const;
    // The drawing of element `id` redrawn (mode 2) on a fresh row from the stored `record`;
    // empty, the test failed, when the pass fails.
    Lines redrawnFrom(std::int32_t id, const std::vector<std::uint8_t>& record);
    // What `draw` draws into a macro of its own inside a temporary group, as passDrawing gives
    // it; `inMacro` false draws straight into the group.
    static Lines expectedDrawing(const std::function<void()>& draw, bool inMacro = true);

    // The record the object holds.
    std::vector<std::uint8_t> storedRecord() const;

    // Messages shown so far.
    std::size_t messages() const;
};

}  // namespace swtest
