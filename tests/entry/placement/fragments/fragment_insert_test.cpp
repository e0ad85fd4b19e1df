// GR_CreateAndDrawFantomMqh: a fragment file inserted as the host's fragment object (embedded,
// as an external reference, exploded into its objects) with the plain placement process, the
// repetition while the flags word has 0x1, cancelling and the fragment that cannot be drawn.
#include <string>
#include <vector>

#include "host/calllog.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/process.h"
#include "orvw_placement.h"
#include "run_fixture.h"

namespace runtest {
namespace {

using plat::host::joinLines;

// The fragment of the tests: a segment along +x and a circle at its far end.
void drawRelay() {
    // Starting at the origin makes the insertion point equal to the segment's start in every
    // expected dump.
    LineSeg(0, 0, 10, 0, 1);
    Circle(10, 0, 2, 1);
}

// The definition requests logged by the host.
std::vector<std::string> definitionCalls() {
    // Holds only requests made while the call log was enabled, in call order. The space ending the
    // prefix keeps out longer names that begin the same way.
    std::vector<std::string> out;
    for (const auto& line : plat::host::callLog().lines())
        if (line.rfind("lbGetFragmentDef ", 0) == 0) out.push_back(line);
    return out;
}

class FragmentInsertTest : public RunTest {};

TEST_F(FragmentInsertTest, EachModeInsertsItsKindOfObject) {
    struct Case {
        const char* what;
        std::uint32_t mode;
        std::vector<std::string> lines;
        bool external;
    };
    // Fixing at (20, 10) with a turn of 90 degrees maps (0, 0) to (20, 10) and (10, 0) to (20,
    // 20), which is also the circle's centre. The exploded row has no macro line and no
    // indentation, since its objects lie directly in the document.
    const Case cases[] = {
        {"into the document", 0, {"macro 2", "  seg 20 10 20 20 s1", "  circle 20 20 2 s1"}, false},
        {"as an external reference",
         1,
         {"macro 3", "  seg 20 10 20 20 s1", "  circle 20 20 2 s1"},
         true},
        {"exploded", 2, {"seg 20 10 20 20 s1", "circle 20 20 2 s1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        const std::string path = writeFragment("relay.mqh", drawRelay);
        actions_ = {fixAngle(20, 10, 90)};
        // The log is cleared and switched on only after the fragment is written, so host calls
        // made while writing it do not count.
        plat::host::callLog().clear();
        plat::host::callLog().enable(true);
        GR_CreateAndDrawFantomMqh(path.c_str(), "relay", 0, c.mode);
        plat::host::callLog().enable(false);
        EXPECT_EQ(dump(), c.lines);
        // Only the external reference asks for its definition as one.
        EXPECT_EQ(definitionCalls(),
                  (std::vector<std::string>{"lbGetFragmentDef \"F:\\\\relay.mqh\" \"relay\" " +
                                            std::string(c.external ? "1" : "0")}));
        // One recorded process means that the first fix ended the placement; a repetition would
        // have asked again.
        ASSERT_EQ(seen_.size(), 1u);
        EXPECT_EQ(seen_[0].kind, LB_PROCESS_PLACEMENT);
        EXPECT_EQ(seen_[0].prompt, res(20124));
        EXPECT_FALSE(seen_[0].withWindow);
        EXPECT_EQ(seen_[0].fantomType, LB_FANTOM_GROUP);
        EXPECT_EQ(seen_[0].fantomScale, 1.0);
        // The handle was recorded while the process ran, so a nonzero value proves there was a
        // phantom to clean up.
        EXPECT_NE(seen_[0].fantomGroup, 0u);
        // The phantom is gone afterwards.
        EXPECT_EQ(ExistObj(seen_[0].fantomGroup), 0u);
        EXPECT_EQ(boxes(), 0u);
    }
}

// Crosses the layer flag with the embedded and exploded modes, because the layer has to be right
// both inside a macro and on loose objects.
TEST_F(FragmentInsertTest, CurrentLayerFlagPutsTheFragmentOnTheCurrentLayer) {
    // A fragment whose segment lies on its layer 5.
    const auto drawMarks = [] {
        // The layer is made current before drawing, which is what puts the segment on it.
        plat::host::model().setLayerState(CreateLayer(0, 5, "marks"), plat::host::LayerCurrent);
        LineSeg(0, 0, 4, 0, 1);
    };
    struct Case {
        std::uint32_t currentLayer;
        std::uint32_t mode;
        std::vector<std::string> lines;
    };
    // Each row moves the segment from (0, 0)-(4, 0) to (1, 1)-(5, 1). Only the macro line and the
    // "l5" suffix differ: the suffix stays with flag 0 and disappears with flag 1.
    const Case cases[] = {
        {0, 0, {"macro 2", "  seg 1 1 5 1 s1 l5"}},
        {1, 0, {"macro 2", "  seg 1 1 5 1 s1"}},
        {0, 2, {"seg 1 1 5 1 s1 l5"}},
        {1, 2, {"seg 1 1 5 1 s1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.currentLayer) + " mode " + std::to_string(c.mode));
        reset();
        const std::string path = writeFragment("marks.mqh", drawMarks);
        actions_ = {fixAngle(1, 1, 0)};
        GR_CreateAndDrawFantomMqh(path.c_str(), "marks", c.currentLayer, c.mode);
        EXPECT_EQ(dump(), c.lines);
    }
}

TEST_F(FragmentInsertTest, FlagsBitOneRepeatsUntilTheUserCancels) {
    struct Case {
        std::uint32_t flags;
        int questions;
        std::vector<std::string> lines;
    };
    // Both rows get the same two fixes. Without 0x1 the first ends the service and the second
    // stays unused. With 0x1 both are used, and the third question finds no action left and counts
    // as the cancel: 3 questions, 2 macros, the second shifted by 30.
    const Case cases[] = {
        {0x0, 1, {"macro 2", "  seg 0 0 10 0 s1", "  circle 10 0 2 s1"}},
        {0x1,
         3,
         {"macro 2", "  seg 0 0 10 0 s1", "  circle 10 0 2 s1", "macro 2", "  seg 30 0 40 0 s1",
          "  circle 40 0 2 s1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        reset();
        const std::string path = writeFragment("relay.mqh", drawRelay);
        // The export has no parameter for the flags word, so it is set on the symbol object before
        // the call.
        obj_->m_flags = c.flags;
        actions_ = {fixAngle(0, 0, 0), fixAngle(30, 0, 0)};
        GR_CreateAndDrawFantomMqh(path.c_str(), "relay", 0, 0);
        EXPECT_EQ(static_cast<int>(seen_.size()), c.questions);
        EXPECT_EQ(dump(), c.lines);
        // The cancel that ends a repetition is a normal end and shows no message.
        EXPECT_EQ(boxes(), 0u);
    }
}

TEST_F(FragmentInsertTest, CancelPlacesNothingAndSaysNothing) {
    const std::string path = writeFragment("relay.mqh", drawRelay);
    for (std::uint32_t mode : {0u, 1u, 2u}) {
        // There is no reset between the modes, so the questions are cleared by hand. The document
        // is expected to stay empty, and anything a mode left behind would fail the later ones
        // too.
        seen_.clear();
        GR_CreateAndDrawFantomMqh(path.c_str(), "relay", 0, mode);
        EXPECT_EQ(seen_.size(), 1u);
        EXPECT_EQ(dump(), std::vector<std::string>{});
        EXPECT_EQ(boxes(), 0u);
        // Cancelling must not leave an error pending in the host either.
        EXPECT_EQ(ReturnResult(), LR_OK);
    }
}

TEST_F(FragmentInsertTest, FragmentThatCannotBeDrawnIsReported) {
    struct Case {
        const char* what;
        std::string path;
    };
    // This file exists but holds no objects, so it fails for a different reason than the missing
    // one.
    const std::string empty = writeFragment("empty.mqh", [] {});
    const Case cases[] = {
        {"no such file", "F:\\missing.mqh"},
        {"an empty fragment", empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen_.clear();
        // Boxes add up over the rows, so each row checks only the one it added: index 0 for the
        // first row, 1 for the second.
        const std::size_t before = boxes();
        // A fix is ready although none should be asked for. If the process did start, seen_ would
        // show it.
        actions_ = {fixAngle(0, 0, 0)};
        GR_CreateAndDrawFantomMqh(c.path.c_str(), "x", 0, 0);
        EXPECT_TRUE(seen_.empty());
        // Fatal on failure, because the checks below read the box at index before.
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_EQ(boxText(before), res(20125));
        EXPECT_TRUE(isErrorBox(before));
        EXPECT_EQ(dump(), std::vector<std::string>{});
        EXPECT_EQ(ReturnResult(), LR_OK);
    }
}

}  // namespace
}  // namespace runtest
