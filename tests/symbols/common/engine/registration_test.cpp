// The registration of a family: CreatorFamily enters each row's creator into the element
// dispatcher and the row into the engine's table, both or neither, and the first registration
// of an id holds in both. The real dispatcher then runs the row through a pass.
#include <gtest/gtest.h>

#include <algorithm>

#include "dispatch/creator_table.h"
#include "engine_fixture.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "test_rows.h"

namespace enginetest {
namespace {

// Other families may hold these ids from start-up on, so a test that registers rows for them
// clears the slots first with FreeSlots.
constexpr std::int32_t kFirstId = 4509, kSecondId = 4510;
constexpr std::int32_t kUnknownId = 9990;  // no catalogue holds it
constexpr std::int32_t kGateId = 1403;     // a logic gate: its creator takes the element id

// clang-format off
constexpr CreatorRow kFamilyRows[] = {
    {.id = kFirstId, .draw = testDraw, .call = {1, 0}},
    {.id = kSecondId, .form = CreatorForm::Chooser, .flags = 0x2, .dialogId = kChooserDialog,
     .buttons = 3, .recordSize = 4, .draw = testDraw, .call = {2, 0, true}},
    {.id = kUnknownId, .draw = testDraw},
    {.id = kGateId, .draw = testDraw},
};
// clang-format on
// A later family with a row of the same id.
constexpr CreatorRow kRivalRows[] = {{.id = kFirstId, .draw = testDraw, .call = {5, 0}}};

}  // namespace
}  // namespace enginetest

// As a family file registers its table.
template struct orvw2::CreatorFamily<enginetest::kFamilyRows>;

namespace enginetest {
namespace {

using Family = orvw2::CreatorFamily<kFamilyRows>;
using Rival = orvw2::CreatorFamily<kRivalRows>;

// Clears the slots of `ids` in both tables for the test; what was there comes back after.
class FreeSlots {
  public:
    // Both slot pointers are dereferenced unchecked, so pass only ids that have a slot in both
    // tables; CreatorRowSlot answers null for kUnknownId and kGateId. Both tables have to be
    // cleared, because an id still held in one of them would make the registration under test
    // refuse the row.
    explicit FreeSlots(const std::vector<std::int32_t>& ids) {
        for (std::int32_t id : ids) {
            overrides_.put(*orvw2::CreatorRowSlot(id), nullptr);
            overrides_.put(*orvw2::creatorSlot(id), orvw2::Creator{});
        }
    }

  private:
    // The old entries come back when this member is destroyed, so keep the FreeSlots object in a
    // named local that lives until the test's last check.
    orvw::ScopedOverrides overrides_;
};

// Uses no FreeSlots, because it looks at what registration during static initialisation left
// behind. It compares two answers instead of naming a winner: if another family took 4509,
// firstRow and firstCreator are both false and still agree; one true and one false would mean that
// the id went to different families in the two tables.
TEST(CreatorFamily, AtStartUpTheTwoTablesAgreeOnTheRowOfEachId) {
    // Which family came first is the linker's choice; whichever it was holds in both tables.
    const bool firstRow = orvw2::CreatorRowOf(kFirstId) == &kFamilyRows[0];
    // The template argument of create is the row's index in kFamilyRows, so the function's address
    // tells which row the dispatcher would run.
    const bool firstCreator = orvw2::creatorOf(kFirstId).plain == &Family::create<0>;
    EXPECT_EQ(firstRow, firstCreator);
    const bool secondRow = orvw2::CreatorRowOf(kSecondId) == &kFamilyRows[1];
    const bool secondCreator = orvw2::creatorOf(kSecondId).plain == &Family::create<1>;
    EXPECT_EQ(secondRow, secondCreator);
    // Two false answers would also agree if nobody had registered the id, so these checks make
    // sure that some family holds it.
    EXPECT_NE(orvw2::CreatorRowOf(kFirstId), nullptr);
    EXPECT_NE(orvw2::CreatorRowOf(kSecondId), nullptr);
    // Rows whose creator the dispatcher refuses are not entered either.
    EXPECT_EQ(orvw2::CreatorRowOf(kUnknownId), nullptr);
    EXPECT_EQ(orvw2::CreatorRowOf(kGateId), nullptr);
    EXPECT_TRUE(orvw2::creatorOf(kUnknownId).empty());
    // Only the plain form is checked here, not empty() as for the unknown id: a gate's creator
    // takes the element id, so its slot may well hold a creator of that other form.
    EXPECT_EQ(orvw2::creatorOf(kGateId).plain, nullptr);
}

TEST_F(EngineTest, AFamilyRegistersItsRowsAndCreatorsAndTheFirstRegistrationOfAnIdHolds) {
    const FreeSlots free({kFirstId, kSecondId});
    // Two of the four rows count: 4509 and 4510 enter, while 9990 and 1403 are refused without
    // stopping the rest.
    EXPECT_EQ(Family::registerAll(), 2);
    // The addresses are compared, not the contents: the table keeps a pointer to the family's own
    // row, so a registered row must outlive its entry.
    EXPECT_EQ(orvw2::CreatorRowOf(kFirstId), &kFamilyRows[0]);
    EXPECT_EQ(orvw2::CreatorRowOf(kSecondId), &kFamilyRows[1]);
    EXPECT_EQ(orvw2::creatorOf(kFirstId).plain, &Family::create<0>);
    EXPECT_EQ(orvw2::creatorOf(kSecondId).plain, &Family::create<1>);

    // The real dispatcher runs the row.
    overrides_.clear();
    // The clear above works on the fixture's overrides_, not on the object inside `free`, so the
    // pass has to find its creator through the entry that registerAll has just made.
    obj_->m_id = kFirstId;
    obj_->m_mode = orvw::kModeCreate;
    ASSERT_TRUE(obj_->Pass(orvw::kModeCreate));
    // The 1 and 0 come from .call = {1, 0} of the first family row. The rival row has 5 in the
    // first place, so the same comparison after its registration shows which of the two ran.
    EXPECT_EQ(calls(), (std::vector<Call>{{"draw", 1, 0, ""}}));

    // A second family with the same id: refused in both tables, the first still runs; and the
    // first family registered again takes nothing.
    EXPECT_EQ(Rival::registerAll(), 0);
    // Nothing counts this time: 4509 and 4510 are taken, even though by these very rows, and the
    // other two are refused as before.
    EXPECT_EQ(Family::registerAll(), 0);
    EXPECT_EQ(orvw2::CreatorRowOf(kFirstId), &kFamilyRows[0]);
    EXPECT_EQ(orvw2::creatorOf(kFirstId).plain, &Family::create<0>);
    // The log keeps growing over passes; without this the second comparison would see two draws
    // instead of one.
    calls().clear();
    ASSERT_TRUE(obj_->Pass(orvw::kModeCreate));
    EXPECT_EQ(calls(), (std::vector<Call>{{"draw", 1, 0, ""}}));
}

TEST(CreatorRows, RegisteringRowsTakesTheFirstOfAnIdAndKeepsThemInOrderOfId) {
    // The rows registered below are locals of this test, so the slots must be put back at its end,
    // or the table would keep pointers to rows that no longer exist.
    const FreeSlots free({4511, 4512});
    const CreatorRow a{.id = 4512, .draw = testDraw};
    const CreatorRow b{.id = 4512, .draw = testDraw, .call = {1}};
    const CreatorRow c{.id = 4511, .draw = testDraw};
    const CreatorRow refused[] = {{.id = kUnknownId, .draw = testDraw},
                                  {.id = kGateId, .draw = testDraw}};
    // The array holds copies, so the table must point at rows[0] and rows[2], not at a and c.
    // Taken in order, a gets 4512, b finds it occupied and c gets 4511, which makes the 2 expected
    // below.
    const CreatorRow rows[] = {a, b, c};
    EXPECT_EQ(orvw2::RegisterCreatorRows(rows), 2);
    EXPECT_EQ(orvw2::RegisterCreatorRows(refused), 0);
    EXPECT_EQ(orvw2::CreatorRowOf(4512), &rows[0]);
    EXPECT_EQ(orvw2::CreatorRowOf(4511), &rows[2]);
    EXPECT_EQ(orvw2::CreatorRowOf(kUnknownId), nullptr);

    // The list also contains whatever was registered at start-up, so the checks look at its order
    // and at the neighbours of the new rows, not at its length or at fixed positions.
    const auto all = orvw2::CreatorRows();
    EXPECT_TRUE(
        std::is_sorted(all.begin(), all.end(),
                       [](const CreatorRow* l, const CreatorRow* r) { return l->id < r->id; }));
    // Sorting by id still allows equal neighbours. Looking at adjacent pairs is enough to exclude
    // duplicates because the order has been checked first.
    EXPECT_EQ(
        std::adjacent_find(all.begin(), all.end(),
                           [](const CreatorRow* l, const CreatorRow* r) { return l->id == r->id; }),
        all.end());
    // Row 4511 was registered after 4512 but must stand directly before it, since no id lies
    // between them. The two ASSERTs keep the step to at + 1 and its dereference inside the list.
    const auto at = std::find(all.begin(), all.end(), &rows[2]);
    ASSERT_NE(at, all.end());
    ASSERT_NE(at + 1, all.end());
    EXPECT_EQ(*(at + 1), &rows[0]);

    // An id the table cannot hold has no slot.
    EXPECT_EQ(orvw2::CreatorRowSlot(kUnknownId), nullptr);
    EXPECT_EQ(orvw2::CreatorRowSlot(kGateId), nullptr);
    EXPECT_EQ(orvw2::CreatorRowOf(kUnknownId), nullptr);
}

TEST_F(EngineTest, EveryRegisteredRowOfTheLandedFamiliesIsWellFormed) {
    for (const CreatorRow* row : orvw2::CreatorRows()) {
        const char* problem = orvw2::CreatorRowProblem(*row);
        // The message is built only when the check fails, and then problem is not null, so
        // streaming it is well defined.
        EXPECT_EQ(problem, nullptr) << row->id << ": " << problem;
    }
}

// CreatorRowProblem returns a single message, so a case should have no second problem that could
// be reported in place of the expected one. A new case needs a record large enough for its dialog:
// four bytes for a radio or check word, len + 1 for an edit.
TEST_F(EngineTest, AMalformedRowIsToldWhatIsWrongWithIt) {
    // Five is one past the limit: kFourEdits passes the count check and fails later, at the
    // template.
    static constexpr DialogSpec kTooManyEdits{.nEdit = 5};
    static constexpr DialogSpec kNoLength{.nEdit = 1};
    static constexpr DialogSpec kLongDefault{.nEdit = 1,
                                             .edits = {{EditSpec{.len = 2, .text = "abc"}}}};
    static constexpr DialogSpec kBadRadio{.nRadio = 1, .radio = {2}};
    static constexpr DialogSpec kBounds{
        .nEdit = 1, .edits = {{EditSpec{.len = 2, .valid = 1, .min = 5, .max = 1}}}};
    static constexpr DialogSpec kNoName{.nEdit = 1,
                                        .edits = {{EditSpec{.len = 2, .nameId = 19989}}}};
    // Its layout is 2 + 1 = 3 bytes, so a record of 2 is too short and one of 8 is accepted.
    static constexpr DialogSpec kTwo{.nEdit = 1, .edits = {{EditSpec{.len = 2}}}};
    // The parameter dialog has three edits, so the fourth finds no control. The specs after this
    // one likewise ask for a control that the template does not have at that place.
    static constexpr DialogSpec kFourEdits{.nEdit = 4,
                                           .edits = {{EditSpec{.len = 1}, EditSpec{.len = 1},
                                                      EditSpec{.len = 1}, EditSpec{.len = 1}}}};
    static constexpr DialogSpec kThreeRadios{.nRadio = 3};
    static constexpr DialogSpec kHistoryOnSecond{
        .nEdit = 2, .edits = {{EditSpec{.len = 1}, EditSpec{.len = 1, .extra = 2}}}};
    static constexpr DialogSpec kUpDownOnFirst{.nEdit = 1,
                                               .edits = {{EditSpec{.len = 1, .extra = 1}}}};
    // A problem text is a fragment to be found in the message, and null means that the row is well
    // formed. A parameter row may use fewer controls than its template, as kTwo does, but a
    // chooser's button count must match exactly: 2 and 4 are both refused for the template of
    // three.
    const struct {
        CreatorRow row;
        const char* problem;
    } cases[] = {
        {{.id = kUnknownId, .draw = testDraw}, "no element id"},
        {{.id = 4511}, "neither a drawing function"},
        {{.id = 4511, .recordSize = 4, .draw = testDraw}, "declares a record size"},
        {{.id = 4511, .draw = testDraw, .safe = wholeAtMost40}, "a record rule on a row without"},
        {{.id = 4511,
          .form = CreatorForm::Chooser,
          .dialogId = 1,
          .buttons = 12,
          .recordSize = 4,
          .draw = testDraw},
         "1 to 11 buttons"},
        {{.id = 4511,
          .form = CreatorForm::Chooser,
          .dialogId = 1,
          .buttons = 2,
          .recordSize = 2,
          .draw = testDraw},
         "shorter than its answer"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = 1,
          .recordSize = 4,
          .draw = testDraw},
         "no DialogSpec"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = 1,
          .recordSize = 40,
          .dialog = &kTooManyEdits,
          .draw = testDraw},
         "edit count"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = 1,
          .recordSize = 4,
          .dialog = &kNoLength,
          .draw = testDraw},
         "takes no character"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = 1,
          .recordSize = 4,
          .dialog = &kLongDefault,
          .draw = testDraw},
         "default text is longer"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = 1,
          .recordSize = 4,
          .dialog = &kBadRadio,
          .draw = testDraw},
         "radio default"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = 1,
          .recordSize = 4,
          .dialog = &kBounds,
          .draw = testDraw},
         "out of order"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = 1,
          .recordSize = 4,
          .dialog = &kNoName,
          .draw = testDraw},
         "not in the string table"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = 1,
          .recordSize = 2,
          .dialog = &kTwo,
          .draw = testDraw},
         "shorter than the dialog's layout"},
        {{.id = 4511,
          .form = CreatorForm::Chooser,
          .dialogId = 19000,
          .buttons = 3,
          .recordSize = 4,
          .draw = testDraw},
         "template is not in the resources"},
        {{.id = 4511,
          .form = CreatorForm::Chooser,
          .dialogId = kChooserDialog,
          .buttons = 2,
          .recordSize = 4,
          .draw = testDraw},
         "other buttons than the row"},
        {{.id = 4511,
          .form = CreatorForm::Chooser,
          .dialogId = kChooserDialog,
          .buttons = 4,
          .recordSize = 4,
          .draw = testDraw},
         "other buttons than the row"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = kParameterDialog,
          .recordSize = 8,
          .dialog = &kTwo,
          .draw = testDraw},
         nullptr},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = kParameterDialog,
          .recordSize = 40,
          .dialog = &kFourEdits,
          .draw = testDraw},
         "lacks an edit"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = kParameterDialog,
          .recordSize = 40,
          .dialog = &kThreeRadios,
          .draw = testDraw},
         "lacks a radio button"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = kParameterDialog,
          .recordSize = 40,
          .dialog = &kHistoryOnSecond,
          .draw = testDraw},
         "value-history button"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = kParameterDialog,
          .recordSize = 40,
          .dialog = &kUpDownOnFirst,
          .draw = testDraw},
         "up-down control"},
        {{.id = 4511,
          .form = CreatorForm::Parameter,
          .dialogId = kChooserDialog,
          .recordSize = 40,
          .dialog = &kTwo,
          .draw = testDraw},
         "lacks an edit"},
    };
    for (const auto& c : cases) {
        const char* problem = orvw2::CreatorRowProblem(c.row);
        if (!c.problem) {
            EXPECT_EQ(problem, nullptr) << problem;
            continue;
        }
        // ASSERT, not EXPECT, since the next line builds a std::string from the pointer, which
        // must not be null.
        ASSERT_NE(problem, nullptr) << c.problem;
        EXPECT_NE(std::string(problem).find(c.problem), std::string::npos) << problem;
    }
    // The rows that the engine tests share must pass, which also guards against a check grown so
    // strict that it refuses good rows.
    for (const CreatorRow* row : {&kPlain, &kChooser, &kChooserOwnSlide, &kElsewhere, &kFunction,
                                  &kRich, &kCustom, &kSigned, &kBounded, &kChooserTable})
        EXPECT_EQ(orvw2::CreatorRowProblem(*row), nullptr) << row->id;
}

}  // namespace
}  // namespace enginetest
