// Fragment files: reading one into a temporary group, definitions and their instances, the
// exploded insertion of a group; the group of the selection; a group added into a macro.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/model.h"
#include "host/persist.h"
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

// A text style of the given height, as the libraries add one.
std::vector<uint8_t> textStyle(double height) {
    std::vector<uint8_t> record(plat::host::TextStyle::kSize, 0);
    const double narrowing = 1.0;
    std::memcpy(record.data() + 128, &height, sizeof height);
    std::memcpy(record.data() + 136, &narrowing, sizeof narrowing);
    return record;
}

// The objects of a fragment name the styles of the fragment's own document: read or inserted
// into a document, they name the same styles there (one the document has already, byte for
// byte, or one it gets), and the document saves and reads back.
TEST_F(FragmentTest, TheStylesAFragmentNamesComeIntoTheDocument) {
    const std::vector<uint8_t> kept = textStyle(2.5), brought = textStyle(3.5);
    std::vector<uint8_t> dashed(147, 0);
    ASSERT_EQ(GetStyleParam(1, 2, dashed.data(), 147), 147u);
    dashed[132] = 0x9a;  // another weight: a style of the fragment's own
    // The fragment: a text in `brought` (its t2) inside a macro, a segment in its line style
    // s12, a text in `kept` (its t1).
    const std::string fragment = (dir / "styled.mqh").string();
    const uint32_t source = lbNewDocument(3, fragment.c_str());
    ASSERT_EQ(AddStyle(3, kept.data(), plat::host::TextStyle::kSize, 0), 1u);
    ASSERT_EQ(AddStyle(3, brought.data(), plat::host::TextStyle::kSize, 0), 2u);
    ASSERT_EQ(AddStyle(1, dashed.data(), 147, 0), 12u);
    Macro(0);
    SetCurrentTextStyle(2);
    Text(0, 0, 0, 3.5, 1, 0, "inner");
    EndObj();
    LineSeg(0, 0, 5, 0, 12);
    SetCurrentTextStyle(1);
    Text(0, 5, 0, 2.5, 1, 0, "outer");
    ASSERT_NE(SaveDocument(source, 0), 0u);
    CloseDocument(source);

    struct Case {
        const char* what;
        bool insert;
    };
    for (const Case c : {Case{"read", false}, Case{"inserted", true}}) {
        SCOPED_TRACE(c.what);
        plat::host::resetHost();
        const uint32_t target = lbNewDocument(1, "");
        // The target has three text styles of its own, the second of them the fragment's t1,
        // and a line style of its own.
        for (double h : {7.0, 2.5, 9.0})
            AddStyle(3, textStyle(h).data(), plat::host::TextStyle::kSize, 0);
        std::vector<uint8_t> own(147, 0);
        GetStyleParam(1, 3, own.data(), 147);
        ASSERT_EQ(AddStyle(1, own.data(), 147, 0), 12u);
        const PlaceRecord at{0, 0, 1, 0};
        if (c.insert) {
            ASSERT_NE(lbInsertFragment(lbGetFragmentDef(fragment.c_str(), "s", 0), 0, &at), 0u);
        } else {
            const uint32_t g = lbReadFragment(fragment.c_str(), 0, &at);
            ASSERT_NE(g, 0u);
            ASSERT_EQ(StoreTempGroup(g), 1u);
        }
        const std::string indent = c.insert ? "  " : "";
        EXPECT_EQ(dump(), std::string(c.insert ? "macro 2\n" : "") + indent + "macro 0\n" + indent +
                              "  text 0 0 0 3.5 1 0 t4 \"inner\"\n" + indent + "seg 0 0 5 0 s13\n" +
                              indent + "text 0 5 0 2.5 1 0 t2 \"outer\"\n");
        std::vector<uint8_t> got(plat::host::TextStyle::kSize);
        ASSERT_EQ(GetStyleParam(3, 4, got.data(), plat::host::TextStyle::kSize), got.size());
        EXPECT_EQ(got, brought);
        std::vector<uint8_t> line(147);
        ASSERT_EQ(GetStyleParam(1, 13, line.data(), 147), 147u);
        EXPECT_EQ(line, dashed);
        const auto again = plat::host::parseDocument(plat::host::documentText(target), {}, false);
        EXPECT_TRUE(again) << again.error;
        // A second reading brings no second copy of the styles.
        const uint32_t g = lbReadFragment(fragment.c_str(), 0, &at);
        ASSERT_NE(g, 0u);
        ASSERT_EQ(StoreTempGroup(g), 1u);
        EXPECT_EQ(GetStyleParam(3, 5, got.data(), plat::host::TextStyle::kSize), 0u);
        EXPECT_EQ(GetStyleParam(1, 14, line.data(), 147), 0u);
    }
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
