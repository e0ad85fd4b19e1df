// The creators of catalogue 37 run through the real current symbol object: each element's row,
// name and dialog, every chooser button drawn, stored, drawn again and edited with the flags its
// answer sets, the cabinet row and the laying mark through their parameter dialogs, and stored
// records that no dialog could have written.
#include <cstring>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/plans/plans_fixture.h"
#include "text/cp1251.h"
#include "user/actions.h"

namespace planstest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;

// A chooser element: its shapes from `first`, and the flags word its placed symbol has after
// each button (the element's word with what its answer sets).
struct Chooser {
    // The key passed to the row lookup and to each pass. It isn't the dialog's number, which is
    // kept apart in the next field.
    std::int32_t id;
    std::int32_t dialogId;
    // Caption, prompt and button texts are written in the encoding of this source and go through
    // cp before they are compared with the resources.
    const char* caption;
    const char* prompt;
    // Button b, counted from 1, draws shape first + b - 1, so an element's shapes must lie next to
    // each other in button order. With first 51, button 9 of element 3717 draws shape 59. The
    // numbers 10 to 13 and 82 are left out of the chooser runs because the cabinet row and the
    // laying mark draw them.
    std::int32_t first;
    // Must be as long as texts and in the same order: the tests count the buttons by texts and
    // index this list with the same number, so a shorter list would be read past its end.
    std::vector<std::uint32_t> flags;  // one a button
    // The position gives the control: texts[0] belongs to control 9901, texts[1] to 9902 and so
    // on. The size also serves as the expected button count of the creator row.
    std::vector<const char*> texts;    // the buttons' texts
};

// clang-format off
const std::vector<Chooser> kChoosers = {
    {3701, 12000, "Коробка", "Выберите тип коробки:", 0,
     {0x2, 0x202, 0x18002, 0x18002},
     {"Коробка ответвительная", "Коробка вводная", "Коробка протяжная", "Коробка с зажимами"}},
    {3702, 12001, "Щиток", "Выберите тип щитка:", 4,
     {0x18002, 0x18002, 0x18002, 0x18002, 0x18002, 0x18002},
     {"Щиток магистральный", "Щиток групповой (вариант 1)", "Щиток групповой (вариант 2)",
      "Щиток аварийного освещения", "Щиток лабораторный", "Ящик с аппаратурой"}},
    {3708, 12007, "Светильники для разд. обозн.", "Выберите тип светильника:", 14,
     {0x18182, 0x18002, 0x18002, 0x18002, 0x18202, 0x18202, 0x18182},
     {"С лампой накаливания", "С люминесцентной лампой", "С лампой высокого давления",
      "Прожектор с лампой накаливания", "Аварийный - накаливания", "Аварийный - люминесцентный",
      "Специального освещения"}},
    {3709, 12008, "Светильники для совм. обозн.", "Выберите тип светильника:", 21,
     {0x18182, 0x18002, 0x18002, 0x18002, 0x18002, 0x18002, 0x18002, 0x18002, 0x18182, 0x18002},
     {"С лампой накаливания", "С лампой накаливания на тросе", "С лампой накалив. на кронштейне",
      "С лампой выс. давл. на кронштейне", "С лампой выс. давления на опоре", "Люстра",
      "Прожектор", "Группа прожекторов типа 1", "Группа прожекторов типа 2", "Светофор"}},
    // Button 2 draws the luminaire on a bracket (shape 32), button 3 those in a line (33).
    {3710, 12009, "Светильник люминесцентный", "Выберите тип светильника:", 31,
     {0x18002, 0x18002, 0x18002, 0x18002},
     {"С люминесцентными лампами", "Установленный на кронштейне", "Установленные в линию",
      "Светильник - световод щелевой"}},
    {3711, 12010, "Патрон ламповый", "Выберите тип патрона:", 35,
     {0x18002, 0x18182, 0x18182},
     {"Стенной", "Подвесной", "Потолочный"}},
    {3712, 12011, "Аппараты контроля и управления", "Выберите тип аппарата:", 38,
     {0x18202, 0x18202, 0x18202, 0x18202, 0x18202, 0x18202, 0x18202, 0x18202},
     {"Звонок", "Сирена, гудок, ревун", "Устройство пусковое", "Магнитный пускатель",
      "Автоматический выключатель", "Переключатель управления", "Выключатель путевой", "Тормоз"}},
    {3713, 12012, "Табло", "Выберите тип табло:", 46,
     {0x18202, 0x18202, 0x18202},
     {"На один сигнал", "На несколько сигналов", "Надписи и знаки рекламные"}},
    {3715, 12014, "Командоаппарат", "Выберите тип командоаппарата:", 49,
     {0x18002, 0x18202},
     {"С ручным приводом", "С ножным приводом"}},
    {3717, 12016, "Устройство распределительное", "Выберите тип устройства:", 51,
     {0x18002, 0x18002, 0x18002, 0x18002, 0x18002, 0x18202, 0x181A2, 0x18202, 0x181A2},
     {"Трансформатор с баком", "Трансформатор без бака", "Масляный выключатель 10 кВ",
      "Масляный выключатель 35 кВ", "Масляный выключатель 220 кВ", "Разъединитель",
      "Короткозамыкатель", "Автоматический выключатель", "Бетонный реактор"}},
    {3718, 12017, "Тип прокладки проводов", "Выберите тип прокладки проводов:", 60,
     {0x118012, 0x118012, 0x118012, 0x118012, 0x118012, 0x1181B2},
     {"Открытая прокладка", "Прокладка на тросе", "Проводка в лотке", "Проводка в коробе",
      "Проводка под плинтусом", "Конец проводки"}},
    {3719, 12018, "Вертикальная проводка", "Выберите тип вертикальной проводки:", 66,
     {0x118012, 0x118012, 0x118812, 0x118812, 0x118012, 0x118012},
     {"Уходит на более высокую отметку", "Приходит с более высокой отметки",
      "Уходит на более низкую отметку", "Приходит с более низкой отметки",
      "Пересекает сверху вниз", "Пересекает снизу вверх"}},
    {3720, 12019, "Проводка в трубах", "Выберите тип проводки в трубе:", 72,
     {0x118212, 0x118012, 0x118012, 0x118012, 0x118012, 0x118012, 0x118212, 0x1181B2, 0x118212,
      0x118012},
     {"Общее обозначение", "Открытая прокладка трубы, тип 1", "Открытая прокладка трубы, тип 2",
      "От отметки трассы вверх", "От отметки трассы вниз", "Конец проводки в трубе",
      "В патрубке через стену", "Сквозь перекрытие", "Разделительное уплотнение",
      "Гибкая в металлорукаве"}},
    {3722, 12021, "Элементы прокладки шин", "Выберите элемент прокладки шин:", 83,
     {0x1181B2, 0x1181B2, 0x118212, 0x118212, 0x118012, 0x118012},
     {"Изолятор для шины", "Стойка для шины", "Подвес для шины", "Кронштейн для шины",
      "Секция троллейной линии", "Компенсатор шинный"}},
};

// Every element's name: prompt and tooltip.
const struct {
    // Serves as the number of the string resource as well, so the name of an element is looked up
    // directly by its id.
    std::int32_t id;
    // Compared as one string with the tooltip, prompt first and a line feed between them. Changing
    // either half in the resources fails the same comparison.
    const char* prompt;
    const char* tooltip;
} kNames[] = {
    {3701, "Коробка", "Коробка"},
    {3702, "Щиток", "Щиток"},
    {3703, "Шкаф, панель, пульт", "Шкаф"},
    {3704, "Выключатель", "Выключатель"},
    {3705, "Переключатель", "Переключатель"},
    {3706, "Штепсельная розетка", "Розетка"},
    {3707, "Блок с выключателем и штепсельной розеткой", "Розетка с выключателем"},
    {3708, "Светильник при раздельном изображении на плане", "Светильник при раздельном изображении"},
    {3709, "Светильник с лампой накаливания", "Светильник"},
    {3710, "Светильник с люминесцентной лампой", "Светильник люминесцентный"},
    {3711, "Патрон ламповый", "Патрон"},
    {3712, "Аппараты контроля и управления", "Аппараты контроля"},
    {3713, "Табло для вызова персонала", "Табло"},
    {3714, "Пост кнопочный", "Пост кнопочный"},
    {3715, "Командоаппарат, командоконтроллер", "Командоаппарат"},
    {3716, "Устройство электротехническое", "Устройство"},
    {3717, "Открытые распределительные устройства", "Устройство распределительное"},
    {3718, "Тип прокладки проводки", "Тип прокладки проводки"},
    {3719, "Вертикальная проводка", "Вертикальная проводка"},
    {3720, "Проводка в трубах", "Проводка в трубах"},
    {3721, "Отметка заложения", "Отметка заложения"},
    {3722, "Элементы шины", "Элементы шины"},
};
// clang-format on

// The flags word each chooser element hands over before its dialog.
std::uint32_t baseFlags(std::int32_t id) {
    // Kept apart from Chooser::flags because an answer can add bits. Element 3708 starts with
    // 0x18002 and its first button makes that 0x18182, adding 0x180; button 2 of 3701 turns 0x2
    // into 0x202. For 3712 and 3713 the starting word already equals the word after each button.
    // Only the chooser elements are looked up here, so a new one with another word needs its own
    // case, or it is taken as 0x18002.
    switch (id) {
        case 3701:
            return 0x2;
        case 3712:
        case 3713:
            return 0x18202;
        case 3718:
        case 3719:
        case 3720:
        case 3722:
            return 0x118012;
        default:
            return 0x18002;
    }
}

// Gives the name of the expected drawing, so shape 12 becomes "shape-12". Drawings that also
// depend on a count or a mark have longer names and are written out where they are used.
std::string shapeCase(std::int32_t shape) {
    return "shape-" + std::to_string(shape);
}

// Builds the twelve bytes stored for a cabinet row: the rear word at 0, the front word at 4 and
// the count as text at 8. The zero fill ends the text, so count may have at most three characters;
// four would leave no zero and more would write past the vector. "99" gives the two digits at 8
// and 9 and zeros at 10 and 11.
std::vector<std::uint8_t> shkafRecord(std::uint32_t rear, std::uint32_t front, const char* count) {
    std::vector<std::uint8_t> r(12, 0);
    std::memcpy(r.data(), &rear, 4);
    std::memcpy(r.data() + 4, &front, 4);
    std::memcpy(r.data() + 8, count, std::strlen(count));
    return r;
}

// Builds the sixteen-byte record of a laying mark, the text padded with zeros. A mark of up to 15
// characters keeps its closing zero, and one longer than 16 would write past the vector. The
// record without a zero is therefore built directly in the stored-record test.
std::vector<std::uint8_t> markRecord(const std::string& mark) {
    std::vector<std::uint8_t> r(16, 0);
    std::memcpy(r.data(), mark.data(), mark.size());
    return r;
}

using Creators = PlanCreatorTest;

// The names come from the "orvw" resources, while the dialogs and icons of the same elements are
// looked up in "orvw2".
TEST_F(Creators, EveryElementHasItsNameAndTheCatalogueItsString) {
    for (const auto& n : kNames) {
        SCOPED_TRACE(n.id);
        const std::string* name = plat::res::loadString("orvw", n.id);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(*name, cp(std::string(n.prompt) + "\n" + n.tooltip));
    }
    const std::string* catalogue = plat::res::loadString("orvw", 3700);
    ASSERT_NE(catalogue, nullptr);
    // The two spaces after the first word are part of the expected string.
    EXPECT_EQ(*catalogue, cp("Каталог  ОБОЗНАЧЕНИЯ НА ПЛАНАХ\nОБОЗНАЧЕНИЯ НА ПЛАНАХ"));
}

// Checks the table row and the dialog template against each other without drawing anything, so a
// mismatch shows up here before it appears as a wrong shape in the drawing tests.
TEST_F(Creators, EveryChooserHasASoundRowItsCaptionPromptButtonsAndPictures) {
    for (const Chooser& e : kChoosers) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        // A null result means the row is sound. The text is streamed only when the expectation
        // fails, and then it is not null.
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->flags, baseFlags(e.id));
        // Four bytes hold just the number of the pressed button, as one 32-bit word.
        EXPECT_EQ(row->recordSize, 4u);
        EXPECT_EQ(row->buttons, static_cast<std::int32_t>(e.texts.size()));
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", e.dialogId);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, cp(e.caption));
        bool prompted = false;
        int pictures = 0;
        for (const auto& c : t->controls) {
            if (c.kind == plat::res::ControlKind::Static && c.text == cp(e.prompt)) prompted = true;
            // Only static controls with a picture are counted. The buttons are of the kind
            // PictureButton and stay out of the count, which must come to one static picture a
            // button.
            if (c.kind == plat::res::ControlKind::Static && c.picture != 0) {
                ++pictures;
                EXPECT_TRUE(plat::res::hasIcon("orvw2", c.picture)) << c.picture;
            }
        }
        EXPECT_TRUE(prompted);
        EXPECT_EQ(pictures, row->buttons);
        for (std::size_t b = 0; b < e.texts.size(); ++b) {
            // The buttons must have consecutive ids from 9901, since a press is scripted as 9900
            // plus the button number.
            const plat::res::ControlTemplate* button = t->control(9901 + static_cast<int>(b));
            ASSERT_NE(button, nullptr) << b;
            EXPECT_EQ(button->kind, plat::res::ControlKind::PictureButton);
            EXPECT_EQ(button->text, cp(e.texts[b]));
        }
        // The id after the last button must be free: with four buttons, 9901 to 9904 exist and
        // 9905 does not. This catches a template that has more buttons than its row.
        EXPECT_EQ(t->control(9901 + row->buttons), nullptr);
        // The press of a picture button is itself the answer, so the drawing tests script one
        // press and no confirmation.
        EXPECT_EQ(t->control(1), nullptr) << "a chooser has no OK button";
        EXPECT_NE(t->control(2), nullptr);
        EXPECT_NE(t->control(9997), nullptr);
    }
}

// A slide is drawn before anybody has answered, so it needs a fixed choice. For the choosers that
// is the shape of button 1.
TEST_F(Creators, EachSlideShowsTheFirstShapeOfItsRun) {
    for (const Chooser& e : kChoosers) {
        SCOPED_TRACE(e.id);
        nextRow();
        bool ok = false;
        const auto lines = pass(e.id, orvw::kModeSlide, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(joinLines(lines), joinLines(expectedLines(shapeCase(e.first))));
    }
    // These two have no chooser run to take a first shape from. Their slides equal what their
    // dialogs give in the later tests: a cabinet row confirmed unchanged, and a mark left empty.
    const struct {
        std::int32_t id;
        const char* slide;
    } own[] = {{3703, "shape-12-n-1"}, {3721, "shape-82-empty"}};
    for (const auto& o : own) {
        SCOPED_TRACE(o.id);
        nextRow();
        bool ok = false;
        EXPECT_EQ(joinLines(pass(o.id, orvw::kModeSlide, &ok)), joinLines(expectedLines(o.slide)));
        ASSERT_TRUE(ok);
    }
    EXPECT_TRUE(dialogsSeen().empty());
}

// Takes one symbol through create, redraw and edit in that order. The redraw depends on the record
// left by the create, and the edit on the object that both have used.
TEST_F(Creators, EachButtonDrawsItsShapeStoresItsNumberAndSetsItsFlags) {
    for (const Chooser& e : kChoosers) {
        const auto buttons = static_cast<std::int32_t>(e.texts.size());
        for (std::int32_t b = 1; b <= buttons; ++b) {
            SCOPED_TRACE(testing::Message() << e.id << " button " << b);
            // The count of dialogs checked below is for this button alone, so each button begins a
            // new row.
            nextRow();
            const auto want = expectedLines(shapeCase(e.first + b - 1));
            person_->dialog(act::press(9900 + b));
            bool ok = false;
            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeCreate, &ok)), joinLines(want));
            ASSERT_TRUE(ok);
            // What is stored is the button number from 1, not the shape number. The shape is
            // worked out again from the element's first shape at each drawing, so changing a run's
            // start changes what stored symbols look like.
            EXPECT_EQ(record(), word(static_cast<std::uint32_t>(b)));
            EXPECT_EQ(obj_->m_flags, e.flags[static_cast<std::size_t>(b - 1)]);
            ASSERT_EQ(dialogsSeen().size(), 1u);
            EXPECT_EQ(dialogsSeen()[0].templateId, e.dialogId);

            // Drawn again from the record, without the chooser.
            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeRedraw, &ok)), joinLines(want));
            ASSERT_TRUE(ok);
            EXPECT_EQ(dialogsSeen().size(), 1u) << "a redraw asks nothing";

            // Edited: the chooser opens again and the new answer is drawn, stored and flagged.
            const std::int32_t other = b == 1 ? buttons : 1;
            // The other button is the last one when b is 1 and otherwise the first, so it always
            // differs from b, as each chooser has at least two buttons. For element 3711, button 1
            // is edited to 3, and buttons 2 and 3 to 1.
            person_->dialog(act::press(9900 + other));
            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeEdit, &ok)),
                      joinLines(expectedLines(shapeCase(e.first + other - 1))));
            ASSERT_TRUE(ok);
            EXPECT_EQ(record(), word(static_cast<std::uint32_t>(other)));
            // The word must be that of the new answer alone, with no bits left from the old one.
            // When button 2 of 3701 is edited to 1, 0x202 has to go back to 0x2.
            EXPECT_EQ(obj_->m_flags, e.flags[static_cast<std::size_t>(other - 1)]);
        }
    }
}

// Covers both cancels: on create there is no record yet to fall back on, while on edit the earlier
// answer must survive.
TEST_F(Creators, ACancelledChooserDrawsNothingAndAnEditCancelledKeepsTheRecord) {
    nextRow();
    person_->dialog(act::cancel());
    // Starts as true so that the false expected below can only have been set by the pass.
    bool ok = true;
    EXPECT_TRUE(pass(3701, orvw::kModeCreate, &ok).empty());
    EXPECT_FALSE(ok);
    // A cancel is told apart by the error number -1, besides the failed result.
    EXPECT_EQ(obj_->m_errorId, -1);

    nextRow();
    person_->dialog(act::press(9903));
    pass(3717, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    person_->dialog(act::cancel());
    pass(3717, orvw::kModeEdit, &ok);
    EXPECT_FALSE(ok);
    // Still button 3 from the create above, since the record may change only once the dialog has
    // been answered.
    EXPECT_EQ(record(), word(3));
}

// The shape follows from the two service words as 10 + rear + 2 * front: neither gives 10, rear
// alone 11, front alone 12 and both 13. The count is the last number of the drawing's name.
// Confirming the dialog unchanged must give front set, rear clear and a count of 1, which is why
// the case for shape 10 has to clear 9952.
TEST_F(Creators, TheCabinetRowTakesItsServicesAndCountFromItsDialog) {
    const struct {
        std::vector<plat::user::DialogAction> steps;
        std::vector<std::uint8_t> kept;
        const char* drawing;
    } cases[] = {
        {{act::ok()}, shkafRecord(0, 1, "1"), "shape-12-n-1"},
        {{act::check(9952, 0), act::ok()}, shkafRecord(0, 0, "1"), "shape-10-n-1"},
        {{act::check(9951, 1), act::check(9952, 0), act::ok()},
         shkafRecord(1, 0, "1"),
         "shape-11-n-1"},
        {{act::check(9951, 1), act::ok()}, shkafRecord(1, 1, "1"), "shape-13-n-1"},
        {{act::edit(9920, "3"), act::ok()}, shkafRecord(0, 1, "3"), "shape-12-n-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        nextRow();
        for (const auto& s : c.steps) person_->dialog(s);
        bool ok = false;
        const auto lines = pass(3703, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(record(), c.kept);
        // Unlike the choosers, the answers here add no bits: the word is the same in all five
        // cases.
        EXPECT_EQ(obj_->m_flags, 0x18002u);
        EXPECT_EQ(joinLines(lines), joinLines(expectedLines(c.drawing)));
        ASSERT_FALSE(dialogsSeen().empty());
        EXPECT_EQ(dialogsSeen().back().templateId, 12002);
        // The redraw is compared with the lines just drawn, so it shows that the record alone is
        // enough to repeat the drawing.
        EXPECT_EQ(joinLines(pass(3703, orvw::kModeRedraw, &ok)), joinLines(lines));
        ASSERT_TRUE(ok);
    }
    // A count of 0 is refused by the dialog; the person then cancels.
    nextRow();
    // The cancel is needed because the refused OK leaves the dialog open, waiting for another
    // step. The limit belongs to the dialog: a stored count of "0" is accepted when it is read
    // back, as the stored-record test shows.
    person_->dialog({act::edit(9920, "0"), act::ok(), act::cancel()});
    bool ok = true;
    pass(3703, orvw::kModeCreate, &ok);
    EXPECT_FALSE(ok);
    EXPECT_GE(boxes(), 1u) << "the range is told";
}

// The text goes into the record unchanged and is not checked as a number: "+12.345 m." is kept
// with its space and letters. An empty mark is a valid answer too and gives sixteen zero bytes.
TEST_F(Creators, TheLayingMarkIsDrawnAsTypedWithAShelfAsLongAsItsText) {
    const struct {
        const char* typed;
        const char* drawing;
    } cases[] = {
        {"", "shape-82-empty"},
        {"-1.200", "shape-82-mark"},
        {"+12.345 m.", "shape-82-mark-10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        nextRow();
        person_->dialog({act::edit(9920, c.typed), act::ok()});
        bool ok = false;
        const auto lines = pass(3721, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(record(), markRecord(c.typed));
        // Written out because this element is not a chooser and has a word of its own, 0x118002,
        // which baseFlags does not return for any element.
        EXPECT_EQ(obj_->m_flags, 0x118002u);
        EXPECT_EQ(joinLines(lines), joinLines(expectedLines(c.drawing)));
        EXPECT_EQ(joinLines(pass(3721, orvw::kModeRedraw, &ok)), joinLines(lines));
        ASSERT_TRUE(ok);
    }
}

// Records read back from a document that no dialog could have written.
TEST_F(Creators, AStoredRecordOfAnotherSizeOrATextWithoutItsZeroIsAWrongRecord) {
    // Each entry holds the element, the stored bytes and whether they are accepted. The size must
    // match exactly: 4 bytes for a chooser, 12 for the cabinet row and 16 for the mark, so the
    // entries of 2, 11 and 12 bytes are refused. Values are judged less strictly than in the
    // dialogs.
    const std::vector<famcore::StoredRecord> cases = {
        {3720, word(10), true},
        {3701, {1, 0}, false},
        {3703, shkafRecord(1, 1, "99"), true},
        // No cabinet: the two rails of no length and the wall at 0.
        {3703, shkafRecord(0, 1, "0"), true},
        // A rear-service word of 2 is set, as any word other than 0.
        {3703, shkafRecord(2, 1, "1"), true},
        {3703, std::vector<std::uint8_t>(11, 0), false},
        {3721, markRecord("0.000"), true},
        // A mark that fills its field without a zero would be read past it.
        {3721, std::vector<std::uint8_t>(16, 'x'), false},
        {3721, std::vector<std::uint8_t>(12, 0), false},
    };
    expectStoredRecords(cases);
}

// A stored chooser number that does not belong to the element draws the shape that the number
// gives with the element's first shape; one that gives a shape outside 0 to 88 (a stored 0 of
// the boxes among them) draws nothing. The record stays as stored.
TEST_F(Creators, AStoredChooserNumberDrawsTheShapeItGivesOrNothing) {
    // The shape is first + number - 1. For 3720, whose first shape is 72, 0 gives 71, 11 gives 82,
    // and 0xFFFFFFFF counts as -1 and gives 70. The number 99 gives 170, which is out of range, so
    // it shares the empty drawing "shape-89" with number 7 of 3722, where 83 + 7 - 1 is 89. Shape
    // 82 is normally a laying mark; reached from here it has no text, hence the empty drawing.
    const struct {
        std::int32_t id;
        std::uint32_t number;
        const char* drawing;
    } cases[] = {
        {3720, 0, "shape-71"},      {3720, 11, "shape-82-empty"},
        {3720, 99, "shape-89"},     {3720, 0xFFFFFFFFu, "shape-70"},
        {3701, 0, "shape-minus-1"}, {3722, 7, "shape-89"},
        {3702, 0, "shape-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " number " << c.number);
        expectRedrawnAs(c.id, word(c.number), expectedLines(c.drawing));
        // Even a number that matches no button must not open the chooser during a redraw.
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

}  // namespace
}  // namespace planstest
