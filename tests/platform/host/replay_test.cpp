// A call log played again: the calls of a log recorded with exact numbers, played from the state
// they were recorded in, make the same document; lines that are no call the replay can make are
// refused with the line and what is wrong.
#include "host/replay.h"

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/calllog.h"
#include "host/persist.h"
#include "host_fixture.h"
#include "text/text.h"

namespace {

using plat::host::callLog;
using plat::host::CallReplay;

std::string attrLibrary() {
    // One folder per test: ctest runs the tests of this program side by side.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(ORVW_BINARY_DIR) / "test-files" / "host" /
                     (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    const auto path = dir / "replay.mqa";
    std::ofstream(path, std::ios::binary) << "mqa 1\ntype 7 record Точка\ncolumn NOMER 4\n"
                                             "column NAME 12\n";
    return path.string();
}

// A drawing that uses every kind of argument the log writes: numbers that four decimals do not
// hold, texts with letters and escapes, records, empty records, null texts, out-pointers,
// references made on the way.
void drawSomething(const std::string& library) {
    lbNewDocument(1, "");
    Mtr(1.0 / 3, 0.1 + 0.2, 30, 1.0 / 7);
    Macro(1);
    LineSeg(0, 0, 2.0 / 3, std::sqrt(2.0), 1);
    Circle(1e-7, -0.00012345, 1.5, 2);
    ArcByAngle(0, 0, 4, 10.123456789, 100, 1, 1);
    ArcByPoint(2, 2, 3, 5, 2, 2, 5, -1, 1);
    Text(1, 4, 12.5, 3.5, 0.8, 0, plat::text::cp("Р1 \"в\"\n\t\\ \x01").c_str());
    const std::uint32_t point = PointObj(1e11 + 0.5, -3, 0);
    std::array<std::uint8_t, 16> row{};
    row[0] = 1;
    std::memcpy(row.data() + 4, "A1", 2);
    CreateAttr(point, 7, 76, 2, row.data(), row.size(), library.c_str());
    const std::uint32_t macro = EndObj();
    std::array<std::uint8_t, 20> block{};
    block[8] = 76;
    block[12] = 0xAB;
    SetMacroParam(macro, block.data(), block.size(), "ORVW\\orvw.mqx", nullptr, 1301, 0);
    DeleteMtr();

    // A temporary group stored, an edit, a paragraph, a spline, a hatch and a fill.
    const std::uint32_t group = NewGroup(1);
    LineSeg(0, 0, 1, 1, 3);
    EndGroup();
    Mtr(10, 10, 45, 1);
    StoreTempGroup(group);
    DeleteMtr();
    std::array<std::uint8_t, 50> paragraph{};
    const double at[3] = {5.25, 6.125, 0};
    std::memcpy(paragraph.data() + 2, at, sizeof at);
    Paragraph(paragraph.data());
    const std::int32_t b = 7;
    TextLine(1, 2, &b, "a");
    TextLine(0, 0, nullptr, "");
    EndObj();
    Nurbs(3, 0, 0);
    for (const double x : {0.0, 1.1, 2.2, 3.3}) {
        const double p[3] = {x, x * x, 1};
        NurbsPoint(p);
    }
    EndObj();
    Hatch(1, 45, 2.5, 0, 0, 0);
    LineSeg(0, 0, 5, 0, 1);
    EndObj();
    lbColouring(0x00FF8000);
    Circle(0, 0, 1, 1);
    EndObj();
    const std::uint32_t moved = LineSeg(0, 0, 1, 0, 1);
    MoveObj(moved, 0.1, 0.2);
    RotateObj(moved, 0, 0, 33.3);
    DeleteObj(LineSeg(9, 9, 8, 8, 1));
    CreateLayer(0, 7, "seven");
    std::array<std::uint8_t, 34> seg{};
    GetObjParam(moved, seg.data(), seg.size(), -1);
    SetObjParam(moved, seg.data(), seg.size(), -1);
    double rect[4];
    GetObjGabaritRect(macro, rect);
    const std::uint32_t it = CreateIterator(LT_ALL, 0);
    while (MoveIterator(it, 'N')) {
    }
    DeleteIterator(it);
    std::uint8_t none = 0;
    AddAttrRow(FindAttr(point, 7, 76), &none, 0);  // refused: a row of no bytes
    ResultNULL();
}

class Replay : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        library = attrLibrary();
    }

    // The log of `drawSomething` from a fresh host, and the document it made.
    std::vector<std::string> record(bool exact, std::string& document) {
        plat::host::resetHost();
        callLog().setExact(exact);
        callLog().enable(true);
        drawSomething(library);
        callLog().enable(false);
        document = plat::host::documentText(lbGetCurrentDocument(0));
        return callLog().lines();
    }

    // The document `replay` makes from a fresh host.
    static std::string played(CallReplay& replay) {
        plat::host::resetHost();
        replay.play();
        return plat::host::documentText(lbGetCurrentDocument(0));
    }

    std::string library;
};

TEST_F(Replay, ALogWithExactNumbersPlaysToTheSameDocumentAsOftenAsAsked) {
    std::string drawn;
    const std::vector<std::string> log = record(true, drawn);
    ASSERT_GT(log.size(), 40u);
    CallReplay replay;
    ASSERT_TRUE(replay.read(log)) << replay.error();
    EXPECT_EQ(replay.size(), log.size());
    EXPECT_EQ(played(replay), drawn);
    EXPECT_EQ(played(replay), drawn) << "the second play";
    // The calls were made again: the replay's own log is the log it played.
    plat::host::resetHost();
    callLog().setExact(true);
    callLog().enable(true);
    replay.play();
    callLog().enable(false);
    EXPECT_EQ(callLog().lines(), log);
}

TEST_F(Replay, TheRecordersFourDecimalsDoNotMakeTheSameDocument) {
    std::string drawn;
    CallReplay replay;
    ASSERT_TRUE(replay.read(record(false, drawn)));
    EXPECT_NE(played(replay), drawn);
}

TEST_F(Replay, LinesThatAreNoCallItCanMakeAreRefused) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"NoSuchCall 1", "(NoSuchCall): no call of the host"},
        {"", "no call of the host"},
        {"LineSeg 0 0 1 0", "too few arguments"},
        {"LineSeg 0 0 1 0 1 2", "too many arguments"},
        {"LineSeg 0 0 x 0 1", "no number (argument 3)"},
        {"LineSeg 0 0  0 1", "no number (argument 3)"},
        {"LineSeg 0 0 1 0 1.5", "no integer (argument 5)"},
        {"Macro 4294967296", "an integer beyond 32 bits"},
        {"Macro -2147483649", "an integer beyond 32 bits"},
        {"Paragraph 00", "a record of 1 bytes, not 50"},
        {"SetObjParam 5 0011 3 -1", "a record of another size than the call names"},
        {"AddStyle 3 0g 1 0", "no hex digits"},
        {"AddStyle 3 000 2 0", "an odd number of hex digits"},
        {"Text 0 0 0 1 1 0 \"abc", "a text without its end"},
        {"Text 0 0 0 1 1 0 \"a\\q\"", "a bad escape in a text"},
        {"Text 0 0 0 1 1 0 \"a\\x4\"", "a bad escape in a text"},
        {"Text 0 0 0 1 1 0 abc", "no text"},
        {"GetObjParam 1 in 4 -1", "no out-pointer"},
        {"GetObjParam 1 out -4 -1", "a size below 0"},
        {"GetObjParam 1 out 134217728 -1", "an out-buffer beyond 67108864"},
        {"lbChoiceFileAppointedDir \"*.mqa\" \"a|*.mqa\" out 260 1 0",
         "cannot be played: it asks the person"},
        {"lbChoiceFragmentFromLib \"lib\" out 260", "cannot be played: it asks the person"},
        {"lbRunLibraryLoop \"ОРВ\"", "cannot be played: it waits for the person"},
        {"lbWriteAttr 5 00 7 \"x\"", "cannot be played: its record points into"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CallReplay replay;
        ASSERT_TRUE(replay.read({"Mtr 0 0 0 1"}));
        EXPECT_FALSE(replay.read({"Mtr 0 0 0 1", c.line}));
        EXPECT_NE(replay.error().find("line 2 "), std::string::npos) << replay.error();
        EXPECT_NE(replay.error().find(c.error), std::string::npos) << replay.error();
        EXPECT_EQ(replay.size(), 0u) << "no call is kept";
    }
}

TEST_F(Replay, NullTextsAndRecordsAndTheFixedOutRecordsArePlayed) {
    CallReplay replay;
    ASSERT_TRUE(replay.read({
        "SetEnableTaskAccess 1",
        "Text 0 0 0 1 1 0 null",  // refused by the host: no text
        "ResultNULL",
        "Macro 0",
        "LineSeg 0 0 1 1 1",
        "EndObj",
        "SetMacroParam 999 null 0 null null 0 0",
        "GetObjGabaritRect 999 out",
        "GetViewParam out out out",
        "SheetToView 1 2 out out",
        "GetVersion out out",
        "lbGetAttrText 999 0 out out out 16",
        "StrResult out 0",
    })) << replay.error();
    replay.play();
    EXPECT_EQ(dump(), "macro 0\n  seg 0 0 1 1 s1\n");
}

}  // namespace
