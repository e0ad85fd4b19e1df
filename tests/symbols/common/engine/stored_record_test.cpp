// Records taken from the document (redraw and edit): a record of another size, a text without
// its terminating zero and a value that the row's own rule finds unsafe end the pass with error
// 20033 before anything is drawn and before any dialog opens; every other value, also one that
// the element's dialog could not have written, is drawn as it stands, and an edit opens the
// dialog with it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"
#include "records.h"
#include "test_rows.h"
#include "user/actions.h"

namespace enginetest {
namespace {

namespace act = plat::user::act;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kWrongRecord = 20033;

struct StoredCase {
    const char* what;
    const CreatorRow* row;
    Bytes record;
};

Bytes word(std::uint32_t w) {
    return recordOf({w}, {});
}
Bytes rich(std::vector<std::uint32_t> words, std::string text, std::string real,
           std::string whole) {
    return recordOf(words, {{text, 6}, {real, 5}, {whole, 3}}, 3);
}
Bytes richReal(std::string real) {
    return rich({1, 0, 0}, "AB", std::move(real), "7");
}
Bytes richWhole(std::string whole) {
    return rich({1, 0, 0}, "AB", "10.00", std::move(whole));
}
Bytes signedReal(std::string real) {
    return recordOf({1, 0, 0}, {{"", 6}, {real, 5}, {"", 3}});
}

class StoredRecordTest : public EngineTest {
  protected:
    // Runs the stored block through one pass in `mode` and checks that it was refused as a
    // record of another size is: error 20033 with its message, nothing drawn or asked, the
    // placed symbol alone in the document. `drawsFirst`: the form without record has drawn
    // its picture before the question, and the failed pass takes it away again.
    void expectRefused(const StoredCase& c, std::uint32_t mode, bool drawsFirst = false) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(mode == orvw::kModeRedraw ? "redraw" : "edit");
        calls().clear();
        obj_->Reset();
        const int objects = documentObjects();
        const std::size_t views = person_->askedOf<plat::user::DialogView>().size();
        const std::size_t boxes = boxesSeen().size();
        readStored(*c.row, 0x2, c.record);
        EXPECT_FALSE(pass(*c.row, mode));
        EXPECT_EQ(obj_->m_errorId, kWrongRecord);
        EXPECT_EQ(calls().size(), drawsFirst ? 1u : 0u);
        EXPECT_EQ(person_->askedOf<plat::user::DialogView>().size(), views) << "no dialog opened";
        EXPECT_EQ(obj_->m_refGroup, 0u);
        EXPECT_EQ(obj_->m_refMacro, 0u);
        EXPECT_EQ(documentObjects(), objects + 1) << "only the placed symbol";
        const auto texts = boxesSeen();
        ASSERT_EQ(texts.size(), boxes + 1);
        EXPECT_EQ(texts.back(), res(20033));
    }
};

TEST_F(StoredRecordTest, AStoredRecordOfAnotherSizeIsRefusedWith20033) {
    const StoredCase cases[] = {
        {"no record, 4 stored", &kPlain, word(1)},
        {"chooser, 8 stored", &kChooser, recordOf({1, 0}, {})},
        {"chooser, none stored", &kChooser, {}},
        {"10504, 7 stored", &kFunction, recordOf({}, {{"ab", 6}})},
        {"19902, 29 of 32 stored", &kRich, recordOf({1, 0, 0}, {{"AB", 6}, {"1", 5}, {"7", 3}})},
    };
    for (const StoredCase& c : cases)
        for (const std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit})
            expectRefused(c, mode, c.row->form == CreatorForm::NoRecord);
}

TEST_F(StoredRecordTest, ATextWithoutItsZeroOrAValueTheRowsRuleFindsUnsafeIsRefused) {
    Bytes noZeroText = richWhole("7");
    std::memcpy(noZeroText.data() + 12, "ABCDEFG", 7);  // the whole field, no zero in it
    Bytes noZeroWhole = richWhole("7");
    std::memcpy(noZeroWhole.data() + 12 + 7 + 6, "1234", 4);
    const StoredCase cases[] = {
        {"free text filling its field without its zero", &kRich, noZeroText},
        {"10504 text without its zero", &kFunction, recordOf({}, {{"abcdefg", 6}}, 1)},
        {"whole number filling its field without its zero", &kRich, noZeroWhole},
        {"a record of all bits", &kRich, Bytes(32, 0xFF)},
        {"a count the row's rule does not bound", &kBounded, rich({1, 0, 0}, "AB", "10.00", "41")},
        {"a chooser answer past the row's table", &kChooserTable, word(4)},
        {"a chooser answer 0 before the row's table", &kChooserTable, word(0)},
        {"a chooser answer of all bits", &kChooserTable, word(0xFFFFFFFF)},
    };
    for (const StoredCase& c : cases) expectRefused(c, orvw::kModeRedraw);
    // In an edit the dialog would have opened with the damaged values; it does not open.
    for (const StoredCase& c : cases) expectRefused(c, orvw::kModeEdit);
}

TEST_F(StoredRecordTest, StoredValuesTheDialogCouldNotHaveWrittenAreDrawnAsTheyStand) {
    struct Drawn {
        StoredCase stored;
        Call call;
    };
    // clang-format off
    const Drawn cases[] = {
        // The chooser's answer plus its offset 5, whatever button there is for it.
        {{"chooser answer 1", &kChooser, word(1)}, {"draw", 10, 6, ""}},
        {{"chooser answer 3, its last button", &kChooser, word(3)}, {"draw", 10, 8, ""}},
        {{"chooser answer 0", &kChooser, word(0)}, {"draw", 10, 5, ""}},
        {{"chooser answer past its buttons", &kChooser, word(4)}, {"draw", 10, 9, ""}},
        {{"chooser answer 99", &kChooser, word(99)}, {"draw", 10, 104, ""}},
        {{"chooser answer of all bits, wrapped round by the offset", &kChooser, word(0xFFFFFFFF)},
         {"draw", 10, 4, ""}},
        {{"chooser with a larger record, answer 0", &kChooserOwnSlide, recordOf({0, 0}, {})},
         {"draw", 10, 0, ""}},
        {{"the rule's own bounds: answer 3", &kChooserTable, word(3)}, {"draw", 10, 8, ""}},
        // The variant of a parameter record is the first radio whose word is not 0.
        {{"no radio on", &kRich, rich({0, 0, 0}, "AB", "10.00", "7")}, {"draw", 20, 0, "AB"}},
        {{"radio word 2", &kRich, rich({2, 0, 0}, "AB", "10.00", "7")}, {"draw", 20, 0, "AB"}},
        {{"second radio word 0x100", &kRich, rich({0, 0x100, 0}, "AB", "10.00", "7")},
         {"draw", 20, 1, "AB"}},
        {{"both radios on", &kRich, rich({1, 1, 0}, "AB", "10.00", "7")}, {"draw", 20, 0, "AB"}},
        {{"check word 7", &kRich, rich({1, 0, 7}, "AB", "10.00", "7")}, {"draw", 20, 0, "AB"}},
        {{"10504 text of 6 characters", &kFunction, recordOf({}, {{"abcdef", 6}}, 1)},
         {"draw", 9, 0, "abcdef"}},
        {{"free text of 6 characters", &kRich, rich({0, 1, 1}, "ABCDEF", "10.00", "7")},
         {"draw", 20, 1, "ABCDEF"}},
        // Numbers stay text: outside their validator's range they are drawn as they are.
        {{"real number at its lower bound", &kRich, richReal("0.5")}, {"draw", 20, 0, "AB"}},
        {{"real number at its upper bound", &kRich, richReal("99.5")}, {"draw", 20, 0, "AB"}},
        {{"real number above its range", &kRich, richReal("100")}, {"draw", 20, 0, "AB"}},
        {{"real number below its range", &kRich, richReal("0.4")}, {"draw", 20, 0, "AB"}},
        {{"real number empty", &kRich, richReal("")}, {"draw", 20, 0, "AB"}},
        {{"real number with a comma", &kRich, richReal("5,5")}, {"draw", 20, 0, "AB"}},
        {{"real number with an exponent", &kRich, richReal("1e1")}, {"draw", 20, 0, "AB"}},
        {{"real number negative with a positive range", &kRich, richReal("-1")},
         {"draw", 20, 0, "AB"}},
        {{"whole number at its lower bound", &kRich, richWhole("-5")}, {"draw", 20, 0, "AB"}},
        {{"whole number at its upper bound", &kRich, richWhole("50")}, {"draw", 20, 0, "AB"}},
        {{"whole number with a plus", &kRich, richWhole("+7")}, {"draw", 20, 0, "AB"}},
        {{"whole number above its range", &kRich, richWhole("51")}, {"draw", 20, 0, "AB"}},
        {{"whole number below its range", &kRich, richWhole("-6")}, {"draw", 20, 0, "AB"}},
        {{"whole number with a point", &kRich, richWhole("1.5")}, {"draw", 20, 0, "AB"}},
        {{"whole number of letters", &kRich, richWhole("ab")}, {"draw", 20, 0, "AB"}},
        {{"signed real number at its lower bound", &kSigned, signedReal("-10")}, {"draw", 1, 0, ""}},
        {{"signed real number below its range", &kSigned, signedReal("-11")}, {"draw", 1, 0, ""}},
        {{"signed real number above its range", &kSigned, signedReal("10.5")}, {"draw", 1, 0, ""}},
        {{"the rule's own bound: 40 strokes", &kBounded, rich({1, 0, 0}, "AB", "10.00", "40")},
         {"draw", 20, 0, "AB"}},
        // The bytes behind the layout are nobody's: the dialog neither reads nor writes them.
        {{"a tail that is not zero", &kRich, [] {
              Bytes r = richWhole("7");
              r[31] = 0x5A;
              return r;
          }()},
         {"draw", 20, 0, "AB"}},
    };
    // clang-format on
    for (const Drawn& c : cases) {
        SCOPED_TRACE(c.stored.what);
        calls().clear();
        obj_->Reset();
        readStored(*c.stored.row, 0x2, c.stored.record);
        EXPECT_TRUE(pass(*c.stored.row, orvw::kModeRedraw));
        EXPECT_EQ(obj_->m_errorId, 0u);
        EXPECT_EQ(calls(), std::vector<Call>{c.call});
        EXPECT_EQ(heldRecord(), c.stored.record);
    }
    EXPECT_TRUE(boxesSeen().empty());
}

TEST_F(StoredRecordTest, AnEditOpensTheDialogWithTheStoredValuesAndThePersonsChoiceIsStored) {
    // The parameter dialog shows the words and texts as stored; its validator asks for a number
    // within the range before OK is taken.
    readStored(kRich, 0x2, rich({0, 2, 0}, "AB", "100", "51"));
    person_->dialog(
        {act::ok(), act::edit(9921, "99"), act::ok(), act::edit(9922, "50"), act::ok()});
    ASSERT_TRUE(pass(kRich, orvw::kModeEdit));
    EXPECT_EQ(checkedIn(0, 9971), 0);
    EXPECT_EQ(checkedIn(0, 9972), 2);
    EXPECT_EQ(textIn(0, 9921), "100");
    EXPECT_EQ(textIn(0, 9922), "51");
    EXPECT_EQ(boxesSeen().size(), 2u) << "the two numbers out of their ranges";
    EXPECT_EQ(heldRecord(), rich({0, 2, 0}, "AB", "99", "50"));

    // A chooser shows no choice: a stored answer without a button is replaced by the one the
    // person presses.
    calls().clear();
    obj_->Reset();
    readStored(kChooser, 0x2, word(99));
    person_->dialog(act::press(9902));
    ASSERT_TRUE(pass(kChooser, orvw::kModeEdit));
    const auto views = person_->askedOf<plat::user::DialogView>();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().templateId, kChooserDialog);
    EXPECT_EQ(heldRecord(), word(2));
    EXPECT_EQ(calls(), (std::vector<Call>{{"setpf", 0, 2, ""}, {"draw", 10, 7, ""}}));
}

}  // namespace
}  // namespace enginetest
