// Expected drawings as data: each case of a symbol family is a file tests/data/<catalogue>/
// <case>.txt in the source tree holding what the host must receive when the case is drawn, in
// the recorder's lines (tests/data/README.md gives the form). A family's test names its cases
// in a table, each with the call that draws it, draws every case through the real code and
// compares what was drawn with its file line by line.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/recorder.h"
#include "hotpoints/hot_point_set.h"

namespace drawingdata {

// The folder of a catalogue's cases: tests/data/<catalogue> of the source tree.
std::filesystem::path folderOf(std::string_view catalogue);

// One case file as read. `problem` says why the file cannot serve as an expectation (missing,
// empty, no first comment that says what the case is, `nothing` beside other lines); a file
// with a problem never matches a drawing.
struct ExpectedDrawing {
    std::string file;
    std::string what;                                // the first comment, without its '#'
    std::vector<std::pair<int, std::string>> lines;  // number in the file, line; none: `nothing`
    std::string problem;
};
ExpectedDrawing readCase(std::string_view catalogue, std::string_view name);

// A hot point as its file writes it: "hot X Y TYPE", numbers as the recorder writes them.
std::string hotPointLine(double x, double y, std::int32_t type);

// What a case drew in the form of its file: the drawing's lines; a "hot" line for each hot
// point collected, in order; and a "textstyle" line for each text style the lines name, in the
// order they first name it.
std::vector<std::string> caseLines(std::vector<std::string> drawing,
                                   const std::vector<orvw::CHotPoint>& points);

// Opens a macro, runs `draw` and closes the macro: the recorder's lines of its contents in
// `frame` (the symbol's frame by default), one level of indentation less, so that the objects
// of the drawing stand at the left margin. Fails the test when `draw` left an object open.
std::vector<std::string> drawnInMacro(const std::function<void()>& draw,
                                      const plat::host::DumpFrame& frame = {});

// Success when the drawn lines are the file's; otherwise the case, its file and, for each line
// that differs, its number in the file with the line expected and the line drawn.
::testing::AssertionResult sameDrawing(const ExpectedDrawing& expected,
                                       const std::vector<std::string>& drawn);

// A case of a family's table: the name of its file and how it is drawn (the drawing's lines
// are read in `frame`).
struct Case {
    std::string name;
    std::function<void()> draw;
    plat::host::DumpFrame frame{};
};
// A case in a test's messages: its name.
void PrintTo(const Case& c, std::ostream* out);

// Draws `c` into a macro of its own under the current symbol object, whose hot points are
// `collected`, and compares the drawing with the case's file.
::testing::AssertionResult drawsAsItsFile(std::string_view catalogue, const Case& c,
                                          const std::vector<orvw::CHotPoint>& collected);

// Success when the folder of `catalogue` holds a file for every case of the table and no file
// that is not a case of it, so that no expectation lies there unchecked.
::testing::AssertionResult folderHoldsExactly(std::string_view catalogue,
                                              const std::vector<Case>& cases);

// Where the cases stand on a sheet written to be looked at: `columns` a row, `stepX` and
// `stepY` apart, each named by a text of `labelHeight` at (labelX, labelY) from its origin.
struct SheetLayout {
    int columns;
    double stepX, stepY, labelX, labelY, labelHeight = 2.5;
};
// Draws every case into a macro of its own at its place on the sheet, line style 1 printed
// black, and writes the document as SVG to `path`; fails for a case that drew no macro or an
// SVG that could not be written.
::testing::AssertionResult writeCasesSheet(const std::vector<Case>& cases,
                                           const SheetLayout& layout, const std::string& path);

// The test name of a case: its name with every character other than a letter or digit as '_'.
std::string testNameOf(const ::testing::TestParamInfo<Case>& info);

}  // namespace drawingdata
