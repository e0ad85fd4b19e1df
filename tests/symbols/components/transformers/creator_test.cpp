// The transformers' creators run through the real current symbol object: the slide, the new
// symbol with its chooser or parameter dialog answered, the flag bits that follow a chooser,
// the redraw from the stored record; the dialogs' defaults and range ends; stored records that
// no dialog writes; every element placed through the host program, the magnetic core by its two
// points, solid and dashed, and joined into another symbol.
#include <algorithm>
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
using famtest::act::edit;
using famtest::act::ok;
using famtest::act::press;
using famtest::act::radio;
using orvw2::CreatorForm;

constexpr const char* kCatalogue = "transformers";

// clang-format off
const std::vector<Element> kElements = {
    {2901, "Обмотка автотрансформатора", nullptr, 0x400, CreatorForm::NoRecord},
    {2902, "Обмотка трансформатора", nullptr, 0x2406, CreatorForm::Parameter, 8, 10301},
    {2903, "Трансформатор", nullptr, 0x402, CreatorForm::Chooser, 4, 10300, 2},
    {2904, "Трансформатор тока", nullptr, 0x402, CreatorForm::Chooser, 4, 11500, 3},
    {2905, "Трансформатор тока быстронасыщающийся", "Трансформатор быстронасыщающийся", 0x402,
     CreatorForm::Chooser, 4, 11500, 3},
    {2906, "Трансформатор без сердечника", nullptr, 0x402, CreatorForm::Chooser, 4, 11501, 2},
    {2907, "Трансформатор трехфазный", nullptr, 0x2, CreatorForm::Parameter, 24, 11502},
    {2908, "Однолинейное обозначение дросселя", "Однолинейный дроссель", 0x181A0,
     CreatorForm::NoRecord},
    {2909, "Однолинейное обозначение трансформатора", "Однолинейный трансформатор", 0x18080,
     CreatorForm::NoRecord},
    {2910, "Однолинейное обозначение трансформатора с переменной связью",
     "Однолинейный трансформатор с переменной связью", 0x18000, CreatorForm::NoRecord},
    {2911, "Однолинейное обозначение трехобмоточного трансформатора",
     "Однолинейный трехобмоточный трансформатор", 0x18000, CreatorForm::NoRecord},
    {2912, "Однолинейное обозначение автотрансформатора", "Однолинейный автотрансформатор",
     0x18000, CreatorForm::NoRecord},
    {2913, "Однолинейное обозначение трансформатора тока", "Однолинейный трансформатор тока", 0x2,
     CreatorForm::Chooser, 4, 11503, 3},
    {2914, "Магнитопровод", nullptr, 0x19A1B6, CreatorForm::Chooser, 4, 10300, 2},
    {2915, "Однофазная обмотка", nullptr, 0x11A056, CreatorForm::Chooser, 4, 11504, 3},
    {2916, "Двухфазная обмотка", nullptr, 0x11A056, CreatorForm::Chooser, 4, 11505, 4},
    {2917, "Трехфазная обмотка", nullptr, 0x11A056, CreatorForm::Chooser, 4, 11506, 6},
    {2918, "Шестифазная обмотка", nullptr, 0x11A056, CreatorForm::Chooser, 4, 11507, 7},
    {2919, "Подстройка сердечником", nullptr, 0x11A254, CreatorForm::NoRecord},
    {2920, "Ступенчатая регулировка", nullptr, 0x11A054, CreatorForm::NoRecord},
};

const char* const kConnection = "Выберите тип подсоединения:";
const char* const kWinding = "Выберите тип обмотки:";
// The flags word after the chooser where a rule of the element changes it.
const std::vector<famtest::Chooser> kChoosers = {
    {2903, 10300, "Тип сердечника магнитопровода", "Выберите тип сердечника магнитопровода:",
     {{"Ферромагнитный", "2903"}, {"Магнитодиэлектрический", "subtype-2-variant-2"}}},
    {2904, 11500, "Трансформатор тока", kConnection,
     {{"Без указания типа", "subtype-3-variant-1", 0x402},
      {"Подсоединение разборное", "subtype-3-variant-2", 0x18402},
      {"Подсоединение неразборное", "subtype-3-variant-3", 0x18402}}},
    {2905, 11500, "Трансформатор тока", kConnection,
     {{"Без указания типа", "2905", 0x402},
      {"Подсоединение разборное", "subtype-3-variant-minus-2", 0x18402},
      {"Подсоединение неразборное", "subtype-3-variant-minus-3", 0x18402}}},
    {2906, 11501, "Трансформатор без магнитопровода", "Выберите тип трансформатора:",
     {{"С постоянной связью", "2906"}, {"С переменной связью", "subtype-2-variant-4"}}},
    {2913, 11503, "Однолинейный трансформатор тока", kConnection,
     {{"Без указания типа", "2913", 0x2},
      {"Подсоединение разборное", "subtype-10-variant-2", 0x18002},
      {"Подсоединение неразборное", "subtype-10-variant-3", 0x18002}}},
    {2915, 11504, "Обмотка однофазная", kWinding,
     {{"С двумя выводами", "2915", 0x11A2D6},
      {"Три однофазные обмотки", "obmotka-2", 0x11A2D6},
      {"С нейтральной точкой", "obmotka-3", 0x11A056}}},
    {2916, 11505, "Обмотка двухфазная", kWinding,
     {{"Открытый треугольник", "2916", 0x11A256},
      {"Трехпроводная двухфазная", "obmotka-5", 0x11A056},
      {"Четырехпроводная двухфазная", "obmotka-6", 0x11A0D6},
      {"Двухфазно - трехфазная", "obmotka-7", 0x11A056}}},
    {2917, 11506, "Обмотка трехфазная", kWinding,
     {{"Звезда", "2917"}, {"Двойная звезда", "obmotka-9"},
      {"Звезда с нейтральной точкой", "obmotka-10"}, {"Треугольник", "obmotka-11"},
      {"Разомкнутый треугольник", "obmotka-12"}, {"Зигзаг", "obmotka-13"}}},
    {2918, 11507, "Обмотка шестифазная", kWinding,
     {{"Многоугольник", "2918"}, {"Звезда", "obmotka-15"},
      {"Звезда с нейтральной точкой", "obmotka-16"}, {"Две обратные звезды", "obmotka-17"},
      {"Две обратные звезды с нейтр. точк.", "obmotka-18"}, {"Два треугольника", "obmotka-19"},
      {"Двойной зигзаг", "obmotka-20"}}},
};
// clang-format on

class TransformerCreators : public famtest::FamilyTest {};

TEST_F(TransformerCreators, EveryElementHasItsRowAndItsName) {
    expectRowsAndNames(2900, "Каталог  ТРАНСФОРМАТОРЫ\nТРАНСФОРМАТОРЫ", kElements);
    EXPECT_TRUE(orvw2::CreatorRowOf(2914)->drawnElsewhere);
}

TEST_F(TransformerCreators, TheSlidesShowTheDefaultDrawings) {
    expectSlides(kCatalogue, kElements);
}

TEST_F(TransformerCreators, TheElementsWithoutDialogDrawAndStoreNoRecord) {
    expectPlainElements(kCatalogue, kElements);
}

TEST_F(TransformerCreators, EachChooserButtonIsItsVariantWithItsFlagBits) {
    expectChooserButtons(kCatalogue, kElements, kChoosers);
    expectChooserTemplates(kChoosers);
}

// Editing runs the chooser again: another button draws its variant and sets the bits anew.
TEST_F(TransformerCreators, EditingACurrentTransformerSetsItsBitsAnew) {
    const std::vector<std::uint8_t> fixed = recordOf({3}, {}, 4);
    ASSERT_TRUE(pass(2904, orvw::kModeEdit, &fixed, 0x18402, {press(9901)}));
    EXPECT_TRUE(famtest::placedAsCase(kCatalogue, "subtype-3-variant-1", obj_->m_refMacro));
    EXPECT_EQ(obj_->m_flags, 0x402u);
    EXPECT_EQ(record(), recordOf({1}, {}, 4));
    // A redraw runs no chooser and keeps the stored bits.
    ASSERT_TRUE(pass(2904, orvw::kModeRedraw, &fixed, 0x18402));
    EXPECT_EQ(obj_->m_flags, 0x18402u);
    EXPECT_TRUE(famtest::placedAsCase(kCatalogue, "subtype-3-variant-3", obj_->m_refMacro));
}

// The core stores its type and draws nothing itself: the entry library draws it between the
// two points the person gives.
TEST_F(TransformerCreators, TheCoreStoresItsTypeAndLeavesTheDrawingToItsTwoPoints) {
    for (std::uint32_t button : {1u, 2u}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(
            pass(2914, orvw::kModeCreate, nullptr, 0, {press(9900 + static_cast<int>(button))}));
        EXPECT_EQ(record(), recordOf({button}, {}, 4));
        EXPECT_EQ(obj_->m_flags, 0x19A1B6u);
        EXPECT_TRUE(famtest::placedLines(obj_->m_refMacro).empty());
    }
}

TEST_F(TransformerCreators, CancellingADialogPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

TEST_F(TransformerCreators, AStoredRecordOfAnotherSizeIsRefused) {
    expectWrongSizesRefused(kElements);
}

TEST_F(TransformerCreators, TheParameterDialogsStoreAndDrawWhatThePersonSets) {
    const struct {
        std::int32_t id;
        std::vector<plat::user::DialogAction> steps;
        std::vector<std::uint8_t> record;
        const char* drawing;
    } cases[] = {
        {2902, {ok()}, recordOf({}, {{"5", 3}}, 8), "2902"},
        {2902, {edit(9920, "1"), ok()}, recordOf({}, {{"1", 3}}, 8), "subtype-1-variant-1"},
        {2902, {edit(9920, "99"), ok()}, recordOf({}, {{"99", 3}}, 8), "subtype-1-variant-99"},
        {2907, {ok()}, recordOf({1, 0, 0, 0}, {{"10.00", 6}}, 24), "2907"},
        {2907,
         {radio(9972), ok()},
         recordOf({0, 1, 0, 0}, {{"10.00", 6}}, 24),
         "subtype-4-variant-2-distance-10"},
        {2907,
         {radio(9973), ok()},
         recordOf({0, 0, 1, 0}, {{"10.00", 6}}, 24),
         "subtype-4-variant-3-distance-10"},
        {2907,
         {radio(9974), edit(9920, "20.00"), ok()},
         recordOf({0, 0, 0, 1}, {{"20.00", 6}}, 24),
         "subtype-4-variant-4-distance-20"},
        {2907,
         {edit(9920, "5"), ok()},
         recordOf({1, 0, 0, 0}, {{"5", 6}}, 24),
         "subtype-4-variant-1-distance-5"},
        {2907,
         {radio(9972), edit(9920, "50"), ok()},
         recordOf({0, 1, 0, 0}, {{"50", 6}}, 24),
         "subtype-4-variant-2-distance-50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.drawing);
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate, nullptr, 0, c.steps)) << obj_->m_errorId;
        EXPECT_TRUE(famtest::placedAsCase(kCatalogue, c.drawing, obj_->m_refMacro));
        EXPECT_EQ(record(), c.record);
        EXPECT_EQ(boxes(), 0u);
        ASSERT_TRUE(pass(c.id, orvw::kModeRedraw, &c.record, orvw2::CreatorRowOf(c.id)->flags));
        EXPECT_TRUE(famtest::placedAsCase(kCatalogue, c.drawing, obj_->m_refMacro));
    }
}

TEST_F(TransformerCreators, TheDialogsOpenWithTheRecordsDefaults) {
    pass(2902, orvw::kModeCreate, nullptr, 0, {famtest::act::cancel()});
    ASSERT_EQ(dialogsSeen().size(), 1u);
    EXPECT_EQ(famtest::controlText(dialogsSeen()[0], 9920), "5");
    pass(2907, orvw::kModeCreate, nullptr, 0, {famtest::act::cancel()});
    ASSERT_EQ(dialogsSeen().size(), 1u);
    const plat::user::DialogView view = dialogsSeen()[0];
    EXPECT_EQ(famtest::controlText(view, 9920), "10.00");
    EXPECT_EQ(famtest::controlChecked(view, 9971), 1);
    for (int r : {9972, 9973, 9974}) EXPECT_EQ(famtest::controlChecked(view, r), 0) << r;
}

TEST_F(TransformerCreators, TheDialogsRefuseValuesOutsideTheirRanges) {
    expectValuesRefused({
        {2902, "0",
         "Вводимое значение количества \"полуокружностей\"\nдолжно быть в диапазоне от 1 до 99 !"},
        {2907, "4.99",
         "Вводимое значение расстояния между выводами\nдолжно быть в диапазоне от 5.000 до 50.000 "
         "!"},
        {2907, "50.01",
         "Вводимое значение расстояния между выводами\nдолжно быть в диапазоне от 5.000 до 50.000 "
         "!"},
    });
}

// Records read back from a document: the count of half circles and the spacing within their
// dialogs' ranges are drawn, others refused (20033) before a single arc is drawn; so are a
// connection of no kind or of two, and chooser answers no button gives.
// Stored values outside the dialogs are drawn as they stand: a count of half circles as its
// number gives it (a negative one draws none and puts the bottom lead above the origin), a radio
// group as the sum its words give, a chooser's answer as the variant it makes; a record of
// another size is refused.
TEST_F(TransformerCreators, StoredValuesOutsideTheDialogsAreDrawnAsTheyStand) {
    const struct {
        std::int32_t id;
        std::vector<std::uint8_t> stored;
        const char* drawing;  // null: refused
    } cases[] = {
        {2902, recordOf({}, {{"99", 3}}, 8), "subtype-1-variant-99"},
        {2902, recordOf({}, {{"0", 3}}, 8), "subtype-1-variant-0"},
        {2902, recordOf({}, {{"-5", 3}}, 8), "subtype-1-variant-minus-5"},
        {2902, recordOf({}, {{"x", 3}}, 8), "subtype-1-variant-0"},
        {2902, recordOf({}, {{"", 3}}, 8), "subtype-1-variant-0"},
        {2902, std::vector<std::uint8_t>(7, 0), nullptr},
        {2907, recordOf({0, 0, 0, 1}, {{"20", 6}}, 24), "subtype-4-variant-4-distance-20"},
        {2907, recordOf({0, 0, 0, 0}, {{"10", 6}}, 24), "subtype-4-variant-2-distance-10"},
        {2907, recordOf({1, 0, 0, 1}, {{"10", 6}}, 24), "subtype-4-variant-3-distance-10"},
        {2907, recordOf({2, 0, 0, 0}, {{"10", 6}}, 24), "subtype-4-variant-2-distance-10"},
        {2904, recordOf({4}, {}, 4), "subtype-3-variant-2"},
        {2905, recordOf({0xFFFFFFFFu}, {}, 4), "subtype-3-variant-1"},
        {2918, recordOf({7}, {}, 4), "obmotka-20"},
        {2918, recordOf({8}, {}, 4), "2919"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << (c.drawing ? c.drawing : "refused"));
        expectStored(c.id, c.stored, c.drawing, kCatalogue);
    }
}

TEST_F(TransformerCreators, TheParameterDialogTemplatesHoldTheirControls) {
    const plat::res::DialogTemplate* w = plat::res::loadDialog("orvw2", 10301);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption, cp("Обмотка трансформатора"));
    ASSERT_NE(w->control(9920), nullptr);
    EXPECT_EQ(w->control(9920)->limit, 2);
    EXPECT_NE(w->control(9965), nullptr);
    bool prompt = false;
    for (const plat::res::ControlTemplate& c : w->controls)
        if (c.text == cp("Введите количество \"полуокружностей\" :")) prompt = true;
    EXPECT_TRUE(prompt);

    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", 11502);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp("Трансформатор трехфазный"));
    const std::vector<std::pair<int, const char*>> controls = {
        {9933, "Тип соединения обмоток "},
        {9971, "Звезда - звезда"},
        {9972, "Звезда - треугольник"},
        {9973, "Треугольник - звезда"},
        {9974, "Треугольник - треугольник"},
        {9934, "Параметры  трансформатора "},
        {9941, "Расстояние между обмотками, мм."},
        {9920, ""},
        {9965, ""},
        {1, "ОК"},
        {2, "Отмена"},
        {9997, "С&правка"}};
    int previous = -1;
    for (const auto& [id, text] : controls) {
        const plat::res::ControlTemplate* c = t->control(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->text, cp(text)) << id;
        const int at = static_cast<int>(c - t->controls.data());
        EXPECT_GT(at, previous) << id << " in this order";
        previous = at;
    }
    EXPECT_EQ(t->control(9920)->limit, 5);
}

TEST(TransformerPlacement, EveryElementPlacesThroughTheHostProgram) {
    // The elements joined into another macro when placed (flags 0x4 and 0x2000) wait after
    // their fix for the macro to join; Escape leaves that, a fix on a symbol joins them into it.
    const std::string scenario = R"(menu 1
window 1 2900
window 2900 2901
fix 20 250
window 2900 2902
dialog 10301
edit 9920 3
ok
fix 40 250
escape
window 2900 2903
dialog 10300
press 9901
fix 60 250
window 2900 2904
dialog 11500
press 9903
fix 90 250
window 2900 2905
dialog 11500
press 9901
fix 120 250
window 2900 2906
dialog 11501
press 9902
fix 150 250
window 2900 2907
dialog 11502
radio 9974
edit 9920 20.00
ok
fix 20 200
window 2900 2908
fix 100 200
window 2900 2909
fix 120 200
window 2900 2910
fix 140 200
window 2900 2911
fix 160 200
window 2900 2912
fix 180 200
window 2900 2913
dialog 11503
press 9903
fix 100 170
window 2900 2914
dialog 10300
press 9901
fix 20 100
fix 20 140
escape
window 2900 2914
dialog 10300
press 9902
fix 30 100
fix 50 140
fix 60 250
window 2900 2915
dialog 11504
press 9903
fix 120 150
escape
window 2900 2916
dialog 11505
press 9901
fix 130 150
escape
window 2900 2917
dialog 11506
press 9906
fix 140 150
escape
window 2900 2918
dialog 11507
press 9907
fix 150 150
escape
window 2900 2919
fix 160 150
escape
window 2900 2920
fix 170 150
escape
)";
    // The dashed core was joined into the transformer 2903: it is no symbol of the sheet.
    std::vector<std::string> dump;
    ASSERT_TRUE(famtest::placesThroughTheHost(
        "transformers", scenario, {2901, 2902, 2903, 2904, 2905, 2906, 2907, 2908, 2909, 2910,
                                   2911, 2912, 2913, 2914, 2915, 2916, 2917, 2918, 2919, 2920},
        &dump));
    // The solid core is one line between its two points, with a reference point at each end;
    // the dashed one, inside the transformer's macro, dashes from the one point to the other.
    const auto at = [&](const std::string& head) {
        return std::find_if(dump.begin(), dump.end(), [&](const std::string& l) {
            return l.find(head) != std::string::npos;
        });
    };
    auto solid = at("macro 1 id 2914 flags 0x19a1b6 rec 01000000");
    ASSERT_NE(solid, dump.end());
    EXPECT_EQ(*(solid + 1), "  seg 20 100 20 140 s1");
    EXPECT_NE((solid + 2)->find("point 20 100"), std::string::npos);
    EXPECT_NE((solid + 3)->find("point 20 140"), std::string::npos);
    auto dashed = at("macro 1 id 2914 flags 0x19a1b6 rec 02000000");
    ASSERT_NE(dashed, dump.end());
    ASSERT_GT(dashed, at("id 2903 ")) << "inside the transformer";
    int dashes = 0;
    for (auto l = dashed + 1; l != dump.end() && l->find("seg ") != std::string::npos; ++l)
        ++dashes;
    EXPECT_GT(dashes, 1);
    EXPECT_NE((dashed + 1)->find("seg 30 100 "), std::string::npos) << *(dashed + 1);
    EXPECT_NE((dashed + dashes)->find(" 50 140 s1"), std::string::npos) << *(dashed + dashes);
}

}  // namespace
