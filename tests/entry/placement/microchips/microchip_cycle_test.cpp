// GR_DrawOboznMikros, NextFantomMikros and FixFantomMikros: the parts of a microchip placed one
// after another with one cursor process and the placement window, each part its own macro with
// the whole data and its part number; the cycle repeating a part, unchecked parts skipped, hot
// points that cannot be created, the automatic junction node.
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "orvw_placement.h"
#include "placement/microchip_placement.h"
#include "placement/obj_gr_seams.h"
#include "run_fixture.h"

namespace runtest {
namespace {

constexpr std::size_t kRecordSize = 240;
constexpr std::size_t kRowSize = 38;
constexpr std::uint32_t kChipFlags = 0xA2;

// The symbol library's part context as the test's part drawer keeps it: which parts are checked,
// the current part and the one saved by the previous call, and what each call was asked.
struct TestChip {
    std::vector<bool> checked;
    std::size_t current = 0;
    std::size_t saved = 0;
    std::vector<int> repeats;
    // A part whose drawing is no macro while it names a pin: its hot points cannot be made.
    int brokenPart = -1;
    std::array<std::uint8_t, kRecordSize> record{};
};

// Draws the next checked part (repeating the previous one when asked) as the symbol library
// does: the part number goes into the record's current-part field (the first word here), the
// record into the start of the data copy, the part into the open group.
std::uint32_t drawPart(void* context, void* out, std::uint8_t repeat) {
    TestChip& chip = *static_cast<TestChip*>(context);
    chip.repeats.push_back(repeat);
    if (repeat) chip.current = chip.saved;
    chip.saved = chip.current;
    while (chip.current < chip.checked.size() && !chip.checked[chip.current]) ++chip.current;
    if (chip.current >= chip.checked.size()) return 0;
    const auto part = static_cast<std::uint32_t>(chip.current);
    std::memcpy(chip.record.data(), &part, sizeof part);
    std::memcpy(out, chip.record.data(), kRecordSize);
    ++chip.current;
    if (static_cast<int>(part) == chip.brokenPart) {
        HP_AddHotPoint(0, 0, 1, "1", 0, nullptr);
        return LineSeg(0, 0, -10, 0, 1);
    }
    Macro(1);
    // A lead from the pin at the origin and a stroke as long as the part's number + 1.
    LineSeg(0, 0, -10, 0, 1);
    LineSeg(-10, 0, -10, part + 1.0, 1);
    HP_AddHotPoint(0, 0, 1, "1", 0, nullptr);
    return EndObj();
}

std::string hex(const std::uint8_t* p, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[p[i] >> 4];
        out += digits[p[i] & 15];
    }
    return out;
}

class MicrochipCycleTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        prepare();
    }
    void prepare() {
        drawer_.emplace(orvw::symbolLibrarySeams().fantomMikros, drawPart);
        chip_ = TestChip{};
        data_.assign(kRecordSize + 2 * kRowSize, 0);
        for (std::size_t i = 0; i < data_.size(); ++i)
            data_[i] = static_cast<std::uint8_t>(i * 7 + 1);
        chip_.record = {};
        std::memcpy(chip_.record.data(), data_.data(), kRecordSize);
    }
    // The test's part drawer in place of the symbol library's.
    std::optional<orvw::ScopedOverride<std::uint32_t(void*, void*, std::uint8_t)>> drawer_;

    std::uint32_t run() {
        obj_->m_flags = kChipFlags;
        return GR_DrawOboznMikros(&chip_, data_.data(), static_cast<std::uint32_t>(data_.size()));
    }
    // The head line of a placed part `part`.
    std::string head(std::uint32_t part) const {
        std::vector<std::uint8_t> stored = data_;
        std::memcpy(stored.data(), &part, sizeof part);
        return "macro 1 id 1402 flags 0xa2 rec " + hex(stored.data(), stored.size());
    }
    // The top-level lines of the document.
    static std::vector<std::string> heads() {
        std::vector<std::string> out;
        for (const auto& l : dump())
            if (l.rfind(' ', 0) != 0) out.push_back(l);
        return out;
    }

    TestChip chip_;
    std::vector<std::uint8_t> data_;
};

TEST_F(MicrochipCycleTest, ThreeCheckedPartsTakeThreeFixes) {
    chip_.checked = {true, true, true};
    actions_ = {fix(0, 0), fix(30, 0), fix(60, 0), fix(90, 0)};
    EXPECT_EQ(run(), 1u);
    // The third fix ended the process.
    EXPECT_EQ(seen_.size(), 3u);
    EXPECT_EQ(heads(), (std::vector<std::string>{head(0), head(1), head(2)}));
    EXPECT_EQ(chip_.repeats, (std::vector<int>{0, 0, 0, 0}));
    for (const Seen& s : seen_) {
        EXPECT_EQ(s.kind, LB_PROCESS_CURSOR);
        EXPECT_EQ(s.prompt, res(20039));
        EXPECT_TRUE(s.withWindow);
        EXPECT_EQ(s.fantomType, LB_FANTOM_GROUP);
        EXPECT_EQ(s.fantomScale, 1.0);
    }
    // Each part is drawn, its pin kept as a hot point, under the local system of its point.
    const std::vector<std::string> all = dump();
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all[1], "  seg 0 0 -10 0 s1");
    EXPECT_EQ(all[2], "  seg -10 0 -10 1 s1");
    EXPECT_EQ(all[3], "  point 0 0 s0 l250 hp 1 1 \"1\" \"\" \"\"");
    EXPECT_EQ(boxes(), 0u);
    // The caller's data is untouched; the copy is gone with the call.
    EXPECT_EQ(data_[0], 1u);
    EXPECT_EQ(obj_->m_pData, nullptr);
    EXPECT_EQ(obj_->m_pDrawWnd, nullptr);
    EXPECT_EQ(obj_->m_refGroup, 0u);
}

TEST_F(MicrochipCycleTest, CheckedPartsInTurnAndUncheckedOnesSkipped) {
    struct Case {
        std::vector<bool> checked;
        std::vector<std::uint32_t> placed;
    };
    const Case cases[] = {
        {{true, false, true}, {0, 2}},
        {{false, true}, {1}},
        {{false, false, false, true}, {3}},
        {{true}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed.size());
        reset();
        prepare();
        chip_.checked = c.checked;
        actions_ = {fix(0, 0), fix(30, 0), fix(60, 0), fix(90, 0)};
        EXPECT_EQ(run(), 1u);
        EXPECT_EQ(seen_.size(), c.placed.size());
        std::vector<std::string> expected;
        for (std::uint32_t part : c.placed) expected.push_back(head(part));
        EXPECT_EQ(heads(), expected);
    }
}

TEST_F(MicrochipCycleTest, CycleRepeatsThePartJustPlaced) {
    orvw::theApp.m_parData.parDrawObozn.cycle = 1;
    chip_.checked = {true, true, true};
    actions_ = {fix(0, 0), fix(30, 0), fix(60, 0)};
    // Only a cancel ends it: the answer is 0.
    EXPECT_EQ(run(), 0u);
    EXPECT_EQ(seen_.size(), 4u);
    EXPECT_EQ(heads(), (std::vector<std::string>{head(0), head(0), head(0)}));
    EXPECT_EQ(chip_.repeats, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(MicrochipCycleTest, NoPartToDrawPlacesNothing) {
    chip_.checked = {false, false};
    actions_ = {fix(0, 0)};
    EXPECT_EQ(run(), 0u);
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(boxes(), 0u);
    // Without a part drawer bound the same: no part is left.
    drawer_.reset();
    drawer_.emplace(orvw::symbolLibrarySeams().fantomMikros, nullptr);
    EXPECT_EQ(run(), 0u);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(MicrochipCycleTest, DataWithoutRoomForTheRecordIsRefused) {
    chip_.checked = {true};
    struct Case {
        const void* data;
        std::uint32_t size;
    };
    const Case cases[] = {{nullptr, 0}, {nullptr, 300}, {data_.data(), 239}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        actions_ = {fix(0, 0)};
        EXPECT_EQ(GR_DrawOboznMikros(&chip_, c.data, c.size), 0u);
        EXPECT_TRUE(seen_.empty());
        EXPECT_TRUE(chip_.repeats.empty());
        EXPECT_EQ(count(), 0);
    }
}

TEST_F(MicrochipCycleTest, HotPointsThatCannotBeCreatedEndTheSequence) {
    struct Case {
        int brokenPart;
        std::size_t questions;
        int placed;
    };
    const Case cases[] = {
        {0, 0, 0},  // the first part: no process at all
        {1, 1, 1},  // the next part, after the first fix
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brokenPart);
        reset();
        prepare();
        chip_.checked = {true, true, true};
        chip_.brokenPart = c.brokenPart;
        actions_ = {fix(0, 0), fix(30, 0), fix(60, 0)};
        EXPECT_EQ(run(), 0u);
        EXPECT_EQ(seen_.size(), c.questions);
        EXPECT_EQ(count(LT_MACRO), c.placed);
        // Nothing of the broken part's phantom stays.
        EXPECT_EQ(count(LT_SEGMENT), 0);
        ASSERT_EQ(boxes(), 1u);
        EXPECT_EQ(boxText(0), res(20035));
        EXPECT_TRUE(isErrorBox(0));
        EXPECT_EQ(obj_->m_errorId, 0u);
    }
}

TEST_F(MicrochipCycleTest, AutomaticJunctionNodeWhereThreeConnectionsMeet) {
    struct Case {
        const char* what;
        bool nodeAuto;
        std::uint32_t extraFlags;
        bool terminal;
        int nodes;
    };
    const Case cases[] = {
        {"node on", true, 0, false, 1},
        {"node off", false, 0, false, 0},
        {"the symbol wants none", true, 0x10000, false, 0},
        {"terminals drawn", true, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        prepare();
        orvw::theApp.m_parData.parDrawObozn.nodeAuto = c.nodeAuto ? 1 : 0;
        orvw::theApp.m_parData.parDrawObozn.terminalFixed = c.terminal ? 1 : 0;
        // Two connections end at (30, 0); the part's pin makes the third.
        LineSeg(30, 0, 30, 10, 1);
        LineSeg(30, 0, 40, 0, 1);
        chip_.checked = {true};
        actions_ = {fix(30, 0)};
        obj_->m_flags = kChipFlags | c.extraFlags;
        EXPECT_EQ(
            GR_DrawOboznMikros(&chip_, data_.data(), static_cast<std::uint32_t>(data_.size())), 1u);
        int nodes = 0;
        const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
        for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N')) {
            std::uint32_t id = 0;
            if (GR_GetMacroParamOrvFunck(m, nullptr, &id) && id == 1519) ++nodes;
        }
        DeleteIterator(it);
        ResultNULL();
        EXPECT_EQ(nodes, c.nodes);
    }
}

TEST_F(MicrochipCycleTest, TerminalsFollowTheWindowUnlessTheFlagsForbidThem) {
    struct Case {
        std::uint32_t extraFlags;
        int terminals;
    };
    const Case cases[] = {{0, 1}, {0x8000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraFlags);
        reset();
        prepare();
        orvw::theApp.m_parData.parDrawObozn.terminalFixed = 1;
        chip_.checked = {true};
        actions_ = {fix(0, 0)};
        obj_->m_flags = kChipFlags | c.extraFlags;
        EXPECT_EQ(
            GR_DrawOboznMikros(&chip_, data_.data(), static_cast<std::uint32_t>(data_.size())), 1u);
        int terminals = 0;
        const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
        for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N')) {
            std::uint32_t id = 0;
            if (GR_GetMacroParamOrvFunck(m, nullptr, &id) && id == 3503) ++terminals;
        }
        DeleteIterator(it);
        ResultNULL();
        EXPECT_EQ(terminals, c.terminals);
    }
}

}  // namespace
}  // namespace runtest
