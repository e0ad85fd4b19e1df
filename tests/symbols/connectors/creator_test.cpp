// Every creator of catalogue 35 but the connector table run through the real symbol object: the
// slide, a new symbol with its dialog answered, redrawing and editing the placed symbol, the
// record and flags word each stores, and the catalogue's edge cases.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "connectors/connectors_records.h"
#include "connectors/razem_draw.h"
#include "dispatch/creator_table.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/components/family_support/family_support.h"
#include "tests/symbols/switching/creators/creator_fixture.h"
#include "user/person.h"

namespace conntest {
namespace {

using plat::host::joinLines;
using plat::user::DialogAction;
using Lines = std::vector<std::string>;

using swtest::kOk;
using swtest::press;
using swtest::radio;
using swtest::setText;
using Case = swtest::CreatorCase;

std::function<void()> r(int subtype, double a = 0) {
    return [=] { orvw2::DrawRazem(subtype, a); };
}

// The system terminal style: every diameter 2 mm.
std::vector<Case> cases() {
    // clang-format off
    return {
        {3501, 0x7 | 0x800, 4, {press(9901)}, r(1)},
        {3502, 0x7, 4, {press(9902)}, r(0, 10)},
        {3503, 0x118015, 32, {}, r(5, 1)},
        {3504, 0x118017, 36, {press(9902)}, r(47, 1)},
        {3505, 0x118017, 4, {press(9904)}, r(9)},
        {3506, 0x7 | 0x800, 4, {press(9902)}, r(2, -10)},
        {3507, 0x2, 4, {press(9903)}, r(3, 15)},
        {3508, 0x2 | 0x800, 45, {radio(9975), radio(9979), setText(9920, "3"), press(kOk)},
         [] { orvw2::DrawRazemMnogokont(0, 1, 2, 3, 10.0); }},
        {3509, 0x200, 0, {}, r(13)},
        {3510, 0x200, 0, {}, r(14)},
        {3511, 0x200, 0, {}, r(10)},
        {3512, 0x200, 0, {}, r(11)},
        {3513, 0x200, 0, {}, r(12)},
        {3514, 0x0, 0, {}, r(15)},
        {3515, 0x0, 0, {}, r(16)},
        {3516, 0x2, 4, {press(9902)}, r(20)},
        {3517, 0x2, 4, {press(9903)}, r(25)},
        {3518, 0x18002, 4, {press(9904)}, r(34)},
        {3519, 0x2, 24, {radio(9972), radio(9976), press(kOk)}, r(40, 1)},
        {3520, 0x0, 0, {}, r(17)},
        {3521, 0x0, 0, {}, r(18)},
        {3522, 0x2, 4, {press(9901)}, r(21)},
        {3523, 0x2, 4, {press(9904)}, r(30)},
        {3524, 0x18002, 4, {press(9902)}, r(36)},
        {3525, 0x2, 24, {radio(9974), press(kOk)}, r(46)},
    };
    // clang-format on
}

using ConnectorCreatorTest = swtest::CreatorTableTest;

TEST_F(ConnectorCreatorTest, TheElementsAreNamedInTheEntryLibrary) {
    expectNames(3500, "Каталог  СОЕДИНИТЕЛИ\nСОЕДИНИТЕЛИ",
                {
                    {3501, "Гнездо контактного соединения"},
                    {3503, "Контакт неразборного соединения"},
                    {3508, "Разъем многоконтактный"},
                    {3513, "Телефонный штепсель трехконтактный"},
                    {3519, "Тройник соединения"},
                    {3525, "Тройник коаксиальный"},
                    {3527, "Механическая связь контактов разъема"},
                });
    for (int id = 3501; id <= 3527; ++id) {
        if (id == 3526) continue;
        EXPECT_NE(plat::res::stringOr("orvw", id).find('\n'), std::string::npos) << id;
    }
}

TEST_F(ConnectorCreatorTest, EveryElementHasASoundRowAndACreatorInTheDispatcher) {
    expectSoundRows(3501, 3527, 3526);
    for (const Case& c : cases()) EXPECT_EQ(orvw2::CreatorRowOf(c.id)->recordSize, c.size) << c.id;
    EXPECT_EQ(orvw2::CreatorRowOf(3527)->recordSize, 28u);
}

// Each element's slide is the drawing its slide table gives, the case <id> of the catalogue's
// expected drawings: for most the first variant, for the jumper its first shape 1 mm right.
TEST_F(ConnectorCreatorTest, TheSlideIsTheDrawingOfTheSlideTableAndStoresNothing) {
    checkSlides(cases(), [this](const Case& c) {
        EXPECT_TRUE(
            famtest::placedAsCase("connectors", std::to_string(c.id), obj_->m_refMacro, false));
    });
}

TEST_F(ConnectorCreatorTest, ANewSymbolStoresItsRecordAndFlagsWordAndDrawsTheChosenVariant) {
    checkNewSymbols(cases());
}

TEST_F(ConnectorCreatorTest, RedrawingAndEditingDrawThePlacedSymbolAgainFromItsRecord) {
    // A chooser asks again and is answered alike; a parameter dialog shows the record and
    // is confirmed.
    checkDrawnAgain(cases(), [](const Case& c) {
        return c.answers.empty() || c.size == 4 || c.id == 3504
                   ? c.answers
                   : std::vector<DialogAction>{press(kOk)};
    });
}

TEST_F(ConnectorCreatorTest, ACancelledDialogPlacesNothingSilently) {
    checkCancelled(cases());
}

TEST_F(ConnectorCreatorTest, AStoredRecordOfAnotherSizeIsRefused) {
    checkRecordsOfAnotherSizeRefused(cases());
}

// A stored value that no dialog writes is drawn as the element's rule reads it, the same as the
// record it is paired with: a chooser's number no button gives as the rule's other variant, a
// radio group as the sum of its words, a contact count as its number.
TEST_F(ConnectorCreatorTest, AStoredValueNoDialogWritesIsDrawnAsTheRuleReadsIt) {
    const auto bytesOf = [](const auto& r) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
        return std::vector<std::uint8_t>(p, p + sizeof r);
    };
    // No radio on in any of the three groups (the record's initialisers turn the first of each
    // on), and fewer contacts than the dialog takes; drawn as the first radio of each group.
    orvw2::ParRazemMnogokont noRadio{}, sound{};
    noRadio.kindConnector = noRadio.kindPlug = noRadio.kindSocket = 0;
    noRadio.bindContacts = noRadio.bindRight = noRadio.bindLeft = 0;
    noRadio.linkNone = noRadio.linkDashed = noRadio.linkDouble = 0;
    std::memcpy(noRadio.count, "1", 2);
    std::memcpy(noRadio.step, "10.00", 6);
    sound = noRadio;
    sound.kindConnector = sound.bindContacts = sound.linkNone = 1;
    orvw2::ParTroinik fourth{}, none{};
    fourth.passThrough[3] = 1;  // the tee's fourth pass-through kind, 38 + 4: the coaxial tee's
    const struct {
        const char* what;
        std::int32_t id;
        std::vector<std::uint8_t> stored;
        std::int32_t asId;
        std::vector<std::uint8_t> as;
    } cases[] = {
        {"3501 number 3", 3501, {3, 0, 0, 0}, 3501, {2, 0, 0, 0}},
        {"3508 no radio on, 1 contact", 3508, bytesOf(noRadio), 3508, bytesOf(sound)},
        {"3519 the fourth pass-through kind", 3519, bytesOf(fourth), 3525, bytesOf(none)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Lines wanted = redrawnFrom(c.asId, c.as);
        EXPECT_EQ(joinLines(redrawnFrom(c.id, c.stored)), joinLines(wanted));
        EXPECT_EQ(storedRecord(), c.stored);
        EXPECT_EQ(messages(), 0u);
    }
    // 3504 knows variants 0 (the pass's), 1 and 2: a variant 3 draws as 1 does. The record
    // takes the name of the style it is drawn in, as any record of 3504.
    orvw2::ParKontaktRazem contact{};
    contact.variant = 1;
    const Lines variant1 = redrawnFrom(3504, bytesOf(contact));
    std::memcpy(&contact, storedRecord().data(), sizeof contact);
    contact.variant = 3;
    EXPECT_EQ(joinLines(redrawnFrom(3504, bytesOf(contact))), joinLines(variant1));
    EXPECT_EQ(storedRecord(), bytesOf(contact));

    // A jumper number 0 lies before the jumpers' shapes: the shape before them, drawn with
    // no offset; the number stays.
    nextRow();
    const std::vector<std::uint8_t> zero{0, 0, 0, 0};
    GR_InitDataOrvwObjGR(zero.data(), 4);
    EXPECT_TRUE(pass(3505, orvw::kModeRedraw));
    EXPECT_EQ(storedRecord(), zero);
    EXPECT_EQ(messages(), 0u);
}

// ---- the edge cases of the catalogue

TEST_F(ConnectorCreatorTest, ThePinOnItsLeadIsDrawnWithItsOriginTenMillimetresRight) {
    person_->dialog(press(9902));
    ASSERT_TRUE(pass(3502, orvw::kModeCreate));
    EXPECT_EQ(storedRecord(), (std::vector<std::uint8_t>{2, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(obj_->m_hp.xOrigin, 10.0);
    EXPECT_EQ(obj_->m_flags & 0x800u, 0u);
    const std::string drawn = joinLines(passDrawing());
    EXPECT_NE(drawn.find("seg 0 0 10 0 s1"), std::string::npos) << drawn;
}

TEST_F(ConnectorCreatorTest, TheJumperOfItsFourthButtonFillsBothCircles) {
    person_->dialog(press(9904));
    ASSERT_TRUE(pass(3505, orvw::kModeCreate));
    const Lines drawn = passDrawing();
    EXPECT_EQ(
        std::count_if(drawn.begin(), drawn.end(),
                      [](const std::string& l) { return l.find("fill") != std::string::npos; }),
        2);
}

// The slide of the jumper is its first shape with offset 1; its first button places the same
// shape with offset 0, the left circle's edge and the first hot point on the insertion point.
TEST_F(ConnectorCreatorTest, TheJumpersSlideStandsOneMillimetreRightOfItsFirstVariant) {
    obj_->CreateAndDraw(orvw::kModeSlide, 3505);
    EXPECT_TRUE(famtest::placedAsCase("connectors", "3505", obj_->m_refMacro, false));
    nextRow();
    person_->dialog(press(9901));
    ASSERT_TRUE(pass(3505, orvw::kModeCreate));
    EXPECT_TRUE(famtest::placedAsCase("connectors", "subtype-6", obj_->m_refMacro));
    EXPECT_DOUBLE_EQ(obj_->m_hp.xOrigin, 0.0);
}

TEST_F(ConnectorCreatorTest, TheMechanicalLinkRunsTheLinkProcessWithItsDialogAndFlags) {
    // The slide is its name.
    obj_->CreateAndDraw(orvw::kModeSlide, 3527);
    const std::string slide = joinLines(passDrawing());
    EXPECT_NE(slide.find("text"), std::string::npos) << slide;
    // A cancelled dialog ends the element without an error id.
    nextRow();
    person_->dialog(DialogAction{DialogAction::Kind::Cancel, 0, 0, {}});
    pass(3527, orvw::kModeCreate);
    EXPECT_EQ(obj_->m_errorId, 0u);
    EXPECT_EQ(messages(), 0u);
}

}  // namespace
}  // namespace conntest
