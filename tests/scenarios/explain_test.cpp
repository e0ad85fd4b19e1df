// The host program shows the person what waits: `run --explain` lists it with the lines that
// would fit, a line that does not fit says what would have, `picture dialog` draws the open
// dialog, `picture 2` the placement window while a placement runs, and an error about a window
// names that window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "journal_lines.h"
#include "run_program.h"
#include "svg_controls.h"

namespace {

namespace fs = std::filesystem;

class Explain : public ::testing::Test {
  protected:
    void SetUp() override {
        drive_ = testsupport::ownDataDrive();
        dir_ = fs::path(getenv("LIMBOR_HOME")) / "explain";
        fs::create_directories(dir_);
    }

    testsupport::ProgramStreams run(const std::string& scenario, bool explain) {
        const fs::path file = dir_ / "s.scn";
        std::ofstream(file) << scenario;
        std::vector<std::string> args{"run", file.string(), "--out", (dir_ / "out").string()};
        if (explain) args.push_back("--explain");
        return testsupport::runProgramApart("limbor", args);
    }

    static std::vector<std::string> linesOf(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    std::string picture(const std::string& name) const {
        std::ifstream in(dir_ / "out" / name);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    fs::path dir_;
    fs::path drive_;  // the drive L: of the test's home
};

// The resistor of element 2513: its parameter dialog, then its placement.
constexpr const char* kResistor = "element 2513\nedit 9920 1\nok\nfix 10 10\nsvg s.svg\n";

TEST_F(Explain, ExplainingListsWhatWaitsAndLeavesTheRestOfTheJournalAsItIs) {
    const auto explained = run(kResistor, true);
    ASSERT_EQ(explained.exitCode, 0) << explained.err;
    const std::vector<std::string> log = linesOf(explained.out);
    using testsupport::hasLine;
    // The host's loop: the library's menu and the host's verbs.
    EXPECT_TRUE(hasLine(log, "explain: host waits", ""));
    EXPECT_TRUE(hasLine(log, "explain:   menu item 1 \"Открыть библиотеку ORV\": menu 1", ""));
    // The dialog: every control with its label, value and lines, in tab order.
    const std::vector<std::string> dialog = {
        "explain: dialog 10504 \"Переменный нелинейный резистор\" waits",
        "explain:   static -1 (icon 10517)",
        "explain:   static 9941 \"Введите функцию регулирования резистора:\"",
        "explain:   edit 9920 \"Введите функцию регулирования резистора:\" = \"\" (limit 6): "
        "edit 9920 <text>",
        "explain:   button 9915 \"...\": press 9915",
        "explain:   button 1 \"ОК\" (default, picture 9998): ok",
        "explain:   button 2 \"Отмена\" (picture 9999): press 2",
        "explain:   button 9997 \"С&правка\" (picture 9997): press 9997",
        "explain:   also: dialog 10504 | cancel | picture dialog <path>"};
    const auto at = std::find(log.begin(), log.end(), dialog[0]);
    ASSERT_NE(at, log.end()) << explained.out;
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(dialog.size())),
              dialog);
    // What the person typed changes the listing; only the change is shown.
    EXPECT_TRUE(hasLine(log, "explain:   edit 9920 ", "= \"1\""));
    // The placement: its prompt and the placement window's buttons.
    EXPECT_TRUE(hasLine(log, "explain: cursor \"Укажите базовую точку обозначения\" waits", ""));
    EXPECT_TRUE(hasLine(log, "explain:   window 2 \"Параметры отрисовки\"",
                        "window 2 rclick | picture 2 <path>"));
    EXPECT_TRUE(hasLine(log, "explain:   window 2 button 6066 \"Прервать команду\"",
                        "window 2 6066 | window 2 rclick 6066"));
    // Back at the host: the placed symbol is there to edit or select.
    EXPECT_TRUE(hasLine(log, "explain:   symbol 1 \"element 2513 ", ": edit 1 | select 1"));

    // Without explaining, the journal is the same but for the explaining lines.
    const auto plain = run(kResistor, false);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::vector<std::string> withoutExplaining;
    for (const std::string& line : log)
        if (line.rfind("explain: ", 0) != 0) withoutExplaining.push_back(line);
    EXPECT_EQ(linesOf(plain.out), withoutExplaining);
    EXPECT_FALSE(testsupport::hasLine(linesOf(plain.out), "explain:", ""));
}

// The explaining lines of a log, without their topic.
std::vector<std::string> explained(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.rfind("explain: ", 0) == 0) out.push_back(line.substr(9));
    return out;
}

// The log's lines that follow the first line starting with `after`, up to (not with) the first
// after it that starts with `until`.
std::vector<std::string> between(const std::vector<std::string>& log, const std::string& after,
                                 const std::string& until) {
    auto from = std::find_if(log.begin(), log.end(),
                             [&](const std::string& l) { return l.rfind(after, 0) == 0; });
    if (from == log.end()) return {};
    auto to = std::find_if(std::next(from), log.end(),
                           [&](const std::string& l) { return l.rfind(until, 0) == 0; });
    return {std::next(from), to};
}

TEST_F(Explain, TheCursorOfAPlacementThatRepeatsWaitsAgainAfterEachFix) {
    // The contact repeats until Escape: after each fix the cursor waits for the next copy.
    const auto r = run("element 2601\npress 9901\nfix 0 0\nfix 20 0\nescape\n", true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = linesOf(r.out);
    for (const char* fix : {"process: fix 0 0", "process: fix 20 0"}) {
        const auto at = std::find(log.begin(), log.end(), fix);
        ASSERT_NE(at, log.end()) << r.out;
        ASSERT_NE(std::next(at), log.end());
        EXPECT_EQ(*std::next(at),
                  "explain: cursor \"Укажите базовую точку обозначения\" waits again, as before")
            << fix << "\n"
            << r.out;
    }
}

// A motor's power circuit as a new user draws it: seven catalogue windows opened on the way,
// three symbols placed that repeat, a symbol selected and let go twice, one edited, one dragged.
TEST_F(Explain, AWindowIsListedWithItsButtonsOnceAndAfterwardsOnlyWhatChanged) {
    std::ifstream in(fs::path(ORVW_SOURCE_DIR) / "tests" / "scenarios" / "motor_circuit.scn");
    std::ostringstream scenario;
    scenario << in.rdbuf();
    ASSERT_FALSE(scenario.str().empty());
    const auto r = run(scenario.str(), true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = linesOf(r.out);
    const std::vector<std::string> lines = explained(log);
    const auto count = [&lines](const std::string& start) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    // The library window's and the catalogue windows' buttons and items, once each, though the
    // host and every placement list what waits.
    for (const char* entry :
         {"  window 1 button 1800 ", "  window 1 button 32773 ", "  window 1 menu item 32771 ",
          "  window 1800 button 1801 ", "  window 2600 button 2601 ", "  window 2600 button 2606 ",
          "  window 2100 button 2103 ", "  window 2000 button 2001 "})
        EXPECT_EQ(count(entry), 1) << entry << "\n" << r.out;
    // Neither those windows nor their buttons are ever gone: they stay open to the end.
    const auto ofAnOpenWindow = [](const std::string& l) {
        for (const std::string gone : {"  gone: window ", "  closed: window "}) {
            if (l.rfind(gone, 0) != 0) continue;
            const std::string id = l.substr(gone.size(), l.find(' ', gone.size()) - gone.size());
            const bool catalogue = id.size() == 4 && id[0] >= '1' && id[0] <= '4' &&
                                   std::isdigit(static_cast<unsigned char>(id[1])) &&
                                   id.compare(2, 2, "00") == 0;
            return id == "1" || catalogue;
        }
        return false;
    };
    for (const std::string& l : lines) EXPECT_FALSE(ofAnOpenWindow(l)) << l;
    // A select adds what changed: the selection, the windows the library hides meanwhile (open
    // still, but taking no line of the person's until they are shown again), the hot-point
    // window, which has no close box, the hot points and the verbs it opens; a deselect what
    // goes.
    const std::vector<std::string> selected =
        between(log, "host: hot point 1 at 55 0", "host: let go of");
    EXPECT_EQ(std::count(selected.begin(), selected.end(), "explain:   selected: \"symbol 2\""), 1)
        << r.out;
    EXPECT_EQ(std::count(selected.begin(), selected.end(),
                         "explain:   window 1 \"Библиотека ORV 6.1\" (the library window) hidden: "
                         "picture 1 <path>"),
              1)
        << r.out;
    EXPECT_EQ(std::count(selected.begin(), selected.end(),
                         "explain:   window 3 \"Управление обозначением\" (the hot-point window): "
                         "window 3 rclick | picture 3 <path>"),
              1)
        << r.out;
    EXPECT_TRUE(testsupport::hasLine(selected, "explain:   hot point 0 \"Сдвиг\" (at 35 0)", ""));
    EXPECT_TRUE(testsupport::hasLine(selected, "explain:   window 3 button 6731 ", ""));
    for (const std::string& l : selected)
        EXPECT_TRUE(l.rfind("explain:   window 1 button", 0) != 0 &&
                    l.rfind("explain:   window 1800 button", 0) != 0)
            << l;
    const std::vector<std::string> deselected =
        between(log, "host: let go of object", "host: edit object");
    EXPECT_EQ(
        deselected,
        (std::vector<std::string>{
            "explain: host waits, changed:", "explain:   gone: selected: \"symbol 2\"",
            "explain:   gone: hot point 0 \"Сдвиг\" (at 35 0): grab 0",
            "explain:   gone: hot point 1 \"Сдвиг\" (at 55 0): grab 1",
            "explain:   closed: window 3 \"Управление обозначением\" (the hot-point window)",
            "explain:   also: element <id> | wait <milliseconds> | new [<name>] | open <path> "
            "| save <path> | svg <path> [print] | host line <x1> <y1> <x2> <y2> [<x> <y> ...] "
            "| host text <x> <y> <height> <text> | host move at <x> <y> <dx> <dy> | "
            "host change at <x> <y> <text> | host erase at <x> <y> | edit | select | "
            "edit at <x> <y> | select at <x> <y>"}))
        << r.out;
    // The placement window, opened anew for each placement, says so and lists what changed.
    EXPECT_EQ(count("  window 2 button 6066 "), 1) << r.out;
    EXPECT_GT(count("  window 2 \"Параметры отрисовки\" (the placement window): "), 1) << r.out;
}

TEST_F(Explain, WhenTheScenarioEndsAtTheHostWhatWaitsThereIsListed) {
    // The library window is open when the scenario ends: what waits, then the end of work.
    const auto r = run("menu 1\n", true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = linesOf(r.out);
    const auto end =
        std::find(log.begin(), log.end(), "host: end of work: the library window is closed");
    ASSERT_NE(end, log.end()) << r.out;
    const std::vector<std::string> before(log.begin(), end);
    EXPECT_TRUE(testsupport::hasLine(before, "explain: host waits, changed:", "")) << r.out;
    EXPECT_TRUE(testsupport::hasLine(
        before, "explain:   window 1 \"Библиотека ORV 6.1\" (the library window): window 1 close",
        ""))
        << r.out;
    EXPECT_TRUE(testsupport::hasLine(before,
                                     "explain:   window 1 button 1900 \"ИСТОЧНИКИ ПИТАНИЯ\"",
                                     ": window 1 1900 | window 1 rclick 1900"))
        << r.out;
    // Told once: nothing is listed after the end of work.
    EXPECT_EQ(std::find_if(end, log.end(),
                           [](const std::string& l) { return l.rfind("explain:", 0) == 0; }),
              log.end())
        << r.out;
}

TEST_F(Explain, AQuestionTheLibraryPostsAsItsWindowOpensWaitsBeforeTheHostDoes) {
    // The user catalogue's command opens the library window and posts itself the catalogue,
    // which asks first whether to set up the empty catalogue: the question waits before the
    // host is listed as waiting, and the host waits only once the end of the scenario has left
    // it unanswered.
    const auto r = run("menu 3\n", true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = linesOf(r.out);
    const std::vector<std::string> opening =
        between(log, "host: library window loop:", "dialog: open 1001");
    EXPECT_FALSE(testsupport::hasLine(opening, "explain: host waits", "")) << r.out;
    const std::vector<std::string> answered =
        between(log, "dialog: closed 1001 result 2", "host: end of work");
    EXPECT_TRUE(testsupport::hasLine(answered, "explain: host waits", "")) << r.out;
}

TEST_F(Explain, TheLibraryWindowsMenuBarIsListedWithTheCommandsItTakes) {
    const auto r = run("menu 1\nwait 1\nwindow 1 32794\n", true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = linesOf(r.out);
    using testsupport::hasLine;
    // The items of the pop-ups of its menu bar, with their checks, each a command of the window.
    EXPECT_TRUE(hasLine(log, "explain:   window 1 menu item 32794 \"Стиль таблицы разъема ...\"",
                        ": window 1 32794"))
        << r.out;
    EXPECT_TRUE(hasLine(log, "explain:   window 1 menu item 32773 \"Привязка обозначений\" on",
                        ": window 1 32773"))
        << r.out;
    EXPECT_TRUE(
        hasLine(log, "explain:   window 1 menu item 32853 \"О программе ...\"", ": window 1 32853"))
        << r.out;
    // The line listed plays: the command opens the connector-table style sheet.
    EXPECT_TRUE(hasLine(log, "sheet: open \"Параметры стиля \"Таблицы разъема\"\"", "")) << r.out;
    // Each pop-up of the bar, by its position, opens as a pop-up menu of its items.
    EXPECT_TRUE(hasLine(log, "explain:   window 1 menu 0 \"Параметры\": window 1 menu 0", ""))
        << r.out;
    EXPECT_TRUE(hasLine(log, "explain:   window 1 menu 1 \"Стиль\": window 1 menu 1", ""));
}

// The pop-ups of the library window's menu bar are offered wherever the bar is shown, at the
// host's loop and while a placement runs, and the lines offered play there.
TEST_F(Explain, ThePopUpsOfAMenuBarAreOfferedAndOpenedWhereverItIsShown) {
    const auto r =
        run("menu 1\nwindow 1 menu 1\npopup cancel\nwindow 1 1300\nwindow 1300 1301\n"
            "window 1 menu 0\npopup cancel\nfix 0 0\nescape\n",
            true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = linesOf(r.out);
    using testsupport::hasLine;
    const std::vector<std::string> atHost = between(log, "host: library window loop:", "popup: ");
    EXPECT_TRUE(hasLine(atHost, "explain:   window 1 menu 1 \"Стиль\": window 1 menu 1", ""))
        << r.out;
    const std::vector<std::string> opened =
        between(log, "process: menu 0 of window 1", "process: fix 0 0");
    EXPECT_TRUE(hasLine(opened, "popup: at ", "items")) << r.out;
    EXPECT_TRUE(hasLine(opened, "explain:   menu item 32771 \"Отрисовка по циклу\"", "")) << r.out;
}

TEST_F(Explain, ALineThatDoesNotFitSaysWhatWouldHaveFitted) {
    struct Case {
        const char* scenario;
        std::vector<std::string> error;  // lines the message holds, in order
    } cases[] = {
        {"element 2513\nanswer yes\n",
         {"limbor: ", "s.scn:2: `answer yes` does not fit what is waiting: dialog 10504",
          "  edit 9920 \"Введите функцию регулирования резистора:\" = \"\" (limit 6): edit 9920 "
          "<text>",
          "  also: dialog 10504 | cancel | picture dialog <path>"}},
        {"element 2513\nok\nanswer yes\n",
         {"s.scn:3: `answer yes` does not fit what is waiting: cursor \"Укажите базовую точку "
          "обозначения\"",
          "  window 2 button 6066 \"Прервать команду\": window 2 6066 | window 2 rclick 6066",
          "  also: move <x> <y> | fix <x> <y> | escape"}},
        {"picture dialog d.svg\n",
         {"s.scn:1: `picture dialog d.svg` does not fit what is waiting: host", "host waits",
          "  menu item 1 \"Открыть библиотеку ORV\": menu 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const auto r = run(c.scenario, false);
        EXPECT_EQ(r.exitCode, 1);
        std::size_t from = 0;
        for (const std::string& part : c.error) {
            const std::size_t at = r.err.find(part, from);
            ASSERT_NE(at, std::string::npos) << part << "\nin:\n" << r.err;
            from = at + part.size();
        }
    }
}

TEST_F(Explain, APictureOfTheDialogShowsWhatItHoldsAsThePersonSeesIt) {
    const auto r =
        run("element 3526\npicture dialog table.svg\npress 9905\nedit 9920 2\nok\n"
            "picture dialog rows.svg\ncancel\n",
            false);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("host: dialog 10915 written to "), std::string::npos) << r.out;
    using testsupport::svgControl;
    const std::string table = picture("table.svg"), rows = picture("rows.svg");
    EXPECT_NE(table.find(">Таблица разъема</text>"), std::string::npos);
    EXPECT_NE(svgControl(table, 9905).find(">Добавить</text>"), std::string::npos);
    EXPECT_NE(svgControl(table, 9909).find("control button disabled"), std::string::npos);
    EXPECT_NE(svgControl(table, 9971).find("control radio checked"), std::string::npos);
    EXPECT_NE(svgControl(table, 9972).find("control radio unchecked"), std::string::npos);
    EXPECT_NE(svgControl(table, 9952).find("control check checked"), std::string::npos);
    EXPECT_NE(svgControl(table, 9951).find("control check unchecked"), std::string::npos);
    EXPECT_NE(svgControl(table, 9920).find(">1</text>"), std::string::npos);
    EXPECT_EQ(svgControl(table, 9938).find(">2</text>"), std::string::npos);
    // Two rows added: the list view shows them, and what they enable is no longer grey.
    EXPECT_NE(svgControl(rows, 9938).find(">2</text>"), std::string::npos);
    EXPECT_EQ(svgControl(rows, 9909).find("disabled"), std::string::npos);
}

TEST_F(Explain, ThePlacementWindowIsDrawnWhileAPlacementRunsAndErrorsNameTheirWindow) {
    const auto r =
        run("element 2513\nok\npicture 2 placement.svg\nexpect refused window 2 rclick 9999\n"
            "fix 10 10\nmenu 1\nexpect refused window 1 rclick 9999\n",
            false);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = linesOf(r.out);
    EXPECT_TRUE(testsupport::hasLine(log, "host: window 2 written to ", "placement.svg"));
    const std::string svg = picture("placement.svg");
    EXPECT_NE(svg.find(">Параметры отрисовки</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>Прервать команду</title>"), std::string::npos);
    EXPECT_TRUE(testsupport::hasLine(log, "host: window 2 rclick 9999 refused: ",
                                     "no button 9999 on the placement window (window 2)"));
    EXPECT_TRUE(testsupport::hasLine(log, "host: window 1 rclick 9999 refused: ",
                                     "no button 9999 on the library window (window 1)"));
}

// The microchip editor's rows, which its owner draws: a boundary, a row of pins 1 and 3, and
// the lower boundary.
constexpr const char* kMicrochipRows =
    "element 1402\ndialog 11302\npress 9901\nedit 9920 1\nedit 9922 3\npress 9908\npress 9902\n";

TEST_F(Explain, AnOwnerDrawnListsRowsAreListedAndDrawnWithTheTextsItsOwnerDraws) {
    // The row is selected by the text it shows; the picture and the listing then show it.
    const auto r = run(std::string(kMicrochipRows) +
                           "select 9938 \"1 | 3\"\npicture dialog rows.svg\nanswer yes\n",
                       false);
    EXPECT_EQ(r.exitCode, 1);
    // A boundary row, which draws its pictures alone, is named by their numbers.
    EXPECT_NE(r.err.find("  list 9938 \"С границей\" items [\"picture 1040, 1095, 1091, 1095, "
                         "1068\", *\"1 | 3\", \"picture 1041, 1095, 1094, 1095, 1069\"] "
                         "(ownerdraw)"),
              std::string::npos)
        << r.err;
    // The input pin's number after the blanks its owner draws before it.
    const std::string list = testsupport::svgControl(picture("rows.svg"), 9938);
    for (const char* pin : {">    1</text>", ">3</text>"})
        EXPECT_NE(list.find(pin), std::string::npos) << pin << "\n" << list;
}

// A button that shows only its picture is listed with what it does: the microchip editor's row
// buttons, and the column buttons of the connector-table style's graphics page.
TEST_F(Explain, AButtonKnownOnlyByItsPictureIsListedWithWhatItDoes) {
    const auto r =
        run("element 1402\ndialog 11302\ncancel\nmenu 1\nwindow 1 32794\n"
            "select 12320 1\ndialog 1027\ncancel\n",
            true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = explained(linesOf(r.out));
    const struct {
        int id, picture;
        const char* does;
        bool enabled;
    } editor[] = {
        {9901, 11805, "adds an upper boundary row after the selected one", true},
        {9902, 11806, "adds a lower boundary row after the selected one", true},
        {9903, 11807, "adds a division row with the function text after the selected one", true},
        {9904, 11808, "adds an empty row after the selected one", true},
        {9905, 11818, "adds a notched division row after the selected one", true},
        {9906, 11819, "adds a double division row after the selected one", true},
        {9908, 11800, "inserts a pin row of the input and output settings after the selected one",
         true},
        {9909, 11801, "replaces the selected row by a pin row of the input and output settings",
         false},
        {9910, 11802, "reads the selected pin row back into the input and output settings", false},
        {9911, 11803, "deletes the selected row", false},
        {9912, 11804, "deletes every row", false},
        {9916, 11838, "undoes the last insert or replace or delete", false},
    };
    const std::vector<std::string> rows = between(log, "dialog 11302", "  also:");
    for (const auto& b : editor) {
        const std::string id = std::to_string(b.id);
        const std::string line =
            "  button " + id + " (" + b.does + ", picture " + std::to_string(b.picture) + ")" +
            (b.enabled ? ": press " + id
                       : " disabled: expect disabled " + id + " | expect refused press " + id);
        EXPECT_NE(std::find(rows.begin(), rows.end(), line), rows.end()) << line << "\n" << r.out;
    }
    const struct {
        int id;
        const char* does;
    } page[] = {{9901, "adds a column"},
                {9902, "changes the selected column"},
                {9903, "moves the selected column up"},
                {9904, "moves the selected column down"},
                {9905, "deletes the selected column"},
                {9906, "deletes every column"}};
    const std::vector<std::string> columns =
        between(log, "  also: dialog 11302", "  also: dialog 1027");
    for (const auto& b : page) {
        const std::string start = "  button " + std::to_string(b.id) + " (" + b.does + ", picture ";
        EXPECT_TRUE(std::any_of(columns.begin(), columns.end(),
                                [&](const std::string& l) { return l.rfind(start, 0) == 0; }))
            << start << "\n"
            << r.out;
    }
    // A button with a text of its own is told by it alone.
    EXPECT_TRUE(testsupport::hasLine(log, "  button 9913 \"Стиль...\": press 9913", ""));
}

TEST_F(Explain, AFileChooserListsTheFilesOfEveryEntryOfItsFilterAndItsFolders) {
    // The editor's reader: catalogues, fragment libraries and fragments, in the microchips'
    // folder, which holds the folder of the packages only.
    const std::string scenario = "element 1402\ndialog 11302\npress 9914\n";
    const auto none = run(scenario, true);
    const std::vector<std::string> lines = explained(linesOf(none.out));
    const std::vector<std::string> chooser = {
        "  filter: \"ORV - каталоги микросхем (*.zqj)|*.zqj|Лимбор-библиотека фрагментов "
        "(*.mqk)|*.mqk|Лимбор-Фрагменты чертежа (*.mqh)|*.mqh|\"",
        "  name: \"\"", "  files: none",
        "  folder \"Корпус\": file L:\\orvw\\Микросхемы\\Корпус\\<name>",
        "  also: file <path> | file cancel"};
    const auto at = std::find(lines.begin(), lines.end(), chooser[0]);
    ASSERT_NE(at, lines.end()) << none.out;
    EXPECT_EQ(std::vector<std::string>(at, std::min(lines.end(), at + 5)), chooser);
    // A file of each entry beside them, and one that none takes.
    for (const char* name : {"a.zqj", "b.mqk", "c.mqh", "d.txt"})
        std::ofstream(drive_ / "orvw" / "Микросхемы" / name) << "x";
    const std::vector<std::string> some = explained(linesOf(run(scenario, true).out));
    const auto files = std::find(some.begin(), some.end(), "  name: \"\"");
    ASSERT_NE(files, some.end());
    EXPECT_EQ(std::vector<std::string>(std::next(files), std::min(some.end(), files + 5)),
              (std::vector<std::string>{
                  "  file \"a.zqj\": file L:\\orvw\\Микросхемы\\a.zqj",
                  "  file \"b.mqk\": file L:\\orvw\\Микросхемы\\b.mqk",
                  "  file \"c.mqh\": file L:\\orvw\\Микросхемы\\c.mqh",
                  "  folder \"Корпус\": file L:\\orvw\\Микросхемы\\Корпус\\<name>"}));
}

TEST_F(Explain, AListViewIsListedWithItsColumnHeaders) {
    const auto r = run("element 3526\npress 9905\nedit 9920 2\nok\nanswer yes\n", false);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("  listview 9938 items [\"1\", \"2\"] headers [\"№\", \"Конт.\"] "
                         "(ownerdraw, columns 2): "),
              std::string::npos)
        << r.err;
}

TEST_F(Explain, AMisfitWritesAMessageBoxOnOneLineAndTellsTheLineBreaksOfATextApart) {
    // A resistor's function stored with a CR LF, a lone LF or a lone CR in it.
    ASSERT_EQ(run("element 2513\nedit 9920 ab\nok\nfix 0 0\n", false).exitCode, 0);
    std::ifstream in(dir_ / "out" / "s.lim");
    std::ostringstream saved;
    saved << in.rdbuf();
    const std::string ab = "6162000000000000";
    ASSERT_NE(saved.str().find(ab), std::string::npos) << saved.str();
    const struct {
        const char* stored;
        const char* listed;
    } cases[] = {{"610d0a6200000000", "= \"a\\r\\nb\""},
                 {"610a620000000000", "= \"a\\nb\""},
                 {"610d620000000000", "= \"a\\rb\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string text = saved.str();
        text.replace(text.find(ab), ab.size(), c.stored);
        std::ofstream(dir_ / "t.lim") << text;
        const auto r = run("open t.lim\nedit 1\nwindow 2 6650\nanswer yes\n", false);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("  edit 9920 \"Введите функцию регулирования резистора:\" " +
                             std::string(c.listed) + " (limit 6)"),
                  std::string::npos)
            << r.err;
    }

    // Without its file of attribute types the library says so at its start, in two lines.
    fs::remove(drive_ / "orvw" / "sys" / "orvw.mqa");
    const auto box = run("menu 1\nok\n", false);
    EXPECT_EQ(box.exitCode, 1);
    const std::vector<std::string> err = linesOf(box.err);
    const std::string what =
        "message box \"Сообщение библиотеки ORV\" \"При подключении библиотеки ORV, возникли "
        "конфликты:\\n- не найден файл типов атрибутов (orvw.mqa).\\n\" [ok]";
    ASSERT_GE(err.size(), 2u) << box.err;
    EXPECT_EQ(err[0], "limbor: " + (dir_ / "s.scn").string() +
                          ":2: `ok` does not fit what is waiting: " + what);
    EXPECT_EQ(err[1], what + " waits");
}

// Whether `text` holds a control character as it stands: a byte below 0x20 but the line
// breaks, DEL, or a C1 control (U+0080 to U+009F).
bool holdsAControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

TEST_F(Explain, TheControlCharactersAScenarioBringsAreWrittenAsEscapes) {
    // Into the journal: a text typed into a dialog, a text of the host's own drawing (with the
    // one C1 control that Windows-1251 holds, U+0098).
    const auto played = run(
        "element 2513\nedit 9920 a\x1b]0;T\x07\nok\nfix 0 0\nhost text 0 0 3.5 x\u0098y\x1b[2J\n",
        true);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_FALSE(holdsAControl(played.out)) << played.out;
    const std::vector<std::string> log = linesOf(played.out);
    EXPECT_TRUE(testsupport::hasLine(log, "dialog: 10504 edit 9920 \"a\\x1b]0;T\\x07\"", ""))
        << played.out;
    EXPECT_TRUE(testsupport::hasLine(log, "host: text x\\u0098y\\x1b[2J", "")) << played.out;
    // Into an error: a line that does not fit, a line that cannot be read.
    const struct {
        const char* scenario;
        const char* error;
    } cases[] = {
        {"edit 5 \x1b[2J\r\n", "s.scn:1: `edit 5 \\x1b[2J` does not fit what is waiting: host"},
        {"\x1b]0;pwned\x07\n", "s.scn:1: unknown verb `\\x1b]0;pwned\\x07`"},
        {"host text 0 0 3.5 \x7f\nanswer \u0085\n", "s.scn:2: `answer \\u0085`: expected answer"},
        // One that Windows-1251 cannot hold is named in the refusal of the text.
        {"host text 0 0 3.5 x\u009by\n",
         "s.scn:1: `host text 0 0 3.5 x\\u009by`: the text holds \"\\u009b\" (U+009B), which "
         "Windows-1251 cannot hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        const auto r = run(c.scenario, false);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(holdsAControl(r.err)) << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

}  // namespace
