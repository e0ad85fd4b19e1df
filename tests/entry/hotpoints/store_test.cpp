// Storing hot points in a symbol's macro: point objects on the system layer with their records.
#include <cstring>
#include <string>

#include "hot_point_fixture.h"
#include "hotpoints/hot_point_record.h"
#include "records.h"

namespace hptest {
namespace {

using StoreTest = HotPointTest;

// Builds sets of hot points in memory, stores them in a macro with CreateHotPoints and then
// inspects the host's model directly, through layer and point iterators and the attribute calls.
// The successful cases check positions, records, layer states and the references written back into
// the set. The others cover calls that succeed without storing anything, and documents whose
// layers make the call fail. Several tests reopen the macro at the end to prove that it was left
// closed, and pair that with EndObj.
TEST_F(StoreTest, PointsLieOnTheSystemLayerUnderTheOriginWithTheirRecord) {
    const std::uint32_t macro = drawSymbol(10, 20);
    Macro(0);
    EndObj();  // a later object, so the macro is not the last one drawn
    orvw::CHotPointSet set;
    set.xOrigin = 10;
    set.yOrigin = 20;
    set.Add(0, 0, orvw::kHotPin, "K1", 0, "second");
    set.Add(10, 0, orvw::kHotReference, "R", 0, nullptr);
    ASSERT_TRUE(set.CreateHotPoints(macro, false));

    const auto stored = pointsIn(macro);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_DOUBLE_EQ(stored[0].x, 10);
    EXPECT_DOUBLE_EQ(stored[0].y, 20);
    EXPECT_DOUBLE_EQ(stored[1].x, 20);
    EXPECT_DOUBLE_EQ(stored[1].y, 20);
    EXPECT_EQ(stored[0].layerNumber, 250);
    // The set learns the references of the new point objects, in the order in which the points
    // were added.
    EXPECT_EQ(set.points[0].refObj, stored[0].ref);
    EXPECT_EQ(set.points[1].refObj, stored[1].ref);

    const std::uint32_t attr =
        FindAttr(stored[0].ref, orvw::attrTypeNumber(orvw::kAttrHotPoint), 76);
    ASSERT_NE(attr, 0u);
    orvw::HotPointRecord rec{};
    ASSERT_EQ(GetAttrRecord(attr, 0, &rec, sizeof rec), 773u);
    EXPECT_EQ(rec.number, 1);
    EXPECT_EQ(rec.type, orvw::kHotPin);
    EXPECT_STREQ(rec.name, "K1");
    EXPECT_STREQ(rec.text2, "second");
    EXPECT_EQ(rec.name[254], 0);

    // The system layer was made and left on; the drawing layer is current again, and the
    // macro is closed.
    std::uint16_t state = 0;
    std::string name;
    ASSERT_NE(layerNumbered(250, &state, &name), 0u);
    EXPECT_EQ(name, systemLayerName());
    EXPECT_EQ(state, 2);
    layerNumbered(0, &state);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(lbOpenMacro(macro), macro);
    EndObj();
}

TEST_F(StoreTest, PinTextGetsItsNumberAttribute) {
    const std::uint32_t macro = drawSymbol();
    lbOpenMacro(macro);
    const std::uint32_t text = Text(1, 1, 0, 2.5, 1, 0, "1");
    EndObj();
    orvw::CHotPointSet set;
    set.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
    // With one pin added before it, the text gets that pin's number, 1, which is read back below
    // as the attribute's value.
    set.Add(1, 1, orvw::kHotPinText, nullptr, text, nullptr);
    ASSERT_TRUE(set.CreateHotPoints(macro, false));
    EXPECT_EQ(pointsIn(macro).size(), 1u);  // the text is no point object
    const std::uint32_t attr = FindAttr(text, orvw::attrTypeNumber(orvw::kAttrPinText), 76);
    ASSERT_NE(attr, 0u);
    std::int32_t number = 0;
    ASSERT_TRUE(GetAttrColumn(attr, 0, 0, &number, sizeof number));
    EXPECT_EQ(number, 1);
}

TEST_F(StoreTest, ExistingSystemLayerIsReused) {
    const std::uint32_t first = drawSymbol();
    const std::uint32_t second = drawSymbol(30, 0);
    for (std::uint32_t macro : {first, second}) {
        orvw::CHotPointSet set;
        set.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
        // The first pass makes layer 250 and must leave it on but not current. If it stayed
        // current, the second pass would be refused, as in the SystemLayerCurrent case below.
        ASSERT_TRUE(set.CreateHotPoints(macro, false));
    }
    EXPECT_EQ(pointsIn(second).at(0).layerNumber, 250);
}

TEST_F(StoreTest, EmptySetOrSlideStoresNothing) {
    const std::uint32_t macro = drawSymbol();
    orvw::CHotPointSet empty;
    EXPECT_TRUE(empty.CreateHotPoints(macro, false));
    orvw::CHotPointSet slide;
    slide.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
    // The second argument marks a slide: the call succeeds, but it empties the set and does not
    // even make the system layer.
    EXPECT_TRUE(slide.CreateHotPoints(macro, true));
    EXPECT_TRUE(slide.points.empty());
    EXPECT_TRUE(pointsIn(macro).empty());
    EXPECT_EQ(layerNumbered(250), 0u);
}

// Documents in which the system layer cannot be made current.
enum class Blocker { SystemLayerCurrent, Layer250OfAnotherName };

class StoreFailureTest : public HotPointTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(StoreFailureTest, FailsAndLeavesTheMacroClosedWithoutPoints) {
    const std::uint32_t macro = drawSymbol();
    if (GetParam() == Blocker::SystemLayerCurrent) {
        // The layer has the right number and name but is already the current one (state 3), which
        // CreateHotPoints refuses.
        setLayerState(CreateLayer(0, 250, systemLayerName().c_str()), 3);
    } else {
        // Number 250 is taken under a foreign name, so this layer is not accepted as the system
        // layer.
        CreateLayer(0, 250, "другой");
    }
    // Clears the host's result code after the layer calls, so that nothing left by the preparation
    // reaches CreateHotPoints.
    ResultNULL();
    orvw::CHotPointSet set;
    set.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
    EXPECT_FALSE(set.CreateHotPoints(macro, false));
    EXPECT_TRUE(pointsIn(macro).empty());
    EXPECT_EQ(lbOpenMacro(macro), macro);  // it had been closed again
    EndObj();
}

INSTANTIATE_TEST_SUITE_P(Blockers, StoreFailureTest,
                         ::testing::Values(Blocker::SystemLayerCurrent,
                                           Blocker::Layer250OfAnotherName));

TEST_F(StoreTest, MissingAttributeTypeLeavesPointsWithoutAttribute) {
    orvw::theApp.m_attrType[orvw::kAttrHotPoint] = 0;
    const std::uint32_t macro = drawSymbol();
    orvw::CHotPointSet set;
    set.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
    // A missing attribute type is no failure: the point object is still drawn and the call returns
    // true, only the record is left out.
    EXPECT_TRUE(set.CreateHotPoints(macro, false));
    const auto stored = pointsIn(macro);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(FindAttr(stored[0].ref, 0, 76), 0u);
}

}  // namespace
}  // namespace hptest
