// The host program shows the person what waits: `run --explain` lists it with the lines that
// would fit, a line that does not fit says what would have, `picture dialog` draws the open
// dialog, `picture 2` the placement window while a placement runs, and an error about a window
// names that window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
        testsupport::ownDataDrive();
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

}  // namespace
