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
#include <string>
#include <vector>

#include "fs/fs.h"
#include "run_program.h"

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

}  // namespace
