// Catalogue 19, power sources: each element's drawing and the shared parts against the expected
// drawings, every element through its creator, and the thermo-battery's voltage: its dialog,
// the range it takes, and the unit written after it on every redraw without entering the
// record.
#include "components/power_sources.h"

#include <cstring>
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "res/resources.h"
#include "tests/symbols/components/family_check/family_check.h"
#include "tests/symbols/drawing_data.h"
#include "user/actions.h"

namespace {

namespace act = plat::user::act;
using drawingdata::Case;
using familycheck::cp;
using familycheck::Element;

constexpr const char* kCatalogue = "power_sources";
constexpr int kVoltageDialog = 10200;

// clang-format off
const std::vector<Element> kElements = {
    {1901, "Батарея", nullptr, 0x0, "1901"},
    {1902, "Элемент гальванический", nullptr, 0x0, "1902"},
    {1903, "Термобатарея", nullptr, 0x2, "1903", nullptr, 16},
    {1904, "Термоэлектрический преобразователь контактный", "Преобразователь контактный", 0x0,
     "1904"},
    {1905, "Термоэлектрический преобразователь безконтактный", "Преобразователь безконтактный",
     0x0, "1905"},
    {1906, "Фотобатарея", nullptr, 0x0, "1906"},
    {1907, "Фотоэлемент", nullptr, 0x0, "1907"},
};
// clang-format on

std::vector<Case> powerCases() {
    const struct {
        const char* name;
        std::uint32_t subtype;
        const char* text;
    } calls[] = {
        {"1901", 1, ""},
        {"1902", 0, ""},
        {"1903", 4, "10.00"},
        {"1904", 5, ""},
        {"1905", 6, ""},
        {"1906", 3, ""},
        {"1907", 2, ""},
        {"thermo-battery-9999.99", 4, "9999.99"},
        {"thermo-battery-empty", 4, ""},
    };
    std::vector<Case> cases;
    for (const auto& c : calls)
        cases.push_back({c.name, [c] { orvw2::DrawIstochnikPitania(c.subtype, c.text); }});
    cases.push_back({"cell-without-lead", [] { orvw2::DrawElementPitania(0); }});
    cases.push_back({"thermocouple", orvw2::DrawTermopara});
    cases.push_back({"light-arrows", orvw2::DrawStrelkiSveta});
    return cases;
}

class PowerDrawing : public componenttest::SymbolObjectTest,
                     public ::testing::WithParamInterface<Case> {};

TEST_P(PowerDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(PowerSources, PowerDrawing, ::testing::ValuesIn(powerCases()),
                         drawingdata::testNameOf);

TEST(PowerDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, powerCases()));
}

class PowerSources : public familycheck::FamilyTest {
  protected:
    // The thermo-battery's record holding `text`: its field of 8 bytes, zero to the 16th.
    static std::vector<std::uint8_t> voltageRecord(const std::string& text) {
        std::vector<std::uint8_t> r(16, 0);
        std::memcpy(r.data(), text.data(), std::min<std::size_t>(text.size(), 16));
        return r;
    }
};

TEST_F(PowerSources, SubtypesPastTheLastDrawNothing) {
    for (std::uint32_t subtype : {7u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_TRUE(
            drawingdata::drawnInMacro([&] { orvw2::DrawIstochnikPitania(subtype, "1"); }).empty());
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(PowerSources, TheCatalogueAndItsElementsAreNamedAndHaveSoundRows) {
    checkNames(1900, "Каталог  ИСТОЧНИКИ ПИТАНИЯ\nИСТОЧНИКИ ПИТАНИЯ", kElements);
    checkRows(kElements);
    EXPECT_EQ(plat::res::stringOr("orvw2", 20071), " B");
    EXPECT_EQ(plat::res::stringOr("orvw2", 20072), cp("напряжения термобатареи"));
}

TEST_F(PowerSources, EveryElementDrawsItsSlidePlacesRedrawsAndEdits) {
    checkFourModes(kCatalogue, kElements);
}

TEST_F(PowerSources, CancellingTheVoltageDialogPlacesNothingAndShowsNoMessage) {
    checkCancelled(kElements);
}

TEST_F(PowerSources, AStoredRecordOfAnotherSizeIsRefused) {
    checkStoredRecords(kCatalogue, kElements);
}

// The voltage dialog: its prompt, edit 9920 of seven characters with the up-down 9965 beside
// it, its icon, OK, Cancel and Help.
TEST_F(PowerSources, TheVoltageDialogHasTheControlsTheParameterDialogExpects) {
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", kVoltageDialog);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp("Термобатарея"));
    const struct {
        int id;
        plat::res::ControlKind kind;
        const char* text;
    } controls[] = {
        {9941, plat::res::ControlKind::Static, "Введите напряжение термобатареи:"},
        {9920, plat::res::ControlKind::Edit, ""},
        {9965, plat::res::ControlKind::UpDown, ""},
        {1, plat::res::ControlKind::Button, "ОК"},
        {2, plat::res::ControlKind::Button, "Отмена"},
        {9997, plat::res::ControlKind::Button, "С&правка"},
    };
    ASSERT_NO_FATAL_FAILURE(famcore::expectControlsInOrder(*t, controls));
    EXPECT_EQ(t->control(9920)->limit, 7);
    bool icon = false;
    for (const plat::res::ControlTemplate& ct : t->controls)
        if (ct.kind == plat::res::ControlKind::Static && ct.hasStyle("icon") && ct.picture == 10201)
            icon = true;
    EXPECT_TRUE(icon);
    EXPECT_TRUE(plat::res::hasIcon("orvw2", 10201));
}

// The dialog opens with "10.00"; what it takes is drawn followed by the unit, and stored as
// typed.
TEST_F(PowerSources, TheVoltageIsTakenWithinItsRangeAndDrawnWithItsUnit) {
    const struct {
        const char* typed;
        const char* caseName;  // the drawing, null: only the record is checked
    } cases[] = {
        {nullptr, "1903"},  // OK at once: the initial text
        {"9999.99", "thermo-battery-9999.99"},
        {"0.01", nullptr},
        {"1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(as offered)");
        nextRow();
        if (c.typed)
            person_->dialog({act::edit(9920, c.typed), act::ok()});
        else
            person_->dialog(act::ok());
        ASSERT_TRUE(pass(1903, orvw::kModeCreate));
        const std::string kept = c.typed ? c.typed : "10.00";
        EXPECT_EQ(record(), voltageRecord(kept));
        if (c.caseName) {
            EXPECT_TRUE(placedAs(kCatalogue, c.caseName));
        }
        // The person was asked once for each action, in the one dialog.
        const auto views = dialogsSeen();
        ASSERT_EQ(views.size(), c.typed ? 2u : 1u);
        EXPECT_EQ(views[0].templateId, kVoltageDialog);
        bool offered = false;
        for (const auto& control : views[0].controls)
            if (control.id == 9920) offered = control.text == "10.00";
        EXPECT_TRUE(offered) << "the edit offers the initial voltage";
        EXPECT_EQ(boxes(), 0u);
    }
}

// A voltage outside 0.01 to 9999.99 is refused with the range message naming the quantity; the
// dialog stays open until the person cancels it, and nothing is placed.
TEST_F(PowerSources, AVoltageOutsideItsRangeIsRefused) {
    for (const char* typed : {"0", "0.001", "10000"}) {
        SCOPED_TRACE(typed);
        nextRow();
        person_->dialog({act::edit(9920, typed), act::ok(), act::press(2)});
        EXPECT_FALSE(pass(1903, orvw::kModeCreate));
        EXPECT_EQ(documentObjects(), 0);
        const auto asked = person_->askedOf<plat::user::MessageBoxQuestion>();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].text.find(cp("напряжения термобатареи")), std::string::npos);
        EXPECT_NE(asked[0].text.find("0.010"), std::string::npos);
        EXPECT_NE(asked[0].text.find("9999.990"), std::string::npos);
    }
}

// The unit is composed apart from the record: redrawn twice the symbol still shows "10.00 B",
// the record still holds "10.00" alone, and editing it offers "10.00".
TEST_F(PowerSources, RedrawingTheThermoBatteryAddsNoUnitToItsRecord) {
    person_->dialog(act::ok());
    ASSERT_TRUE(pass(1903, orvw::kModeCreate));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(pass(1903, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(kCatalogue, "1903"));
        EXPECT_EQ(record(), voltageRecord("10.00"));
    }
    person_->dialog(act::ok());
    ASSERT_TRUE(pass(1903, orvw::kModeEdit));
    EXPECT_TRUE(placedAs(kCatalogue, "1903"));
    const auto views = dialogsSeen();
    ASSERT_EQ(views.size(), 2u);  // the new symbol's dialog and the edit's
    bool offered = false;
    for (const auto& control : views[1].controls)
        if (control.id == 9920) offered = control.text == "10.00";
    EXPECT_TRUE(offered);
    EXPECT_EQ(boxes(), 0u);
}

// An empty voltage is none its dialog could have taken (the range refuses it): stored so, it is
// drawn as the thermocouple and its hot points without a text.
TEST_F(PowerSources, AStoredEmptyVoltageDrawsTheThermoBatteryWithoutText) {
    GR_InitDataOrvwObjGR(voltageRecord("").data(), 16);
    ASSERT_TRUE(pass(1903, orvw::kModeRedraw));
    EXPECT_TRUE(placedAs(kCatalogue, "thermo-battery-empty"));
    EXPECT_EQ(record(), voltageRecord(""));
    EXPECT_EQ(boxes(), 0u);
}

}  // namespace
