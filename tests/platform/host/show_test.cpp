// A symbol drawn under two nested local systems: what the sheet holds.
#include <cstring>
#include <vector>

#include "host_fixture.h"
#include "text/text.h"

namespace {

// Draws a macro with segments, a circle, arcs in both directions, a solid fill and a text
// under Mtr(10, 20, 90, 1) and Mtr(5, 0, 0, 2): a local point (x, y) lands on (10 - 2y, 25 + 2x).
uint32_t drawSymbol() {
    // The system opened last acts first on a point: (1, 2) is scaled by 2 and shifted to (7, 4),
    // then turned by 90 degrees about the origin to (-4, 7) and shifted by (10, 20) to (6, 27).
    Mtr(10, 20, 90, 1);
    Mtr(5, 0, 0, 2);
    const uint32_t macro = Macro(1);
    LineSeg(0, 0, 4.5, 0, 1);
    LineSeg(0, 1, 0, 3, 4);
    Circle(0, 0, 0.75, 1);
    ArcByAngle(0, 0, 2, 0, 90, 1, 1);
    ArcByPoint(1, 0, 1, 2, 0, 0, 0, -1, 2);
    lbColouring(0x0000FF);
    Circle(3, 1, 0.5, 1);
    // Closes the fill that lbColouring opened, so the text that follows belongs to the macro
    // again; only the next EndObj closes the macro and gives back its handle.
    EndObj();
    Text(1, 2, 0, 2.5, 1.0, 0, "R1");
    const uint32_t closed = EndObj();
    // One DeleteMtr for each Mtr, so that whatever a test draws afterwards is in plain sheet
    // coordinates.
    DeleteMtr();
    DeleteMtr();
    EXPECT_EQ(closed, macro);
    return macro;
}

// Lays a parameter block out as three 4-byte values at offsets 0, 4 and 8, with the record from
// offset 12 on; a record of 2 bytes makes a block of 14.
std::vector<uint8_t> block(uint32_t id, uint32_t flags, std::vector<uint8_t> record) {
    std::vector<uint8_t> b(12 + record.size());
    const uint32_t tag = 76;
    std::memcpy(b.data(), &id, 4);
    std::memcpy(b.data() + 4, &flags, 4);
    std::memcpy(b.data() + 8, &tag, 4);
    std::memcpy(b.data() + 12, record.data(), record.size());
    return b;
}

}  // namespace

TEST_F(HostTest, SymbolUnderNestedLocalSystemsIsStoredInSheetCoordinates) {
    const uint32_t macro = drawSymbol();
    const auto b = block(1402, 0x118015, {0x01, 0xAB});
    ASSERT_EQ(SetMacroParam(macro, b.data(), static_cast<uint32_t>(b.size()), "ORVW\\orvw.mqx",
                            plat::text::cp("Библиотека ORV").c_str(), 1402, 2),
              1u);
    EXPECT_EQ(ReturnResult(), 0);
    // Radii and the text's height are doubled, and the arc's 0 to 90 degrees become 90 to 180.
    // Directions, style numbers and the text's narrowing stay as given.
    EXPECT_EQ(dump(),
              "macro 1 id 1402 flags 0x118015 rec 01ab\n"
              "  seg 10 25 10 34 s1\n"
              "  seg 8 25 4 25 s4\n"
              "  circle 10 25 1.5 s1\n"
              "  arc 10 25 4 90 180 1 s1\n"
              "  arcp 10 27 2 10 29 10 25 -1 s2\n"
              "  fill 0xff\n"
              "    circle 8 31 1 s1\n"
              "  text 6 27 90 5 1 0 t0 \"R1\"\n");
}

TEST_F(HostTest, SymbolDumpedInItsOwnFrame) {
    const uint32_t macro = drawSymbol();
    // The frame at the symbol's origin turned as its outer system: only the scale of 2 remains.
    const std::string lines = dumpOf(macro, {10, 25, 90});
    EXPECT_NE(lines.find("  seg 0 0 9 0 s1\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("  arc 0 0 4 0 90 1 s1\n"), std::string::npos) << lines;
    // The text is at (6, 27) on the sheet, so (-4, 2) from the frame's origin; turned back by 90
    // degrees that is (2, 4), twice its local point.
    EXPECT_NE(lines.find("  text 2 4 0 5 1 0 t0 \"R1\"\n"), std::string::npos) << lines;
}

TEST_F(HostTest, MacroParameterBlockCopiesOut) {
    const uint32_t macro = drawSymbol();
    const auto b = block(3503, 0x118015, std::vector<uint8_t>(32, 0x5A));
    const auto size = static_cast<uint32_t>(b.size());
    ASSERT_EQ(SetMacroParam(macro, b.data(), size, "ORVW\\orvw.mqx", "ORV", 3503, 2), 1u);
    ASSERT_EQ(GetMacroParamSize(macro), size);
    std::vector<uint8_t> out(size);
    EXPECT_EQ(GetMacroParam(macro, out.data(), size), size);
    EXPECT_EQ(out, b);
    // The reference is into the model's own data, so it is read here, before more objects are
    // drawn.
    const auto& p = *plat::host::model().findExtra(macro)->macroParams;
    EXPECT_EQ(p.libraryFile, "ORVW\\orvw.mqx");
    EXPECT_EQ(p.elementId, 3503u);
    EXPECT_EQ(p.mode, 2);

    // A shorter buffer and an object without a block fail.
    EXPECT_EQ(GetMacroParam(macro, out.data(), size - 1), 0u);
    EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE);
    // The result code is reset between the failing calls, so that a code left by the one before
    // cannot satisfy the next check.
    ResultNULL();
    const uint32_t seg = LineSeg(0, 0, 1, 1, 1);
    EXPECT_EQ(GetMacroParamSize(seg), 0u);
    EXPECT_NE(ReturnResult(), 0);
    ResultNULL();
    EXPECT_EQ(SetMacroParam(seg, b.data(), size, "", "", 1, 2), 0u);
    EXPECT_EQ(ReturnResult(), LR_CANNOT);
}

TEST_F(HostTest, ReopenedMacroTakesNewObjects) {
    const uint32_t macro = drawSymbol();
    // Opening a closed macro answers its own handle, and what is drawn until EndObj is added after
    // the children it already has.
    ASSERT_EQ(lbOpenMacro(macro), macro);
    const uint32_t p = PointObj(1, 1, 0);
    EXPECT_EQ(EndObj(), macro);
    EXPECT_EQ(plat::host::model().obj(p).parent, macro);
    EXPECT_EQ(plat::host::model().children(macro).back(), p);
}
