// The free-space test of a drive.
#include "support/disk_space.h"

#include "drawsvc_fixture.h"
#include "fs/file_ops.h"

namespace {

// The free space needs 64 bits while the request has only 32, so the comparison has to be made in
// the wider type.
struct SpaceCase {
    std::uint64_t free;
    std::uint32_t bytes;
    bool enough;
    friend std::ostream& operator<<(std::ostream& o, const SpaceCase& c) {
        return o << c.bytes << " bytes of " << c.free << " free";
    }
};

class DiskSpace : public DrawServicesTest, public ::testing::WithParamInterface<SpaceCase> {};

}  // namespace

TEST_P(DiskSpace, EnoughOnlyWhenStrictlyMoreIsFree) {
    const SpaceCase& c = GetParam();
    // The override replaces the real free space for the whole process; the fixture's TearDown
    // takes it back.
    plat::fs::setFreeSpaceOverride(c.free);
    EXPECT_EQ(orvw::IsDiskSpace('C', c.bytes), c.enough);
    EXPECT_EQ(orvw::IsDiskSpace('c', c.bytes), c.enough);
}

// Equal amounts are not enough: 1'000'000 free fails for 1'000'000 bytes and one byte more passes.
// In the second row, 5'000'000'000 cut to 32 bits would be 705'032'704, less than the
// 4'294'967'295 asked for.
INSTANTIATE_TEST_SUITE_P(DrawServices, DiskSpace,
                         ::testing::Values(SpaceCase{5'000'000'000ull, 1'000'000u, true},
                                           SpaceCase{5'000'000'000ull, 0xFFFFFFFFu, true},
                                           // 4 GB + 1000 free: a 32-bit product would wrap to 1000.
                                           SpaceCase{0x1'0000'0000ull + 1000, 2000u, true},
                                           SpaceCase{1'000'000ull, 1'000'000u, false},
                                           SpaceCase{1'000'001ull, 1'000'000u, true},
                                           SpaceCase{0, 0, false}));

TEST_F(DrawServicesTest, DiskSpaceOfADriveThatCannotBeAskedIsFalse) {
    // Plenty of space is reported, so a false below must come from the drive and not from the
    // amount.
    plat::fs::setFreeSpaceOverride(5'000'000'000ull);
    // The test means something only while no drive Q exists.
    ASSERT_FALSE(plat::fs::isDirectory("Q:\\"));
    EXPECT_FALSE(orvw::IsDiskSpace('Q', 1));
    EXPECT_FALSE(orvw::IsDiskSpace('1', 1));
    EXPECT_FALSE(orvw::IsDiskSpace('\\', 1));
    EXPECT_FALSE(orvw::IsDiskSpace('\0', 1));
}
