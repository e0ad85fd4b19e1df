// The connection contacts 3503 and 3504 and their terminal style: the question when a placed
// contact's style is not the current one, a style no longer in the library, and the terminals
// that the pass writes at a symbol's pins drawn again from their blocks.
#include <cstring>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "connectors/connectors_records.h"
#include "connectors/razem_draw.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "records.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "styles/stil_system.h"
#include "support/fixed_text.h"
#include "tests/symbols/switching/creators/creator_fixture.h"
#include "text/text.h"
#include "user/person.h"

namespace conntest {
namespace {

using plat::host::joinLines;
using plat::user::DialogAction;
using Lines = std::vector<std::string>;

DialogAction press(int control) {
    return {DialogAction::Kind::Press, control, 0, {}};
}
DialogAction cancel() {
    return {DialogAction::Kind::Cancel, 0, 0, {}};
}

class TerminalStyleTest : public swtest::SwitchingTest {
  protected:
    void SetUp() override {
        SwitchingTest::SetUp();
        // Two styles of their own diameters: X 3 mm contacts and 5 mm pin terminals, Y 4 mm.
        addStyle("X", "3.00", "5.00");
        addStyle("Y", "4.00", "4.00");
        current("Y");
    }
    void TearDown() override {
        orvw::theApp.m_refMacroEdit = 0;
        SwitchingTest::TearDown();
    }

    static void addStyle(const char* name, const char* contact, const char* terminal) {
        orvw::StilData rec{};
        rec.kind = orvw::kStilKlemma;
        orvw::setFieldText(rec.name, name);
        auto& k = rec.klemma;
        for (char* f : {k.diamContactFixed, k.diamContactSeparable, k.diamContactCrossed})
            std::strcpy(f, contact);
        std::strcpy(k.diamTerminalFixed, terminal);
        std::strcpy(k.diamTerminalSeparable, terminal);
        ASSERT_TRUE(orvw::AppendStilToLib(&rec, nullptr));
    }
    static void current(const char* name) {
        orvw::setFieldText(orvw::theApp.m_parData.parStilObozn.names[0], name);
    }

    // A placed contact `id` with `record`, drawn again in `mode`, as LIBRARYENTRY edits it
    // when `macroEdit`.
    bool again(std::int32_t id, const orvw2::ParKontaktRazem& record, std::uint32_t mode,
               bool macroEdit = true) {
        const std::uint32_t size =
            id == 3503 ? orvw2::kKontaktFixedRecord : orvw2::kKontaktSeparableRecord;
        GR_InitDataOrvwObjGR(&record, size);
        orvw::theApp.m_refMacroEdit = macroEdit ? 1 : 0;
        return pass(id, mode);
    }
    static orvw2::ParKontaktRazem named(const char* name, std::uint32_t variant = 1) {
        orvw2::ParKontaktRazem r{};
        orvw::setFieldText(r.styleName, name);
        r.variant = variant;
        return r;
    }
    std::string storedName() const {
        const std::vector<std::uint8_t> r = storedRecord();
        return std::string(orvw::fieldText(reinterpret_cast<const char*>(r.data()), 32));
    }
    std::vector<plat::user::DialogView> questions() const {
        return person_->askedOf<plat::user::DialogView>();
    }
};

TEST_F(TerminalStyleTest, EditingAContactOfAnotherStyleAsksAndYesTakesTheCurrentStyle) {
    person_->dialog(press(1));
    ASSERT_TRUE(again(3503, named("X"), orvw::kModeRedraw));
    const std::vector<plat::user::DialogView> asked = questions();
    ASSERT_EQ(asked.size(), 1u);
    std::string text;
    for (const auto& c : asked[0].controls) text += c.text + "|";
    EXPECT_NE(text.find(plat::text::cp("Стиль редактируемой клеммы: \"X\"\nТекущий стиль клеммы: "
                                       "\"Y\"\nОК - Изменить на текущий стиль\nОтмена - Стиль не "
                                       "менять")),
              std::string::npos)
        << text;
    EXPECT_EQ(storedName(), "Y");
    EXPECT_EQ(joinLines(passDrawing()), joinLines(expectedDrawing([] { orvw2::DrawRazem(5, 2); })));
}

TEST_F(TerminalStyleTest, NoKeepsTheContactsStyle) {
    for (std::int32_t id : {3503, 3504}) {
        SCOPED_TRACE(id);
        nextRow();
        person_->dialog(cancel());
        ASSERT_TRUE(again(id, named("X"), orvw::kModeRedraw));
        EXPECT_EQ(questions().size(), 1u);
        EXPECT_EQ(storedName(), "X");
        EXPECT_EQ(joinLines(passDrawing()),
                  joinLines(expectedDrawing([id] { orvw2::DrawRazem(id == 3503 ? 5 : 4, 1.5); })));
    }
}

TEST_F(TerminalStyleTest, AContactOfTheCurrentStyleIsNotAskedAbout) {
    ASSERT_TRUE(again(3504, named("Y", 2), orvw::kModeRedraw));
    EXPECT_TRUE(person_->asked().empty());
    EXPECT_EQ(storedName(), "Y");
    EXPECT_EQ(joinLines(passDrawing()),
              joinLines(expectedDrawing([] { orvw2::DrawRazem(47, 2); })));
}

TEST_F(TerminalStyleTest, AStyleNoLongerInTheLibraryGivesTheSystemStyleAndItsName) {
    person_->dialog(cancel());
    ASSERT_TRUE(again(3503, named("Gone"), orvw::kModeRedraw));
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_EQ(storedName(), orvw::SystemStilName());
    EXPECT_EQ(joinLines(passDrawing()), joinLines(expectedDrawing([] { orvw2::DrawRazem(5, 1); })));
    EXPECT_EQ(messages(), 1u) << "the style is reported missing";
}

TEST_F(TerminalStyleTest, AStoredNameThatFillsItsFieldIsReadWithinIt) {
    orvw2::ParKontaktRazem r{};
    std::memset(r.styleName, 'Z', sizeof r.styleName);
    r.variant = 1;
    person_->dialog(cancel());
    ASSERT_TRUE(again(3504, r, orvw::kModeRedraw));
    const std::vector<std::uint8_t> stored = storedRecord();
    ASSERT_EQ(stored.size(), 36u);
    EXPECT_EQ(stored[31], 0) << "the stored name ends within its field";
}

TEST_F(TerminalStyleTest, OutsideMacroEditingTheContactTakesTheCurrentStyle) {
    ASSERT_TRUE(again(3503, named("X"), orvw::kModeRedraw, false));
    EXPECT_TRUE(person_->asked().empty());
    EXPECT_EQ(storedName(), "Y");
}

// The pass writes a terminal at a pin as 3504 with variant 0 and the current style's name:
// drawn again, it is the open circle of the pins' terminal diameter, its points in the pass's
// order, and its record stays as it was.
TEST_F(TerminalStyleTest, APassDrawnTerminalIsDrawnAgainAsThePassDrewIt) {
    current("X");
    const orvw2::ParKontaktRazem passRecord = named("X", 0);
    ASSERT_TRUE(again(3504, passRecord, orvw::kModeRedraw));
    EXPECT_TRUE(person_->asked().empty());
    EXPECT_EQ(joinLines(passDrawing()),
              joinLines(expectedDrawing([] { orvw2::DrawPassTerminal(false, 2.5); })));
    const std::vector<std::uint8_t> stored = storedRecord();
    ASSERT_EQ(stored.size(), 36u);
    EXPECT_EQ(std::memcmp(stored.data(), &passRecord, 36), 0);
    // Left, top, right, bottom: the pass's numbering, in the order the placed macro keeps.
    const std::string dump =
        joinLines(plat::host::dumpGroup(plat::host::model(), obj_->m_refGroup));
    const auto top = dump.find("point 2.5 2.5 s0 l250 hp 2 "),
               right = dump.find("point 5 0 s0 l250 hp 3 ");
    EXPECT_NE(top, std::string::npos) << dump;
    EXPECT_LT(top, right) << dump;
}

// Edited with its dialog, the terminal takes the variant chosen and is from then on a contact
// of the chooser's drawing.
TEST_F(TerminalStyleTest, APassDrawnTerminalEditedTakesTheChosenVariant) {
    current("X");
    person_->dialog(press(9901));
    ASSERT_TRUE(again(3504, named("X", 0), orvw::kModeEdit));
    EXPECT_EQ(joinLines(passDrawing()),
              joinLines(expectedDrawing([] { orvw2::DrawRazem(4, 1.5); })));
    orvw2::ParKontaktRazem r{};
    std::memcpy(&r, storedRecord().data(), sizeof r);
    EXPECT_EQ(r.variant, 1u);
    EXPECT_EQ(person_->pending(), 0u);
}

// A 3503 block tells nothing of who drew it: the pass's and the creator's are alike, so it is
// drawn by the contact's rule; under the system style both diameters are 2 mm and the pass's
// terminal keeps its size.
TEST_F(TerminalStyleTest, APassDrawnFixedTerminalKeepsItsSizeUnderTheSystemStyle) {
    current(orvw::SystemStilName().c_str());
    ASSERT_TRUE(again(3503, named(orvw::SystemStilName().c_str()), orvw::kModeEdit));
    EXPECT_TRUE(person_->asked().empty());
    EXPECT_EQ(joinLines(passDrawing()), joinLines(expectedDrawing([] { orvw2::DrawRazem(5, 1); })));
}

}  // namespace
}  // namespace conntest
