// GR_CreateAndDrawFantomMqhToObj and FixFantomMqh: a fragment placed as a library symbol of the
// current symbol object with the placement window: one new macro with the fragment's name as its
// block, or a fragment that is one library symbol keeping its own block; the cycle, the scale,
// the stored name block and the fragment that cannot be read.
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "orvw_placement.h"
#include "placement/fragment_placement.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "run_fixture.h"

namespace runtest {
namespace {

constexpr std::uint32_t kCatalogueId = 1601;

// Gives two lowercase digits per byte, so "re" becomes "7265". The loop variable is unsigned
// because a plain char above 127 could be negative and index outside the digit table.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The stored data of a placed fragment named `name`, as the recorder writes it.
std::string nameRecord(const std::string& name) {
    // The name is padded to the full size of the stored field, two '0' digits for each missing
    // byte: "relay.mqh" takes 9 bytes and the remaining kFragmentNameSize - 9 are zeros. A name
    // longer than the field must not be passed, since the unsigned subtraction would wrap to a
    // huge count.
    return hex(name) + std::string((orvw::kFragmentNameSize - name.size()) * 2, '0');
}

// Two objects at the top level make this a fragment that is not a single macro, which is the case
// where a new macro is built around the content. The drawing starts at the origin, so a fix point
// simply adds to its coordinates.
void drawRelay() {
    LineSeg(0, 0, 10, 0, 1);
    Circle(10, 0, 2, 1);
}

class FragmentToObjTest : public RunTest {
  protected:
    // The catalogue creator's hand-over: the path in a zero-filled 1024-byte buffer.
    void handOver(const std::string& path, std::uint32_t flags = 0x2) {
        // One byte is held back from the copy, so the zero at the end survives even for a path
        // that is too long. The id and flags are set on the object before the data is handed over,
        // and the whole buffer size is passed, not the length of the path.
        char buffer[1024] = {};
        std::strncpy(buffer, path.c_str(), sizeof buffer - 1);
        obj_->m_id = kCatalogueId;
        obj_->m_flags = flags;
        GR_InitDataOrvwObjGR(buffer, sizeof buffer);
    }
};

TEST_F(FragmentToObjTest, FragmentOfSeveralObjectsBecomesOneMacroWithItsName) {
    handOver(writeFragment("relay.mqh", drawRelay));
    // One fix is enough because the cycle is off: the first placed copy ends the process with 1.
    // The fix at (10, 5) moves the segment 0 0 10 0 to 10 5 20 5 and the circle centre from (10,
    // 0) to (20, 5).
    actions_ = {fix(10, 5)};
    EXPECT_EQ(GR_CreateAndDrawFantomMqhToObj(), 1u);
    EXPECT_EQ(dump(),
              (std::vector<std::string>{"macro 1 id 1601 flags 0x2 rec " + nameRecord("relay.mqh"),
                                        "  seg 10 5 20 5 s1", "  circle 20 5 2 s1"}));
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].kind, LB_PROCESS_CURSOR);
    EXPECT_EQ(seen_[0].prompt, res(20039));
    EXPECT_TRUE(seen_[0].withWindow);
    EXPECT_EQ(seen_[0].fantomType, LB_FANTOM_GROUP);
    // The group was recorded while the question was open, so it shows that a phantom existed then.
    // The checks on the object below look at the state after the call, where the same reference
    // must be back to 0.
    EXPECT_NE(seen_[0].fantomGroup, 0u);
    // The symbol object is left reset, without its window, with its element id.
    EXPECT_EQ(obj_->m_id, kCatalogueId);
    EXPECT_EQ(obj_->m_pDrawWnd, nullptr);
    EXPECT_EQ(obj_->m_refGroup, 0u);
    EXPECT_EQ(obj_->m_refMacro, 0u);
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(FragmentToObjTest, FragmentThatIsOneMacroKeepsWhatItIs) {
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::vector<std::string> lines;
    };
    // The handed-over id 1601 and flags 0x2 must not appear in either expected result. The first
    // fragment keeps its own 1205, 0x22 and four record bytes, and the second stays a macro
    // without any block.
    const Case cases[] = {
        {"a library symbol keeps its own block",
         [] {
             placeSymbol(1205, 0x22, [] { LineSeg(0, 0, 5, 0, 1); }, {1, 2, 3, 4});
         },
         {"macro 1 id 1205 flags 0x22 rec 01020304", "  seg 3 3 8 3 s1"}},
        {"a foreign macro stays as it is",
         [] {
             Macro(1);
             LineSeg(0, 0, 5, 0, 1);
             EndObj();
         },
         {"macro 1", "  seg 3 3 8 3 s1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new symbol object is created here, so the hand-over has to follow it: data given to
        // the previous object would be lost with that object.
        reset();
        handOver(writeFragment("symbol.mqh", c.draw));
        actions_ = {fix(3, 3)};
        EXPECT_EQ(GR_CreateAndDrawFantomMqhToObj(), 1u);
        EXPECT_EQ(dump(), c.lines);
        EXPECT_EQ(boxes(), 0u);
        EXPECT_EQ(obj_->m_id, kCatalogueId);
    }
}

TEST_F(FragmentToObjTest, LibrarySymbolIsPlacedWithElementIdZero) {
    handOver(writeFragment("symbol.mqh",
                           [] { placeSymbol(1205, 0x22, [] { LineSeg(0, 0, 5, 0, 1); }); }));
    // The reading step is called directly here, to see the state between reading and placing that
    // the full run has already cleared when it returns. For a fragment that is one library symbol
    // the id becomes 0 and no macro is opened, only the group is set.
    ASSERT_TRUE(orvw::NextFantomMqh(*obj_));
    EXPECT_EQ(obj_->m_id, 0u);
    EXPECT_EQ(obj_->m_refMacro, 0u);
    EXPECT_NE(obj_->m_refGroup, 0u);
    // No placement run follows to clean up, so the test resets the object itself before the next
    // fragment is handed over.
    obj_->Reset();

    handOver(writeFragment("relay.mqh", drawRelay));
    ASSERT_TRUE(orvw::NextFantomMqh(*obj_));
    EXPECT_EQ(obj_->m_id, kCatalogueId);
    // With several objects the catalogue id is kept and a macro reference is already present
    // before the placement, beside the content read from the file.
    EXPECT_NE(obj_->m_refMacro, 0u);
    EXPECT_EQ(GetObjType(obj_->m_refMacro), LT_MACRO);
    obj_->Reset();
}

TEST_F(FragmentToObjTest, CycleReadsTheFragmentAgainForEachCopy) {
    orvw::theApp.m_parData.parDrawObozn.cycle = 1;
    handOver(writeFragment("relay.mqh", drawRelay));
    // The third question finds the queue empty and is answered with Escape. That gives three
    // recorded questions for two placed copies, and the result 0 although both copies stay in the
    // document.
    actions_ = {fix(0, 0), fix(0, 20)};
    // With the cycle on only a cancel ends the placement: nothing more is placed.
    EXPECT_EQ(GR_CreateAndDrawFantomMqhToObj(), 0u);
    EXPECT_EQ(seen_.size(), 3u);
    const std::string head = "macro 1 id 1601 flags 0x2 rec " + nameRecord("relay.mqh");
    EXPECT_EQ(dump(),
              (std::vector<std::string>{head, "  seg 0 0 10 0 s1", "  circle 10 0 2 s1", head,
                                        "  seg 0 20 10 20 s1", "  circle 10 20 2 s1"}));
    // Every copy has a phantom of its own.
    EXPECT_NE(seen_[1].fantomGroup, seen_[0].fantomGroup);
    // The comparison above would also pass if the second question had shown no group, so the
    // reference is checked against 0 as well.
    EXPECT_NE(seen_[1].fantomGroup, 0u);
}

TEST_F(FragmentToObjTest, CycleEndsWhenTheFragmentIsGoneForTheNextCopy) {
    orvw::theApp.m_parData.parDrawObozn.cycle = 1;
    const std::string path = writeFragment("relay.mqh", drawRelay);
    handOver(path);
    // The second fix is left over on purpose: the next read fails before a second question can be
    // asked, so one question is recorded.
    actions_ = {fix(0, 0), fix(0, 20)};
    // The file goes while the first copy is placed.
    beforeAnswer = [&](std::size_t question) {
        // At question 0 the first copy has already been read and hangs on the cursor, so removing
        // the file affects the next read alone. The run then returns 1 with a message, unlike a
        // cancel, which returns 0 without one.
        if (question == 0) std::filesystem::remove(folder_ / "relay.mqh");
    };
    EXPECT_EQ(GR_CreateAndDrawFantomMqhToObj(), 1u);
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(count(LT_MACRO), 1);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(boxText(0), res(20125));
}

TEST_F(FragmentToObjTest, DrawingScaleIsAppliedOnce) {
    // Doubling turns the segment of length 10 into 20, from x 1 to 21, and the radius 2 into 4. If
    // the scale were applied both to the phantom and again to the placed objects, the segment
    // would end at 41 and the radius would be 8.
    orvw::theApp.m_parData.parDrawObozn.scale = 2.0;
    handOver(writeFragment("relay.mqh", drawRelay));
    actions_ = {fix(1, 1)};
    EXPECT_EQ(GR_CreateAndDrawFantomMqhToObj(), 1u);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].fantomScale, 2.0);
    EXPECT_EQ(dump(),
              (std::vector<std::string>{"macro 1 id 1601 flags 0x2 rec " + nameRecord("relay.mqh"),
                                        "  seg 1 1 21 1 s1", "  circle 21 1 4 s1"}));
}

TEST_F(FragmentToObjTest, FragmentThatCannotBeReadPlacesNothing) {
    struct Case {
        const char* what;
        std::string path;
        bool message;
    };
    // An empty path ends quietly, while a path that names a missing file is reported.
    const Case cases[] = {
        {"no such file", "F:\\missing.mqh", true},
        {"an empty fragment", "", false},
    };
    // This file exists and can be opened but holds no object. It must give the same message as a
    // missing file.
    const std::string empty = writeFragment("empty.mqh", [] {});
    const Case more[] = {{"a fragment without objects", empty, true}};
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(more), std::end(more));
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        seen_.clear();
        // The rows share one fixture state without a reset, so message boxes add up and each row
        // compares with the count before it. The recorded questions are cleared and the action
        // queue is assigned anew for the same reason.
        const std::size_t before = boxes();
        handOver(c.path);
        actions_ = {fix(0, 0)};
        EXPECT_EQ(GR_CreateAndDrawFantomMqhToObj(), 0u) << "failed inside";
        // No question at all means the failure came before the cursor process could ask for a
        // point; the queued fix is not used.
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(boxes(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(boxText(before), res(20125));
        }
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(obj_->m_id, kCatalogueId);
        EXPECT_EQ(obj_->m_pDrawWnd, nullptr);
    }
}

TEST_F(FragmentToObjTest, CancelEndsWithoutMessage) {
    handOver(writeFragment("relay.mqh", drawRelay));
    // Nothing is queued, so the first question gets Escape. The phantom has to be gone from the
    // document afterwards, which the object count of 0 shows.
    EXPECT_EQ(GR_CreateAndDrawFantomMqhToObj(), 0u);
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(boxes(), 0u);
}

TEST(FragmentStoredNameTest, PartAfterTheLastBackslash) {
    const std::string longName(300, 'n');
    struct Case {
        std::string path;
        std::string name;
    };
    // The name needs a backslash before it: "relay.mqh" alone gives an empty name, as does a path
    // that ends in a backslash. A name of 300 letters is cut to 259.
    const Case cases[] = {
        {"F:\\lib\\relays\\relay.mqh", "relay.mqh"}, {"relay.mqh", ""}, {"F:\\lib\\", ""}, {"", ""},
        {"F:\\" + longName, std::string(259, 'n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        char out[orvw::kFragmentNameSize];
        // The field is filled with 'x' first, so a byte the function leaves unwritten shows up in
        // the zero check below.
        std::memset(out, 'x', sizeof out);
        orvw::FragmentStoredName(c.path.c_str(), 1024, out);
        EXPECT_EQ(std::string(out, strnlen(out, sizeof out)), c.name);
        // The rest is zero-filled.
        for (std::size_t i = c.name.size(); i < sizeof out; ++i) ASSERT_EQ(out[i], 0) << i;
    }
    // A path that fills its buffer without a zero is read only as far as the buffer goes.
    const char unterminated[8] = {'a', '\\', 'b', 'c', 'd', 'e', 'f', 'g'};
    char out[orvw::kFragmentNameSize];
    orvw::FragmentStoredName(unterminated, sizeof unterminated, out);
    // The last backslash is at index 1, so the name is the six bytes from index 2 to 7. The
    // comparison also needs the zero that the function puts behind them, as the source has none.
    EXPECT_STREQ(out, "bcdefg");
}

}  // namespace
}  // namespace runtest
