// Failing calls set the host's error state and answer 0; nothing crashes.
#include <cstring>
#include <functional>

#include "host_fixture.h"

namespace {

// One row of the table: a call that must fail and the error code it must leave. The call is a
// function and not a stored result because it has to run inside the test, when the fixture has set
// up a host and a document.
struct FailingCall {
    const char* name;
    std::function<uint32_t()> call;
    int32_t code;
};

// Each row runs as a test with its own fixture, so an object or error left by one row cannot
// influence another.
class FailingCallTest : public HostTest, public ::testing::WithParamInterface<FailingCall> {};

// Leaves a finished macro behind and answers its reference, or 0 if EndObj closed something else.
uint32_t closedMacro() {
    const uint32_t m = Macro(1);
    LineSeg(0, 0, 1, 0, 1);
    return EndObj() == m ? m : 0;
}

// clang-format off
const FailingCall kCalls[] = {
    {"DeleteMtrWithoutMtr", [] { return DeleteMtr(); }, LR_MTR_EMPTY},
    {"DeleteMtrOnceTooOften", [] { Mtr(1, 1, 0, 1); DeleteMtr(); return DeleteMtr(); }, LR_MTR_EMPTY},
    {"EndObjWithNothingOpen", [] { return EndObj(); }, LR_NOTHING_OPEN},
    {"EndObjAfterTheMacroClosed", [] { closedMacro(); return EndObj(); }, LR_NOTHING_OPEN},
    {"EndGroupWithNothingOpen", [] { return EndGroup(); }, LR_NOTHING_OPEN},
    {"TextLineOutsideParagraph", [] { return TextLine(0x1000, 0, nullptr, "x"); }, LR_NOTHING_OPEN},
    {"NurbsPointOutsideNurbs", [] { const double p[3] = {0, 0, 1}; return NurbsPoint(p); }, LR_NOTHING_OPEN},
    {"MoveUnknownReference", [] { return MoveObj(4242, 1, 1); }, LR_NO_OBJECT},
    {"DeleteTwice", [] { const uint32_t s = LineSeg(0, 0, 1, 0, 1); DeleteObj(s); return DeleteObj(s); }, LR_NO_OBJECT},
    {"ParamsOfUnknownReference", [] { char b[34]; return GetObjParam(99999, b, 34, -1); }, LR_NO_OBJECT},
    {"ParamsOfReferenceZero", [] { char b[34]; return GetObjParam(0, b, 34, -1); }, LR_NO_OBJECT},
    {"SegmentParamsInCircleSize", [] { char b[26]; return GetObjParam(LineSeg(0, 0, 1, 0, 1), b, 26, -1); }, LR_WRONG_SIZE},
    {"IteratorOverSegment", [] { return CreateIterator(1, LineSeg(0, 0, 1, 0, 1)); }, LR_NO_OBJECT},
    {"MoveIteratorOfSegment", [] { return MoveIterator(LineSeg(0, 0, 1, 0, 1), 'F'); }, LR_NO_OBJECT},
    {"ReopenSegmentAsMacro", [] { return lbOpenMacro(LineSeg(0, 0, 1, 0, 1)); }, LR_CANNOT},
    {"ReopenOpenMacro", [] { return lbOpenMacro(Macro(1)); }, LR_CANNOT},
    {"LineStyleZero", [] { return LineSeg(0, 0, 1, 0, 0); }, LR_BAD_ARGUMENT},
    {"LineStyleTwelve", [] { return LineSeg(0, 0, 1, 0, 12); }, LR_BAD_ARGUMENT},
    {"CircleRadiusZero", [] { return Circle(0, 0, 0, 1); }, LR_BAD_ARGUMENT},
    {"ArcDirectionZero", [] { return ArcByAngle(0, 0, 1, 0, 90, 0, 1); }, LR_BAD_ARGUMENT},
    {"MtrScaleZero", [] { return Mtr(0, 0, 0, 0); }, LR_BAD_ARGUMENT},
    {"ClearUnknownGroup", [] { return ClearGroup(777); }, LR_NO_OBJECT},
    {"DeleteAttrOfOtherObject", [] { return DeleteAttr(LineSeg(0, 0, 1, 0, 1), 5); }, LR_NOT_FOUND},
};
// clang-format on

}  // namespace

TEST_P(FailingCallTest, SetsErrorAndAnswersZero) {
    // The call comes first, as it sets the state that the lines after it read. The code and the
    // text must both be there, and ResultNULL must clear both.
    EXPECT_EQ(GetParam().call(), 0u);
    EXPECT_EQ(ReturnResult(), GetParam().code);
    char text[126] = {};
    EXPECT_GT(StrResult(text, sizeof text), 0u);
    EXPECT_GT(std::strlen(text), 0u);
    ResultNULL();
    EXPECT_EQ(ReturnResult(), 0);
    StrResult(text, sizeof text);
    EXPECT_STREQ(text, "");
}

// The row's name becomes part of the test's name, so names in the table must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Host, FailingCallTest, ::testing::ValuesIn(kCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// A successful call does not reset the error. Code that checks ReturnResult after several calls
// thus sees a failure from any of them, and must call ResultNULL before it starts anew.
TEST_F(HostTest, SuccessLeavesTheErrorForTheLibraryToClear) {
    EndObj();
    ASSERT_EQ(ReturnResult(), LR_NOTHING_OPEN);
    EXPECT_NE(LineSeg(0, 0, 1, 0, 1), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOTHING_OPEN);
}

TEST_F(HostTest, StrResultCutsToTheBuffer) {
    DeleteMtr();
    char full[126];
    const uint32_t n = StrResult(full, sizeof full);
    // The message must be longer than 4 characters, or nothing would be cut below.
    ASSERT_GT(n, 4u);
    char small[5];
    // Filled with a letter so that a missing null would show: 5 bytes take 4 characters and the
    // null, and the answer counts only the characters.
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(StrResult(small, sizeof small), 4u);
    EXPECT_EQ(std::string(small), std::string(full, 4));
}

// A bad line style, a negative radius and an EndObj with nothing open: arguments are refused
// before an object is made, so the dump stays empty.
TEST_F(HostTest, FailedCallsAddNothingToTheDocument) {
    LineSeg(0, 0, 1, 0, 99);
    Circle(0, 0, -1, 1);
    EndObj();
    EXPECT_EQ(dump(), "");
}
