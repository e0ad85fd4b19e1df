// The creators of elements 3801 to 3808 through the real current symbol object: the rows and
// names, the slides, a new symbol with its dialog answered and the same drawn again from the
// stored record, the GR_Setpf rules, cancel, and stored records that no dialog writes.
#include <algorithm>
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "tests/symbols/components/family_support/family_support.h"

namespace {

using famtest::Element;
using famtest::recordOf;
using famtest::act::check;
using famtest::act::edit;
using famtest::act::ok;
using famtest::act::radio;
using orvw2::CreatorForm;

constexpr const char* kCatalogue = "svyaz/wired1";

// clang-format off
const std::vector<Element> kElements = {
    {3801, "Узлы, станции и пункты первичной сети", "Узлы, станции и пункты", 0x180A2, CreatorForm::Parameter, 74, 12350},
    {3802, "Оконечные станции и пункты систем передачи", "Оконечные станции и пункты", 0x8A2, CreatorForm::Parameter, 47, 12351},
    {3803, "Аппараты преобразования", nullptr, 0x8A2, CreatorForm::Parameter, 81, 12352},
    {3804, "Аппаратура транзита групповых трактов", "Аппаратура транзита", 0xA2, CreatorForm::Parameter, 28, 12353},
    {3805, "Промежуточная усилительная станция", "Усилительная станция", 0xA2, CreatorForm::Parameter, 56, 12354},
    {3806, "Промежуточная регенерационная станция", "Регенерационная станция", 0xA2, CreatorForm::Parameter, 36, 12355},
    {3807, "Каналы передачи данных", "Каналы передачи", 0x18022, CreatorForm::Parameter, 40, 12356},
    {3808, "Аппараты связи - прочие", "Аппараты связи", 0x180A2, CreatorForm::Parameter, 48, 12357},
    {3809, "Устройства телефонной сети", "Устройства сети", 0x180A2, CreatorForm::Parameter, 60, 12358},
    {3810, "Телефонные и переключающие аппараты", "Телефонные аппараты", 0x180A2, CreatorForm::Parameter, 66, 12359},
    {3811, "Телеграфный узел", nullptr, 0x180A2, CreatorForm::Parameter, 46, 12360},
    {3812, "Станции коммутации каналов", "Станции коммутации", 0x180A2, CreatorForm::Parameter, 36, 12361},
    {3813, "Аппаратура образования дискретных каналов", "Аппаратура образования каналов", 0xA2, CreatorForm::Parameter, 65, 12362},
    {3814, "Устройства коммутационные", nullptr, 0x180A2, CreatorForm::Parameter, 52, 12363},
    {3815, "Телеграфные аппараты", nullptr, 0x180A2, CreatorForm::Parameter, 56, 12364},
    {3816, "Телеграфные каналы", nullptr, 0x118836, CreatorForm::Parameter, 40, 12365},
};
// clang-format on

class SvyazCreators : public famtest::FamilyTest {};

TEST_F(SvyazCreators, EveryElementHasItsRowAndItsName) {
    expectRowsAndNames(3800, "Каталог ПРОВОДНЫЕ СРЕДСТВА СИСТЕМЫ СВЯЗИ\nПРОВОДНЫЕ СРЕДСТВА СВЯЗИ",
                       kElements);
}

TEST_F(SvyazCreators, TheSlidesShowTheDefaultDrawings) {
    expectSlides(kCatalogue, kElements);
}

TEST_F(SvyazCreators, CancellingADialogPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

TEST_F(SvyazCreators, AStoredRecordOfAnotherSizeIsRefused) {
    expectWrongSizesRefused(kElements);
}

// What the person sets is stored as the dialog writes it, drawn, and drawn the same again from
// the stored record; the flags word follows the element's GR_Setpf rule.
TEST_F(SvyazCreators, TheDialogsStoreAndDrawWhatThePersonSets) {
    const std::string tsu = famtest::cp("ТСУ-1"), opu = famtest::cp("ОПУ"), k = famtest::cp("К"),
                      uss = famtest::cp("УСС"), uak = famtest::cp("УАК 1"),
                      bsp = famtest::cp("БСП"), b = famtest::cp("Б"), u1 = famtest::cp("У-1"),
                      sko = famtest::cp("СКО"), achks = famtest::cp("АЧКС"),
                      tip = famtest::cp("ТИП");
    const struct {
        std::int32_t id;
        std::vector<plat::user::DialogAction> steps;
        std::vector<std::uint8_t> record;
        const char* drawing;
        std::uint32_t flags;
    } cases[] = {
        {3801,
         {ok()},
         recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {{tsu, 12}, {opu, 6}, {"", 12}}, 74),
         "3801",
         0x182A2},
        // The inside text is greyed for a transit point: it keeps the default.
        {3801,
         {radio(9975), radio(9981), edit(9920, "A"), edit(9921, "B"), edit(9922, "C"), ok()},
         recordOf({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {{"A", 12}, {opu, 6}, {"C", 12}}, 74),
         "usp-4-projected",
         0x180A2},
        {3801,
         {radio(9979), edit(9920, "A"), edit(9922, "C"), ok()},
         recordOf({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}, {{"A", 12}, {opu, 6}, {"C", 12}}, 74),
         "usp-8",
         0x182A2},
        {3802,
         {ok()},
         recordOf({1, 0, 1, 0, 0, 1, 0}, {{"30.00", 7}, {"", 12}}, 47),
         "3802",
         0x8A2},
        {3802,
         {check(9951, 1), check(9952, 0), ok()},
         recordOf({1, 0, 1, 0, 1, 0, 0}, {{"30.00", 7}, {"", 12}}, 47),
         "okstan-upr-no-cable",
         0x188A2},
        {3802,
         {radio(9972), check(9951, 1), edit(9920, "8"), ok()},
         recordOf({0, 1, 1, 0, 1, 1, 0}, {{"8", 7}, {"", 12}}, 47),
         "okstan-upr-point-8",
         0x8A2},
        {3803,
         {ok()},
         recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}, {{"2", 3}, {"5.00", 6}},
                  81),
         "3803",
         0x8A2},
        {3803,
         {check(9952, 0), check(9953, 0), ok()},
         recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {{"2", 3}, {"5.00", 6}},
                  81),
         "appreobr-no-inputs-no-output",
         0x188A2},
        // The simplified coupling apparatus draws no inputs: with the output off nothing takes
        // a terminal, whatever the greyed inputs check box holds.
        {3803,
         {radio(9982), check(9951, 1), check(9953, 0), ok()},
         recordOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0}, {{"2", 3}, {"5.00", 6}},
                  81),
         nullptr,
         0x188A2},
        {3804, {ok()}, recordOf({1, 0, 0, 0, 1, 0, 1}, {}, 28), nullptr, 0xA2},
        {3804, {check(9951, 0), ok()}, recordOf({1, 0, 0, 0, 1, 0, 0}, {}, 28), "3804", 0x180A2},
        {3805,
         {ok()},
         recordOf({1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, {{k, 2}, {k, 2}}, 56),
         "3805",
         0xA2},
        {3805,
         {radio(9976), radio(9981), check(9951, 0), ok()},
         recordOf({1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, {{k, 2}, {k, 2}}, 56),
         "usstan-aru-and-off",
         0x180A2},
        {3806, {ok()}, recordOf({1, 0, 0, 1, 0, 1, 0, 1, 1}, {}, 36), nullptr, 0xA2},
        {3806,
         {radio(9972), check(9951, 0), check(9953, 1), check(9954, 0), ok()},
         recordOf({0, 1, 0, 1, 0, 0, 0, 1, 0}, {}, 36),
         "regstan-1-no-cable",
         0x180A2},
        {3807, {ok()}, recordOf({1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {}, 40), "kanpd-0", 0x118836},
        {3807,
         {radio(9978), radio(9980), ok()},
         recordOf({0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, {}, 40),
         "kanpd-7-projected",
         0x18022},
        {3808,
         {ok()},
         recordOf({1, 0, 0, 0, 0, 0, 1, 0}, {{"", 12}, {uss, 4}}, 48),
         "3808",
         0x180A2},
        {3809,
         {ok()},
         recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {{uak, 12}, {bsp, 4}}, 60),
         "3809",
         0x182A2},
        {3809,
         {radio(9974), radio(9981), edit(9920, "A"), ok()},
         recordOf({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, {{"A", 12}, {bsp, 4}}, 60),
         "ustrtels-3-projected",
         0x180A2},
        {3810,
         {ok()},
         recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {{"", 12}, {"", 6}}, 66),
         "3810",
         0x180A2},
        // The cross-connection is neither existing nor projected: the pair is greyed.
        {3810,
         {radio(9980), radio(9982), edit(9920, "A"), edit(9921, b), ok()},
         recordOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}, {{"A", 12}, {"", 6}}, 66),
         "telapp-9",
         0x180A2},
        {3810,
         {radio(9977), ok()},
         recordOf({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}, {{"", 12}, {"", 6}}, 66),
         nullptr,
         0x182A2},
        {3811,
         {ok()},
         recordOf({1, 0, 0, 0, 1, 0}, {{u1, 12}, {sko, 5}, {achks, 5}}, 46),
         "3811",
         0x180A2},
        {3811,
         {radio(9972), radio(9976), edit(9920, "A"), ok()},
         recordOf({0, 1, 0, 0, 0, 1}, {{"A", 12}, {sko, 5}, {achks, 5}}, 46),
         nullptr,
         0x180A2},
        {3812, {ok()}, recordOf({1, 0, 0, 0, 0, 0, 0, 1, 0}, {}, 36), "3812", 0x180A2},
        {3812,
         {radio(9975), radio(9979), ok()},
         recordOf({0, 0, 0, 0, 1, 0, 0, 0, 1}, {}, 36),
         "stkomk-4-projected",
         0x182A2},
        // The type radios are greyed for the first direct-connection station: the click is
        // refused and the record keeps "existing".
        {3812,
         {radio(9974), radio(9979), ok()},
         recordOf({0, 0, 0, 1, 0, 0, 0, 1, 0}, {}, 36),
         "stkomk-3",
         0x180A2},
        {3813,
         {ok()},
         recordOf({1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, {{"2", 3}, {"5.00", 6}, {"", 12}}, 65),
         "3813",
         0x8A2},
        {3813,
         {radio(9974), check(9951, 0), check(9952, 0), ok()},
         recordOf({0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1}, {{"2", 3}, {"5.00", 6}, {"", 12}}, 65),
         "apdisksig-3-bare",
         0x1A0B6},
        {3813,
         {radio(9976), edit(9922, tip), ok()},
         recordOf({0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1}, {{"2", 3}, {"5.00", 6}, {tip, 12}}, 65),
         "apdisksig-5",
         0x11A0B6},
        {3814, {ok()}, recordOf({1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {{"", 12}}, 52), "3814", 0x180A2},
        {3814,
         {radio(9974), radio(9980), edit(9920, "AB"), ok()},
         recordOf({0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {{"AB", 12}}, 52),
         "ustrkom-3-projected",
         0x180A2},
        {3815,
         {ok()},
         recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {}, 56),
         "3815",
         0x182A2},
        {3815,
         {radio(9977), radio(9984), ok()},
         recordOf({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, {}, 56),
         "telegrapp-6-projected",
         0x180A2},
        {3816, {ok()}, recordOf({1, 0, 0, 0, 0, 0, 0, 1, 0, 0}, {}, 40), "3816", 0x118836},
        {3816,
         {radio(9972), radio(9979), check(9951, 1), ok()},
         recordOf({0, 1, 0, 0, 0, 0, 0, 0, 1, 1}, {}, 40),
         "telegrkan-1-projected",
         0x11A836},
        // Outputs alone keep their terminals.
        {3813,
         {check(9951, 0), ok()},
         recordOf({1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}, {{"2", 3}, {"5.00", 6}, {"", 12}}, 65),
         nullptr,
         0x8A2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << (c.drawing ? c.drawing : "-"));
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate, nullptr, 0, c.steps)) << obj_->m_errorId;
        // A placed macro keeps its hot points in the symbol's frame; the drawing tests check
        // them as the drawing functions add them.
        if (c.drawing) {
            EXPECT_TRUE(famtest::placedAsCase(kCatalogue, c.drawing, obj_->m_refMacro, false));
        }
        EXPECT_EQ(record(), c.record);
        if (c.flags) {
            EXPECT_EQ(obj_->m_flags, c.flags);
        }
        EXPECT_EQ(boxes(), 0u);
        ASSERT_TRUE(pass(c.id, orvw::kModeRedraw, &c.record, orvw2::CreatorRowOf(c.id)->flags));
        if (c.drawing) {
            EXPECT_TRUE(famtest::placedAsCase(kCatalogue, c.drawing, obj_->m_refMacro, false));
        }
    }
}

// A stored record is outside input: a radio group with none or two on, or a word other than 0
// or 1, is refused before anything is drawn; a text filling its field is cut within it.
// A stored record that no dialog writes is drawn as it stands: a radio group gives the variant
// its fold makes (no radio on: the first; two on: the sum of their numbers), a pair is projected
// when its second word is not 0, a count or a height as its number gives it (also a count of
// inputs past the dialog's fifty). A text filling its field without its zero is refused.
TEST_F(SvyazCreators, StoredRecordsNoDialogWritesAreDrawnAsTheyStand) {
    const std::string k = famtest::cp("К");
    const std::vector<std::pair<std::string, std::size_t>> abc = {{"A", 12}, {"B", 6}, {"C", 12}};
    const struct {
        std::int32_t id;
        std::vector<std::uint8_t> stored;
        const char* drawing;
    } cases[] = {
        {3801, recordOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, abc, 74), "usp-0-projected"},
        {3801, recordOf({1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}, abc, 74), "usp-8"},
        {3801, recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, abc, 74), "usp-0-projected"},
        {3801, recordOf({0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0}, abc, 74), "usp-2"},
        {3801, recordOf({0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, abc, 74), "usp-1"},
        {3807, recordOf({0, 1, 1, 0, 0, 0, 0, 0, 1, 0}, {}, 40), "kanpd-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.drawing);
        expectStored(c.id, c.stored, c.drawing, kCatalogue);
    }

    // No mark radio on in the left half of an amplifier station: its first mark. (The placed
    // macro keeps its hot points in the symbol's frame, the case file as the drawing adds them.)
    const std::vector<std::uint8_t> noMark =
        recordOf({1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, {{k, 2}, {k, 2}}, 56);
    ASSERT_TRUE(pass(3805, orvw::kModeRedraw, &noMark, 0xA2));
    EXPECT_TRUE(famtest::placedAsCase(kCatalogue, "3805", obj_->m_refMacro, false));

    // 99 inputs of a conversion apparatus, past the dialog's 50: all of them, on a rack
    // 98 x 5 + 10 = 500 high whose local system lies at (-4, 250), the inputs from -6 to -10 at
    // 250 - 5 - 5i, from 245 down to -245.
    const std::vector<std::uint8_t> ninetyNine = recordOf(
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}, {{"99", 3}, {"5.00", 6}}, 81);
    ASSERT_TRUE(pass(3803, orvw::kModeRedraw, &ninetyNine, 0x8A2));
    const std::vector<std::string> inputs = famcore::placedLines(obj_->m_refMacro);
    const auto input = [](const std::string& line) {
        return line.rfind("seg -10 ", 0) == 0 && line.find(" -14 ") != std::string::npos;
    };
    EXPECT_EQ(std::count_if(inputs.begin(), inputs.end(), input), 99);
    EXPECT_NE(std::find(inputs.begin(), inputs.end(), "seg -10 245 -14 245 s1"), inputs.end());
    EXPECT_NE(std::find(inputs.begin(), inputs.end(), "seg -10 -245 -14 -245 s1"), inputs.end());
    EXPECT_EQ(record(), ninetyNine);

    // A station 300 high, above the dialog's 200: its box runs from 150 to -150.
    const std::vector<std::uint8_t> tall =
        recordOf({1, 0, 1, 0, 0, 1, 0}, {{"300", 7}, {"", 12}}, 47);
    ASSERT_TRUE(pass(3802, orvw::kModeRedraw, &tall, 0x8A2));
    const std::vector<std::string> lines = famcore::placedLines(obj_->m_refMacro);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "seg -4 150 -4 -150 s1"), lines.end());
    EXPECT_EQ(boxes(), 0u);

    // A text that fills its field without a zero is refused before anything is drawn.
    std::vector<std::uint8_t> full = recordOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, abc, 74);
    for (std::size_t i = 44; i < 74; ++i) full[i] = 'W';
    expectStored(3801, full, nullptr, kCatalogue);
}

// Every element id places through the host program: its button in the catalogue window, its
// dialog answered with its defaults, and a fix.
TEST(SvyazPlacement, EveryElementPlacesThroughTheHostProgram) {
    const std::string scenario = R"(menu 1
window 1 3800
window 3800 3801
dialog 12350
ok
fix 20 250
window 3800 3802
dialog 12351
ok
fix 60 250
window 3800 3803
dialog 12352
ok
fix 100 250
window 3800 3804
dialog 12353
ok
fix 140 250
window 3800 3805
dialog 12354
ok
fix 180 250
window 3800 3806
dialog 12355
ok
fix 20 210
window 3800 3807
dialog 12356
ok
fix 60 210
window 3800 3808
dialog 12357
ok
fix 100 210
window 3800 3809
dialog 12358
ok
fix 140 210
window 3800 3810
dialog 12359
ok
fix 180 210
window 3800 3811
dialog 12360
ok
fix 20 170
window 3800 3812
dialog 12361
ok
fix 60 170
window 3800 3813
dialog 12362
ok
fix 100 170
window 3800 3814
dialog 12363
ok
fix 140 170
window 3800 3815
dialog 12364
ok
fix 180 170
window 3800 3816
dialog 12365
ok
fix 20 130
)";
    EXPECT_TRUE(famtest::placesThroughTheHost("svyaz-wired1", scenario,
                                              {3801, 3802, 3803, 3804, 3805, 3806, 3807, 3808, 3809,
                                               3810, 3811, 3812, 3813, 3814, 3815, 3816}));
}

}  // namespace
