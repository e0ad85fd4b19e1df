// Reading the hot points of a placed symbol back by type mask.
#include <cstring>
#include <string>

#include "hot_point_fixture.h"
#include "hotpoints/hot_point_record.h"
#include "records.h"

namespace hptest {
namespace {

// Draws one symbol that carries hot points of all seven types and reads it back through the
// CHotPointSet constructor, which takes the macro and a type mask. SetUp works in an order that
// matters: the texts are drawn first, CreateHotPoints then stores the points and numbers the first
// pin's text, and the second pin's text is added last by hand. The tests build a fresh set from
// macro_ and look points up with find.
class ReadTest : public HotPointTest {
  protected:
    // A placed symbol with pins 1 and 2 (pin 1's number text on layer 0, pin 2's on the system
    // layer), a numbered point, a reference point and one text of each designation kind.
    void SetUp() override {
        HotPointTest::SetUp();
        macro_ = drawSymbol(100, 50);
        lbOpenMacro(macro_);
        const std::uint32_t pinText = Text(101, 52, 0, 2.5, 1, 0, "1");
        designation_ = attachedText(orvw::kAttrPositionText, 100, 60);
        attachedText(orvw::kAttrValueText, 100, 65);
        attachedText(orvw::kAttrAdditionalText, 100, 70);
        EndObj();
        orvw::CHotPointSet set;
        // Add takes offsets from this origin: pin B at (10, 0) lands at (110, 50), the far end of
        // the symbol's first segment. Numbers follow the order of the calls and the text between
        // the pins uses none up, so A is 1, B is 2 and C is 3.
        set.xOrigin = 100;
        set.yOrigin = 50;
        set.Add(0, 0, orvw::kHotPin, "A", 0, "a2");
        set.Add(1, 2, orvw::kHotPinText, nullptr, pinText, nullptr);
        set.Add(10, 0, orvw::kHotPin, "B", 0, nullptr);
        set.Add(5, 0, orvw::kHotNumbered, "C", 0, nullptr);
        set.Add(0, 4, orvw::kHotReference, "D", 0, nullptr);
        ASSERT_TRUE(set.CreateHotPoints(macro_, false));

        // Pin 2's number text is drawn on the system layer.
        const std::uint32_t system = layerNumbered(250);
        lbOpenMacro(macro_);
        // State 3 makes a layer current, so the text drawn next goes to it; layer 0 becomes
        // current again straight after. CreateHotPoints is what makes the system layer, so it can
        // be looked up only after that call.
        setLayerState(system, 3);
        const std::uint32_t text2 = Text(110, 52, 0, 2.5, 1, 0, "2");
        setLayerState(layerNumbered(0), 3);
        EndObj();
        const std::int32_t two = 2;
        ASSERT_NE(CreateAttr(text2, orvw::attrTypeNumber(orvw::kAttrPinText), 76, 1, &two, 4,
                             orvw::attrLibraryPath().c_str()),
                  0u);
    }

    static std::uint32_t attachedText(int kind, double x, double y) {
        const std::uint32_t text = Text(x, y, 0, 2.5, 1, 0, "T");
        const std::int32_t zero = 0;
        CreateAttr(text, orvw::attrTypeNumber(kind), 76, 1, &zero, 4,
                   orvw::attrLibraryPath().c_str());
        return text;
    }

    // Gives the first match in the set's order; a negative number accepts any. The pointer goes
    // into set.points, so it holds only as long as the set does.
    static const orvw::CHotPoint* find(const orvw::CHotPointSet& set, std::int32_t type,
                                       std::int32_t number = -1) {
        for (const auto& hp : set.points)
            if (hp.type == type && (number < 0 || hp.number == number)) return &hp;
        return nullptr;
    }

    std::uint32_t macro_ = 0;
    std::uint32_t designation_ = 0;
};

TEST_F(ReadTest, MaskZeroReadsEveryType) {
    const orvw::CHotPointSet set(macro_, 0);
    // Two pins, two pin texts, one numbered point, one reference point and three designations make
    // 9.
    EXPECT_EQ(set.points.size(), 9u);
    for (std::int32_t type = 1; type <= 7; ++type) EXPECT_NE(find(set, type), nullptr) << type;

    const orvw::CHotPoint* pin = find(set, orvw::kHotPin, 1);
    ASSERT_NE(pin, nullptr);
    EXPECT_DOUBLE_EQ(pin->x, 100);
    EXPECT_DOUBLE_EQ(pin->y, 50);
    EXPECT_STREQ(pin->name, "A");
    EXPECT_STREQ(pin->text2, "a2");
    EXPECT_NE(pin->refObj, 0u);
    EXPECT_EQ(pin->numberTextKind, 2u);  // its number text lies on layer 0
    EXPECT_EQ(find(set, orvw::kHotPin, 2)->numberTextKind, 1u);
    EXPECT_EQ(find(set, orvw::kHotNumbered)->numberTextKind, 0u);
    EXPECT_EQ(find(set, orvw::kHotNumbered)->number, 3);

    const orvw::CHotPoint* designation = find(set, orvw::kHotPositionText);
    EXPECT_EQ(designation->refObj, designation_);
    EXPECT_DOUBLE_EQ(designation->y, 60);
    EXPECT_EQ(find(set, orvw::kHotPinText, 2)->refObj != 0, true);
}

struct MaskCase {
    std::uint32_t mask;
    std::vector<std::int32_t> types;  // the types read, in order
};

class ReadMaskTest : public ReadTest, public ::testing::WithParamInterface<MaskCase> {};

// Bit type - 1 selects a type: 0x30 has bits 4 and 5 set and reads types 5 and 6, while 0x41 reads
// 1 and 7. Zero is the exception and reads everything.
TEST_P(ReadMaskTest, OnlySelectedTypesAreRead) {
    const orvw::CHotPointSet set(macro_, GetParam().mask);
    std::vector<std::int32_t> types;
    for (const auto& hp : set.points) types.push_back(hp.type);
    EXPECT_EQ(types, GetParam().types);
}

INSTANTIATE_TEST_SUITE_P(Masks, ReadMaskTest,
                         ::testing::Values(MaskCase{1, {1, 1}}, MaskCase{4, {3}},
                                           MaskCase{8, {4, 4}}, MaskCase{0x30, {5, 6}},
                                           MaskCase{0x41, {1, 1, 7}}));

TEST_F(ReadTest, SetOfAPlacedMacroKnowsItsElement) {
    const orvw::ObjGRMacroHead head{1234, 0, orvw::kMacroTag};
    ASSERT_TRUE(SetMacroParam(macro_, &head, sizeof head, "orvw", "ORV", 1234, 2));
    const orvw::CHotPointSet set(macro_, 1);
    EXPECT_EQ(set.id, 1234u);
    EXPECT_EQ(set.refMacro, macro_);
}

TEST_F(HotPointTest, RecordTextsWithoutTheirZeroAreCut) {
    const std::uint32_t macro = drawSymbol();
    lbOpenMacro(macro);
    const std::uint32_t point = PointObj(3, 4, 0);
    EndObj();
    orvw::HotPointRecord rec{};
    // Fills the whole record, so no text in it ends with a zero; number and type are set
    // afterwards to keep it recognisable as a pin. The reader has to end the texts itself, after
    // 31, 63 and 31 characters.
    std::memset(&rec, 'A', sizeof rec);
    rec.number = 9;
    rec.type = orvw::kHotPin;
    ASSERT_NE(CreateAttr(point, orvw::attrTypeNumber(orvw::kAttrHotPoint), 76, 5, &rec, sizeof rec,
                         orvw::attrLibraryPath().c_str()),
              0u);
    const orvw::CHotPointSet set(macro, 0);
    ASSERT_EQ(set.points.size(), 1u);
    EXPECT_EQ(std::string(set.points[0].name), std::string(31, 'A'));
    EXPECT_EQ(std::string(set.points[0].text), std::string(63, 'A'));
    EXPECT_EQ(std::string(set.points[0].text2), std::string(31, 'A'));
    EXPECT_EQ(set.points[0].number, 9);
}

TEST_F(ReadTest, UnknownAttributeTypeReadsNothingOfThatKind) {
    // Zero stands for a type that is not known. The designation texts have attribute types of
    // their own and are still found.
    orvw::theApp.m_attrType[orvw::kAttrHotPoint] = 0;
    const orvw::CHotPointSet set(macro_, 0);
    EXPECT_EQ(find(set, orvw::kHotPin), nullptr);
    EXPECT_NE(find(set, orvw::kHotPositionText), nullptr);
}

}  // namespace
}  // namespace hptest
