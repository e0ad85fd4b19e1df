// The acoustic devices' and function marks' creators run through the real current symbol
// object: names and rows, slides, the devices without dialog in every mode, the bell's chooser,
// each mark at both places of its reference point with the snap bit 0x40 following the button,
// cancelled choosers, records the choosers could not have written, and the terminals.
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "orvw_placement.h"
#include "records.h"
#include "tests/symbols/components/family_test.h"
#include "user/actions.h"

namespace acoustictest {
namespace {

namespace act = plat::user::act;
using famtest::Element;
using orvw2::CreatorForm;

constexpr std::int32_t kBellChooser = 10000, kMarkChooser = 10001;
constexpr std::uint32_t kSnapBit = 0x40;

// clang-format off
const Element kElements[] = {
    {1201, "Головка", nullptr, 0x18000, CreatorForm::NoRecord, 0, "1201"},
    {1202, "Динамик", nullptr, 0x400, CreatorForm::NoRecord, 0, "1202"},
    {1203, "Телефон", nullptr, 0x400, CreatorForm::NoRecord, 0, "1203"},
    {1204, "Телефон головной", nullptr, 0x0, CreatorForm::NoRecord, 0, "1204"},
    {1205, "Микрофон", nullptr, 0x400, CreatorForm::NoRecord, 0, "1205"},
    {1206, "Ларингофон", nullptr, 0x400, CreatorForm::NoRecord, 0, "1206"},
    {1207, "Звонок", nullptr, 0x202, CreatorForm::Chooser, 4, "1207", kBellChooser, 4},
    {1208, "Зуммер", nullptr, 0x200, CreatorForm::NoRecord, 0, "1208"},
    {1209, "Ревун", nullptr, 0x0, CreatorForm::NoRecord, 0, "1209"},
    {1210, "Сирена", nullptr, 0x200, CreatorForm::NoRecord, 0, "1210"},
    {1211, "Гудок", nullptr, 0x400, CreatorForm::NoRecord, 0, "1211"},
    {1212, "Свисток", nullptr, 0x200, CreatorForm::NoRecord, 0, "1212"},
    {1213, "Трещотка электромагнитная", "Трещотка", 0x200, CreatorForm::NoRecord, 0, "1213"},
    {1214, "Гидрофон", nullptr, 0x400, CreatorForm::NoRecord, 0, "1214"},
    {1215, "Воспроизведение", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1215", kMarkChooser, 2},
    {1216, "Головка магнитная", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1216", kMarkChooser,
     2},
    {1217, "Головка механическая", nullptr, 0x11A816, CreatorForm::Chooser, 4, "1217",
     kMarkChooser, 2},
    {1218, "Головка оптическая воспроизведения", nullptr, 0x11A016, CreatorForm::Chooser, 4,
     "1218", kMarkChooser, 2},
    {1219, "Головка оптическая записи", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1219",
     kMarkChooser, 2},
    {1220, "Головка пьезоэлектрическая", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1220",
     kMarkChooser, 2},
    {1221, "Запись", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1221", kMarkChooser, 2},
    {1222, "Запись - воспроизведение", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1222",
     kMarkChooser, 2},
    {1223, "Прибор конденсаторный", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1223",
     kMarkChooser, 2},
    {1224, "Прибор магнитострикционный", nullptr, 0x11A416, CreatorForm::Chooser, 4, "1224",
     kMarkChooser, 2},
    {1225, "Прибор угольный", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1225", kMarkChooser,
     2},
    {1226, "Прибор электродинамический", nullptr, 0x11A416, CreatorForm::Chooser, 4, "1226",
     kMarkChooser, 2},
    {1227, "Прибор электромагнитный", nullptr, 0x11A416, CreatorForm::Chooser, 4, "1227",
     kMarkChooser, 2},
    {1228, "Прибор стереофонический", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1228",
     kMarkChooser, 2},
    {1229, "Стирание", nullptr, 0x11A016, CreatorForm::Chooser, 4, "1229", kMarkChooser, 2},
};
// clang-format on

const famtest::Chooser kBell = {kBellChooser,
                                "Звонок",
                                "Выберите тип звонка:",
                                {{"Общее обозначение", 10003},
                                 {"Постоянного тока", 10004},
                                 {"Переменного тока", 10005},
                                 {"Гонг", 10006}}};
const famtest::Chooser kMark = {
    kMarkChooser,
    "Функция акустического прибора",
    "Выберите положение базовой точки:",
    {{"На базовой точке прибора", 10002}, {"На обозначении функции прибора", 10001}}};

class Creators : public famtest::FamilyTest {
  protected:
    Creators() : FamilyTest("acoustic") {}
    // Places mark `id` with chooser button `button`.
    void placeMark(std::int32_t id, int button) {
        person_->dialog(act::press(9900 + button));
        ASSERT_TRUE(pass(id, orvw::kModeCreate));
    }
};

TEST_F(Creators, EveryElementHasItsNameAndASoundRow) {
    expectNamesAndRows(1200, "Каталог  ПРИБОРЫ АКУСТИЧЕСКИЕ\nПРИБОРЫ АКУСТИЧЕСКИЕ", kElements);
}

// The bell's slide is the general bell; a mark's slide shows it displaced as from a device's
// base point.
TEST_F(Creators, TheSlidesShowTheFirstVariantsAndStoreNothing) {
    expectSlides(kElements);
}

TEST_F(Creators, TheDevicesWithoutDialogPlaceTheirDrawingInEveryMode) {
    expectPlainElements(kElements);
}

TEST_F(Creators, TheChoosersOfferTheirButtonsWithTextsAndIcons) {
    expectChooserTemplate(kBell);
    expectChooserTemplate(kMark);
}

TEST_F(Creators, EachButtonOfTheBellDrawsItsBell) {
    const char* cases[] = {"1207", "bell-4", "bell-5", "bell-6"};
    expectChooserButtons(
        kElements[6], [&](int b) { return cases[b - 1]; }, [](int) { return 0x202; });
}

// Button 1 draws the mark displaced from the reference point and clears bit 0x40, button 2
// draws it at its mark offset and sets the bit.
TEST_F(Creators, EachMarkIsDrawnAtTheOffsetOfItsButtonWithTheSnapBitFollowingIt) {
    for (const Element& e : kElements) {
        if (e.dialogId != kMarkChooser) continue;
        expectChooserButtons(
            e,
            [&](int b) {
                return b == 1 ? std::to_string(e.id) : std::to_string(e.id) + "-on-mark";
            },
            [&](int b) { return b == 1 ? e.flags : e.flags | kSnapBit; });
    }
}

// Editing a mark asks again and moves it and the bit; a cancelled edit leaves both; a redraw
// asks nothing and does not touch the bit, whatever it holds.
TEST_F(Creators, EditingAMarkMovesItAndTheBitARedrawAndACancelLeaveThem) {
    placeMark(1221, 1);
    EXPECT_TRUE(placedAs("1221"));
    EXPECT_EQ(obj_->m_flags & kSnapBit, 0u);

    person_->dialog(act::press(9902));
    ASSERT_TRUE(pass(1221, orvw::kModeEdit));
    EXPECT_TRUE(placedAs("1221-on-mark"));
    EXPECT_EQ(obj_->m_flags & kSnapBit, kSnapBit);
    EXPECT_EQ(record(), word(2));

    person_->dialog(act::press(2));
    EXPECT_FALSE(pass(1221, orvw::kModeEdit));
    EXPECT_EQ(obj_->m_flags & kSnapBit, kSnapBit) << "left as it was";
    EXPECT_EQ(record(), word(2));

    obj_->m_flags &= ~kSnapBit;
    const std::size_t seen = dialogsSeen().size();
    ASSERT_TRUE(pass(1221, orvw::kModeRedraw));
    EXPECT_TRUE(placedAs("1221-on-mark"));
    EXPECT_EQ(obj_->m_flags & kSnapBit, 0u) << "a redraw does not set the bit";
    EXPECT_EQ(dialogsSeen().size(), seen);

    person_->dialog(act::press(9901));
    ASSERT_TRUE(pass(1221, orvw::kModeEdit));
    EXPECT_TRUE(placedAs("1221"));
    EXPECT_EQ(obj_->m_flags & kSnapBit, 0u);
}

// Erasing moves to (-3, 0) on the mark, not to the reference point.
TEST_F(Creators, ErasingOnItsMarkStandsThreeMillimetresLeftOfTheReferencePoint) {
    placeMark(1229, 2);
    EXPECT_TRUE(placedAs("1229-on-mark"));
    const auto lines = placed();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "seg -1.5 1.5 1.5 -1.5 s1");
}

TEST_F(Creators, CancellingAChooserPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

TEST_F(Creators, StoredRecordsOfAnotherSizeAreRefusedAndAnswersNoButtonGivesAreDrawn) {
    expectStoredRecordsRead(kElements);
}

// The head and the marks have only a reference point and no terminal (0x8000); the rattle has
// its two pins and twelve granules.
TEST_F(Creators, TerminalsAreDrawnAtThePinsAndNoneAtTheHeadOrTheMarks) {
    orvw::theApp.m_parData.parDrawObozn.terminalFixed = 1;
    const struct {
        std::int32_t id;
        std::size_t terminals;
    } cases[] = {{1201, 0}, {1203, 2}, {1207, 2}, {1213, 2}, {1215, 0}, {1223, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        nextRow();
        person_->dialog(act::press(9901));
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
        EXPECT_EQ(obj_->m_terminals.size(), c.terminals);
    }
    nextRow();
    ASSERT_TRUE(pass(1213, orvw::kModeCreate));
    int granules = 0;
    for (const std::string& l : placed())
        if (l.rfind("circle ", 0) == 0 && l.size() > 7 && l.find(" 0.3 s1") != std::string::npos)
            ++granules;
    EXPECT_EQ(granules, 12);
}

}  // namespace
}  // namespace acoustictest
