// The relays' creators run through the real current symbol object: names and rows, slides, the
// elements without dialog in every mode, each button of the three choosers, cancelled choosers,
// records the choosers could not have written, and the terminals at the pins.
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "orvw_placement.h"
#include "records.h"
#include "tests/symbols/components/family_test.h"

namespace reltest {
namespace {

using famtest::Element;
using orvw2::CreatorForm;

// Takes the relay elements through their creators, driven by two tables: one row for each element
// and one for each chooser. Most tests hand a whole table to a shared check of the family fixture.
// The chooser and terminal tests add what is particular to relays, namely which drawing belongs to
// a button and how many terminals a placed symbol gets. A dialog's answer is queued on the
// simulated person before the pass that opens it.
constexpr std::int32_t kTypeChooser = 10400, kWindingChooser = 10401, kTwoWindingChooser = 10402;

// clang-format off
const Element kElements[] = {
    {2101, "Реле", nullptr, 0x40001, CreatorForm::NoRecord, 0, "2101"},
    {2102, "Реле двухобмоточное", nullptr, 0x40002, CreatorForm::Chooser, 4, "2102",
     kTwoWindingChooser, 4},
    {2103, "Реле тепловое", nullptr, 0x40000, CreatorForm::NoRecord, 0, "2103"},
    {2104, "Реле с указателем вида обмотки", nullptr, 0x40002, CreatorForm::Chooser, 4, "2104",
     kWindingChooser, 6},
    {2105, "Реле с указанием типа", nullptr, 0x40002, CreatorForm::Chooser, 4, "2105",
     kTypeChooser, 10},
    {2106, "Реле с односторонними выводами", nullptr, 0x40000, CreatorForm::NoRecord, 0, "2106"},
    {2107, "Реле с отводом", nullptr, 0x40000, CreatorForm::NoRecord, 0, "2107"},
    {2108, "Реле трехфазного тока", nullptr, 0x40000, CreatorForm::NoRecord, 0, "2108"},
    {2109, "Реле не чувствительное к переменному току", nullptr, 0x40000, CreatorForm::NoRecord,
     0, "2109"},
    {2110, "Реле с механическим резонансом", nullptr, 0x40000, CreatorForm::NoRecord, 0, "2110"},
    {2111, "Катушка реле", nullptr, 0x58000, CreatorForm::NoRecord, 0, "2111"},
    {2112, "Функция - тепловое", nullptr, 0x40005, CreatorForm::NoRecord, 0, "2112"},
};

// The order of the buttons counts, not their icon numbers: the tenth type has icon 10420, and
// 10418 and 10419 stand in the middle of the windings. The lengths of the lists, 10, 6 and 4,
// agree with the last number in the rows of elements 2105, 2104 and 2102.
const famtest::Chooser kChoosers[] = {
    {kTypeChooser, "Тип реле", "Выберите тип реле:",
     {{"Общее обозначение", 10401}, {"Поляризованное", 10402},
      {"С остаточным намагничиванием", 10403}, {"С механической блокировкой", 10404},
      {"С ускорением при срабатывании", 10405}, {"С ускорением при срабат. и отпуск.", 10406},
      {"С замедлением при срабатывании", 10407}, {"С замедлением при отпускании", 10408},
      {"С замедлением при срабат. и отпуск.", 10409},
      {"С двумя дополнительными полями", 10420}}},
    {kWindingChooser, "Вид обмотки реле", "Выберите вид обмотки реле:",
     {{"Обмотка I", 10410}, {"Обмотка U", 10411}, {"Обмотка I max", 10412},
      {"Обмотка I min", 10418}, {"Обмотка U max", 10419}, {"Обмотка U min", 10413}}},
    {kTwoWindingChooser, "Реле двухобмоточное", "Выберите тип двухобмоточного реле:",
     {{"Общее обозначение", 10414}, {"С двумя обмотками", 10415},
      {"С встречными обмотками", 10416}, {"Разнесеное обозначение", 10417}}},
};
// clang-format on

const Element& element(std::int32_t id) {
    // The reference returned points into the static table, so callers may keep it.
    for (const Element& e : kElements)
        if (e.id == id) return e;
    // A mistyped id stops the test with an exception instead of letting it go on with some other
    // element's row.
    throw std::invalid_argument("no such element");
}

class Creators : public famtest::FamilyTest {
  protected:
    // The name selects the family whose expected drawings the placed symbols are compared with.
    Creators() : FamilyTest("relays") {}
};

TEST_F(Creators, EveryElementHasItsNameAndASoundRow) {
    expectNamesAndRows(2100, "Каталог  РЕЛЕ\nРЕЛЕ", kElements);
}

TEST_F(Creators, TheSlidesShowTheFirstVariantsAndStoreNothing) {
    expectSlides(kElements);
}

TEST_F(Creators, TheElementsWithoutDialogPlaceTheirDrawingInEveryMode) {
    expectPlainElements(kElements);
}

TEST_F(Creators, TheChoosersOfferTheirButtonsWithTextsAndIcons) {
    for (const famtest::Chooser& c : kChoosers) expectChooserTemplate(c);
}

// Button n of a chooser draws variant n of its subtype; the flags word stays the element's.
TEST_F(Creators, EachChooserButtonIsTheVariantDrawnStoredAndDrawnAgain) {
    // The subtype is kept as text because it serves only to build the name of a drawing.
    const struct {
        std::int32_t id;
        const char* subtype;
    } choosers[] = {{2102, "5"}, {2104, "3"}, {2105, "4"}};
    for (const auto& c : choosers) {
        const Element& e = element(c.id);
        expectChooserButtons(
            e,
            [&](int button) {
                // The first button's drawing is filed under the element's own number and the
                // others under subtype and variant. For 2105, button 1 gives "2105" and button 10
                // gives "subtype-4-variant-10".
                return button == 1 ? std::to_string(e.id)
                                   : "subtype-" + std::string(c.subtype) + "-variant-" +
                                         std::to_string(button);
            },
            [&](int) { return e.flags; });
    }
}

TEST_F(Creators, CancellingAChooserPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

TEST_F(Creators, StoredRecordsOfAnotherSizeAreRefusedAndAnswersNoButtonGivesAreDrawn) {
    expectStoredRecordsRead(kElements);
}

// The relay of type 10 reaches down to -18; the separated two-winding relay has two terminals,
// its other forms four; the coil alone has none (its flags word holds 0x8000).
TEST_F(Creators, TerminalsAreDrawnAtThePinsAndNoneAtTheCoilAlone) {
    // The setting belongs to the application object, not to a symbol, so once set it holds for
    // every creation below, including the one after the loop.
    orvw::theApp.m_parData.parDrawObozn.terminalFixed = 1;
    // Element 2102 appears with three buttons because the count depends on the form chosen:
    // buttons 1 and 3 give four terminals, button 4 gives two. Only the number is compared here,
    // not the positions.
    const struct {
        std::int32_t id;
        int button;  // 0: no chooser
        std::size_t terminals;
    } cases[] = {{2101, 0, 2}, {2102, 1, 4}, {2102, 3, 4}, {2102, 4, 2}, {2105, 10, 2},
                 {2106, 0, 2}, {2107, 0, 3}, {2108, 0, 3}, {2111, 0, 0}, {2112, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " button " << c.button);
        nextRow();
        // The answer has to be waiting before the creator runs. Button n has control id 9900 + n,
        // so button 3 is 9903; rows with 0 queue nothing, as those elements open no chooser.
        if (c.button) person_->dialog(plat::user::act::press(9900 + c.button));
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
        EXPECT_EQ(obj_->m_terminals.size(), c.terminals);
    }
    // The tenth type is placed once more, this time to look at its lines rather than count its
    // terminals.
    nextRow();
    person_->dialog(plat::user::act::press(9910));
    ASSERT_TRUE(pass(2105, orvw::kModeCreate));
    EXPECT_TRUE(placedAs("subtype-4-variant-10"));
    bool reaches = false;
    // The whole text of the line is compared, so the order of the end points and the style count
    // as well: the same edge drawn from right to left would not match.
    for (const std::string& l : placed()) reaches = reaches || l == "seg 4.5 -18 10.5 -18 s1";
    EXPECT_TRUE(reaches) << "the box of type 10 ends at y = -18";
}

}  // namespace
}  // namespace reltest
