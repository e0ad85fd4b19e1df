// The resistors' drawing cases: the name of each case's file in tests/data/resistors and the
// call of DrawRezistor that draws it. The drawing test compares DrawRezistor itself with the
// files, the creator tests the symbols that the elements place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resistor_fixture.h"

namespace restest {

struct DrawingCase {
    std::string name;
    std::int32_t subtype;
    std::uint32_t variant;
    std::string text;  // Windows-1251
};

const std::vector<DrawingCase>& drawingCases();

// The picture that the file of the case DrawRezistor(subtype, variant, text) gives, in the form
// ResistorTest::contents reads a macro (every paragraph's text style written "tS"); fails the
// test when the table has no such case or its file cannot serve.
Picture expectedPicture(std::int32_t subtype, std::uint32_t variant, const std::string& text = {});

}  // namespace restest
