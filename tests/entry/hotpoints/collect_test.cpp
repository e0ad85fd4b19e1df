// Collecting hot points while a symbol is drawn, directly and through the services.
#include <string>

#include "hot_point_fixture.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"

namespace hptest {
namespace {

using CollectTest = HotPointTest;

TEST_F(CollectTest, NumbersGoToPinsAndNumberedPointsOnly) {
    orvw::CHotPointSet set;
    set.Add(1, 2, orvw::kHotPin, "A", 0, nullptr);
    set.Add(3, 4, orvw::kHotReference, nullptr, 0, nullptr);
    set.Add(5, 6, orvw::kHotNumbered, "B", 0, "t2");
    ASSERT_EQ(set.points.size(), 3u);
    // The running number rises for the pin and the numbered point only. The reference point
    // between them gets 0 and uses up no number, so "B" is 2 and not 3.
    EXPECT_EQ(set.points[0].number, 1);
    EXPECT_EQ(set.points[1].number, 0);
    EXPECT_EQ(set.points[2].number, 2);
    EXPECT_EQ(set.runningNumber, 2u);
    EXPECT_DOUBLE_EQ(set.points[1].x, 3);
    EXPECT_DOUBLE_EQ(set.points[1].y, 4);
    EXPECT_STREQ(set.points[2].name, "B");
    EXPECT_STREQ(set.points[2].text2, "t2");
    // A null name is stored as an empty string, so readers of a point need no null check.
    EXPECT_STREQ(set.points[1].name, "");
}

TEST_F(CollectTest, TextWithObjectTakesTheCurrentNumber) {
    orvw::CHotPointSet set;
    set.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
    set.Add(5, 0, orvw::kHotPin, "2", 0, nullptr);
    // The text belongs to the pin added just before it, so it repeats that pin's number 2 and
    // leaves the running number where it is.
    set.Add(5, 3, orvw::kHotPinText, nullptr, 4711, nullptr);
    ASSERT_EQ(set.points.size(), 3u);
    EXPECT_EQ(set.points[2].number, 2);
    EXPECT_EQ(set.points[2].refObj, 4711u);
    EXPECT_EQ(set.runningNumber, 2u);
}

TEST_F(CollectTest, LongTextsAreCutToTheirFields) {
    const std::string longName(80, 'n');
    orvw::CHotPointSet set;
    set.Add(0, 0, orvw::kHotPin, longName.c_str(), 0, longName.c_str());
    // Of 80 characters the first 31 are kept. The field is read back as a C string, so the cut
    // text must still end in a zero.
    EXPECT_EQ(std::string(set.points[0].name), longName.substr(0, 31));
    EXPECT_EQ(std::string(set.points[0].text2), longName.substr(0, 31));
}

TEST_F(CollectTest, ClearForgetsPointsNumberAndOrigin) {
    orvw::CHotPointSet set;
    set.xOrigin = 4;
    set.yOrigin = 5;
    set.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
    set.Clear();
    EXPECT_TRUE(set.points.empty());
    EXPECT_EQ(set.runningNumber, 0u);
    EXPECT_EQ(set.xOrigin, 0);
    EXPECT_EQ(set.yOrigin, 0);
    // Added again to show that numbering restarts at 1 after Clear and does not go on at 2.
    set.Add(0, 0, orvw::kHotPin, "1", 0, nullptr);
    EXPECT_EQ(set.points[0].number, 1);
}

TEST_F(CollectTest, ServicesActOnTheCurrentSymbolObject) {
    orvw::COrvwObjGR gr;
    // Constructing the object is enough to make it the current one, which the HP_ services then
    // work on without being given it.
    ASSERT_EQ(orvw::CurrentObjGR(), &gr);
    HP_AddHotPoint(1, 1, orvw::kHotPin, "1", 0, nullptr);
    HP_SetMtrHotPoint(7, 8);
    EXPECT_EQ(gr.m_hp.points.size(), 1u);
    EXPECT_EQ(gr.m_hp.xOrigin, 7);
    EXPECT_EQ(gr.m_hp.yOrigin, 8);

    // Switching collection off empties the set, and nothing is added afterwards.
    HP_SetYesNoAddHotPoint(false);
    EXPECT_TRUE(gr.m_hp.points.empty());
    EXPECT_EQ(gr.m_hp.xOrigin, 0);
    HP_AddHotPoint(1, 1, orvw::kHotPin, "1", 0, nullptr);
    EXPECT_TRUE(gr.m_hp.points.empty());

    // Switching back on starts from an empty set: the next point is number 1 again.
    HP_SetYesNoAddHotPoint(true);
    HP_AddHotPoint(1, 1, orvw::kHotNumbered, "1", 0, nullptr);
    ASSERT_EQ(gr.m_hp.points.size(), 1u);
    EXPECT_EQ(gr.m_hp.points[0].number, 1);
}

TEST_F(CollectTest, ServiceStoresOnTheMacroAndNotInSlideMode) {
    orvw::COrvwObjGR gr;
    const std::uint32_t macro = drawSymbol();
    // In slide mode no points are collected, yet HP_CreateHotPoints still returns true: having
    // nothing to store is not a failure. The same two calls in create mode put one point on the
    // macro.
    gr.m_mode = orvw::kModeSlide;
    HP_AddHotPoint(0, 0, orvw::kHotPin, "1", 0, nullptr);
    EXPECT_TRUE(HP_CreateHotPoints(macro));
    EXPECT_TRUE(pointsIn(macro).empty());
    EXPECT_TRUE(gr.m_hp.points.empty());

    gr.m_mode = orvw::kModeCreate;
    HP_AddHotPoint(0, 0, orvw::kHotPin, "1", 0, nullptr);
    EXPECT_TRUE(HP_CreateHotPoints(macro));
    EXPECT_EQ(pointsIn(macro).size(), 1u);
}

TEST(CollectWithoutObject, ServicesDoNothing) {
    // Holds only if the objects of earlier tests stopped being current when they were destroyed.
    // The services must then cope with having no object, and only HP_CreateHotPoints reports it,
    // by returning false.
    ASSERT_EQ(orvw::CurrentObjGR(), nullptr);
    HP_AddHotPoint(0, 0, orvw::kHotPin, "1", 0, nullptr);
    HP_SetMtrHotPoint(1, 1);
    HP_SetYesNoAddHotPoint(true);
    EXPECT_FALSE(HP_CreateHotPoints(0));
}

}  // namespace
}  // namespace hptest
