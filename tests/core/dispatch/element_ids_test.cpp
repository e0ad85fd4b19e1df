// The element id scheme: exactly the ids of the library's catalogues, dense within each.
#include "dispatch/element_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Both ends of a range count, so {14, 1401, 1408} stands for 8 ids. In each row but the last,
// first is catalogue * 100 + 1; catalogue 48 holds the single id 4800.
struct Expected {
    int catalogue;
    int first;
    int last;
};

// The catalogues as the library documents them to its users.
constexpr std::array<Expected, 31> kExpected{{
    {11, 1101, 1131}, {12, 1201, 1229}, {13, 1301, 1319}, {14, 1401, 1408}, {15, 1501, 1521},
    {16, 1601, 1605}, {17, 1701, 1724}, {18, 1801, 1832}, {19, 1901, 1907}, {20, 2001, 2019},
    {21, 2101, 2112}, {22, 2201, 2208}, {23, 2301, 2314}, {24, 2401, 2409}, {25, 2501, 2521},
    {26, 2601, 2624}, {27, 2701, 2719}, {28, 2801, 2804}, {29, 2901, 2920}, {30, 3001, 3014},
    {31, 3101, 3114}, {32, 3201, 3212}, {33, 3301, 3316}, {34, 3401, 3423}, {35, 3501, 3527},
    {36, 3601, 3608}, {37, 3701, 3722}, {38, 3801, 3831}, {44, 4401, 4414}, {45, 4501, 4514},
    {48, 4800, 4800},
}};

// The result ascends without duplicates because the rows ascend and their ranges do not overlap.
// The tests below use a position in this vector as the dense index, so a new row must go in its
// sorted place.
std::vector<int> expectedIds() {
    std::vector<int> ids;
    for (const auto& c : kExpected)
        for (int id = c.first; id <= c.last; ++id) ids.push_back(id);
    return ids;
}

TEST(ElementIds, KnowsExactlyTheCatalogueIdsInAscendingOrder) {
    const auto ids = expectedIds();
    // Asserted, not just expected: with differing sizes the loop would ask for indexes the library
    // does not have.
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(orvw2::kElementCount));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(orvw2::elementIndex(ids[i]), static_cast<int>(i)) << ids[i];
        EXPECT_EQ(orvw2::elementIdAt(static_cast<int>(i)), ids[i]);
    }
    // Nothing between and around the known ids is known.
    std::size_t next = 0;
    // Walks the number line and the sorted ids together: next moves on only at a match. After 4800
    // next equals ids.size(), and the size test, standing first, keeps ids[next] from being read
    // up to 5000.
    for (int id = -5; id <= 5000; ++id) {
        const bool known = next < ids.size() && ids[next] == id;
        EXPECT_EQ(orvw2::isElementId(id), known) << id;
        if (known) ++next;
    }
}

TEST(ElementIds, EdgesOfTheCatalogues) {
    for (const auto& c : kExpected) {
        EXPECT_TRUE(orvw2::isElementId(c.first)) << c.catalogue;
        EXPECT_TRUE(orvw2::isElementId(c.last)) << c.catalogue;
        EXPECT_FALSE(orvw2::isElementId(c.last + 1)) << c.catalogue;
        // No range reaches item 99, so 1199 or 4899 must be refused although the catalogue part is
        // a known one.
        EXPECT_FALSE(orvw2::isElementId(c.catalogue * 100 + 99)) << c.catalogue;
    }
    // Item 0 exists only in catalogue 48; 4700 and 4801 are no elements.
    EXPECT_FALSE(orvw2::isElementId(1100));
    EXPECT_FALSE(orvw2::isElementId(4700));
    EXPECT_FALSE(orvw2::isElementId(4801));
    EXPECT_FALSE(orvw2::isElementId(1409));
    EXPECT_FALSE(orvw2::isElementId(4601));
    EXPECT_FALSE(orvw2::isElementId(-1101));
    EXPECT_FALSE(orvw2::isElementId(110101));
}

TEST(ElementIds, OnlyGatesAndFragmentCataloguesTakeTheirId) {
    for (int i = 0; i < orvw2::kElementCount; ++i) {
        const int id = orvw2::elementIdAt(i);
        // Seven ids in all: six from catalogue 14, without its first two, 1401 and 1402, and then
        // 4800.
        const bool takes = (id >= 1403 && id <= 1408) || id == 4800;
        EXPECT_EQ(orvw2::creatorTakesId(id), takes) << id;
    }
}

}  // namespace
