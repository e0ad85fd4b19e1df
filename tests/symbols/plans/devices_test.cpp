// The switch, the changeover switch, the socket outlets and the electrical device placed through
// their dialogs: what each choice draws, stores and sets in the flags word, the options their
// dialogs grey out while they run, and the electrical device's chooser.
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/plans/plans_fixture.h"
#include "user/actions.h"

namespace planstest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;
using plat::user::DialogAction;

// One way through an element's dialog and its expected result. The create test queues the steps,
// adds the OK itself, and then compares the stored record, the flags word and the drawn lines with
// this row.
struct Choice {
    const char* what;
    std::vector<DialogAction> steps;  // before OK
    // The stored record as u32 words, in the order of the control ids: word i answers radio 9971 +
    // i, and the last word answers the check box 9951. For the switch, radios 9972, 9979 and 9981
    // with the box checked set words 1, 8, 10 and 12 of 13. Within a radio group exactly one word
    // is 1.
    std::vector<std::uint32_t> record;
    // Name of the expected drawing in the "plans" catalogue, shared with the cases of the drawing
    // test, so renaming one there breaks the lookup here.
    const char* drawing;
    // The whole flags word after a create pass. For the switch and the changeover switch it
    // follows the cursor choice: 0x18002 for the first radio, 0x18802 for right, 0x18202 for
    // below. The sockets and the blocks have no such choice and keep 0x18402.
    std::uint32_t flags;
};

// A catalogue element with its dialog. The order of the table does not matter to the tests, but
// every element needs at least one choice, because choices[0] is read without a check.
struct Element {
    std::int32_t id;
    std::int32_t dialogId;
    const char* caption;
    // The slide is listed apart from the default drawing because the two can differ: the switch
    // has "switch-slide" for its slide but draws "switch-general" on OK.
    const char* slide;
    // The word count of the first choice also gives the record size the creator row must declare:
    // 13 words for the switch make 52 bytes.
    std::vector<Choice> choices;  // the first: OK on the defaults
};

// clang-format off
const std::vector<Element> kElements = {
    {3704, 12003, "Выключатель", "switch-slide", {
        {"defaults", {}, {1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0}, "switch-general", 0x18002},
        {"one pole, triple, cursor right, concealed",
         {act::radio(9972), act::radio(9979), act::radio(9981), act::check(9951, 1)},
         {0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1}, "switch-1-pole-triple-right-concealed", 0x18802},
        {"one pole, double",
         {act::radio(9972), act::radio(9978)},
         {0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0}, "switch-1-pole-double-left", 0x18002},
        // The count radios keep their state while greyed: two poles draw one stroke.
        {"two poles with triple kept, IP44, cursor below",
         {act::radio(9972), act::radio(9979), act::radio(9973), act::radio(9976), act::radio(9982)},
         {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0}, "switch-2-poles-protected-below", 0x18202},
        {"three poles, concealed",
         {act::radio(9974), act::check(9951, 1)},
         {0, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 1}, "switch-3-poles-concealed", 0x18002},
        // The general symbol with the concealed box set before: drawn without ticks.
        {"general symbol with concealed kept",
         {act::radio(9972), act::check(9951, 1), act::radio(9971)},
         {1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1}, "switch-general", 0x18002},
    }},
    {3705, 12004, "Пеключатель", "changeover-1-pole", {
        {"defaults", {}, {1, 0, 0, 1, 0, 1, 0, 0, 0}, "changeover-1-pole", 0x18002},
        {"three poles", {act::radio(9973)}, {0, 0, 1, 1, 0, 1, 0, 0, 0}, "changeover-3-poles",
         0x18002},
        {"two poles, IP44, cursor right, concealed",
         {act::radio(9972), act::radio(9975), act::radio(9977), act::check(9951, 1)},
         {0, 1, 0, 0, 1, 0, 1, 0, 1}, "changeover-2-poles-protected-right-concealed", 0x18802},
        {"three poles, cursor below, concealed",
         {act::radio(9973), act::radio(9978), act::check(9951, 1)},
         {0, 0, 1, 1, 0, 0, 0, 1, 1}, "changeover-3-poles-below-concealed", 0x18202},
    }},
    {3706, 12005, "Штепсельная розетка", "socket-general", {
        {"defaults", {}, {1, 0, 0, 0, 0, 1, 0, 0}, "socket-general", 0x18402},
        {"one pole", {act::radio(9972)}, {0, 1, 0, 0, 0, 1, 0, 0}, "socket-1-pole", 0x18402},
        {"one pole, concealed", {act::radio(9972), act::check(9951, 1)},
         {0, 1, 0, 0, 0, 1, 0, 1}, "socket-1-pole-concealed", 0x18402},
        {"two poles doubled, IP44", {act::radio(9973), act::radio(9977)},
         {0, 0, 1, 0, 0, 0, 1, 0}, "socket-2-poles-double-protected", 0x18402},
        {"two poles with protective contact, concealed", {act::radio(9974), act::check(9951, 1)},
         {0, 0, 0, 1, 0, 1, 0, 1}, "socket-2-poles-pe-concealed", 0x18402},
        // IP44 with the concealed box set before: filled, without the concealed mark.
        {"three poles with protective contact, IP44, concealed kept",
         {act::radio(9975), act::check(9951, 1), act::radio(9977)},
         {0, 0, 0, 0, 1, 0, 1, 1}, "socket-3-poles-pe-protected", 0x18402},
        // The general symbol is never filled nor marked concealed, whatever the record holds.
        {"general symbol with IP44 and concealed kept",
         {act::radio(9972), act::check(9951, 1), act::radio(9977), act::radio(9971)},
         {1, 0, 0, 0, 0, 0, 1, 1}, "socket-general", 0x18402},
    }},
    {3707, 12006, "Блок с выключателем", "block-1-switch", {
        {"defaults", {}, {1, 0, 0, 0}, "block-1-switch", 0x18402},
        {"two switches", {act::radio(9972)}, {0, 1, 0, 0}, "block-2-switches", 0x18402},
        {"three switches, concealed", {act::radio(9973), act::check(9951, 1)}, {0, 0, 1, 1},
         "block-3-switches-concealed", 0x18402},
    }},
};

// Button captions in id order: entry b belongs to control 9901 + b, and pressing that button
// stores device number b + 1. The chooser test below counts its devices to 11 by hand, so a new
// button needs a change there as well.
const std::vector<const char*> kDeviceButtons = {
    "Общее обозначение", "С электродвигателем", "С многодвигательным приводом", "С генератором",
    "Двигатель - генератор", "С одним трансформатором", "С несколькими трансформаторами",
    "Установка конденсаторная", "Установка преобразовательная", "Батарея аккумуляторная",
    "Устройство электронагревательное"};
// clang-format on

using Devices = PlanCreatorTest;

TEST_F(Devices, EveryElementHasASoundRowItsDialogAndItsSlide) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        // A null result means the row is sound; otherwise it is the text of the problem. Streaming
        // it below is harmless for a sound row, since the message is evaluated just when the
        // expectation fails.
        const char* problem = orvw2::CreatorRowProblem(*row);
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->recordSize, 4 * e.choices[0].record.size());
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", e.dialogId);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, cp(e.caption));
        nextRow();
        bool ok = false;
        EXPECT_EQ(joinLines(pass(e.id, orvw::kModeSlide, &ok)), joinLines(expectedLines(e.slide)));
        ASSERT_TRUE(ok);
    }
    // Checked once after the loop: a slide pass of any of the four elements that asked the person
    // something would show up here.
    EXPECT_TRUE(dialogsSeen().empty());
}

// Each choice goes through create and then redraw on the same object. The redraw gets no dialog
// actions, so equal lines show that the stored record alone is enough to reproduce the drawing.
TEST_F(Devices, EachChoiceIsDrawnStoredFlaggedAndDrawnAgain) {
    for (const Element& e : kElements) {
        for (const Choice& c : e.choices) {
            SCOPED_TRACE(testing::Message() << e.id << " " << c.what);
            nextRow();
            // Cleared so that the flags compared below come from this pass and not from the choice
            // before it.
            obj_->m_flags = 0;
            // The answers have to be queued before the pass, because the dialog runs inside it.
            for (const auto& s : c.steps) person_->dialog(s);
            person_->dialog(act::ok());
            bool ok = false;
            const auto lines = pass(e.id, orvw::kModeCreate, &ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(person_->pending(), 0u) << "every step was taken";
            EXPECT_EQ(record(), words(c.record));
            EXPECT_EQ(obj_->m_flags, c.flags);
            EXPECT_EQ(joinLines(lines), joinLines(expectedLines(c.drawing)));
            // Fatal on purpose: back() on an empty list is undefined.
            ASSERT_FALSE(dialogsSeen().empty());
            EXPECT_EQ(dialogsSeen().back().templateId, e.dialogId);
            EXPECT_EQ(joinLines(pass(e.id, orvw::kModeRedraw, &ok)), joinLines(lines));
            ASSERT_TRUE(ok);
        }
    }
}

// An edit opens the dialog on the stored choice; a cancel leaves the placed symbol as it was.
TEST_F(Devices, AnEditStartsFromTheStoredRecordAndACancelKeepsIt) {
    // The changeover switch is first placed with three poles, which gives the record {0, 0, 1, 1,
    // 0, 1, 0, 0, 0}.
    nextRow();
    person_->dialog({act::radio(9973), act::ok()});
    bool ok = false;
    pass(3705, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    // The edit touches the cursor alone. Had the dialog opened on its defaults, the record would
    // come back with word 0 set for one pole instead of word 2.
    person_->dialog(act::radio(9977));
    person_->dialog(act::ok());
    EXPECT_FALSE(pass(3705, orvw::kModeEdit, &ok).empty());
    ASSERT_TRUE(ok);
    // Compared with the created record, the 1 has moved from word 5 to word 6 (radio 9977) and the
    // pole word is unchanged.
    EXPECT_EQ(record(), words({0, 0, 1, 1, 0, 0, 1, 0, 0}));
    // The bit 0x800 belongs to the cursor on the right, so an edit has to bring the flags in line
    // with the new choice too.
    EXPECT_EQ(obj_->m_flags, 0x18802u);
    person_->dialog(act::cancel());
    pass(3705, orvw::kModeEdit, &ok);
    // ok was true after the edit, so false here is the answer of the cancelled pass. The error id
    // -1 tells a cancel from a wrong record, which reports kErrorWrongRecord.
    EXPECT_FALSE(ok);
    EXPECT_EQ(obj_->m_errorId, -1);
    EXPECT_EQ(record(), words({0, 0, 1, 1, 0, 0, 1, 0, 0}));
}

// The enabled state of `id` in a dialog view.
bool enabledIn(const plat::user::DialogView& view, int id) {
    for (const auto& c : view.controls)
        if (c.id == id) return c.enabled;
    // The failure is recorded as well as returning false, since a missing control would otherwise
    // pass wherever a greyed one is expected.
    ADD_FAILURE() << "no control " << id;
    return false;
}

// A view is kept for each step as the dialog stood before it, so the effect of step i is seen in
// view i + 1. The cancel is queued as a step to show the state after the last radio.
TEST_F(Devices, TheSwitchDialogGreysTheCountAndTheInstallationByItsType) {
    nextRow();
    person_->dialog({act::radio(9972), act::radio(9973), act::radio(9971), act::cancel()});
    pass(3704, orvw::kModeCreate);
    const auto views = dialogsSeen();
    // Fatal, because the views index the arrays of four below.
    ASSERT_EQ(views.size(), 4u);
    // The type before each step: general, one pole, two poles, general.
    const bool countOn[] = {false, true, false, false};
    // The installation stays available for two poles, where the count is already greyed; the
    // general symbol greys both.
    const bool installOn[] = {false, true, true, false};
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        // 9933 is greyed together with the count radios 9977 to 9979, and 9934 below together with
        // the concealed box 9951.
        for (int id : {9933, 9977, 9978, 9979})
            EXPECT_EQ(enabledIn(views[i], id), countOn[i]) << id;
        for (int id : {9934, 9951}) EXPECT_EQ(enabledIn(views[i], id), installOn[i]) << id;
        // The first protection radio and the first cursor radio stay enabled whatever the type.
        EXPECT_TRUE(enabledIn(views[i], 9975));
        EXPECT_TRUE(enabledIn(views[i], 9980));
    }
}

// Two rules meet here: the protection needs a type other than the general symbol, and the
// installation needs that and IP20 as well. Choosing IP44 greys the installation in view 2, and
// going back to IP20 frees it in view 3.
TEST_F(Devices, TheSocketDialogGreysTheProtectionAndTheInstallationByTypeAndProtection) {
    nextRow();
    person_->dialog(
        {act::radio(9972), act::radio(9977), act::radio(9976), act::radio(9971), act::cancel()});
    pass(3706, orvw::kModeCreate);
    const auto views = dialogsSeen();
    ASSERT_EQ(views.size(), 5u);
    // Before each step: general; one pole; one pole IP44; one pole IP20; general.
    const bool protectionOn[] = {false, true, true, true, false};
    const bool installOn[] = {false, true, false, true, false};
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        for (int id : {9933, 9976, 9977}) EXPECT_EQ(enabledIn(views[i], id), protectionOn[i]) << id;
        for (int id : {9934, 9951}) EXPECT_EQ(enabledIn(views[i], id), installOn[i]) << id;
    }
}

// Unlike the other elements, the device is chosen by pressing a button, which ends the dialog
// without an OK. The record is a single u32 holding the device number.
TEST_F(Devices, TheDeviceChooserDrawsEachVariant) {
    const orvw2::CreatorRow* row = orvw2::CreatorRowOf(3716);
    ASSERT_NE(row, nullptr);
    const char* problem = orvw2::CreatorRowProblem(*row);
    EXPECT_EQ(problem, nullptr) << problem;
    EXPECT_EQ(row->flags, 0x18002u);
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", 12015);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp("Устройство электротехническое"));
    for (std::size_t b = 0; b < kDeviceButtons.size(); ++b) {
        const plat::res::ControlTemplate* button = t->control(9901 + static_cast<int>(b));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text, cp(kDeviceButtons[b]));
    }
    nextRow();
    bool ok = false;
    EXPECT_EQ(joinLines(pass(3716, orvw::kModeSlide, &ok)), joinLines(expectedLines("device-1")));
    // Device b is button 9900 + b, so button 9911 stores 11 and draws "device-11".
    for (std::uint32_t b = 1; b <= 11; ++b) {
        SCOPED_TRACE(b);
        nextRow();
        person_->dialog(act::press(9900 + static_cast<int>(b)));
        const auto lines = pass(3716, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(record(), word(b));
        EXPECT_EQ(obj_->m_flags, 0x18002u);
        EXPECT_EQ(joinLines(lines), joinLines(expectedLines("device-" + std::to_string(b))));
        EXPECT_EQ(joinLines(pass(3716, orvw::kModeRedraw, &ok)), joinLines(lines));
    }
}

// A stored record of another size is a wrong record; a word other than 0 or 1 is drawn as set,
// and a device number no button gives draws the box alone.
TEST_F(Devices, AStoredRecordOfAnotherSizeIsAWrongRecordAndAnyWordIsDrawn) {
    // Records loaded straight into the object, without a dialog. The unsound ones are one word
    // short: 12 words for the switch, which needs 13, and 7 for the socket, which needs 8.
    const struct {
        std::int32_t id;
        std::vector<std::uint8_t> record;
        bool sound;
    } cases[] = {
        {3704, words({0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1}), true},
        {3704, words({0, 2, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1}), true},
        {3704, words({1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0}), false},
        {3706, words({1, 0, 0, 0, 0, 1, 0}), false},
        {3707, words({0, 0, 1, 1}), true},
        {3716, word(11), true},
        {3716, word(12), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        nextRow();
        GR_InitDataOrvwObjGR(c.record.data(), static_cast<std::uint32_t>(c.record.size()));
        // Starts as the opposite of the expected answer, so a pass that left ok untouched would
        // fail the check.
        bool ok = !c.sound;
        pass(c.id, orvw::kModeRedraw, &ok);
        EXPECT_EQ(ok, c.sound);
        if (!c.sound) {
            EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
        }
    }
    // The switch's word of 2 is its second type, as 1 would be.
    nextRow();
    // The two records differ in word 1 alone, 1 against 2, so equal drawings show that any nonzero
    // word there selects the type.
    const std::vector<std::uint8_t> one = words({0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1});
    GR_InitDataOrvwObjGR(one.data(), static_cast<std::uint32_t>(one.size()));
    bool ok = false;
    const std::string wanted = joinLines(pass(3704, orvw::kModeRedraw, &ok));
    ASSERT_TRUE(ok);
    nextRow();
    const std::vector<std::uint8_t> two = words({0, 2, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1});
    GR_InitDataOrvwObjGR(two.data(), static_cast<std::uint32_t>(two.size()));
    EXPECT_EQ(joinLines(pass(3704, orvw::kModeRedraw, &ok)), wanted);
    // A redraw leaves the stored bytes as they were: the 2 is not rewritten as 1.
    EXPECT_EQ(record(), two);
    // The numbers just outside 1 to 11 on both sides, and the largest u32; all three must give the
    // same drawing as 12.
    for (std::uint32_t number : {0u, 12u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(number);
        nextRow();
        const std::vector<std::uint8_t> stored = word(number);
        GR_InitDataOrvwObjGR(stored.data(), 4);
        EXPECT_EQ(joinLines(pass(3716, orvw::kModeRedraw, &ok)),
                  joinLines(expectedLines("device-12")));
        ASSERT_TRUE(ok);
    }
}

}  // namespace
}  // namespace planstest
