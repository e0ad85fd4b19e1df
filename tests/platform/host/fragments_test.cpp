// Fragment files: reading one into a temporary group, definitions and their instances, the
// exploded insertion of a group; the group of the selection; a group added into a macro.
#include <filesystem>
#include <fstream>
#include <string>

#include "host/model.h"
#include "host_fixture.h"

namespace {

// A fragment of two objects: a segment on layer 0 and a circle on layer 7 "marks".
const char* kFragment =
    "limbor-document 1 fragment\n"
    "layer 7 2 \"marks\"\n"
    "seg 0 0 10 0 s1\n"
    "circle 10 0 2 s2 l7\n";

struct PlaceRecord {
    double x, y, scale, angle;
};

#pragma pack(push, 1)
struct ExplodeRecord {
    uint32_t group;
    uint32_t zero[4];
    double x, y, scale, angle;
    uint8_t one, nul;
};
#pragma pack(pop)
static_assert(sizeof(ExplodeRecord) == 54);

class FragmentTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(ORVW_BINARY_DIR) / "test-files" / "host" /
              (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::create_directories(dir);
        path = write("relay.mqh", kFragment);
    }
    std::string write(const std::string& name, const std::string& text) {
        const auto p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::string group(uint32_t g) {
        return plat::host::joinLines(plat::host::dumpGroup(plat::host::model(), g));
    }

    std::filesystem::path dir;
    std::string path;
};

TEST_F(FragmentTest, ReadFragmentIsATemporaryGroupPlacedByTheRecord) {
    struct Case {
        const char* what;
        int32_t currentLayer;
        PlaceRecord place;
        const char* lines;
    };
    const Case cases[] = {
        {"own layers", 0, {0, 0, 1, 0}, "seg 0 0 10 0 s1\ncircle 10 0 2 s2 l7\n"},
        {"current layer", 1, {0, 0, 1, 0}, "seg 0 0 10 0 s1\ncircle 10 0 2 s2\n"},
        {"moved, scaled, turned", 0, {5, 5, 2, 90}, "seg 5 5 5 25 s1\ncircle 5 25 4 s2 l7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::host::resetHost();
        lbNewDocument(1, "");
        const uint32_t g = lbReadFragment(path.c_str(), c.currentLayer, &c.place);
        ASSERT_NE(g, 0u);
        EXPECT_EQ(GetObjType(g), LT_GROUP);
        EXPECT_EQ(ExistGroupObj(g), 1u);
        EXPECT_EQ(group(g), c.lines);
        // Nothing of it is in the document until the group is stored.
        EXPECT_EQ(dump(), "");
        // The fragment's document is not left open.
        EXPECT_EQ(lbGetDocumentCount(), 1u);
        ASSERT_EQ(StoreTempGroup(g), 1u);
        EXPECT_EQ(dump(), c.lines);
    }
}

TEST_F(FragmentTest, FragmentThatCannotBeReadFails) {
    const std::string sheet = write("sheet.mqh", "limbor-document 1 sheet\nseg 0 0 1 0 s1\n");
    const std::string broken = write("broken.mqh", "limbor-document 1 fragment\nseg 0 0\n");
    const PlaceRecord at{0, 0, 1, 0};
    for (const std::string& p : {std::string("nothing-here.mqh"), sheet, broken}) {
        SCOPED_TRACE(p);
        ResultNULL();
        EXPECT_EQ(lbReadFragment(p.c_str(), 0, &at), 0u);
        EXPECT_NE(ReturnResult(), LR_OK);
        EXPECT_EQ(lbGetFragmentDef(p.c_str(), "x", 0), 0u);
        EXPECT_EQ(lbGetDocumentCount(), 1u);
    }
    const PlaceRecord flat{0, 0, 0, 0};
    EXPECT_EQ(lbReadFragment(path.c_str(), 0, &flat), 0u);
    EXPECT_EQ(ReturnResult(), LR_BAD_ARGUMENT);
}

TEST_F(FragmentTest, DefinitionsAndTheirInstances) {
    const uint32_t embedded = lbGetFragmentDef(path.c_str(), "relay", 0);
    const uint32_t external = lbGetFragmentDef(path.c_str(), "relay", 1);
    ASSERT_NE(embedded, 0u);
    ASSERT_NE(external, 0u);
    EXPECT_NE(embedded, external);
    EXPECT_EQ(lbGetFragmentDef(path.c_str(), "relay", 0), embedded);
    EXPECT_NE(lbGetFragmentDef(path.c_str(), "other", 0), embedded);

    const PlaceRecord at{20, 0, 1, 180};
    const uint32_t a = lbInsertFragment(embedded, 0, &at);
    const uint32_t b = lbInsertFragment(external, 1, &at);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(dump(),
              "macro 2\n  seg 20 0 10 0 s1\n  circle 10 0 2 s2 l7\n"
              "macro 3\n  seg 20 0 10 0 s1\n  circle 10 0 2 s2\n");
    EXPECT_EQ(lbInsertFragment(12345, 0, &at), 0u);
    EXPECT_EQ(ReturnResult(), LR_NO_OBJECT);
}

TEST_F(FragmentTest, ExplodedInsertionCopiesTheGroupsObjects) {
    const PlaceRecord read{0, 0, 1, 0};
    const uint32_t g = lbReadFragment(path.c_str(), 1, &read);
    ExplodeRecord r{};
    r.group = g;
    r.x = 0;
    r.y = 10;
    r.scale = 1;
    r.angle = 90;
    r.one = 1;
    const uint32_t inserted = lbExplodeGroup(&r);
    ASSERT_NE(inserted, 0u);
    EXPECT_EQ(dump(), "seg 0 10 0 20 s1\ncircle 0 20 2 s2\n");
    EXPECT_EQ(group(inserted), "seg 0 10 0 20 s1\ncircle 0 20 2 s2\n");
    // Releasing the answered group keeps the objects; the phantom group keeps its own.
    ASSERT_EQ(ClearGroup(inserted), 1u);
    EXPECT_EQ(dump(), "seg 0 10 0 20 s1\ncircle 0 20 2 s2\n");
    EXPECT_EQ(group(g), "seg 0 0 10 0 s1\ncircle 10 0 2 s2\n");
    r.group = 999;
    EXPECT_EQ(lbExplodeGroup(&r), 0u);
}

TEST_F(FragmentTest, GroupAddedIntoAMacroGivesItsMembers) {
    const PlaceRecord read{0, 0, 1, 0};
    const uint32_t g = lbReadFragment(path.c_str(), 1, &read);
    const uint32_t temp = NewGroup(1);
    Macro(1);
    const uint32_t m = EndObj();
    EndGroup();
    ASSERT_EQ(AddObjToMacro(m, g), 1u);
    EXPECT_EQ(ExistObj(g), 0u);
    EXPECT_EQ(group(temp), "macro 1\n  seg 0 0 10 0 s1\n  circle 10 0 2 s2\n");
    ASSERT_EQ(StoreTempGroup(temp), 1u);
    EXPECT_EQ(dump(), "macro 1\n  seg 0 0 10 0 s1\n  circle 10 0 2 s2\n");
}

TEST_F(HostTest, SelectionGroupHoldsTheSelectedObjectsInOrder) {
    EXPECT_EQ(lbGetSelectGroup(), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    const uint32_t a = LineSeg(0, 0, 1, 0, 1);
    const uint32_t b = Circle(0, 0, 1, 1);
    auto& m = plat::host::model();
    ASSERT_TRUE(m.selectObject(b, true));
    ASSERT_TRUE(m.selectObject(a, true));
    const uint32_t g = lbGetSelectGroup();
    ASSERT_NE(g, 0u);
    EXPECT_EQ(m.children(g), (std::vector<uint32_t>{b, a}));
    ASSERT_EQ(ClearGroup(g), 1u);
    EXPECT_EQ(ExistObj(a), 1u);
    EXPECT_EQ(ExistObj(b), 1u);
}

}  // namespace
