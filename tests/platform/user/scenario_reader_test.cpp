/*
 * Checks how the text of a scenario becomes a list of steps, and how a line that cannot be read is
 * refused with its file name and line number while loading, before anything is played. A step may
 * hold several meanings side by side, for the host, a dialog, the cursor, a pop-up menu or a
 * picture, and the tests look at which of them a line sets and which it leaves empty. Malformed
 * lines are gathered in one table; the remaining tests take well-formed lines apart field by
 * field. Texts meant for library dialogs are converted to the code page, while host texts and
 * paths stay UTF-8.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "text/text.h"
#include "user/scenario.h"

namespace plat::user {
namespace {

// Turns the outcome of a load into a string, so that a line wrongly accepted shows up as "(no
// error)" in a failed comparison. Only ScenarioError is caught; another exception would escape and
// fail the test by itself.
std::string loadError(const std::string& text) {
    try {
        readScenario(text, "t.scn");
    } catch (const ScenarioError& e) {
        return e.what();
    }
    return "(no error)";
}

// One malformed scenario and the way its error message has to begin.
struct BadCase {
    const char* text;
    const char* error;  // the start of the message
};

// Messages have the form file:line: `line as written`: expected usage, sometimes with a remark in
// brackets; an unknown verb is named alone. The line counted is the bad one, so "menu
// 1\nfrobnicate 2" fails at t.scn:2. Verbs are case-sensitive. After `expect refused` the inner
// line is read first: with bad arguments it is quoted by itself, as `press x` is, while a
// well-formed line that cannot be refused, such as `wait 5`, is reported with the whole line.
const BadCase kBad[] = {
    {"menu 1\nfrobnicate 2", "t.scn:2: unknown verb `frobnicate`"},
    {"Menu 1", "t.scn:1: unknown verb `Menu`"},
    {"menu", "t.scn:1: `menu`: expected menu <command>"},
    {"menu x", "t.scn:1: `menu x`: expected menu <command>"},
    {"menu 1 2", "t.scn:1: `menu 1 2`: expected menu <command> (unexpected \"2\")"},
    {"element 12.5", "t.scn:1: `element 12.5`: expected element <id>"},
    {"window 3", "t.scn:1: `window 3`: expected window <id> <command>|close|rclick [<command>]"},
    {"window 3 shut", "t.scn:1: `window 3 shut`: expected window <id> <command>|close"},
    {"window 3 rclick x", "t.scn:1: `window 3 rclick x`: expected window <id> <command>|close"},
    {"window 3 rclick 5 6", "t.scn:1: `window 3 rclick 5 6`: expected window"},
    {"wait -5", "t.scn:1: `wait -5`: expected wait <milliseconds>"},
    {"open", "t.scn:1: `open`: expected open <path>"},
    {"save", "t.scn:1: `save`: expected save <path>"},
    {"svg", "t.scn:1: `svg`: expected svg <path>"},
    {"picture 1", "t.scn:1: `picture 1`: expected picture <window id> <path>"},
    {"picture x.svg", "t.scn:1: `picture x.svg`: expected picture <window id> <path>"},
    {"picture dialog",
     "t.scn:1: `picture dialog`: expected picture <window id> <path>, picture dialog <path> or "
     "picture menu <path>"},
    {"picture menu",
     "t.scn:1: `picture menu`: expected picture <window id> <path>, picture dialog <path> or "
     "picture menu <path>"},
    {"host", "t.scn:1: `host`: expected host <verb>"},
    {"host frobnicate", "t.scn:1: unknown host verb: frobnicate"},
    {"host line 0 0 10", "t.scn:1: `host line 0 0 10`: expected host line <x1> <y1> <x2> <y2>"},
    {"host line 0 0 10 nan", "t.scn:1: `host line 0 0 10 nan`: expected host line"},
    {"host text 1 2 0 K1", "t.scn:1: `host text 1 2 0 K1`: expected host text <x> <y> <height>"},
    {"host text 1 2 3", "t.scn:1: `host text 1 2 3`: expected host text"},
    {"host text 1 inf 3 K1", "t.scn:1: `host text 1 inf 3 K1`: expected host text"},
    {"host change at 1 2", "t.scn:1: `host change at 1 2`: expected host change at <x> <y> <text>"},
    {"host erase 1 2", "t.scn:1: `host erase 1 2`: expected host erase at <x> <y>"},
    {"host erase at 1 2 3", "t.scn:1: `host erase at 1 2 3`: expected host erase at <x> <y>"},
    {"host move at 1 2 3",
     "t.scn:1: `host move at 1 2 3`: expected host move at <x> <y> <dx> <dy>"},
    {"host move at 1 2 3 nan", "t.scn:1: `host move at 1 2 3 nan`: expected host move"},
    {"edit x",
     "t.scn:1: `edit x`: expected edit [<object>], edit at <x> <y> or edit <control> <text>"},
    {"edit at 5", "t.scn:1: `edit at 5`: expected edit at <x> <y>"},
    {"edit at 5 x", "t.scn:1: `edit at 5 x`: expected edit at <x> <y>"},
    {"select at 1 2 3", "t.scn:1: `select at 1 2 3`: expected select at <x> <y> (unexpected"},
    {"select at", "t.scn:1: `select at`: expected select at <x> <y>"},
    {"edit 5 \"a\" b", "t.scn:1: `edit 5 \"a\" b`: expected edit"},
    {"edit 5 \"open",
     "t.scn:1: `edit 5 \"open`: expected edit [<object>], edit at <x> <y> or edit <control> "
     "<text> (the closing quote is missing)"},
    {"radio", "t.scn:1: `radio`: expected radio <control>"},
    {"check 5 maybe", "t.scn:1: `check 5 maybe`: expected check <control> on|off|grey"},
    {"check 5", "t.scn:1: `check 5`: expected check <control> on|off|grey"},
    {"select 4 -1", "t.scn:1: `select 4 -1`: expected select <control> <index>"},
    {"select -2", "t.scn:1: `select -2`: expected select [<object>]"},
    {"grab", "t.scn:1: `grab`: expected grab <hot point>"},
    {"grab -1", "t.scn:1: `grab -1`: expected grab <hot point>"},
    {"drag 1", "t.scn:1: `drag 1`: expected drag <x> <y>"},
    {"drop now", "t.scn:1: `drop now`: expected drop [cancel]"},
    {"deselect 1", "t.scn:1: `deselect 1`: expected deselect"},
    {"select 4 Реле", "t.scn:1: `select 4 Реле`: expected select <control> <index>"},
    {"select 4 \"\"", "t.scn:1: `select 4 \"\"`: expected select"},
    {"press ok", "t.scn:1: `press ok`: expected press <control>"},
    {"window 1 menu -1",
     "t.scn:1: `window 1 menu -1`: expected window <id> <command>|close|rclick "
     "[<command>]|menu <position>"},
    {"click 9938 -1", "t.scn:1: `click 9938 -1`: expected click <control> [<row> [<column>]]"},
    {"dclick 9938", "t.scn:1: `dclick 9938`: expected dclick <control> <row> [<column>]"},
    {"dclick 9938 0 -2", "t.scn:1: `dclick 9938 0 -2`: expected dclick <control> <row>"},
    {"dclick 9938 0 1 2", "t.scn:1: `dclick 9938 0 1 2`: expected dclick"},
    {"rclick", "t.scn:1: `rclick`: expected rclick <control> [<row> [<column>]]"},
    {"rclick 9938 first", "t.scn:1: `rclick 9938 first`: expected rclick <control>"},
    {"ok now", "t.scn:1: `ok now`: expected ok (unexpected \"now\")"},
    {"cancel 2", "t.scn:1: `cancel 2`: expected cancel"},
    {"dialog", "t.scn:1: `dialog`: expected dialog <template id>"},
    {"answer maybe", "t.scn:1: `answer maybe`: expected answer ok|cancel|yes|no"},
    {"answer", "t.scn:1: `answer`: expected answer"},
    {"file", "t.scn:1: `file`: expected file <path>|cancel"},
    {"folder", "t.scn:1: `folder`: expected folder <path>|cancel"},
    {"font", "t.scn:1: `font`: expected font <name>|cancel"},
    {"colour 1 2", "t.scn:1: `colour 1 2`: expected colour <r> <g> <b>|cancel"},
    {"colour 256 0 0", "t.scn:1: `colour 256 0 0`: expected colour <r> <g> <b>|cancel (0 to 255)"},
    {"colour 1 2 3 4", "t.scn:1: `colour 1 2 3 4`: expected colour"},
    {"popup", "t.scn:1: `popup`: expected popup <command>|cancel"},
    {"popup cancel 3", "t.scn:1: `popup cancel 3`: expected popup"},
    {"move 1,5 2", "t.scn:1: `move 1,5 2`: expected move <x> <y>"},
    {"move 1e3 2", "t.scn:1: `move 1e3 2`: expected move <x> <y>"},
    // Numbers are decimals: what the number reader would take beyond them is refused.
    {"fix nan nan", "t.scn:1: `fix nan nan`: expected fix <x> <y> [<angle>]"},
    {"fix inf 0", "t.scn:1: `fix inf 0`: expected fix"},
    {"fix -infinity 0", "t.scn:1: `fix -infinity 0`: expected fix"},
    {"fix nan(7) 0", "t.scn:1: `fix nan(7) 0`: expected fix"},
    {"fix 1 2 INF", "t.scn:1: `fix 1 2 INF`: expected fix"},
    {"move 0x10 0", "t.scn:1: `move 0x10 0`: expected move"},
    {"move 1.2.3 0", "t.scn:1: `move 1.2.3 0`: expected move"},
    {"move - 0", "t.scn:1: `move - 0`: expected move"},
    {"move . 0", "t.scn:1: `move . 0`: expected move"},
    {"fix 1", "t.scn:1: `fix 1`: expected fix <x> <y> [<angle>]"},
    {"fix 1 2 3 4", "t.scn:1: `fix 1 2 3 4`: expected fix"},
    {"escape now", "t.scn:1: `escape now`: expected escape"},
    {"expect", "t.scn:1: `expect`: expected expect disabled <control> or expect refused <line>"},
    {"expect refused", "t.scn:1: `expect refused`: expected expect disabled <control> or"},
    {"expect enabled 5", "t.scn:1: `expect enabled 5`: expected expect disabled <control> or"},
    {"expect disabled", "t.scn:1: `expect disabled`: expected expect disabled <control>"},
    {"expect disabled 5 6", "t.scn:1: `expect disabled 5 6`: expected expect disabled"},
    {"expect refused clik 5", "t.scn:1: unknown verb `clik`"},
    {"expect refused press x", "t.scn:1: `press x`: expected press <control>"},
    // Only what a control or a library window's button can refuse.
    {"expect refused cancel",
     "t.scn:1: `expect refused cancel`: expected expect refused <line>, a line of an action"},
    {"expect refused wait 5", "t.scn:1: `expect refused wait 5`: expected expect refused"},
    {"expect refused svg a.svg", "t.scn:1: `expect refused svg a.svg`: expected expect refused"},
    {"expect refused fix 1 2", "t.scn:1: `expect refused fix 1 2`: expected expect refused"},
    {"expect refused popup cancel", "t.scn:1: `expect refused popup cancel`: expected expect"},
    {"expect refused expect disabled 1", "t.scn:1: `expect refused expect disabled 1`: expected"},
    // An expectation holds a line of an action, never another expectation.
    {"expect refused expect refused ok",
     "t.scn:1: `expect refused expect refused ok`: expected expect refused <line>, a line of an "
     "action, not another expect"},
    {"expect refused  expect disabled 1",
     "t.scn:1: `expect refused  expect disabled 1`: expected "
     "expect refused <line>, a line of an action, not another expect"},
};

TEST(ScenarioReader, RejectsUnknownVerbsAndMalformedArgumentsAtLoad) {
    for (const BadCase& c : kBad) {
        std::string got = loadError(c.text);
        // Only as many characters as the entry holds are compared, so an entry may stop in the
        // middle of the usage text. A message shorter than its entry is taken whole by substr and
        // fails the comparison.
        EXPECT_EQ(got.substr(0, std::string(c.error).size()), c.error) << c.text;
    }
}

TEST(ScenarioReader, TheMouseOnARowTakesTheRowAndTheColumnAndARightClickNeedsNeither) {
    using K = DialogAction::Kind;
    const struct {
        const char* line;
        K kind;
        // A row of -1 means that the line named none; a column left out reads as 0, the same as
        // the first column.
        int control, row, column;
    } cases[] = {
        {"click 9938 2", K::Click, 9938, 2, 0},
        // A click without a row clicks the control itself: a combo box's field.
        {"click 9960", K::Click, 9960, -1, 0},
        {"click 9938 2 3", K::Click, 9938, 2, 3},
        {"dclick 9940 0", K::DoubleClick, 9940, 0, 0},
        {"rclick 9938 1 2", K::RightClick, 9938, 1, 2},
        {"rclick 9938", K::RightClick, 9938, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto steps = readScenario(c.line, "t.scn");
        // The assertion has to come before steps[0] is touched, since indexing an empty vector is
        // undefined; it leaves the test at once.
        ASSERT_EQ(steps.size(), 1u);
        ASSERT_TRUE(steps[0].dialog);
        EXPECT_FALSE(steps[0].host) << "a line for dialogs only";
        EXPECT_EQ(steps[0].dialog->kind, c.kind);
        EXPECT_EQ(steps[0].dialog->control, c.control);
        // The row travels in the action's general `value` field, and only the column has a field
        // of its own.
        EXPECT_EQ(steps[0].dialog->value, c.row);
        EXPECT_EQ(steps[0].dialog->column, c.column);
    }
}

// `expect refused <line>` keeps the meanings of its line that can be refused, and says that
// the line must be; `expect disabled <control>` is an assertion of its own.
TEST(ScenarioReader, AnExpectedRefusalKeepsTheLinesMeaningsThatCanBeRefused) {
    // Eight lines give eight steps, so each index below is the position of a line: 0 to 3 are
    // refusals, 4 is `expect disabled`, 5 a plain `ok`, and 6 and 7 are refusals again.
    const auto steps = readScenario(
        "expect refused ok\nexpect refused window 5 12\nexpect refused window 5 close\n"
        "expect refused edit 9920 a b\nexpect disabled 9909\nok\nexpect refused popup 7\n"
        "expect refused fix 1 2 30\n",
        "t.scn");
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_TRUE(steps[6].expectRefused);
    EXPECT_EQ(steps[6].popup, 7);
    EXPECT_TRUE(steps[7].expectRefused);
    ASSERT_TRUE(steps[7].cursor);
    // The third number of `fix 1 2 30` is the angle, and hasAngle records that it was given.
    EXPECT_TRUE(steps[7].cursor->hasAngle);
    EXPECT_EQ(steps[7].cursor->angle, 30);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(steps[i].expectRefused) << i;
    EXPECT_FALSE(steps[4].expectRefused);
    // The plain `ok` follows several refusals: the mark belongs to its own line and does not carry
    // over to the next.
    EXPECT_FALSE(steps[5].expectRefused);
    ASSERT_TRUE(steps[0].dialog);
    EXPECT_EQ(steps[0].dialog->kind, DialogAction::Kind::Press);
    // `ok` is short for a press of control 1, so the step has no kind of its own for it.
    EXPECT_EQ(steps[0].dialog->control, 1);
    // The source keeps the whole line with its `expect refused`, not just the inner line that was
    // read.
    EXPECT_EQ(steps[0].source, "expect refused ok");
    // `window 5 12` can be played at two places, as a command to a window at the host or while a
    // cursor question is open, so both meanings are set and both can be refused.
    ASSERT_TRUE(steps[1].host && steps[1].cursor);
    EXPECT_EQ(steps[1].host->kind, HostAction::Kind::WindowCommand);
    EXPECT_EQ(steps[1].cursor->kind, CursorAction::Kind::Command);
    EXPECT_EQ(steps[1].cursor->command, 12);
    ASSERT_TRUE(steps[2].host);
    EXPECT_EQ(steps[2].host->kind, HostAction::Kind::CloseWindow);
    ASSERT_TRUE(steps[3].dialog);
    EXPECT_FALSE(steps[3].host) << "no meaning that cannot be refused";
    // Text without quotes runs to the end of the line, so the blank between the words stays in it.
    EXPECT_EQ(steps[3].dialog->text, "a b");
    EXPECT_EQ(steps[4].expectDisabled, 9909);
    // An `expect disabled` line performs nothing: it carries just the control's number and none of
    // the three actions.
    EXPECT_FALSE(steps[4].dialog || steps[4].host || steps[4].cursor);
}

// The host's own verbs are taken apart as they are read: the numbers in order, the text as the
// rest of the line, which stays UTF-8 as it is written.
TEST(ScenarioReader, AHostVerbIsTakenApartAsItIsRead) {
    const struct {
        const char* line;
        const char* name;
        // Comparing doubles for equality holds here, since values such as -5.5 and 0.5 are exact
        // in binary.
        std::vector<double> numbers;
        const char* text;
    } cases[] = {
        {"host line 0 0 10 -5.5 10 .5", "line", {0, 0, 10, -5.5, 10, 0.5}, ""},
        {"host text 2 3 3.5 ~220 В  ", "text", {2, 3, 3.5}, "~220 В"},
        {"host change at 11 11 R1 22 кОм", "change", {11, 11}, "R1 22 кОм"},
        {"host erase at 5 0.5", "erase", {5, 0.5}, ""},
        {"host move at 1 2 -3 4", "move", {1, 2, -3, 4}, ""},
        {"host fragment lib.mqk|Реле|К1", "fragment", {}, "lib.mqk|Реле|К1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto steps = readScenario(c.line, "t.scn");
        ASSERT_EQ(steps.size(), 1u);
        // The second half is checked too because the expectations below reach through `verb`.
        ASSERT_TRUE(steps[0].host && steps[0].host->verb);
        EXPECT_EQ(steps[0].host->kind, HostAction::Kind::Host);
        EXPECT_EQ(steps[0].host->verb->name, c.name);
        EXPECT_EQ(steps[0].host->verb->numbers, c.numbers);
        EXPECT_EQ(steps[0].host->verb->text, c.text);
        // The action also keeps the verb's line as written after "host ", whose length is the 5.
        // Blanks at the end are dropped from it, as after "~220 В", so the original line is cut to
        // the same length before comparing.
        EXPECT_EQ("host " + steps[0].host->text,
                  std::string(c.line).substr(0, 5 + steps[0].host->text.size()));
    }
}

TEST(ScenarioReader, KeepsLineNumbersSourceAndConvertsLibraryTexts) {
    // The input mixes what an editor may leave behind: a UTF-8 byte order mark, line ends of both
    // kinds, indentation and blanks at the end. The mark must not hide the # of the first line, or
    // that comment would be read as a verb.
    auto steps =
        readScenario("\xEF\xBB\xBF# head\r\n\r\n  edit 7 Ёлка  \r\nsave Ёлка.lbd\n", "s.scn");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].line, 3);
    // The source is trimmed at both ends and stays UTF-8, although the dialog text taken from it
    // is converted.
    EXPECT_EQ(steps[0].source, "edit 7 Ёлка");
    EXPECT_EQ(steps[0].where(), "s.scn:3: ");
    ASSERT_TRUE(steps[0].dialog);
    EXPECT_EQ(steps[0].dialog->text, text::cp("Ёлка"));
    EXPECT_EQ(steps[0].dialog->text.size(), 4u);  // one byte a letter in Windows-1251
    ASSERT_TRUE(steps[1].host);
    EXPECT_EQ(steps[1].host->text, "Ёлка.lbd");  // paths of the host stay UTF-8
    EXPECT_EQ(steps[1].line, 4);
}

TEST(ScenarioReader, OneLineReadsAsInAFileUnderTheNumberGiven) {
    // A single line may still carry its carriage return and blanks around it; both are trimmed as
    // when a file is read. The name and the number come from the caller and go into where() and
    // the error messages.
    const auto step = readScenarioLine("  edit 7 Ёлка \r", "w", 12);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->where(), "w:12: ");
    EXPECT_EQ(step->source, "edit 7 Ёлка");
    ASSERT_TRUE(step->dialog);
    EXPECT_EQ(step->dialog->text, text::cp("Ёлка"));
    // Blank lines and comments are no step.
    EXPECT_FALSE(readScenarioLine("", "w", 1));
    // An empty result says that there was nothing to do, which a caller can tell from a line that
    // is wrong, since that one throws.
    EXPECT_FALSE(readScenarioLine(" \t ", "w", 1));
    EXPECT_FALSE(readScenarioLine("  # menu 1", "w", 1));
    // A line that cannot be read says so with its number.
    try {
        readScenarioLine("fix 1", "w", 7);
        // Reached only if nothing was thrown. ADD_FAILURE records this and goes on, where FAIL
        // would leave the test before the last check.
        ADD_FAILURE() << "read";
    } catch (const ScenarioError& e) {
        // The 14 characters are "w:7: " (5), the quoted `fix 1` (7) and ": " (2); the usage text
        // after them is left to the table above.
        EXPECT_EQ(std::string(e.what()).substr(0, 14), "w:7: `fix 1`: ");
    }
    EXPECT_THROW(readScenarioLine("clik", "w", 1), ScenarioError);
}

TEST(ScenarioReader, APictureIsTheHostsActionAndAPictureTakenOnTheWay) {
    const auto steps = readScenario(
        "picture 2 out/placing.svg\npicture dialog \"a b.svg\"\npicture menu m.svg\n", "t.scn");
    ASSERT_EQ(steps.size(), 3u);
    // With a window number the line means two things: an action of its own when the host is asked,
    // and a picture to take while another question is open.
    ASSERT_TRUE(steps[0].host && steps[0].picture);
    EXPECT_EQ(steps[0].host->kind, HostAction::Kind::WindowPicture);
    EXPECT_EQ(steps[0].picture->window, 2);
    EXPECT_EQ(steps[0].picture->path, "out/placing.svg");
    // The open dialog's picture has no meaning at the host.
    EXPECT_FALSE(steps[1].host);
    ASSERT_TRUE(steps[1].picture);
    // The dialog and the menu have no window number, so a special constant takes its place in the
    // same field.
    EXPECT_EQ(steps[1].picture->window, PictureRequest::kDialog);
    // The quotes let the path hold a blank and are not part of it.
    EXPECT_EQ(steps[1].picture->path, "a b.svg");
    // Nor has the pop-up menu's.
    EXPECT_FALSE(steps[2].host);
    ASSERT_TRUE(steps[2].picture);
    EXPECT_EQ(steps[2].picture->window, PictureRequest::kMenu);
    EXPECT_EQ(steps[2].picture->path, "m.svg");
}

// `svg <path> print` asks for the drawing as printed: the last word, after a path; a path
// alone, or quoted, is the whole path.
TEST(ScenarioReader, AnSvgLineEndingInPrintAsksForThePrint) {
    const struct {
        const char* line;
        const char* path;
        // An int and not a bool because the flag travels in the host action's `number`, 1 for a
        // print and 0 otherwise.
        int print;
    } cases[] = {
        {"svg a.svg", "a.svg", 0},
        {"svg a.svg print", "a.svg", 1},
        {"svg my drawing.svg   print  ", "my drawing.svg", 1},
        {"svg \"my print\"", "my print", 0},
        {"svg \"a b.svg\" print", "a b.svg", 1},
        {"svg print", "print", 0},
        {"svg reprint", "reprint", 0},
    };
    // The cases turn on where `print` stands. It is a flag only as a separate, unquoted last word
    // with a path before it, so "svg print" names a file called print and "svg reprint" is no
    // match. When the flag is taken off, the blanks before it go too: "my drawing.svg   print  "
    // leaves "my drawing.svg".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto steps = readScenario(c.line, "t.scn");
        ASSERT_EQ(steps.size(), 1u);
        ASSERT_TRUE(steps[0].host);
        EXPECT_EQ(steps[0].host->kind, HostAction::Kind::Svg);
        EXPECT_EQ(steps[0].host->text, c.path);
        EXPECT_EQ(steps[0].host->number, c.print);
    }
}

TEST(ScenarioReader, ReadsAFileAndNamesAMissingOne) {
    const std::string path = ::testing::TempDir() + "/reader_test.scn";
    {
        // The stream lives in its own block so that it is closed, and its text written out, before
        // the reader opens the file. Binary mode keeps the line ends as they are on each platform.
        std::ofstream out(path, std::ios::binary);
        out << "menu 6002\nbogus\n";
    }
    // An empty text is a valid scenario without steps, not an error.
    EXPECT_EQ(std::string(loadError("")), "(no error)");
    try {
        readScenarioFile(path);
        FAIL() << "a bad line must be rejected";
    } catch (const ScenarioError& e) {
        EXPECT_EQ(std::string(e.what()), path + ":2: unknown verb `bogus`");
    }
    // A file that cannot be opened raises the same exception type as a bad line, so a caller needs
    // one handler for both.
    EXPECT_THROW(readScenarioFile(path + ".missing"), ScenarioError);
}

}  // namespace
}  // namespace plat::user
