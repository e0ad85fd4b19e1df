// The transistors' creators run through the real current symbol object: the slide, the new
// symbol with its chooser or dialog answered, the redraw from the stored record and the edit;
// the records their dialogs could not have written; the elements' names and dialogs.
#include <cstring>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "host/lapi2d5.h"
#include "orvw_placement.h"
#include "res/resources.h"
#include "tests/symbols/components/family_core.h"
#include "tests/symbols/components/semiconductors/semiconductor_fixture.h"
#include "user/actions.h"

namespace semitest {
namespace {

namespace act = plat::user::act;
using plat::user::DialogAction;

// Drives the transistor elements through their life as placed symbols: slide, creation with
// scripted dialog answers, redraw from the stored record, and edit. Answers are queued on the
// simulated person before a pass runs, and the pass then yields a picture that is compared with a
// named expected drawing. What links the steps is the record kept on the object: creation writes
// it, redraw reads it back without asking, and edit replaces it only when the dialog is confirmed.
// Other tests put hand-made records on an object to see how values no dialog writes are drawn or
// refused. The element table supplies the expected row data for the tests that loop over the whole
// family.
constexpr const char* kCatalogue = "transistors";

// One expected catalogue element. The tests compare these values with the creator row, the string
// resources and the placed object, so the table is a second statement of the catalogue and has to
// be changed together with it.
struct Element {
    std::int32_t id;
    // Written once here, although the string resource holds it twice with a line feed between.
    const char* name;
    // 0x2 goes with the elements that store a record; those without one have 0x1 (3301 and 3302)
    // or 0x0.
    std::uint32_t flags;
    // Size in bytes, where 0 means that the element has no record and asks nothing. A radio button
    // or check box takes one 4-byte word: the eight buttons of 3305 give 32, and the four buttons
    // and one check box of 3315 give 20. For 3314, four words are followed by 8 bytes of text,
    // which gives 24.
    std::uint32_t recordSize;
    // 0 when there is no dialog. Elements may share one: 3311 and 3313 both use the chooser 10700.
    std::int32_t dialogId;
    const char* slide;  // the expected drawing of its slide
};

// clang-format off
const Element kElements[] = {
    {3301, "Транзистор N-P-N", 0x1, 0, 0, "3301"},
    {3302, "Транзистор P-N-P", 0x1, 0, 0, "3302"},
    {3303, "Полевой N", 0x0, 0, 0, "3303"},
    {3304, "Полевой P", 0x0, 0, 0, "3304"},
    {3305, "Полевой с изолированным затвором", 0x2, 32, 10701, "3305"},
    {3306, "Полевой с затвором Шотки", 0x2, 16, 10702, "3306"},
    {3307, "Однопереходной N", 0x0, 0, 0, "3307"},
    {3308, "Однопереходной P", 0x0, 0, 0, "3308"},
    {3309, "Транзистор двухбазовый", 0x2, 16, 10703, "3309"},
    {3310, "Транзистор двухбазовый I", 0x2, 24, 10706, "3310"},
    {3311, "Транзистор лавинный", 0x2, 4, 10700, "3311"},
    {3312, "Транзистор с внутренним экраном", 0x2, 16, 10704, "3312"},
    {3313, "Транзистор с коллектором соединенным с корпусом", 0x2, 4, 10700, "3313"},
    {3314, "Транзистор многоэмиттерный", 0x2, 24, 10707, "3314"},
    {3315, "Фототранзистор", 0x2, 20, 10705, "3315"},
};
// clang-format on

std::vector<std::uint8_t> words(std::initializer_list<std::uint32_t> w, std::size_t size) {
    // Builds a record of size bytes from 32-bit words laid from offset 0 in the machine's byte
    // order; the rest stays zero. Size must be at least four times the number of words, since the
    // copy does not check it. For example, four words with size 24 leave bytes 16 to 23 free for a
    // text.
    std::vector<std::uint8_t> r(size, 0);
    std::size_t at = 0;
    for (std::uint32_t x : w) {
        std::memcpy(r.data() + at, &x, 4);
        at += 4;
    }
    return r;
}

// Lays a text over the record at a byte offset without copying its terminator, so the zero bytes
// left by words() end it. The text must fit between the offset and the end of the record: "2" at
// 16 in a 24-byte record sets byte 16 and leaves 17 to 23 zero.
std::vector<std::uint8_t> withText(std::vector<std::uint8_t> r, std::size_t at, const char* t) {
    std::memcpy(r.data() + at, t, std::strlen(t));
    return r;
}

using Creators = CreatorTest;

TEST_F(Creators, EveryElementHasASoundRowItsNameAndItsSlide) {
    // The catalogue's own heading sits one id below its first element and has the same form of two
    // texts split by a line feed.
    EXPECT_EQ(*plat::res::loadString("orvw", 3300), cp("Каталог  ТРАНЗИСТОРЫ\nТРАНЗИСТОРЫ"));
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        // An assertion rather than an expectation, because the row is dereferenced in the lines
        // that follow.
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        // The message is streamed only when the comparison fails, that is when problem is not
        // null, so a null pointer is never printed.
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->recordSize, e.recordSize);
        EXPECT_EQ(row->dialogId, e.dialogId);
        const std::string* name = plat::res::loadString("orvw", e.id);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(*name, cp(std::string(e.name) + "\n" + e.name));

        orvw::COrvwObjGR slide;
        slide.m_mode = orvw::kModeSlide;
        bool ok = false;
        const Picture p = pass(slide, e.id, orvw::kModeSlide, &ok);
        ASSERT_TRUE(ok);
        // Only the lines are taken from the expected drawing and the point list is left empty: a
        // slide shows the same lines as the placed symbol but must report no hot points.
        EXPECT_TRUE(samePicture(p, {expectedPicture(kCatalogue, e.slide).lines, {}}));
        EXPECT_EQ(slide.m_pBlock, nullptr);
    }
    // Checked after the loop, so it covers the slides of all the elements, including those that
    // open a dialog when they are created.
    EXPECT_TRUE(dialogsSeen().empty()) << "a slide asks nothing";
}

// Such an element has no choice to store, so its slide drawing is also the expected drawing when
// it is placed.
TEST_F(Creators, TheElementsWithoutRecordDrawTheirSubtypeInEveryMode) {
    for (const Element& e : kElements) {
        if (e.recordSize != 0) continue;
        SCOPED_TRACE(e.id);
        expectDrawnInEveryMode(e.id, expectedPicture(kCatalogue, e.slide), e.flags);
    }
}

// The dialogs answered by the person: the drawing, the record stored, and the same drawing
// again from the stored record without a question.
TEST_F(Creators, EachDialogAnswerIsDrawnStoredAndDrawnAgain) {
    // A record holds one word per button in control order, 1 for the chosen button of a group and
    // 0 for the others. For 3310, buttons 9971 to 9974 form one group and 9975 and 9976 another,
    // so choosing 9974 and 9976 gives 0, 0, 0, 1, 0, 1. Buttons not touched by the steps keep
    // their defaults.
    const struct {
        std::int32_t id;
        std::vector<DialogAction> steps;
        const char* drawing;
        std::vector<std::uint8_t> record;
    } cases[] = {
        // The defaults.
        {3305, {act::ok()}, "3305", words({1, 0, 1, 0, 1, 0, 1, 0}, 32)},
        {3306, {act::ok()}, "3306", words({1, 0, 1, 0}, 16)},
        {3309, {act::ok()}, "tranzistor-15-side-minus-1", words({1, 0, 1, 0}, 16)},
        {3310, {act::ok()}, "3310", words({1, 0, 0, 0, 1, 0}, 24)},
        {3312, {act::ok()}, "tranzistor-13-side-minus-1", words({1, 0, 1, 0}, 16)},
        {3314, {act::ok()}, "3314", withText(words({1, 0, 1, 0}, 24), 16, "2")},
        {3315, {act::ok()}, "3315", words({1, 0, 1, 0, 1}, 20)},
        // Every other radio button.
        {3305,
         {act::radio(9972), act::radio(9974), act::radio(9976), act::radio(9978), act::ok()},
         "izol-two-gates-p-enhanced-source-to-substrate",
         words({0, 1, 0, 1, 0, 1, 0, 1}, 32)},
        {3306,
         {act::radio(9972), act::radio(9974), act::ok()},
         "shotki-two-gates-p",
         words({0, 1, 0, 1}, 16)},
        {3309, {act::radio(9974), act::ok()}, "tranzistor-15-side-1", words({1, 0, 0, 1}, 16)},
        {3309, {act::radio(9972), act::ok()}, "3309", words({0, 1, 1, 0}, 16)},
        {3310,
         {act::radio(9974), act::radio(9976), act::ok()},
         "tranzistor-19-side-1",
         words({0, 0, 0, 1, 0, 1}, 24)},
        {3310,
         {act::radio(9972), act::radio(9976), act::ok()},
         "tranzistor-17-side-1",
         words({0, 1, 0, 0, 0, 1}, 24)},
        {3310,
         {act::radio(9973), act::ok()},
         "tranzistor-18-side-minus-1",
         words({0, 0, 1, 0, 1, 0}, 24)},
        {3312, {act::radio(9974), act::ok()}, "tranzistor-13-side-1", words({1, 0, 0, 1}, 16)},
        {3312, {act::radio(9972), act::ok()}, "3312", words({0, 1, 1, 0}, 16)},
        {3314,
         {act::edit(9920, "8"), act::ok()},
         "tranzistor-21-side-minus-1-count-8",
         withText(words({1, 0, 1, 0}, 24), 16, "8")},
        {3314,
         {act::radio(9972), act::radio(9974), act::edit(9920, "5"), act::ok()},
         "tranzistor-20-side-1-count-5",
         withText(words({0, 1, 0, 1}, 24), 16, "5")},
        {3315,
         {act::check(9951, 0), act::ok()},
         "tranzistor-5-side-minus-10",
         words({1, 0, 1, 0, 0}, 20)},
        {3315,
         {act::radio(9972), act::radio(9974), act::check(9951, 0), act::ok()},
         "tranzistor-4-side-10",
         words({0, 1, 0, 1, 0}, 20)},
        {3315,
         {act::radio(9972), act::radio(9974), act::ok()},
         "tranzistor-4-side-1",
         words({0, 1, 0, 1, 1}, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.drawing);
        // Starts the case anew, so that the dialogs counted below belong to it alone.
        fresh();
        // The answers must be queued before the pass, because the dialog opens and closes inside
        // it.
        for (const DialogAction& a : c.steps) person().dialog(a);
        orvw::COrvwObjGR obj;
        bool ok = false;
        Picture p = pass(obj, c.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        const Picture want = expectedPicture(kCatalogue, c.drawing);
        EXPECT_TRUE(samePicture(p, want));
        EXPECT_EQ(obj.m_flags, 0x2u);
        EXPECT_EQ(record(obj), c.record);
        ASSERT_FALSE(dialogsSeen().empty());
        // Taken before the redraw, so that the comparison below shows whether the redraw opened
        // another dialog.
        const std::size_t views = dialogsSeen().size();

        // The same object is used again, so the redraw has the record that creation has just
        // stored on it.
        p = pass(obj, c.id, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(samePicture(p, want));
        EXPECT_EQ(dialogsSeen().size(), views);
    }
}

// A chooser closes on the button pressed, without a separate confirmation, and its answer is
// stored as a single word.
TEST_F(Creators, EachChooserButtonIsTheConductionTypeDrawn) {
    const struct {
        std::int32_t id;
        int button;
        const char* drawing;
    } cases[] = {{3311, 9901, "3311"},
                 {3311, 9902, "tranzistor-8-side-minus-1"},
                 {3313, 9901, "3313"},
                 {3313, 9902, "tranzistor-10-side-minus-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.button);
        fresh();
        person().dialog(act::press(c.button));
        orvw::COrvwObjGR obj;
        bool ok = false;
        Picture p = pass(obj, c.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        const Picture want = expectedPicture(kCatalogue, c.drawing);
        EXPECT_TRUE(samePicture(p, want));
        // The stored word is the button's position counted from 1: button 9902 gives 9902 - 9900 =
        // 2, the P-N-P type.
        EXPECT_EQ(record(obj), words({static_cast<std::uint32_t>(c.button - 9900)}, 4));
        ASSERT_EQ(dialogsSeen().size(), 1u);
        EXPECT_EQ(dialogsSeen()[0].templateId, 10700);
        EXPECT_EQ(dialogsSeen()[0].caption, cp("Транзистор"));
        p = pass(obj, c.id, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(samePicture(p, want));
    }
}

// The edit asks the chooser again; a cancelled edit keeps the stored answer.
TEST_F(Creators, EditingAChooserElementAsksAgain) {
    person().dialog(act::press(9901));
    orvw::COrvwObjGR obj;
    bool ok = false;
    pass(obj, 3311, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    // The new answer differs from the stored one, so the drawing and the record show that the edit
    // took effect.
    person().dialog(act::press(9902));
    Picture p = pass(obj, 3311, orvw::kModeEdit, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(samePicture(p, expectedPicture(kCatalogue, "tranzistor-8-side-minus-1")));
    EXPECT_EQ(record(obj), words({2}, 4));
    // Button 2 is the dialog's cancel button.
    person().dialog(act::press(2));
    pass(obj, 3311, orvw::kModeEdit, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxes(), 0u);
    // Still 2, from the confirmed edit, and not the 1 of the creation: a cancelled edit goes back
    // no further than the last stored answer.
    EXPECT_EQ(record(obj), words({2}, 4));
    // One dialog for the creation and one for each of the two edits; the cancelled one counts as
    // well.
    EXPECT_EQ(dialogsSeen().size(), 3u);
}

TEST_F(Creators, ACancelledDialogPlacesNothingAndShowsNoMessage) {
    for (const Element& e : kElements) {
        if (e.recordSize == 0) continue;
        SCOPED_TRACE(e.id);
        fresh();
        person().dialog(act::press(2));
        orvw::COrvwObjGR obj;
        // Starts as true so that the expectation below holds only if the pass itself reports the
        // refusal.
        bool ok = true;
        pass(obj, e.id, orvw::kModeCreate, &ok);
        EXPECT_FALSE(ok);
        // Neither a record on the object nor an object in the document may remain after a cancel.
        EXPECT_EQ(obj.m_pData, nullptr);
        EXPECT_EQ(documentObjects(), 0);
        EXPECT_EQ(boxes(), 0u);
    }
}

// The number of emitters is taken from 2 to 8; the dialog refuses 1 and 9 with its message.
TEST_F(Creators, TheMultiEmitterDialogTakesTwoToEightEmitters) {
    const struct {
        const char* count;
        bool taken;
    } cases[] = {{"2", true}, {"8", true}, {"1", false}, {"9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        fresh();
        // The last step is for the refused counts: after its message the dialog is still open and
        // has to be cancelled for the pass to end. With an accepted count, the confirmation has
        // already closed it.
        person().dialog({act::edit(9920, c.count), act::ok(), act::press(2)});
        orvw::COrvwObjGR obj;
        bool ok = false;
        const Picture p = pass(obj, 3314, orvw::kModeCreate, &ok);
        EXPECT_EQ(ok, c.taken);
        EXPECT_EQ(boxes(), c.taken ? 0u : 1u);
        if (c.taken) {
            // One hot point per emitter and two more: a count of 8 gives 10 points. Subtracting
            // '0' turns the one digit into its number, so this holds for counts of a single
            // character only.
            EXPECT_EQ(p.points.size(), 2u + static_cast<std::size_t>(c.count[0] - '0'));
        }
    }
}

// A stored emitter count outside the dialog's 2 to 8 is drawn as it stands: 9 emitters, 1, and
// none for a count of 0 or no number (the bar and the collector alone).
TEST_F(Creators, AStoredEmitterCountIsDrawnAsItStands) {
    const struct {
        const char* count;
        const char* drawing;
    } cases[] = {{"9", "tranzistor-20-side-1-count-9"},
                 {"1", "tranzistor-20-side-1-count-1"},
                 {"0", "tranzistor-20-side-1-count-0"},
                 {"", "tranzistor-20-side-1-count-0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.count << "\"");
        // The words 0, 1, 0, 1 choose P-N-P drawn upwards, which is why the expected names all
        // have subtype 20 and side 1; only the text at byte 16 varies. The record keeps its full
        // 24 bytes, so its size gives no reason to refuse it.
        EXPECT_TRUE(samePicture(redrawnFrom(3314, withText(words({0, 1, 0, 1}, 24), 16, c.count)),
                                expectedPicture(kCatalogue, c.drawing)));
    }
}

// A stored record that its dialog could not have written is drawn as the record of the dialog
// it is paired with: a radio or check word other than 0 as set, a chooser answer other than 1
// as the P-N-P one. A record of another size is refused.
TEST_F(Creators, AStoredRecordItsDialogCouldNotHaveWrittenIsDrawnAsItsRuleReadsIt) {
    // Each case draws two records, the odd one and the regular one it should be read as, and
    // compares the two pictures with each other instead of with a file.
    const struct {
        std::int32_t id;
        const char* what;
        std::vector<std::uint8_t> record;
        std::vector<std::uint8_t> drawnAs;
    } cases[] = {
        {3305, "a radio word of 2", words({2, 0, 1, 0, 1, 0, 1, 0}, 32),
         words({1, 0, 1, 0, 1, 0, 1, 0}, 32)},
        {3315, "a check word of 7", words({1, 0, 1, 0, 7}, 20), words({1, 0, 1, 0, 1}, 20)},
        {3311, "chooser answer 3", words({3}, 4), words({2}, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.what);
        Picture wanted;
        {
            fresh();
            orvw::COrvwObjGR want;
            GR_InitDataOrvwObjGR(c.drawnAs.data(), static_cast<std::uint32_t>(c.drawnAs.size()));
            wanted = pass(want, c.id, orvw::kModeRedraw);
        }
        fresh();
        orvw::COrvwObjGR obj;
        // This call takes the bytes and their size but no object, so it has to stay between the
        // declaration of the object and its pass.
        GR_InitDataOrvwObjGR(c.record.data(), static_cast<std::uint32_t>(c.record.size()));
        bool ok = false;
        const Picture p = pass(obj, c.id, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok);
        // Without this, two empty pictures would count as equal and the comparison would prove
        // nothing.
        EXPECT_FALSE(p.lines.empty());
        EXPECT_TRUE(samePicture(p, wanted));
        // Drawing does not correct the record: a check word of 7 is drawn as 1 but stays 7 on the
        // object.
        EXPECT_EQ(record(obj), c.record);
        EXPECT_EQ(boxes(), 0u);
    }
    // The words and the text are valid and only the size is wrong, 20 bytes where the row says 24,
    // so the refusal can come from nothing else. The next line is the counterpart, a record of the
    // right size that is accepted.
    expectStoredRecord(3314, withText(words({0, 1, 0, 1}, 20), 16, "2"), false);
    expectStoredRecord(3313, words({2}, 4), true);
}

// The dialogs' captions and the texts of their radio buttons and check box in control order.
TEST_F(Creators, TheDialogsOfferTheirChoicesWithTheirTexts) {
    // The order of the radio buttons and the check box here is also the order of their words in
    // the stored records, so moving one would change what existing records mean. In 10707, the
    // control 9920 is the edit field that the tests above fill with the emitter count.
    const std::vector<famcore::DialogControls> dialogs = {
        {10700,
         "Транзистор",
         {{9901, "Транзистор  N - P - N"}, {9902, "Транзистор  P - N - P"}, {2, "Отмена"}}},
        {10701,
         "Транзистор полевой ",
         {{9971, "Канал типа  N"},
          {9972, "Канал типа  P"},
          {9973, "Обедненный канал"},
          {9974, "Обогащенный канал"},
          {9975, "Один затвор"},
          {9976, "Два затвора"},
          {9977, "Без соединения"},
          {9978, "Исток - подложка"}}},
        {10702,
         "Полевой - Шотки",
         {{9971, "Канал типа  N"},
          {9972, "Канал типа  P"},
          {9973, "Один затвор"},
          {9974, "Два затвора"}}},
        {10703,
         "Транзистор двухбазовый",
         {{9971, "N - P - N"},
          {9972, "P - N - P"},
          {9973, "Отрисовать вниз"},
          {9974, "Отрисовать вверх"}}},
        {10704,
         "Транзистор с экраном",
         {{9971, "N - P - N"},
          {9972, "P - N - P"},
          {9973, "Отрисовать вниз"},
          {9974, "Отрисовать вверх"}}},
        {10705,
         "Фототранзистор",
         {{9971, "N - P - N"},
          {9972, "P - N - P"},
          {9973, "Отрисовать вниз"},
          {9974, "Отрисовать вверх"},
          {9951, "Отрисовать базу"}}},
        {10706,
         "Транзистор двухбаз. I",
         {{9971, "P N I P"},
          {9972, "N P I N"},
          {9973, "P N I N"},
          {9974, "N P I P"},
          {9975, "Отрисовать вниз"},
          {9976, "Отрисовать вверх"}}},
        {10707,
         "Многоэмиттерный",
         {{9971, "N - P - N"},
          {9972, "P - N - P"},
          {9973, "Отрисовать вниз"},
          {9974, "Отрисовать вверх"},
          {9941, "Кол. эмиттеров"},
          {9920, ""},
          {9965, ""}}},
    };
    famcore::expectDialogControls(dialogs);
    // This text is looked up under "orvw2", while the element names come from "orvw".
    EXPECT_EQ(*plat::res::loadString("orvw2", 20076), cp("количества эмиттеров"));
}

}  // namespace
}  // namespace semitest
