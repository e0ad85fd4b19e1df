// Every creator of catalogue 26 run through the real symbol object: the slide, a new symbol with
// the dialog answered, redrawing and editing the placed symbol, the record size and flags word
// each stores, and the catalogue's edge cases.
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "common/creator_engine.h"
#include "creator_fixture.h"
#include "dispatch/creator_table.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "switching/kontakt_draw.h"
#include "switching/switching_records.h"
#include "user/person.h"

namespace swtest {
namespace {

using plat::host::joinLines;
using plat::user::DialogAction;

// The slide text of the multi-contact button, the link and the table.
void slideText(int stringId) {
    Text(0, 0, 0, 5.0, 1.0, 0, plat::res::stringOr("orvw2", stringId).c_str());
}

using Case = CreatorCase;

const orvw2::KontaktList& oneOpenRightGroup() {
    static const orvw2::KontaktList list{orvw2::TKontakt{1, 0.0}};
    return list;
}

std::vector<Case> cases() {
    using namespace orvw2;
    const auto k = [](std::int32_t kind, std::int32_t type, double step = 0.0) {
        return std::function<void()>([=] { DrawKontakt(kind, type, step); });
    };
    const ParTablKommut table{};
    // clang-format off
    return {
        {2601, 0x40003, 4, {press(9903)}, k(0, 3), k(0, 1)},
        {2602, 0x40002, 4, {press(9901)}, k(3, 1), k(3, 1)},
        {2603, 0x40002, 4, {press(9902)}, k(2, 2), k(2, 1)},
        {2604, 0x40002, 4, {press(9904)}, k(1, 4), k(1, 1)},
        {2605, 0x2, 26, {press(kOk)}, k(13, 3, 10.0), k(13, 3, 10.0)},
        {2606, 0x2, 4, {press(9905)}, k(4, 5), k(4, 1)},
        {2607, 0x2, 4, {press(9906)}, k(5, 6), k(5, 1)},
        {2608, 0x2, 4, {press(9901)}, k(6, 1), k(6, 1)},
        {2609, 0x2, 24, {press(9901), press(kOk)},
         [] { DrawKnopkaMnogokont(oneOpenRightGroup(), 1, 1, 1); }, [] { slideText(20018); }},
        {2610, 0x2, 4, {press(9901)}, k(8, 1), k(8, 1)},
        {2611, 0x2, 4, {press(9902)}, k(16, 2), k(16, 1)},
        {2612, 0x2, 4, {press(9903)}, k(15, 3), k(15, 1)},
        {2613, 0x2, 4, {press(9904)}, k(7, 4), k(7, 1)},
        {2614, 0x0, 0, {}, k(10, 0), k(10, 0)},
        {2615, 0x202, 17, {press(kOk)}, k(11, 5, 10.0), k(11, 5, 10.0)},
        {2616, 0x2, 4, {press(9905)}, k(9, 5), k(9, 1)},
        {2617, 0x2, 16, {press(kOk)}, [] { DrawKontaktSkolz(1, 0, 0.0); },
         [] { DrawKontaktSkolz(1, 0, 0.0); }},
        {2618, 0x2, 4, {press(9904)}, k(17, 4), k(17, 1)},
        {2619, 0x2, 4, {press(9902)}, k(20, 6), k(20, 5)},
        {2620, 0x202, 9, {press(kOk)}, k(18, 5, 10.0), k(18, 5, 10.0)},
        {2621, 0x18000, 0, {}, k(19, 0), k(19, 0)},
        // The pusher with its defaults is pointed onto contacts: the pass draws nothing.
        {2622, (0x118016u & ~0x19E7F2u) | 0x1981F2u | 0x2000u | 0x4000u, 80, {press(kOk)}, [] {},
         [] { DrawTolkatel(0, 1, 0, 0.0, 0.0, 0.0, 1.0); }},
        {2624, 0x1181F2, 134, {press(kOk)}, [table] { DrawTablKommut(&table); },
         [] { slideText(20020); }, false},
    };
    // clang-format on
}

using SwitchingCreatorTest = CreatorTableTest;

TEST_F(SwitchingCreatorTest, TheCatalogueAndItsElementsAreNamedInTheEntryLibrary) {
    expectNames(2600, "Каталог  КОММУТАЦИОННЫЕ УСТРОЙСТВА\nКОММУТАЦИОННЫЕ УСТРОЙСТВА",
                {
                    {2601, "Контакт"},
                    {2602, "Контакт с задержкой срабатывания и возврата"},
                    {2603, "Контакт с задержкой возврата"},
                    {2604, "Контакт с задержкой срабатывания"},
                    {2605, "Выключатель автоматический"},
                    {2606, "Кнопка без фиксации"},
                    {2607, "Кнопка с независимой фиксацией"},
                    {2608, "Кнопка с зависимой фиксацией"},
                    {2609, "Кнопка многоконтактная"},
                    {2610, "Кнопка с механическим воздействием"},
                    {2611, "Кнопка телефонная без фиксации"},
                    {2612, "Кнопка телефонная с фиксацией"},
                    {2613, "Тумблер"},
                    {2614, "Тумблер со средним положением"},
                    {2615, "Переключатель многопозиционный"},
                    {2616, "Контакт герконовый"},
                    {2617, "Контакт скользящий"},
                    {2618, "Контакт с двойным замыканием"},
                    {2619, "Контакт переключающий без размыкания цепей"},
                    {2620, "Переключатель независимых цепей"},
                    {2621, "Переключатель со сложной коммутацией"},
                    {2622, "Типы толкателей"},
                    {2623, "Механическая связь контактов"},
                    {2624, "Заготовка таблицы коммутации переключателя"},
                });
}

TEST_F(SwitchingCreatorTest, EveryElementHasASoundRowAndACreatorInTheDispatcher) {
    expectSoundRows(2601, 2624);
    for (const Case& c : cases())
        EXPECT_EQ(orvw2::CreatorRowOf(c.id)->recordSize == c.size, c.id != 2609) << c.id;
    EXPECT_EQ(orvw2::CreatorRowOf(2623)->recordSize, 28u);
}

TEST_F(SwitchingCreatorTest, TheSlideDrawsTheDefaultVariantAndStoresNothing) {
    checkSlides(cases());
}

TEST_F(SwitchingCreatorTest, ANewSymbolStoresItsRecordAndFlagsWordAndDrawsTheChosenVariant) {
    checkNewSymbols(cases());
}

TEST_F(SwitchingCreatorTest, RedrawingAndEditingDrawThePlacedSymbolAgainFromItsRecord) {
    // The edit shows the dialog again: a chooser is answered alike, the multi-contact
    // button's dialog shows its group and is confirmed.
    checkDrawnAgain(cases(), [](const Case& c) {
        return c.id == 2609 ? std::vector<DialogAction>{press(kOk)} : c.answers;
    });
}

TEST_F(SwitchingCreatorTest, ACancelledDialogPlacesNothingSilently) {
    checkCancelled(cases());
}

TEST_F(SwitchingCreatorTest, AStoredRecordOfAnotherSizeIsRefused) {
    checkRecordsOfAnotherSizeRefused(cases());
}

// ---- the edge cases of the catalogue

TEST_F(SwitchingCreatorTest, AContactFromButton3StoresType3AndAnswersItAsItsContactType) {
    person_->dialog(press(9903));
    ASSERT_TRUE(pass(2601, orvw::kModeCreate));
    EXPECT_EQ(storedRecord(), (std::vector<std::uint8_t>{3, 0, 0, 0}));
    ASSERT_TRUE(obj_->WriteBlock());
    EXPECT_EQ(GetTypeKontaktReference(obj_->m_refMacro), 3u);
    // The closed right contact: its blade falls from the hinge at 4.5 mm.
    const Lines drawn = passDrawing();
    EXPECT_NE(joinLines(drawn).find("seg 4.5 0 11.5 -4.04 s1"), std::string::npos)
        << joinLines(drawn);
}

TEST_F(SwitchingCreatorTest, TheChangeoverWithoutBreakFromItsSecondButtonStores2AndDrawsType6) {
    const Lines expected = expectedDrawing([] { orvw2::DrawKontakt(20, 6, 0); });
    person_->dialog(press(9902));
    ASSERT_TRUE(pass(2619, orvw::kModeCreate));
    EXPECT_EQ(storedRecord(), (std::vector<std::uint8_t>{2, 0, 0, 0}));
    EXPECT_EQ(joinLines(passDrawing()), joinLines(expected));
}

TEST_F(SwitchingCreatorTest, TheCircuitBreakerWithItsDefaultsIsThreeRightContacts10mmApart) {
    person_->dialog(press(kOk));
    ASSERT_TRUE(pass(2605, orvw::kModeCreate));
    orvw2::ParAvtomat r;
    ASSERT_EQ(storedRecord().size(), sizeof r);
    std::memcpy(&r, storedRecord().data(), sizeof r);
    EXPECT_EQ(r.threePhase, 1u);
    EXPECT_EQ(r.right, 1u);
    EXPECT_STREQ(std::string(r.step, 6).c_str(), "10.00");
    // Three leads, each the lead of a right contact, one under the other 10 mm apart.
    const std::string drawn = joinLines(passDrawing());
    for (const char* lead : {"seg 4.5 0 0 0 s1", "seg 4.5 -10 0 -10 s1", "seg 4.5 -20 0 -20 s1"})
        EXPECT_NE(drawn.find(lead), std::string::npos) << lead << "\n" << drawn;
    EXPECT_EQ(drawn.find("seg 4.5 -30 0 -30 s1"), std::string::npos) << drawn;
}

// A stored circuit breaker draws the contacts its phases' words add up to, one by one: words
// other than 0 and 1 as their sum gives them, up to the six that all three radios on give; more
// would be drawn without bound and are refused.
TEST_F(SwitchingCreatorTest, AStoredCircuitBreakerDrawsTheContactsItsWordsAddUpToUpToSix) {
    const auto breaker = [](std::uint32_t one, std::uint32_t two, std::uint32_t three,
                            std::uint32_t left) {
        orvw2::ParAvtomat r{};
        r.onePhase = one;
        r.twoPhase = two;
        r.threePhase = three;
        r.right = left ? 0 : 1;
        r.left = left;
        std::memcpy(r.step, "10.00", 6);
        return r;
    };
    const struct {
        const char* what;
        orvw2::ParAvtomat stored;
        std::int32_t kind, contacts;  // the drawing, or a contacts count of -1: refused
    } cases[] = {
        {"a one-phase word of 2: two contacts", breaker(2, 0, 0, 0), 13, 2},
        {"no phase: no contact", breaker(0, 0, 0, 0), 13, 0},
        {"every phase: six contacts", breaker(1, 1, 1, 0), 13, 6},
        {"a left word of 5: the kind 13 + 5", breaker(0, 0, 1, 5), 18, 3},
        {"seven contacts", breaker(1, 0, 2, 0), 0, -1},
        {"a word that would count 2^31 - 2 contacts", breaker(0, 0, 0x2AAAAAAAu, 0), 0, -1},
        {"words whose sum wraps round past 2^32", breaker(0, 0, 0x55555556u, 0), 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nextRow();
        GR_InitDataOrvwObjGR(&c.stored, sizeof c.stored);
        if (c.contacts < 0) {
            EXPECT_FALSE(pass(2605, orvw::kModeRedraw));
            EXPECT_EQ(obj_->m_errorId, 20033u);
            EXPECT_EQ(messages(), 1u);
            continue;
        }
        const Lines expected =
            expectedDrawing([&] { orvw2::DrawKontakt(c.kind, c.contacts, 10.0); });
        ASSERT_TRUE(pass(2605, orvw::kModeRedraw));
        EXPECT_EQ(joinLines(passDrawing()), joinLines(expected));
        EXPECT_EQ(messages(), 0u);
    }
}

TEST_F(SwitchingCreatorTest, ThePusherDrawnByHandSetsItsFlagsByItsBasePointAndDrawsAtTheOrigin) {
    const struct {
        std::vector<DialogAction> answers;
        std::uint32_t bits;  // set under the mask 0x6640
        std::int32_t kind, type, atContact;
    } rows[] = {
        // By hand with the defaults: the base point on the contact, nothing but the checks.
        {{check(9951, 1), press(kOk)}, 0x2000 | 0x4000, 0, 1, 1},
        // Dependent latching on a closed left contact, based on the pusher: pointing downwards.
        {{check(9951, 1), radio(9977), radio(9982), radio(9984), radio(9986), check(9953, 0),
          press(kOk)},
         0x2000 | 0x40 | 0x400,
         6,
         4,
         0},
        // Thermal relay on a changeover contact, based on the pusher: pointing upwards.
        {{check(9951, 1), radio(9980), radio(9982), radio(9987), check(9952, 0), press(kOk)},
         0x4000 | 0x40 | 0x200,
         9,
         6,
         0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bits);
        nextRow();
        const Lines expected = expectedDrawing(
            [&] { orvw2::DrawTolkatel(r.kind, r.type, r.atContact, 0.0, 0.0, 0.0, 1.0); });
        for (const DialogAction& a : r.answers) person_->dialog(a);
        ASSERT_TRUE(pass(2622, orvw::kModeCreate));
        EXPECT_EQ(obj_->m_flags, (0x118016u & ~0x6640u) | r.bits) << std::hex << obj_->m_flags;
        EXPECT_EQ(joinLines(passDrawing()), joinLines(expected));
        EXPECT_FALSE(passDrawing().empty());
        // Drawn by hand, the pusher is placed as a symbol of its own, not pointed.
        EXPECT_FALSE(CreateFantomUkazaniem(2622, obj_->m_pData, 0, 0));
    }
}

TEST_F(SwitchingCreatorTest, ThePusherWithItsDefaultsAsksForPointingAndDrawsNothing) {
    person_->dialog(press(kOk));
    ASSERT_TRUE(pass(2622, orvw::kModeCreate));
    EXPECT_EQ(obj_->m_flags & 0x19E7F2u, 0x1981F2u | 0x2000u | 0x4000u);
    EXPECT_EQ(obj_->m_flags & ~0x19E7F2u, 0x118016u & ~0x19E7F2u);
    EXPECT_TRUE(passDrawing().empty()) << joinLines(passDrawing());
    EXPECT_TRUE(CreateFantomUkazaniem(2622, obj_->m_pData, 0, 0));
}

TEST_F(SwitchingCreatorTest, TheCommutationTableIsDrawnWithoutAMacroOfThePass) {
    person_->dialog(press(kOk));
    ASSERT_TRUE(pass(2624, orvw::kModeCreate));
    EXPECT_EQ(GetObjType(obj_->m_refMacro) == LT_MACRO && ExistObj(obj_->m_refMacro), false);
    const Lines drawn = passDrawing();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().rfind("table", 0), 0u) << joinLines(drawn);
}

}  // namespace
}  // namespace swtest
