// Groups: temporary ones whose objects are not in the document, document groups, storing.
#include "host_fixture.h"

// Opens groups with NewGroup, draws into them until EndGroup, then clears, deletes or stores them
// and checks what is left through ExistObj and the dump. NewGroup(1) gives a temporary group,
// whose objects the document's dump leaves out; NewGroup(0) gives a document group, whose objects
// it prints.
TEST_F(HostTest, TemporaryGroupObjectsStayOutOfTheDocument) {
    const uint32_t keep = LineSeg(0, 0, 1, 0, 1);
    const uint32_t g = NewGroup(1);
    const uint32_t m = Macro(1);
    const uint32_t inner = LineSeg(0, 0, 2, 0, 1);
    EndObj();
    EXPECT_EQ(EndGroup(), g);
    EXPECT_EQ(dump(), "seg 0 0 1 0 s1\n");
    EXPECT_EQ(plat::host::joinLines(plat::host::dumpGroup(plat::host::model(), g)),
              "macro 1\n  seg 0 0 2 0 s1\n");
    EXPECT_EQ(ExistGroupObj(g), 1u);
    // Handle 0 picks the last temporary group; its objects go with it, down to the segment nested
    // in the macro.
    ASSERT_EQ(ClearGroup(0), 1u);
    EXPECT_EQ(ExistObj(g), 0u);
    EXPECT_EQ(ExistObj(m), 0u);
    EXPECT_EQ(ExistObj(inner), 0u);
    EXPECT_EQ(ExistObj(keep), 1u);
}

TEST_F(HostTest, DocumentGroupReleasedKeepsItsObjects) {
    const uint32_t g = NewGroup(0);
    const uint32_t s = LineSeg(0, 0, 1, 0, 1);
    EndGroup();
    ASSERT_EQ(ClearGroup(g), 1u);
    EXPECT_EQ(ExistObj(s), 1u);
    EXPECT_EQ(dump(), "seg 0 0 1 0 s1\n");

    const uint32_t g2 = NewGroup(0);
    LineSeg(5, 5, 6, 6, 1);
    EndGroup();
    // DeleteGroup takes the members along, where ClearGroup above only dissolved the group.
    ASSERT_EQ(DeleteGroup(g2), 1u);
    EXPECT_EQ(dump(), "seg 0 0 1 0 s1\n");
}

TEST_F(HostTest, DeletedMemberLeavesItsGroup) {
    const uint32_t g = NewGroup(0);
    const uint32_t s = LineSeg(0, 0, 1, 0, 1);
    EndGroup();
    DeleteObj(s);
    EXPECT_EQ(ExistGroupObj(g), 0u);
    EXPECT_TRUE(plat::host::model().children(g).empty());
}

TEST_F(HostTest, StoredTemporaryGroupJoinsTheDocumentUnderTheLocalSystem) {
    const uint32_t g = NewGroup(1);
    Macro(1);
    LineSeg(0, 0, 2, 0, 1);
    EndObj();
    EndGroup();
    // The system in force at the store places the objects: turned by 90 about (10, 0), local (2,
    // 0) lands on (10, 2).
    Mtr(10, 0, 90, 1);
    ASSERT_EQ(StoreTempGroup(g), 1u);
    DeleteMtr();
    EXPECT_EQ(ExistObj(g), 0u);
    EXPECT_EQ(dump(), "macro 1\n  seg 10 0 10 2 s1\n");
    EXPECT_EQ(ClearGroup(0), 0u) << "no temporary group is left";
}
