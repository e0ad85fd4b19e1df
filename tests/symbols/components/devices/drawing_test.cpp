// DrawUstroistvo and DrawFunkcUstroistvo called directly under an open macro: what the host
// received, in order with styles in the symbol's frame, and the hot points reported, against
// tests/data/devices; the paragraphs of the indexed texts and what is left when the host
// refuses their text style.
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "components/devices.h"
#include "host/lapi2d5.h"
#include "placement/obj_gr.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace {

using drawingdata::Case;

// The creators' tests look up drawings in this same folder by these case names, so a name changed
// here has to change there too.
constexpr const char* kCatalogue = "devices";

// One table serves both the parameterised drawings and the check of the folder, so a new case
// needs its row here and its file together.
std::vector<Case> deviceCases() {
    // Subtypes -1 to 92 all occur. The ends, -1 and 92, are reached by no button but can come from
    // a stored answer; 45 occurs only in its wide form.
    const struct {
        const char* name;
        std::int32_t subtype;
        // The subtype alone does not fix the drawing: 0 is the plain box of 1102, with diagonal
        // the default of 1104, and with wide the second button of 1102.
        bool diagonal, wide;
    } devices[] = {
        {"1101", 0, false, false},
        {"1102", 0, false, false},
        {"1103", 1, false, false},
        {"1104", 0, true, false},
        {"1105", 20, false, false},
        {"1106", 29, false, false},
        {"1107", 34, false, false},
        {"1108", 44, false, false},
        {"1109", 46, false, false},
        {"1110", 49, false, false},
        {"1111", 56, false, false},
        {"1112", 59, false, false},
        {"1113", 61, false, false},
        {"1114", 62, false, false},
        {"1115", 64, false, false},
        {"1116", 68, false, false},
        {"1117", 69, true, false},
        {"1118", 71, true, false},
        {"1119", 73, true, false},
        {"1120", 74, true, false},
        {"1121", 75, false, false},
        {"1122", 77, false, false},
        {"1123", 78, false, false},
        {"1124", 79, false, false},
        {"1125", 81, false, false},
        {"1126", 90, false, false},
        {"subtype-0-wide", 0, false, true},
        {"subtype-45-wide", 45, false, true},
        {"subtype-2", 2, false, false},
        {"subtype-3", 3, false, false},
        {"subtype-4", 4, false, false},
        {"subtype-5", 5, false, false},
        {"subtype-6", 6, false, false},
        {"subtype-7", 7, false, false},
        {"subtype-8", 8, false, false},
        {"subtype-9", 9, false, false},
        {"subtype-10", 10, false, false},
        {"subtype-11-diagonal", 11, true, false},
        {"subtype-12-diagonal", 12, true, false},
        {"subtype-13-diagonal", 13, true, false},
        {"subtype-14-diagonal", 14, true, false},
        {"subtype-15-diagonal", 15, true, false},
        {"subtype-16-diagonal", 16, true, false},
        {"subtype-17-diagonal", 17, true, false},
        {"subtype-18-diagonal", 18, true, false},
        {"subtype-19-diagonal", 19, true, false},
        {"subtype-21", 21, false, false},
        {"subtype-22", 22, false, false},
        {"subtype-23", 23, false, false},
        {"subtype-24", 24, false, false},
        {"subtype-25", 25, false, false},
        {"subtype-26", 26, false, false},
        {"subtype-27", 27, false, false},
        {"subtype-28", 28, false, false},
        {"subtype-30", 30, false, false},
        {"subtype-31", 31, false, false},
        {"subtype-32", 32, false, false},
        {"subtype-33", 33, false, false},
        {"subtype-35", 35, false, false},
        {"subtype-36", 36, false, false},
        {"subtype-37", 37, false, false},
        {"subtype-38", 38, false, false},
        {"subtype-39", 39, false, false},
        {"subtype-40", 40, false, false},
        {"subtype-41", 41, false, false},
        {"subtype-42", 42, false, false},
        {"subtype-43", 43, false, false},
        {"subtype-47", 47, false, false},
        {"subtype-48", 48, false, false},
        {"subtype-50", 50, false, false},
        {"subtype-51", 51, false, false},
        {"subtype-52", 52, false, false},
        {"subtype-53", 53, false, false},
        {"subtype-54", 54, false, false},
        {"subtype-55", 55, false, false},
        {"subtype-57", 57, false, false},
        {"subtype-58", 58, false, false},
        {"subtype-60", 60, false, false},
        {"subtype-63", 63, false, false},
        {"subtype-65", 65, false, false},
        {"subtype-66", 66, false, false},
        {"subtype-67", 67, false, false},
        {"subtype-70", 70, false, false},
        {"subtype-72-diagonal", 72, true, false},
        {"subtype-76", 76, false, false},
        {"subtype-80", 80, false, false},
        {"subtype-82", 82, false, false},
        {"subtype-83", 83, false, false},
        {"subtype-84", 84, false, false},
        {"subtype-85", 85, false, false},
        {"subtype-86", 86, false, false},
        {"subtype-87", 87, false, false},
        {"subtype-88", 88, false, false},
        {"subtype-89", 89, false, false},
        {"subtype-91", 91, false, false},
        {"subtype-92", 92, false, false},
        {"subtype-minus-1", -1, false, false},
    };
    // The qualifiers have their own numbering, 0 to 30, drawn by another function. The buttons of
    // 1127, 1128, 1130 and 1131 cover 1 to 4, 5 to 9, 11 to 20 and 21 to 29, and 10 belongs to
    // 1129, which has no dialog; 0 and 30 lie outside and stand for stored answers no button
    // gives.
    const struct {
        const char* name;
        std::int32_t subtype;
    } qualifiers[] = {
        {"qualifier-0", 0},   {"1127", 1},          {"qualifier-2", 2},   {"qualifier-3", 3},
        {"qualifier-4", 4},   {"1128", 5},          {"qualifier-6", 6},   {"qualifier-7", 7},
        {"qualifier-8", 8},   {"qualifier-9", 9},   {"1129", 10},         {"1130", 11},
        {"qualifier-12", 12}, {"qualifier-13", 13}, {"qualifier-14", 14}, {"qualifier-15", 15},
        {"qualifier-16", 16}, {"qualifier-17", 17}, {"qualifier-18", 18}, {"qualifier-19", 19},
        {"qualifier-20", 20}, {"1131", 21},         {"qualifier-22", 22}, {"qualifier-23", 23},
        {"qualifier-24", 24}, {"qualifier-25", 25}, {"qualifier-26", 26}, {"qualifier-27", 27},
        {"qualifier-28", 28}, {"qualifier-29", 29}, {"qualifier-30", 30},
    };
    std::vector<Case> cases;
    // Each call captures its row by copy. The tables are local and gone when the cases run, so a
    // capture by reference would dangle.
    for (const auto& d : devices)
        cases.push_back({d.name, [d] { orvw2::DrawUstroistvo(d.subtype, d.diagonal, d.wide); }});
    // Only the subtype is copied into the call, for the same reason.
    for (const auto& q : qualifiers)
        cases.push_back({q.name, [s = q.subtype] { orvw2::DrawFunkcUstroistvo(s); }});
    return cases;
}

class DeviceDrawing : public componenttest::SymbolObjectTest,
                      public ::testing::WithParamInterface<Case> {};

TEST_P(DeviceDrawing, IsItsExpectedDrawing) {
    // The hot points gathered in the current symbol object are checked together with the lines, so
    // a drawing with the right strokes but a misplaced connection point fails.
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

// GoogleTest builds the list while it registers the tests, before a fixture exists. That is why a
// case holds a call to make later and not a finished drawing. Test names may not contain hyphens,
// which the case names do, so the names are supplied by testNameOf.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceDrawing, ::testing::ValuesIn(deviceCases()),
                         drawingdata::testNameOf);

TEST(DeviceDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    // Works in both directions: a row without its file fails, and so does a file left behind after
    // its row was removed.
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, deviceCases()));
}

class DeviceTexts : public componenttest::SymbolObjectTest {};

// A text with its index is one paragraph of two items; an empty text is the host's special
// sign 60, passed by pointer; the delta t is sign 54 with its letter. The host answers a text
// style identical to one it has with that one: the last two texts share theirs.
TEST_F(DeviceTexts, TheIndexedTextsAreOneParagraphEach) {
    // The three calls run under one open macro, so their output arrives as a single list and shows
    // which text style each paragraph shares with an earlier one.
    const std::vector<std::string> lines = drawingdata::drawnInMacro([] {
        orvw2::DrawTextIndeks(1, 2, "f", "", false);
        orvw2::DrawTextIndeks(3, 4, nullptr, "k", true);
        orvw2::DrawTextDeltaT(5, 6);
    });
    // Within a paragraph the first item carries the bit 0x1000 and a following one does not: sign
    // 60 has 0x1011, and the index "k" after it has 0x5. The whole list is compared, so an extra
    // item or a changed order fails too.
    EXPECT_EQ(lines, (std::vector<std::string>{"paragraph 1 2 0 t1", "  line 0x1000 0 - \"f\"",
                                               "paragraph 3 4 0 t2", "  line 0x1011 5 60 \"\"",
                                               "  line 0x5 0 - \"k\"", "paragraph 5 6 0 t2",
                                               "  line 0x1011 5 54 \"t\""}));
}

// A host that refuses the designation text style (a scaled height of 0) gets no paragraph and
// nothing left open; the strokes of the sign are drawn.
TEST_F(DeviceTexts, NothingIsWrittenWhenTheHostRefusesTheTextStyle) {
    // The drawing functions take no scale as an argument and read it from the global application
    // object, so both settings must be in place before the calls below run.
    orvw::theApp.m_parData.parDrawObozn.scaleTexts = 1;
    orvw::theApp.m_parData.parDrawObozn.scale = 0;
    // Two calls that write only text and one sign, subtype 63, that has strokes as well: a refused
    // style must silence the first two without stopping the third.
    const std::vector<std::string> lines = drawingdata::drawnInMacro([] {
        orvw2::DrawTextIndeks(1, 2, "f", "1", true);
        orvw2::DrawTextDeltaT(5, 6);
        orvw2::DrawUstroistvo(63, false, false);
    });
    for (const std::string& l : lines) EXPECT_EQ(l.find("paragraph"), std::string::npos) << l;
    // The exact count adds to the search above: a text item sent without its paragraph would not
    // contain that word, but it would raise the total above seven. It also shows that the two text
    // calls contributed nothing.
    EXPECT_EQ(lines.size(), 4u + 3u) << "the box and the sign's three strokes";
}

}  // namespace
