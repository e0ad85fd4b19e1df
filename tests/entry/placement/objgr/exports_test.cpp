// The GR_ services on the current symbol object, and the one-object rule.
#include <cstring>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "objgr_fixture.h"
#include "orvw_placement.h"
#include "records.h"

namespace objgrtest {
namespace {

// The GR_ services take no object argument and work on the current one, which obj becomes by being
// constructed. Mode 2 is the one that answers no to both questions.
TEST_F(ObjGRTest, ModesAnswerSlideAndEditParam) {
    orvw::COrvwObjGR obj;
    const struct {
        std::uint32_t mode;
        bool slide, edit;
    } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}, {3, false, true}};
    for (const auto& c : cases) {
        obj.m_mode = c.mode;
        EXPECT_EQ(GR_IsCreateSlide(), c.slide) << c.mode;
        EXPECT_EQ(GR_IsEditParam(), c.edit) << c.mode;
    }
}

// The new word is (flags & ~mask) | bits. Clearing 0x180 turns the last byte pair FFFF into FE7F;
// mask 0xF with bits 0x5 then turns the low digit F into 5.
TEST_F(ObjGRTest, SetpfClearsTheMaskAndSetsTheBitsAndGetpfAnswersTheWord) {
    orvw::COrvwObjGR obj;
    obj.m_flags = 0xFFFFFFFFu;
    GR_Setpf(0x180, 0);
    EXPECT_EQ(obj.m_flags, 0xFFFFFE7Fu);
    GR_Setpf(0xF, 0x5);
    EXPECT_EQ(obj.m_flags, 0xFFFFFE75u);
    EXPECT_EQ(GR_Getpf(), 0xFFFFFE75u);
    // A placed symbol read back answers its stored word.
    Macro(1);
    const std::uint32_t placed = EndObj();
    // With a null record of size 0 the block is the bare head, and ReadBlock accepts it.
    ASSERT_TRUE(GR_SaveDataOrvwObjGR(placed, kTestId, 0x51A017, nullptr, 0));
    ASSERT_TRUE(obj.ReadBlock(placed));
    EXPECT_EQ(GR_Getpf(), 0x51A017u);
    GR_SeterrorID(20033);
    EXPECT_EQ(obj.m_errorId, 20033u);
}

// A null record of size 0 still allocates the 12-byte head but leaves m_pData null. The second
// call replaces that block by one of 24 bytes, with the data pointer just behind the head.
TEST_F(ObjGRTest, InitDataCopiesTheRecordBehindAZeroedHead) {
    orvw::COrvwObjGR obj;
    GR_InitDataOrvwObjGR(nullptr, 0);
    ASSERT_NE(obj.m_pBlock, nullptr);
    EXPECT_EQ(obj.m_nBlockSize, 12u);
    EXPECT_EQ(obj.m_pData, nullptr);
    EXPECT_EQ(GR_GetsizedataF(), 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(obj.m_pBlock[i], 0);

    const TestRecord r{5, 1.5};
    GR_InitDataOrvwObjGR(&r, sizeof r);
    EXPECT_EQ(obj.m_nBlockSize, 12u + sizeof r);
    EXPECT_EQ(GR_GetsizedataF(), static_cast<std::int32_t>(sizeof r));
    EXPECT_EQ(obj.m_pData, obj.m_pBlock + 12);
    EXPECT_EQ(std::memcmp(obj.m_pData, &r, sizeof r), 0);
}

TEST_F(ObjGRTest, SetDataKeepsDefaultsInModeZeroAndCopiesTheStoredRecordOtherwise) {
    orvw::COrvwObjGR obj;
    TestRecord mine{1, 2.0};
    // Without a block the call takes over the given flags and leaves the caller's record alone.
    EXPECT_TRUE(GR_SetDataToFantomGR(0x44, &mine, sizeof mine));  // no block yet
    EXPECT_EQ(obj.m_flags, 0x44u);
    EXPECT_EQ(mine.variant, 1);

    const TestRecord stored{9, 4.0};
    GR_InitDataOrvwObjGR(&stored, sizeof stored);
    obj.m_mode = orvw::kModeRedraw;
    EXPECT_TRUE(GR_SetDataToFantomGR(0x99, &mine, sizeof mine));
    EXPECT_EQ(mine.variant, 9);
    EXPECT_EQ(obj.m_flags, 0x44u);  // the stored flags stay
    // A null destination is accepted as long as the size matches the stored one.
    EXPECT_TRUE(GR_SetDataToFantomGR(0, nullptr, sizeof mine));

    // 16 bytes are asked for where 12 are stored, so the call fails and sets the error id.
    EXPECT_FALSE(GR_SetDataToFantomGR(0, &mine, sizeof mine + 4));
    EXPECT_EQ(obj.m_errorId, 20033u);
}

// The first object stays current while the second lives and after it is destroyed, and its block
// is untouched. Only when the first itself goes does the current pointer become null.
TEST_F(ObjGRTest, ASecondObjectLeavesTheFirstCurrentAndIntact) {
    auto first = std::make_unique<orvw::COrvwObjGR>();
    const TestRecord r{1, 1.0};
    GR_InitDataOrvwObjGR(&r, sizeof r);
    {
        orvw::COrvwObjGR second;
        EXPECT_FALSE(second.IsCurrent());
        EXPECT_EQ(orvw::CurrentObjGR(), first.get());
    }
    EXPECT_EQ(orvw::CurrentObjGR(), first.get());
    EXPECT_EQ(first->m_nDataSize, sizeof r);
    EXPECT_EQ(first->m_pData, first->m_pBlock + 12);
    first.reset();
    EXPECT_EQ(orvw::CurrentObjGR(), nullptr);
}

}  // namespace
}  // namespace objgrtest
