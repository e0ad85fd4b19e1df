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
    std::vector<std::uint8_t> r(8, 0);
    std::memcpy(r.data(), text.data(), text.size());
    return r;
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

TEST_F(Creators, RecordsTheDialogsCouldNotHaveWrittenAreRefused) {
    expectWrongRecordsRefused(kElements);
    const struct {
        std::int32_t id;
        const char* text;
    } cases[] = {{2004, "9.99"}, {2004, "100.1"}, {2005, "5"},  {2005, "1e300"},
                 {2007, "4.99"}, {2007, "31"},    {2007, "-5"}, {2007, "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.text);
        nextRow();
        store(sizeRecord(c.text));
        EXPECT_FALSE(pass(c.id, orvw::kModeRedraw));
        EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
        EXPECT_EQ(documentObjects(), 0);
    }
}

TEST_F(Creators, TheSizeDialogsHaveTheControlsTheParameterDialogExpects) {
    const struct {
        int id;
        const char* caption;
        const char* prompt;
        int icon;
    } dialogs[] = {
        {kKinescopeDialog, "Кинескоп", "Введите размер обозначения кинескопа:", 11400},
        {kBulbDialog, "Баллон вакуумной лампы", "Введите высоту баллона лампы:", 11401},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.id);
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", d.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, cp(d.caption));
        const struct {
            int id;
            plat::res::ControlKind kind;
            const char* text;
        } controls[] = {
            {9941, plat::res::ControlKind::Static, d.prompt},
            {9920, plat::res::ControlKind::Edit, ""},
            {9965, plat::res::ControlKind::UpDown, ""},
            {1, plat::res::ControlKind::Button, "ОК"},
            {2, plat::res::ControlKind::Button, "Отмена"},
            {9997, plat::res::ControlKind::Button, "С&правка"},
        };
        int previous = -1;
        for (const auto& c : controls) {
            SCOPED_TRACE(c.id);
            const plat::res::ControlTemplate* ct = t->control(c.id);
            ASSERT_NE(ct, nullptr);
            EXPECT_EQ(ct->kind, c.kind);
            EXPECT_EQ(ct->text, cp(c.text));
            const int at = static_cast<int>(ct - t->controls.data());
            EXPECT_GT(at, previous) << "in this order";
            previous = at;
        }
        EXPECT_EQ(t->control(9920)->limit, 5);
        bool icon = false;
        for (const plat::res::ControlTemplate& ct : t->controls)
            icon = icon || (ct.kind == plat::res::ControlKind::Static && ct.hasStyle("icon") &&
                            ct.picture == d.icon);
        EXPECT_TRUE(icon);
        EXPECT_TRUE(plat::res::hasIcon("orvw2", d.icon));
    }
}

// The sizes typed: the defaults, both ends of each range, and values past them that the
// validator refuses with its message until one within the range is typed.
TEST_F(Creators, TheBulbsAndTheKinescopeTakeTheirSizeFromTheDialogWithinItsRange) {
    const std::string bulbMessage =
        "Вводимое значение высоты баллона лампы\nдолжно быть в диапазоне от 10.000 до 100.000 !";
    const std::string kinescopeMessage =
        "Вводимое значение размера обозначения кинескопа\nдолжно "
        "быть в диапазоне от 5.000 до 30.000 !";
    const struct {
        std::int32_t id;
        std::vector<plat::user::DialogAction> steps;
        const char* drawn;
        const char* kept;
        const std::string* message;  // null: none
    } cases[] = {
        {2004, {act::ok()}, "2004", "15.00", nullptr},
        {2004, {act::edit(9920, "10"), act::ok()}, "bulb-10", "10", nullptr},
        {2004, {act::edit(9920, "100"), act::ok()}, "bulb-100", "100", nullptr},
        {2004,
         {act::edit(9920, "9"), act::ok(), act::edit(9920, "10.00"), act::ok()},
         "bulb-10",
         "10.00",
         &bulbMessage},
        {2005, {act::ok()}, "2005", "15.00", nullptr},
        {2005, {act::edit(9920, "10"), act::ok()}, "half-bulb-10", "10", nullptr},
        {2005,
         {act::edit(9920, "101"), act::ok(), act::edit(9920, "100"), act::ok()},
         "half-bulb-100",
         "100",
         &bulbMessage},
        {2007, {act::ok()}, "2007", "10.00", nullptr},
        {2007, {act::edit(9920, "5"), act::ok()}, "kinescope-5", "5", nullptr},
        {2007, {act::edit(9920, "30"), act::ok()}, "kinescope-30", "30", nullptr},
        {2007,
         {act::edit(9920, "4"), act::ok(), act::edit(9920, "5.0"), act::ok()},
         "kinescope-5",
         "5.0",
         &kinescopeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.kept);
        nextRow();
        for (const auto& s : c.steps) person_->dialog(s);
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
        EXPECT_TRUE(placedAs(c.drawn));
        EXPECT_EQ(record(), sizeRecord(c.kept));
        EXPECT_EQ(dialogsSeen().front().templateId, c.id == 2007 ? kKinescopeDialog : kBulbDialog);
        ASSERT_EQ(boxes(), c.message ? 1u : 0u);
        if (c.message) EXPECT_EQ(lastBox(), cp(*c.message));
        EXPECT_EQ(person_->pending(), 0u);

        const std::size_t seen = dialogsSeen().size();
        ASSERT_TRUE(pass(c.id, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(c.drawn));
        EXPECT_EQ(dialogsSeen().size(), seen);
    }
}

TEST_F(Creators, EditingABulbOpensItsDialogWithTheStoredHeight) {
    person_->dialog({act::edit(9920, "100"), act::ok()});
    ASSERT_TRUE(pass(2004, orvw::kModeCreate));
    person_->dialog(act::press(2));
    EXPECT_FALSE(pass(2004, orvw::kModeEdit));
    EXPECT_EQ(record(), sizeRecord("100"));
    bool shown = false;
    for (const auto& c : dialogsSeen().back().controls)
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
