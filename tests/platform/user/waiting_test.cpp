// What waits for the person: scopes that describe it only when asked, the listing and its
// changes, the lines a control takes, and the scripted person who explains what waits, adds it
// to the error of a line that does not fit and takes pictures on the way.
#include "user/waiting.h"

#include <gtest/gtest.h>

#include "person_fixture.h"
#include "text/text.h"
#include "user/script_person.h"

namespace plat::user {
namespace {

WaitingEntry entry(const char* kind, int id, std::string label = {},
                   std::vector<std::string> flags = {}) {
    WaitingEntry e;
    e.kind = kind;
    e.id = id;
    e.label = std::move(label);
    e.flags = std::move(flags);
    return e;
}

// A dialog of three controls, as a dialog's scope describes it.
Waiting smallDialog(const std::string& value) {
    Waiting w;
    w.kind = WaitingKind::Dialog;
    w.what = "dialog 300 \"Параметры\"";
    w.entries.push_back(entry("static", -1, "Значение:"));
    WaitingEntry edit = entry("edit", 101, "Значение:", {"limit 6"});
    edit.value = value;
    w.entries.push_back(edit);
    w.entries.push_back(entry("button", 1, "OK", {"default"}));
    for (WaitingEntry& e : w.entries) fitControl(e);
    w.lines = {"dialog 300", "cancel"};
    return w;
}

using WaitingTest = PersonTest;

TEST_F(WaitingTest, ScopesNestAreDescribedOnlyWhenAskedAndCloseInAnyOrder) {
    EXPECT_EQ(whatWaits().kind, WaitingKind::None);
    int described = 0;
    auto describer = [&described](const char* what) {
        return [&described, what] {
            ++described;
            Waiting w;
            w.what = what;
            return w;
        };
    };
    auto host = std::make_unique<WaitingScope>(WaitingKind::Host, describer("host"));
    auto dialog = std::make_unique<WaitingScope>(WaitingKind::Dialog, describer("the dialog"));
    auto box = std::make_unique<WaitingScope>(WaitingKind::MessageBox, describer("the box"));
    EXPECT_EQ(described, 0) << "a scope costs nothing until somebody asks";

    const Waiting top = whatWaits();
    EXPECT_EQ(top.kind, WaitingKind::MessageBox);
    EXPECT_EQ(top.what, "the box");
    EXPECT_EQ(whatWaits().scope, top.scope) << "the same wait keeps its number";
    // The dialog below the box it opened.
    const auto under = whatWaits({WaitingKind::Dialog, WaitingKind::Sheet});
    ASSERT_TRUE(under);
    EXPECT_EQ(under->what, "the dialog");
    EXPECT_NE(under->scope, top.scope);
    EXPECT_FALSE(whatWaits({WaitingKind::Process}));

    dialog.reset();  // out of order: the box stays innermost
    EXPECT_EQ(whatWaits().what, "the box");
    box.reset();
    EXPECT_EQ(whatWaits().kind, WaitingKind::Host);
    host.reset();
    EXPECT_EQ(whatWaits().kind, WaitingKind::None);
    EXPECT_TRUE(listing(whatWaits()).empty());
}

TEST_F(WaitingTest, EachControlTakesTheLinesOfItsKindWhileThePersonCanReachIt) {
    struct Case {
        WaitingEntry control;
        std::vector<std::string> lines;
    };
    WaitingEntry combo = entry("combo", 5, {}, {"droplist"});
    combo.items = {"a", "b"};
    WaitingEntry editCombo = entry("combo", 6);
    WaitingEntry list = entry("list", 7);
    list.items = {"a"};
    WaitingEntry cells = entry("listview", 12, {}, {"ownerdraw", "columns 3"});
    cells.items = {"1 | a | b"};
    WaitingEntry rows = entry("listview", 13, {}, {"columns 1"});
    rows.items = {"1"};
    WaitingEntry tab = entry("tab", 8);
    tab.items = {"Page 1", "Page 2"};
    WaitingEntry disabled = entry("edit", 9);
    disabled.enabled = false;
    WaitingEntry readOnlyDisabled = entry("edit", 14, {}, {"readonly"});
    readOnlyDisabled.enabled = false;
    WaitingEntry hidden = entry("button", 10);
    hidden.visible = false;
    const Case cases[] = {
        {entry("button", 1), {"ok"}},
        {entry("button", 9901), {"press 9901"}},
        {entry("radio", 9971), {"radio 9971"}},
        {entry("check", 9951), {"check 9951 on", "check 9951 off"}},
        {entry("check", 9952, {}, {"3state"}),
         {"check 9952 on", "check 9952 off", "check 9952 grey"}},
        {entry("edit", 9920, {}, {"limit 6"}), {"edit 9920 <text>"}},
        {entry("edit", 9921, {}, {"readonly"}), {}},
        {entry("updown", 9965, {}, {"range 1..9"}), {"edit 9965 <number>"}},
        {combo, {"select 5 <index>", "select 5 \"<text>\""}},
        {editCombo, {"edit 6 <text>"}},
        {list,
         {"select 7 <index>", "select 7 \"<text>\"", "click 7 <index>", "dclick 7 <index>",
          "rclick 7 <index>", "rclick 7"}},
        // No items: nothing to select or click, but the blank area takes a right click.
        {entry("tree", 11), {"rclick 11"}},
        // A list view of several columns is clicked by its cells too.
        {cells,
         {"select 12 <index>", "select 12 \"<text>\"", "click 12 <index>",
          "click 12 <index> <column>", "dclick 12 <index>", "dclick 12 <index> <column>",
          "rclick 12 <index>", "rclick 12 <index> <column>", "rclick 12"}},
        {rows,
         {"select 13 <index>", "select 13 \"<text>\"", "click 13 <index>", "dclick 13 <index>",
          "rclick 13 <index>", "rclick 13"}},
        {tab, {"select 8 <index>"}},
        {entry("static", -1, "Label"), {}},
        {entry("group", -1, "Group"), {}},
        // A disabled control takes the lines that say it is disabled and refuses its own; a
        // disabled read-only edit and a hidden control take none.
        {disabled, {"expect disabled 9", "expect refused edit 9 <text>"}},
        {readOnlyDisabled, {}},
        {hidden, {}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.control.kind + " " + std::to_string(c.control.id));
        fitControl(c.control);
        EXPECT_EQ(c.control.lines, c.lines);
    }
}

TEST_F(WaitingTest, TheListingShowsFactsEntriesAndTheirLinesAndItsChangesShowWhatChanged) {
    Waiting w = smallDialog("");
    w.facts = {{"page", "1 of 2"}};
    WaitingEntry list = entry("list", 102, "Тип");
    list.items = {"Первый", "Второй \"в\""};
    list.selected = 1;
    list.value = "Второй \"в\"";
    fitControl(list);
    w.entries.push_back(list);
    WaitingEntry check = entry("check", 103, "Печать");
    check.check = 1;
    check.enabled = false;
    fitControl(check);
    w.entries.push_back(check);
    EXPECT_EQ(listing(w),
              (std::vector<std::string>{
                  "dialog 300 \"Параметры\" waits",
                  "  page: \"1 of 2\"",
                  "  static -1 \"Значение:\"",
                  "  edit 101 \"Значение:\" = \"\" (limit 6): edit 101 <text>",
                  "  button 1 \"OK\" (default): ok",
                  "  list 102 \"Тип\" = \"Второй \\\"в\\\"\" items [\"Первый\", "
                  "*\"Второй \\\"в\\\"\"]: select 102 <index> | select 102 \"<text>\" | "
                  "click 102 <index> | dclick 102 <index> | rclick 102 <index> | "
                  "rclick 102",
                  "  check 103 \"Печать\" on disabled: expect disabled 103 | "
                  "expect refused check 103 on | expect refused check 103 off",
                  "  also: dialog 300 | cancel",
              }));

    // Changes: a value typed, a control gone, one come, a fact changed; equal labels of one id
    // are told apart by their order.
    Waiting before = smallDialog("");
    before.entries.push_back(entry("static", -1, "Второй"));
    Waiting now = smallDialog("12");
    now.entries.erase(now.entries.begin() + 2);  // OK gone
    now.entries.push_back(entry("static", -1, "Второй"));
    now.entries.push_back(entry("static", -1, "Третий"));
    now.facts = {{"page", "2 of 2"}};
    EXPECT_EQ(
        listingChanges(before, now),
        (std::vector<std::string>{
            "  page: \"2 of 2\"", "  edit 101 \"Значение:\" = \"12\" (limit 6): edit 101 <text>",
            "  static -1 \"Третий\"", "  gone: button 1 \"OK\" (default): ok"}));
    EXPECT_TRUE(listingChanges(before, before).empty());
}

// What the host's loop and a running process list of a library window: the window and a button.
void addWindow(Waiting& w, int id, bool shown, const char* button = "Каталог") {
    WaitingEntry window = entry("window", id, "Окно");
    window.visible = shown;
    window.lines = {"window " + std::to_string(id) + " rclick"};
    w.entries.push_back(window);
    WaitingEntry b = entry("window button", 1900, button);
    b.window = id;
    b.lines = {"window " + std::to_string(id) + " 1900"};
    w.entries.push_back(b);
    w.listsWindows = true;
}

TEST_F(WaitingTest, AListingMemoryTellsEachLibraryWindowOnceAndThenWhatChangedOfIt) {
    ListingMemory memory;
    Waiting host;
    host.kind = WaitingKind::Host;
    host.what = "host";
    host.scope = 1;
    addWindow(host, 1, true);
    EXPECT_EQ(memory.tell(host),
              (std::vector<std::string>{"host waits", "  window 1 \"Окно\": window 1 rclick",
                                        "  window 1 button 1900 \"Каталог\": window 1 1900"}));
    // A process lists the same window: nothing of it again.
    Waiting cursor;
    cursor.kind = WaitingKind::Process;
    cursor.what = "cursor \"Точка\"";
    cursor.scope = 2;
    cursor.lines = {"escape"};
    addWindow(cursor, 1, true);
    EXPECT_EQ(memory.tell(cursor),
              (std::vector<std::string>{"cursor \"Точка\" waits", "  also: escape"}));
    // Hidden, it is open still: its line says so, its button is as it was.
    Waiting hidden = host;
    hidden.entries.clear();
    addWindow(hidden, 1, false);
    EXPECT_EQ(memory.tell(hidden),
              (std::vector<std::string>{"host waits, changed:",
                                        "  window 1 \"Окно\" hidden: window 1 rclick"}));
    // Closed: one line; opened anew: its line, and of its buttons those that changed.
    Waiting closed = host;
    closed.entries.clear();
    EXPECT_EQ(
        memory.tell(closed),
        (std::vector<std::string>{"host waits, changed:", "  closed: window 1 \"Окно\" hidden"}));
    Waiting again = host;
    again.scope = 3;
    again.entries.clear();
    addWindow(again, 1, true, "Другой");
    EXPECT_EQ(memory.tell(again),
              (std::vector<std::string>{
                  "host waits again, as before but:", "  window 1 \"Окно\": window 1 rclick",
                  "  window 1 button 1900 \"Другой\": window 1 1900"}));
    EXPECT_TRUE(memory.tell(again).empty()) << "nothing changed";
}

TEST_F(WaitingTest, TextsAreWrittenAsAScenarioReadsThemBack) {
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {"Текст", "Текст"},         {"a b", "a b"},     {"", "\"\""},
        {" a", "\" a\""},           {"a ", "\"a \""},   {"cancel", "\"cancel\""},
        {"\"q\"", "\"\\\"q\\\"\""}, {"C:\\a", "C:\\a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scenarioText(c.text), c.written) << c.text;
        // What is written reads back as the text: the rest of a line or one quoted text.
        const auto steps = readScenario(std::string("edit 5 ") + scenarioText(c.text), "t.scn");
        ASSERT_EQ(steps.size(), 1u);
        ASSERT_TRUE(steps[0].dialog);
        EXPECT_EQ(text::u8(steps[0].dialog->text), c.text);
    }
}

// The scripted person, with a dialog's scope open while it is asked.
class ScriptWaiting : public PersonTest {
  protected:
    std::string value_;
    WaitingScope dialog_{WaitingKind::Dialog, [this] { return smallDialog(value_); }};

    static DialogView view() { return {300, text::cp("Параметры"), {}}; }
    static std::vector<std::string> explained() {
        std::vector<std::string> out;
        for (const std::string& l : journal().lines())
            if (l.rfind("explain: ", 0) == 0) out.push_back(l.substr(9));
        return out;
    }
};

TEST_F(ScriptWaiting, ExplainingListsWhatWaitsWholeOnceThenWhatChanged) {
    auto p = ScriptPerson::fromText("edit 101 12\nedit 101 12\nok\n", "e.scn");
    p->setExplain(true);
    p->nextDialogAction(view());
    EXPECT_EQ(explained(), listing(smallDialog("")));
    journal().clear();
    value_ = "12";
    p->nextDialogAction(view());
    EXPECT_EQ(explained(), (std::vector<std::string>{
                               "dialog 300 \"Параметры\" waits, changed:",
                               "  edit 101 \"Значение:\" = \"12\" (limit 6): edit 101 <text>"}));
    journal().clear();
    p->nextDialogAction(view());
    EXPECT_TRUE(explained().empty()) << "nothing changed";

    // The same dialog opened anew: what changed since it was listed last.
    {
        const WaitingScope again(WaitingKind::Dialog, [] { return smallDialog("12"); });
        p->nextDialogAction(view());
    }
    EXPECT_EQ(explained(),
              (std::vector<std::string>{"dialog 300 \"Параметры\" waits again, as before"}));
    EXPECT_FALSE(p->error());

    // Without explaining, the journal holds no such lines.
    journal().clear();
    auto quiet = ScriptPerson::fromText("ok\n", "q.scn");
    quiet->nextDialogAction(view());
    EXPECT_TRUE(journal().lines().empty());
}

TEST_F(ScriptWaiting, ALineThatDoesNotFitCarriesWhatWaitsAndTheLinesThatWouldFit) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"answer yes",
         "m.scn:1: `answer yes` does not fit what is waiting: dialog 300 \"Параметры\""},
        {"dialog 301",
         "m.scn:1: `dialog 301` expects dialog 301, but dialog 300 \"Параметры\" is open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto p = ScriptPerson::fromText(c.line, "m.scn");
        p->nextDialogAction(view());
        ASSERT_TRUE(p->error());
        std::string want = c.error;
        for (const std::string& line : listing(smallDialog(""))) want += "\n" + line;
        EXPECT_EQ(p->error()->what(), want);
    }
}

TEST_F(ScriptWaiting, PicturesAreTakenOnTheWayWhereTheyFitAndAFailedOneEndsThePlay) {
    auto p = ScriptPerson::fromText(
        "picture dialog d.svg\nok\npicture 2 w.svg\nescape\npicture menu m.svg\npopup cancel\n"
        "picture dialog b.svg\n",
        "p.scn");
    std::vector<std::string> drawn;
    p->setPictureHandler([&drawn](const ScenarioStep& s) {
        drawn.push_back(std::to_string(s.picture->window) + " " + s.picture->path);
        return std::string();
    });
    EXPECT_EQ(p->nextDialogAction(view()).kind, DialogAction::Kind::Press);
    EXPECT_EQ(p->nextCursorAction({"Укажите точку", false}).kind, CursorAction::Kind::Escape);
    PopupQuestion menu;
    menu.items.push_back({7, "Item", true, false});
    EXPECT_EQ(p->choosePopup(menu), 0);
    EXPECT_EQ(drawn, (std::vector<std::string>{"0 d.svg", "2 w.svg", "-1 m.svg"}));
    // A message box takes no picture: the line does not fit it.
    p->answerMessageBox({"Текст", "ORV", 0});
    ASSERT_TRUE(p->error());
    EXPECT_EQ(
        std::string(p->error()->what()).rfind("p.scn:7: `picture dialog b.svg` does not fit", 0),
        0u)
        << p->error()->what();

    auto failing = ScriptPerson::fromText("picture dialog ../d.svg\nok\n", "f.scn");
    failing->setPictureHandler([](const ScenarioStep& s) {
        return s.where() + "the path leads out of the output folder";
    });
    EXPECT_EQ(failing->nextDialogAction(view()).kind, DialogAction::Kind::Cancel);
    ASSERT_TRUE(failing->error());
    EXPECT_STREQ(failing->error()->what(), "f.scn:1: the path leads out of the output folder");
}

}  // namespace
}  // namespace plat::user
