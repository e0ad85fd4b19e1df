// The signalling creators run through the real current symbol object: each element's row and
// name, every chooser button drawn, stored and drawn again, 4502's temperature dialog with and
// without a temperature and its range, 4510's rotation rule, and stored records that no dialog
// could have written.
#include <cstring>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/components/family_core.h"
#include "tests/symbols/drawing_data.h"
#include "text/cp1251.h"
#include "user/actions.h"

namespace sigtest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;

// Runs the signalling elements 4501 to 4513 through slide, create, redraw and edit passes and
// compares what is drawn, stored and asked with tables of expected values. A table row gives the
// element id, and its prefix and offset name the expected drawing that expectedLines fetches. A
// round starts with nextRow, then the person's answers are scripted, then pass runs the creator.
// Redraw and edit passes work on the record that the create pass left, so they must follow it
// within the same round. The table texts are UTF-8, and cp converts them to the code page of the
// resources before a comparison.
std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

// The element table: name, flags word, chooser and buttons, and which case a button draws
// (the case of button b is `prefix` followed by b + offset).
struct Element {
    // The ids must run from 4501 without a gap, since id - 4501 is the index into kButtonTexts:
    // 4506 reads entry 5.
    std::int32_t id;
    const char* prompt;
    const char* tooltip;
    std::uint32_t flags;
    std::int32_t dialogId;
    const char* caption;
    // Zero for 4502, whose dialog takes a typed temperature instead of a button press; the loops
    // over buttons then pass that row by.
    std::int32_t buttons;
    const char* prefix;
    // For 4505 the offset 10 makes buttons 1 and 2 draw signal-11 and signal-12. With no buttons
    // the offset itself is the case number, so 4502 draws signal-5.
    std::int32_t offset;
};

// clang-format off
const Element kElements[] = {
    {4501, "Устройства включения сигнала", "Устройства включения", 0x180A2, 12300,
     "Устройство включения сигнала", 4, "signal-", 0},
    {4502, "Устройство включения при определенной температуре",
     "Устройство включения от температуры", 0x180A2, 12301, "Устройство срабатывания - Т гр.", 0,
     "signal-", 5},
    {4503, "Устройства сигнализации", "Устройства сигнализации", 0x180A2, 12302,
     "Устройство сигнализации", 3, "signal-", 5},
    {4504, "Устройства для контроля объектов", "Устройства контроля", 0x180A2, 12303,
     "Устройство контроля объекта", 2, "signal-", 8},
    {4505, "Устройства контактные", "Устройства контактные", 0x180A2, 12304,
     "Устройство контактное", 2, "signal-", 10},
    {4506, "Устройства срабатывания", "Устройства срабатывания", 0x180A2, 12305,
     "Устройство срабатывания", 8, "signal-", 12},
    {4507, "Оптические приборы", "Оптические приборы", 0x180A2, 12306, "Приборы оптические", 6,
     "signal-", 20},
    {4508, "Индикаторы", "Индикаторы", 0x180A2, 12307, "Индикатор", 5, "signal-", 26},
    {4509, "Посты сигнализации", "Посты сигнализации", 0x180A2, 12308, "Пост сигнализации", 3,
     "post-", 0},
    {4510, "Функции срабатывания", "Функции срабатывания", 0x11A0F6, 12309, "Функции срабатывания",
     3, "function-", 0},
    {4511, "Функции контроля", "Функции контроля", 0x11A0F6, 12310, "Функции контроля", 2,
     "function-", 3},
    {4512, "Функции квитирования", "Функции квитирования", 0x11A0F6, 12311, "Функции квитирования",
     4, "function-", 5},
    {4513, "Функции - прочие", "Прочие функции", 0x11A0F6, 12312, "Прочие функции", 8,
     "function-", 9},
};
// clang-format on

// The texts of the chooser buttons, in button order.
const std::vector<std::vector<const char*>> kButtonTexts = {
    {"С ручным включением", "С автоматическим включением", "С предупреждением", "С фотоэлементом"},
    {},
    {"Автоматическая сигнализация", "Сигнализация срочного вызова", "Сигнализация с телефоном"},
    {"Общее обозначение", "С защитной схемой"},
    {"Для дверей, окон и т. д.", "Защитное устройство"},
    {"С электронной защитой", "С набором кода", "Срабатывание от светового потока",
     "Срабатывание от давления", "Срабатывание от вибрации", "Срабатывание от ультразвука",
     "Срабатывание от напр. ультразвука ", "Срабатывание при разрыве"},
    {"Общее обозначение", "С импульсной сигнализацией", "Аварийного освещения", "С ручным сбросом",
     "С газоразрядной лампой", "С регулируемой яркостью"},
    {"Общее обозначение", "С сигнальным контактом", "С падающим флажком", "Электромеханический",
     "Со значащими положениями"},
    {"Общее обозначение", "Ручной пост сигнализации", "Автоматический пост"},
    {"Ручное", "Автоматическое", "Автоматич. с предупреждением"},
    {"Контроль", "Контроль со схемой защиты"},
    {"Ручное квитирование, тип 1", "Ручное квитирование, тип 2", "Автоматическое, тип 1",
     "Автоматическое, тип 2"},
    {"Защитный контакт", "Вибрация", "Срочный вызов", "Взрывозащитное исполнение",
     "Контроль уровня", "Электрическая защита", "Срабатывание при наборе кода",
     "Срабатывание при разрыве"},
};

// The drawing lines of an expected case, without its hot points and text styles (a placed
// symbol keeps its hot points as point objects, and a document names its own styles).
std::vector<std::string> expectedLines(const std::string& name) {
    return famcore::expectedDrawingLines("signalling", name);
}

// The fixture adds the 4502 record layout and two filters over what the person was asked, so a
// test can check both the stored bytes and the questions that led to them.
class Creators : public famcore::DrawnPassTest {
  protected:
    // The 4502 record is the text in a 16-byte field padded with zeros: "70" gives 0x37, 0x30 and
    // fourteen zeros. The text must be at most 15 bytes long to leave its terminating zero, and
    // past 16 the copy would overrun the vector.
    static std::vector<std::uint8_t> temperatureRecord(const std::string& t) {
        std::vector<std::uint8_t> r(16, 0);
        std::memcpy(r.data(), t.data(), t.size());
        return r;
    }
    std::size_t boxes() const { return person_->askedOf<plat::user::MessageBoxQuestion>().size(); }
    std::vector<plat::user::DialogView> dialogsSeen() const {
        return person_->askedOf<plat::user::DialogView>();
    }
};

// Checks the static data without running a creator: the row, the name string and the dialog
// template must agree with the table. The ASSERT lines come before each pointer is used, because a
// missing resource is reported as null.
TEST_F(Creators, EveryElementHasASoundRowItsNameAndItsDialog) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        // Null means that the row is sound. The text is streamed only when the check fails, which
        // is when the pointer is not null.
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->flags, e.flags);
        const std::string* name = plat::res::loadString("orvw", e.id);
        ASSERT_NE(name, nullptr);
        // Prompt and tooltip are one string resource, joined by a line feed.
        EXPECT_EQ(*name, cp(std::string(e.prompt) + "\n" + e.tooltip));
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", e.dialogId);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, cp(e.caption));
        // Empty for 4502, so its round ends after the caption check.
        const auto& texts = kButtonTexts[static_cast<std::size_t>(e.id - 4501)];
        for (std::size_t b = 0; b < texts.size(); ++b) {
            const plat::res::ControlTemplate* button = t->control(9901 + static_cast<int>(b));
            ASSERT_NE(button, nullptr) << b;
            EXPECT_EQ(button->kind, plat::res::ControlKind::PictureButton);
            // The comparison is exact, so even the space at the end of the seventh 4506 text has
            // to match the resource.
            EXPECT_EQ(button->text, cp(texts[b]));
        }
        if (e.buttons > 0) {
            EXPECT_EQ(static_cast<int>(texts.size()), e.buttons);
            // The id after the last button must be free, or the dialog would offer a choice that
            // the table does not cover: with four buttons 9901 to 9904 exist and 9905 does not.
            EXPECT_EQ(t->control(9901 + e.buttons), nullptr);
            EXPECT_EQ(t->control(1), nullptr) << "a chooser has no OK button";
        }
    }
    const std::string* catalogue = plat::res::loadString("orvw", 4500);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(*catalogue, cp("Каталог СИГНАЛЬНАЯ ТЕХНИКА\nСИГНАЛЬНАЯ ТЕХНИКА"));
}

TEST_F(Creators, TheSlideShowsTheFirstVariant) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        nextRow();
        bool ok = false;
        const auto lines = pass(e.id, orvw::kModeSlide, &ok);
        ASSERT_TRUE(ok);
        // A chooser's slide is its button 1, so 4503 shows signal-6 (5 + 1). 4502 adds nothing to
        // its offset and shows signal-5.
        EXPECT_EQ(
            joinLines(lines),
            joinLines(expectedLines(e.prefix + std::to_string(e.offset + (e.buttons ? 1 : 0)))));
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

// Takes one object through create, redraw and edit for every button. Only the create and edit
// passes get a scripted answer.
TEST_F(Creators, EachChooserButtonIsDrawnStoredDrawnAgainAndEditedWithTheChooser) {
    for (const Element& e : kElements) {
        for (std::int32_t b = 1; b <= e.buttons; ++b) {
            SCOPED_TRACE(testing::Message() << e.id << " button " << b);
            nextRow();
            const auto want = expectedLines(e.prefix + std::to_string(b + e.offset));
            person_->dialog(act::press(9900 + b));
            bool ok = false;
            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeCreate, &ok)), joinLines(want));
            ASSERT_TRUE(ok);
            // The record holds the button number from 1, not the control id and not the case
            // number: button 2 of 4504 presses 9902, stores 2 and draws signal-10.
            EXPECT_EQ(record(), word(static_cast<std::uint32_t>(b)));
            ASSERT_EQ(dialogsSeen().size(), 1u);
            EXPECT_EQ(dialogsSeen()[0].templateId, e.dialogId);

            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeRedraw, &ok)), joinLines(want));
            ASSERT_TRUE(ok);
            EXPECT_EQ(dialogsSeen().size(), 1u) << "a redraw asks nothing";

            // Edited: the chooser opens again and the new answer is drawn and stored.
            const std::int32_t other = b == 1 ? e.buttons : 1;
            person_->dialog(act::press(9900 + other));
            // The other button is the last one for b = 1 and the first one otherwise. Every
            // chooser has at least two buttons, so the answer differs from the stored one and an
            // edit that kept the old record would fail.
            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeEdit, &ok)),
                      joinLines(expectedLines(e.prefix + std::to_string(other + e.offset))));
            ASSERT_TRUE(ok);
            EXPECT_EQ(record(), word(static_cast<std::uint32_t>(other)));
        }
    }
}

// Covers the default, an empty text and both ends of the range, -273 and 9999, which are still
// accepted.
TEST_F(Creators, TheTemperatureIsDrawnAsTypedAndAnEmptyOneDrawsNoParagraph) {
    const struct {
        const char* typed;  // null: OK on the default
        const char* kept;
        const char* drawing;
    } cases[] = {
        {nullptr, "70", "signal-5"},
        {"", "", "signal-5-empty"},
        {"-273", "-273", nullptr},
        {"9999", "9999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        nextRow();
        // A null must be kept apart from an empty text: null leaves the field alone and keeps the
        // default 70, while "" clears the field and stores sixteen zeros.
        if (c.typed)
            person_->dialog({act::edit(9920, c.typed), act::ok()});
        else
            person_->dialog(act::ok());
        bool ok = false;
        const auto lines = pass(4502, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(record(), temperatureRecord(c.kept));
        EXPECT_EQ(obj_->m_flags, 0x180A2u);
        if (c.drawing) {
            EXPECT_EQ(joinLines(lines), joinLines(expectedLines(c.drawing)));
        } else {
            // The two range ends have no expected drawing of their own, so the test looks for the
            // text line among the drawn lines instead of comparing the whole.
            const std::string line = std::string("  line 0x1000 0 - \"") + c.kept + "\"";
            EXPECT_NE(joinLines(lines).find(line), std::string::npos);
        }
        // Drawn again from the record as it was stored.
        const auto again = pass(4502, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(joinLines(again), joinLines(lines));
    }
}

// Both values lie below -273, the lowest accepted temperature, and -274 is the first one past it.
TEST_F(Creators, ATemperatureOutsideItsRangeIsRefusedByTheDialog) {
    for (const char* typed : {"-274", "-999"}) {  // four characters at most: 9999 is the top
        SCOPED_TRACE(typed);
        nextRow();
        // The refused value keeps the dialog open; the person then cancels it.
        person_->dialog({act::edit(9920, typed), act::ok(), act::cancel()});
        // Starts as true so that the check below proves that the cancelled pass itself reported
        // failure.
        bool ok = true;
        pass(4502, orvw::kModeCreate, &ok);
        EXPECT_FALSE(ok);
        EXPECT_GE(boxes(), 1u) << "the range is told";
    }
}

// Element 4510 is the case where the answer in the dialog changes the flags word as well as the
// drawing.
TEST_F(Creators, TheManualSwitchOnMarkIsPlacedWithoutRotationTheOthersWithIt) {
    for (std::int32_t b = 1; b <= 3; ++b) {
        SCOPED_TRACE(b);
        nextRow();
        // Clears the word left by the round before, so the flags checked below must have been set
        // by this pass.
        obj_->m_flags = 0;
        person_->dialog(act::press(9900 + b));
        bool ok = false;
        pass(4510, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        // Button 1 must bring the no-rotation bit, and buttons 2 and 3 must leave it out.
        EXPECT_EQ(obj_->m_flags & orvw::kFlagNoRotate, b == 1 ? orvw::kFlagNoRotate : 0u);
        // With that bit masked off, the word must equal the table's flags, so the rotation rule
        // may touch no other bit.
        EXPECT_EQ(obj_->m_flags & ~orvw::kFlagNoRotate, 0x11A0F6u);
    }
    // Another function mark keeps its flags word as it stands.
    nextRow();
    person_->dialog(act::press(9901));
    pass(4511, orvw::kModeCreate);
    EXPECT_EQ(obj_->m_flags, 0x11A0F6u);
}

// Records read back from a document that no dialog could have written.
TEST_F(Creators, AStoredRecordOfAnotherSizeOrATextWithoutItsZeroIsAWrongRecord) {
    // The flag at the end of a case tells whether the record is accepted. Size and terminating
    // zero decide, not the value: 4506 has eight buttons, yet 9 and 0 pass, while the two bytes
    // {1, 0} fail. For 4502, sixteen 'x' have the right size but no zero, and eight zeros have a
    // zero but the wrong size.
    const std::vector<famcore::StoredRecord> cases = {
        {4506, word(8), true},
        {4506, word(9), true},
        {4506, word(0), true},
        {4509, word(3), true},
        {4509, word(4), true},
        {4513, {1, 0}, false},
        {4502, temperatureRecord("70"), true},
        {4502, temperatureRecord("9999"), true},
        // Below its range: drawn as its text.
        {4502, temperatureRecord("-274"), true},
        {4502, std::vector<std::uint8_t>(16, 'x'), false},  // no terminating zero
        {4502, std::vector<std::uint8_t>(8, 0), false},
    };
    expectStoredRecords(cases);
}

}  // namespace
}  // namespace sigtest
