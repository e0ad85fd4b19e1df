// The person points at the drawing: `select at` and `edit at` take the library symbol under the
// point as a click does, a symbol joined into a group with others too (a transistor with its
// housing fitted); the counted forms count those as well and keep their numbers through an
// edit, and the listing of what waits gives each a point that takes it; a mechanical link takes
// a contact joined into a group with its pusher where the person points at it; the host's own
// texts and lines are changed and erased where the person points.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "journal_lines.h"
#include "run_program.h"
#include "std_regex.h"

namespace {

namespace fs = std::filesystem;

class Pointing : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::ownDataDrive();
        dir_ = fs::path(getenv("LIMBOR_HOME")) / "pointing";
        fs::create_directories(dir_);
    }

    // Plays `scenario` as p.scn; the drawing is saved as out/p.lim.
    testsupport::ProgramStreams play(const std::string& scenario, bool explain = false) {
        return testsupport::playApart(dir_ / "p.scn", scenario, explain);
    }

    // The saved drawing as `limbor dump` shows it, one line each.
    std::vector<std::string> dump() const {
        const auto r =
            testsupport::runProgram("limbor", {"dump", (dir_ / "out" / "p.lim").string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return linesOf(r.output);
    }

    static std::vector<std::string> linesOf(const std::string& text) {
        return testsupport::linesOf(text);
    }

    fs::path dir_;
};

// The transistor 3301 placed at (50, 50), its housing 3316 fitted onto it by pointing: the two
// are joined into a group, the housing's circle about (57, 50) of radius 5 around the
// transistor's lines.
constexpr const char* kTransistorInItsHousing =
    "menu 1\nwindow 1 3300\nwindow 3300 3301\nfix 50 50\nescape\n"
    "window 3300 3316\ndialog 10708\nok\nfix 51 50\nwindow 1 close\n";

TEST_F(Pointing, ATransistorInItsHousingIsSelectedWhereThePersonPointsAndMovedByAHotPoint) {
    // Pointed at its base line, the transistor is taken out of the group and shifted by its
    // first hot point to (80, 70).
    const auto r = play(std::string(kTransistorInItsHousing) +
                        "select at 55 51\nwindow 3 6731\ngrab 0\ndrag 80 70\ndrop\ndeselect\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_TRUE(testsupport::hasLine(linesOf(r.out), "host: selected object ", " of element 3301"))
        << r.out;

    // Both stay in their group; the housing stands where it was fitted, the transistor's
    // drawing and hot points moved by 30 and 20.
    const std::vector<std::string> doc = dump();
    std::vector<std::string> top;
    for (const std::string& line : doc)
        if (line.rfind(' ', 0) != 0) top.push_back(line);
    EXPECT_EQ(top, std::vector<std::string>{"macro 0"}) << ::testing::PrintToString(doc);
    const auto find = [&](const std::string& line, std::size_t from) {
        std::size_t i = from;
        while (i < doc.size() && doc[i].rfind(line, 0) != 0) ++i;
        EXPECT_LT(i, doc.size()) << line << " after line " << from << " in\n"
                                 << ::testing::PrintToString(doc);
        return i;
    };
    const std::size_t housing = find("  macro 1 id 3316 ", 0);
    EXPECT_EQ(find("    circle 57 50 5 s1", housing), housing + 1);
    EXPECT_EQ(find("    point 50 50 s0 l250 hp 0 3", housing), housing + 2);
    const std::size_t transistor = find("  macro 1 id 3301 ", 0);
    EXPECT_LT(housing, transistor);
    find("    seg 85 70 80 70 s1", transistor);
    find("    point 80 70 s0 l250 hp 1 1", transistor);
    find("    point 90 77.5 s0 l250 hp 2 1", transistor);
}

TEST_F(Pointing, APointTakesTheSymbolWhoseDrawingIsNearestAndTheCountHoldsTheGroupsSymbols) {
    struct Case {
        const char* line;
        const char* selected;  // the journal's words on what was selected, or the error
    } cases[] = {
        {"select at 55 51", "of element 3301, 3 hot points"},    // the transistor's base line
        {"select at 57 56.5", "of element 3316, 1 hot points"},  // the housing's circle
        {"select 1", "of element 3301,"},  // counted in the order they were placed
        {"select 2", "of element 3316,"},
        {"select", "of element 3316,"},  // the last placed
        {"select at 57 58", "no placed library symbol within 2 mm of 57 58"},
        {"edit at 90 90", "no placed library symbol within 2 mm of 90 90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto r = play(std::string(kTransistorInItsHousing) + c.line + "\n");
        if (std::string(c.selected).rfind("of element", 0) == 0) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_TRUE(testsupport::hasLine(linesOf(r.out), "host: selected object ", c.selected))
                << r.out;
        } else {
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_NE(r.err.find("p.scn:11: " + std::string(c.selected)), std::string::npos)
                << r.err;
        }
    }
    // What waits at the host lists both, joined in a group, and the lines that point.
    const auto r = play(kTransistorInItsHousing, true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = linesOf(r.out);
    EXPECT_TRUE(testsupport::hasLine(log, "explain:   symbol 1 \"element 3301 ",
                                     "(in a group): edit 1 | select 1"))
        << r.out;
    EXPECT_TRUE(testsupport::hasLine(log, "explain:   symbol 2 \"element 3316 ",
                                     "(in a group): edit 2 | select 2"));
    EXPECT_TRUE(testsupport::hasLine(log, "explain:   also: ",
                                     "| host change at <x> <y> <text> | host erase at <x> <y> | "
                                     "edit | select | edit at <x> <y> | select at <x> <y>"));
}

// Two open contacts, at (0, 0) and (0, -20), placed in a cycle; then the pusher of the upper one
// pointed onto its blade, joined with it into a group ("Включать в обозначение контакта" on, as
// it comes) or kept apart, or the contactor's mark drawn onto it by the automatic drawing.
constexpr const char* kTwoContacts =
    "menu 1\nwindow 1 2600\nwindow 2600 2601\ndialog 11200\npress 9901\n"
    "fix 0 0\nfix 0 -20\nescape\n";
constexpr const char* kPusherJoined = "window 2600 2622\ndialog 11215\nok\nfix 7.5 1.7\ncancel\n";
constexpr const char* kPusherApart =
    "window 2600 2622\ndialog 11215\ncheck 9952 off\nok\nfix 7.5 1.7\ncancel\n";
constexpr const char* kContactorMark =
    "window 1 2700\nwindow 2700 2719\ndialog 11208\nradio 9974\ncheck 9955 off\nok\nfix 7.5 1\n";
// The link, joining the parts and included into the first: a dashed one part by part, or a
// double line point by point (the cursor moved before each fix, as the person moves it).
constexpr const char* kLinkByParts = "window 2600 2623\ndialog 11216\ncheck 9952 on\nok\n";
constexpr const char* kLinkByPoints =
    "window 2600 2623\ndialog 11216\nradio 9972\nradio 9973\ncheck 9952 on\nok\n";

TEST_F(Pointing, AMechanicalLinkTakesAContactJoinedIntoAGroupWithItsPusher) {
    const std::string upper = "macro 1 id 2601 flags 0x40003 rec 01000000";
    const std::string lowerJoined = "macro 1 id 2601 flags 0x240003 rec 01000000";
    const std::string upperJoined = "macro 1 id 2601 flags 0x240003 rec 01000000";
    const std::string lower = "macro 1 id 2601 flags 0x40003 rec 01000000";
    const std::string dashed = "seg 7.5003 1.7302 7.5003 -18.2698 s4";
    const std::string dashedUp = "seg 7.5003 -18.2698 7.5003 1.7302 s4";
    const struct {
        const char* what;
        std::string lines;
        // The library symbols from the top (the pusher's and the mark's heads cut at their
        // element), indented as they nest, with the link's lines under it.
        std::vector<std::string> symbols;
    } cases[] = {
        {"the pusher kept apart, each contact pointed on its blade",
         std::string(kPusherApart) + kLinkByParts + "fix 7.5 1.7\nfix 7.5 -18.3\nescape\n",
         {upper, "  macro 1 id 2623", "    " + dashed, lowerJoined, "macro 1 id 2622"}},
        {"the pusher joined, each contact pointed on its blade",
         std::string(kPusherJoined) + kLinkByParts + "fix 7.5 1.7\nfix 7.5 -18.3\nescape\n",
         {lowerJoined, "macro 0", "  macro 1 id 2622", "  " + upper, "    macro 1 id 2623",
          "      " + dashed}},
        {"the pusher joined, the lower contact first, pointed on its fixed contact, the upper "
         "one on its lead",
         std::string(kPusherJoined) + kLinkByParts + "fix 13 -20\nfix 2 0\nescape\n",
         {lower, "  macro 1 id 2623", "    " + dashedUp, "macro 0", "  macro 1 id 2622",
          "  " + upperJoined}},
        {"the pusher joined, the link drawn by points from blade to blade",
         std::string(kPusherJoined) + kLinkByPoints +
             "fix 7.5 1.73\nmove 7.5 -18.27\nfix 7.5 -18.27\nescape\n",
         {lowerJoined, "macro 0", "  macro 1 id 2622", "  " + upper, "    macro 1 id 2623",
          "      seg 6.75 1.297 6.75 -18.703 s1", "      seg 8.25 2.163 8.25 -17.837 s1"}},
        {"the contactor's mark drawn onto the upper contact",
         std::string(kContactorMark) + kLinkByParts + "fix 7.5 1.7\nfix 7.5 -18.3\nescape\n",
         {upper, "  macro 1 id 2623", "    " + dashed, lowerJoined, "macro 1 id 2704"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = play(std::string(kTwoContacts) + c.lines + "window 1 close\n");
        ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
        EXPECT_EQ(r.out.find("msgbox:"), std::string::npos) << r.out;
        std::vector<std::string> symbols;
        bool inLink = false;
        for (const std::string& line : dump()) {
            const std::size_t at = line.find_first_not_of(' ');
            const std::string body = line.substr(at);
            if (body.rfind("macro", 0) == 0) {
                inLink = body.rfind("macro 1 id 2623", 0) == 0;
                const bool own = body.rfind("macro 1 id 2601", 0) == 0 || body == "macro 0";
                symbols.push_back(own ? line : line.substr(0, at + 15));
            } else if (inLink && body.rfind("seg", 0) == 0) {
                symbols.push_back(line);
            }
        }
        EXPECT_EQ(symbols, c.symbols) << ::testing::PrintToString(dump());
    }
}

TEST_F(Pointing, WhatIsDrawnOntoAContactJoinedWithItsPusherIsDrawnOntoItThere) {
    const std::string upper = "macro 1 id 2601 flags 0x40003 rec 01000000";
    const std::string lower = upper;
    const std::string pusher = "macro 1 id 2622";
    const std::string refused =
        "msgbox: [exclamation] \"Сообщение библиотеки ORV\": Это не обозначение контакта функции "
        "\"Контакт\" библиотеки ORV!\\nОтрисовка функции контакта невозможна! (ok)";
    const struct {
        const char* what;
        std::string lines;
        // The library symbols from the top, their heads cut at their element, indented as they
        // nest; and the message box the pointing shows, if any.
        std::vector<std::string> symbols;
        std::string message;
    } cases[] = {
        {"the contactor's mark pointed onto the contact's blade",
         std::string(kPusherJoined) + kContactorMark,
         {lower, "macro 0", "  " + pusher, "  " + upper, "macro 1 id 2704"},
         ""},
        {"a second pusher, joined with the join that holds the contact",
         std::string(kPusherJoined) + kPusherJoined,
         {lower, "macro 0", "  " + pusher, "  macro 0", "    " + pusher, "    " + upper},
         ""},
        {"the contactor's mark pointed at the pusher's own lines, refused as for a pusher apart",
         std::string(kPusherJoined) +
             "window 1 2700\nwindow 2700 2719\ndialog 11208\nradio 9974\ncheck 9955 off\nok\n"
             "fix 6.75 6\nanswer ok\nescape\n",
         {lower, "macro 0", "  " + pusher, "  " + upper},
         refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = play(std::string(kTwoContacts) + c.lines + "window 1 close\n");
        ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
        std::vector<std::string> messages;
        for (const std::string& line : linesOf(r.out))
            if (line.rfind("msgbox: [", 0) == 0) messages.push_back(line);
        EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.message});
        std::vector<std::string> symbols;
        for (const std::string& line : dump()) {
            const std::size_t at = line.find_first_not_of(' ');
            const std::string body = line.substr(at);
            if (body.rfind("macro", 0) != 0) continue;
            symbols.push_back(body == lower || body == "macro 0" ? line : line.substr(0, at + 15));
        }
        EXPECT_EQ(symbols, c.symbols) << ::testing::PrintToString(dump());
    }
}

// What waits at the host lists each placed symbol with a point of its drawing that picks it
// out, and `select at` that point selects that symbol and no other: the transistor and the
// housing fitted over it, a contact, and of two resistors placed on one spot the one drawn
// later; the one under it, which no point of its drawing picks out, is listed without one.
TEST_F(Pointing, TheListingGivesEachSymbolAPointThatSelectsIt) {
    const std::string placed = std::string(kTransistorInItsHousing) +
                               "element 2601\npress 9901\nfix 175 105\nescape\n"
                               "element 2501\nfix 0 20\nfix 0 20\nescape\n";
    const auto listed = play(placed, true);
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    struct Listed {
        std::string element, at;
    };
    std::map<int, Listed> symbols;  // as the last listing gives them
    const std::regex line(
        R"(explain:   symbol (\d+) "element (\d+) [^"]*"( at ([-0-9.]+ [-0-9.]+))?.*)");
    for (const std::string& l : linesOf(listed.out)) {
        std::smatch m;
        if (std::regex_match(l, m, line)) symbols[std::stoi(m[1])] = {m[2], m[4]};
    }
    const struct {
        int number;
        const char* element;
        bool pointed;
    } cases[] = {{1, "3301", true},
                 {2, "3316", true},
                 {3, "2601", true},
                 {4, "2501", false},
                 {5, "2501", true}};
    ASSERT_EQ(symbols.size(), std::size(cases)) << listed.out;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const Listed& s = symbols[c.number];
        EXPECT_EQ(s.element, c.element);
        EXPECT_EQ(!s.at.empty(), c.pointed) << s.at;
        if (s.at.empty()) continue;
        const auto r = play(placed + "select at " + s.at + "\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> log = linesOf(r.out);
        EXPECT_TRUE(testsupport::hasLine(log, "host: selected object ",
                                         " of element " + std::string(c.element)))
            << r.out;
        // The one selected is the symbol of that number.
        const auto again = play(placed + "select " + std::to_string(c.number) + "\n");
        std::string selectedAt, selectedByNumber;
        for (const std::string& l : log)
            if (l.rfind("host: selected object ", 0) == 0) selectedAt = l;
        for (const std::string& l : linesOf(again.out))
            if (l.rfind("host: selected object ", 0) == 0) selectedByNumber = l;
        EXPECT_EQ(selectedAt, selectedByNumber);
    }
    // The contact's point lies on its first line, the lead from its hinge to its base point.
    EXPECT_EQ(symbols[3].at, "177.25 105");
}

TEST_F(Pointing, AnEditedSymbolKeepsItsNumberAndIsEditedWherePointedAt) {
    // Two resistors, at (0, 0) and (0, 20). The first is edited twice by its number, moved
    // each time; then the one pointed at, the second, is moved too.
    const auto r = play(
        "menu 1\nwindow 1 2500\nwindow 2500 2501\nfix 0 0\nfix 0 20\nescape\n"
        "edit 1\nfix 40 0\nedit 1\nfix 80 0\nedit at 10 20\nfix 0 40\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    std::vector<std::string> points;
    for (const std::string& line : dump())
        if (line.find(" hp 1 ") != std::string::npos) points.push_back(line);
    EXPECT_EQ(points, (std::vector<std::string>{"  point 80 0 s0 l250 hp 1 1 \"\" \"\" \"\"",
                                                "  point 0 40 s0 l250 hp 1 1 \"\" \"\" \"\""}));
}

TEST_F(Pointing, TheHostsOwnTextsAndLinesAreChangedAndErasedWhereThePersonPoints) {
    // A value label beside a wire, a second wire; the label corrected, the first wire erased.
    const auto r = play(
        "host text 10 10 3.5 R1 10k\nhost line 0 0 20 0\nhost line 0 -10 20 -10\n"
        "host change at 11 11 R1 22 кОм\nhost erase at 5 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(dump(), (std::vector<std::string>{"text 10 10 0 3.5 1 0 t0 \"R1 22 кОм\"",
                                                "seg 0 -10 20 -10 s1"}));
    const std::vector<std::string> log = linesOf(r.out);
    EXPECT_TRUE(testsupport::hasLine(log, "host: changed text \"R1 10k\" to \"R1 22 кОм\"", ""));
    EXPECT_TRUE(testsupport::hasLine(log, "host: erased line 0 0 20 0", ""));

    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"host change at 30 30 X", "no host text within 2 mm of 30 30"},
        {"host change at 5 0 X", "no host text within 2 mm of 5 0"},  // a line is no text
        {"host erase at 5 5", "no host text or line within 2 mm of 5 5"},
        {"host change at 11 11", "expected host change at <x> <y> <text>"},
        {"host erase at 11 11 now", "expected host erase at <x> <y>"},
        {"host erase 11 11", "expected host erase at <x> <y>"},
        {"host change at 11 x R2", "expected host change at <x> <y> <text>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto bad =
            play("host text 10 10 3.5 R1 10k\nhost line 0 0 20 0\n" + std::string(c.line) + "\n");
        EXPECT_EQ(bad.exitCode, 1);
        EXPECT_NE(bad.err.find("p.scn:3: `" + std::string(c.line) + "`: " + c.error),
                  std::string::npos)
            << bad.err;
    }
}

}  // namespace
