// Documents that hold placed symbols with stored records that no dialog of theirs writes,
// played through the host program: the symbol is edited (redrawn from its record, or with its
// dialog from the placement window) and fixed at the origin, and the saved document dumped. A
// value is drawn as the element's drawing makes of it; a record that would be unsafe to draw
// (a text without its zero, an index past a table, a count without bound) is refused with
// message 20033 and the document stays as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fs/fs.h"
#include "run_program.h"
#include "std_regex.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes words(std::initializer_list<std::uint32_t> ws) {
    Bytes r;
    for (std::uint32_t w : ws)
        for (int i = 0; i < 4; ++i) r.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return r;
}

// A text field of `size` bytes: the text, zeros behind it.
Bytes field(const std::string& text, std::size_t size) {
    Bytes r(size, 0);
    std::memcpy(r.data(), text.data(), std::min(text.size(), size));
    return r;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string hex(const Bytes& bytes) {
    std::string out;
    char two[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// The first line of a placed symbol in the dump of a document: its element, flags and record.
std::string macroLine(std::int32_t id, std::uint32_t flags, const Bytes& record) {
    char head[64];
    std::snprintf(head, sizeof head, "macro 1 id %d flags 0x%x rec ", id, flags);
    return head + hex(record) + "\n";
}

// A document of one symbol placed by the library: a macro with one line of its own whose
// parameter block is element `id`'s head {id, flags, 76} and `record`.
std::string documentHolding(std::int32_t id, std::uint32_t flags, const Bytes& record) {
    const Bytes block = words({static_cast<std::uint32_t>(id), flags, 76}) + record;
    return "limbor-document 1 sheet\n"
           "macro 1\n"
           "  params " +
           std::to_string(id) + " 2 \"ORVW\\\\orvw.mqx\" \"Библиотека ORV\" " + hex(block) +
           "\n"
           "  seg 0 0 1 1 s1\n";
}

struct Played {
    std::string log;     // the journal of the run
    std::string before;  // the dump of the document opened
    std::string after;   // the dump of the document saved
};

std::string dump(const fs::path& document) {
    const testsupport::ProgramRun r =
        testsupport::runProgram("limbor", {"dump", document.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

// Plays `scenario` on `document` in a home of its own; the scenario opens the document as
// doc.lim and saves it as out.lim.
Played play(const std::string& name, const std::string& document, const std::string& scenario) {
    const fs::path cases = plat::fs::limborHome() / "cases" / name;
    const fs::path home = plat::fs::limborHome() / name;
    fs::remove_all(cases);
    fs::create_directories(cases);
    std::ofstream(cases / "doc.lim") << document;
    std::ofstream(cases / "play.scn") << scenario;
    const testsupport::ProgramRun r = testsupport::playInHome(home, cases / "play.scn");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    return {r.output, dump(cases / "doc.lim"), dump(home / "out" / "out.lim")};
}

constexpr const char* kRedraw = "open doc.lim\nedit 1\nfix 0 0\nsave out.lim\n";
constexpr const char* kWrongRecordBox =
    "msgbox: [stop] \"Сообщение библиотеки ORV об ошибке\": ОШИБКА ПАРАМЕТРОВ ОБОЗНАЧЕНИЯ! (ok)";

// The records of 3826 and 3831 with their counts as texts.
Bytes profoporRecord(const char* left, const char* right) {
    // Variant 0, projected, no check; the pins of the two sides and no abbreviation.
    return words({1, 0, 0, 0, 0, 0, 1, 0}) + field(left, 3) + field(right, 3) + field("", 12);
}
Bytes punklinRecord(const char* leftRight) {
    // The block of type 1, projected (the main line); pins left and right, no zone; 5 pins top
    // and bottom at a pitch of 5, the text "1".
    return words({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1}) + field(leftRight, 3) +
           field("5", 3) + field("5.00", 6) + field("1", 12);
}
Bytes skolzRecord(std::uint32_t form, std::uint32_t count, double step) {
    Bytes r = words({form, count}) + Bytes(8, 0);
    std::memcpy(r.data() + 8, &step, sizeof step);
    return r;
}

// Each stored value is drawn as the element's drawing makes of it: the record stays as it was
// stored, and the symbol is placed again where the person fixes it.
TEST(StoredRecords, AValueNoDialogWritesIsDrawnAsTheElementsDrawingMakesOfIt) {
    const Bytes counts0 = profoporRecord("0", "3"), leftRight0 = punklinRecord("0"),
                form5 = skolzRecord(5, 2, 6.0);
    // clang-format off
    const struct {
        const char* name;
        std::int32_t id;
        std::uint32_t flags;
        Bytes record;
        std::string drawing;  // the dump of the saved document
    } cases[] = {
        // A chooser number that is no button of 3720 gives the shape of the plans' table that
        // it falls on: 0 the last one of the vertical wiring, 11 the laying mark without its
        // text, 99 none.
        {"chooser-3720-0", 3720, 0x118012, words({0}),
         macroLine(3720, 0x118012, words({0})) +
             "  circle 0 0 1.25 s1\n"
             "  fill 0x0\n"
             "    circle 0 0 1.25 s1\n"
             "  seg -7 -7 7 7 s7\n"
             "  seg -2.652 -4.773 -0.884 -0.884 s7\n"
             "  seg -4.773 -2.652 -0.884 -0.884 s7\n"
             "  seg 3.111 5.232 7 7 s7\n"
             "  seg 5.232 3.111 7 7 s7\n"
             "  point 0 0 s0 l250 hp 0 3 \"\" \"\" \"\"\n"},
        {"chooser-3720-11", 3720, 0x118012, words({11}),
         macroLine(3720, 0x118012, words({11})) +
             "  seg 0 0 0 5 s2\n"
             "  seg 0 0 -2.5 2 s2\n"
             "  seg 0 0 2.5 2 s2\n"
             "  seg 0 5 15 5 s2\n"
             "  point 0 0 s0 l250 hp 0 3 \"\" \"\" \"\"\n"},
        {"chooser-3720-99", 3720, 0x118012, words({99}), macroLine(3720, 0x118012, words({99}))},
        // A count of 0 from a parameter dialog: no pin on that side (3826, the three pins of
        // the right side alone; 3831, the block of its least size without any pin).
        {"parameter-3826-0", 3826, 0x180A2, counts0,
         macroLine(3826, 0x180A2, counts0) +
             "  seg 0 0 0 15 s1\n"
             "  seg -2 12 8 12 s9\n"
             "  seg 2 12 2 14 s1\n"
             "  seg 4 12 4 14 s1\n"
             "  seg 6 12 6 14 s1\n"
             "  point 0 0 s0 l250 hp 0 3 \"\" \"\" \"\"\n"},
        {"parameter-3831-0", 3831, 0x18022, leftRight0,
         macroLine(3831, 0x18022, leftRight0) +
             "  seg 0 0 20 0 s1\n"
             "  seg 20 0 20 -15 s1\n"
             "  seg 20 -15 0 -15 s1\n"
             "  seg 0 -15 0 0 s1\n"
             "  seg 5 0 5 -15 s1\n"
             "  seg 15 0 15 -15 s1\n"
             "  point 0 0 s0 l250 hp 0 3 \"\" \"\" \"\"\n"},
        // An own record: a sliding contact of a form outside 1 to 4 draws nothing.
        {"own-2617-form-5", 2617, 0x2, form5, macroLine(2617, 0x2, form5)},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Played p = play(c.name, documentHolding(c.id, c.flags, c.record), kRedraw);
        EXPECT_EQ(p.after, c.drawing) << p.log;
        EXPECT_EQ(p.log.find("msgbox"), std::string::npos) << p.log;
    }
}

// The dump's lines that match `pattern`, whole.
int linesMatching(const std::string& dump, const std::string& pattern) {
    const std::regex re(pattern);
    std::istringstream in(dump);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += std::regex_match(line, re) ? 1 : 0;
    return n;
}
bool hasLine(const std::string& dump, const std::string& line) {
    return ("\n" + dump).find("\n" + line + "\n") != std::string::npos;
}

// A count stored beyond the range of its dialog is drawn whole: the field of two characters
// that holds it is what bounds the drawing's loops. Each drawing is the element's formula for
// that count: its pins or parts counted, the first and the last of them, and what grows with
// them (the cross-arm, the hook post, the block, the frame, the rack). A negative count gives no
// part and the outline its formula makes of it. A size past its range is drawn with its number.
TEST(StoredRecords, ACountOrASizePastItsDialogsRangeIsDrawnAsItsFormulaGives) {
    // 3826, the pole profile: variant 0 or 1, projected, counts to the left and the right.
    const auto profile = [](std::uint32_t variant, const char* left, const char* right) {
        Bytes kind = words({0, 0, 0, 0, 0});
        kind[4 * variant] = 1;
        return kind + words({0, 1, 0}) + field(left, 3) + field(right, 3) + field("", 12);
    };
    const Bytes kinds3803 = words({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1});
    const Bytes kinds3813 = words({1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0});
    const Bytes sizeTail = Bytes(2, 0);  // the two bytes behind a size's field of 6
    // The winding offers to join a symbol, which the person declines.
    const char* declined = "open doc.lim\nedit 1\nfix 0 0\nwindow 2 6653\nsave out.lim\n";
    const struct {
        const char* name;
        std::int32_t id;
        std::uint32_t flags;
        Bytes record;
        std::vector<std::string> lines;                   // lines the drawing holds
        std::vector<std::pair<std::string, int>> counts;  // lines of a pattern, how many
        const char* scenario = kRedraw;
    } cases[] = {
        // clang-format off
        // Cross-arm L(-(2 left + 2), 12 -> 2 right + 2, 12), left pins at x -2 - 2i.
        {"3826-v0-99-2", 3826, 0x180A2, profile(0, "99", "2"),
         {"  seg 0 0 0 15 s1", "  seg -200 12 6 12 s9", "  seg -2 12 -2 14 s1",
          "  seg -198 12 -198 14 s1", "  seg 2 12 2 14 s1", "  seg 4 12 4 14 s1"},
         {{R"(  seg (-\d+) 12 \1 14 s1)", 99}, {R"(  seg (\d+) 12 \1 14 s1)", 2}}},
        // Hook post h = 2 (left + right) + 7 = 403; left hooks at h - 2 - 4i, right at h - 4 - 4i.
        {"3826-v1-99-99", 3826, 0x180A2, profile(1, "99", "99"),
         {"  seg 0 0 0 403 s9", "  seg 0 401 -2 401 s1", "  seg 0 9 -2 9 s1",
          "  seg 0 399 2 399 s1", "  seg 0 7 2 7 s1"},
         {{R"(  seg 0 (\d+) -2 \1 s1)", 99}, {R"(  seg 0 (\d+) 2 \1 s1)", 99}}},
        // 3831: H = nLR x pitch, the pins at -(2.5 + 5i) on both sides of a block 20 wide.
        {"3831-60", 3831, 0x18022, punklinRecord("60"),
         {"  seg 20 0 20 -300 s1", "  seg 20 -300 0 -300 s1", "  seg 5 0 5 -300 s1",
          "  seg 15 0 15 -300 s1", "  seg 0 -2.5 -10 -2.5 s1", "  seg 0 -297.5 -10 -297.5 s1",
          "  seg 20 -2.5 30 -2.5 s1", "  seg 20 -297.5 30 -297.5 s1"},
         {{R"(  seg 0 (-[\d.]+) -10 \1 s1)", 60}, {R"(  seg 20 (-[\d.]+) 30 \1 s1)", 60},
          {R"(  point -10 -[\d.]+ .*)", 60}, {R"(  point 30 -[\d.]+ .*)", 60}}},
        {"3831-99", 3831, 0x18022, punklinRecord("99"),
         {"  seg 20 0 20 -495 s1", "  seg 0 -495 0 0 s1", "  seg 0 -2.5 -10 -2.5 s1",
          "  seg 0 -492.5 -10 -492.5 s1", "  seg 20 -492.5 30 -492.5 s1"},
         {{R"(  seg 0 (-[\d.]+) -10 \1 s1)", 99}, {R"(  seg 20 (-[\d.]+) 30 \1 s1)", 99}}},
        // 3822, the schematic cabinet with leads: W = 6 strips, leads at 6i + 3.
        {"3822-99", 3822, 0x22,
         words({0, 0, 1, 0, 1, 0, 1, 0}) + field("99", 3) + field("1", 4) + Bytes(8, 0),
         {"  seg 0 0 594 0 s1", "  seg 0 -25 594 -25 s1", "  seg 594 0 594 -25 s1",
          "  seg 3 -25 3 -30 s1", "  seg 591 -25 591 -30 s1"},
         {{R"(  seg (\d+) -6 \1 -25 s1)", 98}, {R"(  seg (\d+) -25 \1 -30 s1)", 99}}},
        // 3829, the racks: a row 5n long, a wall at each 5i and the closing one at 5n.
        {"3829-99", 3829, 0x18022,
         words({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}) + field("99", 3) + field("", 12),
         {"  seg 0 0 495 0 s1", "  seg 0 5 495 5 s1", "  seg 490 0 490 5 s1",
          "  seg 495 0 495 5 s1"},
         {{R"(  seg (\d+) 0 \1 5 s1)", 100}}},
        // 3820, the channel block of -5 columns and 2 rows: no vertical line, the rows to -25.
        {"3820-minus-5", 3820, 0x180A2,
         words({1, 0, 0, 0, 0, 1, 0, 1}) + field("-5", 3) + field("2", 3) + field("1", 4),
         {"  seg 0 0 -25 0 s1", "  seg 0 -5 -25 -5 s1", "  seg 0 -10 -25 -10 s1"},
         {{R"(  seg .*)", 3}}},
        // 3803, the conversion apparatus: a rack 98 x 5 + 10 = 500 high, its local system at
        // (-4, 250), the inputs from -6 to -10 at -5 - 5i in it.
        {"3803-99", 3803, 0x8A2, kinds3803 + field("99", 3) + field("5.00", 6),
         {"  seg -10 245 -14 245 s1", "  seg -10 -245 -14 -245 s1"},
         {{R"(  seg -10 (-?\d+) -14 \1 s1)", 99}}},
        // 3813, the discrete channels: span 99 x 5, its local system at (-5, 247.5), the inputs
        // from -6 to -10 at -2.5 - 5i in it.
        {"3813-99", 3813, 0xA2, kinds3813 + field("99", 3) + field("5.00", 6) + field("", 12),
         {"  seg -11 245 -15 245 s1", "  seg -11 -245 -15 -245 s1"},
         {{R"(  seg -11 (-?\d+) -15 \1 s1)", 99}}},
        // 3314, nine emitters drawn upwards: the bar to 3 + 2.5 x 8, the last lead at t = 20.
        {"3314-9", 3314, 0x2, words({0, 1, 0, 1}) + field("9", 2) + Bytes(6, 0),
         {"  seg 5 23 5 -3 s1", "  seg 10 4 5 1.5 s1", "  seg 10 24 5 21.5 s1"},
         {{R"(  seg 10 ([\d.]+) 5 [\d.]+ s1)", 9}}},
        // 3013, 99 diodes: h = 49, the bus from -198 to 198, the outputs at 4 (i - 49).
        {"3013-99", 3013, 0x2, words({1, 0}) + field("99", 4),
         {"  seg 3 -198 3 198 s1", "  seg 3 -196 10 -196 s1", "  seg 3 196 10 196 s1"},
         {{R"(  seg 3 (-?\d+) 10 \1 s1)", 99}}},
        // 2902, a winding of -5 half circles: none, the bottom lead at -4n = 20.
        {"2902-minus-5", 2902, 0x2406, field("-5", 3) + Bytes(5, 0),
         {"  seg 0 20 5 20 s1", "  seg 5 0 0 0 s1"},
         {{R"(  seg .*)", 2}, {R"(  arc.*)", 0}}, declined},
        // 3703, a row of -3 cabinets with front service: the sides to 6n = -18, no wall.
        {"3703-minus-3", 3703, 0x18002, words({0, 1}) + field("-3", 4),
         {"  seg 0 3 -18 3 s1", "  seg 0 -3 -18 -3 s1", "  seg 0 -1.5 -18 -1.5 s1"},
         {{R"(  seg .*)", 3}}},
        // The bulb 200 high (d = 95), the kinescope of 50 (a = 25), the choke at a pitch of 100
        // (its star line 200 long).
        {"2004-200", 2004, 0x18202, field("200", 6) + sizeTail,
         {"  seg 5 -95 5 95 s1", "  seg -5 -95 -5 95 s1", "  arc 0 95 5 0 180 1 s1"}, {}},
        {"2007-50", 2007, 0x18002, field("50", 6) + sizeTail,
         {"  seg 0 25 0 -25 s1", "  seg 38 -32 38 32 s1"}, {}},
        {"2207-100", 2207, 0x402, field("100", 6) + sizeTail,
         {"  seg 200 0 200 -2 s1", "  seg 0 -20 200 -20 s1", "  seg 0 -21.5 200 -21.5 s1"}, {}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Played p = play(c.name, documentHolding(c.id, c.flags, c.record), c.scenario);
        EXPECT_EQ(p.log.find("msgbox"), std::string::npos) << p.log;
        EXPECT_EQ(p.after.substr(0, p.after.find('\n') + 1), macroLine(c.id, c.flags, c.record))
            << "the record is kept as stored";
        for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(p.after, line)) << line;
        for (const auto& [pattern, n] : c.counts)
            EXPECT_EQ(linesMatching(p.after, pattern), n) << pattern << "\n" << p.after;
    }
}

// A record that would be unsafe to draw is refused as one of another size is: message 20033,
// nothing drawn, and the placed symbol stays in the document as it was.
TEST(StoredRecords, ARecordUnsafeToDrawIsRefusedWith20033AndTheDocumentStaysAsItWas) {
    Bytes gate(70, 0);
    const std::int32_t nine = 9;
    std::memcpy(gate.data() + 32, &nine, sizeof nine);  // inputs past the eight pin texts
    gate[67] = '1';                                     // the sign
    const struct {
        const char* name;
        std::int32_t id;
        std::uint32_t flags;
        Bytes record;
    } cases[] = {
        {"a laying mark without its zero", 3721, 0x118002, Bytes(16, 'x')},
        {"a gate of 9 inputs, past its pin texts", 1405, 0xA3, gate},
        {"a sliding contact of 4e9 surfaces", 2617, 0x2, skolzRecord(2, 4000000000u, 6.0)},
        {"a motor winding of 5 half circles, past its chooser's buttons", 2304, 0x6, words({5})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Played p =
            play("refused-" + std::to_string(&c - cases), documentHolding(c.id, c.flags, c.record),
                 "open doc.lim\nedit 1\nanswer ok\nsave out.lim\n");
        EXPECT_NE(p.log.find(kWrongRecordBox), std::string::npos) << p.log;
        EXPECT_EQ(p.log.find("process: cursor"), std::string::npos) << "nothing to place";
        EXPECT_EQ(p.after, p.before);
        EXPECT_EQ(p.after, macroLine(c.id, c.flags, c.record) + "  seg 0 0 1 1 s1\n");
    }
}

// Edited with its dialog from the placement window, a symbol whose chooser number no button
// gives opens its chooser, and the button the person presses is stored and drawn; a parameter
// dialog opens with the stored values, which its validators then ask the person to mend.
TEST(StoredRecords, AnEditOpensTheDialogAndThePersonsChoiceReplacesTheStoredValue) {
    const Played chooser =
        play("edit-chooser", documentHolding(3720, 0x118012, words({99})),
             "open doc.lim\nedit 1\nwindow 2 6650\ndialog 12019\npress 9903\nfix 0 0\n"
             "save out.lim\n");
    EXPECT_NE(chooser.log.find("dialog: open 12019"), std::string::npos) << chooser.log;
    EXPECT_EQ(chooser.after, macroLine(3720, 0x118012, words({3})) +
                                 "  seg 0 0 2 0 s7\n"
                                 "  seg 6 0 8 0 s7\n"
                                 "  seg 2 -2 6 2 s7\n"
                                 "  point 8 0 s0 l250 hp 0 3 \"\" \"\" \"\"\n"
                                 "  point 0 0 s0 l250 hp 0 3 \"\" \"\" \"\"\n");

    // The stored count 0 is shown: OK meets the range of 1 to 20 until the person types 2.
    const Played parameter =
        play("edit-parameter", documentHolding(3826, 0x180A2, profoporRecord("0", "3")),
             "open doc.lim\nedit 1\nwindow 2 6650\ndialog 12375\nok\nanswer ok\nedit 9920 2\n"
             "ok\nfix 0 0\nsave out.lim\n");
    EXPECT_NE(parameter.log.find("от 1 до 20"), std::string::npos) << parameter.log;
    const Bytes two = profoporRecord("2", "3");
    EXPECT_EQ(parameter.after.substr(0, parameter.after.find('\n') + 1),
              macroLine(3826, 0x180A2 | 0x200, two))
        << "the count typed, and the flags bit of variant 0 that the dialog's rule sets";
}

// An edit opens the dialog with the count the record holds, though it lies past the dialog's
// range: the edit shows it, the validator asks for one within the range when OK is pressed, and
// Cancel leaves the document as it was; a count typed within the range is stored and drawn.
TEST(StoredRecords, AnEditShowsAStoredCountPastTheRangeAndTheValidatorAsksForOneWithin) {
    const Played cancelled =
        play("edit-3826-99", documentHolding(3826, 0x180A2, profoporRecord("99", "2")),
             "open doc.lim\nedit 1\nwindow 2 6650\ndialog 12375\npicture dialog d.svg\nok\n"
             "answer ok\ncancel\nsave out.lim\n");
    EXPECT_NE(cancelled.log.find("от 1 до 20"), std::string::npos) << cancelled.log;
    EXPECT_EQ(cancelled.after, cancelled.before);
    std::ifstream picture(plat::fs::limborHome() / "edit-3826-99" / "out" / "d.svg");
    const std::string svg((std::istreambuf_iterator<char>(picture)),
                          std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find(">99<"), std::string::npos) << "the stored count in edit 9920";

    const Played typed =
        play("edit-3831-99", documentHolding(3831, 0x18022, punklinRecord("99")),
             "open doc.lim\nedit 1\nwindow 2 6650\ndialog 12380\nok\nanswer ok\nedit 9920 50\n"
             "ok\nfix 0 0\nsave out.lim\n");
    EXPECT_NE(typed.log.find("от 1 до 50"), std::string::npos) << typed.log;
    const Bytes fifty = punklinRecord("50");
    EXPECT_EQ(typed.after.substr(0, typed.after.find('\n') + 1),
              macroLine(3831, 0x18022 | 0x80, fifty))
        << "the count typed, and the flags bit of the blocks that the dialog's rule sets";
    EXPECT_EQ(linesMatching(typed.after, R"(  seg 0 (-[\d.]+) -10 \1 s1)"), 50);
    EXPECT_TRUE(hasLine(typed.after, "  seg 0 -247.5 -10 -247.5 s1"));
}

}  // namespace
