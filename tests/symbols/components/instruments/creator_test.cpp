// The measuring instruments' creators run through the real current symbol object: names and
// rows, slides, the elements without dialog in every mode, the clock's chooser, the designation
// dialogs with their value histories, a designation narrowed into the indicating instrument's
// 6 mm, and records that the dialogs could not have written.
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "dialogs/value_history.h"
#include "host/format.h"
#include "host/lapi2d5.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/components/family_test.h"
#include "user/actions.h"

namespace insttest {
namespace {

namespace act = plat::user::act;
using famtest::cp;
using famtest::Element;
using orvw2::CreatorForm;

// clang-format off
const Element kElements[] = {
    {2401, "Прибор показывающий", nullptr, 0x2, CreatorForm::Parameter, 4, "2401", 11100},
    {2402, "Прибор регистрирующий", nullptr, 0x2, CreatorForm::Parameter, 4, "2402", 11101},
    {2403, "Прибор интегрирующий", nullptr, 0x2, CreatorForm::Parameter, 6, "2403", 11102},
    {2404, "Прибор нестандартный", nullptr, 0x0, CreatorForm::NoRecord, 0, "2404"},
    {2405, "Осциллограф", nullptr, 0x0, CreatorForm::NoRecord, 0, "2405"},
    {2406, "Электрометр", nullptr, 0x0, CreatorForm::NoRecord, 0, "2406"},
    {2407, "Часы", nullptr, 0x2, CreatorForm::Chooser, 4, "2407", 11103, 2},
    {2408, "Счетчик импульсный", nullptr, 0x400, CreatorForm::NoRecord, 0, "2408"},
    {2409, "Термопреобразователь", nullptr, 0x0, CreatorForm::NoRecord, 0, "2409"},
};
// clang-format on

const famtest::Chooser kClock = {
    11103, "Часы", "Выберите тип часов:", {{"Часы вторичные", 11103}, {"Часы первичные", 11104}}};

using famtest::textRecord;

class Creators : public famtest::FamilyTest {
  protected:
    Creators() : FamilyTest("instruments") {}
};

TEST_F(Creators, EveryElementHasItsNameAndASoundRow) {
    expectNamesAndRows(2400, "Каталог  ПРИБОРЫ ЭЛЕКТРОИЗМЕРИТЕЛЬНЫЕ\nПРИБОРЫ ЭЛЕКТРОИЗМЕРИТЕЛЬНЫЕ",
                       kElements);
}

// The slides of 2401 and 2402 show V, of 2403 W; the clock's is the secondary clock.
TEST_F(Creators, TheSlidesShowTheInitialLettersAndTheSecondaryClock) {
    expectSlides(kElements);
}

TEST_F(Creators, TheElementsWithoutDialogPlaceTheirDrawingInEveryMode) {
    expectPlainElements(kElements);
}

TEST_F(Creators, TheClocksChooserDrawsTheSecondaryOrThePrimaryClock) {
    expectChooserTemplate(kClock);
    expectChooserButtons(
        kElements[6], [](int b) { return b == 1 ? "2407" : "subtype-9"; }, [](int) { return 0x2; });
}

TEST_F(Creators, CancellingADialogPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

TEST_F(Creators, StoredRecordsOfAnotherSizeAreRefusedAndAnswersNoButtonGivesAreDrawn) {
    expectStoredRecordsRead(kElements);
}

// The designation dialogs: the prompt, edit 9920 of 2, 2 and 3 characters with the value-history
// button 9915 behind it, the icon, OK, Cancel and Help.
TEST_F(Creators, TheDesignationDialogsHaveTheControlsTheParameterDialogExpects) {
    const char* prompt = "Введите буквенное обозначение прибора:";
    expectParameterTemplate({11100, "Прибор паказывающий", prompt, 2, true, 11100});
    expectParameterTemplate({11101, "Прибор регистрирующий", prompt, 2, true, 11101});
    expectParameterTemplate({11102, "Прибор интегрирующий", prompt, 3, true, 11102});
}

// The letters typed are the record and the drawing; redrawn without the dialog.
TEST_F(Creators, TheTypedDesignationIsStoredAndDrawn) {
    const famtest::Typed cases[] = {
        {2401, {act::ok()}, "2401", textRecord("V", 4)},
        {2401, {act::edit(9920, "mA"), act::ok()}, "indicating-mA", textRecord("mA", 4)},
        {2401, {act::edit(9920, ""), act::ok()}, "indicating-empty", textRecord("", 4)},
        {2402, {act::ok()}, "2402", textRecord("V", 4)},
        {2403, {act::ok()}, "2403", textRecord("W", 6)},
    };
    expectTyped(cases);
}

// With texts scaled by 2 the two letters "mA" are 11.2 mm long in the designation style: the
// indicating instrument writes them from x = 7 narrowed to 6 mm, the registering one centred.
TEST_F(Creators, ADesignationTooLongForTheIndicatingInstrumentIsNarrowedIntoItsSixMillimetres) {
    orvw::theApp.m_parData.parDrawObozn.scaleTexts = 1;
    orvw::theApp.m_parData.parDrawObozn.scale = 2;
    const struct {
        std::int32_t id;
        double x;
        double widthFactor;
        double length;
    } cases[] = {{2401, 7, 6 / 11.2, 6}, {2402, 10 - 5.6, 1, 11.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        nextRow();
        person_->dialog({act::edit(9920, "mA"), act::ok()});
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
        std::string paragraph;
        for (const std::string& l : placed())
            if (l.rfind("paragraph ", 0) == 0) paragraph = l;
        ASSERT_FALSE(paragraph.empty());
        std::istringstream in(paragraph);
        std::string word, style;
        double x = 0, y = 0, angle = 0;
        in >> word >> x >> y >> angle >> style;
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_EQ(y, -2);
        EXPECT_EQ(angle, 0);
        const auto number = static_cast<std::uint32_t>(std::stoul(style.substr(1)));
        EXPECT_NEAR(GetTextLength("mA", number), c.length, 1e-9) << "what the host measures";
        // The paragraph's style: 8 mm high (4 scaled by 2) with the width factor of the fit.
        const std::string want =
            "textstyle " + std::to_string(number) + " 8 " + plat::host::num(c.widthFactor) + " ";
        bool styleLine = false;
        for (const std::string& l : placed()) styleLine = styleLine || l.rfind(want, 0) == 0;
        EXPECT_TRUE(styleLine) << want;
    }
}

// A text typed into 11100 is offered again by its value-history button the next time.
TEST_F(Creators, ADesignationTypedIntoTheIndicatingInstrumentIsOfferedAgainFromItsHistory) {
    const std::string history = orvw::ValueHistoryPath(11100, 0);
    ASSERT_FALSE(history.empty());
    person_->dialog({act::edit(9920, "mA"), act::ok()});
    ASSERT_TRUE(pass(2401, orvw::kModeCreate));
    EXPECT_EQ(orvw::ReadValueHistory(history), std::vector<std::string>{"mA"});

    nextRow();
    person_->dialog({act::press(9915), act::ok()});
    person_->popup(orvw::kValueHistoryFirstCommand);
    ASSERT_TRUE(pass(2401, orvw::kModeCreate));
    const auto menus = person_->askedOf<plat::user::PopupQuestion>();
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].items.size(), 1u);
    EXPECT_EQ(menus[0].items[0].text, "mA");
    EXPECT_TRUE(placedAs("indicating-mA"));
    EXPECT_EQ(record(), textRecord("mA", 4));
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(Creators, EditingADesignationOpensItsDialogWithTheStoredLetters) {
    person_->dialog({act::edit(9920, "mA"), act::ok()});
    ASSERT_TRUE(pass(2401, orvw::kModeCreate));

    person_->dialog(act::press(2));
    EXPECT_FALSE(pass(2401, orvw::kModeEdit));
    EXPECT_EQ(record(), textRecord("mA", 4)) << "a cancelled edit keeps the record";
    bool shown = false;
    const auto views = dialogsSeen();
    ASSERT_FALSE(views.empty());
    for (const auto& c : views.back().controls)
        if (c.id == 9920) shown = c.text == "mA";
    EXPECT_TRUE(shown);

    person_->dialog({act::edit(9920, "ABC"), act::ok()});
    ASSERT_TRUE(pass(2403, orvw::kModeCreate));
    EXPECT_EQ(record(), textRecord("ABC", 6));
}

}  // namespace
}  // namespace insttest
