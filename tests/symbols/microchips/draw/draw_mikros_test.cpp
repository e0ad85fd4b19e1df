// DrawMikros on what the host received: each case of the table draws a few rows with the system
// microchip style (or one setting changed) and is compared with its file in tests/data/microchips,
// read in the frame that undoes the move to the first pin end. Beside the table: the move itself,
// a part per call, rows of unknown kinds, the pin number texts and the stored block's checks.
#include "microchips/draw_mikros.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "microchips/mikros_model.h"
#include "styles/stil_system.h"
#include "support/fixed_text.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"
#include "text/cp1251.h"

namespace miktest {
namespace {

using drawingdata::Case;
using orvw2::MikrosRows;
using orvw2::TMikros;

// Names the folder of expected drawings, both when a case is compared with its file and when the
// folder is checked for strays, so the two checks cannot look in different places.
constexpr const char* kCatalogue = "microchips";

// Sets the kind alone. In the tables below kind 1 opens a chip and kind 2 closes it, which is
// where a multi-part drawing stops.
TMikros row(std::int32_t kind) {
    TMikros r;
    r.kind = kind;
    return r;
}

// Leaves the row's kind at its default and fills the two sides instead. A side of kind 0 or 1 does
// not count as a pin when DrawMikros looks for the pin end to move to the origin; kinds from 2 up
// do.
TMikros pins(std::int32_t in, std::int32_t out, const char* inPin = "", const char* outPin = "",
             const char* inLabel = "") {
    TMikros r;
    r.inKind = in;
    r.outKind = out;
    orvw::setFieldText(r.inPin, inPin);
    orvw::setFieldText(r.outPin, outPin);
    orvw::setFieldText(r.inLabel, inLabel);
    return r;
}

MikrosRows rowsOf(std::initializer_list<TMikros> list) {
    MikrosRows rows;
    for (const TMikros& r : list) rows.Add(r);
    return rows;
}

// Filled anew for each drawing, so a setting changed by one case cannot leak into the next.
orvw::StilData systemStyle() {
    orvw::StilData s;
    orvw::FillSystemStil(&s, orvw::kStilMikros);
    return s;
}

// A drawing of `rows` with the system style changed by `change`.
struct Chip {
    MikrosRows rows;
    std::int32_t extraMode = 0;
    std::string function, designation;
    // The default does nothing rather than being empty, because draw() calls it without a check
    // and an empty std::function would throw.
    std::function<void(orvw::StilMikros&)> change = [](orvw::StilMikros&) {};

    // currentRow goes in as the row to start from and comes back as the row after the last one
    // drawn. The answer is the macro that holds the drawing.
    std::uint32_t draw(std::int32_t partCount, std::int32_t& currentRow) const {
        orvw::StilData style = systemStyle();
        change(style.mikros);
        return orvw2::DrawMikros(rows, function.c_str(), designation.c_str(), extraMode, partCount,
                                 currentRow, style);
    }
    // With a part count of 1 the drawing runs from row 0 to the last row, whatever boundaries lie
    // between.
    void drawAll() const {
        std::int32_t current = 0;
        draw(1, current);
    }
};

// The lambda owns a copy of the chip, since the case is run long after the local it was built from
// is gone. dx and dy must equal the move DrawMikros makes: a first input pin 5 to the left of the
// body and 5 below its top gives 5, 5.
Case chipCase(std::string name, Chip chip, double dx, double dy) {
    // The frame whose origin the move took the symbol's origin to.
    return {std::move(name), [chip] { chip.drawAll(); }, {dx, dy, 0}};
}

// Called once for the parameterized test and once for the folder check. GoogleTest asks for the
// values before a fixture is set up, so building a case must not draw; it only stores what to
// draw. Each name also selects an expected file, so adding or renaming a case means adding or
// renaming its file.
std::vector<Case> mikrosCases() {
    std::vector<Case> cases;
    // Inputs: the kind and the style setting that chooses its indicator.
    const struct {
        const char* name;
        std::int32_t kind;
        int type;  // -1: no setting
    } inputs[] = {
        {"in-2", 2, -1},       {"in-3-type-0", 3, 0}, {"in-3-type-1", 3, 1}, {"in-3-type-2", 3, 2},
        {"in-3-type-3", 3, 3}, {"in-4-type-0", 4, 0}, {"in-4-type-1", 4, 1}, {"in-4-type-2", 4, 2},
        {"in-4-type-3", 4, 3}, {"in-5-type-0", 5, 0}, {"in-5-type-1", 5, 1}, {"in-5-type-2", 5, 2},
        {"in-5-type-3", 5, 3}, {"in-6-type-0", 6, 0}, {"in-6-type-1", 6, 1}, {"in-6-type-2", 6, 2},
        {"in-6-type-3", 6, 3}, {"in-7-type-0", 7, 0}, {"in-7-type-1", 7, 1}, {"in-8", 8, -1}};
    // Changes the one style field that belongs to the input kind and leaves the others at their
    // system values. Kinds 4 and 5 share dynamicType, so in-5-type-2 sets dynamicType to 2 just as
    // in-4-type-2 does.
    const auto setting = [](std::int32_t inKind, int type) {
        return [inKind, type](orvw::StilMikros& m) {
            // Leaves before the cast, which would turn -1 into 255.
            if (type < 0) return;
            const auto t = static_cast<std::uint8_t>(type);
            if (inKind == 3) m.inverseType = t;
            if (inKind == 4 || inKind == 5) m.dynamicType = t;
            if (inKind == 6) m.noInfoType = t;
            if (inKind == 7) m.polarityType = t;
        };
    };
    for (const auto& in : inputs) {
        Chip c;
        // One row without boundaries and with nothing on the output side. The pin then lies 2.5
        // below the top, not the 5 it has under a row of kind 1, hence the frame 5, 2.5.
        c.rows = rowsOf({pins(in.kind, 0)});
        c.change = setting(in.kind, in.type);
        cases.push_back(chipCase(in.name, c, 5, 2.5));
    }
    const struct {
        const char* name;
        // Outputs are numbered differently from inputs, so asInput names the input kind that uses
        // the same style field. out-4-type-1 calls setting(6, 1) and sets noInfoType to 1, while
        // kind 4 itself would have picked dynamicType.
        std::int32_t kind, asInput;
        int type;
    } outputs[] = {{"out-2", 2, 2, -1},       {"out-3-type-0", 3, 3, 0}, {"out-3-type-1", 3, 3, 1},
                   {"out-3-type-2", 3, 3, 2}, {"out-3-type-3", 3, 3, 3}, {"out-4-type-0", 4, 6, 0},
                   {"out-4-type-1", 4, 6, 1}, {"out-4-type-2", 4, 6, 2}, {"out-4-type-3", 4, 6, 3},
                   {"out-5-type-0", 5, 7, 0}, {"out-5-type-1", 5, 7, 1}};
    for (const auto& out : outputs) {
        Chip c;
        c.rows = rowsOf({pins(0, out.kind)});
        c.change = setting(out.asInput, out.type);
        // The output pin ends at x = 20, the body's 15 plus a pin of 5, so the move is 20 to the
        // left.
        cases.push_back(chipCase(out.name, c, -20, 2.5));
    }

    Chip numbered;
    numbered.rows = rowsOf({row(1), pins(2, 2, "1", "2"), row(2)});
    cases.push_back(chipCase("numbered-pins", numbered, 5, 5));

    Chip format = numbered;
    // The x is deliberate: a pin text that is no number counts as 0, as the FormatAndColon table
    // shows. The same table gives :007 for 7 with the colon and format 2.
    format.rows = rowsOf({row(1), pins(2, 2, "7", "x"), row(2)});
    format.change = [](orvw::StilMikros& m) {
        m.addContactPrefix = 1;
        m.pinNumberFormat = 2;
    };
    cases.push_back(chipCase("pin-format", format, 5, 5));

    Chip labels;
    labels.rows = rowsOf({row(1), pins(2, 0, "1", "", "A"), row(2)});
    // With mode 0 the label would still get its field but no divider;
    // ALabelForcesItsFieldButItsDividerNeedsTheCheckBox covers that side.
    labels.extraMode = 1;
    cases.push_back(chipCase("labels-and-dividers", labels, 5, 5));

    Chip texts;
    texts.rows = rowsOf({row(1), pins(2, 0), pins(2, 0), pins(2, 0), pins(2, 0), row(2)});
    texts.function = "&";
    // The doubled backslash keeps a backslash and an n as two characters in the designation; no
    // real line break is passed to DrawMikros.
    texts.designation = plat::text::cp("К155\\nЛА3\\nX");
    cases.push_back(chipCase("function-and-designation", texts, 5, 5));

    Chip divisions;
    // Rows of kinds 3, 4, 5 and 6 stand among the pins. The frame is still 5, 5 because the first
    // input pin comes before them.
    divisions.rows = rowsOf(
        {row(1), pins(2, 2), row(5), pins(2, 2), row(6), row(4), row(3), pins(0, 1), row(2)});
    divisions.extraMode = 3;
    cases.push_back(chipCase("divisions", divisions, 5, 5));

    Chip zeroGap;
    zeroGap.rows = rowsOf({row(1), pins(2, 2), row(2)});
    // The distance is a text field of the style. At 2.50 the first pin rises from 5 to 2.5 below
    // the top, the place it has with no boundary row at all.
    zeroGap.change = [](orvw::StilMikros& m) { orvw::setFieldText(m.distToInput, "2.50"); };
    cases.push_back(chipCase("zero-gap", zeroGap, 5, 2.5));

    Chip noPins;
    // An input of kind 1 is no pin end, so nothing is moved and the frame stays at 0, 0.
    noPins.rows = rowsOf({row(1), pins(1, 0), row(2)});
    noPins.extraMode = 1;
    cases.push_back(chipCase("no-pins", noPins, 0, 0));

    Chip aligned;
    aligned.rows = rowsOf({row(1), pins(2, 0, "1"), pins(3, 0, "2"), row(2)});
    cases.push_back(chipCase("numbers-aligned", aligned, 5, 5));
    // Differs from the aligned chip in alignPinNumbers alone, so a difference between the two
    // expected files comes from that setting.
    Chip unaligned = aligned;
    unaligned.change = [](orvw::StilMikros& m) { m.alignPinNumbers = 0; };
    cases.push_back(chipCase("numbers-unaligned", unaligned, 5, 5));
    return cases;
}

class MikrosDrawing : public componenttest::SymbolObjectTest,
                      public ::testing::WithParamInterface<Case> {};

TEST_P(MikrosDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Microchips, MikrosDrawing, ::testing::ValuesIn(mikrosCases()),
                         drawingdata::testNameOf);

// Catches what the comparison of single cases cannot: a file left behind after its case was
// renamed or removed.
TEST(MikrosDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, mikrosCases()));
}

class MikrosDrawTest : public componenttest::SymbolObjectTest {
  protected:
    // The lines of a drawing of `chip` into a macro of its own, in the sheet's frame.
    std::vector<std::string> drawn(const Chip& chip) {
        return drawingdata::drawnInMacro([&] { chip.drawAll(); });
    }
};

// An input pin wins even when an output stands above it. In the first case the output is in the
// first pin row, yet the move is 5, 10: the input's end lies 5 left of the body and two rows of 5
// down. Without an input the first output counts, and its end at x = 20 gives -20. Kind 1 on
// either side is passed over.
TEST_F(MikrosDrawTest, TheMoveBringsTheFirstPinEndToTheOriginAndTheHotPointsFollow) {
    const struct {
        const char* what;
        MikrosRows rows;
        double dx, dy;
    } cases[] = {
        {"first input pin", rowsOf({row(1), pins(0, 2), pins(2, 0), row(2)}), 5, 10},
        {"an output pin when no input has one", rowsOf({row(1), pins(1, 0), pins(0, 3), row(2)}),
         -20, 10},
        {"no pin: not moved", rowsOf({row(1), pins(0, 1), row(2)}), 0, 0},
    };
    for (const auto& c : cases) {
        nextRow();
        Chip chip;
        chip.rows = c.rows;
        std::int32_t current = 0;
        const std::uint32_t macro = chip.draw(1, current);
        ASSERT_NE(macro, 0u) << c.what;
        // The hot points' origin must receive the same shift as the macro, or the points would
        // stay behind where the pins were before the move.
        EXPECT_DOUBLE_EQ(obj_->m_hp.xOrigin, c.dx) << c.what;
        EXPECT_DOUBLE_EQ(obj_->m_hp.yOrigin, c.dy) << c.what;
        // The top left corner, before the move at the origin, went with the macro.
        const std::vector<std::string> lines = plat::host::dumpObject(plat::host::model(), macro);
        // Stops the test here, since the next check reads the second line.
        ASSERT_GE(lines.size(), 2u);
        // The top edge is expected as the first object of the macro, 15 long. For the output case
        // it runs from -20 10 to -5 10.
        EXPECT_EQ(lines[1], "  seg " + plat::host::num(c.dx) + " " + plat::host::num(c.dy) + " " +
                                plat::host::num(15 + c.dx) + " " + plat::host::num(c.dy) + " s1")
            << c.what;
    }
}

TEST_F(MikrosDrawTest, SeveralPartsAreDrawnOnePerCallAndOnePartToTheLastRow) {
    Chip chip;
    // By index: 0 to 2 are the first part, 3 and 4 rows of kind 4 between the parts, 5 to 8 the
    // second part, and 9 a last row of kind 4.
    chip.rows = rowsOf({row(1), pins(2, 2), row(2), row(4), row(4), row(1), pins(2, 0), pins(2, 0),
                        row(2), row(4)});
    std::int32_t current = 0;
    chip.draw(2, current);
    EXPECT_EQ(current, 3);  // one past the first lower boundary
    // The test itself steps over the two rows between the parts. From 5 the drawing ends after the
    // lower boundary at 8, and the row behind it is not taken.
    current = 5;
    chip.draw(2, current);
    EXPECT_EQ(current, 9);
    // A count of 0 behaves as 1: lower boundaries do not end the drawing, and the current row
    // reaches 10, the number of rows.
    for (std::int32_t parts : {0, 1}) {
        current = 0;
        chip.draw(parts, current);
        EXPECT_EQ(current, 10) << parts;
    }
}

TEST_F(MikrosDrawTest, RowsOfUnknownKindsDrawNothingAndTakeNoHeight) {
    Chip plain, odd;
    plain.rows = rowsOf({row(1), pins(2, 2, "1", "2"), row(2)});
    // Unknown kinds stand before the pin, after it and behind the lower boundary. Equal lines in
    // the sheet's frame also prove that they take no height, because a taller row would shift the
    // pin or the lower edge.
    odd.rows = rowsOf({row(1), row(7), pins(2, 2, "1", "2"), row(-1), row(2), row(1000)});
    const std::vector<std::string> expected = drawn(plain);
    nextRow();
    EXPECT_EQ(drawn(odd), expected);
}

TEST_F(MikrosDrawTest, DrawingTwiceWithTheSameStyleGivesTheSamePictureAndKeepsTheStyle) {
    // One style object serves both drawings, so a setting that DrawMikros left changed would show
    // in the second picture or in the byte comparison at the end.
    orvw::StilData style = systemStyle();
    const orvw::StilData before = style;
    MikrosRows rows = rowsOf({row(1), pins(3, 4, "1", "2", "AB"), row(2)});
    std::vector<std::vector<std::string>> pictures;
    for (int k = 0; k < 2; ++k) {
        nextRow();
        pictures.push_back(drawingdata::drawnInMacro([&] {
            std::int32_t current = 0;
            orvw2::DrawMikros(rows, "&", "A", 0, 1, current, style);
        }));
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(std::memcmp(&style, &before, sizeof style), 0);
}

TEST_F(MikrosDrawTest, ALabelForcesItsFieldButItsDividerNeedsTheCheckBox) {
    Chip chip;
    chip.rows = rowsOf({row(1), pins(2, 2, "", "", "A"), row(2)});
    const std::vector<std::string> lines = drawn(chip);
    // The body is 15 + 7.5 wide; no line stands at x = 7.5 (the divider).
    bool wide = false, divider = false;
    for (const std::string& l : lines) {
        // These are coordinates after the move by 5, 5: the top edge of 22.5 runs from 5 to 27.5,
        // and a divider at 7.5 would stand at 12.5.
        wide = wide || l.rfind("  seg 5 5 27.5 5 s1", 0) == 0;
        divider = divider || l.find("seg 12.5 ") != std::string::npos;
    }
    EXPECT_TRUE(wide);
    EXPECT_FALSE(divider);
}

// The text is read as a number and written again, so 05 becomes 5 in format 0. Formats 1 and 2 pad
// with zeros to two and three digits but never cut: 123 stays 123 in format 1. The colon is put
// before the padding.
TEST(MikrosPinText, FormatAndColon) {
    const struct {
        const char* pin;
        bool colon;
        std::uint8_t format;
        const char* text;
    } cases[] = {{"7", false, 0, "7"},     {"7", false, 1, "07"},  {"7", false, 2, "007"},
                 {"7", true, 2, ":007"},   {"12", true, 0, ":12"}, {"x", false, 0, "0"},
                 {"123", false, 1, "123"}, {"05", false, 0, "5"}};
    for (const auto& c : cases)
        EXPECT_EQ(orvw2::MikrosPinText(c.pin, c.colon, c.format), c.text) << c.pin;
}

TEST(MikrosRecords, SizesAndTheStoredBlockChecks) {
    // The block is read from raw bytes laid out as these two structures, so a changed size would
    // make blocks already stored unreadable.
    EXPECT_EQ(sizeof(TMikros), 38u);
    EXPECT_EQ(sizeof(orvw2::TDataOboznMikros), 240u);

    orvw2::TDataOboznMikros record = orvw2::EmptyOboznMikros();
    record.partCount = 2;
    record.currentPart = 1;
    std::memset(record.styleName, 'S', sizeof record.styleName);  // no terminating zero
    std::memset(record.designation, 'D', sizeof record.designation);
    const MikrosRows rows = rowsOf({row(1), pins(2, 2), row(2), row(1), row(2)});
    const std::string good = orvw2::MikrosBlockBytes(record, rows);
    ASSERT_EQ(good.size(), 240u + 5 * 38u);
    const orvw2::MikrosBlockCheck taken = orvw2::ReadMikrosBlock(good.data(), good.size());
    ASSERT_TRUE(taken.block) << taken.problem;
    EXPECT_EQ(taken.block->rows.GetItemsInContainer(), 5);
    // The last byte of a full field is given up for the terminating zero: 32 bytes leave 31
    // characters, and 46 leave 45.
    EXPECT_EQ(std::strlen(taken.block->record.styleName), 31u);
    EXPECT_EQ(std::strlen(taken.block->record.designation), 45u);

    // Only the two part numbers differ from the good block; the rows stay five, which makes 5 the
    // largest part count that is accepted and 6 the first refused.
    const auto withParts = [&](std::int32_t count, std::int32_t current) {
        orvw2::TDataOboznMikros r = record;
        r.partCount = count;
        r.currentPart = current;
        return orvw2::MikrosBlockBytes(r, rows);
    };
    const struct {
        const char* what;
        std::string bytes;
        bool taken;
    } cases[] = {
        {"shorter than the record", good.substr(0, 239), false},
        {"a part of a row behind", good.substr(0, good.size() - 1), false},
        {"more parts than rows", withParts(6, 0), false},
        // A current part that is none of the parts, and a count below 1, are taken as they
        // stand: they mark no part, or one.
        {"a current part at the count", withParts(2, 2), true},
        {"a negative current part", withParts(2, -1), true},
        {"a negative part count", withParts(-1, 0), true},
        {"no part", withParts(0, 0), true},
        {"as many parts as rows", withParts(5, 4), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orvw2::ReadMikrosBlock(c.bytes.data(), c.bytes.size()).block.has_value(), c.taken)
            << c.what;
}

// A stored block whose eight texts fill their fields to the last byte, each followed by
// something other than a zero, is read with every text cut to its field: the four of the
// designation record and the pin numbers and labels of each side of a row.
TEST(MikrosRecords, EveryTextOfAStoredBlockIsCutToItsField) {
    orvw2::TDataOboznMikros record = orvw2::EmptyOboznMikros();
    record.leftExtra = 1;
    TMikros pin = pins(3, 2);
    pin.inBoundary = 1;
    pin.outBoundary = 1;
    const MikrosRows rows = rowsOf({row(1), pin, row(2)});
    std::string bytes = orvw2::MikrosBlockBytes(record, rows);
    // The record comes first and the rows follow without a gap, so the pin row, at index 1, begins
    // at 240 + 38 = 278.
    const std::size_t row1 = orvw2::kOboznMikrosSize + orvw2::kMikrosRowSize;
    const struct {
        const char* field;
        std::size_t at, size;
        char fill;
    } texts[] = {
        {"styleName", offsetof(orvw2::TDataOboznMikros, styleName), 32, 'S'},
        {"functionText", offsetof(orvw2::TDataOboznMikros, functionText), 12, 'F'},
        {"designation", offsetof(orvw2::TDataOboznMikros, designation), 46, 'D'},
        {"fragmentName", offsetof(orvw2::TDataOboznMikros, fragmentName), 128, 'N'},
        {"inPin", row1 + offsetof(TMikros, inPin), 4, '1'},
        {"inLabel", row1 + offsetof(TMikros, inLabel), 5, 'A'},
        {"outPin", row1 + offsetof(TMikros, outPin), 4, '9'},
        {"outLabel", row1 + offsetof(TMikros, outLabel), 5, 'B'},
    };
    // Replaces as many bytes as it writes, so the block keeps its length and the offsets of the
    // later texts stay right.
    for (const auto& t : texts) bytes.replace(t.at, t.size, t.size, t.fill);
    // The zero after the designation is the record's own; everything else behind a text is not.
    bytes[offsetof(orvw2::TDataOboznMikros, zero110)] = 'Z';
    const orvw2::MikrosBlockCheck taken = orvw2::ReadMikrosBlock(bytes.data(), bytes.size());
    ASSERT_TRUE(taken.block) << taken.problem;
    const orvw2::TDataOboznMikros& r = taken.block->record;
    const TMikros& p = taken.block->rows[1];
    // Must keep the order of the texts table, because the loop below pairs the two by index.
    const char* read[] = {r.styleName, r.functionText, r.designation, r.fragmentName,
                          p.inPin,     p.inLabel,      p.outPin,      p.outLabel};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(std::string(read[i]), std::string(texts[i].size - 1, texts[i].fill))
            << texts[i].field;
    // The numbers beside the texts are read as stored (the packed row's fields by value).
    const std::int32_t inKind = p.inKind, outKind = p.outKind, outBoundary = p.outBoundary;
    // Copied out first because EXPECT_EQ takes its arguments by reference, which a packed field
    // cannot give. The last row's kind shows that the row behind the filled texts is still read
    // from its right place.
    const std::int32_t lastKind = taken.block->rows[2].kind;
    EXPECT_EQ(inKind, 3);
    EXPECT_EQ(outKind, 2);
    EXPECT_EQ(outBoundary, 1);
    EXPECT_EQ(lastKind, 2);
}

}  // namespace
}  // namespace miktest
