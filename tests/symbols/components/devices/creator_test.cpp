// The devices' and qualifiers' creators run through the real current symbol object: the
// slide, the new symbol with its chooser answered button by button, the redraw from the stored
// button; the transmission qualifier's rotation rule; stored answers no button gives; every
// element placed through the host program, the device and the functional group by their two
// corners, one of them joined into another symbol, and the qualifier placed on its own.
#include <algorithm>
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "res/resources.h"
#include "tests/symbols/components/family_support/family_support.h"

namespace {

using famtest::Element;
using famtest::recordOf;
using famtest::act::press;
using orvw2::CreatorForm;

// The folder under tests/data with the expected drawings, one for each case name. A case named by
// an element's id, such as "1103", is that element's default drawing; names of the form
// "subtype-N" and "qualifier-N" are further variants. drawing_test.cpp draws the same cases
// directly under the same names, so renaming one means changing both tests and the folder.
constexpr const char* kCatalogue = "devices";

// clang-format off
const std::vector<Element> kElements = {
    {1101, "Устройство, функциональная группа", nullptr, 0x981A6, CreatorForm::Chooser, 4, 11000, 2},
    {1102, "Устройство. Общее обозначение", "Устройство", 0x180A2, CreatorForm::Chooser, 4, 11001, 2},
    {1103, "Генератор", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11002, 10},
    {1104, "Преобразователь", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11003, 10},
    {1105, "Усилитель", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11004, 9},
    {1106, "Фильтр", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11005, 5},
    {1107, "Выравниватель искажений", "Выравниватель", 0x180A2, CreatorForm::Chooser, 4, 11006, 10},
    {1108, "Модулятор, демодулятор, дискриминатор", "Модулятор", 0x180A2, CreatorForm::Chooser, 4, 11007, 2},
    {1109, "Устройство записывающее и воспроизводящее", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11008, 3},
    {1110, "Аттенюатор", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11009, 7},
    {1111, "Устройство линейное оконечное", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11010, 3},
    {1112, "Схема дифференциальная", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11011, 2},
    {1113, "Контур балансный", nullptr, 0x180A0, CreatorForm::NoRecord},
    {1114, "Искусственная линия", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11012, 2},
    {1115, "Устройство приемно-передающее", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11013, 4},
    {1116, "Осциллятор", nullptr, 0x180A0, CreatorForm::NoRecord},
    {1117, "Выпрямитель", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11014, 2},
    {1118, "Умножитель - делитель частоты", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11015, 2},
    {1119, "Модулятор телеграфный", nullptr, 0x180A0, CreatorForm::NoRecord},
    {1120, "Формирователь импульсов", nullptr, 0x180A0, CreatorForm::NoRecord},
    {1121, "Четырехполюсник", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11016, 2},
    {1122, "Подавитель высокочастотных помех", "Подавитель", 0x180A0, CreatorForm::NoRecord},
    {1123, "Фазовращатель", nullptr, 0x180A0, CreatorForm::NoRecord},
    {1124, "Делитель мощности", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11017, 2},
    {1125, "Ограничитель", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11018, 9},
    {1126, "Сжиматель, расширитель", nullptr, 0x180A2, CreatorForm::Chooser, 4, 11019, 2},
    {1127, "Функции приема - передачи", nullptr, 0x11A0F6, CreatorForm::Chooser, 4, 11020, 4},
    {1128, "Функции ограничения", nullptr, 0x11A0F6, CreatorForm::Chooser, 4, 11021, 5},
    {1129, "Функция усиления", nullptr, 0x11A0F4, CreatorForm::NoRecord},
    {1130, "Функции высокочастотной техники", nullptr, 0x11A0F6, CreatorForm::Chooser, 4, 11022, 10},
    {1131, "Виды модуляции", nullptr, 0x11A0F6, CreatorForm::Chooser, 4, 11023, 9},
};

// Each button and the case it draws (the qualifier 1127 with its flags word after the rule).
const std::vector<famtest::Chooser> kChoosers = {
    {1102, 11001, "Устройство - общее обозначение", nullptr,
     {{"Устройство - тип 1", "1102"},
      {"Устройство - тип 2", "subtype-0-wide"}}},
    {1103, 11002, "Генератор", nullptr,
     {{"Общее обозначение", "1103"},
      {"Звуковых частот", "subtype-2"},
      {"Пилообразных колебаний", "subtype-3"},
      {"Гармонических колебаний", "subtype-4"},
      {"Прямоугольных импульсов", "subtype-5"},
      {"Псевдослучайных импульсов", "subtype-6"},
      {"Синусоидальных колебаний", "subtype-7"},
      {"Синусоидальных регулир. частотой", "subtype-8"},
      {"Генератор шумов", "subtype-9"},
      {"С кварцевой стабилизацией", "subtype-10"}}},
    {1104, 11003, "Преобразователь", nullptr,
     {{"Общее обозначение", "1104"},
      {"Постоянного тока", "subtype-11-diagonal"},
      {"Постоянного в переменный", "subtype-12-diagonal"},
      {"Преобразователь частоты", "subtype-13-diagonal"},
      {"Преобразователь импульсов", "subtype-14-diagonal"},
      {"Преобразователь кода", "subtype-15-diagonal"},
      {"Преобразователь время в код", "subtype-16-diagonal"},
      {"Преобразователь тока в код", "subtype-17-diagonal"},
      {"Имп. однополярный в двуполярный", "subtype-18-diagonal"},
      {"Преобразователь фазовый", "subtype-19-diagonal"}}},
    {1105, 11004, "Усилитель", nullptr,
     {{"Общее обозначение, тип 1", "1105"},
      {"Общее обозначение, тип 2", "subtype-21"},
      {"Усилитель магнитный", "subtype-22"},
      {"Усилитель двухтактный", "subtype-23"},
      {"Двухсторонний двухпроводный", "subtype-24"},
      {"Двухсторонний четырехпроводный", "subtype-25"},
      {"С регулированием усиления", "subtype-26"},
      {"С внешним управлением, тип 1", "subtype-27"},
      {"С внешним управлением, тип 2", "subtype-28"}}},
    {1106, 11005, "Фильтр", nullptr,
     {{"Общее обозначение", "1106"},
      {"Фильтр нижних частот", "subtype-30"},
      {"Фильтр верхних частот", "subtype-31"},
      {"Фильтр полосовой", "subtype-32"},
      {"Фильтр режекторный", "subtype-33"}}},
    {1107, 11006, "Выравниватель", nullptr,
     {{"Общее обозначение", "1107"},
      {"Выравниватель затухания", "subtype-35"},
      {"Выравниватель частотный", "subtype-36"},
      {"Выравниватель времени задержки", "subtype-37"},
      {"С плоской коррекцией", "subtype-38"},
      {"С наклонной коррекцией", "subtype-39"},
      {"С криволинейной коррекцией", "subtype-40"},
      {"Выравниватель фазы", "subtype-41"},
      {"С выделением высоких частот", "subtype-42"},
      {"С ослаблением высоких частот", "subtype-43"}}},
    {1108, 11007, "Модулятор, демодулятор", nullptr,
     {{"Общее обозначение, тип 1", "1108"},
      {"Общее обозначение, тип 2", "subtype-45-wide"}}},
    {1109, 11008, "Устройство записи и воспроизвед.", nullptr,
     {{"Общее обозначение", "1109"},
      {"С механической головкой", "subtype-47"},
      {"На магнитной ленте", "subtype-48"}}},
    {1110, 11009, "Аттенюатор", nullptr,
     {{"С постоянным затуханием", "1110"},
      {"С регулируемым затуханием", "subtype-50"},
      {"Несимметричный типа Т", "subtype-51"},
      {"Симметричный типа Н", "subtype-52"},
      {"Симметричный типа Х", "subtype-53"},
      {"Несимметричный типа П", "subtype-54"},
      {"Симметричный типа О", "subtype-55"}}},
    {1111, 11010, "Устройство линейное", nullptr,
     {{"Линейное оконечное", "1111"},
      {"Промежуточное, тип 1", "subtype-57"},
      {"Промежуточное, тип 2", "subtype-58"}}},
    {1112, 11011, "Схема дифференциальная", nullptr,
     {{"Симметричная", "1112"},
      {"Несимметричная", "subtype-60"}}},
    {1114, 11012, "Искусственная линия", nullptr,
     {{"Общее обозначение", "1114"},
      {"Линия задержки", "subtype-63"}}},
    {1115, 11013, "Устройство приемо-передающее", nullptr,
     {{"Передающее", "1115"},
      {"Приемное", "subtype-65"},
      {"Приемно-передающее неодноврем.", "subtype-66"},
      {"Приемно-передающее одноврем.", "subtype-67"}}},
    {1117, 11014, "Выпрямитель", nullptr,
     {{"Выпрямитель", "1117"},
      {"Выпрямитель - инвертор", "subtype-70"}}},
    {1118, 11015, "Умножитель - делитель частоты", nullptr,
     {{"Умножитель частоты", "1118"},
      {"Делитель частоты", "subtype-72-diagonal"}}},
    {1121, 11016, "Четырехполюсник", nullptr,
     {{"Четырехполюсник согласующий", "1121"},
      {"Четырехполюсник балансный", "subtype-76"}}},
    {1124, 11017, "Делитель мощности", nullptr,
     {{"Делитель мощности", "1124"},
      {"Электронный коммутатор", "subtype-80"}}},
    {1125, 11018, "Ограничитель", nullptr,
     {{"Max. значений", "1125"},
      {"Min. значений", "subtype-82"},
      {"Max. и min. значений", "subtype-83"},
      {"Положительного max. значения", "subtype-84"},
      {"Отрицательного max. значения", "subtype-85"},
      {"Без искажений", "subtype-86"},
      {"Ограничитель максимума", "subtype-87"},
      {"Ограничитель минимума", "subtype-88"},
      {"Ограничитель двухсторонний", "subtype-89"}}},
    {1126, 11019, "Сжиматель, расширитель", nullptr,
     {{"Сжиматель (компрессор)", "1126"},
      {"Расширитель (экспандер)", "subtype-91"}}},
    {1127, 11020, "Функция  прием - передача", "Выберите тип функции:",
     {{"Передача", "1127", 0x11A0F6},
      {"Прием", "qualifier-2", 0x11A0F6},
      {"Прием - передача не одновремнно", "qualifier-3", 0x11A0F6},
      {"Прием - передача одновременно", "qualifier-4", 0x11A1F6}}},
    {1128, 11021, "Функции ограничения", "Выберите тип функции:",
     {{"Ограничение max.", "1128"},
      {"Ограничение min.", "qualifier-6"},
      {"Ограничение max. и min.", "qualifier-7"},
      {"Ограничение положительного max.", "qualifier-8"},
      {"Ограничение отрицательного max.", "qualifier-9"}}},
    {1130, 11022, "Функции высокочастотной техники", "Выберите тип функции:",
     {{"Искажение", "1130"},
      {"Выравнивание (коррекция)", "qualifier-12"},
      {"Выделение высоких частот", "qualifier-13"},
      {"Ослабление высоких частот", "qualifier-14"},
      {"Выравнивание плоское", "qualifier-15"},
      {"Выравнивание наклонное", "qualifier-16"},
      {"Выравнивание криволинейное", "qualifier-17"},
      {"Растяжение", "qualifier-18"},
      {"Сжатие", "qualifier-19"},
      {"Гармонические колебания", "qualifier-20"}}},
    {1131, 11023, "Виды модуляции", "Выберите тип функции:",
     {{"Фазовая", "1131"},
      {"Частотная", "qualifier-22"},
      {"Амплитудная", "qualifier-23"},
      {"Временная", "qualifier-24"},
      {"Широтная", "qualifier-25"},
      {"Кодовая", "qualifier-26"},
      {"Мод. полос частот: Частотная", "qualifier-27"},
      {"Мод. полос частот: Фазовая", "qualifier-28"},
      {"Мод. полос частот: Амплитудная", "qualifier-29"}}},
};
// clang-format on

class DeviceCreators : public famtest::FamilyTest {};

TEST_F(DeviceCreators, EveryElementHasItsRowAndItsName) {
    // The catalogue has a text of its own under id 1100, in two parts split by a newline; the two
    // spaces after its first word belong to the expected text. In kElements the flags carry 0x2
    // exactly where a chooser stores a record (0x180A2 against 0x180A0, 0x11A0F6 against
    // 0x11A0F4), so an element that gains or loses its dialog changes its flags word too.
    expectRowsAndNames(1100, "Каталог  УСТРОЙСТВА\nУСТРОЙСТВА", kElements);
    // The rectangle of 1101 needs two corners, which are known only at placement, so its row is
    // marked as drawn by other code than the creator.
    EXPECT_TRUE(orvw2::CreatorRowOf(1101)->drawnElsewhere);
}

TEST_F(DeviceCreators, TheSlidesShowTheDefaultDrawings) {
    expectSlides(kCatalogue, kElements);
}

TEST_F(DeviceCreators, TheElementsWithoutDialogDrawAndStoreNoRecord) {
    // These are the CreatorForm::NoRecord entries, 1113 or 1129 for example. They end after the
    // form, with no record size, dialog or button count, so each has one fixed drawing, named by
    // its id.
    expectPlainElements(kCatalogue, kElements);
}

TEST_F(DeviceCreators, EachChooserButtonIsItsFunctionSign) {
    // Button n has the control id 9900 + n and stores n, so the order of the buttons in a
    // kChoosers entry matters. The answer becomes a subtype by adding the element's offset: for
    // 1105 the offset is 19, and button 2 gives 21, the case "subtype-21". Element 1104 departs
    // from this for its first button, which draws subtype 0 with the diagonal, while buttons 2 to
    // 10 give 11 to 19.
    expectChooserButtons(kCatalogue, kElements, kChoosers);
    // Element 1101 is added to a copy because its buttons place no lines: there is no drawing to
    // compare them with, only the texts of the dialog. It therefore takes part in the template
    // check and stays out of the button check above.
    std::vector<famtest::Chooser> templates = kChoosers;
    templates.push_back({1101,
                         11000,
                         "Устройство - функциональная группа",
                         nullptr,
                         {{"Устройство", ""}, {"Функциональная группа", ""}}});
    expectChooserTemplates(templates);
}

// The device or functional group stores its variant and draws nothing itself: the entry
// library draws the rectangle between the two corners the person gives.
TEST_F(DeviceCreators, TheDeviceOutlineStoresItsVariantForItsTwoCorners) {
    for (std::uint32_t button : {1u, 2u}) {
        SCOPED_TRACE(button);
        // Creation starts without a stored record and with a flags word of 0, so the 0x981A6
        // expected below has to come from the creator.
        ASSERT_TRUE(
            pass(1101, orvw::kModeCreate, nullptr, 0, {press(9900 + static_cast<int>(button))}));
        // The answer is one 32-bit word: pressing 9902 stores 2, the bytes 02 00 00 00, which is
        // how the dump in the placement test shows the record.
        EXPECT_EQ(record(), recordOf({button}, {}, 4));
        EXPECT_EQ(obj_->m_flags, 0x981A6u);
        // Lines placed here would come on top of the rectangle drawn from the two corners.
        EXPECT_TRUE(famtest::placedLines(obj_->m_refMacro).empty());
    }
}

// The cross of simultaneous transmission and reception switches the rotation commands off; an
// edit to another variant switches them on again, a redraw keeps the stored bits.
TEST_F(DeviceCreators, TheTransmissionCrossSwitchesRotationOffAndAnotherVariantOnAgain) {
    // Answer 4 is the cross. The two flags words of 1127 differ in the single bit 0x100: 0x11A1F6
    // with the cross, 0x11A0F6 with the other three variants.
    const std::vector<std::uint8_t> cross = recordOf({4}, {}, 4);
    // The edit begins with the bit set and picks button 1. A creator that only added the bit for
    // the cross and did not clear it for the others would fail here, leaving a plain transmission
    // sign that cannot be rotated.
    ASSERT_TRUE(pass(1127, orvw::kModeEdit, &cross, 0x11A1F6, {press(9901)}));
    EXPECT_EQ(obj_->m_flags, 0x11A0F6u);
    EXPECT_TRUE(famtest::placedAsCase(kCatalogue, "1127", obj_->m_refMacro));
    // The redraw starts again from the cross's record and flags word, not from the result of the
    // edit, and gets no button to press.
    ASSERT_TRUE(pass(1127, orvw::kModeRedraw, &cross, 0x11A1F6));
    EXPECT_EQ(obj_->m_flags, 0x11A1F6u);
    EXPECT_TRUE(famtest::placedAsCase(kCatalogue, "qualifier-4", obj_->m_refMacro));
}

TEST_F(DeviceCreators, CancellingAChooserPlacesNothing) {
    // Without an answer there is no variant to store or draw, so a cancelled new symbol must leave
    // nothing behind.
    expectCancelPlacesNothing(kElements);
}

TEST_F(DeviceCreators, AStoredRecordOfAnotherSizeIsRefused) {
    // A chooser's record is one four-byte answer. The size is what decides on refusal; an unusual
    // value in a record of the right size is accepted, as the next test shows.
    expectWrongSizesRefused(kElements);
}

// A stored answer no button gives draws the subtype it makes with the row's offset: another
// element's sign, or the box alone past the table; the record is kept as stored.
TEST_F(DeviceCreators, StoredAnswersNoButtonGivesDrawTheSubtypeTheyGive) {
    // The expected case follows from offset plus answer. For 1108 the offset is 43: answer 0 gives
    // 43, the last sign of 1107, and answer 3 gives 46, the default of 1109. For 1126 it is 89,
    // and answer 3 gives 92, one past the last sign a button can reach.
    const struct {
        std::int32_t id;
        // 0xFFFFFFFF acts as -1 when the offset is added: 1125 has the offset 80 and lands on 79,
        // which is the drawing of 1124, while 1103 has the offset 0 and ends at subtype -1.
        std::uint32_t answer;
        // Three of the cases are the last real button of their element, the boundary beside the
        // answers outside: 1103 with 10, 1105 with 9 and 1131 with 9.
        const char* drawing;
    } cases[] = {
        {1103, 10, "subtype-10"},
        {1103, 0, "1102"},
        {1103, 0xFFFFFFFFu, "subtype-minus-1"},
        {1105, 9, "subtype-28"},
        {1105, 10, "1106"},
        {1108, 0, "subtype-43"},
        {1108, 3, "1109"},
        {1125, 0xFFFFFFFFu, "1124"},
        {1126, 3, "subtype-92"},
        {1131, 9, "qualifier-29"},
        {1131, 10, "qualifier-30"},
        {1131, 0, "qualifier-20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " answer " << c.answer);
        expectStored(c.id, recordOf({c.answer}, {}, 4), c.drawing, kCatalogue);
    }
    // The device drawn by the entry library between two corners draws nothing here, whatever
    // its answer; the record goes on to that drawing as stored.
    const std::vector<std::uint8_t> stored = recordOf({3}, {}, 4);
    // Answer 3 is past the two buttons of 1101. The pass is still expected to succeed, with the
    // row's own flags word as the stored one.
    ASSERT_TRUE(pass(1101, orvw::kModeRedraw, &stored, orvw2::CreatorRowOf(1101)->flags));
    EXPECT_TRUE(famcore::placedLines(obj_->m_refMacro).empty());
    EXPECT_EQ(record(), stored);
    // No message box either: the unusual answer is passed on silently and is not treated as a bad
    // record.
    EXPECT_EQ(boxes(), 0u);
}

// The scenario is text that drives the host program, and the result is judged from the dump of
// what was placed. The order of the steps matters: the functional group comes last because the
// generator it joins must already stand in the document.
TEST(DevicePlacement, EveryElementPlacesThroughTheHostProgram) {
    // The device (solid) and the functional group (style 10) by two corners; the group is
    // joined into the generator 1103 with the placement window's join switch and a fix on it.
    // The qualifiers join another macro when placed (flags 0x4 and 0x2000): Escape leaves that.
    std::string scenario = "menu 1\nwindow 1 1100\n";
    scenario += "window 1100 1101\ndialog 11000\npress 9901\nfix 10 10\nfix 40 30\n";
    // Each id is listed once, although 1101 is placed a second time as the functional group at the
    // end.
    std::vector<std::uint32_t> ids = {1101};
    for (int id = 1102; id <= 1131; ++id) {
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(id);
        // The row supplies the dialog and button numbers below, so a missing one has to end the
        // test here.
        ASSERT_NE(row, nullptr) << id;
        // A grid of six columns 40 apart and rows 30 apart, starting at y = 100 to stay clear of
        // the device's rectangle, which ends at y = 30. The row number relies on integer division:
        // 1103 gets (60, 100), and 1131, the 30th element, gets column 5 and row 4, that is (220,
        // 220).
        const double x = 20 + 40 * ((id - 1102) % 6), y = 100 + 30 * ((id - 1102) / 6);
        scenario += "window 1100 " + std::to_string(id) + "\n";
        // The last button is pressed, so most choosers place something other than their default:
        // 1127 has four buttons, and 9904 gives the cross that the final check looks for. Elements
        // without a dialog go straight to the fix.
        if (row->dialogId != 0)
            scenario += "dialog " + std::to_string(row->dialogId) + "\npress " +
                        std::to_string(9900 + row->buttons) + "\n";
        scenario += "fix " + std::to_string(x) + " " + std::to_string(y) + "\n";
        if (id >= 1127) scenario += "escape\n";
        ids.push_back(static_cast<std::uint32_t>(id));
    }
    // The generator stands at (60, 100).
    scenario += "window 1100 1101\ndialog 11000\npress 9902\nwindow 2 6652\n";
    // The first two fixes are the group's corners; the third hits the generator's position in the
    // grid and picks it as the symbol to join. Changing the grid above means changing this point.
    scenario += "fix 60 10\nfix 90 30\nfix 60 100\n";
    std::vector<std::string> dump;
    ASSERT_TRUE(famtest::placesThroughTheHost("devices", scenario, ids, &dump));
    // Gives the first dump line that contains the text. The device and the group share the id
    // 1101, so the searches below include the record bytes to tell them apart.
    const auto at = [&](const std::string& head) {
        return std::find_if(dump.begin(), dump.end(), [&](const std::string& l) {
            return l.find(head) != std::string::npos;
        });
    };
    const auto device = at("macro 1 id 1101 flags 0x981a6 rec 01000000");
    ASSERT_NE(device, dump.end());
    // The four lines after the macro's head are the rectangle's sides in drawing order, from
    // corner (10, 10) by way of (10, 30), (40, 30) and (40, 10) back to the start.
    EXPECT_EQ(*(device + 1), "  seg 10 10 10 30 s1");
    EXPECT_EQ(*(device + 2), "  seg 10 30 40 30 s1");
    EXPECT_EQ(*(device + 3), "  seg 40 30 40 10 s1");
    EXPECT_EQ(*(device + 4), "  seg 40 10 10 10 s1");
    const auto group = at("macro 1 id 1101 flags 0x981a6 rec 02000000");
    ASSERT_NE(group, dump.end());
    // The iterators compare by position, so the group must be listed after the generator's head.
    // If the generator is not in the dump, the search gives the end, which is behind the group,
    // and the check fails as well.
    EXPECT_GT(group, at("id 1103 ")) << "inside the generator";
    // A search within the line instead of equality, so the indentation of a joined macro does not
    // matter.
    EXPECT_NE((group + 1)->find("seg 60 10 60 30 s10"), std::string::npos) << *(group + 1);
    // The qualifier 1127 placed on its own with its last variant, the cross, and rotation off.
    EXPECT_NE(at("macro 1 id 1127 flags 0x11a1f6 rec 04000000"), dump.end());
}

}  // namespace
