// Connection terminals at the pins of a drawn symbol and their blocks.
#include <cstring>
#include <memory>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "objgr_fixture.h"
#include "records.h"

namespace objgrtest {
namespace {

#pragma pack(push, 1)
// Draws a test symbol with one lead and checks the terminal circles the pass leaves in
// m_terminals: when there is one, where it lies, whether it is filled and what block it carries.
// draw() writes the terminal options and runs the pass, so a test changes symbol() or the scale
// before calling it. The circles are read back from the host through firstCircle(), into a record
// packed to 26 bytes (three doubles and a 16-bit style) without padding.
struct CircleRecord {
    double xc, yc, r;
    std::uint16_t style;
};
#pragma pack(pop)

CircleRecord firstCircle(std::uint32_t terminal) {
    CircleRecord c{};
    const std::uint32_t it = CreateIterator(LT_CIRCLE, terminal);
    GetObjParam(MoveIterator(it, 'F'), &c, sizeof c, -1);
    DeleteIterator(it);
    return c;
}

class TerminalTest : public ObjGRTest {
  protected:
    void SetUp() override {
        ObjGRTest::SetUp();
        obj_ = std::make_unique<orvw::COrvwObjGR>();
    }
    void TearDown() override {
        obj_.reset();
        ObjGRTest::TearDown();
    }
    // A pass of the test symbol with terminals of `kind` from the settings.
    void draw(std::uint32_t kind) {
        // Both options are rewritten on each call, so an earlier draw() in the same test leaves
        // nothing behind: 1 sets the first, 2 the second, 0 neither.
        orvw::theApp.m_parData.parDrawObozn.terminalFixed = kind == 1;
        orvw::theApp.m_parData.parDrawObozn.terminalSeparable = kind == 2;
        obj_->m_id = kTestId;
        // A failed ASSERT_TRUE here returns from draw() alone, not from the test, so the tests
        // check the size of m_terminals before they index it.
        ASSERT_TRUE(obj_->Pass(orvw::kModeCreate));
    }
    std::unique_ptr<orvw::COrvwObjGR> obj_;
};

TEST_F(TerminalTest, KindOneIsFilledAndKindTwoEmpty) {
    for (std::uint32_t kind : {1u, 2u}) {
        draw(kind);
        EXPECT_EQ(obj_->m_nTerminalKind, kind);
        ASSERT_EQ(obj_->m_terminals.size(), 1u);  // only the pin of type 1 at the lead's end
        const std::uint32_t t = obj_->m_terminals[0];
        EXPECT_EQ(count(LT_FILL, t), kind == 1 ? 1 : 0) << kind;
        EXPECT_EQ(count(LT_POINT, t), 4);
    }
}

TEST_F(TerminalTest, TheCentreLiesTheRadiusBeyondTheLeadsEnd) {
    symbol().pinX = 3.0;
    draw(2);
    ASSERT_EQ(obj_->m_terminals.size(), 1u);
    const CircleRecord c = firstCircle(obj_->m_terminals[0]);
    // The lead runs to the right from its pin at x = 3, so the circle lies to the left and touches
    // the pin with its rim.
    EXPECT_DOUBLE_EQ(c.xc, 3.0 - kTerminalRadius);
    EXPECT_DOUBLE_EQ(c.yc, 0.0);
    EXPECT_DOUBLE_EQ(c.r, kTerminalRadius);
}

TEST_F(TerminalTest, TheRadiusIsHalvedAtScaleTwoWhenTerminalsDoNotScale) {
    orvw::theApp.m_parData.parDrawObozn.scale = 2.0;
    draw(1);
    ASSERT_EQ(obj_->m_terminals.size(), 1u);
    EXPECT_DOUBLE_EQ(firstCircle(obj_->m_terminals[0]).r, kTerminalRadius / 2);
}

TEST_F(TerminalTest, NoneWithFlag8000OrWithoutTheOption) {
    symbol().flags = kTestFlags | orvw::kFlagNoTerminals;
    draw(1);
    EXPECT_TRUE(obj_->m_terminals.empty());
    // The flags are restored so that in the second half the missing option alone keeps the
    // terminal away.
    symbol().flags = kTestFlags;
    draw(0);
    EXPECT_TRUE(obj_->m_terminals.empty());
    EXPECT_EQ(count(LT_CIRCLE, 0), 0);
}

TEST_F(TerminalTest, NoneAtAPinWithoutASegmentEnd) {
    symbol().leadGap = 2.0;  // the lead starts 2 mm right of the pin
    draw(1);
    EXPECT_TRUE(obj_->m_terminals.empty());
    EXPECT_EQ(count(LT_CIRCLE, 0), 0);
}

TEST_F(TerminalTest, AlignmentKeepsTheSymbolWhenItsFirstHotPointIsNoPin) {
    for (std::int32_t first : {2, 3}) {
        symbol() = {};
        symbol().firstType = first;
        symbol().pinX = 3.0;
        draw(1);
        ASSERT_EQ(obj_->m_terminals.size(), 1u) << first;
        EXPECT_DOUBLE_EQ(firstCircle(obj_->m_terminals[0]).xc, 3.0 - kTerminalRadius) << first;
        double rect[4] = {};
        ASSERT_NE(GetObjGabaritRect(obj_->m_refMacro, rect), 0u);
        // The circle reaches left of x = 3, yet the rectangle begins there: the terminal does not
        // count in the extent of m_refMacro, which is the 10 mm lead alone.
        EXPECT_NEAR(rect[0], 3.0, 1e-9) << first;  // the lead still starts at the pin
        EXPECT_NEAR(rect[2], 13.0, 1e-9) << first;
    }
}

TEST_F(TerminalTest, WriteBlockMarksEveryTerminalWithItsBlock) {
    std::strcpy(orvw::theApp.m_parData.parStilObozn.names[0], "Klemma");
    const struct {
        std::uint32_t kind, id, flags, record;
    } cases[] = {{1, 3503, 0x118015, 32}, {2, 3504, 0x118017, 36}};
    for (const auto& c : cases) {
        draw(c.kind);
        ASSERT_TRUE(obj_->WriteBlock());
        ASSERT_EQ(obj_->m_terminals.size(), 1u);
        std::vector<std::uint8_t> b(GetMacroParamSize(obj_->m_terminals[0]));
        // The block is a head of three 32-bit words and then the record: 12 + 32 = 44 bytes for
        // kind 1, 12 + 36 = 48 for kind 2.
        ASSERT_EQ(b.size(), 12u + c.record) << c.kind;
        GetMacroParam(obj_->m_terminals[0], b.data(), static_cast<std::uint32_t>(b.size()));
        std::uint32_t head[3];
        std::memcpy(head, b.data(), sizeof head);
        EXPECT_EQ(head[0], c.id);
        EXPECT_EQ(head[1], c.flags);
        EXPECT_EQ(head[2], 76u);
        EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 12), "Klemma");
        EXPECT_EQ(b.back(), 0);
    }
}

}  // namespace
}  // namespace objgrtest
