// What the model notes of the changes of its documents for the one reader that takes them, and
// the order of the top-level objects along a document's list.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/model.h"
#include "host_fixture.h"

namespace {

using plat::host::Model;
using plat::host::Ref;
using ChangeNotesTest = HostTest;

bool has(const std::vector<Ref>& list, Ref r) {
    return std::find(list.begin(), list.end(), r) != list.end();
}

TEST_F(ChangeNotesTest, EachEntryMadeChangedOrDeletedIsNotedOnceUntilTaken) {
    Model& m = plat::host::model();
    // Nothing was noted before the first take: the reader goes by the whole documents.
    const uint32_t early = LineSeg(0, 0, 1, 0, 1);
    Model::Changes c = m.takeChanges(1);
    EXPECT_TRUE(c.everything);
    EXPECT_FALSE(has(c.touched, early));

    const uint32_t macro = Macro(1);
    const uint32_t inner = LineSeg(0, 0, 5, 0, 1);
    EndObj();
    const uint32_t text = Text(0, 5, 0, 3.5, 1, 0, "T");
    MoveObj(text, 1, 1);
    MoveObj(text, 1, 1);
    c = m.takeChanges(1);
    EXPECT_FALSE(c.everything);
    // The macro is noted at its making and as its contents grew; its contents through it.
    EXPECT_EQ(std::count(c.touched.begin(), c.touched.end(), macro), 1);
    EXPECT_EQ(std::count(c.touched.begin(), c.touched.end(), text), 1);
    EXPECT_FALSE(has(c.touched, early));
    EXPECT_TRUE(c.documents.empty());

    c = m.takeChanges(1);
    EXPECT_FALSE(c.everything);
    EXPECT_TRUE(c.touched.empty());

    // A deleted compound is noted with what it held.
    DeleteObj(macro);
    c = m.takeChanges(1);
    EXPECT_TRUE(has(c.touched, macro));
    EXPECT_TRUE(has(c.touched, inner));
}

TEST_F(ChangeNotesTest, ADocumentRestoredOrClosedIsNotedWhole) {
    Model& m = plat::host::model();
    m.takeChanges(1);
    LineSeg(0, 0, 1, 0, 1);
    lbPrepareEdit(0, 1);
    LineSeg(0, 5, 1, 5, 1);
    m.takeChanges(1);
    lbRestoreEditState(lbGetEditState());
    Model::Changes c = m.takeChanges(1);
    EXPECT_EQ(c.documents, std::vector<Ref>{doc});
    EXPECT_FALSE(c.everything);
    const Ref other = lbNewDocument(1, "");
    m.takeChanges(1);
    m.closeDocument(other);
    c = m.takeChanges(1);
    EXPECT_EQ(c.documents, std::vector<Ref>{other});
}

TEST_F(ChangeNotesTest, AnotherReaderOrAResetLeavesNothingToGoBy) {
    Model& m = plat::host::model();
    m.takeChanges(1);
    LineSeg(0, 0, 1, 0, 1);
    // The second reader takes what the first would have been told.
    EXPECT_TRUE(m.takeChanges(2).everything);
    EXPECT_TRUE(m.takeChanges(1).everything);
    EXPECT_FALSE(m.takeChanges(1).everything);
    plat::host::resetHost();
    lbNewDocument(1, "");
    const Model::Changes c = m.takeChanges(1);
    EXPECT_TRUE(c.everything);
}

// The order grows along the list; an object in no list of the document has none.
TEST_F(ChangeNotesTest, TheListOrderGrowsAlongTheDocumentsList) {
    Model& m = plat::host::model();
    const uint32_t a = LineSeg(0, 0, 1, 0, 1);
    const uint32_t group = Macro(0);
    const uint32_t inner = LineSeg(0, 0, 5, 0, 1);
    EndObj();
    const uint32_t temporaryGroup = NewGroup(1);
    const uint32_t temporary = LineSeg(0, 9, 5, 9, 1);
    EndGroup();
    const uint32_t b = LineSeg(0, 1, 1, 1, 1);
    EXPECT_LT(m.listOrder(doc, a), m.listOrder(doc, group));
    EXPECT_LT(m.listOrder(doc, group), m.listOrder(doc, b));
    EXPECT_EQ(m.listOrder(doc, inner), 0u);
    EXPECT_EQ(m.listOrder(doc, temporary), 0u);
    // Stored, the temporary object comes after every other.
    StoreTempGroup(temporaryGroup);
    EXPECT_LT(m.listOrder(doc, b), m.listOrder(doc, temporary));
    // Taken out of its group, the line comes last; deleted, the group has no place.
    ASSERT_TRUE(m.reparent(inner, 0));
    EXPECT_LT(m.listOrder(doc, temporary), m.listOrder(doc, inner));
    DeleteObj(group);
    EXPECT_EQ(m.listOrder(doc, group), 0u);
    EXPECT_NE(m.listOrder(doc, a), 0u);
    const Ref other = lbNewDocument(1, "");
    EXPECT_EQ(m.listOrder(other, a), 0u);
}

}  // namespace
