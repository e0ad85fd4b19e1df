// The creators of elements 3817 to 3831 run through the real current symbol object: each
// element's row, name and dialog; its slide; a new symbol on the dialog's defaults, stored,
// drawn again and edited; the flag bits that follow the dialog; cancel; and stored records that
// no dialog could have written.
#include <cstring>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/communication/wired2/wired2_cases.h"
#include "tests/symbols/components/family_core.h"
#include "tests/symbols/drawing_data.h"
#include "text/cp1251.h"
#include "user/actions.h"

namespace wired2test {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;

std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

// What is expected of one element before anybody has chosen anything in its dialog. The tests that
// loop over kElements take all their expectations from here, so a change to an element's row,
// name, dialog or record has to be made here too.
struct Element {
    // Serves as element number, as number of the name string in "orvw" and, written out in digits,
    // as name of the expected default drawing.
    std::int32_t id;
    const char* prompt;
    const char* tooltip;
    // The flags of the creator row itself. A symbol may end up with more bits once its dialog is
    // closed: 3817 has 0xA2 here and 0xA2 | 0x18000 on its defaults.
    std::uint32_t flags;
    std::int32_t dialogId;
    // Kept apart from the prompt because the two can differ, as they do for 3828.
    const char* caption;
    // In bytes; held both against the size the row declares and against the length of the record a
    // new symbol stores.
    std::uint32_t recordSize;
};

// clang-format off
const Element kElements[] = {
    {3817, "Станции и устройства проводного вещания", "Станции вещания", 0xA2, 12366,
     "Станции и устройства проводного вещания", 52},
    {3818, "Усилительные станции", "Усилительные станции", 0x180A2, 12367, "Усилительные станции", 40},
    {3819, "Аппараты сети проводного вещания", "Аппараты вещания", 0x18022, 12368,
     "Аппараты сети проводного вещания", 48},
    {3820, "Каналы кабельной канализации", "Каналы канализации", 0x180A2, 12369,
     "Каналы кабельной канализации", 42},
    {3821, "Колодцы кабельной канализации", "Колодцы канализации", 0x18022, 12370,
     "Колодцы кабельной канализации", 44},
    {3822, "Шкаф кабельный распределительный", "Шкаф распределительный", 0x22, 12371,
     "Шкаф кабельный распределительный", 47},
    {3823, "Распределительные устройства", "Распределительные устройства", 0x22, 12372,
     "Распределительные устройства", 80},
    {3824, "Муфты кабельные", "Муфты кабельные", 0x22, 12373, "Муфты кабельные", 40},
    {3825, "Устройства электрозащиты", "Устройства электрозащиты", 0x180A2, 12374,
     "Устройства электрозащиты", 32},
    {3826, "Профили опор воздушных линий связи", "Профили опор", 0x180A2, 12375,
     "Профили опор воздушных линий связи", 50},
    {3827, "Опоры столбовые", "Опоры столбовые", 0x18022, 12376, "Опоры столбовые", 100},
    {3828, "Катушки и ящики", "Катушки и ящики", 0x22, 12377, "Катушки, ящики и вводы", 32},
    {3829, "Прочие обозначения на схемах и планах", "Прочие обозначения", 0x18022, 12378,
     "Прочие обозначения на схемах и планах", 71},
    {3830, "Переключение каналов, дистанционное питание", "Переключение каналов, питание", 0x22,
     12379, "Переключение каналов, дистанционное питание", 36},
    {3831, "Аппаратура систем передачи синхронной цифровой иерархии", "Аппаратура СП СЦИ",
     0x18022, 12380, "Аппаратура систем передачи синхронной цифровой иерархии", 92},
};
// clang-format on

// The drawing lines of an expected case, without its hot points and text styles.
std::vector<std::string> expectedLines(const std::string& name) {
    return famcore::expectedDrawingLines(kCatalogue, name);
}

// Returns a copy of the record with `text` in the `field` bytes from byte offset `at`. The
// caller's record stays as it was, so one set of defaults can feed several cases. The range must
// lie inside the record, as nothing here checks it.
std::vector<std::uint8_t> withText(std::vector<std::uint8_t> r, std::size_t at,
                                   const std::string& text, std::size_t field) {
    // Clearing the whole field first keeps the tail of a longer old value from showing behind a
    // shorter new one: "0" in a field of 3 becomes the digit and two zero bytes.
    std::memset(r.data() + at, 0, field);
    // A longer text is cut to the field, so it can't spill into the next one. A text that fills
    // the field leaves no terminating zero.
    std::memcpy(r.data() + at, text.data(), std::min(text.size(), field));
    return r;
}
// Counts in 32-bit words where withText() counts in bytes: index 5 replaces bytes 20 to 23.
std::vector<std::uint8_t> withWord(std::vector<std::uint8_t> r, std::size_t index,
                                   std::uint32_t w) {
    std::memcpy(r.data() + 4 * index, &w, 4);
    return r;
}

// The usual order in these tests is nextRow() for a fresh symbol, then the person's answers put in
// line, then pass(), and last a look at the lines, record() or obj_. The answers have to be ready
// beforehand because the dialog is asked while pass() runs.
class Creators : public famcore::DrawnPassTest {
  protected:
    // The record a new symbol of `id` stores when its dialog is closed on its defaults.
    std::vector<std::uint8_t> defaults(std::int32_t id) {
        nextRow();
        person_->dialog(act::ok());
        bool ok = false;
        pass(id, orvw::kModeCreate, &ok);
        // EXPECT rather than ASSERT: a fatal assertion can't be used in a function that returns a
        // value. After a failure the caller still gets whatever record there is.
        EXPECT_TRUE(ok) << id;
        return record();
    }
    std::size_t boxes() const { return person_->askedOf<plat::user::MessageBoxQuestion>().size(); }
    std::vector<plat::user::DialogView> dialogsSeen() const {
        return person_->askedOf<plat::user::DialogView>();
    }
};

TEST_F(Creators, EveryElementHasASoundRowItsNameAndItsDialog) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        // A fatal failure leaves the whole test, not just this turn of the loop, so the elements
        // after a missing row go unexamined.
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        // The row is sound when the problem is null. Streaming it is no danger then, as the
        // message is put together only on failure, when there is a text to show.
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->flags, e.flags);
        EXPECT_EQ(row->recordSize, e.recordSize);
        const std::string* name = plat::res::loadString("orvw", e.id);
        ASSERT_NE(name, nullptr);
        // Prompt and tooltip are one string resource, split by a newline and held in code page
        // 1251, hence the conversion of the UTF-8 literals before comparing.
        EXPECT_EQ(*name, cp(std::string(e.prompt) + "\n" + e.tooltip));
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", e.dialogId);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, cp(e.caption));
    }
}

// The slide of each element is its default drawing, the file named after the element.
TEST_F(Creators, TheSlideShowsTheElementsDefaultDrawing) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        nextRow();
        bool ok = false;
        const auto lines = pass(e.id, orvw::kModeSlide, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(joinLines(lines), joinLines(expectedLines(std::to_string(e.id))));
        // No answer was put in line for this pass: a slide must be drawn without opening the
        // dialog.
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

// A new symbol on the dialog's defaults is the slide's drawing (3831 aside: its slide's
// arguments are constants), stored with the declared record size and drawn again alike.
TEST_F(Creators, ANewSymbolOnTheDefaultsIsStoredAndDrawnAgain) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        nextRow();
        person_->dialog(act::ok());
        bool ok = false;
        const auto lines = pass(e.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        // Fatal because the first entry is read next. Finding exactly one dialog on every turn
        // also relies on nextRow() starting the list of questions afresh.
        ASSERT_EQ(dialogsSeen().size(), 1u);
        EXPECT_EQ(dialogsSeen()[0].templateId, e.dialogId);
        EXPECT_EQ(record().size(), e.recordSize);
        if (e.id != 3831) {
            EXPECT_EQ(joinLines(lines), joinLines(expectedLines(std::to_string(e.id))));
        }
        // There is no nextRow() between the two passes, so the redraw works from the record just
        // stored. Equal lines show that the record holds all the drawing needs.
        EXPECT_EQ(joinLines(pass(e.id, orvw::kModeRedraw, &ok)), joinLines(lines));
        ASSERT_TRUE(ok);
        EXPECT_EQ(dialogsSeen().size(), 1u) << "a redraw asks nothing";
    }
}

// 3831's defaults: the type 1 block existing, drawn thin, with pins left and right.
TEST_F(Creators, TheEquipmentBlockOnItsDefaultsIsThinWithPinsOnBothSides) {
    person_->dialog(act::ok());
    bool ok = false;
    const auto lines = pass(3831, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    ASSERT_FALSE(lines.empty());
    int left = 0, right = 0;
    for (const std::string& l : lines) {
        EXPECT_NE(l.find(" s2"), std::string::npos) << l;
        // rfind() with position 0 can match only at the very start, so this is a "begins with"
        // test. A left pin is a segment that starts at 0 and has -10 further on; a right pin
        // starts at 20 and has 30.
        if (l.rfind("seg 0 ", 0) == 0 && l.find(" -10 ") != std::string::npos) ++left;
        if (l.rfind("seg 20 ", 0) == 0 && l.find(" 30 ") != std::string::npos) ++right;
    }
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 5);
}

// Edited with its dialog, a symbol shows its stored values and draws what the person chose.
TEST_F(Creators, AnEditedSymbolDrawsTheChosenVariant) {
    // In the rows that pick a variant its radio button is 9971 plus the variant: 9972 gives v1 and
    // 9988 gives v17 for 3827. The button for projected differs from dialog to dialog, so 9977 is
    // variant 6 for 3830 but projected for 3820.
    const struct {
        std::int32_t id;
        std::vector<plat::user::DialogAction> actions;
        const char* drawing;
    } cases[] = {
        {3817, {act::radio(9972), act::radio(9978), act::edit(9920, "")}, "3817-v1-projected"},
        {3818,
         {act::radio(9974), act::edit(9921, "1"), act::edit(9922, "1"), act::edit(9920, "")},
         "3818-v3-1-1"},
        {3819, {act::radio(9978)}, "3819-v7"},
        {3820,
         {act::radio(9977), act::edit(9920, "1"), act::edit(9921, "1")},
         "3820-v0-projected-1-1"},
        {3821, {act::radio(9972), act::radio(9980)}, "3821-v1-projected"},
        {3822, {act::radio(9973), act::check(9951, 1)}, "3822-v2-leads-3"},
        {3823, {act::edit(9920, "12"), act::edit(9921, "3")}, "3823-v0-12-3"},
        {3824, {act::radio(9973), act::radio(9980)}, "3824-v2-projected"},
        {3825, {act::radio(9976), act::radio(9978)}, "3825-v5-projected"},
        {3826, {act::radio(9972), act::edit(9920, "5"), act::edit(9921, "4")}, "3826-v1-5-4"},
        {3827, {act::radio(9988), act::radio(9992)}, "3827-v17-projected"},
        {3828, {act::radio(9974), act::radio(9978)}, "3828-v3-projected"},
        {3829, {act::radio(9972), act::edit(9921, cp("РУ"))}, "3829-v1-5-label"},
        {3830, {act::radio(9977), act::radio(9979)}, "3830-v6-projected"},
        {3831, {act::radio(9976), act::edit(9923, "7")}, "3831-v5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        nextRow();
        // Each case first needs a stored symbol on the defaults; the edit further down then
        // changes only what its actions name.
        person_->dialog(act::ok());
        bool ok = false;
        pass(c.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        // A copy, because the table is const and the closing ok is added here instead of in every
        // row.
        std::vector<plat::user::DialogAction> actions = c.actions;
        actions.push_back(act::ok());
        for (const auto& a : actions) person_->dialog(a);
        const auto lines = pass(c.id, orvw::kModeEdit, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(joinLines(lines), joinLines(expectedLines(c.drawing)));
        // Shows that the edit reached the stored record and not just the lines of that one pass.
        EXPECT_EQ(joinLines(pass(c.id, orvw::kModeRedraw, &ok)), joinLines(lines));
    }
}

// The flag bits that follow the dialog's choice.
TEST_F(Creators, TheFlagBitsFollowTheChosenVariant) {
    // Each row lists the actions before ok, none meaning the defaults, and the complete flags
    // expected, written as the row's flags plus the added bits. A check box can hold a bit of its
    // own: 3822 with radio 9974 gets 0x2000, and loses it once 9952 is cleared. For 3831, clearing
    // 9957 leaves 0x4000 without 0x2000, and clearing 9958 the reverse.
    const struct {
        std::int32_t id;
        std::vector<plat::user::DialogAction> actions;
        std::uint32_t flags;
    } cases[] = {
        {3817, {}, 0xA2 | 0x18000},
        {3817, {act::radio(9974)}, 0xA2 | 0x18000},
        {3817, {act::radio(9975)}, 0xA2},
        {3817, {act::radio(9976)}, 0xA2},
        {3820, {}, 0x180A2},
        {3820, {act::radio(9972)}, 0x180A2 | 0x100014 | 0x2000},
        {3820, {act::radio(9975), act::check(9951, 0)}, 0x180A2 | 0x100014},
        {3821, {}, 0x18022 | 0x400},
        {3821, {act::radio(9972)}, 0x18022 | 0x80},
        {3821, {act::radio(9973)}, 0x18022 | 0x180},
        {3821, {act::radio(9974)}, 0x18022},
        {3822, {}, 0x22 | 0x18000},
        {3822, {act::radio(9973), act::check(9951, 1)}, 0x22},
        {3822, {act::radio(9974)}, 0x22 | 0x118014 | 0x2000},
        {3822, {act::radio(9974), act::check(9952, 0)}, 0x22 | 0x118014},
        {3823, {}, 0x22 | 0x200},
        {3823, {act::radio(9976)}, 0x22 | 0x200 | 0x18000},
        {3823, {act::radio(9977)}, 0x22 | 0x400},
        {3823, {act::radio(9980)}, 0x22 | 0x400},
        {3823, {act::radio(9978)}, 0x22 | 0x200 | 0x18000},
        {3823, {act::radio(9979)}, 0x22},
        {3823, {act::radio(9982)}, 0x22 | 0x18000},
        {3825, {}, 0x180A2 | 0x200},
        {3825, {act::radio(9976)}, 0x180A2 | 0x800},
        {3826, {}, 0x180A2 | 0x200},
        {3826, {act::radio(9973)}, 0x180A2 | 0x2014},
        {3826, {act::radio(9973), act::check(9951, 0)}, 0x180A2 | 0x14},
        {3826, {act::radio(9975)}, 0x180A2},
        {3828, {}, 0x22 | 0x18000},
        {3828, {act::radio(9973)}, 0x22},
        {3828, {act::radio(9976)}, 0x22 | 0x18000},
        {3829, {}, 0x18022 | 0x200},
        {3829, {act::radio(9975)}, 0x18022 | 0x100810},
        {3829, {act::radio(9976)}, 0x18022},
        {3830, {}, 0x22},
        {3830, {act::radio(9974)}, 0x22 | 0x118010},
        {3831, {}, 0x18022 | 0x80},
        {3831, {act::radio(9973)}, 0x18022 | 0x100014 | 0x2000 | 0x4000},
        {3831, {act::radio(9974), act::check(9957, 0)}, 0x18022 | 0x100014 | 0x4000 | 0x800},
        {3831, {act::radio(9975), act::check(9958, 0)}, 0x18022 | 0x100014 | 0x2000 | 0x200},
        {3831, {act::radio(9976)}, 0x18022 | 0x100014 | 0x6000 | 0x800},
        {3831, {act::radio(9977)}, 0x18022 | 0x100014 | 0x6000 | 0x40},
    };
    for (const auto& c : cases) {
        // Ids repeat in this table, so the position of the row, worked out from its address, is
        // needed to tell which case failed.
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        nextRow();
        std::vector<plat::user::DialogAction> actions = c.actions;
        actions.push_back(act::ok());
        for (const auto& a : actions) person_->dialog(a);
        bool ok = false;
        pass(c.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        // Compared whole, so a bit too many fails just as a missing one does.
        EXPECT_EQ(obj_->m_flags, c.flags) << std::hex << obj_->m_flags;
    }
}

TEST_F(Creators, CancelDrawsNothingAndStoresNothing) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        nextRow();
        person_->dialog(act::cancel());
        // Starts as true so that the check below passes only if pass() itself reports the cancel.
        bool ok = true;
        const auto lines = pass(e.id, orvw::kModeCreate, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(obj_->m_errorId, -1);
        EXPECT_TRUE(record().empty());
    }
}

// Variant 9 of 3823 with the quantity "0" draws no text and stores the text emptied; "5"
// stays.
TEST_F(Creators, TheEarthingEmptiesAZeroQuantityInTheStoredRecord) {
    for (const char* typed : {"0", "5"}) {
        SCOPED_TRACE(typed);
        nextRow();
        // Radio 9980 is variant 9, again 9971 plus the variant, and 9920 is the quantity.
        person_->dialog({act::radio(9980), act::edit(9920, typed), act::ok()});
        bool ok = false;
        const auto lines = pass(3823, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        const std::vector<std::uint8_t> r = record();
        ASSERT_EQ(r.size(), 80u);
        // The quantity text starts at byte 56 and is read up to its terminating zero; the fatal
        // size check above makes sure that the offset lies inside the record.
        const std::string text1(reinterpret_cast<const char*>(r.data() + 56));
        // Typing "0" must leave "" in the record and no paragraph line in the drawing, while "5"
        // must leave "5" and a paragraph. The std::string around `typed` makes this a comparison
        // of characters, not of pointers.
        EXPECT_EQ(text1, std::string(typed) == "0" ? "" : typed);
        EXPECT_EQ(joinLines(lines).find("paragraph") != std::string::npos,
                  std::string(typed) != "0");
    }
}

// 3823's quantity texts may be left empty or typed as a number of 0 to 999999.
TEST_F(Creators, TheDistributionDevicesQuantityIsEmptyOrAWholeNumberInRange) {
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"", true}, {"0", true}, {"999999", true}, {"1000000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        nextRow();
        // The cancel is there for the refused value: the dialog stays open after the message box
        // and needs another answer to end. An accepted value is already done at ok.
        person_->dialog({act::edit(9920, c.typed), act::ok(), act::cancel()});
        // Preset to the opposite of what is expected, so a pass that never sets the flag fails in
        // either case.
        bool ok = !c.taken;
        pass(3823, orvw::kModeCreate, &ok);
        EXPECT_EQ(ok, c.taken);
        EXPECT_EQ(boxes() > 0, !c.taken) << "a refused value is told";
    }
}

// A stored record of another size is a wrong record; any other value is drawn as it stands: a
// count or a pitch outside the dialog's range, a count that is no number, a radio group with
// a word of 2 or two radios on, a pair with neither on.
TEST_F(Creators, AStoredRecordOfAnotherSizeIsAWrongRecordAndOtherValuesAreDrawn) {
    // These are real records, each made by a create pass of its own, so that a case below differs
    // from a valid record only in the field it changes.
    const std::vector<std::uint8_t> r3818 = defaults(3818), r3820 = defaults(3820),
                                    r3822 = defaults(3822), r3826 = defaults(3826),
                                    r3829 = defaults(3829), r3831 = defaults(3831),
                                    r3817 = defaults(3817);
    // The last member says whether the record must be drawn. The untouched 3818 record is the
    // plain case; just the two at the end must be refused, each a single byte short: 51 of 52 for
    // 3817 and 91 of 92 for 3831.
    const std::vector<famcore::StoredRecord> cases = {
        {3818, r3818, true},
        {3818, withText(r3818, 36, "x", 2), true},
        {3820, withText(r3820, 32, "99", 3), true},
        {3820, withText(r3820, 32, "0", 3), true},
        {3820, withText(r3820, 35, "0", 3), true},
        {3822, withText(r3822, 32, "51", 3), true},
        {3822, withText(r3822, 32, "50", 3), true},
        {3826, withText(r3826, 35, "21", 3), true},
        {3826, withText(r3826, 32, "20", 3), true},
        {3829, withText(r3829, 56, "51", 3), true},
        {3829, withText(r3829, 56, "0", 3), true},
        {3831, withText(r3831, 68, "51", 3), true},
        {3831, withText(r3831, 71, "0", 3), true},
        {3831, withText(r3831, 74, "2.5", 6), true},
        {3831, withText(r3831, 74, "50", 6), true},
        {3817, withWord(r3817, 1, 2), true},
        {3817, withWord(r3817, 1, 1), true},  // two kinds at once
        {3817, withWord(r3817, 6, 0), true},  // neither existing nor projected
        {3817, std::vector<std::uint8_t>(r3817.begin(), r3817.end() - 1), false},
        {3831, std::vector<std::uint8_t>(91, 0), false},
    };
    expectStoredRecords(cases);
}

// A count of 0 draws no pin or hook on that side, and a row of no racks, as the drawings of
// those counts are.
TEST_F(Creators, AStoredCountOf0DrawsNothingOnItsSide) {
    const std::vector<std::uint8_t> r3826 = defaults(3826), r3829 = defaults(3829);
    // A radio group is stored as one word per button, so moving a choice takes two changes: clear
    // the old word and set the new one. For 3826, words 5 and 6 turn existing into projected and
    // the counts at bytes 32 and 35 become 0 and 3; for 3829, words 0 and 1 move from variant 0 to
    // 1 and the count at byte 56 becomes 0.
    const struct {
        std::int32_t id;
        std::vector<std::uint8_t> stored;
        const char* drawing;
    } cases[] = {
        {3826, withText(withText(withWord(withWord(r3826, 5, 0), 6, 1), 32, "0", 3), 35, "3", 3),
         "3826-v0-projected-0-3"},
        {3829, withText(withWord(withWord(r3829, 0, 0), 1, 1), 56, "0", 3), "3829-v1-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        // The record is handed over as stored, with no dialog in between, and has to give the
        // lines of the named drawing.
        expectRedrawnAs(c.id, c.stored, expectedLines(c.drawing));
    }
}

}  // namespace
}  // namespace wired2test
