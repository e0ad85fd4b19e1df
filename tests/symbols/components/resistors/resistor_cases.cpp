/*
 * Ties each drawing call, a subtype, variant and text, to a named file of expected lines, and
 * turns that file into the Picture the tests compare with. One table of cases serves both the
 * direct drawing tests and the lookup here. The lookup finds the call in the table, reads the file
 * of that name and reshapes its lines to match those taken from a drawn macro.
 */
#include "resistor_cases.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/symbols/drawing_data.h"

namespace restest {

namespace {

std::vector<DrawingCase> makeCases() {
    // Each element's default drawing, named after the element.
    std::vector<DrawingCase> c = {
        {"2501", 0, 0, {}},  {"2502", 1, 1, {}},  {"2503", 6, 1, {}},  {"2504", 3, 0, {}},
        {"2505", 3, 1, {}},  {"2506", 2, 0, {}},  {"2507", 4, 4, {}},  {"2508", 4, 3, {}},
        {"2509", 4, 0, {}},  {"2510", 4, 1, {}},  {"2511", 4, 8, {}},  {"2512", 9, 1, {}},
        {"2513", 9, 0, {}},  {"2514", 10, 0, {}}, {"2515", 11, 0, {}}, {"2516", 7, 0, {}},
        {"2517", 5, 0, {}},  {"2518", 5, 1, {}},  {"2519", 8, 0, {}},  {"2520", 12, 0, {}},
        {"2521", 13, 0, {}},
    };
    // The other variants, texts and subtypes, named after the call.
    const struct {
        std::int32_t subtype;
        std::uint32_t variant;
        const char* text = nullptr;  // UTF-8
        // Stands for the text in the case name, so "Лог(t)" is filed as "six-characters".
        const char* nameOfText = nullptr;
    } calls[] = {
        {0, 0, "abc", "abc"},
        {1, 0},
        {1, 2},
        {1, 3},
        {1, 4},
        {1, 5},
        {1, 6},
        {1, 7},
        {1, 8},
        {1, 0xFFFFFFFFu},
        {3, 0x80000000u},
        {4, 2},
        {4, 5},
        {4, 6},
        {4, 7},
        {4, 100},
        {6, 0},
        {6, 2},
        {6, 3},
        {6, 4},
        {9, 0, "lg", "lg"},
        {9, 0, "Лог(t)", "six-characters"},
        {9, 1, "lg", "lg"},
        {10, 3},
        {-1, 0},
        {14, 0},
        {0x7FFFFFFF, 1},
    };
    for (const auto& k : calls) {
        // Subtype -1 with variant 0 gives "subtype-minus-1-variant-0"; the variant is unsigned, so
        // 0xFFFFFFFF is written 4294967295.
        std::string name =
            "subtype-" +
            (k.subtype < 0 ? "minus-" + std::to_string(-k.subtype) : std::to_string(k.subtype)) +
            "-variant-" + std::to_string(k.variant);
        if (k.nameOfText) name += std::string("-text-") + k.nameOfText;
        c.push_back({name, k.subtype, k.variant, k.text ? cp(k.text) : std::string()});
    }
    return c;
}

// A file's lines as ResistorTest::contents gives a macro's: drawing lines with the text style
// of every paragraph written "tS" (contents checks it is the designation style), the hot points
// apart, no text style lines.
Picture pictureOf(const drawingdata::ExpectedDrawing& file) {
    Picture p;
    for (const auto& [number, line] : file.lines) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "hot") {
            HotPointSeen h;
            words >> h.x >> h.y >> h.type;
            p.points.push_back(h);
        } else if (word == "paragraph") {
            p.lines.push_back(line.substr(0, line.rfind(" t")) + " tS");
        } else if (word != "textstyle") {
            // Kept whole, since the stream has skipped the leading blanks of "  line" entries that
            // comparisons need.
            p.lines.push_back(line);
        }
    }
    return p;
}

}  // namespace

const std::vector<DrawingCase>& drawingCases() {
    // Must outlive its callers: the drawing tests' lambdas hold references to these elements.
    static const std::vector<DrawingCase> cases = makeCases();
    return cases;
}

// The text is compared in the table's converted form, so callers pass non-ASCII text through cp
// first. A call without a case fails the test and yields an empty picture.
Picture expectedPicture(std::int32_t subtype, std::uint32_t variant, const std::string& text) {
    for (const DrawingCase& c : drawingCases()) {
        if (c.subtype != subtype || c.variant != variant || c.text != text) continue;
        const drawingdata::ExpectedDrawing file = drawingdata::readCase("resistors", c.name);
        // Does not stop the test; whatever was read is still returned.
        if (!file.problem.empty()) ADD_FAILURE() << file.file << ": " << file.problem;
        return pictureOf(file);
    }
    ADD_FAILURE() << "no drawing case for subtype " << subtype << " variant " << variant;
    return {};
}

}  // namespace restest
