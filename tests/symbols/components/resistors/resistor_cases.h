// What DrawRezistor draws, case by case, written out from the family's element and drawing
// tables: the recorder's lines in drawing order in the symbol's frame and the hot points in the
// order that gives their running numbers. The drawing tests compare DrawRezistor itself with
// them, the creator tests the symbols the elements place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resistor_fixture.h"

namespace restest {

struct DrawingCase {
    std::string what;
    std::int32_t subtype;
    std::uint32_t variant;
    std::string text;  // Windows-1251
    Picture picture;
};

const std::vector<DrawingCase>& drawingCases();

// The case of DrawRezistor(subtype, variant, text); fails the test when there is none.
const Picture& expectedPicture(std::int32_t subtype, std::uint32_t variant,
                               const std::string& text = {});

// The lines of a paragraph at (x, y) with one text line, and of one written with its sign item
// (DrawTextSoZnakom). `text` is UTF-8, as the recorder writes it.
std::vector<std::string> paragraph(const std::string& x, const std::string& y,
                                   const std::string& text);
std::vector<std::string> signParagraph(const std::string& x, const std::string& y,
                                       const std::string& text);

}  // namespace restest
