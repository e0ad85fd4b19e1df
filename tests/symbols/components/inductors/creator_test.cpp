// The inductive elements' creators run through the real current symbol object: names and rows,
// slides, the elements without dialog in every mode, the core chooser's buttons, the three-phase
// choke's parameter dialog with its range, and records that the dialogs could not have written.
#include <cstring>
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/components/family_test.h"
#include "user/actions.h"

namespace indtest {
namespace {

namespace act = plat::user::act;
using famtest::cp;
using famtest::Element;
using orvw2::CreatorForm;

constexpr std::int32_t kCoreChooser = 10300, kChokeDialog = 10302;

// clang-format off
const Element kElements[] = {
    {2201, "Дроссель", nullptr, 0x0, CreatorForm::NoRecord, 0, "2201"},
    {2202, "Дроссель DL", nullptr, 0x0, CreatorForm::NoRecord, 0, "2202"},
    {2203, "Дроссель ферромагнитный", nullptr, 0x0, CreatorForm::NoRecord, 0, "2203"},
    {2204, "Катушка индуктивности", nullptr, 0x402, CreatorForm::Chooser, 4, "2204",
     kCoreChooser, 2},
    {2205, "Дроссель коаксиальный", nullptr, 0x2, CreatorForm::Chooser, 4, "2205",
     kCoreChooser, 2},
    {2206, "Катушка со скользящим контактом", nullptr, 0x0, CreatorForm::NoRecord, 0, "2206"},
    {2207, "Дроссель трехфазный", nullptr, 0x402, CreatorForm::Parameter, 8, "2207",
     kChokeDialog},
    {2208, "Реактор", nullptr, 0x0, CreatorForm::NoRecord, 0, "2208"},
};
// clang-format on

const famtest::Chooser kChooser = {kCoreChooser,
                                   "Тип сердечника магнитопровода",
                                   "Выберите тип сердечника магнитопровода:",
                                   {{"Ферромагнитный", 10301}, {"Магнитодиэлектрический", 10302}}};

using famtest::textRecord;

// The record of 2207 holding `text`: its field of 6 bytes and the eighth byte, zero behind it.
std::vector<std::uint8_t> pitchRecord(const std::string& text) {
    return textRecord(text, 8);
}

class Creators : public famtest::FamilyTest {
  protected:
    Creators() : FamilyTest("inductors") {}
};

TEST_F(Creators, EveryElementHasItsNameAndASoundRow) {
    expectNamesAndRows(2200, "Каталог  ИНДУКТИВНЫЕ ЭЛЕМЕНТЫ\nИНДУКТИВНЫЕ ЭЛЕМЕНТЫ", kElements);
}

TEST_F(Creators, TheSlidesShowTheDefaultVariantsAndStoreNothing) {
    expectSlides(kElements);
}

TEST_F(Creators, TheElementsWithoutDialogPlaceTheirDrawingInEveryMode) {
    expectPlainElements(kElements);
}

TEST_F(Creators, TheCoreChooserOffersBothCoresAndEachButtonDrawsItsCore) {
    expectChooserTemplate(kChooser);
    expectChooserButtons(
        kElements[3], [](int b) { return b == 1 ? "2204" : "subtype-3-variant-2"; },
        [](int) { return 0x402; });
    expectChooserButtons(
        kElements[4], [](int b) { return b == 1 ? "2205" : "subtype-4-variant-2"; },
        [](int) { return 0x2; });
}

TEST_F(Creators, CancellingADialogPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

TEST_F(Creators, StoredRecordsOfAnotherSizeAreRefusedAndOtherValuesAreDrawn) {
    expectStoredRecordsRead(kElements);
    // The pitch outside 4 to 30 is drawn with its number, no number as 0.
    expectTextsDrawnAs(2207, 8,
                       {{"100", "pitch-100"}, {"-10", "pitch-minus-10"}, {"abc", "pitch-0"}});
}

// The dialog of the three-phase choke: its prompt, edit 9920 of five characters with the up-down
// control 9965 behind it, its icon, OK, Cancel and Help.
TEST_F(Creators, TheChokeDialogHasTheControlsTheParameterDialogExpects) {
    expectParameterTemplate({kChokeDialog, "Дроссель трехфазный",
                             "Введите расстояние между выводами:", 5, false, 10304});
}

// The pitch as typed: the defaults, both ends of the range, and a value past it that the
// validator refuses with its message until one within it is typed.
TEST_F(Creators, TheChokeTakesItsPitchFromTheDialogWithinFourToThirty) {
    const std::string refused =
        "Вводимое значение расстояния между выводами\nдолжно быть в диапазоне от 4.000 до 30.000 !";
    const famtest::Typed cases[] = {
        {2207, {act::ok()}, "2207", pitchRecord("10.00")},
        {2207, {act::edit(9920, "4"), act::ok()}, "pitch-4", pitchRecord("4")},
        {2207, {act::edit(9920, "30.00"), act::ok()}, "pitch-30", pitchRecord("30.00")},
        {2207,
         {act::edit(9920, "31"), act::ok(), act::edit(9920, "30"), act::ok()},
         "pitch-30",
         pitchRecord("30"),
         refused},
        {2207,
         {act::edit(9920, "3.9"), act::ok(), act::edit(9920, "4.0"), act::ok()},
         "pitch-4",
         pitchRecord("4.0"),
         refused},
    };
    expectTyped(cases);
}

TEST_F(Creators, EditingTheChokeOpensItsDialogWithTheStoredPitch) {
    person_->dialog({act::edit(9920, "30"), act::ok()});
    ASSERT_TRUE(pass(2207, orvw::kModeCreate));

    // Opened with 30; cancelled: the pass ends silently and the record stays.
    person_->dialog(act::press(2));
    EXPECT_FALSE(pass(2207, orvw::kModeEdit));
    EXPECT_EQ(record(), pitchRecord("30"));
    const auto views = dialogsSeen();
    ASSERT_FALSE(views.empty());
    bool shown = false;
    for (const auto& c : views.back().controls)
        if (c.id == 9920) shown = c.text == "30";
    EXPECT_TRUE(shown) << "the stored pitch in the edit";
    EXPECT_EQ(boxes(), 0u);

    person_->dialog({act::edit(9920, "4"), act::ok()});
    ASSERT_TRUE(pass(2207, orvw::kModeEdit));
    EXPECT_TRUE(placedAs("pitch-4"));
    EXPECT_EQ(record(), pitchRecord("4"));
}

}  // namespace
}  // namespace indtest
