// Every mode of the creator protocol (slide, new symbol, redraw, edit) for one row of each
// form, run through real passes of the current symbol object: what the row calls (drawing,
// rules, dialogs), what the host received, and what the object holds afterwards (record, flags
// word). Cancelling a dialog places nothing and shows nothing.
#include <gtest/gtest.h>

#include "dialogs/value_history.h"
#include "engine_fixture.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "records.h"
#include "test_rows.h"
#include "text/cp1251.h"
#include "user/actions.h"

namespace enginetest {
namespace {

namespace act = plat::user::act;
using Lines = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kCancelled = static_cast<std::uint32_t>(-1);

// The test drawing of (subtype, variant) as the host holds it inside the symbol's macro, with
// its two pins when the pass made hot points (not in a slide).
Lines drawnAs(int subtype, int variant, bool pins) {
    Lines l{"macro 1", "  seg 0 0 10 0 s1", "  seg 10 0 10 " + std::to_string(variant) + " s2"};
    for (int i = 0; i < subtype; ++i)
        l.push_back("  seg " + std::to_string(i) + " -1 " + std::to_string(i) + " -2 s4");
    if (pins) {
        l.push_back("  point 0 0 s0 l250 hp 1 1 \"\" \"\" \"\"");
        l.push_back("  point 10 0 s0 l250 hp 2 1 \"\" \"\" \"\"");
    }
    return l;
}

Call draw(int subtype, std::uint32_t variant, std::string text = {}) {
    return {"draw", subtype, variant, std::move(text)};
}
Call setpf(std::uint32_t value) {
    return {"setpf", 0, value, ""};
}

// ---- the form without record

TEST_F(EngineTest, ARowWithoutRecordDrawsFirstAndDrawsTheSamePictureInEveryMode) {
    // The slide: the picture, no hot points, no block.
    slide(kPlain);
    EXPECT_EQ(calls(), std::vector<Call>{draw(3, 2)});
    EXPECT_EQ(drawing(), drawnAs(3, 2, false));
    EXPECT_EQ(obj_->m_pBlock, nullptr);
    EXPECT_EQ(obj_->m_errorId, 0u);

    // A new symbol takes the row's flags word and hands back a block without record.
    calls().clear();
    obj_->Reset();
    obj_->m_flags = 0x777;
    ASSERT_TRUE(pass(kPlain, orvw::kModeCreate));
    EXPECT_EQ(calls(), std::vector<Call>{draw(3, 2)});
    EXPECT_EQ(drawing(), drawnAs(3, 2, true));
    EXPECT_EQ(obj_->m_flags, 0x1u);
    ASSERT_NE(obj_->m_pBlock, nullptr);
    EXPECT_EQ(obj_->m_nBlockSize, 12u);
    EXPECT_EQ(obj_->m_nDataSize, 0u);

    // A redraw and an edit with the dialog both draw the same and keep the stored flags word;
    // no dialog opens.
    for (const std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
        SCOPED_TRACE(mode);
        calls().clear();
        obj_->Reset();
        readStored(kPlain, 0x5, {});
        ASSERT_TRUE(pass(kPlain, mode));
        EXPECT_EQ(calls(), std::vector<Call>{draw(3, 2)});
        EXPECT_EQ(drawing(), drawnAs(3, 2, true));
        EXPECT_EQ(obj_->m_flags, 0x5u);
        EXPECT_EQ(obj_->m_nBlockSize, 12u);
        EXPECT_EQ(obj_->m_nDataSize, 0u);
    }
    EXPECT_TRUE(dialogsSeen().empty());
    EXPECT_TRUE(boxesSeen().empty());
}

// ---- the variant chooser

TEST_F(EngineTest, AChooserDrawsItsFirstVariantAsItsSlideWithoutAskingAnything) {
    slide(kChooser);
    EXPECT_EQ(calls(), std::vector<Call>{draw(10, 6)});  // button 1 plus the offset 5
    EXPECT_EQ(drawing(), drawnAs(10, 6, false));
    EXPECT_EQ(obj_->m_pBlock, nullptr);

    // A slide of its own is drawn as the row gives it.
    calls().clear();
    obj_->Reset();
    slide(kChooserOwnSlide);
    EXPECT_EQ(calls(), std::vector<Call>{draw(7, 1)});
    EXPECT_EQ(obj_->m_pBlock, nullptr);
    EXPECT_TRUE(dialogsSeen().empty());
}

TEST_F(EngineTest, ANewChooserSymbolStoresThePressedButtonAndFollowsItWithItsFlagsRule) {
    person_->dialog(act::press(9902));
    obj_->m_flags = 0x777;
    ASSERT_TRUE(pass(kChooser, orvw::kModeCreate));
    EXPECT_EQ(dialogsSeen(), std::vector<int>{kChooserDialog});
    // The rule runs after the dialog and before the drawing.
    EXPECT_EQ(calls(), (std::vector<Call>{setpf(2), draw(10, 7)}));
    EXPECT_EQ(drawing(), drawnAs(10, 7, true));
    EXPECT_EQ(heldRecord(), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(obj_->m_flags, 0x18002u);

    // A declared record larger than the answer keeps the rest zero.
    calls().clear();
    obj_->Reset();
    obj_->ReleaseBlock();  // a new symbol holds no record yet
    person_->dialog(act::press(9903));
    ASSERT_TRUE(pass(kChooserOwnSlide, orvw::kModeCreate));
    EXPECT_EQ(calls(), std::vector<Call>{draw(10, 3)});
    EXPECT_EQ(heldRecord(), (Bytes{3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(obj_->m_flags, 0x2u);
}

TEST_F(EngineTest, AChooserRedrawsFromTheStoredAnswerWithoutItsRuleAndEditsWithANewOne) {
    // Redraw: no dialog, no rule; the flags word stays as stored, whatever the rule would say.
    readStored(kChooser, 0x2, {3, 0, 0, 0});
    ASSERT_TRUE(pass(kChooser, orvw::kModeRedraw));
    EXPECT_EQ(calls(), std::vector<Call>{draw(10, 8)});
    EXPECT_EQ(drawing(), drawnAs(10, 8, true));
    EXPECT_EQ(heldRecord(), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(obj_->m_flags, 0x2u);
    EXPECT_TRUE(dialogsSeen().empty());

    // Edit: the chooser's answer replaces the stored one and the rule follows it.
    calls().clear();
    obj_->Reset();
    readStored(kChooser, 0x18002, {3, 0, 0, 0});
    person_->dialog(act::press(9901));
    ASSERT_TRUE(pass(kChooser, orvw::kModeEdit));
    EXPECT_EQ(dialogsSeen(), std::vector<int>{kChooserDialog});
    EXPECT_EQ(calls(), (std::vector<Call>{setpf(1), draw(10, 6)}));
    EXPECT_EQ(heldRecord(), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(obj_->m_flags, 0x2u);
}

TEST_F(EngineTest, ARedrawKeepsTheFlagsBitsThatTheRuleSetAtCreation) {
    person_->dialog(act::press(9902));
    ASSERT_TRUE(pass(kChooser, orvw::kModeCreate));
    ASSERT_EQ(obj_->m_flags, 0x18002u);
    const std::uint32_t flags = obj_->m_flags;
    const Bytes record = heldRecord();

    // The placed symbol's block as the document keeps it, read back and redrawn.
    calls().clear();
    obj_->Reset();
    readStored(kChooser, flags, record);
    ASSERT_TRUE(pass(kChooser, orvw::kModeRedraw));
    EXPECT_EQ(obj_->m_flags, 0x18002u);
    EXPECT_EQ(calls(), std::vector<Call>{draw(10, 7)});
    EXPECT_EQ(heldRecord(), record);
}

// ---- cancelled dialogs: nothing is placed, nothing shown, the placed symbol stays as it was

struct CancelCase {
    const char* what;
    const CreatorRow* row;
    plat::user::DialogAction cancel;
};

TEST_F(EngineTest, CancellingTheDialogOfANewSymbolPlacesNothingAndShowsNothing) {
    const CancelCase cases[] = {
        {"chooser cancelled", &kChooser, act::press(2)},
        {"chooser closed", &kChooser, act::cancel()},
        {"parameter dialog 10504", &kFunction, act::press(2)},
        {"parameter dialog 19902", &kRich, act::cancel()},
        {"drawn elsewhere", &kElsewhere, act::press(2)},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.what);
        calls().clear();
        obj_->Reset();
        obj_->ReleaseBlock();
        const std::size_t viewsBefore = person_->askedOf<plat::user::DialogView>().size();
        person_->dialog(c.cancel);
        EXPECT_FALSE(pass(*c.row, orvw::kModeCreate));
        EXPECT_EQ(obj_->m_errorId, kCancelled);
        EXPECT_TRUE(calls().empty()) << "no rule ran, nothing was drawn";
        EXPECT_EQ(obj_->m_refGroup, 0u);
        EXPECT_EQ(obj_->m_refMacro, 0u);
        EXPECT_EQ(obj_->m_pBlock, nullptr) << "no record handed back";
        EXPECT_EQ(documentObjects(), 0);
        const auto views = person_->askedOf<plat::user::DialogView>();
        ASSERT_EQ(views.size(), viewsBefore + 1) << "its dialog opened once";
        EXPECT_EQ(views.back().templateId, c.row->dialogId);
    }
    EXPECT_TRUE(boxesSeen().empty());
}

TEST_F(EngineTest, CancellingTheDialogOfAnEditKeepsThePlacedSymbolsRecordAndFlags) {
    struct EditCase {
        const char* what;
        const CreatorRow* row;
        Bytes stored;
    };
    // clang-format off
    const EditCase cases[] = {
        {"chooser", &kChooser, {3, 0, 0, 0}},
        {"parameter dialog 10504", &kFunction, recordOf({}, {{"abc", 6}}, 1)},
        {"parameter dialog 19902", &kRich, recordOf({0, 1, 1}, {{"x", 6}, {"2.5", 5}, {"-5", 3}}, 3)},
    };
    // clang-format on
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        calls().clear();
        obj_->Reset();
        const int before = documentObjects();
        readStored(*c.row, 0x18002, c.stored);
        person_->dialog(act::cancel());
        EXPECT_FALSE(pass(*c.row, orvw::kModeEdit));
        EXPECT_EQ(obj_->m_errorId, kCancelled);
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(heldRecord(), c.stored);
        EXPECT_EQ(obj_->m_flags, 0x18002u);
        EXPECT_EQ(documentObjects(), before + 1) << "only the placed symbol";
    }
    EXPECT_TRUE(boxesSeen().empty());
}

// ---- the parameter dialog: the library's own dialog 10504

TEST_F(EngineTest, AParameterRowOnDialog10504RunsEveryMode) {
    // Slide: the defaults (an empty text), no dialog.
    slide(kFunction);
    EXPECT_EQ(calls(), std::vector<Call>{draw(9, 0, "")});
    EXPECT_EQ(obj_->m_pBlock, nullptr);
    EXPECT_TRUE(dialogsSeen().empty());

    // New: the dialog opens with the empty default; the typed text is the record's, drawn and
    // remembered in the edit's value history.
    calls().clear();
    obj_->Reset();
    person_->dialog({act::edit(9920, "f(x)"), act::ok()});
    ASSERT_TRUE(pass(kFunction, orvw::kModeCreate));
    EXPECT_EQ(dialogsSeen(), std::vector<int>{10504});
    EXPECT_EQ(textIn(0, 9920), "");
    EXPECT_EQ(calls(), std::vector<Call>{draw(9, 0, "f(x)")});
    EXPECT_EQ(drawing(), drawnAs(9, 0, true));
    EXPECT_EQ(heldRecord(), recordOf({}, {{"f(x)", 6}}, 1));
    EXPECT_EQ(obj_->m_flags, 0x2u);
    const auto history = orvw::ReadValueHistory(orvw::ValueHistoryPath(10504, 0));
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back(), "f(x)");

    // Redraw: the stored text, no dialog.
    calls().clear();
    obj_->Reset();
    const std::size_t dialogsBefore = person_->askedOf<plat::user::DialogView>().size();
    readStored(kFunction, 0x2, recordOf({}, {{"abcdef", 6}}, 1));
    ASSERT_TRUE(pass(kFunction, orvw::kModeRedraw));
    EXPECT_EQ(calls(), std::vector<Call>{draw(9, 0, "abcdef")});
    EXPECT_EQ(person_->askedOf<plat::user::DialogView>().size(), dialogsBefore);

    // Edit: the dialog opens with the stored text and its OK keeps it.
    calls().clear();
    obj_->Reset();
    readStored(kFunction, 0x2, recordOf({}, {{"abc", 6}}, 1));
    person_->dialog(act::ok());
    ASSERT_TRUE(pass(kFunction, orvw::kModeEdit));
    EXPECT_EQ(textIn(dialogsBefore, 9920), "abc");
    EXPECT_EQ(calls(), std::vector<Call>{draw(9, 0, "abc")});
    EXPECT_EQ(heldRecord(), recordOf({}, {{"abc", 6}}, 1));
    EXPECT_TRUE(boxesSeen().empty());
}

// ---- the parameter dialog: radios, a check box and validated edits (test dialog 19902)

TEST_F(EngineTest, AParameterRowDrawsItsSlideFromTheDefaults) {
    slide(kRich);
    EXPECT_EQ(calls(), std::vector<Call>{draw(20, 0, "AB")});
    EXPECT_EQ(obj_->m_pBlock, nullptr);
    EXPECT_TRUE(dialogsSeen().empty());
}

TEST_F(EngineTest, ANewParameterSymbolOpensWithTheDefaultsAndStoresTheDialogsValues) {
    person_->dialog({act::radio(9972), act::check(9951, 1), act::edit(9921, "22.5"), act::ok()});
    ASSERT_TRUE(pass(kRich, orvw::kModeCreate));
    ASSERT_EQ(dialogsSeen(), std::vector<int>{kParameterDialog});
    // What the dialog showed: the defaults of the row.
    EXPECT_EQ(checkedIn(0, 9971), 1);
    EXPECT_EQ(checkedIn(0, 9972), 0);
    EXPECT_EQ(checkedIn(0, 9951), 0);
    EXPECT_EQ(textIn(0, 9920), "AB");
    EXPECT_EQ(textIn(0, 9921), "10.00");
    EXPECT_EQ(textIn(0, 9922), "7");
    // What it stored, in the transfer layout with the declared tail zero; the radio that is
    // on (the second, from 0: 1) is the variant, the check box the rule's bit.
    EXPECT_EQ(heldRecord(), recordOf({0, 1, 1}, {{"AB", 6}, {"22.5", 5}, {"7", 3}}, 3));
    EXPECT_EQ(calls(), (std::vector<Call>{setpf(1), draw(20, 1, "AB")}));
    EXPECT_EQ(drawing(), drawnAs(20, 1, true));
    EXPECT_EQ(obj_->m_flags, 0x4002u);
    // The free text's value history got the confirmed text; the numbers have none.
    EXPECT_EQ(plat::fs::readFile(orvw::ValueHistoryPath(kParameterDialog, 0)).value_or(""), "AB");
    EXPECT_FALSE(plat::fs::readFile(orvw::ValueHistoryPath(kParameterDialog, 1)).has_value());
}

TEST_F(EngineTest, TheDialogsValidatorsNameTheQuantityFromTheStringTableInAtMost31Characters) {
    person_->dialog({act::edit(9921, "150"), act::ok(), act::edit(9921, "15"),
                     act::edit(9922, "51"), act::ok(), act::edit(9922, "-5"), act::ok()});
    ASSERT_TRUE(pass(kRich, orvw::kModeCreate));
    const auto boxes = boxesSeen();
    ASSERT_EQ(boxes.size(), 2u);
    const std::string longName = res2(kLongNameId);
    ASSERT_GT(longName.size(), 31u);
    EXPECT_NE(boxes[0].find(longName.substr(0, 31) + "\n"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("0.500"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("99.500"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find(res2(kTurnsNameId)), std::string::npos) << boxes[1];
    EXPECT_NE(boxes[1].find("-5"), std::string::npos) << boxes[1];
    EXPECT_NE(boxes[1].find("50"), std::string::npos) << boxes[1];
    EXPECT_EQ(heldRecord(), recordOf({1, 0, 0}, {{"AB", 6}, {"15", 5}, {"-5", 3}}, 3));
}

TEST_F(EngineTest, AParameterSymbolRedrawsFromItsStoredRecordAndEditsWithItsStoredValues) {
    const Bytes stored = recordOf({0, 1, 1}, {{"xyz", 6}, {"2.5", 5}, {"-5", 3}}, 3);
    readStored(kRich, 0x2, stored);
    ASSERT_TRUE(pass(kRich, orvw::kModeRedraw));
    // No dialog and no rule: the stored flags word stays without the bit the check box asks.
    EXPECT_EQ(calls(), std::vector<Call>{draw(20, 1, "xyz")});
    EXPECT_EQ(obj_->m_flags, 0x2u);
    EXPECT_EQ(heldRecord(), stored);
    EXPECT_TRUE(dialogsSeen().empty());

    calls().clear();
    obj_->Reset();
    readStored(kRich, 0x2, stored);
    person_->dialog({act::radio(9971), act::check(9951, 0), act::ok()});
    ASSERT_TRUE(pass(kRich, orvw::kModeEdit));
    EXPECT_EQ(checkedIn(0, 9971), 0);
    EXPECT_EQ(checkedIn(0, 9972), 1);
    EXPECT_EQ(checkedIn(0, 9951), 1);
    EXPECT_EQ(textIn(0, 9920), "xyz");
    EXPECT_EQ(textIn(0, 9921), "2.5");
    EXPECT_EQ(textIn(0, 9922), "-5");
    EXPECT_EQ(calls(), (std::vector<Call>{setpf(0), draw(20, 0, "xyz")}));
    EXPECT_EQ(heldRecord(), recordOf({1, 0, 0}, {{"xyz", 6}, {"2.5", 5}, {"-5", 3}}, 3));
    EXPECT_EQ(obj_->m_flags, 0x2u);
}

TEST_F(EngineTest, AnOwnDrawingRuleTakesThePlaceOfTheDrawingCallInEveryMode) {
    slide(kCustom);
    EXPECT_EQ(calls(), (std::vector<Call>{{"custom", 0, 0, "10.00"}}));

    calls().clear();
    obj_->Reset();
    person_->dialog({act::radio(9972), act::edit(9921, "3"), act::ok()});
    ASSERT_TRUE(pass(kCustom, orvw::kModeCreate));
    EXPECT_EQ(calls(), (std::vector<Call>{{"custom", 0, 1, "3"}}));
    EXPECT_EQ(drawing(),
              (Lines{"macro 1", "  circle 0 0 2 s1", "  point 0 0 s0 l250 hp 0 3 \"\" \"\" \"\""}));

    calls().clear();
    obj_->Reset();
    readStored(kCustom, 0x2, recordOf({1, 0, 0}, {{"", 6}, {"4", 5}, {"0", 3}}, 3));
    ASSERT_TRUE(pass(kCustom, orvw::kModeRedraw));
    EXPECT_EQ(calls(), (std::vector<Call>{{"custom", 0, 0, "4"}}));
}

// ---- drawn elsewhere: the record only

TEST_F(EngineTest, ARowDrawnElsewhereDrawsOnlyItsSlideAndHandsBackItsRecord) {
    slide(kElsewhere);
    EXPECT_EQ(calls(), std::vector<Call>{draw(1, 9)});

    for (const std::uint32_t mode : {orvw::kModeCreate, orvw::kModeRedraw, orvw::kModeEdit}) {
        SCOPED_TRACE(mode);
        calls().clear();
        obj_->Reset();
        if (mode != orvw::kModeCreate) readStored(kElsewhere, 0x2, {1, 0, 0, 0});
        if (mode != orvw::kModeRedraw) person_->dialog(act::press(9902));
        ASSERT_TRUE(pass(kElsewhere, mode));
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(drawing(), Lines{"macro 1"});
        EXPECT_EQ(heldRecord(),
                  (Bytes{static_cast<std::uint8_t>(mode == orvw::kModeRedraw ? 1 : 2), 0, 0, 0}));
    }
}

}  // namespace
}  // namespace enginetest
