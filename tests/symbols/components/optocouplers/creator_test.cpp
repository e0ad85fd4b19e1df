// The optocouplers' creators run through the real current symbol object: the slide, the new
// symbol with its chooser or parameter dialog answered, the redraw from the stored record;
// the dialogs' defaults; stored records that no dialog writes; and every element placed
// through the host program.
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "res/resources.h"
#include "tests/symbols/components/family_support/family_support.h"

namespace {

using famtest::cp;
using famtest::Element;
using famtest::recordOf;
using famtest::act::check;
using famtest::act::ok;
using famtest::act::radio;
using orvw2::CreatorForm;

// Checks how the optocouplers' creators turn buttons and check boxes into a record, and the record
// into a subtype and a variant. The tables of elements and choosers go to the shared family
// helpers; the parameter dialogs are traced here from the steps to the bytes and the drawing, and
// back from the bytes. Drawing names carry the sign of the subtype as "minus", since the sign
// selects a different drawing.
constexpr const char* kCatalogue = "optocouplers";

// clang-format off
const std::vector<Element> kElements = {
    {3101, "Канал передающий", nullptr, 0x40406, CreatorForm::Chooser, 4, 10800, 2},
    {3102, "Канал принимающий - диодный", nullptr, 0x40406, CreatorForm::Chooser, 4, 10804, 2},
    {3103, "Канал принимающий - тиристорный", nullptr, 0x40406, CreatorForm::Chooser, 4, 10805, 2},
    {3104, "Канал принимающий - симисторный", nullptr, 0x40404, CreatorForm::NoRecord},
    {3105, "Канал принимающи - транзисторный", nullptr, 0x40406, CreatorForm::Parameter, 20, 10806},
    {3106, "Канал принимающий - резистивный", nullptr, 0x40404, CreatorForm::NoRecord},
    {3107, "Канал принимающий - корпус", nullptr, 0x5A404, CreatorForm::NoRecord},
    {3108, "Корпус оптрона", nullptr, 0x2406, CreatorForm::Chooser, 4, 10800, 2},
    {3109, "Оптрон диодный", nullptr, 0x402, CreatorForm::Parameter, 16, 10801},
    {3110, "Оптрон резисторный", nullptr, 0x402, CreatorForm::Chooser, 4, 10800, 2},
    {3111, "Оптрон симисторный", nullptr, 0x402, CreatorForm::Chooser, 4, 10800, 2},
    {3112, "Оптрон тиристорный", nullptr, 0x402, CreatorForm::Parameter, 16, 10802},
    {3113, "Оптрон транзисторный", nullptr, 0x402, CreatorForm::Parameter, 28, 10803},
    {3114, "Световой поток", nullptr, 0x11A054, CreatorForm::NoRecord},
};

// Every chooser below has this text on its first button and the upward one on its second, and the
// first button's drawing bears the element's own number.
const char* const kDown = "Катод отрисовать вниз";
const char* const kUp = "Катод отрисовать вверх";
// Shared by the four elements that open dialog 10800: 3101, 3108, 3110 and 3111.
const char* const kLedPrompt = "Выберите направление отрисовки светодиода:";
// The answer is stored as one word. A stored 2 for 3101 draws subtype-13-variant-1, the same
// drawing as its second button, so the order of the buttons here is part of the stored format.
const std::vector<famtest::Chooser> kChoosers = {
    {3101, 10800, "Оптрон", kLedPrompt, {{kDown, "3101"}, {kUp, "subtype-13-variant-1"}}},
    {3102, 10804, "Канал принимающий - фотодиод", "Выберите направление отрисовки фотодиода:",
     {{kDown, "3102"}, {kUp, "subtype-14-variant-2"}}},
    {3103, 10805, "Канал принимающий - фототиристор", "Выберите направление фототиристора:",
     {{kDown, "3103"}, {kUp, "subtype-15-variant-2"}}},
    {3108, 10800, "Оптрон", kLedPrompt, {{kDown, "3108"}, {kUp, "subtype-minus-1-variant-1"}}},
    {3110, 10800, "Оптрон", kLedPrompt, {{kDown, "3110"}, {kUp, "subtype-1-variant-1"}}},
    {3111, 10800, "Оптрон", kLedPrompt, {{kDown, "3111"}, {kUp, "subtype-6-variant-1"}}},
};
// clang-format on

class OptocouplerCreators : public famtest::FamilyTest {};

// 3100 is the window in which the host scenario below picks these elements.
TEST_F(OptocouplerCreators, EveryElementHasItsRowAndItsName) {
    expectRowsAndNames(3100, "Каталог  ОПТРОНЫ\nОПТРОНЫ", kElements);
}

// An element with a dialog shows the drawing of its untouched defaults, which bears its number.
TEST_F(OptocouplerCreators, TheSlidesShowTheDefaultDrawings) {
    expectSlides(kCatalogue, kElements);
}

// These are the rows marked NoRecord: 3104, 3106, 3107 and 3114.
TEST_F(OptocouplerCreators, TheElementsWithoutDialogDrawAndStoreNoRecord) {
    expectPlainElements(kCatalogue, kElements);
}

// The two calls share one table: the first presses the buttons and compares the drawings, the
// second compares the texts of the templates.
TEST_F(OptocouplerCreators, EachDirectionButtonTurnsItsDiode) {
    expectChooserButtons(kCatalogue, kElements, kChoosers);
    expectChooserTemplates(kChoosers);
}

TEST_F(OptocouplerCreators, CancellingADialogPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

// The sizes in kElements follow from four-byte words, one for each radio button and check box: 16
// for the four radios of 3109, 20 for the five controls of 3105 and 28 for the seven of 3113.
TEST_F(OptocouplerCreators, AStoredRecordOfAnotherSizeIsRefused) {
    expectWrongSizesRefused(kElements);
}

// What the person sets in a parameter dialog is stored as the dialog writes it and drawn, and
// drawn the same again from the stored record.
TEST_F(OptocouplerCreators, TheParameterDialogsStoreAndDrawWhatThePersonSets) {
    // For 3113 the subtype's magnitude is 9, plus 1 with the base drawn, plus 2 with the emitter
    // up; it is negative for N-P-N, and the variant is 1 when the cathode of the LED points up.
    // With all second buttons and the base on, that is 9 + 1 + 2 = 12, positive, variant 1. For
    // 3105 the sign means something else: 16 is N-P-N and 17 is P-N-P, negative with the emitter
    // down, and the variant is 4 with the base and 3 without.
    const struct {
        std::int32_t id;
        // The steps need not name the buttons that go off: within a pair, choosing one clears the
        // other, so 9972 turns {1, 0} into {0, 1}.
        std::vector<plat::user::DialogAction> steps;
        // One word for each control in the order of the numbers, radios first and the check box
        // last.
        std::vector<std::uint8_t> record;
        const char* drawing;
    } cases[] = {
        {3105, {ok()}, recordOf({1, 0, 1, 0, 0}, {}, 20), "3105"},
        {3105, {radio(9974), ok()}, recordOf({1, 0, 0, 1, 0}, {}, 20), "subtype-16-variant-3"},
        {3105,
         {radio(9972), ok()},
         recordOf({0, 1, 1, 0, 0}, {}, 20),
         "subtype-minus-17-variant-3"},
        {3105,
         {radio(9972), radio(9974), check(9951, 1), ok()},
         recordOf({0, 1, 0, 1, 1}, {}, 20),
         "subtype-17-variant-4"},
        {3105,
         {check(9951, 1), ok()},
         recordOf({1, 0, 1, 0, 1}, {}, 20),
         "subtype-minus-16-variant-4"},
        {3109, {ok()}, recordOf({1, 0, 1, 0}, {}, 16), "3109"},
        {3109, {radio(9974), ok()}, recordOf({1, 0, 0, 1}, {}, 16), "subtype-3-variant-0"},
        {3109, {radio(9972), ok()}, recordOf({0, 1, 1, 0}, {}, 16), "subtype-2-variant-1"},
        {3112, {ok()}, recordOf({1, 0, 1, 0}, {}, 16), "3112"},
        {3112, {radio(9974), ok()}, recordOf({1, 0, 0, 1}, {}, 16), "subtype-5-variant-0"},
        {3112,
         {radio(9972), radio(9974), ok()},
         recordOf({0, 1, 0, 1}, {}, 16),
         "subtype-5-variant-1"},
        {3113, {ok()}, recordOf({1, 0, 1, 0, 1, 0, 0}, {}, 28), "3113"},
        {3113,
         {radio(9972), ok()},
         recordOf({0, 1, 1, 0, 1, 0, 0}, {}, 28),
         "subtype-minus-9-variant-1"},
        {3113, {radio(9974), ok()}, recordOf({1, 0, 0, 1, 1, 0, 0}, {}, 28), "subtype-9-variant-0"},
        {3113,
         {radio(9976), ok()},
         recordOf({1, 0, 1, 0, 0, 1, 0}, {}, 28),
         "subtype-minus-11-variant-0"},
        {3113,
         {radio(9974), radio(9976), ok()},
         recordOf({1, 0, 0, 1, 0, 1, 0}, {}, 28),
         "subtype-11-variant-0"},
        {3113,
         {check(9951, 1), ok()},
         recordOf({1, 0, 1, 0, 1, 0, 1}, {}, 28),
         "subtype-minus-10-variant-0"},
        {3113,
         {radio(9974), check(9951, 1), ok()},
         recordOf({1, 0, 0, 1, 1, 0, 1}, {}, 28),
         "subtype-10-variant-0"},
        {3113,
         {radio(9976), check(9951, 1), ok()},
         recordOf({1, 0, 1, 0, 0, 1, 1}, {}, 28),
         "subtype-minus-12-variant-0"},
        {3113,
         {radio(9972), radio(9974), radio(9976), check(9951, 1), ok()},
         recordOf({0, 1, 0, 1, 0, 1, 1}, {}, 28),
         "subtype-12-variant-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.drawing);
        // A new symbol starts with no record and flags 0; the steps answer its dialog. A failure
        // ends the test, because the checks below read what this pass left.
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate, nullptr, 0, c.steps)) << obj_->m_errorId;
        EXPECT_TRUE(famtest::placedAsCase(kCatalogue, c.drawing, obj_->m_refMacro));
        EXPECT_EQ(record(), c.record);
        // The symbol must take over the flags of its row, the same ones that the redraw below is
        // given.
        EXPECT_EQ(obj_->m_flags, orvw2::CreatorRowOf(c.id)->flags);
        ASSERT_TRUE(pass(c.id, orvw::kModeRedraw, &c.record, orvw2::CreatorRowOf(c.id)->flags));
        // The same drawing must come from the bytes alone, without a dialog.
        EXPECT_TRUE(famtest::placedAsCase(kCatalogue, c.drawing, obj_->m_refMacro));
    }
}

TEST_F(OptocouplerCreators, TheDialogsOpenWithTheRecordsDefaults) {
    const struct {
        std::int32_t id;
        // Both lists are needed: a dialog with both buttons of a pair on would pass a check of the
        // first list alone.
        std::vector<int> on, off;
    } cases[] = {
        {3105, {9971, 9973}, {9972, 9974, 9951}},
        {3109, {9971, 9973}, {9972, 9974}},
        {3112, {9971, 9973}, {9972, 9974}},
        {3113, {9971, 9973, 9975}, {9972, 9974, 9976, 9951}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        pass(c.id, orvw::kModeCreate, nullptr, 0, {famtest::act::cancel()});
        const auto views = dialogsSeen();
        // Cancel is the single step, so there is exactly one view, and it shows the dialog as it
        // opened.
        ASSERT_EQ(views.size(), 1u);
        for (int id : c.on) EXPECT_EQ(famtest::controlChecked(views[0], id), 1) << id;
        for (int id : c.off) EXPECT_EQ(famtest::controlChecked(views[0], id), 0) << id;
    }
}

// A record read back from a document whose radio groups have not exactly one button on, or a
// word other than 0 or 1, is one no dialog wrote: refused before anything is drawn.
// A stored record that no dialog writes is drawn as the element's rule reads it: the first radio
// of each pair decides whether its word is not 0, a check word other than 0 counts as set, and
// a chooser's answer gives its variant, a variant other than 1 drawing the cathode down.
TEST_F(OptocouplerCreators, StoredRecordsThatNoDialogWritesAreDrawnAsTheRuleReadsThem) {
    // Only the first word of a pair is looked at. For 3105, {0, 0, 1, 0, 0} reads as P-N-P, since
    // the first word is 0, and as emitter down, since the third is not, which gives minus 17;
    // without the base the variant is 3. For 3113 a check word of 2 draws the base like a 1 and
    // gives minus 10.
    const struct {
        std::int32_t id;
        std::vector<std::uint8_t> stored;
        // Unlike the table of the motors, no row here is null: each of these records is expected
        // to draw.
        const char* drawing;
    } cases[] = {
        {3113, recordOf({0, 1, 0, 1, 0, 1, 1}, {}, 28), "subtype-12-variant-1"},
        {3113, recordOf({1, 1, 1, 0, 1, 0, 0}, {}, 28), "3113"},
        {3113, recordOf({1, 0, 0, 0, 1, 0, 0}, {}, 28), "subtype-9-variant-0"},
        {3113, recordOf({1, 0, 1, 0, 1, 1, 0}, {}, 28), "3113"},
        {3113, recordOf({1, 0, 1, 0, 1, 0, 2}, {}, 28), "subtype-minus-10-variant-0"},
        {3105, recordOf({0, 0, 1, 0, 0}, {}, 20), "subtype-minus-17-variant-3"},
        {3105, recordOf({1, 0, 1, 1, 0}, {}, 20), "3105"},
        {3109, recordOf({0, 0, 1, 0}, {}, 16), "subtype-2-variant-1"},
        {3112, recordOf({1, 0, 1, 1}, {}, 16), "3112"},
        {3101, recordOf({2}, {}, 4), "subtype-13-variant-1"},
        {3101, recordOf({3}, {}, 4), "3101"},
        {3108, recordOf({0}, {}, 4), "3108"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.drawing);
        // Takes the stored bytes straight to the drawing, with no dialog steps in the case.
        expectStored(c.id, c.stored, c.drawing, kCatalogue);
    }
}

TEST_F(OptocouplerCreators, TheParameterDialogTemplatesHoldTheirControls) {
    // The same control number means different things from dialog to dialog: 9973 turns the
    // photodiode's cathode down in 10801, chooses N-P-N in 10803 and puts the emitter down in
    // 10806. The rules that read the records depend on these positions, so moving a control
    // changes what its word means.
    const std::vector<famcore::DialogControls> dialogs = {
        {10801,
         "Оптрон диодный",
         {{9933, "Светодиод "},
          {9971, "Катод вниз"},
          {9972, "Катод вверх"},
          {9934, "Фотодиод "},
          {9973, "Катод вниз"},
          {9974, "Катод вверх"},
          {1, "ОК"},
          {2, "Отмена"},
          {9997, "С&правка"}}},
        {10802,
         "Оптрон тиристорный",
         {{9933, "Светодиод "},
          {9971, "Катод вниз"},
          {9972, "Катод вверх"},
          {9934, "Фототиристор "},
          {9973, "Катод вниз"},
          {9974, "Катод вверх"},
          {1, "ОК"},
          {2, "Отмена"},
          {9997, "С&правка"}}},
        {10803,
         "Оптрон транзисторный ",
         {{9933, "Светодиод "},
          {9971, "Катод вниз"},
          {9972, "Катод вверх"},
          {9934, "Тип канала фототранзистора "},
          {9973, "N - P - N"},
          {9974, "P - N - P"},
          {9935, "Эмиттер фототранзистора "},
          {9975, "Отрисовать вниз"},
          {9976, "Отрисовать вверх"},
          {9936, "База фототранзистора "},
          {9951, "Отрисовать базу"},
          {1, "ОК"},
          {2, "Отмена"},
          {9997, "С&правка"}}},
        {10806,
         "Канал принимающий ",
         {{9933, "Тип канала фототранзистора "},
          {9971, "N - P - N"},
          {9972, "P - N - P"},
          {9934, "Эмиттер фототранзистора "},
          {9973, "Отрисовать вниз"},
          {9974, "Отрисовать вверх"},
          {9935, "База фототранзистора "},
          {9951, "Отрисовать базу"},
          {1, "ОК"},
          {2, "Отмена"},
          {9997, "С&правка"}}},
    };
    // The choosers 10800, 10804 and 10805 are not in this list; their templates are checked from
    // kChoosers.
    famcore::expectDialogControls(dialogs);
}

// Uses no fixture, because the host program places the elements itself from the script.
TEST(OptocouplerPlacement, EveryElementPlacesThroughTheHostProgram) {
    // The elements joined into another macro when placed (flags 0x4 and 0x2000) wait after
    // their fix for the macro to join; Escape leaves that.
    const std::string scenario = R"(menu 1
window 1 3100
window 3100 3101
dialog 10800
press 9902
fix 20 200
window 3100 3102
dialog 10804
press 9901
fix 50 200
window 3100 3103
dialog 10805
press 9902
fix 80 200
window 3100 3104
fix 110 200
window 3100 3105
dialog 10806
check 9951 on
ok
fix 140 200
window 3100 3106
fix 20 160
window 3100 3107
fix 50 160
escape
window 3100 3108
dialog 10800
press 9901
fix 80 160
escape
window 3100 3109
dialog 10801
radio 9974
ok
fix 110 160
window 3100 3110
dialog 10800
press 9901
fix 20 120
window 3100 3111
dialog 10800
press 9902
fix 60 120
window 3100 3112
dialog 10802
ok
fix 100 120
window 3100 3113
dialog 10803
check 9951 on
ok
fix 20 80
window 3100 3114
fix 70 80
escape
)";
    // An escape follows the fix of 3107, 3108 and 3114, whose flags hold both 0x4 and 0x2000. 3101
    // with 0x40406 has 0x4 alone, so the script goes straight on. A new element needs its steps in
    // the script as well as its number here, in the order of placing.
    EXPECT_TRUE(famtest::placesThroughTheHost(
        "optocouplers", scenario,
        {3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 3109, 3110, 3111, 3112, 3113, 3114}));
}

}  // namespace
