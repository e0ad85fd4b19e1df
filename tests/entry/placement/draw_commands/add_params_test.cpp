// The additional drawing parameters (6651): the record and the disabling flags handed to the
// symbol library's dialog, what OK changes, the redraw of the phantom when the terminals
// changed, and nothing at all on Cancel.
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "draw_commands_fixture.h"
#include "host/lapi2d5.h"
#include "host/process_hooks.h"
#include "placement/obj_gr_seams.h"
#include "records.h"

namespace drawcmd {
namespace {

using Record = std::array<std::uint32_t, 7>;
using Disabled = std::array<std::uint8_t, 4>;
using V = std::vector<std::string>;

// The dialog as the test sees it: what it was given, and how it answers.
struct Dialog {
    int calls = 0;
    Record given{};
    Disabled disabled{};
    bool drawingDuring = true;
    // The answer: OK with this record (nullopt: Cancel) and the style-change byte.
    std::optional<Record> answer;
    std::uint8_t styleChanged = 0;
};

class AddParamsTest : public DrawCommandsTest {
  protected:
    void SetUp() override {
        DrawCommandsTest::SetUp();
        overrides_.put(orvw::symbolLibrarySeams().setDopParamDrawObozn,
                       [this](void* record, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                              std::uint8_t d, std::uint8_t* styleChanged) {
                           ++dialog.calls;
                           std::memcpy(dialog.given.data(), record, sizeof(Record));
                           dialog.disabled = {a, b, c, d};
                           dialog.drawingDuring = plat::host::processState().fantomDrawn;
                           if (!dialog.answer) return false;
                           std::memcpy(record, dialog.answer->data(), sizeof(Record));
                           *styleChanged = dialog.styleChanged;
                           return true;
                       });
    }
    // Presses 6651 in a process; answers whether phantom drawing was on afterwards.
    bool pressAddParams() {
        bool drawing = false;
        run({press(orvw::kCmdAddParams),
             finally([&] { drawing = plat::host::processState().fantomDrawn; })});
        return drawing;
    }
    Dialog dialog;
};

TEST_F(AddParamsTest, TheRecordAndTheDisablingFlagsFollowTheWindowAndTheFlagsWord) {
    struct Switches {
        std::uint8_t fixed, separable, node, twoLetter;
    };
    const struct {
        std::uint32_t flags;
        Switches on;
        Record record;
        Disabled disabled;
    } cases[] = {
        {0, {0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {0, {1, 0, 1, 0}, {0, 1, 0, 1, 0, 0, 0}, {0, 0, 0, 0}},
        {0, {0, 1, 0, 1}, {0, 0, 1, 0, 1, 0, 0}, {0, 0, 0, 0}},
        {orvw::kFlagSplit | orvw::kFlagNoPosition,
         {0, 0, 0, 0},
         {1, 0, 0, 0, 0, 1, 1},
         {0, 0, 0, 0}},
        // Switches the flags word rules out count as off.
        {orvw::kFlagNoTerminals, {1, 0, 1, 1}, {1, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0}},
        {orvw::kFlagNoJunction, {0, 0, 1, 1}, {1, 0, 0, 0, 1, 0, 0}, {0, 1, 0, 0}},
        {orvw::kFlagNoListData, {0, 0, 1, 1}, {1, 0, 0, 1, 0, 0, 0}, {0, 0, 1, 1}},
        {orvw::kFlagNoSplit, {0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        make(c.flags);
        wnd->m_bTerminalFixed = c.on.fixed;
        wnd->m_bTerminalSeparable = c.on.separable;
        wnd->m_bNodeAuto = c.on.node;
        wnd->m_bTwoLetter = c.on.twoLetter;
        dialog = {};
        EXPECT_TRUE(pressAddParams()) << c.flags;
        ASSERT_EQ(dialog.calls, 1) << c.flags;
        EXPECT_EQ(dialog.given, c.record) << std::hex << c.flags;
        EXPECT_EQ(dialog.disabled, c.disabled) << std::hex << c.flags;
        EXPECT_FALSE(dialog.drawingDuring) << "phantom drawing suspended around the dialog";
        EXPECT_EQ(obj->m_flags, c.flags) << "Cancel changes nothing";
    }
}

TEST_F(AddParamsTest, OkSetsTheSwitchesTheFlagsAndTheStatusAndRedrawsWithTheNewTerminals) {
    make(orvw::kFlagNoPosition | orvw::kFlagCycleOn);
    wnd->m_bNodeAuto = 0;
    wnd->m_bTwoLetter = 0;
    wnd->m_bMoved = 1;
    wnd->m_dx = 4;
    wnd->m_dy = 5;
    const std::uint32_t oldGroup = obj->m_refGroup;
    const int calls = symbol().calls;
    // Separable terminals, node and two letters on, split designation on, position back on.
    dialog.answer = Record{0, 0, 1, 1, 1, 1, 0};
    EXPECT_TRUE(pressAddParams());
    EXPECT_EQ(obj->m_flags, orvw::kFlagSplit | orvw::kFlagCycleOn);
    EXPECT_EQ(wnd->m_bTerminalFixed, 0);
    EXPECT_EQ(wnd->m_bTerminalSeparable, 1);
    EXPECT_EQ(wnd->m_bNodeAuto, 1);
    EXPECT_EQ(wnd->m_bTwoLetter, 1);
    // Status group a: node on, two letters on, separable terminal, split on, position on.
    EXPECT_EQ(wnd->m_statusIcons[0], 6677);
    EXPECT_EQ(wnd->m_statusIcons[1], 6683);
    EXPECT_EQ(wnd->m_statusIcons[2], 6681);
    EXPECT_EQ(wnd->m_statusIcons[3], 6688);
    EXPECT_EQ(wnd->m_statusIcons[4], 6685);
    // Redrawn in mode 2 with a separable terminal at the pin, the offset given up.
    EXPECT_EQ(symbol().calls, calls + 1);
    EXPECT_EQ(symbol().modes.back(), orvw::kModeRedraw);
    EXPECT_NE(obj->m_refGroup, oldGroup);
    EXPECT_EQ(std::uint32_t{obj->m_phantom.group}, obj->m_refGroup);
    EXPECT_EQ(wnd->m_bMoved, 0);
    EXPECT_EQ(drawn(obj->m_refGroup),
              (V{"seg 0 0 10 0 s1", "seg 10 0 10 4 s2", "circle -1 0 1 s1"}));
}

TEST_F(AddParamsTest, TheMirrorStaysOnTheRedrawnPhantom) {
    make(0);
    wnd->m_bMirrorY = 1;
    dialog.answer = Record{0, 1, 0, 0, 0, 0, 0};  // non-separable terminals
    EXPECT_TRUE(pressAddParams());
    const V lines = drawn(obj->m_phantom.group);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "seg 0 0 -10 0 s1");
    EXPECT_EQ(lines[1], "seg -10 0 -10 4 s2");
    EXPECT_EQ(lines[2], "circle 1 0 1 s1");
}

TEST_F(AddParamsTest, OnlyAChangedTerminalOrStyleRedrawsThePhantom) {
    const struct {
        std::uint8_t fixedBefore;
        Record answer;
        std::uint8_t styleChanged;
        bool redrawn;
    } cases[] = {
        {1, {0, 1, 0, 0, 0, 0, 0}, 0, false},  // the same kind
        {1, {0, 1, 0, 1, 1, 1, 1}, 0, false},  // other options only
        {1, {0, 1, 0, 0, 0, 0, 0}, 1, true},   // the terminal style was changed
        {1, {1, 0, 0, 0, 0, 0, 0}, 0, true},   // terminals off
        {0, {0, 1, 0, 0, 0, 0, 0}, 0, true},   // terminals on
    };
    for (const auto& c : cases) {
        make(0);
        wnd->m_bTerminalFixed = c.fixedBefore;
        wnd->m_bMoved = 1;
        const int calls = symbol().calls;
        dialog = {};
        dialog.answer = c.answer;
        dialog.styleChanged = c.styleChanged;
        pressAddParams();
        EXPECT_EQ(symbol().calls, calls + (c.redrawn ? 1 : 0)) << c.styleChanged << c.answer[1];
        EXPECT_EQ(wnd->m_bMoved, c.redrawn ? 0 : 1);
    }
}

TEST_F(AddParamsTest, TheMicrochipIsRedrawnByItsNextPhantom) {
    int repeats = 0, others = 0;
    overrides_.put(orvw::placementSeams().nextFantomMikros, [&](COrvwGRDrawWnd& w, bool repeat) {
        (repeat ? repeats : others) += 1;
        EXPECT_EQ(&w, wnd.get());
        return true;
    });
    make(0);
    obj->m_id = 1402;
    wnd->m_bMoved = 1;
    const int calls = symbol().calls;
    dialog.answer = Record{0, 0, 1, 0, 0, 0, 0};
    pressAddParams();
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(symbol().calls, calls);  // no symbol pass
    EXPECT_EQ(wnd->m_bMoved, 0);

    // A next phantom that fails keeps the offset.
    overrides_.put(orvw::placementSeams().nextFantomMikros,
                   [](COrvwGRDrawWnd&, bool) { return false; });
    wnd->m_bMoved = 1;
    dialog.answer = Record{0, 1, 0, 0, 0, 0, 0};
    pressAddParams();
    EXPECT_EQ(wnd->m_bMoved, 1);
}

TEST_F(AddParamsTest, CancelChangesNothingAndWithoutTheDialogNothingHappens) {
    make(orvw::kFlagSplit);
    wnd->m_bTerminalFixed = 1;
    wnd->m_bNodeAuto = 1;
    const int calls = symbol().calls;
    EXPECT_TRUE(pressAddParams());
    EXPECT_EQ(dialog.calls, 1);
    EXPECT_EQ(obj->m_flags, orvw::kFlagSplit);
    EXPECT_EQ(wnd->m_bTerminalFixed, 1);
    EXPECT_EQ(wnd->m_bNodeAuto, 1);
    EXPECT_EQ(symbol().calls, calls);

    overrides_.put(orvw::symbolLibrarySeams().setDopParamDrawObozn, nullptr);
    EXPECT_TRUE(pressAddParams());
    EXPECT_EQ(dialog.calls, 1);
    EXPECT_EQ(symbol().calls, calls);
}

}  // namespace
}  // namespace drawcmd
