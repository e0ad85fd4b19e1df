// The lamps' and electrodes' creators run through the real current symbol object: names and
// rows, slides, the elements without dialog in every mode, the bulb's height and the kinescope's
// size within their dialogs' ranges, records the dialogs could not have written, and the
// terminals at the pins.
#include <cstring>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/components/family_test.h"
#include "user/actions.h"

namespace lamptest {
namespace {

namespace act = plat::user::act;
using famtest::cp;
using famtest::Element;
using orvw2::CreatorForm;

constexpr std::int32_t kKinescopeDialog = 11400, kBulbDialog = 11401;

// clang-format off
const Element kElements[] = {
    {2001, "Лампа сигнальная", nullptr, 0x1, CreatorForm::NoRecord, 0, "2001"},
    {2002, "Лампа неоновая", nullptr, 0x0, CreatorForm::NoRecord, 0, "2002"},
    {2003, "Лампа с отражающим слоем", "Лампа с отражателем", 0x0, CreatorForm::NoRecord, 0,
     "2003"},
    {2004, "Баллон вакуумной лампы", "Баллон вакуумный", 0x18202, CreatorForm::Parameter, 8,
     "2004", kBulbDialog},
    {2005, "Половина баллона вакуумной лампы", "Половина баллона", 0x58202,
     CreatorForm::Parameter, 8, "2005", kBulbDialog},
    {2006, "Баллон газоразрядной лампы", "Баллон газоразрядный", 0x18000, CreatorForm::NoRecord,
     0, "2006"},
    {2007, "Кинескоп", nullptr, 0x18002, CreatorForm::Parameter, 8, "2007", kKinescopeDialog},
    {2008, "Пускатель газоразрядных ламп", "Пускатель", 0x0, CreatorForm::NoRecord, 0, "2008"},
    {2009, "Фотоэлемент", nullptr, 0x0, CreatorForm::NoRecord, 0, "2009"},
    {2010, "Анод", nullptr, 0x2414, CreatorForm::NoRecord, 0, "2010"},
    {2011, "Анод кинескопа", nullptr, 0x2414, CreatorForm::NoRecord, 0, "2011"},
    {2012, "Анод, холодный катод", nullptr, 0x2414, CreatorForm::NoRecord, 0, "2012"},
    {2013, "Катод косвенного накала", nullptr, 0x2214, CreatorForm::NoRecord, 0, "2013"},
    {2014, "Катод прямого накала", nullptr, 0x2214, CreatorForm::NoRecord, 0, "2014"},
    {2015, "Катод с подогревателем", nullptr, 0x2214, CreatorForm::NoRecord, 0, "2015"},
    {2016, "Модулятор", nullptr, 0x2214, CreatorForm::NoRecord, 0, "2016"},
    {2017, "Сетка полная", nullptr, 0x2014, CreatorForm::NoRecord, 0, "2017"},
    {2018, "Сетка половинная", nullptr, 0x2014, CreatorForm::NoRecord, 0, "2018"},
    {2019, "Фокусирующий электрод", nullptr, 0x2414, CreatorForm::NoRecord, 0, "2019"},
};
// clang-format on

std::vector<std::uint8_t> sizeRecord(const std::string& text) {
    return famtest::textRecord(text, 8);
}

class Creators : public famtest::FamilyTest {
  protected:
    Creators() : FamilyTest("lamps") {}
};

TEST_F(Creators, EveryElementHasItsNameAndASoundRow) {
    expectNamesAndRows(2000, "Каталог  ЛАМПЫ\nЛАМПЫ", kElements);
}

// The bulb's slide is 15 mm high, the kinescope's of size 10.
TEST_F(Creators, TheSlidesShowTheInitialSizesAndStoreNothing) {
    expectSlides(kElements);
}

TEST_F(Creators, TheElementsWithoutDialogPlaceTheirDrawingInEveryMode) {
    expectPlainElements(kElements);
}

TEST_F(Creators, CancellingADialogPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

TEST_F(Creators, StoredRecordsOfAnotherSizeAreRefusedAndOtherValuesAreDrawn) {
    expectStoredRecordsRead(kElements);
    // A size outside the dialog's range is drawn with its number, no number as 0.
    expectTextsDrawnAs(2004, 8, {{"5", "bulb-5"}, {"200", "bulb-200"}});
    expectTextsDrawnAs(2005, 8, {{"150", "half-bulb-150"}});
    expectTextsDrawnAs(2007, 8,
                       {{"50", "kinescope-50"}, {"-5", "kinescope-minus-5"}, {"x", "kinescope-0"}});
}

TEST_F(Creators, TheSizeDialogsHaveTheControlsTheParameterDialogExpects) {
    expectParameterTemplate(
        {kKinescopeDialog, "Кинескоп", "Введите размер обозначения кинескопа:", 5, false, 11400});
    expectParameterTemplate(
        {kBulbDialog, "Баллон вакуумной лампы", "Введите высоту баллона лампы:", 5, false, 11401});
}

// The sizes typed: the defaults, both ends of each range, and values past them that the
// validator refuses with its message until one within the range is typed.
TEST_F(Creators, TheBulbsAndTheKinescopeTakeTheirSizeFromTheDialogWithinItsRange) {
    const std::string bulb =
        "Вводимое значение высоты баллона лампы\nдолжно быть в диапазоне от 10.000 до 100.000 !";
    const std::string kinescope =
        "Вводимое значение размера обозначения кинескопа\nдолжно "
        "быть в диапазоне от 5.000 до 30.000 !";
    const famtest::Typed cases[] = {
        {2004, {act::ok()}, "2004", sizeRecord("15.00")},
        {2004, {act::edit(9920, "10"), act::ok()}, "bulb-10", sizeRecord("10")},
        {2004, {act::edit(9920, "100"), act::ok()}, "bulb-100", sizeRecord("100")},
        {2004,
         {act::edit(9920, "9"), act::ok(), act::edit(9920, "10.00"), act::ok()},
         "bulb-10",
         sizeRecord("10.00"),
         bulb},
        {2005, {act::ok()}, "2005", sizeRecord("15.00")},
        {2005, {act::edit(9920, "10"), act::ok()}, "half-bulb-10", sizeRecord("10")},
        {2005,
         {act::edit(9920, "101"), act::ok(), act::edit(9920, "100"), act::ok()},
         "half-bulb-100",
         sizeRecord("100"),
         bulb},
        {2007, {act::ok()}, "2007", sizeRecord("10.00")},
        {2007, {act::edit(9920, "5"), act::ok()}, "kinescope-5", sizeRecord("5")},
        {2007, {act::edit(9920, "30"), act::ok()}, "kinescope-30", sizeRecord("30")},
        {2007,
         {act::edit(9920, "4"), act::ok(), act::edit(9920, "5.0"), act::ok()},
         "kinescope-5",
         sizeRecord("5.0"),
         kinescope},
    };
    expectTyped(cases);
}

TEST_F(Creators, EditingABulbOpensItsDialogWithTheStoredHeight) {
    person_->dialog({act::edit(9920, "100"), act::ok()});
    ASSERT_TRUE(pass(2004, orvw::kModeCreate));
    person_->dialog(act::press(2));
    EXPECT_FALSE(pass(2004, orvw::kModeEdit));
    EXPECT_EQ(record(), sizeRecord("100"));
    bool shown = false;
    const auto views = dialogsSeen();
    ASSERT_FALSE(views.empty());
    for (const auto& c : views.back().controls)
        if (c.id == 9920) shown = c.text == "100";
    EXPECT_TRUE(shown);
    person_->dialog({act::edit(9920, "10"), act::ok()});
    ASSERT_TRUE(pass(2004, orvw::kModeEdit));
    EXPECT_TRUE(placedAs("bulb-10"));
}

// The cathode with its heater has three terminals of its four hot points; the bulbs, the
// kinescope and the gas-discharge bulb have only a reference point and no terminal.
TEST_F(Creators, TerminalsAreDrawnAtThePinsAndNoneAtTheBulbs) {
    orvw::theApp.m_parData.parDrawObozn.terminalFixed = 1;
    const struct {
        std::int32_t id;
        std::size_t terminals;
    } cases[] = {{2001, 2}, {2004, 0}, {2005, 0}, {2006, 0}, {2007, 0},
                 {2010, 1}, {2013, 1}, {2014, 2}, {2015, 3}, {2017, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        nextRow();
        person_->dialog(act::ok());
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
        EXPECT_EQ(obj_->m_terminals.size(), c.terminals);
    }
}

}  // namespace
}  // namespace lamptest
