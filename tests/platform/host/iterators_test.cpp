// Iterators over objects of a type in a document, a macro, a group; layers and documents.
#include <vector>

#include "host_fixture.h"

namespace {

// Walks host iterators and compares the handles they yield, in order, with those the drawing calls
// returned. IteratorTest draws a fixed scene, all() creates an iterator over a container, walk()
// drains it, and all() deletes it again.
std::vector<uint32_t> walk(uint32_t it) {
    std::vector<uint32_t> out;
    // Handle 0 ends the walk, so a selection with no match gives an empty vector.
    for (uint32_t r = MoveIterator(it, 'F'); r; r = MoveIterator(it, 'N')) out.push_back(r);
    return out;
}

// Container 0 means the current document; otherwise it is the handle of a document, macro or
// group.
std::vector<uint32_t> all(int32_t type, uint32_t container) {
    const uint32_t it = CreateIterator(type, container);
    EXPECT_NE(it, 0u);
    auto out = walk(it);
    EXPECT_EQ(DeleteIterator(it), 1u);
    return out;
}

}  // namespace

class IteratorTest : public HostTest {
  protected:
    void SetUp() override {
        // The base opens the document first, as the objects below are drawn into it.
        HostTest::SetUp();
        s1 = LineSeg(0, 0, 1, 0, 1);
        c1 = Circle(0, 0, 1, 1);
        macro = Macro(1);
        ms1 = LineSeg(0, 0, 2, 0, 1);
        mp1 = PointObj(0, 0, 0);
        ms2 = LineSeg(2, 0, 2, 2, 1);
        mp2 = PointObj(2, 2, 0);
        EndObj();
        s2 = LineSeg(5, 5, 6, 6, 2);
    }
    uint32_t s1, c1, macro, ms1, mp1, ms2, mp2, s2;
};

TEST_F(IteratorTest, ByTypeInTheDocumentInDrawingOrder) {
    EXPECT_EQ(all(LT_SEGMENT, 0), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(all(LT_SEGMENT, doc), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(all(LT_MACRO, 0), (std::vector<uint32_t>{macro}));
    // The macro counts as one object: its two segments and two points are not listed.
    EXPECT_EQ(all(LT_ALL, 0), (std::vector<uint32_t>{s1, c1, macro, s2}));
}

TEST_F(IteratorTest, ByTypeInAMacro) {
    EXPECT_EQ(all(LT_SEGMENT, macro), (std::vector<uint32_t>{ms1, ms2}));
    EXPECT_EQ(all(LT_POINT, macro), (std::vector<uint32_t>{mp1, mp2}));
    EXPECT_TRUE(all(LT_CIRCLE, macro).empty());
}

TEST_F(IteratorTest, PassesOverObjectsDeletedMeanwhileAndWalksBack) {
    const uint32_t it = CreateIterator(LT_ALL, 0);
    EXPECT_EQ(MoveIterator(it, 'F'), s1);
    // The iterator already exists and stands on s1, so the next step must skip c1 and reach the
    // macro.
    DeleteObj(c1);
    EXPECT_EQ(MoveIterator(it, 'N'), macro);
    EXPECT_EQ(MoveIterator(it, 'N'), s2);
    EXPECT_EQ(MoveIterator(it, 'N'), 0u);
    EXPECT_EQ(ReturnResult(), 0) << "the end of a walk is no error";
    // Running off the end leaves the iterator usable: 'L' sets it on the last object again.
    EXPECT_EQ(MoveIterator(it, 'L'), s2);
    EXPECT_EQ(MoveIterator(it, 'P'), macro);
    EXPECT_EQ(MoveIterator(it, 'P'), s1);
    EXPECT_EQ(MoveIterator(it, 'P'), 0u);
    DeleteIterator(it);
    EXPECT_EQ(ExistObj(it), 0u);
}

TEST_F(IteratorTest, LayersAndDocuments) {
    const uint32_t l250 = CreateLayer(0, 250, "sys");
    const auto layers = all(LT_LAYER, 0);
    // One layer is there before CreateLayer adds the second.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1], l250);
    const uint32_t second = lbNewDocument(3, "frag.mqh");
    EXPECT_EQ(all(LT_DOCUMENT, 0), (std::vector<uint32_t>{doc, second}));
    EXPECT_TRUE(all(LT_SEGMENT, 0).empty()) << "the new document is current";
    // The two are s1 and s2, still reachable through the handle of a document that is no longer
    // current.
    EXPECT_EQ(all(LT_SEGMENT, doc).size(), 2u);
}

TEST_F(IteratorTest, GroupMembers) {
    const uint32_t g = NewGroup(0);
    const uint32_t a = LineSeg(0, 0, 1, 1, 1);
    const uint32_t m = Macro(1);
    LineSeg(0, 0, 1, 1, 1);
    EndObj();
    EndGroup();
    // Only direct members are listed, so the segment inside the macro is absent.
    EXPECT_EQ(all(LT_ALL, g), (std::vector<uint32_t>{a, m}));
    EXPECT_EQ(all(LT_MACRO, g), (std::vector<uint32_t>{m}));
}
