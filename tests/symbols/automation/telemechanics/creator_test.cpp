// The telemechanics creators run through the real current symbol object: each element's row,
// name and dialog; the elements without record; every chooser button; the parameter dialogs'
// radio buttons, number and letter; and stored records that no dialog could have written.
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

namespace tmtest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;

// Runs the telemechanics elements 4401 to 4414 through the creator passes and checks drawing,
// record, flags and questions against one table. The elements fall into four groups: no record, a
// chooser storing a button number, radio buttons with a number, and a single function letter. A
// round calls nextRow, scripts the answers and then runs pass; a redraw pass reads the record that
// the create pass stored, so it has to come after it. The last tests skip the dialogs and feed
// records straight in, to fix what happens with values that no dialog gives. Texts are kept in
// UTF-8 and converted by cp for comparison.
std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

// The element table: name, flags word, dialog with its caption and its choices (chooser
// buttons or radio buttons), and the case drawn by choice c (from 0) is
// `prefix` followed by c + first.
struct Element {
    // The ids must stay in order and without a gap from 4401, because element() turns an id into
    // an array index.
    std::int32_t id;
    const char* prompt;
    const char* tooltip;
    std::uint32_t flags;
    // Four bytes for a chooser, and for radio buttons four bytes each plus four for the number:
    // six radios of 4407 give 6 * 4 + 4 = 28. The function letter takes two bytes, the letter and
    // its zero.
    std::uint32_t recordSize;
    std::int32_t dialogId;
    // Null for the elements without a dialog, so it may be converted only after dialogId has been
    // checked.
    const char* caption;
    std::vector<const char*> choices;
    // False both for the radio dialogs and for the elements with no choices; tests that need to
    // tell these apart look at choices or dialogId.
    bool chooser;
    const char* prefix;
    // The case number of the first choice. Stored chooser numbers count from 1, so number n draws
    // first + n - 1: number 2 of 4414 draws qualifying-14.
    std::int32_t first;
};

// Shared by 4409 and 4410. It has to stand above kElements, which copies it while the file's
// globals are being initialised in order of definition.
const std::vector<const char*> kFive = {"Без указания", "Тока", "Напряжения", "Мощности",
                                        "Интегральных значений"};

// clang-format off
const Element kElements[] = {
    {4401, "Устройство телемеханики", "Устройство телемеханики", 0x181A2, 4, 12600,
     "Устройство телемеханики",
     {"Устройство телемеханики, тип 1", "Устройство телемеханики, тип 2", "Аппарат телемеханики"},
     true, "device-", 0},
    {4402, "Сумматор", "Сумматор", 0x181A0, 0, 0, nullptr, {}, false, "device-", 3},
    {4403, "Аппарат масштабирующий", "Аппарат масштабирующий", 0x181A0, 0, 0, nullptr, {}, false,
     "device-", 4},
    {4404, "Усилитель суммирующий", "Усилитель суммирующий", 0x181A0, 0, 0, nullptr, {}, false,
     "device-", 5},
    {4405, "Преобразователь первичный", "Преобразователь", 0x181A0, 0, 0, nullptr, {}, false,
     "device-", 6},
    {4406, "Функции работы", "Функции работы", 0x11A0B6, 4, 12601, "Символы работы устройств",
     {"Работа на передачу, тип 1", "Работа на передачу, тип 2", "Работа на прием, тип 1",
      "Работа на прием, тип 2", "Работа на прием/передачу одновр.",
      "Работа на прием/передачу попер.", "Работа на ретрансляцию"},
     true, "qualifying-", 0},
    {4407, "Символы передающей стороны", "Символы передающие", 0x11A0B6, 28, 12609,
     "Квалифицирующие символы передающей стороны",
     {"Телеуправление", "Телерегулирование, тип 1", "Телерегулирование, тип 2",
      "Телесигнализация", "Телекомандование", "Телеавтоматика"},
     false, "qualifying-", 33},
    {4408, "Символы приемной стороны", "Символы принимающие", 0x11A0B6, 20, 12608,
     "Квалифицирующие символы приемной стороны",
     {"Телеуправление", "Телерегулирование, тип 1", "Телерегулирование, тип 2",
      "Телесигнализация"},
     false, "qualifying-", 29},
    {4409, "Телеизмерение с индикацией", "Телеизмерение с индикацией", 0x11A0B6, 24, 12606,
     "Квалифицирующие символы телеизмерения с индикацией", kFive, false, "qualifying-", 19},
    {4410, "Телеизмерение с записью", "Телеизмерение с записью", 0x11A0B6, 24, 12607,
     "Квалифицирующие символы телеизмерения с записью", kFive, false, "qualifying-", 24},
    {4411, "Прочие символы", "Прочие символы", 0x11A0B6, 4, 12602,
     "Прочие квалифицирующие символы",
     {"Передача произ. стат. информации", "Вызов объекта", "Выбор масштаба",
      "Цифровой вид информации", "Аналоговый вид информации", "Индикация и запись"},
     true, "qualifying-", 7},
    {4412, "Телеизмерение с индикацией и указанием функции", "C индикацией и указанием функции",
     0x11A0B6, 2, 12604, "Индикация с указанием функции", {}, false, "qualifying-", 17},
    {4413, "Телеизмерение с записью и указанием функции", "C записью и указанием функции",
     0x11A0B6, 2, 12605, "Запись с указанием функции", {}, false, "qualifying-", 18},
    {4414, "Дополнительные символы", "Дополнительные символы", 0x11A0B6, 4, 12603,
     "Дополнительные символы",
     {"Переменный ток", "Звуковая частота", "Частотная модуляция", "Кодово-импульсный метод"},
     true, "qualifying-", 13},
};
// clang-format on

const Element& element(std::int32_t id) {
    // There is no range check, so the id must be one of 4401 to 4414; 4407 gives entry 6.
    return kElements[id - 4401];
}

// The drawing lines of an expected case, without its hot points and text styles.
std::vector<std::string> expectedLines(const std::string& name) {
    return famcore::expectedDrawingLines("telemechanics", name);
}

// The fixture builds the radio record by hand, so the stored bytes are compared with a layout
// worked out apart from the creator.
class Creators : public famcore::DrawnPassTest {
  protected:
    // A record of `radios` radio words with `on` checked and the number `number`.
    static std::vector<std::uint8_t> countRecord(int radios, int on, const std::string& number) {
        // One four-byte word per radio, then a four-byte text field. For five radios with the
        // first one on and the number "1" this is 24 bytes, with 1 at byte 0 and the character '1'
        // at byte 20.
        std::vector<std::uint8_t> r(static_cast<std::size_t>(radios) * 4 + 4, 0);
        // Sets the lowest byte of the radio's word, which makes the word 1 in little-endian order.
        // The index on must be below radios, or the byte would land in the number field.
        r[static_cast<std::size_t>(on) * 4] = 1;
        // The text may have at most three characters to keep its terminating zero, and more than
        // four would run past the vector.
        std::memcpy(r.data() + radios * 4, number.data(), number.size());
        return r;
    }
    std::size_t boxes() const { return person_->askedOf<plat::user::MessageBoxQuestion>().size(); }
    std::vector<plat::user::DialogView> dialogsSeen() const {
        return person_->askedOf<plat::user::DialogView>();
    }
};

// Compares rows, names and dialog templates with the table; no creator is run.
TEST_F(Creators, EveryElementHasASoundRowItsNameAndItsDialog) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->flags, e.flags);
        EXPECT_EQ(row->recordSize, e.recordSize);
        EXPECT_EQ(row->setpf, nullptr) << "no element of the catalogue changes its flags";
        const std::string* name = plat::res::loadString("orvw", e.id);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(*name, cp(std::string(e.prompt) + "\n" + e.tooltip));
        // The elements without a record have no template and a null caption, so they must leave
        // here.
        if (e.dialogId == 0) continue;
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", e.dialogId);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, cp(e.caption));
        // Chooser buttons are numbered from 9901 and radio buttons from 9971, in the order of
        // choices.
        const int base = e.chooser ? 9901 : 9971;
        for (std::size_t c = 0; c < e.choices.size(); ++c) {
            const plat::res::ControlTemplate* ct = t->control(base + static_cast<int>(c));
            ASSERT_NE(ct, nullptr) << c;
            EXPECT_EQ(ct->kind, e.chooser ? plat::res::ControlKind::PictureButton
                                          : plat::res::ControlKind::Radio);
            EXPECT_EQ(ct->text, cp(e.choices[c]));
        }
        // The id after the last choice must be free. For the letter dialogs, which have no
        // choices, this checks that 9971 is absent.
        EXPECT_EQ(t->control(base + static_cast<int>(e.choices.size())), nullptr);
        if (!e.chooser) {
            ASSERT_NE(t->control(9920), nullptr);
            // The limit leaves room for the zero in the record: three characters in the four-byte
            // number field, one in the two-byte letter record.
            EXPECT_EQ(t->control(9920)->limit, e.choices.empty() ? 1 : 3);
            EXPECT_NE(t->control(e.choices.empty() ? 9915 : 9965), nullptr);
        }
    }
    const std::string* catalogue = plat::res::loadString("orvw", 4400);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(*catalogue, cp("Каталог УСТРОЙСТВА ТЕЛЕМЕХАНИКИ\nУСТРОЙСТВА ТЕЛЕМЕХАНИКИ"));
}

TEST_F(Creators, TheSlideShowsTheFirstChoice) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        nextRow();
        bool ok = false;
        const auto lines = pass(e.id, orvw::kModeSlide, &ok);
        ASSERT_TRUE(ok);
        // The first choice needs no addition here, as first counts from 0: 4407 shows
        // qualifying-33.
        EXPECT_EQ(joinLines(lines), joinLines(expectedLines(e.prefix + std::to_string(e.first))));
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

// No answer is scripted, since these elements must open no dialog. Create, redraw and edit share
// one object, and the data size must still be 0 after each of them.
TEST_F(Creators, TheElementsWithoutRecordDrawTheSameInEveryModeAndAskNothing) {
    for (std::int32_t id : {4402, 4403, 4404, 4405}) {
        SCOPED_TRACE(id);
        nextRow();
        const Element& e = element(id);
        const auto want = expectedLines(e.prefix + std::to_string(e.first));
        for (std::uint32_t mode : {orvw::kModeCreate, orvw::kModeRedraw, orvw::kModeEdit}) {
            bool ok = false;
            EXPECT_EQ(joinLines(pass(id, mode, &ok)), joinLines(want)) << mode;
            ASSERT_TRUE(ok) << mode;
            EXPECT_EQ(obj_->m_flags, e.flags) << mode;
            EXPECT_EQ(obj_->m_nDataSize, 0u);
        }
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

// Choice c presses 9901 + c, stores c + 1 and draws first + c. The third button of 4411 is 9903,
// stores 3 and draws qualifying-9.
TEST_F(Creators, EachChooserButtonIsDrawnStoredAndDrawnAgain) {
    for (const Element& e : kElements) {
        if (!e.chooser) continue;
        for (std::size_t c = 0; c < e.choices.size(); ++c) {
            SCOPED_TRACE(testing::Message() << e.id << " button " << c + 1);
            nextRow();
            const auto want = expectedLines(e.prefix + std::to_string(e.first + c));
            person_->dialog(act::press(9901 + static_cast<int>(c)));
            bool ok = false;
            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeCreate, &ok)), joinLines(want));
            ASSERT_TRUE(ok);
            EXPECT_EQ(obj_->m_flags, e.flags);
            EXPECT_EQ(record(), word(static_cast<std::uint32_t>(c + 1)));
            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeRedraw, &ok)), joinLines(want));
            ASSERT_TRUE(ok);
            EXPECT_EQ(dialogsSeen().size(), 1u) << "a redraw asks nothing";
        }
    }
}

// Control 2 closes the chooser without a choice; the pass must then draw nothing and turn ok from
// true to false.
TEST_F(Creators, ACancelledChooserPlacesNothing) {
    person_->dialog(act::press(2));
    bool ok = true;
    EXPECT_TRUE(pass(4406, orvw::kModeCreate, &ok).empty());
    EXPECT_FALSE(ok);
}

// Each radio button of the telemetering and side symbols with a number, and the default.
TEST_F(Creators, TheRadioButtonIsTheSymbolAndANonZeroNumberIsWritten) {
    // These four elements share the record of radio words and a number; they differ in the count
    // of radios and in the first case number.
    for (std::int32_t id : {4407, 4408, 4409, 4410}) {
        const Element& e = element(id);
        const int radios = static_cast<int>(e.choices.size());
        for (int r = 0; r < radios; ++r) {
            SCOPED_TRACE(testing::Message() << id << " radio " << r);
            nextRow();
            // The radio and the number are set before OK, which closes the dialog and takes the
            // values as they stand.
            person_->dialog({act::radio(9971 + r), act::edit(9920, "12"), act::ok()});
            bool ok = false;
            const auto lines = pass(id, orvw::kModeCreate, &ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(record(), countRecord(radios, r, "12"));
            EXPECT_EQ(obj_->m_flags, 0x11A0B6u);
            // The picture of the subtype, then the number.
            auto want = expectedLines(e.prefix + std::to_string(e.first + r));
            // The number must add at least two lines after the picture. This also keeps the prefix
            // copy and the index below inside the vector.
            ASSERT_GE(lines.size(), want.size() + 2);
            EXPECT_EQ(joinLines(std::vector<std::string>(
                          lines.begin(), lines.begin() + static_cast<long>(want.size()))),
                      joinLines(want));
            // The text is the second of the added lines; the first one is not compared.
            EXPECT_EQ(lines[want.size() + 1], "  line 0x1000 0 - \"12\"");
            EXPECT_EQ(joinLines(pass(id, orvw::kModeRedraw, &ok)), joinLines(lines));
        }
        // OK at once: radio 0 and the number "0", which is not written.
        nextRow();
        person_->dialog(act::ok());
        bool ok = false;
        // The whole drawing must equal the bare picture, so any line added for the number 0 would
        // fail here.
        EXPECT_EQ(joinLines(pass(id, orvw::kModeCreate, &ok)),
                  joinLines(expectedLines(e.prefix + std::to_string(e.first))));
        ASSERT_TRUE(ok);
        // The "0" is left out of the drawing but is still stored as text, not as an empty field.
        EXPECT_EQ(record(), countRecord(radios, 0, "0"));
    }
}

// Covers the default letter I, a typed digit and an emptied field, with an expected drawing of its
// own for each.
TEST_F(Creators, TheFunctionLetterIsWrittenAsTypedAndAnEmptyOneNotAtAll) {
    const struct {
        std::int32_t id;
        const char* typed;  // null: OK on the default
        const char* kept;
        const char* drawing;
    } cases[] = {
        {4412, nullptr, "I", "qualifying-17"}, {4412, "5", "5", "qualifying-17-digit"},
        {4412, "", "", "qualifying-17-empty"}, {4413, nullptr, "I", "qualifying-18"},
        {4413, "", "", "qualifying-18-empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.kept);
        nextRow();
        // Null accepts the default, while an empty text clears it; the two lead to different
        // records and drawings.
        if (c.typed)
            person_->dialog({act::edit(9920, c.typed), act::ok()});
        else
            person_->dialog(act::ok());
        bool ok = false;
        EXPECT_EQ(joinLines(pass(c.id, orvw::kModeCreate, &ok)),
                  joinLines(expectedLines(c.drawing)));
        ASSERT_TRUE(ok);
        // Two zeros are the record of an empty letter. A kept letter replaces the first, and the
        // second stays as the end of the text.
        std::vector<std::uint8_t> want(2, 0);
        if (*c.kept) want[0] = static_cast<std::uint8_t>(c.kept[0]);
        EXPECT_EQ(record(), want);
    }
}

// Records read back from a document that no dialog could have written.
// A stored chooser number that no button gives draws the symbol that the number gives with the
// element's offset, and nothing before the first; the record stays as stored.
TEST_F(Creators, AStoredChooserNumberNoButtonGivesDrawsWhatTheNumberGives) {
    // The drawing is first + number - 1, even past the element's own buttons: 4401 with 4 gives 0
    // + 4 - 1 = 3, the symbol of 4402. 4411 with 0 gives 6, the last symbol of 4406, and 4406 with
    // 0 gives -1, which draws nothing. 4414 with 5 reaches case 17, drawn without a letter because
    // the record holds none.
    const struct {
        std::int32_t id;
        std::uint32_t number;
        const char* drawing;  // null: nothing
    } cases[] = {
        {4401, 4, "device-3"},     {4406, 8, "qualifying-7"},        {4406, 0, nullptr},
        {4411, 0, "qualifying-6"}, {4414, 5, "qualifying-17-empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " number " << c.number);
        expectRedrawnAs(c.id, word(c.number),
                        c.drawing ? expectedLines(c.drawing) : std::vector<std::string>{});
    }
}

TEST_F(Creators, AStoredRecordOfAnotherSizeOrATextWithoutItsZeroIsAWrongRecord) {
    std::vector<std::uint8_t> twoRadiosOn = countRecord(5, 0, "1");
    // Byte 4 starts the second radio word, so radios 0 and 1 are now both on.
    twoRadiosOn[4] = 1;
    // The flag at the end tells whether the record is accepted. A wrong size is refused: four
    // radios for 4409 make 20 bytes instead of 24, and 4412 takes two bytes, not three. Odd values
    // of the right size pass, such as chooser number 5 for the four buttons of 4414.
    const std::vector<famcore::StoredRecord> cases = {
        {4401, word(3), true},
        {4401, word(4), true},
        {4414, word(4), true},
        {4414, word(5), true},
        {4409, countRecord(5, 4, "999"), true},
        // Below its range: the count is drawn as its text.
        {4409, countRecord(5, 0, "-1"), true},
        {4409, twoRadiosOn, true},  // more than one on: the first one that is on is drawn
        {4409, countRecord(4, 0, "1"), false},
        {4407, countRecord(6, 5, "7"), true},
        {4412, {'A', 0}, true},
        {4412, {'A', 'B'}, false},  // the text fills its field without its zero
        {4412, {'A', 0, 0}, false},
    };
    expectStoredRecords(cases);
}

}  // namespace
}  // namespace tmtest
