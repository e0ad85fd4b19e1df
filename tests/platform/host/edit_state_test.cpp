// The document's state kept before an edit and put back when the edit is given up.
#include <cstdint>
#include <string>

#include "host_fixture.h"

namespace {

using EditStateTest = HostTest;

TEST_F(EditStateTest, RestoringBringsDeletedObjectsBackAndDropsNewOnes) {
    Macro(1);
    LineSeg(0, 0, 5, 0, 1);
    Circle(2, 2, 1, 2);
    const uint32_t m = EndObj();
    const uint8_t block[16] = {1, 2, 3, 4, 5, 6, 7, 8, 76, 0, 0, 0, 9, 9, 9, 9};
    // The macro gets a parameter block because restoring has to bring back the data attached to an
    // object as well as its geometry.
    ASSERT_NE(SetMacroParam(m, block, sizeof block, "ORVW\\orvw.mqx", "lib", 1205, 2), 0u);
    const uint32_t keptLine = LineSeg(10, 10, 20, 10, 1);
    const std::string before = dump();

    ASSERT_NE(lbPrepareEdit(0, 1), 0u);
    const uint32_t state = lbGetEditState();
    ASSERT_NE(state, 0u);
    // One edit of each kind: a deletion, a move and an addition, so that restoring has to undo all
    // three.
    ASSERT_NE(DeleteObj(m), 0u);
    ASSERT_NE(MoveObj(keptLine, 1, 1), 0u);
    const uint32_t added = Circle(30, 30, 3, 1);

    ASSERT_NE(lbRestoreEditState(state), 0u);
    EXPECT_EQ(dump(), before);
    // Objects come back under their old references, so those a caller held before the edit are
    // valid again, while that of the added circle is not.
    EXPECT_NE(ExistObj(m), 0u);
    EXPECT_EQ(ExistObj(added), 0u);
    EXPECT_EQ(GetMacroParamSize(m), sizeof block);
    // The state stays kept: restoring again gives the same document.
    Circle(40, 40, 1, 1);
    ASSERT_NE(lbRestoreEditState(state), 0u);
    EXPECT_EQ(dump(), before);
}

TEST_F(EditStateTest, WithoutAKeptStateThereIsNothingToRestore) {
    EXPECT_EQ(lbGetEditState(), 0u);
    EXPECT_EQ(lbRestoreEditState(0), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    ResultNULL();
    // A second argument of 1 keeps the state and 0 drops it. The reference taken in between then
    // restores nothing.
    ASSERT_NE(lbPrepareEdit(0, 1), 0u);
    const uint32_t state = lbGetEditState();
    ASSERT_NE(lbPrepareEdit(0, 0), 0u);  // forgotten
    EXPECT_EQ(lbGetEditState(), 0u);
    EXPECT_EQ(lbRestoreEditState(state), 0u);
}

}  // namespace
