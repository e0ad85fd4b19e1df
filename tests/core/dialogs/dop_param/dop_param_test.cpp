// The additional drawing parameters of the placement window: the seven-word record in and out
// of dialog 1021, the four disable switches, the terminal style button and Cancel.
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "core_test.h"
#include "dialogs/par_win_dop_param.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"

namespace act = plat::user::act;
using Record = std::array<std::uint32_t, 7>;

namespace {

// The controls of the record, in the record's order.
constexpr int kRecordIds[7] = {9971, 9972, 9973, 9951, 9952, 9953, 9954};
// The seven record controls plus 9901, the style button. The button has no word in the record, so
// its grey state can be checked only through this list.
constexpr int kAllIds[8] = {9971, 9972, 9973, 9901, 9951, 9952, 9953, 9954};

// Scripts the person first, then calls the exported function, which runs the whole dialog before
// it returns. The result is then read from three places: the record changed in place, the views
// the person was shown, and the journal.
class DopParamTest : public CoreTest {
  protected:
    // The library routes the button to the terminal style sheet; these tests put sheets of
    // their own there, or none.
    void SetUp() override {
        CoreTest::SetUp();
        // Every test starts with no sheet, so a press on 9901 runs nothing unless the test puts
        // its own sheet here.
        overrides_.put(orvw::terminalStyleSheet(), nullptr);
    }
    // The record is passed by reference and written in place. By default no switch is set and
    // opened is null, which the function must accept.
    bool run(Record& rec, std::array<std::uint8_t, 4> d = {}, std::uint8_t* opened = nullptr) {
        return SetDopParamDrawOboznOrv(rec.data(), d[0], d[1], d[2], d[3], opened);
    }
    // Holds one view for each turn the person had, so the first one shows the dialog before any
    // step was carried out.
    std::vector<plat::user::DialogView> views() const {
        return person->askedOf<plat::user::DialogView>();
    }
    // Compares whole lines; a line that merely contains the text does not count.
    bool journalHas(const std::string& line) const {
        for (const auto& l : plat::user::journal().lines())
            if (l == line) return true;
        return false;
    }
};

// Words 0 to 2 are the radio buttons 9971 to 9973, of which one is set, and words 3 to 6 are the
// check boxes 9951 to 9954. In "everything on" the choice of 9973 moves the 1 from word 0 to word
// 2, though no step clears 9971.
struct RecordCase {
    const char* name;
    Record in;
    std::vector<plat::user::DialogAction> steps;
    Record out;
};

TEST_F(DopParamTest, TheRecordFillsTheControlsAndOkReadsThemBack) {
    // clang-format off
    const RecordCase cases[] = {
        {"untouched", {0, 1, 0, 1, 0, 1, 0}, {}, {0, 1, 0, 1, 0, 1, 0}},
        {"everything on",
         {1, 0, 0, 0, 0, 0, 0},
         {act::radio(9973), act::check(9951, 1), act::check(9952, 1), act::check(9953, 1),
          act::check(9954, 1)},
         {0, 0, 1, 1, 1, 1, 1}},
        {"everything off",
         {0, 0, 1, 1, 1, 1, 1},
         {act::radio(9972), act::check(9951, 0), act::check(9952, 0), act::check(9953, 0),
          act::check(9954, 0)},
         {0, 1, 0, 0, 0, 0, 0}},
        {"no terminal and two letters", {0, 1, 0, 0, 0, 0, 1},
         {act::radio(9971), act::check(9952, 1), act::check(9954, 0)},
         {1, 0, 0, 0, 1, 0, 0}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework sets a fixture up once per test, so each row calls SetUp and TearDown
        // itself to begin with a fresh person and no views from the row before.
        SetUp();
        // The steps and the final OK must be queued before run, which does not return until the
        // dialog has closed.
        for (const auto& s : c.steps) person->dialog(s);
        person->dialog(act::ok());
        Record rec = c.in;
        EXPECT_TRUE(run(rec));
        EXPECT_EQ(rec, c.out);
        auto seen = views();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0].templateId, orvw2::kDlgDopParam);
        EXPECT_EQ(plat::text::u8(seen[0].caption), "Дополнительные параметры отрисовки");
        auto controls = byId(seen[0]);
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(controls.count(kRecordIds[i])) << kRecordIds[i];
            // Compared with the input and not the output, because the first view dates from before
            // the steps.
            EXPECT_EQ(controls[kRecordIds[i]].checked, static_cast<int>(c.in[i])) << kRecordIds[i];
            EXPECT_TRUE(controls[kRecordIds[i]].enabled) << kRecordIds[i];
        }
        TearDown();
    }
}

// The switches stand in the order terminal, node, two letters, split, the order in which run hands
// them to the function.
struct DisableCase {
    const char* name;
    std::array<std::uint8_t, 4> disable;
    Record in;
    std::map<int, int> shownChecked;  // the overridden controls as the person sees them
    std::set<int> grey;
    Record out;  // after OK without a change
};

// A switch changes the record even though the person only presses OK. With the terminal switch,
// words 0, 0, 1 come back as 1, 0, 0: 9971 is forced on and stays enabled, while 9972, 9973 and
// the style button turn grey. The two letters switch clears two words that are not neighbours, 4
// and 6, for 9952 and 9954. Groups without a switch keep their words.
TEST_F(DopParamTest, EachDisableSwitchOverridesAndGreysItsGroup) {
    // clang-format off
    const DisableCase cases[] = {
        {"none", {0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 1}, {}, {}, {0, 0, 1, 1, 1, 1, 1}},
        {"terminal", {1, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 1},
         {{9971, 1}, {9972, 0}, {9973, 0}}, {9972, 9973, 9901}, {1, 0, 0, 1, 1, 1, 1}},
        {"terminal over the non-separable one", {1, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0},
         {{9971, 1}, {9972, 0}, {9973, 0}}, {9972, 9973, 9901}, {1, 0, 0, 0, 0, 0, 0}},
        {"node", {0, 1, 0, 0}, {0, 1, 0, 1, 1, 1, 1}, {{9951, 0}}, {9951},
         {0, 1, 0, 0, 1, 1, 1}},
        {"two letters", {0, 0, 1, 0}, {0, 1, 0, 1, 1, 1, 1}, {{9952, 0}, {9954, 0}},
         {9952, 9954}, {0, 1, 0, 1, 0, 1, 0}},
        {"split", {0, 0, 0, 1}, {0, 1, 0, 1, 1, 1, 1}, {{9953, 0}}, {9953},
         {0, 1, 0, 1, 1, 0, 1}},
        {"all four", {1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1},
         {{9971, 1}, {9951, 0}, {9952, 0}, {9953, 0}, {9954, 0}},
         {9972, 9973, 9901, 9951, 9952, 9953, 9954}, {1, 0, 0, 0, 0, 0, 0}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        person->dialog(act::ok());
        Record rec = c.in;
        EXPECT_TRUE(run(rec, c.disable));
        EXPECT_EQ(rec, c.out);
        auto seen = views();
        ASSERT_FALSE(seen.empty());
        auto controls = byId(seen[0]);
        // Goes through all eight controls and not just the grey ones, so a control greyed by the
        // wrong switch fails as well.
        for (int id : kAllIds) {
            ASSERT_TRUE(controls.count(id)) << id;
            EXPECT_EQ(controls[id].enabled, !c.grey.count(id)) << id;
        }
        for (const auto& [id, checked] : c.shownChecked)
            EXPECT_EQ(controls[id].checked, checked) << id;
        TearDown();
    }
}

TEST_F(DopParamTest, CancelLeavesTheRecordAsItWas) {
    // Each check box is set to the opposite of its word and the radio choice is moved too, so any
    // write to the record on Cancel would show below.
    person->dialog({act::radio(9971), act::check(9951, 0), act::check(9952, 1), act::check(9953, 0),
                    act::check(9954, 1), act::cancel()});
    Record rec{0, 0, 1, 1, 0, 1, 0};
    std::uint8_t opened = 0;
    EXPECT_FALSE(run(rec, {}, &opened));
    EXPECT_EQ(rec, (Record{0, 0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(opened, 0);
}

TEST_F(DopParamTest, TheStyleButtonWithoutASheetOnlyNotesItAndTheDialogStays) {
    // The precondition set by SetUp: with a sheet in place the press would take the other path.
    ASSERT_FALSE(orvw::terminalStyleSheet());
    person->dialog({act::press(9901), act::cancel()});
    Record rec{0, 0, 1, 0, 0, 0, 0};
    std::uint8_t opened = 0;
    EXPECT_FALSE(run(rec, {}, &opened));
    // The flag reports the press itself: it is 1 although no sheet ran and the dialog was
    // cancelled.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rec, (Record{0, 0, 1, 0, 0, 0, 0}));
    // The person had a second turn: the press did not close the dialog.
    EXPECT_EQ(views().size(), 2u);
    EXPECT_TRUE(journalHas("orvw2: terminal style sheet is not available"));
}

namespace {
// Lives outside the test because countingSheet is a plain function that can capture nothing; the
// test sets it to 0 before use.
int sheetRuns = 0;
void countingSheet() {
    ++sheetRuns;
}
}  // namespace

TEST_F(DopParamTest, TheStyleButtonRunsTheTerminalStyleSheetWhenThereIsOne) {
    sheetRuns = 0;
    overrides_.put(orvw::terminalStyleSheet(), countingSheet);
    // The choice of 9972 comes after the press, so the record can change only if the dialog goes
    // on after the sheet returns.
    person->dialog({act::press(9901), act::radio(9972), act::ok()});
    Record rec{1, 0, 0, 0, 0, 0, 0};
    std::uint8_t opened = 0;
    const bool ok = run(rec, {}, &opened);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sheetRuns, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rec, (Record{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(journalHas("orvw2: terminal style sheet is not available"));
}

TEST_F(DopParamTest, TheStyleButtonWorksWithoutAFlagToSet) {
    // run passes a null opened here, so the press must not write through it.
    person->dialog({act::press(9901), act::ok()});
    Record rec{0, 1, 0, 0, 0, 0, 0};
    EXPECT_TRUE(run(rec));
    EXPECT_EQ(rec, (Record{0, 1, 0, 0, 0, 0, 0}));
}

TEST_F(DopParamTest, NoRecordShowsNoDialog) {
    // A null record gives false at once; the empty list of views shows that no dialog was opened
    // first.
    EXPECT_FALSE(SetDopParamDrawOboznOrv(nullptr, 0, 0, 0, 0, nullptr));
    EXPECT_TRUE(views().empty());
}

}  // namespace
