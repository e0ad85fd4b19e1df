// The inductive elements' creators run through the real current symbol object: names and rows,
// slides, the elements without dialog in every mode, the core chooser's buttons, the three-phase
// choke's parameter dialog with its range, and records that the dialogs could not have written.
#include <cstring>
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/components/family_test.h"
#include "user/actions.h"

namespace indtest {
namespace {

namespace act = plat::user::act;
using famtest::cp;
using famtest::Element;
using orvw2::CreatorForm;

constexpr std::int32_t kCoreChooser = 10300, kChokeDialog = 10302;

// clang-format off
const Element kElements[] = {
    {2201, "Дроссель", nullptr, 0x0, CreatorForm::NoRecord, 0, "2201"},
    {2202, "Дроссель DL", nullptr, 0x0, CreatorForm::NoRecord, 0, "2202"},
    {2203, "Дроссель ферромагнитный", nullptr, 0x0, CreatorForm::NoRecord, 0, "2203"},
    {2204, "Катушка индуктивности", nullptr, 0x402, CreatorForm::Chooser, 4, "2204",
     kCoreChooser, 2},
    {2205, "Дроссель коаксиальный", nullptr, 0x2, CreatorForm::Chooser, 4, "2205",
     kCoreChooser, 2},
    {2206, "Катушка со скользящим контактом", nullptr, 0x0, CreatorForm::NoRecord, 0, "2206"},
    {2207, "Дроссель трехфазный", nullptr, 0x402, CreatorForm::Parameter, 8, "2207",
     kChokeDialog},
    {2208, "Реактор", nullptr, 0x0, CreatorForm::NoRecord, 0, "2208"},
};
// clang-format on

const famtest::Chooser kChooser = {kCoreChooser,
                                   "Тип сердечника магнитопровода",
                                   "Выберите тип сердечника магнитопровода:",
                                   {{"Ферромагнитный", 10301}, {"Магнитодиэлектрический", 10302}}};

// The record of 2207 holding `text`: its field of 6 bytes and the eighth byte, zero behind it.
std::vector<std::uint8_t> pitchRecord(const std::string& text) {
    std::vector<std::uint8_t> r(8, 0);
    std::memcpy(r.data(), text.data(), text.size());
    return r;
}

class Creators : public famtest::FamilyTest {
  protected:
    Creators() : FamilyTest("inductors") {}
};

TEST_F(Creators, EveryElementHasItsNameAndASoundRow) {
    expectNamesAndRows(2200, "Каталог  ИНДУКТИВНЫЕ ЭЛЕМЕНТЫ\nИНДУКТИВНЫЕ ЭЛЕМЕНТЫ", kElements);
}

TEST_F(Creators, TheSlidesShowTheDefaultVariantsAndStoreNothing) {
    expectSlides(kElements);
}

TEST_F(Creators, TheElementsWithoutDialogPlaceTheirDrawingInEveryMode) {
    expectPlainElements(kElements);
}

TEST_F(Creators, TheCoreChooserOffersBothCoresAndEachButtonDrawsItsCore) {
    expectChooserTemplate(kChooser);
    expectChooserButtons(
        kElements[3], [](int b) { return b == 1 ? "2204" : "subtype-3-variant-2"; },
        [](int) { return 0x402; });
    expectChooserButtons(
        kElements[4], [](int b) { return b == 1 ? "2205" : "subtype-4-variant-2"; },
        [](int) { return 0x2; });
}

TEST_F(Creators, CancellingADialogPlacesNothing) {
    expectCancelPlacesNothing(kElements);
}

TEST_F(Creators, RecordsTheDialogsCouldNotHaveWrittenAreRefused) {
    expectWrongRecordsRefused(kElements);
    // The pitch outside 4 to 30, or no number: refused before anything is drawn.
    for (const char* text : {"3.99", "30.01", "100", "-10", "abc", "1e300"}) {
        SCOPED_TRACE(text);
        nextRow();
        store(pitchRecord(text));
        EXPECT_FALSE(pass(2207, orvw::kModeRedraw));
        EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
        EXPECT_EQ(documentObjects(), 0);
    }
}

// The dialog of the three-phase choke: its prompt, edit 9920 of five characters with the up-down
// control 9965 behind it, its icon, OK, Cancel and Help.
TEST_F(Creators, TheChokeDialogHasTheControlsTheParameterDialogExpects) {
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", kChokeDialog);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp("Дроссель трехфазный"));
    const struct {
        int id;
        plat::res::ControlKind kind;
        const char* text;
    } controls[] = {
        {9941, plat::res::ControlKind::Static, "Введите расстояние между выводами:"},
        {9920, plat::res::ControlKind::Edit, ""},
        {9965, plat::res::ControlKind::UpDown, ""},
        {1, plat::res::ControlKind::Button, "ОК"},
        {2, plat::res::ControlKind::Button, "Отмена"},
        {9997, plat::res::ControlKind::Button, "С&правка"},
    };
    int previous = -1;
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        const plat::res::ControlTemplate* ct = t->control(c.id);
        ASSERT_NE(ct, nullptr);
        EXPECT_EQ(ct->kind, c.kind);
        EXPECT_EQ(ct->text, cp(c.text));
        const int at = static_cast<int>(ct - t->controls.data());
        EXPECT_GT(at, previous) << "in this order";
        previous = at;
    }
    EXPECT_EQ(t->control(9920)->limit, 5);
    bool icon = false;
    for (const plat::res::ControlTemplate& ct : t->controls)
        if (ct.kind == plat::res::ControlKind::Static && ct.hasStyle("icon") && ct.picture == 10304)
            icon = true;
    EXPECT_TRUE(icon);
    EXPECT_TRUE(plat::res::hasIcon("orvw2", 10304));
}

// The pitch as typed: the defaults, both ends of the range, and a value past it that the
// validator refuses with its message until one within it is typed.
TEST_F(Creators, TheChokeTakesItsPitchFromTheDialogWithinFourToThirty) {
    const struct {
        std::vector<plat::user::DialogAction> steps;
        const char* drawn;
        const char* kept;
        std::size_t boxes;
    } cases[] = {
        {{act::ok()}, "2207", "10.00", 0},
        {{act::edit(9920, "4"), act::ok()}, "pitch-4", "4", 0},
        {{act::edit(9920, "30.00"), act::ok()}, "pitch-30", "30.00", 0},
        {{act::edit(9920, "31"), act::ok(), act::edit(9920, "30"), act::ok()}, "pitch-30", "30", 1},
        {{act::edit(9920, "3.9"), act::ok(), act::edit(9920, "4.0"), act::ok()},
         "pitch-4",
         "4.0",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        nextRow();
        for (const auto& s : c.steps) person_->dialog(s);
        ASSERT_TRUE(pass(2207, orvw::kModeCreate));
        EXPECT_TRUE(placedAs(c.drawn));
        EXPECT_EQ(record(), pitchRecord(c.kept));
        EXPECT_EQ(obj_->m_flags, 0x402u);
        ASSERT_EQ(boxes(), c.boxes);
        if (c.boxes)
            EXPECT_EQ(lastBox(), cp("Вводимое значение расстояния между выводами\nдолжно быть в "
                                    "диапазоне от 4.000 до 30.000 !"));
        EXPECT_EQ(person_->pending(), 0u);

        // Drawn again from the stored text, without the dialog.
        const std::size_t seen = dialogsSeen().size();
        ASSERT_TRUE(pass(2207, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(c.drawn));
        EXPECT_EQ(dialogsSeen().size(), seen);
    }
}

TEST_F(Creators, EditingTheChokeOpensItsDialogWithTheStoredPitch) {
    person_->dialog({act::edit(9920, "30"), act::ok()});
    ASSERT_TRUE(pass(2207, orvw::kModeCreate));

    // Opened with 30; cancelled: the pass ends silently and the record stays.
    person_->dialog(act::press(2));
    EXPECT_FALSE(pass(2207, orvw::kModeEdit));
    EXPECT_EQ(record(), pitchRecord("30"));
    const auto views = dialogsSeen();
    ASSERT_FALSE(views.empty());
    bool shown = false;
    for (const auto& c : views.back().controls)
        if (c.id == 9920) shown = c.text == "30";
    EXPECT_TRUE(shown) << "the stored pitch in the edit";
    EXPECT_EQ(boxes(), 0u);

    person_->dialog({act::edit(9920, "4"), act::ok()});
    ASSERT_TRUE(pass(2207, orvw::kModeEdit));
    EXPECT_TRUE(placedAs("pitch-4"));
    EXPECT_EQ(record(), pitchRecord("4"));
}

}  // namespace
}  // namespace indtest
