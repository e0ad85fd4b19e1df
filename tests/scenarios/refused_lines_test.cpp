// A line that names a control or a button that is not there, is disabled or hidden, or is of
// another kind ends the play at the line, as a line that does not fit does: exit status 1, the
// file and the line, and the listing of what waits. A scenario that means to show a refusal
// says so (`expect refused <line>`, `expect disabled <id>`), and an expectation that does not
// hold ends the play too. What an edit's filter drops as it is typed is no refusal: the rest of
// the text goes in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "journal_lines.h"
#include "run_program.h"
#include "shipped_data.h"

namespace {

namespace fs = std::filesystem;

class RefusedLines : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::ownDataDrive();
        dir_ = fs::path(getenv("LIMBOR_HOME")) / "refused";
        fs::create_directories(dir_);
    }

    testsupport::ProgramStreams run(const std::string& scenario, bool explain = false) {
        return testsupport::playApart(dir_ / "s.scn", scenario, explain);
    }

    std::string dump() const {
        return testsupport::runProgram("limbor", {"dump", (dir_ / "out" / "s.lim").string()})
            .output;
    }

    fs::path dir_;
};

// The connector table's editor (element 3526) opens with OK and "Удал. Все" greyed; the
// resistor chooser of 2502 has no OK; the dialog of 3803 holds radio buttons from 9971; page
// 6121 of the settings sheet (tab 5) hides its radio buttons 6037 to 6039; the library window's
// system menu shows "Восстановить" greyed.
struct RefusalCase {
    const char* what;
    const char* scenario;
    int line;              // the line refused
    const char* refused;   // the line as written, and why it is refused
    const char* waiting;   // the listing's heading, on the next line
    const char* notTaken;  // a journal line of what follows, which is not played
};

constexpr const char* kSystemMenu =
    "pop-up menu [61728 \"&Восстановить\", 61456 \"&Переместить\", 61472 \"&Свернуть\", 61536 "
    "\"&Закрыть\\tAlt+F4\"] waits";

const RefusalCase kRefusals[] = {
    {"a control the dialog lacks", "element 3803\nedit 9999 5\ncheck 9971 on\nok\nfix 0 0\n", 2,
     "`edit 9999 5` is refused: no such control", "dialog 12352 \"Аппараты преобразования\" waits",
     "process: fix 0 0"},
    {"a control of another kind", "element 3803\ncheck 9971 on\nok\nfix 0 0\n", 2,
     "`check 9971 on` is refused: not a check box",
     "dialog 12352 \"Аппараты преобразования\" waits", "process: fix 0 0"},
    {"OK while it is greyed", "element 3526\nok\nfix 0 0\n", 2, "`ok` is refused: control disabled",
     "dialog 10915 \"Таблица разъема\" waits", "process: fix 0 0"},
    {"a press on a disabled button", "element 3526\npress 9909\npress 9905\n", 2,
     "`press 9909` is refused: control disabled", "dialog 10915 \"Таблица разъема\" waits",
     "dialog: 10915 press 9905"},
    {"OK on a dialog without one", "element 2502\nok\nfix 0 0\n", 2,
     "`ok` is refused: no such control", "dialog 10501 \"Резистор с указанием мощности\" waits",
     "process: fix 0 0"},
    {"a hidden control", "menu 1\nwindow 1 32803\nselect 12320 5\nradio 6037\nok\n", 4,
     "`radio 6037` is refused: control hidden", "dialog 6121 \"Параметры библиотеки ORV\" waits",
     "sheet: press 1"},
    {"a state the check box lacks", "element 3526\ncheck 9951 grey\npress 9905\n", 2,
     "`check 9951 grey` is refused: not a three-state check box",
     "dialog 10915 \"Таблица разъема\" waits", "dialog: 10915 press 9905"},
    {"a click on a button", "element 3526\nclick 9905 0\npress 9905\n", 2,
     "`click 9905 0` is refused: not a list", "dialog 10915 \"Таблица разъема\" waits",
     "dialog: 10915 press 9905"},
    {"a button the catalogue window lacks", "menu 1\nwindow 1 2500\nwindow 2500 12345\nsvg a.svg\n",
     3, "`window 2500 12345` is refused: no button 12345 on the catalogue window (window 2500)",
     "host waits", "host: drawing written to"},
    {"a right click on a button the library window lacks",
     "menu 1\nwindow 1 rclick 12345\nsvg a.svg\n", 2,
     "`window 1 rclick 12345` is refused: no button 12345 on the library window (window 1)",
     "host waits", "host: drawing written to"},
    {"a button the placement window lacks",
     "element 2513\nedit 9920 1\nok\nwindow 2 12345\n"
     "fix 10 10\n",
     4, "`window 2 12345` is refused: no button 12345 on the placement window (window 2)",
     "cursor \"Укажите базовую точку обозначения\" waits", "process: fix 10 10"},
    // Typing of which the edit takes nothing does nothing a person could see: the digits-only
    // edit of the connector table's parts, the push-button station's structure edit, which
    // admits "0", "$", "_" and line breaks, and the parts' up-down, which takes digits.
    {"a digits-only edit that takes none of the text", "element 3526\nedit 9920 x\npress 9905\n", 2,
     "`edit 9920 x` is refused: input not accepted", "dialog 10915 \"Таблица разъема\" waits",
     "dialog: 10915 press 9905"},
    {"an edit whose filter takes none of the text",
     "element 3714\nradio 9976\nedit 9920 abc\nok\nfix 0 0\n", 3,
     "`edit 9920 abc` is refused: input not accepted", "dialog 12013 \"Пост кнопочный\" waits",
     "process: fix 0 0"},
    {"an up-down that takes none of the text", "element 3526\nedit 9965 abc\npress 9905\n", 2,
     "`edit 9965 abc` is refused: input not accepted", "dialog 10915 \"Таблица разъема\" waits",
     "dialog: 10915 press 9905"},
    // The library window's system menu, opened on its caption, has "Восстановить" greyed.
    {"a pop-up menu's item that is not there", "menu 1\nwindow 1 rclick\npopup 99999\nsvg a.svg\n",
     3, "`popup 99999` is refused: no such item", kSystemMenu, "host: drawing written to"},
    {"a pop-up menu's item that is greyed", "menu 1\nwindow 1 rclick\npopup 61728\nsvg a.svg\n", 3,
     "`popup 61728` is refused: item disabled", kSystemMenu, "host: drawing written to"},
    // The host's menu and element commands: what the library's menu and its catalogues hold.
    {"a command the library's menu lacks", "menu 99\nsvg a.svg\n", 1,
     "`menu 99` is refused: the library's menu has no command 99", "host waits",
     "host: drawing written to"},
    {"an element no catalogue holds", "element 99999\nsvg a.svg\n", 1,
     "`element 99999` is refused: no catalogue of the library holds element 99999", "host waits",
     "host: drawing written to"},
    {"an element id mistyped", "element 38033\nsvg a.svg\n", 1,
     "`element 38033` is refused: no catalogue of the library holds element 38033", "host waits",
     "host: drawing written to"},
    {"a catalogue's id, which is no element", "element 2500\nsvg a.svg\n", 1,
     "`element 2500` is refused: no catalogue of the library holds element 2500", "host waits",
     "host: drawing written to"},
    {"an element that no catalogue window shows", "element 1409\nsvg a.svg\n", 1,
     "`element 1409` is refused: no catalogue of the library holds element 1409", "host waits",
     "host: drawing written to"},
    // An angle where the process asks for a point alone: the resistor placed while the angle
    // entry is off (as it is at first), the housing fitted by pointing at a transistor.
    {"a fix with an angle while the angle entry is off",
     "element 2513\nedit 9920 1\nok\nfix 10 10 45\nfix 10 10\nsvg a.svg\n", 4,
     "`fix 10 10 45` is refused: the process takes no angle",
     "cursor \"Укажите базовую точку обозначения\" waits", "host: drawing written to"},
    {"a fix with an angle where a placed symbol is pointed at",
     "element 3316\nok\nfix 50 50 30\nescape\nsvg a.svg\n", 3,
     "`fix 50 50 30` is refused: the process takes no angle",
     "cursor \"Укажите обозначение транзистора для отрисовки корпуса\" waits",
     "host: drawing written to"},
    // The hot-point window beside a selected symbol has no close box and no system menu.
    {"a close of a window without a close box",
     "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nescape\nselect 1\nwindow 3 close\n"
     "svg a.svg\n",
     7, "`window 3 close` is refused: the hot-point window (window 3) has no close box",
     "host waits", "host: drawing written to"},
    // A line for a window that is not open or not shown waits for it as long as the host waits
    // for the library, at a cursor as at the host's loop: the placement window stays hidden
    // while the base point is moved, until the new one is fixed, and a new document closes the
    // hot-point window of the symbol selected in the one before.
    {"a window that is not open while a placement runs",
     "element 2513\nedit 9920 1\nok\nwindow 7777 1\nfix 10 10\n", 4,
     "`window 7777 1` is refused: no library window with id 7777 is open after 5000 ms of the "
     "clock, the most the host waits for it",
     "cursor \"Укажите базовую точку обозначения\" waits", "process: fix 10 10"},
    {"the placement window while the base point is moved",
     "element 2513\nedit 9920 1\nok\nwindow 2 6067\nwindow 2 6640\nfix 10 10\n", 5,
     "`window 2 6640` is refused: the placement window (window 2) is not shown after 5000 ms of "
     "the clock, the most the host waits for it",
     "cursor \"Укажите новую базовую точку обозначения\" waits", "process: fix 10 10"},
    {"the hot-point window after a new document",
     "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nescape\nselect 1\nnew\n"
     "window 3 6732\nsvg a.svg\n",
     8,
     "`window 3 6732` is refused: no library window with id 3 is open after 5000 ms of the "
     "clock, the most the host waits for it",
     "host waits", "host: drawing written to"},
};

TEST_F(RefusedLines, ARefusedLineEndsThePlayWithItsLineAndWhatWaits) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.what);
        const auto r = run(c.scenario);
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        const std::string where = "s.scn:" + std::to_string(c.line) + ": ";
        const std::string error = where + c.refused + "\n" + c.waiting + "\n";
        EXPECT_NE(r.err.find(error), std::string::npos) << r.err;
        // The journal tells the refusal; nothing after the line is played.
        EXPECT_NE(r.out.find(" refused: "), std::string::npos) << r.out;
        EXPECT_FALSE(testsupport::hasLine(testsupport::linesOf(r.out), c.notTaken, "")) << r.out;
    }
}

TEST_F(RefusedLines, ARefusalTheScenarioExpectsIsTakenAndThePlayGoesOn) {
    // The greyed OK and "Удал. Все" are refused as the scenario says; a row added, OK takes.
    const auto table =
        run("element 3526\nexpect disabled 1\nexpect disabled 9909\nexpect refused ok\n"
            "expect refused press 9909\npress 9905\nedit 9920 2\nok\nok\nfix 0 0\n");
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const std::vector<std::string> log = testsupport::linesOf(table.out);
    EXPECT_TRUE(testsupport::hasLine(log, "dialog: press 1 refused: control disabled", ""))
        << table.out;
    EXPECT_TRUE(testsupport::hasLine(log, "dialog: press 9909 refused: control disabled", ""));
    EXPECT_TRUE(testsupport::hasLine(log, "process: fix 0 0", ""));
    EXPECT_NE(dump().find("macro 1 id 3526"), std::string::npos);

    // At the host and while a placement runs: buttons the windows lack.
    const auto windows =
        run("menu 1\nexpect refused window 1 rclick 12345\nwindow 1 2500\n"
            "expect refused window 2500 12345\nwindow 2500 2513\nedit 9920 1\nok\n"
            "expect refused window 2 12345\nexpect refused window 7777 1\nfix 10 10\n");
    ASSERT_EQ(windows.exitCode, 0) << windows.err;
    const std::vector<std::string> host = testsupport::linesOf(windows.out);
    EXPECT_TRUE(testsupport::hasLine(host, "host: window 2500 12345 refused: ", "window 2500"));
    EXPECT_TRUE(testsupport::hasLine(host, "host: window 2 12345 refused: ", "window 2"));
    EXPECT_TRUE(testsupport::hasLine(host, "process: fix 10 10", ""));

    // An angle the placement does not take: the resistor stands unturned where the point fixed
    // after it puts it.
    const auto angle =
        run("element 2513\nedit 9920 1\nok\nexpect refused fix 10 10 45\nfix 20 10\n");
    ASSERT_EQ(angle.exitCode, 0) << angle.err;
    const std::vector<std::string> fixed = testsupport::linesOf(angle.out);
    EXPECT_TRUE(testsupport::hasLine(fixed, "process: fix 10 10 45 refused: ", "no angle"));
    EXPECT_TRUE(testsupport::hasLine(fixed, "process: fix 20 10", ""));
    EXPECT_FALSE(testsupport::hasLine(fixed, "process: fix 10 10", "angle 45"));

    // The host's commands; the library gets none of them.
    const auto commands = run("expect refused menu 99\nexpect refused element 38033\nsvg a.svg\n");
    ASSERT_EQ(commands.exitCode, 0) << commands.err;
    const std::vector<std::string> asked = testsupport::linesOf(commands.out);
    EXPECT_TRUE(testsupport::hasLine(asked, "host: menu 99 refused: ", ""));
    EXPECT_TRUE(testsupport::hasLine(asked, "host: element 38033 refused: ", ""));
    EXPECT_FALSE(testsupport::hasLine(asked, "host: library command", ""));
    EXPECT_TRUE(testsupport::hasLine(asked, "host: drawing written to", ""));

    // A pop-up menu's item that is not there or greyed; the menu closes with nothing chosen.
    const auto popup =
        run("menu 1\nwindow 1 rclick\nexpect refused popup 99999\nwindow 1 rclick\n"
            "expect refused popup 61728\nsvg a.svg\n");
    ASSERT_EQ(popup.exitCode, 0) << popup.err;
    const std::vector<std::string> menus = testsupport::linesOf(popup.out);
    EXPECT_TRUE(testsupport::hasLine(menus, "popup: popup 99999 refused: no such item", ""));
    EXPECT_TRUE(testsupport::hasLine(menus, "popup: popup 61728 refused: item disabled", ""));
    EXPECT_TRUE(testsupport::hasLine(menus, "host: drawing written to", ""));
}

TEST_F(RefusedLines, ALineRepeatedIsPlayedEachTimeTheScenarioGivesIt) {
    // The same refusal, expected more often than a dialog or a sheet gives up on a person who
    // keeps doing the same of its own accord: each line is played, none is given up, and what
    // follows plays in the dialog.
    std::string table = "element 3526\n", sheet = "menu 1\nwindow 1 32803\nselect 12320 5\n";
    for (int i = 0; i < 8; ++i) {
        table += "expect refused ok\n";
        sheet += "expect refused radio 6037\n";
    }
    table += "press 9905\nedit 9920 2\nok\nok\nfix 0 0\n";
    sheet += "ok\n";
    for (const std::string& scenario : {table, sheet}) {
        SCOPED_TRACE(scenario);
        const auto r = run(scenario);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> log = testsupport::linesOf(r.out);
        EXPECT_FALSE(testsupport::hasLine(log, "modal: loop forced to end", "")) << r.out;
        std::size_t refusals = 0;
        for (const std::string& line : log)
            refusals += line.find(" refused: ") != std::string::npos;
        EXPECT_EQ(refusals, 8u) << r.out;
        if (scenario == table) {
            EXPECT_NE(dump().find("macro 1 id 3526"), std::string::npos);
        }
    }
}

TEST_F(RefusedLines, AnExpectationThatDoesNotHoldEndsThePlay) {
    const struct {
        const char* what;
        const char* scenario;
        std::string error;
    } cases[] = {
        {"a press that is taken", "element 3526\nexpect refused press 9905\ncancel\ncancel\n",
         "s.scn:2: `expect refused press 9905`: the line was not refused\n"},
        {"a window's button that is taken", "menu 1\nexpect refused window 1 2500\nsvg a.svg\n",
         "s.scn:2: `expect refused window 1 2500`: the line was not refused\nhost waits\n"},
        {"the last line taken", "menu 1\nexpect refused window 1 2500\n",
         "s.scn:2: `expect refused window 1 2500`: the line was not refused\n"},
        {"an enabled control", "element 3526\nexpect disabled 9905\ncancel\n",
         "s.scn:2: `expect disabled 9905`: dialog 10915 \"Таблица разъема\" has control 9905 "
         "enabled\ndialog 10915 \"Таблица разъема\" waits\n"},
        {"a control the dialog lacks", "element 3526\nexpect disabled 4242\ncancel\n",
         "s.scn:2: `expect disabled 4242`: dialog 10915 \"Таблица разъема\" has no control "
         "4242\n"},
        {"a line nothing can refuse", "expect refused wait 10\n",
         "s.scn:1: `expect refused wait 10`: expected expect refused <line>"},
        {"a menu command that is taken", "expect refused menu 1\nsvg a.svg\n",
         "s.scn:1: `expect refused menu 1`: the line was not refused\n"},
        {"no such expectation", "expect enabled 1\n",
         "s.scn:1: `expect enabled 1`: expected expect disabled <control> or expect refused "
         "<line>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = run(c.scenario);
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_FALSE(
            testsupport::hasLine(testsupport::linesOf(r.out), "host: drawing written to", ""));
    }
}

// A line that would do nothing whatever waits is refused as the scenario is read: the run stops
// before anything is played, with the file and the line.
TEST_F(RefusedLines, ALineThatCouldDoNothingIsRefusedAsTheScenarioIsRead) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        // An expectation of an expectation would be taken for the one expectation.
        {"expect refused expect refused ok",
         "`expect refused expect refused ok`: expected expect refused <line>, a line of an "
         "action, not another expect"},
        // The host's own lines, texts and moves take decimals, as every other verb does: a
        // line moved by nan was saved vertical at x = 0, and a line and a text the journal told
        // of never reached the document.
        {"host line 0 0 nan 1",
         "`host line 0 0 nan 1`: expected host line <x1> <y1> <x2> <y2> [<x> <y> ...]"},
        {"host line 0 0 10 infinity", "`host line 0 0 10 infinity`: expected host line <x1>"},
        {"host text inf 0 3 K1", "`host text inf 0 3 K1`: expected host text <x> <y> <height>"},
        {"host text 0 0 nan K1", "`host text 0 0 nan K1`: expected host text <x> <y> <height>"},
        {"host move at 5 0 nan 1", "`host move at 5 0 nan 1`: expected host move at <x> <y>"},
        {"host move at 5 0 1 -inf", "`host move at 5 0 1 -inf`: expected host move at <x> <y>"},
        {"host change at NaN 0 R1", "`host change at NaN 0 R1`: expected host change at <x>"},
        {"host erase at 5 INFINITY", "`host erase at 5 INFINITY`: expected host erase at <x>"},
        {"host frobnicate 1", "unknown host verb: frobnicate 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto r =
            run("host line 0 0 10 0\nelement 3526\n" + std::string(c.line) + "\ncancel\n");
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        const std::string error = "/s.scn:3: " + std::string(c.error);
        EXPECT_TRUE(r.err.starts_with("limbor: ") && r.err.find(error) != std::string::npos &&
                    r.err.find('\n') == r.err.size() - 1)
            << r.err;
        EXPECT_EQ(r.out.find("host: line through"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("dialog: open"), std::string::npos) << r.out;
    }
}

// Bytes that a scenario cannot mean stop the run as it is read, with the line and the column,
// before anything is played: a line that is not UTF-8 (a comment too), and a NUL, which would
// cut a text or a path short where the host hands it on.
TEST_F(RefusedLines, ALineOfBytesThatAreNoTextStopsTheRunAsTheScenarioIsRead) {
    using namespace std::string_literals;
    const struct {
        std::string line;
        const char* error;
    } cases[] = {
        {"edit 9920 \xFF\xFE"s, "s.scn:3: the line is not UTF-8: byte FF at column 11"},
        {"edit 9920 R\xD0"s, "s.scn:3: the line is not UTF-8: byte D0 at column 12"},
        {"edit 9920 \xC0\xAF"s, "s.scn:3: the line is not UTF-8: byte C0 at column 11"},
        {"edit 9920 \xED\xA0\x80"s, "s.scn:3: the line is not UTF-8: byte ED at column 11"},
        {"# \xE2\x84 a comment cut in a character"s,
         "s.scn:3: the line is not UTF-8: byte E2 at column 3"},
        {"host text 10 10 3.5 a\0b"s, "s.scn:3: the line holds a NUL byte at column 22"},
        {"save a\0b.lim"s, "s.scn:3: the line holds a NUL byte at column 7"},
        {"open x\0y.lim"s, "s.scn:3: the line holds a NUL byte at column 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto r = run("host line 0 0 10 0\nelement 3526\n" + c.line + "\ncancel\n");
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_TRUE(r.err.starts_with("limbor: ") && r.err.ends_with(std::string(c.error) + "\n") &&
                    r.err.find('\n') == r.err.size() - 1)
            << r.err;
        EXPECT_EQ(r.out.find("host: line through"), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir_ / "out" / "a"));
    }
}

// What the person cannot do is neither listed nor taken: while a symbol is selected the library
// window and the catalogue window are hidden, and the listing offers no line for them or their
// buttons but their pictures, while the host refuses each such line once the library has had
// its time to show them again; the hot-point window is neither listed with a close nor closed.
// A command of the library window's menu bar is reached by opening its pop-up, which brings the
// items up to date: "Все окна каталогов ..." of "Окно" is taken once a catalogue window is open,
// and refused once none is, whatever the pop-up showed when it was last opened; the listing
// offers the items as the person will meet them, so that what it lists is what is taken.
TEST_F(RefusedLines, AMenuBarsCommandGoesByThePopUpAsItOpensNow) {
    const auto listed = run("menu 1\nwindow 1 menu 3\npopup cancel\nwindow 1 2600\nanswer ok\n");
    ASSERT_EQ(listed.exitCode, 1) << listed.err;
    const std::vector<std::string> waits = testsupport::linesOf(listed.err);
    EXPECT_TRUE(testsupport::hasLine(waits, "  window 1 menu item 32854 ", ": window 1 32854"))
        << listed.err;
    EXPECT_TRUE(testsupport::hasLine(waits, "  window 1 menu item 32844 ", ": window 1 32844"))
        << listed.err;
    const auto taken =
        run("menu 1\nwindow 1 menu 3\npopup cancel\nwindow 1 2600\nwindow 1 32854\n"
            "cancel\nsvg a.svg\n");
    ASSERT_EQ(taken.exitCode, 0) << taken.err;
    EXPECT_TRUE(testsupport::hasLine(testsupport::linesOf(taken.out), "dialog: open 6706", ""))
        << taken.out;
    const auto refused =
        run("menu 1\nwindow 1 2600\nwindow 1 menu 3\npopup cancel\n"
            "window 1 32844\nwindow 1 32854\nsvg a.svg\n");
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_NE(refused.err.find("s.scn:6: `window 1 32854` is refused: menu item 32854 of the "
                               "library window (window 1) is disabled"),
              std::string::npos)
        << refused.err;
}

TEST_F(RefusedLines, AHiddenWindowAndAWindowWithoutCloseBoxOfferOnlyWhatThePersonCanDo) {
    const std::string selected =
        "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nescape\nselect 1\n";
    const auto listed = run(selected + "answer ok\n");
    ASSERT_EQ(listed.exitCode, 1) << listed.err;
    const std::vector<std::string> waits = testsupport::linesOf(listed.err);
    for (const std::string& line : waits) {
        SCOPED_TRACE(line);
        const bool ofAHiddenWindow =
            line.starts_with("  window 1 ") || line.starts_with("  window 1300 ");
        if (ofAHiddenWindow && line.find(": ") != std::string::npos) {
            EXPECT_TRUE(line.ends_with(" hidden: picture 1 <path>") ||
                        line.ends_with(" hidden: picture 1300 <path>"));
        }
        EXPECT_EQ(line.find("window 3 close"), std::string::npos);
    }
    EXPECT_TRUE(testsupport::hasLine(waits, "  window 3 button 6731 ", ": window 3 6731"));
    EXPECT_TRUE(testsupport::hasLine(waits, "  window 1 button 32771 off", ""));

    const struct {
        const char* line;
        const char* why;
    } refused[] = {
        {"window 1 rclick", "the library window (window 1) is not shown"},
        {"window 1 32771", "the library window (window 1) is not shown"},
        {"window 1300 close", "the catalogue window (window 1300) is not shown"},
        {"window 3 close", "the hot-point window (window 3) has no close box"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.line);
        const auto r = run(selected + c.line + "\nsvg a.svg\n");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("s.scn:7: `" + std::string(c.line) + "` is refused: " + c.why),
                  std::string::npos)
            << r.err;
    }
    // Shown again once the symbol is let go of, the library window takes its lines.
    const auto shown = run(selected + "deselect\nwindow 1 rclick\npopup cancel\nwindow 1 close\n");
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
}

// The up-down of the connector table's parts takes what is typed into it as a digits-only edit
// does: the digits, with a beep at every other character; typing of which it takes nothing is
// refused, and its position and its edit stay.
TEST_F(RefusedLines, AnUpDownTakesTheDigitsTypedAndRefusesTypingWithoutOne) {
    const auto r =
        run("element 3526\nedit 9965 x3\nexpect refused edit 9965 abc\nexpect refused edit 9965 -\n"
            "press 9905\nok\nok\nfix 0 0\n",
            true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = testsupport::linesOf(r.out);
    EXPECT_TRUE(testsupport::hasLine(log, "explain:   edit 9920 \"Частей таблицы:\" = \"3\"", ""))
        << r.out;
    EXPECT_TRUE(testsupport::hasLine(log, "explain:   updown 9965 = \"3\"", ""));
    EXPECT_TRUE(
        testsupport::hasLine(log, "dialog: edit 9965 \"abc\" refused: input not accepted", ""));
    EXPECT_TRUE(
        testsupport::hasLine(log, "dialog: edit 9965 \"-\" refused: input not accepted", ""));
    std::size_t beeps = 0;
    for (const std::string& line : log) beeps += line.starts_with("beep: ");
    EXPECT_EQ(beeps, 5u) << "one at x, three at abc, one at the minus";
    // Nothing refused changed the position: the table's up-down (range 1..9) is listed when the
    // dialog opens and when "x3" was typed, and not again.
    std::size_t changed = 0;
    for (const std::string& line : log)
        changed += line.starts_with("explain:   updown 9965 = ") &&
                   line.find("(range 1..9)") != std::string::npos;
    EXPECT_EQ(changed, 2u) << r.out;
}

// An edit takes no more characters than its limit: each one past it is dropped with a beep, as
// the platform's edit does, and the journal says what the edit kept. The resistor's function
// (element 2513) takes 6 characters, and it is drawn with those.
TEST_F(RefusedLines, AnEditPastItsLimitBeepsAtEachCharacterItDropsAndSaysWhatItKept) {
    const auto r = run("element 2513\nedit 9920 1234567890\nok\nfix 0 0\n", true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = testsupport::linesOf(r.out);
    EXPECT_TRUE(testsupport::hasLine(log, "explain:   edit 9920 ", "= \"123456\" (limit 6)"))
        << r.out;
    std::size_t beeps = 0;
    for (const std::string& line : log) beeps += line.starts_with("beep: ");
    EXPECT_EQ(beeps, 4u);
    EXPECT_TRUE(testsupport::hasLine(
        log, "dialog: edit 9920 kept \"123456\": 4 characters past its limit of 6", ""))
        << r.out;
    EXPECT_NE(dump().find("rec 313233343536"), std::string::npos) << dump();
    // Within the limit, nothing is said.
    const auto within = run("element 2513\nedit 9920 123456\nok\nfix 0 0\n");
    ASSERT_EQ(within.exitCode, 0) << within.err;
    EXPECT_FALSE(testsupport::hasLine(testsupport::linesOf(within.out), "beep: ", ""));
    EXPECT_FALSE(
        testsupport::hasLine(testsupport::linesOf(within.out), "dialog: edit 9920 kept", ""));
}

// The push-button station's structure edit (element 3714, layout 5) admits "0", "$", "_" and
// line breaks: typed "0a$", it keeps the button and the lamp and beeps once at the letter.
// The station drawn is one row of a button and a signal lamp.
TEST_F(RefusedLines, AnEditThatFiltersItsCharactersKeepsEachOneItTakes) {
    const auto r = run("element 3714\nradio 9976\nedit 9920 0a$\nok\nfix 0 0\n", true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = testsupport::linesOf(r.out);
    EXPECT_TRUE(testsupport::hasLine(log, "explain:   edit 9920 = \"0$\"", "")) << r.out;
    EXPECT_TRUE(testsupport::hasLine(log, "explain:   static 9945 \"2\"", ""));
    std::size_t beeps = 0;
    for (const std::string& line : log) beeps += line.starts_with("beep: ");
    EXPECT_EQ(beeps, 1u);
    EXPECT_FALSE(testsupport::hasLine(log, "dialog: ", " refused: "));
    EXPECT_TRUE(
        testsupport::hasLine(log, "dialog: edit 9920 kept \"0$\": 1 character filtered out", ""))
        << r.out;
    // The record's layout word 5 set, then the structure text.
    const std::string doc = dump();
    EXPECT_NE(doc.find("rec 00000000000000000000000000000000000000000100000030240000"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("circle -2.5 2.5 1 s1"), std::string::npos) << doc;  // the button
    EXPECT_NE(doc.find("circle 2.5 2.5 1.5 s1"), std::string::npos);        // the lamp
}

}  // namespace
