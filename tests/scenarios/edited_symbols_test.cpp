// What a placed symbol carries through its edit, played through the host program: the objects
// joined into it after it was placed (a mechanical link included into a contact, a function mark
// or a housing joined into the symbol) come back inside the redrawn symbol, moved, turned and
// mirrored as it is; a symbol joined into a group with another comes back into that group; an
// edit given up leaves the document byte for byte as it was; and a contactor's mark keeps the
// side of its half circle as it stands, whichever form its flags word was stored in, and the
// journal says when an edit turns it over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class EditedSymbol : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::ownDataDrive();
        dir_ = fs::path(getenv("LIMBOR_HOME")) / "edited";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    // Plays `scenario`; its `save` lines write into the output folder.
    void play(const std::string& scenario) {
        fs::remove_all(dir_ / "out");
        const fs::path file = dir_ / "e.scn";
        std::ofstream(file) << scenario << "window 1 close\n";
        const auto r = testsupport::runProgramApart(
            "limbor", {"run", file.string(), "--out", (dir_ / "out").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
        EXPECT_EQ(r.out.find("unanswered"), std::string::npos) << r.out;
        journal_ = r.out;
    }

    // The journal's lines of the last play that say an edit turned a symbol over.
    Lines turnedOver() const {
        Lines out;
        std::istringstream in(journal_);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("host: the edit drew object ", 0) == 0 &&
                line.find(" turned over from object ") != std::string::npos)
                out.push_back(line);
        return out;
    }

    // A saved document as `limbor dump` shows it, one line each.
    Lines dump(const std::string& name) const { return dumpFile(dir_ / "out" / name); }
    Lines dumpFile(const fs::path& file) const {
        const auto r = testsupport::runProgram("limbor", {"dump", file.string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        Lines out;
        std::istringstream in(r.output);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    std::string bytes(const std::string& name) const {
        std::ifstream in(dir_ / "out" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    std::string journal_;
};

std::size_t indentOf(const std::string& line) {
    return line.find_first_not_of(' ');
}

// The lines of each object of the drawing whose line begins with `head` (after its indent) at
// `indent`, with everything it holds, the indent taken off, in the order of the drawing.
std::vector<Lines> objectsAt(const Lines& doc, const std::string& head, std::size_t indent = 0) {
    std::vector<Lines> found;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        if (indentOf(doc[i]) != indent || doc[i].compare(indent, head.size(), head) != 0) continue;
        Lines out{doc[i].substr(indent)};
        for (std::size_t j = i + 1; j < doc.size() && indentOf(doc[j]) > indent; ++j)
            out.push_back(doc[j].substr(indent));
        found.push_back(out);
    }
    return found;
}

// The first of them; empty when there is none.
Lines objectAt(const Lines& doc, const std::string& head, std::size_t indent = 0) {
    const std::vector<Lines> found = objectsAt(doc, head, indent);
    return found.empty() ? Lines{} : found[0];
}

// The object that `object` (as objectAt gives it) holds directly whose line begins with `head`.
Lines within(const Lines& object, const std::string& head) {
    return objectAt(object, head, 2);
}

// The symbols below are placed in a cycle, the next copy given up with Escape.
//
// A contact (open, pointing right) at (0, 0) and a relay coil at (0, 40) with the mechanical
// link drawn from the contact's blade to the coil, included into the contact.
constexpr const char* kLinkIncluded =
    "menu 1\n"
    "window 1 2600\nwindow 2600 2601\ndialog 11200\npress 9901\nfix 0 0\nescape\n"
    "window 1 2100\nwindow 2100 2101\nfix 0 40\nescape\n"
    "window 2600 2623\ndialog 11216\nradio 9972\nradio 9974\ncheck 9951 on\ncheck 9952 on\nok\n"
    "fix 7.5 1.7\nfix 7.5 40\n";
// The contact at (0, 0) with the mark of a contactor placed by hand on it and joined into it.
constexpr const char* kMarkJoined =
    "menu 1\n"
    "window 1 2600\nwindow 2600 2601\ndialog 11200\npress 9901\nfix 0 0\nescape\n"
    "window 1 2700\nwindow 2700 2704\ndialog 11205\nok\nfix 0 0\nfix 7 1.5\nescape\n";
// A diode at (0, 0) with a housing placed by hand over it and joined into it.
constexpr const char* kHousingJoined =
    "menu 1\n"
    "window 1 3000\nwindow 3000 3001\nfix 0 0\nescape\n"
    "window 3000 3012\ndialog 10650\ncheck 9951 on\nok\nfix 0 0\nfix 5 0\n";
// A diode at (0, 0) with its housing fitted onto it by pointing: the two are joined into a
// group.
constexpr const char* kHousingFitted =
    "menu 1\n"
    "window 1 3000\nwindow 3000 3001\nfix 0 0\nescape\n"
    "window 3000 3012\ndialog 10650\nok\nfix 1 0\n";

struct Joined {
    const char* what;
    const char* setup;
    const char* outer;   // the head of the top-level object that holds what was joined
    const char* joined;  // the head of what was joined, inside it
    const char* dialog;  // the answer to the edited symbol's dialog, nullptr: it has none
};

// Each symbol is edited where the person points at it, at (1, 0).
const Joined kJoined[] = {
    {"a link included into the contact", kLinkIncluded, "macro 1 id 2601", "macro 1 id 2623",
     "press 9901\n"},
    {"a mark joined into the contact", kMarkJoined, "macro 1 id 2601", "macro 1 id 2704",
     "press 9901\n"},
    {"a housing joined into the diode", kHousingJoined, "macro 1 id 3001", "macro 1 id 3012",
     nullptr},
    {"a diode in a group with its housing", kHousingFitted, "macro 0", "macro 1 id 3001", nullptr},
};

TEST_F(EditedSymbol, WhatWasJoinedIntoASymbolComesBackInsideTheRedrawnSymbolWhereItWas) {
    // The symbol is edited where the person points at it and fixed where it was: redrawn
    // without its dialog, and, where it has one, with the dialog brought back from the placement
    // window (a pass of its own).
    for (const Joined& c : kJoined)
        for (const bool dialog : {false, true}) {
            if (dialog && !c.dialog) continue;
            SCOPED_TRACE(std::string(c.what) + (dialog ? ", with its dialog" : ", redrawn"));
            const std::string edit = std::string("edit at 1 0\n") +
                                     (dialog ? std::string("window 2 6650\n") + c.dialog : "") +
                                     "fix 0 0\n";
            play(std::string(c.setup) + "save before.lim\n" + edit + "save after.lim\n");
            const Lines before = objectAt(dump("before.lim"), c.outer);
            const Lines after = objectAt(dump("after.lim"), c.outer);
            ASSERT_FALSE(within(before, c.joined).empty()) << ::testing::PrintToString(before);
            // The redrawn symbol holds the same drawing, hot points and joined object as before.
            EXPECT_EQ(after, before) << ::testing::PrintToString(dump("after.lim"));
        }
}

// A transistor at (0, 0) with the mark of a contactor placed by hand beside it, above its axis,
// and joined into it.
constexpr const char* kMarkBesideTransistor =
    "menu 1\n"
    "window 1 3300\nwindow 3300 3301\nfix 0 0\nescape\n"
    "window 1 2700\nwindow 2700 2704\ndialog 11205\nok\nfix 0 5\nfix 5 2\nescape\n";

TEST_F(EditedSymbol, WhatWasJoinedIntoASymbolMovesTurnsAndMirrorsWithTheRedrawnSymbol) {
    const char* const linkHead =
        "macro 1 id 2623 flags 0x1981fa rec "
        "00000000010000000000000001000000010000000100000000000000";
    const char* const markHead =
        "macro 1 id 2704 flags 0x11a017 rec 01000000000000000100000000000000";
    const struct {
        const char* how;
        const char* setup;
        const char* lines;
        const char* outer;
        Lines joined;
    } cases[] = {
        // The contact fixed 20 mm to the right and 10 mm up: the link goes along.
        {"moved",
         kLinkIncluded,
         "edit 1\nfix 20 10\n",
         "macro 1 id 2601",
         {linkHead, "  seg 26.7503 11.2972 26.75 44 s1", "  seg 28.2503 12.1632 28.25 44 s1"}},
        // The contact turned downwards by the placement window, fixed at its place.
        {"turned",
         kLinkIncluded,
         "edit 1\nwindow 2 6643\nfix 0 0\n",
         "macro 1 id 2601",
         {linkHead, "  seg 1.2972 -6.7503 34 -6.75 s1", "  seg 2.1632 -8.2503 34 -8.25 s1"}},
        // The transistor mirrored about its axis by the placement window: the mark goes to the
        // other side, its half circle opening the other way.
        {"mirrored",
         kMarkBesideTransistor,
         "edit at 2 0\nwindow 2 6640\nfix 0 0\n",
         "macro 1 id 3301",
         {markHead, "  arcp 11.5 -5 1 10.5 -5 12.5 -5 -1 s1",
          "  point 0 -5 s0 l250 hp 0 3 \"\" \"\" \"\""}},
        // Edited again unmirrored, it comes back.
        {"mirrored back",
         kMarkBesideTransistor,
         "edit at 2 0\nwindow 2 6640\nfix 0 0\nedit at 2 0\nfix 0 0\n",
         "macro 1 id 3301",
         {markHead, "  arcp 11.5 5 1 10.5 5 12.5 5 1 s1",
          "  point 0 5 s0 l250 hp 0 3 \"\" \"\" \"\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        play(std::string(c.setup) + c.lines + "save after.lim\n");
        const Lines outer = objectAt(dump("after.lim"), c.outer);
        EXPECT_EQ(within(outer, c.joined[0].substr(0, 15)), c.joined)
            << ::testing::PrintToString(outer);
    }
}

TEST_F(EditedSymbol, AnEditGivenUpLeavesTheDocumentAsItWas) {
    for (const Joined& c : kJoined) {
        SCOPED_TRACE(c.what);
        play(std::string(c.setup) +
             "save before.lim\nedit at 1 0\nmove 30 30\nescape\nsave after.lim\n");
        EXPECT_FALSE(bytes("before.lim").empty());
        EXPECT_EQ(bytes("after.lim"), bytes("before.lim"));
    }
}

TEST_F(EditedSymbol, AContactorsMarkIsRedrawnWithTheSideOfItsHalfCircleAsDrawn) {
    // The contactor's mark drawn onto the contact by pointing, its half circle on the side the
    // option chooses, or placed by hand; edited and fixed at its base point, the mark's joining
    // with another symbol given up.
    const std::string contact =
        "menu 1\nwindow 1 2600\nwindow 2600 2601\ndialog 11200\npress 9901\nfix 0 0\nescape\n";
    // The contact mirrored by the placement window: its blade goes down, and the automatic
    // drawing mirrors the mark with it, half circle and all.
    const std::string mirrored =
        "menu 1\nwindow 1 2600\nwindow 2600 2601\ndialog 11200\n"
        "press 9901\nwindow 2 6640\nfix 0 0\nescape\n";
    const struct {
        const char* how;
        std::string lines;
        const char* arc;
        bool mirroredContact = false;
    } cases[] = {
        {"pointed",
         "window 1 2700\nwindow 2700 2719\ndialog 11208\nradio 9974\n"
         "check 9955 off\nok\nfix 7.5 1\n",
         "  arcp 11.5 0 1 10.5 0 12.5 0 -1 s1"},
        {"pointed, mirrored",
         "window 1 2700\nwindow 2700 2719\ndialog 11208\nradio 9974\n"
         "check 9953 on\ncheck 9955 off\nok\nfix 7.5 1\n",
         "  arcp 11.5 0 1 10.5 0 12.5 0 1 s1"},
        {"by hand", "window 1 2700\nwindow 2700 2704\ndialog 11205\nok\nfix 0 -10\nescape\n",
         "  arcp 11.5 -10 1 10.5 -10 12.5 -10 1 s1"},
        {"pointed onto a mirrored contact",
         "window 1 2700\nwindow 2700 2719\ndialog 11208\nradio 9974\n"
         "check 9955 off\nok\nfix 7.5 -1\n",
         "  arcp 11.5 0 1 10.5 0 12.5 0 1 s1", true},
        {"pointed, mirrored, onto a mirrored contact",
         "window 1 2700\nwindow 2700 2719\ndialog 11208\nradio 9974\n"
         "check 9953 on\ncheck 9955 off\nok\nfix 7.5 -1\n",
         "  arcp 11.5 0 1 10.5 0 12.5 0 -1 s1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string at = std::string(c.how) == "by hand" ? "0 -10" : "0 0";
        play((c.mirroredContact ? mirrored : contact) + c.lines + "save before.lim\nedit 2\nfix " +
             at + "\nescape\nsave after.lim\n");
        const Lines before = objectAt(dump("before.lim"), "macro 1 id 2704");
        ASSERT_GE(before.size(), 2u);
        EXPECT_EQ(before[1], c.arc);
        EXPECT_EQ(objectAt(dump("after.lim"), "macro 1 id 2704")[1], c.arc);
        EXPECT_EQ(turnedOver(), Lines{}) << journal_;
    }
}

// A document written before a contactor's mark kept the side of its half circle in its flags word
// (tests/scenarios/data/older-contactor-marks.lim): each mark, edited and fixed at its base point,
// draws its half circle the way the document shows it.
TEST_F(EditedSymbol, AContactorsMarkOfAnOlderDocumentKeepsTheSideOfItsHalfCircle) {
    fs::copy_file(fs::path(ORVW_SOURCE_DIR) / "tests/scenarios/data/older-contactor-marks.lim",
                  dir_ / "older.lim");
    const struct {
        int symbol;  // the mark's number among the document's symbols
        const char* at;
        const char* arc;
    } cases[] = {
        {4, "0 0", "  arcp 11.5 0 1 10.5 0 12.5 0 -1 s1"},
        {5, "0 -40", "  arcp 11.5 -40 1 10.5 -40 12.5 -40 1 s1"},
        {6, "0 -20", "  arcp 11.5 -20 1 10.5 -20 12.5 -20 1 s1"},
    };
    const auto arcsOf = [](const Lines& doc) {
        Lines arcs;
        for (const std::string& line : doc)
            if (line.find("arcp") != std::string::npos) arcs.push_back(line);
        return arcs;
    };
    const Lines stored = arcsOf(dumpFile(dir_ / "older.lim"));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mark " << c.symbol);
        ASSERT_NE(std::find(stored.begin(), stored.end(), c.arc), stored.end());
        play("open older.lim\nmenu 1\nedit " + std::to_string(c.symbol) + "\nfix " + c.at +
             "\nescape\nsave after.lim\n");
        // The edited mark as the document showed it, the others as they were.
        Lines after = arcsOf(dump("after.lim"));
        std::sort(after.begin(), after.end());
        Lines expected = stored;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(after, expected);
    }
    // The clockwise one carries its side in its flags word from then on: edited again, it keeps
    // it.
    play(
        "open older.lim\nmenu 1\nedit 4\nfix 0 0\nescape\nedit 4\nfix 0 0\nescape\n"
        "save after.lim\n");
    const Lines mark = objectAt(dump("after.lim"), "macro 1 id 2704 flags 0x51a017");
    ASSERT_GE(mark.size(), 2u);
    EXPECT_EQ(mark[1], "  arcp 11.5 0 1 10.5 0 12.5 0 -1 s1");
}

// Two documents with the same three contactor marks: as documents written before a mark kept
// the side of its half circle store them (tests/scenarios/data/older-contactor-marks.lim, no bit
// 0x400000), and as this library stored them while the bit said only how the automatic drawing
// drew the half circle before it mirrored the mark with its contact
// (tests/scenarios/data/contactor-marks-with-their-bit.lim: the mark on the mirrored contact has
// the bit although its half circle stands counter-clockwise). Each form of one picture edits to
// that picture, and the stored mark then carries the bit exactly where the half circle stands
// clockwise. An edit that mirrors a mark about its own line turns it over, and the journal says
// so.
TEST_F(EditedSymbol, BothFormsOfAContactorsMarkEditToThePictureItShows) {
    const struct {
        int symbol;  // the mark's number among the document's symbols
        const char* at;
        const char* arc;
        const char* flags;  // the edited mark's head
    } marks[] = {
        {4, "0 0", "  arcp 11.5 0 1 10.5 0 12.5 0 -1 s1", "macro 1 id 2704 flags 0x51a017 "},
        {5, "0 -40", "  arcp 11.5 -40 1 10.5 -40 12.5 -40 1 s1", "macro 1 id 2704 flags 0x11a017 "},
        {6, "0 -20", "  arcp 11.5 -20 1 10.5 -20 12.5 -20 1 s1", "macro 1 id 2704 flags 0x11a017 "},
    };
    const auto markAt = [](const Lines& doc, const std::string& arc) {
        for (const Lines& m : objectsAt(doc, "macro 1 id 2704"))
            if (m.size() >= 2 && m[1].substr(0, 20) == arc.substr(0, 20)) return m;
        return Lines{};
    };
    for (const char* document : {"older-contactor-marks.lim", "contactor-marks-with-their-bit.lim"})
        for (const auto& c : marks) {
            SCOPED_TRACE(testing::Message() << document << ", mark " << c.symbol);
            fs::remove(dir_ / "marks.lim");
            fs::copy_file(fs::path(ORVW_SOURCE_DIR) / "tests/scenarios/data" / document,
                          dir_ / "marks.lim");
            play("open marks.lim\nmenu 1\nedit " + std::to_string(c.symbol) + "\nfix " + c.at +
                 "\nescape\nsave after.lim\n");
            const Lines mark = markAt(dump("after.lim"), c.arc);
            ASSERT_GE(mark.size(), 2u) << ::testing::PrintToString(dump("after.lim"));
            EXPECT_EQ(mark[1], c.arc);
            EXPECT_EQ(mark[0].rfind(c.flags, 0), 0u) << mark[0];
            EXPECT_EQ(turnedOver(), Lines{}) << journal_;
        }
    // The mark on the mirrored contact, edited and mirrored about its line by the placement
    // window: its half circle goes to the other side, and the journal tells.
    fs::remove(dir_ / "marks.lim");
    fs::copy_file(
        fs::path(ORVW_SOURCE_DIR) / "tests/scenarios/data/contactor-marks-with-their-bit.lim",
        dir_ / "marks.lim");
    play("open marks.lim\nmenu 1\nedit 5\nwindow 2 6640\nfix 0 -40\nescape\nsave after.lim\n");
    EXPECT_EQ(markAt(dump("after.lim"), "  arcp 11.5 -40 1 10.5 -40 12.5 -40 -1 s1")[1],
              "  arcp 11.5 -40 1 10.5 -40 12.5 -40 -1 s1");
    const Lines said = turnedOver();
    ASSERT_EQ(said.size(), 1u) << journal_;
    EXPECT_NE(said[0].find(": its arc about 11.5 -40 runs the other way round between the same "
                           "ends"),
              std::string::npos)
        << said[0];
}

}  // namespace
