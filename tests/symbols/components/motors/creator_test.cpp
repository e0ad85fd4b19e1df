// The motors' creators run through the real current symbol object: the slide, the new symbol
// with its chooser or parameter dialog answered, the redraw from the stored record and the
// edit; the dialogs' defaults and range ends; stored records that no dialog writes; and every
// element placed through the host program.
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "res/resources.h"
#include "tests/symbols/components/family_support/family_support.h"

namespace {

using famtest::cp;
using famtest::Element;
using famtest::act::edit;
using famtest::act::ok;
using famtest::act::radio;
using orvw2::CreatorForm;

// Checks the motors' creators by passing two tables, the elements and the chooser buttons, to the
// shared family helpers, and by tracing the parameter dialogs in tables of its own. A case there
// goes from the person's steps to the stored bytes and a named drawing, then back from those bytes
// to the same drawing. The drawing names are those of the direct drawing test of this family,
// looked up under this catalogue name.
constexpr const char* kCatalogue = "motors";

// clang-format off
const std::vector<Element> kElements = {
    {2301, "Двигатель трехфазный", nullptr, 0x402, CreatorForm::Parameter, 8, 10602},
    {2302, "Двигатель постоянного тока коллекторный", nullptr, 0x0, CreatorForm::NoRecord},
    {2303, "Двигатель постоянного тока", nullptr, 0x0, CreatorForm::NoRecord},
    {2304, "Обмотка", nullptr, 0x6, CreatorForm::Chooser, 4, 10603, 4},
    {2305, "Ротор", nullptr, 0x1A1A6, CreatorForm::Parameter, 28, 10600},
    {2306, "Статор", nullptr, 0x181A6, CreatorForm::Parameter, 8, 10601},
    {2307, "Двигатель асинхронный", nullptr, 0x181A0, CreatorForm::NoRecord},
    {2308, "Генератор с ручным управлением", nullptr, 0x18000, CreatorForm::NoRecord},
    {2309, "Щетки", nullptr, 0x2096, CreatorForm::Parameter, 16, 10604},
    {2310, "Включение звездой", nullptr, 0x11A054, CreatorForm::NoRecord},
    {2311, "Включение треугольником", nullptr, 0x11A054, CreatorForm::NoRecord},
    {2312, "Двигатель линейный", nullptr, 0x11A414, CreatorForm::NoRecord},
    {2313, "Двигатель шаговый", nullptr, 0x11A414, CreatorForm::NoRecord},
    {2314, "Постоянный магнит", nullptr, 0x11A454, CreatorForm::NoRecord},
};

// The buttons stand in the order of their half circles: the first draws 2304, which is subtype 1
// of size 1, and the fourth draws size 4. The count is stored as one four-byte word, so a stored 4
// draws the same as the fourth button.
const std::vector<famtest::Chooser> kChoosers = {
    {2304, 10603, "Обмотка двигателя", "Выберите тип обмотки:",
     {{"Вспомогательного полюса", "2304"}, {"Компенсационная", "subtype-1-size-2"},
      {"Статора или  последов. возбужденя", "subtype-1-size-3"},
      {"Паралел. или независ. возбужденя", "subtype-1-size-4"}}},
};
// clang-format on

class MotorCreators : public famtest::FamilyTest {};

// 2300 is the window in which the host scenario below picks these elements.
TEST_F(MotorCreators, EveryElementHasItsRowAndItsName) {
    expectRowsAndNames(2300, "Каталог  ЭЛЕКТРОДВИГАТЕЛИ\nЭЛЕКТРОДВИГАТЕЛИ", kElements);
}

// The slide of an element is compared under its own number, so 2305 stands for the general rotor
// at its default diameter 9.00, drawn with 4.5.
TEST_F(MotorCreators, TheSlidesShowTheDefaultDrawings) {
    expectSlides(kCatalogue, kElements);
}

// These are the rows marked NoRecord: 2302, 2303, 2307, 2308 and 2310 to 2314. Their drawing takes
// no value from a person, so there is nothing to store.
TEST_F(MotorCreators, TheElementsWithoutDialogDrawAndStoreNoRecord) {
    expectPlainElements(kCatalogue, kElements);
}

// The button table serves twice: first for what each button draws, then for the texts of the
// dialog template itself.
TEST_F(MotorCreators, EachWindingButtonIsItsNumberOfHalfCircles) {
    expectChooserButtons(kCatalogue, kElements, kChoosers);
    expectChooserTemplates(kChoosers);
}

// Concerns the five elements that ask something first: 2301, 2304, 2305, 2306 and 2309.
TEST_F(MotorCreators, CancellingADialogPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

// The right size is the number after the form in kElements: 28 for the rotor, whose five words
// take 20 bytes and its text 6, with 2 more to fill the last word.
TEST_F(MotorCreators, AStoredRecordOfAnotherSizeIsRefused) {
    expectWrongSizesRefused(kElements);
}

// Each parameter dialog opens with the record's defaults; what the person sets is stored as
// the dialog writes it and drawn, and drawn the same again from the stored record.
TEST_F(MotorCreators, TheParameterDialogsStoreAndDrawWhatThePersonSets) {
    // The rotor, the stator and the brushes ask for a diameter and draw with half of it: 50 typed
    // for 2306 draws size 25, and 9.00 for 2305 draws 4.5. The motor 2301 passes its distance
    // unhalved, so 4 draws size 4. Each radio button has its own word in the record, in the order
    // of the control numbers: 9971 sets the first and 9975 the fifth.
    const struct {
        std::int32_t id;
        // A radio step also clears the button that was on before, which is why 9972 alone turns
        // {1, 0} into {0, 1}.
        std::vector<plat::user::DialogAction> steps;
        // The text is kept as typed, not as a normalized number: "9" and "9.00" are different
        // records that both draw 4.5.
        std::vector<std::uint8_t> record;
        const char* drawing;
    } cases[] = {
        {2301, {ok()}, famtest::recordOf({}, {{"10.00", 6}}, 8), "2301"},
        {2301, {edit(9920, "4"), ok()}, famtest::recordOf({}, {{"4", 6}}, 8), "subtype-0-size-4"},
        {2301,
         {edit(9920, "30"), ok()},
         famtest::recordOf({}, {{"30", 6}}, 8),
         "subtype-0-size-30"},
        {2305, {ok()}, famtest::recordOf({1, 0, 0, 0, 0}, {{"9.00", 6}}, 28), "2305"},
        {2305,
         {radio(9972), edit(9920, "4"), ok()},
         famtest::recordOf({0, 1, 0, 0, 0}, {{"4", 6}}, 28),
         "subtype-11-size-2"},
        {2305,
         {radio(9973), ok()},
         famtest::recordOf({0, 0, 1, 0, 0}, {{"9.00", 6}}, 28),
         "subtype-12-size-4.5"},
        {2305,
         {radio(9974), ok()},
         famtest::recordOf({0, 0, 0, 1, 0}, {{"9.00", 6}}, 28),
         "subtype-13-size-4.5"},
        {2305,
         {radio(9975), edit(9920, "9"), ok()},
         famtest::recordOf({0, 0, 0, 0, 1}, {{"9", 6}}, 28),
         "subtype-14-size-4.5"},
        {2306, {ok()}, famtest::recordOf({}, {{"12.00", 6}}, 8), "2306"},
        {2306,
         {edit(9920, "50"), ok()},
         famtest::recordOf({}, {{"50", 6}}, 8),
         "subtype-9-size-25"},
        {2309, {ok()}, famtest::recordOf({1, 0}, {{"9.00", 6}}, 16), "2309"},
        {2309,
         {radio(9972), ok()},
         famtest::recordOf({0, 1}, {{"9.00", 6}}, 16),
         "subtype-18-size-4.5"},
        {2309,
         {edit(9920, "0"), ok()},
         famtest::recordOf({1, 0}, {{"0", 6}}, 16),
         "subtype-17-size-0"},
        {2309,
         {radio(9972), edit(9920, "0.00"), ok()},
         famtest::recordOf({0, 1}, {{"0.00", 6}}, 16),
         "subtype-18-size-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.drawing);
        // A failed pass ends the test here, since the checks below would read the state of an
        // earlier case.
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate, nullptr, 0, c.steps)) << obj_->m_errorId;
        EXPECT_TRUE(famtest::placedAsCase(kCatalogue, c.drawing, obj_->m_refMacro));
        EXPECT_EQ(record(), c.record);
        // No message box may have appeared, because the values in this table lie within their
        // ranges, ends included.
        EXPECT_EQ(boxes(), 0u);
        // The redraw gets the expected bytes and the row's flags, as a stored symbol would bring
        // them, and no dialog steps.
        ASSERT_TRUE(pass(c.id, orvw::kModeRedraw, &c.record, orvw2::CreatorRowOf(c.id)->flags));
        EXPECT_TRUE(famtest::placedAsCase(kCatalogue, c.drawing, obj_->m_refMacro));
    }
}

TEST_F(MotorCreators, TheDialogsOpenWithTheRecordsDefaults) {
    // The opening text comes from the record and not from the template: the brushes' template
    // holds 0.00 and the motor's holds 10, yet the dialogs open with 9.00 and 10.00.
    const struct {
        std::int32_t id;
        const char* text;
        std::vector<int> radios;  // checked
    } cases[] = {
        {2301, "10.00", {}},
        {2305, "9.00", {9971}},
        {2306, "12.00", {}},
        {2309, "9.00", {9971}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The result is left unread, because a cancelled dialog places nothing; what counts here
        // is the view it leaves behind.
        pass(c.id, orvw::kModeCreate, nullptr, 0, {famtest::act::cancel()});
        const auto views = dialogsSeen();
        // Stops before back() is called on an empty list.
        ASSERT_FALSE(views.empty());
        EXPECT_EQ(famtest::controlText(views.back(), 9920), c.text);
        for (int r = 9971; r <= 9975; ++r) {
            const bool on = std::find(c.radios.begin(), c.radios.end(), r) != c.radios.end();
            // One loop serves dialogs with different buttons: 10600 has all five, 10604 has 9971
            // and 9972, and 10601 and 10602 have none. A negative answer skips the number.
            if (famtest::controlChecked(views.back(), r) >= 0) {
                EXPECT_EQ(famtest::controlChecked(views.back(), r), on ? 1 : 0) << r;
            }
        }
    }
}

// Values past the ends of a range are refused with the range message naming the quantity; the
// dialog stays open until the person gives up.
TEST_F(MotorCreators, TheDialogsRefuseValuesOutsideTheirRanges) {
    // The motor is tried just past both ends, at 3.99 and 30.01. The brushes' range begins at 0,
    // which the table above accepts, so they are tried past the upper end.
    expectValuesRefused({
        {2301, "3.99",
         "Вводимое значение расстояния между выводами\nдолжно быть в диапазоне от 4.000 до 30.000 "
         "!"},
        {2301, "30.01",
         "Вводимое значение расстояния между выводами\nдолжно быть в диапазоне от 4.000 до 30.000 "
         "!"},
        {2305, "3.5",
         "Вводимое значение диаметра обозначения ротора\nдолжно быть в диапазоне от 4.000 до "
         "50.000 !"},
        {2306, "51",
         "Вводимое значение диаметра обозначения статора\nдолжно быть в диапазоне от 4.000 до "
         "50.000 !"},
        {2309, "50.5",
         "Вводимое значение диаметра обозначения ротора\nдолжно быть в диапазоне от 0.000 до "
         "50.000 !"},
    });
}

// Stored values outside the dialogs are drawn as they stand: a size as its number gives it, a
// radio group as the sum its words give. Refused: a text filling its field without its zero, and
// a winding of more half circles than the chooser's last button gives (its count is a binary
// word that no field bounds).
TEST_F(MotorCreators, StoredValuesOutsideTheDialogsAreDrawnAsTheyStand) {
    // A radio group is read as a weighted sum, the first word counting 1, the second 2 and so on,
    // added to 9 for the rotor and 16 for the brushes. So {1, 1, 0, 0, 0} gives 9 + 1 + 2 = 12,
    // {2, 0, 0, 0, 0} gives 11, and a 2 in the fifth word gives 9 + 10 = 19. An empty rotor group
    // gives 9, the stator's subtype, and with diameter 12 it is exactly 2306.
    const struct {
        std::int32_t id;
        // The text field has six bytes, so "123456" leaves no room for its closing zero and is
        // refused, while "40" and "-10" are read as numbers.
        std::vector<std::uint8_t> stored;
        const char* drawing;  // null: refused
    } cases[] = {
        {2301, famtest::recordOf({}, {{"30", 6}}, 8), "subtype-0-size-30"},
        {2301, famtest::recordOf({}, {{"40", 6}}, 8), "subtype-0-size-40"},
        {2301, famtest::recordOf({}, {{"-10", 6}}, 8), "subtype-0-size-minus-10"},
        {2304, famtest::recordOf({4}, {}, 4), "subtype-1-size-4"},
        {2304, famtest::recordOf({5}, {}, 4), nullptr},
        {2304, famtest::recordOf({0}, {}, 4), "subtype-1-size-0"},
        {2304, famtest::recordOf({0xFFFFFFFFu}, {}, 4), nullptr},
        {2305, famtest::recordOf({0, 1, 0, 0, 0}, {{"4", 6}}, 28), "subtype-11-size-2"},
        {2305, famtest::recordOf({0, 0, 0, 0, 0}, {{"12", 6}}, 28), "2306"},
        {2305, famtest::recordOf({1, 1, 0, 0, 0}, {{"9", 6}}, 28), "subtype-12-size-4.5"},
        {2305, famtest::recordOf({2, 0, 0, 0, 0}, {{"4", 6}}, 28), "subtype-11-size-2"},
        {2305, famtest::recordOf({0, 0, 0, 0, 2}, {{"9", 6}}, 28), "subtype-19"},
        {2309, famtest::recordOf({0, 1}, {{"0", 6}}, 16), "subtype-18-size-0"},
        {2309, famtest::recordOf({0, 0}, {{"9", 6}}, 16), "2308"},
        {2309, famtest::recordOf({1, 1}, {{"9", 6}}, 16), "subtype-19"},
        {2309, famtest::recordOf({1, 0}, {{"123456", 6}}, 16), nullptr},
    };
    for (const auto& c : cases) {
        // A null drawing means that a refusal is expected, so the trace prints a word in its
        // place.
        SCOPED_TRACE(testing::Message() << c.id << " " << (c.drawing ? c.drawing : "refused"));
        expectStored(c.id, c.stored, c.drawing, kCatalogue);
    }
}

// Editing asks the dialog again with the stored values and stores what the person sets.
TEST_F(MotorCreators, EditingARotorShowsItsStoredValuesAndTakesTheNewOnes) {
    // The second word is on and the diameter is 4, which draws subtype 11 with size 2 before the
    // edit.
    const std::vector<std::uint8_t> stored = famtest::recordOf({0, 1, 0, 0, 0}, {{"4", 6}}, 28);
    ASSERT_TRUE(
        pass(2305, orvw::kModeEdit, &stored, 0x1A1A6, {radio(9975), edit(9920, "9"), ok()}));
    // The dialog as it opened: the person's first step sees it.
    const auto views = dialogsSeen();
    // The checks below index the first view, so an empty list must end the test here.
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views[0].templateId, 10600);
    EXPECT_EQ(famtest::controlText(views[0], 9920), "4");
    EXPECT_EQ(famtest::controlChecked(views[0], 9972), 1);
    // The default button must be off: the dialog takes the stored choice instead of adding it to
    // the default.
    EXPECT_EQ(famtest::controlChecked(views[0], 9971), 0);
    // Button 9975 sets the fifth word, so the subtype is 9 + 5 = 14, and the diameter 9 is halved
    // to 4.5.
    EXPECT_TRUE(famtest::placedAsCase(kCatalogue, "subtype-14-size-4.5", obj_->m_refMacro));
    EXPECT_EQ(record(), famtest::recordOf({0, 0, 0, 0, 1}, {{"9", 6}}, 28));
}

TEST_F(MotorCreators, TheParameterDialogTemplatesHoldTheirControls) {
    // These are the four parameter dialogs; the chooser 10603 is checked from kChoosers instead.
    const std::vector<famcore::DialogControls> dialogs = {
        {10602,
         "Трехфазный двигатель",
         {{9920, "10"}, {9965, ""}, {1, "ОК"}, {2, "Отмена"}, {9997, "С&правка"}}},
        {10601, "Статор", {{9920, "12"}, {9965, ""}, {1, "ОК"}, {2, "Отмена"}, {9997, "С&правка"}}},
        {10600,
         "Ротор",
         {{9933, "Тип ротора   "},
          {9971, "Общее обозначение"},
          {9972, "Полый немагнитный"},
          {9973, "С явно выраженными полюсами"},
          {9974, "Явнополюсной с сосредоточеной обмоткой"},
          {9975, "Внешний с короткозамкнутой обмоткой"},
          {9934, "Параметры  ротора "},
          {9941, "Диаметр ротора, мм."},
          {9920, "9.00"},
          {9965, ""},
          {1, "ОК"},
          {2, "Отмена"},
          {9997, "С&правка"}}},
        {10604,
         "Щетки",
         {{9933, "Тип щетки "},
          {9971, "Щетка на контактном кольце"},
          {9972, "Щетка на коллекторе"},
          {9934, "Параметры  ротора для привязки щетки "},
          {9941, "Диаметр ротора, мм."},
          {9920, "0.00"},
          {9965, ""},
          {1, "ОК"},
          {2, "Отмена"},
          {9997, "С&правка"}}},
    };
    famcore::expectDialogControls(dialogs);
    // Each dialog's edit takes five characters.
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.id);
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", d.id);
        ASSERT_NE(t, nullptr);
        // The control is dereferenced on the next line, so a template without it must stop the
        // test first.
        ASSERT_NE(t->control(9920), nullptr);
        // Five characters and the closing zero fill the six-byte text field, and a full value such
        // as "50.00" still fits. A higher limit would let a person type text that the record
        // cannot hold.
        EXPECT_EQ(t->control(9920)->limit, 5);
    }
}

// Goes through the menu and windows instead of calling the creators, so it also covers the way
// from a picked element to its dialog and its fix point.
TEST(MotorPlacement, EveryElementPlacesThroughTheHostProgram) {
    // The elements joined into another macro when placed (flags 0x4 and 0x2000) wait after
    // their fix for the macro to join; Escape leaves that.
    const std::string scenario = R"(menu 1
window 1 2300
window 2300 2301
dialog 10602
ok
fix 20 200
window 2300 2302
fix 60 200
window 2300 2303
fix 90 200
window 2300 2304
dialog 10603
press 9904
fix 120 200
window 2300 2305
dialog 10600
radio 9972
ok
fix 20 160
escape
window 2300 2306
dialog 10601
ok
fix 50 160
window 2300 2307
fix 80 160
window 2300 2308
fix 110 160
window 2300 2309
dialog 10604
radio 9972
ok
fix 140 160
escape
window 2300 2310
fix 20 130
escape
window 2300 2311
fix 40 130
escape
window 2300 2312
fix 60 130
escape
window 2300 2313
fix 80 130
escape
window 2300 2314
fix 100 130
escape
)";
    // Only elements with both flags get an escape in the scenario: 2305 with 0x1A1A6 has them,
    // while 2304 with 0x6 has 0x4 alone and goes straight on to the next window. The numbers
    // listed follow the order of placing.
    EXPECT_TRUE(famtest::placesThroughTheHost(
        "motors", scenario,
        {2301, 2302, 2303, 2304, 2305, 2306, 2307, 2308, 2309, 2310, 2311, 2312, 2313, 2314}));
}

}  // namespace
