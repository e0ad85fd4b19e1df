// Logic gates on what the host received: the drawing of each case of tests/data/logic-gates in
// the system logic-element style, the creator of 1403-1407 in its modes through the real symbol
// object, the stored records it refuses, a gate whose style is gone, and the gate dialog: the
// keypad, the minus and plus wrap, the moves between pins, the input count and the duplicate
// pin numbers.
#include "microchips/logic_gates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "records.h"
#include "styles/stil_system.h"
#include "support/fixed_text.h"
#include "tests/symbols/components/family_test.h"
#include "tests/symbols/drawing_data.h"
#include "user/actions.h"

namespace logictest {
namespace {

namespace act = plat::user::act;
using drawingdata::Case;
using famtest::cp;
using orvw2::TDataLogElem;

constexpr const char* kCatalogue = "logic-gates";

TDataLogElem gate(int inputs, int outputPos, const char* sign, std::vector<const char*> pins = {},
                  const char* out = "", const char* style = "") {
    TDataLogElem r{};
    orvw::setFieldText(r.styleName, style);
    r.inputs = inputs;
    r.outputPos = outputPos;
    for (std::size_t i = 0; i < pins.size() && i < 8; ++i)
        orvw::setFieldText(r.inputPins[i], pins[i]);
    orvw::setFieldText(r.outputPin, out);
    orvw::setFieldText(r.sign, sign);
    return r;
}

std::vector<std::uint8_t> bytesOf(const TDataLogElem& r) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
    return {p, p + sizeof r};
}

TDataLogElem recordOf(const std::vector<std::uint8_t>& bytes) {
    TDataLogElem r{};
    EXPECT_EQ(bytes.size(), sizeof r);
    if (bytes.size() == sizeof r) std::memcpy(&r, bytes.data(), sizeof r);
    return r;
}

// A drawing in the system logic-element style with its inverted-output type and pin format.
Case drawn(std::string name, TDataLogElem r, bool inverted, int type = 0, bool colon = false,
           int format = 0) {
    return {std::move(name), [=] {
                orvw::StilData s;
                orvw::FillSystemStil(&s, orvw::kStilLogElem);
                s.logElem.inverseOutputType = static_cast<std::uint8_t>(type);
                s.logElem.addContactPrefix = colon ? 1 : 0;
                s.logElem.pinTextFormat = static_cast<std::uint8_t>(format);
                orvw2::DrawLogElem(s, r, inverted);
            }};
}

std::vector<Case> gateCases() {
    return {
        drawn("1403", gate(2, 0, "&&"), false),
        drawn("1404", gate(2, 0, "&&"), true),
        drawn("1405", gate(2, 0, "1"), false),
        drawn("1406", gate(2, 0, "1"), true),
        drawn("1407", gate(1, 0, "1"), true),
        drawn("nand-type-1", gate(2, 0, "&&"), true, 1),
        drawn("nand-type-2", gate(2, 0, "&&"), true, 2),
        drawn("nand-type-3", gate(2, 0, "&&"), true, 3),
        drawn("or-8-inputs-numbered",
              gate(8, 0, "1", {"1", "2", "3", "4", "5", "6", "7", "8"}, "9"), false),
        drawn("nor-3-inputs-output-3-colon-format-1", gate(3, 3, "1", {"1", "2", "3"}, "12"), true,
              2, true, 1),
        drawn("and-pin-zero-and-05", gate(2, 0, "&&", {"0", "05"}), false),
        drawn("not-numbered", gate(1, 1, "1", {"1"}, "2"), true),
        drawn("or-0-inputs", gate(0, 0, "1"), false),
        drawn("or-minus-1-inputs", gate(-1, 0, "1"), false),
    };
}

class GateDrawing : public componenttest::SymbolObjectTest,
                    public ::testing::WithParamInterface<Case> {};

TEST_P(GateDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(LogicGates, GateDrawing, ::testing::ValuesIn(gateCases()),
                         drawingdata::testNameOf);

TEST(GateDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, gateCases()));
}

class GateTest : public famtest::FamilyTest {
  protected:
    GateTest() : FamilyTest(kCatalogue) {}

    // A stored record edited in the dialog with `steps` (OK at the end): the record kept.
    TDataLogElem edited(std::int32_t id, const TDataLogElem& stored,
                        std::vector<plat::user::DialogAction> steps) {
        nextRow();
        store(bytesOf(stored));
        steps.push_back(act::ok());
        for (const auto& s : steps) person_->dialog(s);
        EXPECT_TRUE(pass(id, orvw::kModeEdit));
        return recordOf(record());
    }
    static std::string pin(const char (&field)[3]) { return std::string(orvw::fieldText(field)); }
};

TEST_F(GateTest, EachNewGateIsItsDefaultDrawingWithItsRecordFlagsAndCaption) {
    const struct {
        std::int32_t id;
        int dialog;
        const char* caption;  // UTF-8
        int inputs;
        const char* sign;
    } gates[] = {{1403, 11300, "Логический элемент И", 2, "&&"},
                 {1404, 11300, "Логический элемент И-НЕ", 2, "&&"},
                 {1405, 11300, "Логический элемент ИЛИ", 2, "1"},
                 {1406, 11300, "Логический элемент ИЛИ-НЕ", 2, "1"},
                 {1407, 11301, "Логический элемент НЕ", 1, "1"}};
    for (const auto& g : gates) {
        SCOPED_TRACE(g.id);
        nextRow();
        person_->dialog(act::ok());
        ASSERT_TRUE(pass(g.id, orvw::kModeCreate));
        EXPECT_TRUE(placedAs(std::to_string(g.id)));
        EXPECT_EQ(obj_->m_flags, 0xA3u);
        const TDataLogElem r = recordOf(record());
        EXPECT_EQ(std::string(orvw::fieldText(r.styleName)), orvw::SystemStilName());
        EXPECT_EQ(r.inputs, g.inputs);
        EXPECT_EQ(r.outputPos, 0);  // the system style puts the output in the middle
        EXPECT_EQ(std::string(orvw::fieldText(r.sign)), g.sign);
        const auto views = dialogsSeen();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].templateId, g.dialog);
        EXPECT_EQ(views[0].caption, cp(g.caption));
        for (const auto& c : views[0].controls)
            if (c.id == 9941) {
                EXPECT_EQ(c.text, g.sign);
            }
    }
}

TEST_F(GateTest, TheSlideDrawsTheDefaultGate) {
    ASSERT_TRUE(pass(1404, orvw::kModeSlide));
    EXPECT_TRUE(dialogsSeen().empty());
    EXPECT_FALSE(obj_->m_pData);
}

TEST_F(GateTest, CancelPlacesNothing) {
    person_->dialog(act::cancel());
    pass(1403, orvw::kModeCreate);
    EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(GateTest, AStoredGateIsRedrawnWithoutTheDialogAndEditedWithIt) {
    const TDataLogElem plain = gate(2, 0, "1", {}, "", orvw::SystemStilName().c_str());
    store(bytesOf(plain));
    ASSERT_TRUE(pass(1405, orvw::kModeRedraw));
    EXPECT_TRUE(placedAs("1405"));
    EXPECT_TRUE(dialogsSeen().empty());
    EXPECT_EQ(record(), bytesOf(plain));

    const TDataLogElem stored = gate(8, 0, "1", {"1", "2", "3", "4", "5", "6", "7", "8"}, "9",
                                     orvw::SystemStilName().c_str());

    // Edited: the dialog shows the stored numbers; "Все №" empties them all.
    const TDataLogElem r = edited(1405, stored, {act::press(9918)});
    const auto views = dialogsSeen();
    ASSERT_FALSE(views.empty());
    for (const auto& c : views[0].controls) {
        if (c.id >= 9971 && c.id <= 9978) {
            EXPECT_EQ(c.text, std::to_string(c.id - 9970));
        }
        if (c.id == 9979) {
            EXPECT_EQ(c.text, "9");
        }
        if (c.id >= 9951 && c.id <= 9958) {
            EXPECT_EQ(c.checked, 1);
        }
    }
    EXPECT_EQ(r.inputs, 8);
    for (const auto& p : r.inputPins) EXPECT_EQ(pin(p), "");
    EXPECT_EQ(pin(r.outputPin), "");
}

// A stored record is refused when drawing it would read past its fields: another size, more
// inputs than the eight pin texts, a text without its zero.
TEST_F(GateTest, StoredRecordsThatWouldBeReadPastTheirFieldsAreRefusedWith20033) {
    std::vector<std::vector<std::uint8_t>> bad;
    bad.push_back(std::vector<std::uint8_t>(69, 0));  // another size
    for (const int inputs : {9, 1000000}) bad.push_back(bytesOf(gate(inputs, 0, "1")));
    TDataLogElem unterminated = gate(2, 0, "1");
    std::memset(unterminated.outputPin, '7', sizeof unterminated.outputPin);
    bad.push_back(bytesOf(unterminated));
    for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit})
        for (const auto& bytes : bad) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " size " << bytes.size());
            nextRow();
            store(bytes);
            pass(1405, mode);
            EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
            EXPECT_TRUE(dialogsSeen().empty());
            EXPECT_TRUE(placed().empty());
        }
}

// Any other stored value is drawn as it stands: fewer than one input as no input and the field
// that count gives, an output position that the dialog does not offer where its number puts it.
TEST_F(GateTest, StoredCountsAndPositionsTheDialogDoesNotOfferAreDrawnAsTheyStand) {
    const struct {
        int inputs;
        const char* drawing;
    } counts[] = {{0, "or-0-inputs"}, {-1, "or-minus-1-inputs"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.inputs);
        nextRow();
        store(bytesOf(gate(c.inputs, 0, "1")));
        ASSERT_TRUE(pass(1405, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(c.drawing));
        EXPECT_EQ(recordOf(record()).inputs, c.inputs) << "kept as stored";
    }
    for (const int pos : {3, -1}) {
        SCOPED_TRACE(pos);
        nextRow();
        store(bytesOf(gate(2, pos, "1")));
        ASSERT_TRUE(pass(1405, orvw::kModeRedraw));
        EXPECT_FALSE(placed().empty());
        EXPECT_EQ(recordOf(record()).outputPos, pos) << "kept as stored";
    }
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(GateTest, AGateWhoseStyleIsGoneIsRedrawnInTheSystemStyleWithoutAQuestion) {
    store(bytesOf(gate(2, 0, "&&", {}, "", cp("Пропавший").c_str())));
    ASSERT_TRUE(pass(1403, orvw::kModeRedraw));
    EXPECT_TRUE(placedAs("1403"));
    EXPECT_TRUE(dialogsSeen().empty());
    for (const auto& b : person_->askedOf<plat::user::MessageBoxQuestion>())
        EXPECT_NE(b.flags & 0xF, 4u) << "no yes/no question";
}

TEST_F(GateTest, TheKeypadAppendsDigitsAndStartsAnewAfterTwo) {
    const TDataLogElem r = edited(1403, gate(2, 0, "&&"),
                                  {act::press(9901), act::press(9902), act::press(9903),
                                   act::press(9910), act::radio(9972), act::press(9910)});
    EXPECT_EQ(pin(r.inputPins[0]), "30");
    // A number that reads as 0 is stored empty.
    EXPECT_EQ(pin(r.inputPins[1]), "");
}

TEST_F(GateTest, MinusAndPlusWrapBetween99And1) {
    const struct {
        const char* start;
        int button;
        const char* result;
    } cases[] = {{"", 9911, "99"},  {"1", 9911, "99"},  {"2", 9911, "1"}, {"50", 9911, "49"},
                 {"99", 9912, "1"}, {"98", 9912, "99"}, {"", 9912, "1"},  {"7", 9912, "8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.button);
        const TDataLogElem r = edited(1403, gate(2, 0, "&&", {c.start}), {act::press(c.button)});
        EXPECT_EQ(pin(r.inputPins[0]), c.result);
    }
}

TEST_F(GateTest, MovingToAnEmptyPinGivesItTheNumberStepped) {
    // Input 1 "5"; >+ gives input 2 "6", >+ the output "7"; >+ back to input 1, which keeps 5;
    // <- to the output, which keeps 7, and the keypad appends there.
    TDataLogElem r = edited(
        1404, gate(2, 0, "&&", {"5"}),
        {act::press(9916), act::press(9916), act::press(9916), act::press(9913), act::press(9901)});
    EXPECT_EQ(pin(r.inputPins[0]), "5");
    EXPECT_EQ(pin(r.inputPins[1]), "6");
    EXPECT_EQ(pin(r.outputPin), "71");

    // Backwards with minus, wrapping: input 1 "1" <- gives the output 99, <- input 2 98.
    r = edited(1404, gate(2, 0, "&&", {"1"}), {act::press(9913), act::press(9913)});
    EXPECT_EQ(pin(r.outputPin), "99");
    EXPECT_EQ(pin(r.inputPins[1]), "98");
}

TEST_F(GateTest, TheNotGateDialogMovesBetweenItsInputAndOutput) {
    const TDataLogElem r = edited(
        1407, gate(1, 0, "1"),
        {act::press(9901), act::press(9916), act::press(9915), act::press(9917), act::press(9904)});
    // Input "1", >+ output "2", >- back to the input, emptied and typed 4.
    EXPECT_EQ(pin(r.inputPins[0]), "4");
    EXPECT_EQ(pin(r.outputPin), "2");
    EXPECT_EQ(r.inputs, 1);
    ASSERT_FALSE(dialogsSeen().empty());
    EXPECT_EQ(dialogsSeen()[0].templateId, 11301);
}

TEST_F(GateTest, TheInputCountFollowsTheBoxesAndEmptiesTheInputsAbove) {
    // Checking box 5 turns on 3 to 5.
    TDataLogElem r = edited(1405, gate(2, 2, "1"), {act::check(9955, 1)});
    EXPECT_EQ(r.inputs, 5);
    EXPECT_EQ(r.outputPos, 2);

    // Clearing box 4 of five numbered inputs: inputs 4 and 5 emptied, the current pin (input 5)
    // and the output position (5) move to input 3.
    r = edited(1405, gate(5, 5, "1", {"1", "2", "3", "4", "5"}, "6"),
               {act::radio(9975), act::check(9954, 0), act::press(9917)});
    EXPECT_EQ(r.inputs, 3);
    EXPECT_EQ(r.outputPos, 3);
    EXPECT_EQ(pin(r.inputPins[0]), "1");
    EXPECT_EQ(pin(r.inputPins[1]), "2");
    EXPECT_EQ(pin(r.inputPins[2]), "");  // the current pin, emptied by "Уд. №"
    EXPECT_EQ(pin(r.inputPins[3]), "");
    EXPECT_EQ(pin(r.inputPins[4]), "");
    EXPECT_EQ(pin(r.outputPin), "6");
    const auto views = dialogsSeen();
    ASSERT_FALSE(views.empty());
    for (const auto& c : views.back().controls) {
        if (c.id == 9951 || c.id == 9952) {
            EXPECT_FALSE(c.enabled);
        }
        if (c.id == 9974 || c.id == 9984) {
            EXPECT_FALSE(c.enabled) << c.id;
        }
        if (c.id == 9973 || c.id == 9983) {
            EXPECT_TRUE(c.enabled) << c.id;
        }
    }
}

TEST_F(GateTest, TwoEqualPinNumbersKeepTheDialogOpenWith20189) {
    nextRow();
    store(bytesOf(gate(2, 0, "&&", {"05"}, "5")));
    person_->dialog({act::ok(), act::press(9917), act::ok()});
    ASSERT_TRUE(pass(1403, orvw::kModeEdit));
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(lastBox(), cp("Два одинаковых номера вывода"));
    const TDataLogElem r = recordOf(record());
    EXPECT_EQ(pin(r.inputPins[0]), "");
    EXPECT_EQ(pin(r.outputPin), "5");

    // Two inputs alike as well.
    nextRow();
    store(bytesOf(gate(3, 0, "1", {"1", "2", "02"})));
    person_->dialog({act::ok(), act::cancel()});
    pass(1405, orvw::kModeEdit);
    EXPECT_EQ(boxes(), 1u);
    EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
}

TEST_F(GateTest, TheStyleButtonGivesTheGateTheCurrentStyle) {
    const TDataLogElem stored = gate(2, 0, "&&", {}, "", cp("Пропавший").c_str());
    // Without the button the stored name stays.
    TDataLogElem r = edited(1403, stored, {});
    EXPECT_EQ(std::string(orvw::fieldText(r.styleName)), cp("Пропавший"));
    // The style sheet confirmed: the gate takes the current logic-element style.
    r = edited(1403, stored, {act::press(9919), act::ok()});
    EXPECT_EQ(std::string(orvw::fieldText(r.styleName)), orvw::SystemStilName());
    EXPECT_TRUE(placedAs("1403"));
    bool sheet = false;
    for (const auto& v : dialogsSeen()) sheet = sheet || v.templateId != 11300;
    EXPECT_TRUE(sheet) << "the style sheet opened";
}

TEST(LogPinStep, WrapsAtTheEnds) {
    EXPECT_EQ(orvw2::LogPinStep(0, false), 99);
    EXPECT_EQ(orvw2::LogPinStep(1, false), 99);
    EXPECT_EQ(orvw2::LogPinStep(99, true), 1);
    EXPECT_EQ(orvw2::LogPinStep(0, true), 1);
}

}  // namespace
}  // namespace logictest
