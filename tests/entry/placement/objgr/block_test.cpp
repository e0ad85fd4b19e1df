// The macro parameter block: written by a pass's symbol, read back, and refused when it is not
// one of the library's.
#include <cstring>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "objgr_fixture.h"
#include "orvw_placement.h"
#include "records.h"

namespace objgrtest {
namespace {

// Asks the host for the size first and then fetches that many bytes. An object with size 0 gives
// an empty vector, so callers check the size before they index into it.
std::vector<std::uint8_t> stored(std::uint32_t object) {
    std::vector<std::uint8_t> b(GetMacroParamSize(object));
    if (!b.empty()) GetMacroParam(object, b.data(), static_cast<std::uint32_t>(b.size()));
    return b;
}

// Copied with memcpy because the bytes carry no alignment guarantee for a 32-bit read. There is no
// bounds check: at + 4 must not exceed the size of the block.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// A macro in the document carrying `bytes` as its parameters.
std::uint32_t macroWith(const std::vector<std::uint8_t>& bytes) {
    Macro(1);
    LineSeg(0, 0, 1, 0, 1);
    const std::uint32_t m = EndObj();
    SetMacroParam(m, bytes.data(), static_cast<std::uint32_t>(bytes.size()), "f", "t", 1, 2);
    return m;
}

// The block is a 12-byte head (id at 0, flags at 4, tag at 8) followed by the 12 packed bytes of
// TestRecord, 24 in all. The values 3 and 12.5 are the defaults that the test creator puts into
// its record.
TEST_F(ObjGRTest, APassLeavesAMacroWhoseBlockIsTheHeadAndTheRecord) {
    orvw::COrvwObjGR obj;
    obj.m_id = kTestId;
    ASSERT_TRUE(obj.Pass(orvw::kModeCreate));
    ASSERT_TRUE(obj.WriteBlock());
    const auto b = stored(obj.m_refMacro);
    ASSERT_EQ(b.size(), 12 + sizeof(TestRecord));
    EXPECT_EQ(u32(b, 0), kTestId);
    EXPECT_EQ(u32(b, 4), kTestFlags);
    EXPECT_EQ(u32(b, 8), 76u);
    TestRecord r{};
    std::memcpy(&r, b.data() + 12, sizeof r);
    // Packed fields are copied out before they are compared (no reference to a misaligned field).
    const std::int32_t variant = r.variant;
    const double length = r.length;
    EXPECT_EQ(variant, 3);
    EXPECT_EQ(length, 12.5);

    // Block, id and flags are wiped on the same object, so what the checks below find can only
    // have come from the macro through ReadBlock.
    orvw::COrvwObjGR* same = &obj;
    same->ReleaseBlock();
    same->m_id = 0;
    same->m_flags = 0;
    ASSERT_TRUE(obj.ReadBlock(obj.m_refMacro));
    EXPECT_EQ(obj.m_id, kTestId);
    EXPECT_EQ(obj.m_flags, kTestFlags);
    ASSERT_EQ(obj.m_nDataSize, sizeof(TestRecord));
    EXPECT_EQ(std::memcmp(obj.m_pData, &r, sizeof r), 0);

    std::uint32_t flags = 0, id = 0;
    EXPECT_TRUE(GR_GetMacroParamOrvFunck(obj.m_refMacro, &flags, &id));
    EXPECT_EQ(flags, kTestFlags);
    EXPECT_EQ(id, kTestId);
}

// Each block fails for one reason: tag75 is long enough but has the wrong tag, shortHead has the
// tag byte 76 but is one byte short of the 12-byte head, and none is empty.
TEST_F(ObjGRTest, BlocksThatAreNoLibrarySymbolAreRefused) {
    std::vector<std::uint8_t> tag75(16, 0);
    tag75[8] = 75;
    std::vector<std::uint8_t> shortHead(11, 0);
    shortHead[8] = 76;
    const std::vector<std::uint8_t> none;
    for (const auto& bytes : {tag75, shortHead, none}) {
        orvw::COrvwObjGR obj;
        // Gives the object a block with 8 bytes of data beforehand, so the null block and zero
        // size expected below show that a refused read also drops what the object held.
        GR_InitDataOrvwObjGR(nullptr, 8);
        const std::uint32_t m = bytes.empty() ? macroWith({}) : macroWith(bytes);
        EXPECT_FALSE(obj.ReadBlock(m)) << bytes.size();
        EXPECT_EQ(obj.m_errorId, 20013u);
        EXPECT_EQ(obj.m_pBlock, nullptr);
        EXPECT_EQ(obj.m_nDataSize, 0u);
        EXPECT_FALSE(GR_GetMacroParamOrvFunck(m, nullptr, nullptr));
    }
}

TEST_F(ObjGRTest, SaveDataWritesABlockOnAnyObject) {
    orvw::COrvwObjGR obj;
    const std::uint32_t m = macroWith({});
    const TestRecord r{4, 8.0};
    ASSERT_TRUE(GR_SaveDataOrvwObjGR(m, 2201, 0x8000, &r, sizeof r));
    const auto b = stored(m);
    ASSERT_EQ(b.size(), 12 + sizeof r);
    EXPECT_EQ(u32(b, 0), 2201u);
    EXPECT_EQ(u32(b, 4), 0x8000u);
    EXPECT_EQ(u32(b, 8), 76u);
    EXPECT_TRUE(GR_GetMacroParamOrvFunck(m, nullptr, nullptr));

    // A store the host refuses is reported as a notice.
    EXPECT_FALSE(GR_SaveDataOrvwObjGR(987654, 2201, 0, &r, sizeof r));
    // Exactly one box: the successful store above showed none.
    ASSERT_EQ(boxes(), 1u);
}

}  // namespace
}  // namespace objgrtest
