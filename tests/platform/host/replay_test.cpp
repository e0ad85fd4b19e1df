// A call log played again: the calls of a log recorded with exact numbers, played from the state
// they were recorded in, make the same document; each call the replay knows is played as it was
// recorded; lines that are no call the replay can make are refused with the line and what is
// wrong.
#include "host/replay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fs/temp_files.h"
#include "host/calllog.h"
#include "host/persist.h"
#include "host_fixture.h"
#include "text/text.h"

namespace {

using plat::host::callLog;
using plat::host::CallReplay;

// Writes the attribute library the drawing refers to and returns its path. Type 7 has a 4-byte and
// a 12-byte column, so each row made for it below is 16 bytes long.
std::string attrLibrary() {
    // One folder per test: ctest runs the tests of this program side by side.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(ORVW_BINARY_DIR) / "test-files" / "host" /
                     (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    const auto path = dir / "replay.mqa";
    // The unnamed stream is destroyed at the end of this statement, so the file is closed and
    // complete before its path is handed out.
    std::ofstream(path, std::ios::binary) << "mqa 1\ntype 7 record Точка\ncolumn NOMER 4\n"
                                             "column NAME 12\n";
    return path.string();
}

// A drawing that uses every kind of argument the log writes: numbers that four decimals do not
// hold, texts with letters and escapes, records, empty records, null texts, out-pointers,
// references made on the way.
void drawSomething(const std::string& library) {
    lbNewDocument(1, "");
    // This system stays in force until DeleteMtr, so rounding any of its numbers (1/7 to 0.1429,
    // say) would shift everything drawn in between.
    Mtr(1.0 / 3, 0.1 + 0.2, 30, 1.0 / 7);
    Macro(1);
    LineSeg(0, 0, 2.0 / 3, std::sqrt(2.0), 1);
    Circle(1e-7, -0.00012345, 1.5, 2);
    ArcByAngle(0, 0, 4, 10.123456789, 100, 1, 1);
    ArcByPoint(2, 2, 3, 5, 2, 2, 5, -1, 1);
    // Quotes, a newline, a tab, a backslash and a control character each need an escape to stay
    // within one line of the log.
    Text(1, 4, 12.5, 3.5, 0.8, 0, plat::text::cp("Р1 \"в\"\n\t\\ \x01").c_str());
    const std::uint32_t point = PointObj(1e11 + 0.5, -3, 0);
    // The row follows the columns of type 7: the number 1 in the first four bytes, low byte first,
    // then the text at byte 4, ended by the zeros left behind it.
    std::array<std::uint8_t, 16> row{};
    row[0] = 1;
    std::memcpy(row.data() + 4, "A1", 2);
    CreateAttr(point, 7, 76, 2, row.data(), row.size(), library.c_str());
    // EndObj returns the reference of the macro it closes, which SetMacroParam and
    // GetObjGabaritRect need further down.
    const std::uint32_t macro = EndObj();
    // Only bytes 8 and 12 are set. 0xAB makes the logged record hold hex letters as well as
    // digits.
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
    // The 50-byte record has the text style in its first two bytes, then x, y and the angle as
    // doubles from byte 2. That offset is not aligned for a double, hence the memcpy.
    std::array<std::uint8_t, 50> paragraph{};
    const double at[3] = {5.25, 6.125, 0};
    std::memcpy(paragraph.data() + 2, at, sizeof at);
    Paragraph(paragraph.data());
    const std::int32_t b = 7;
    TextLine(1, 2, &b, "a");
    // The null pointer and the empty text are different things, and the log must keep them apart
    // from a value of 0 and from a null text.
    TextLine(0, 0, nullptr, "");
    EndObj();
    Nurbs(3, 0, 0);
    // The products add numbers that no short decimal holds: 1.1 * 1.1 is 1.2100000000000002 as a
    // double.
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
    // The inner call runs first, so the log gets the LineSeg line and then a DeleteObj line with
    // the reference that LineSeg returned.
    DeleteObj(LineSeg(9, 9, 8, 8, 1));
    CreateLayer(0, 7, "seven");
    std::array<std::uint8_t, 34> seg{};
    // The segment's record is read and written back unchanged, so the same 34 bytes pass once as
    // an out-buffer, of which the log has only the size, and once as data written out in hex.
    GetObjParam(moved, seg.data(), seg.size(), -1);
    SetObjParam(moved, seg.data(), seg.size(), -1);
    double rect[4];
    GetObjGabaritRect(macro, rect);
    // Every step is a call of its own in the log, the last one, which returns 0, included. The
    // replay makes that many calls and has no loop, so it fits only a document with the same
    // objects.
    const std::uint32_t it = CreateIterator(LT_ALL, 0);
    while (MoveIterator(it, 'N')) {
    }
    DeleteIterator(it);
    std::uint8_t none = 0;
    AddAttrRow(FindAttr(point, 7, 76), &none, 0);  // refused: a row of no bytes
    // Clears the error the refused row left behind, so the drawing ends with a clean error state.
    ResultNULL();
}

class Replay : public HostTest {
  protected:
    // The base fixture is set up first. The library file is written here, before any log is on,
    // and its path is the one the recorded CreateAttr line names.
    void SetUp() override {
        HostTest::SetUp();
        library = attrLibrary();
    }

    // The log of `drawSomething` from a fresh host, and the document it made.
    std::vector<std::string> record(bool exact, std::string& document) {
        // The reset comes first: it starts the references afresh, so those in the log hold again
        // when the log is played from a reset host, and it would also put the log back to four
        // decimals if it came after setExact.
        plat::host::resetHost();
        callLog().setExact(exact);
        callLog().enable(true);
        drawSomething(library);
        // The log must be off before the document is read, because lbGetCurrentDocument is itself
        // a logged call and would add a line that the drawing never made.
        callLog().enable(false);
        document = plat::host::documentText(lbGetCurrentDocument(0));
        return callLog().lines();
    }

    // The document `replay` makes from a fresh host.
    static std::string played(CallReplay& replay) {
        // The log names objects by the reference numbers of its recording, so the play has to
        // begin from the same reset state or the calls would reach other objects or none.
        plat::host::resetHost();
        replay.play();
        return plat::host::documentText(lbGetCurrentDocument(0));
    }

    std::string library;
};

TEST_F(Replay, ALogWithExactNumbersPlaysToTheSameDocumentAsOftenAsAsked) {
    std::string drawn;
    const std::vector<std::string> log = record(true, drawn);
    // Guards the comparisons below: with an empty log, two empty documents would be equal and
    // prove nothing.
    ASSERT_GT(log.size(), 40u);
    CallReplay replay;
    ASSERT_TRUE(replay.read(log)) << replay.error();
    EXPECT_EQ(replay.size(), log.size());
    EXPECT_EQ(played(replay), drawn);
    // Playing uses nothing up: one read serves any number of plays, provided the host is reset
    // before each.
    EXPECT_EQ(played(replay), drawn) << "the second play";
    // The calls were made again: the replay's own log is the log it played.
    plat::host::resetHost();
    // Set after the reset and before the play; in four decimals the new log would have 0.3333
    // where the played one has 0.3333333333333333, and the lines would differ.
    callLog().setExact(true);
    callLog().enable(true);
    replay.play();
    callLog().enable(false);
    EXPECT_EQ(callLog().lines(), log);
}

// The counterpart of the test above. Rounded numbers are still valid arguments, so the read
// succeeds and only the document tells the difference. It also shows that the document text is
// fine enough to reveal such a loss, without which the equality above would mean little.
TEST_F(Replay, TheRecordersFourDecimalsDoNotMakeTheSameDocument) {
    std::string drawn;
    CallReplay replay;
    ASSERT_TRUE(replay.read(record(false, drawn)));
    EXPECT_NE(played(replay), drawn);
}

TEST_F(Replay, LinesThatAreNoCallItCanMakeAreRefused) {
    struct Case {
        const char* line;
        // A part of the expected message, searched for within it, so the wording around it may
        // change freely.
        const char* error;
    };
    // Arguments are counted from 1 after the name and parted by single spaces, so the two spaces
    // in the second "0 0  0 1" case make an empty third argument. 4294967296 is one more than an
    // unsigned 32-bit integer holds, and -2147483649 one less than a signed one holds. In hex,
    // "00" is one byte and "0011" two, which is why the latter clashes with the size 3 that
    // follows it. The last four cases are well-formed calls that are refused for what they would
    // do.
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
        // The replay holds one good call before the bad read, so the size of 0 checked below shows
        // that a failed read drops the earlier log too, not only its own lines.
        ASSERT_TRUE(replay.read({"Mtr 0 0 0 1"}));
        EXPECT_FALSE(replay.read({"Mtr 0 0 0 1", c.line}));
        EXPECT_NE(replay.error().find("line 2 "), std::string::npos) << replay.error();
        EXPECT_NE(replay.error().find(c.error), std::string::npos) << replay.error();
        EXPECT_EQ(replay.size(), 0u) << "no call is kept";
    }
}

// The out-arguments here have sizes fixed by the call, except those that name one, and the replay
// must supply the memory for each. Several lines name object 999, which does not exist, or pass
// nulls: the host's refusal of a call must not stop those after it.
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
    // Only the macro and its segment are left, so neither the text without a string nor the calls
    // on 999 drew anything.
    EXPECT_EQ(dump(), "macro 0\n  seg 0 0 1 1 s1\n");
}

}  // namespace

namespace {

// What the calls of the table below are made from, made again before each call and before its
// replay, so that both name the same objects and files.
struct World {
    // The test sets dir once and makeWorld fills in the other paths from it.
    std::string dir, attrLibrary, fragment, fragmentLibrary, document, unique;
    // References valid only until the next resetHost; makeWorld assigns them again each time,
    // except state, which the lbRestoreEditState case sets in its own preparation.
    std::uint32_t doc = 0, seg = 0, circle = 0, point = 0, macro = 0, attr = 0, layer = 0,
                  group = 0, temp = 0, array = 0, iterator = 0, definition = 0, entry = 0,
                  state = 0;
};

// Expects a host that was just reset and w.dir already set. Its calls run in a fixed order, so the
// references come out the same each time; a line recorded in one world can therefore be played in
// the next.
void makeWorld(World& w) {
    namespace fs = std::filesystem;
    // Deletes what the previous call wrote, such as new.mqk or new.mqh, so the replay meets the
    // same files as the recorded call did. The folder must therefore hold nothing but the world.
    fs::remove_all(w.dir);
    fs::create_directories(fs::path(w.dir) / "temp");
    // Temporary files go below the world's folder and vanish with it; the setting outlives this
    // function, and the test puts the old one back.
    plat::fs::setTempFolder((fs::path(w.dir) / "temp").string());
    const auto file = [&](const char* name, const std::string& text) {
        const std::string path = (fs::path(w.dir) / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    w.attrLibrary = file("replay.mqa",
                         "mqa 1\ntype 7 record Точка\ncolumn NOMER 4\n"
                         "column NAME 12\n");
    w.fragment = file("relay.mqh", "limbor-document 1 fragment\nseg 0 0 10 0 s1\n");
    w.fragmentLibrary = file("parts.mqk",
                             "limbor-fragment-library 1\nsection Корпуса\n  fragment DIP14\n"
                             "    seg 0 0 10 0 s1\n  end\nend\n");
    w.unique = file("unique.tmp", "");
    // Only a path for now: unlike the files above, nothing is written here, and the new document
    // merely gets it as its name.
    w.document = (fs::path(w.dir) / "sheet.lim").string();
    // Gives the lbGetConfigFolder case a folder to ask for.
    plat::host::session().settings.directories["LIBRARIES"] = w.dir;

    w.doc = lbNewDocument(1, w.document.c_str());
    // Put straight into the model, so that the title block cases have a column 1 to open and read.
    plat::host::model().document(w.doc)->stamp.push_back({1, {"Name", "Item"}});
    w.seg = LineSeg(0, 0, 10, 0, 1);
    w.circle = Circle(5, 5, 2, 1);
    w.point = PointObj(1, 2, 0);
    std::array<std::uint8_t, 16> row{};
    row[0] = 1;
    // Type 7 and key 76 on the point are what the FindAttr and attribute iterator cases search
    // for.
    w.attr = CreateAttr(w.point, 7, 76, 2, row.data(), row.size(), w.attrLibrary.c_str());
    w.macro = Macro(1);
    LineSeg(0, 0, 1, 1, 1);
    EndObj();
    std::array<std::uint8_t, 20> block{};
    block[8] = 76;
    SetMacroParam(w.macro, block.data(), block.size(), "ORVW\\orvw.mqx", nullptr, 1301, 0);
    w.layer = CreateLayer(0, 7, "seven");
    // The circle must be selected before its selection entry is taken on the next line; lbUnselect
    // is later called with that entry.
    plat::host::model().selectObject(w.circle, true);
    w.entry = plat::host::model().selectionEntry(w.circle);
    // Whatever is drawn between NewGroup and EndGroup goes into the group. This one is made with 0
    // and the next with 1, the temporary kind that StoreTempGroup and ClearGroup are tried on.
    w.group = NewGroup(0);
    LineSeg(0, 5, 5, 5, 2);
    EndGroup();
    w.temp = NewGroup(1);
    LineSeg(0, 7, 7, 7, 3);
    EndGroup();
    w.array = lbOpenAttrLibrary(w.attrLibrary.c_str());
    w.iterator = CreateIterator(LT_ALL, 0);
    w.definition = lbGetFragmentDef(w.fragment.c_str(), "F", 0);
    // Clears any error left from building the world, so the result in hostState comes from the
    // call under test or its preparation.
    ResultNULL();
}

// What the host holds after a call: the current document's file text, the error state and
// which objects of the world are still there.
std::string hostState(const World& w) {
    // Uses logged calls itself, so it may run only while the log is off.
    std::string s = plat::host::documentText(0);
    // The error state is read before the ExistObj calls below, so that nothing they do can mix
    // with it.
    s += "result " + std::to_string(ReturnResult()) + "\nobjects";
    // The flags stand in this order, so a mismatch shows which object differs: the third belongs
    // to the circle, which the DeleteObj case removes. The selection entry and the edit state are
    // left out.
    for (std::uint32_t r : {w.doc, w.seg, w.circle, w.point, w.macro, w.attr, w.layer, w.group,
                            w.temp, w.array, w.iterator, w.definition})
        s += ExistObj(r) ? " 1" : " 0";
    ResultNULL();
    return s;
}

// The name brings its own leading bar, so "|Корпуса|DIP14" becomes the library's path, then the
// section, then the fragment.
std::string fragmentOf(const World& w, const char* name) {
    return w.fragmentLibrary + plat::text::cp(name);
}

struct FormCase {
    // Must be the very name the log writes, since it is compared with the first word of the line
    // and later with the list of playable calls.
    const char* name;
    // Must make exactly one logged call; anything it needs first belongs in before.
    std::function<void(World&)> call;
    // Both run with the log off. before prepares the world for the recording and again for the
    // replay; after closes what the call left open, once the state has been taken. A nullptr
    // leaves the function empty, and it is skipped.
    std::function<void(World&)> before = nullptr, after = nullptr;
};

// Every call the replay can make, once, with arguments of distinct values, so that a call made
// with one argument in another's place, or with another value, logs otherwise.
std::vector<FormCase> formCases() {
    // These are static because the lambdas returned in the table use them after this function has
    // ended. The buffer is shared by all out-arguments and must be at least as large as the
    // largest size passed below, now 1000.
    static std::array<char, 1024> out;
    // Laid out for type 7 like the world's row, but with the number 2 and the text B2, so an added
    // row differs from the one already there.
    static const std::array<std::uint8_t, 16> row = {2, 0, 0, 0, 'B', '2'};
    static const double place[4] = {1.5, 2.5, 1, 30};
    static std::array<std::uint8_t, 50> paragraph = [] {
        std::array<std::uint8_t, 50> p{};
        const double at[3] = {5.25, 6.125, 15};
        std::memcpy(p.data() + 2, at, sizeof at);
        return p;
    }();
    // For calls that leave an object open. It runs only after the state is taken, so the state
    // shows the object while it is still open.
    const auto endObj = [](World&) { EndObj(); };
    // The rows may stand in any order and do not depend on each other: each runs in a world of its
    // own and the names are sorted before they are compared.
    return {
        // attribute-type libraries and attributes
        {"lbOpenAttrLibrary", [](World& w) { lbOpenAttrLibrary(w.attrLibrary.c_str()); }},
        {"GetArrayCount", [](World& w) { GetArrayCount(w.array); }},
        {"GetArrayItem", [](World& w) { GetArrayItem(w.array, 0, out.data(), 136); }},
        {"DeleteArray", [](World& w) { DeleteArray(w.array); }},
        {"CreateAttr",
         [](World& w) {
             // Goes on the segment with key 77, since the world already has key 76 on the point.
             CreateAttr(w.seg, 7, 77, 2, row.data(), row.size(), w.attrLibrary.c_str());
         }},
        {"AddAttrRow", [](World& w) { AddAttrRow(w.attr, row.data(), row.size()); }},
        {"FindAttr", [](World& w) { FindAttr(w.point, 7, 76); }},
        {"GetAttrRecord", [](World& w) { GetAttrRecord(w.attr, 0, out.data(), 16); }},
        {"GetAttrColumn", [](World& w) { GetAttrColumn(w.attr, 0, 1, out.data(), 12); }},
        {"GetAttrSize",
         [](World& w) {
             // Locals are enough for out-pointers: the log names only that there is one, and the
             // replay brings its own memory.
             std::uint32_t rows = 0, columns = 0;
             GetAttrSize(w.attr, &rows, &columns);
         }},
        {"CreateAttrIterator", [](World& w) { CreateAttrIterator(w.point, 7); }},
        {"DeleteAttr", [](World& w) { DeleteAttr(w.point, w.attr); }},
        {"lbCreateAttrKeyIterator",
         [](World& w) { lbCreateAttrKeyIterator(w.point, 1, 76, 2, 3, 7); }},
        {"lbDeleteAttrByColumn", [](World& w) { lbDeleteAttrByColumn(w.point, w.attr, "NAME"); }},
        {"lbGetAttrText",
         [](World& w) {
             std::uint32_t column = 0, length = 0;
             lbGetAttrText(w.attr, 0, &column, &length, out.data(), 32);
         }},
        // the host's configuration and the library loop's end
        {"lbGetConfigFolder",
         [](World&) { lbGetConfigFolder("Directories", "Libraries", out.data(), 1000); }},
        {"lbGetHostFolder", [](World&) { lbGetHostFolder(out.data(), 900, 1); }},
        {"lbEndLibraryLoop", [](World&) { lbEndLibraryLoop(); }},
        // documents, the title block, fragment libraries
        {"OpenDocument", [](World& w) { OpenDocument(w.fragment.c_str(), 1); }},
        {"OpenStamp", [](World& w) { OpenStamp(w.doc); }},
        {"ColumnNumber", [](World&) { ColumnNumber(1); }, [](World& w) { OpenStamp(w.doc); }},
        {"GetStampColumnText", [](World&) { GetStampColumnText(); },
         [](World& w) {
             // The call takes no arguments and relies on an open title block with a column chosen,
             // so both steps are made here, outside the log.
             OpenStamp(w.doc);
             ColumnNumber(1);
         }},
        {"CloseStamp", [](World&) { CloseStamp(); }, [](World& w) { OpenStamp(w.doc); }},
        {"lbGetWorkWindowColor", [](World&) { lbGetWorkWindowColor(); }},
        {"lbDrawLimborGroup", [](World& w) { lbDrawLimborGroup(77, w.group); }},
        {"lbCheckFragmentLibrary",
         [](World& w) { lbCheckFragmentLibrary(w.fragmentLibrary.c_str(), 1); }},
        {"lbFragmentLibrary", [](World& w) { lbFragmentLibrary((w.dir + "/new.mqk").c_str(), 5); }},
        {"lbExistFragmentInLibrary",
         [](World& w) { lbExistFragmentInLibrary(fragmentOf(w, "|Корпуса|DIP14").c_str()); }},
        {"lbAddFragmentToLibrary",
         [](World& w) {
             // DIP16 is new to a library that holds only DIP14. The library file is written afresh
             // before the replay, so the replay adds the fragment too instead of finding it there.
             lbAddFragmentToLibrary(fragmentOf(w, "|Корпуса|DIP16").c_str(), w.fragment.c_str());
         }},
        // primitives and compound objects
        {"LineSeg", [](World&) { LineSeg(1.5, 2.25, -3, 4.125, 2); }},
        {"Circle", [](World&) { Circle(1, 2, 3.5, 4); }},
        {"ArcByAngle", [](World&) { ArcByAngle(1, 2, 3, 10, 80, -1, 5); }},
        {"ArcByPoint", [](World&) { ArcByPoint(0.5, 0.25, 5, 5.5, 0.25, 0.5, 5.25, -1, 3); }},
        {"Text", [](World&) { Text(1, 2, 30, 3.5, 0.8, 4, "R1"); }},
        {"PointObj", [](World&) { PointObj(1.5, 2.5, 3); }},
        {"Macro", [](World&) { Macro(3); }, nullptr, endObj},
        {"Table", [](World&) { Table(); }, nullptr, endObj},
        {"Hatch", [](World&) { Hatch(2, 45, 2.5, 0.5, 1.5, 3); }, nullptr, endObj},
        {"lbColouring", [](World&) { lbColouring(0x00FF8000); }, nullptr, endObj},
        {"Paragraph", [](World&) { Paragraph(paragraph.data()); }, nullptr, endObj},
        {"TextLine",
         [](World&) {
             // A line needs an open paragraph, which before opens and endObj closes; neither
             // appears in the log.
             const std::int32_t b = 7;
             TextLine(0x1000, 3, &b, "line");
         },
         [](World&) { Paragraph(paragraph.data()); }, endObj},
        {"Nurbs", [](World&) { Nurbs(2, 4, 5); }, nullptr, endObj},
        {"NurbsPoint",
         [](World&) {
             const double p[3] = {1.5, 2.5, 0.5};
             NurbsPoint(p);
         },
         [](World&) { Nurbs(2, 0, 0); }, endObj},
        {"EndObj", [](World&) { EndObj(); },
         [](World&) {
             // The macro is opened here so that the logged EndObj has something to close, and for
             // the same reason this case needs no after.
             Macro(1);
             LineSeg(0, 0, 2, 2, 1);
         }},
        {"lbOpenMacro", [](World& w) { lbOpenMacro(w.macro); }, nullptr, endObj},
        // local systems
        {"Mtr", [](World&) { Mtr(10, 20, 30, 2); }, nullptr, [](World&) { DeleteMtr(); }},
        {"DeleteMtr", [](World&) { DeleteMtr(); }, [](World&) { Mtr(10, 20, 30, 2); }},
        // editing objects, layers
        {"MoveObj", [](World& w) { MoveObj(w.seg, 1.5, -2.5); }},
        {"RotateObj", [](World& w) { RotateObj(w.seg, 1, 2, 30); }},
        {"lbSymmetryObj", [](World& w) { lbSymmetryObj(w.seg, 0.5, 1, 2, 3, 1); }},
        {"CopyObj", [](World& w) { CopyObj(w.circle, 1, 2, 3, 4, 0.5, 30); }},
        {"GetObjGabaritRect",
         [](World& w) {
             double rect[4];
             GetObjGabaritRect(w.macro, rect);
         }},
        {"lbGetObjNearPoint", [](World&) { lbGetObjNearPoint(5, 5.5, 3); }},
        {"LightObj", [](World& w) { LightObj(w.seg, 1); }},
        {"AddObjToMacro", [](World& w) { AddObjToMacro(w.macro, w.seg); }},
        {"GetObjLayer", [](World& w) { GetObjLayer(w.circle); }},
        {"CreateLayer", [](World& w) { CreateLayer(w.doc, 9, "nine"); }},
        // the state of a document around an edit
        {"lbPrepareEdit", [](World& w) { lbPrepareEdit(static_cast<std::int32_t>(w.doc), 1); }},
        {"lbGetEditState", [](World&) { lbGetEditState(); }, [](World&) { lbPrepareEdit(0, 1); }},
        {"lbRestoreEditState", [](World& w) { lbRestoreEditState(w.state); },
         [](World& w) {
             // The state is saved first and the segment deleted afterwards, so restoring has a
             // change to undo. The recording and the replay each save a state of their own.
             lbPrepareEdit(0, 1);
             w.state = lbGetEditState();
             DeleteObj(w.seg);
         }},
        {"lbPrepareProcessEdit", [](World&) { lbPrepareProcessEdit(); }},
        // fragments
        {"lbReadFragment", [](World& w) { lbReadFragment(w.fragment.c_str(), 1, place); }},
        {"lbReadFragmentToGroup",
         [](World& w) {
             lbReadFragmentToGroup(fragmentOf(w, "|Корпуса|DIP14").c_str(), 0, place);
         }},
        {"lbGetFragmentDef", [](World& w) { lbGetFragmentDef(w.fragment.c_str(), "G", 1); }},
        {"lbInsertFragment", [](World& w) { lbInsertFragment(w.definition, 1, place); }},
        {"lbExplodeGroup",
         [](World& w) {
             // The 54-byte record holds the group's reference at byte 0, the four doubles of place
             // in bytes 20 to 51 and a 1 at byte 52.
             std::array<std::uint8_t, 54> r{};
             std::memcpy(r.data(), &w.group, 4);
             std::memcpy(r.data() + 20, place, sizeof place);
             r[52] = 1;
             lbExplodeGroup(r.data());
         }},
        {"lbGetSelectGroup", [](World&) { lbGetSelectGroup(); }},
        // groups
        {"NewGroup", [](World&) { NewGroup(0); }, nullptr, [](World&) { EndGroup(); }},
        {"EndGroup", [](World&) { EndGroup(); },
         [](World&) {
             // A group with a circle in it is left open, so that the logged EndGroup ends a group
             // that is not empty.
             NewGroup(1);
             Circle(1, 1, 1, 1);
         }},
        {"ClearGroup", [](World& w) { ClearGroup(w.temp); }},
        {"DeleteGroup", [](World& w) { DeleteGroup(w.group); }},
        {"ExistGroupObj", [](World& w) { ExistGroupObj(w.temp); }},
        {"StoreTempGroup", [](World& w) { StoreTempGroup(w.temp); }},
        {"SelectByRect", [](World& w) { SelectByRect(w.group, 3, -1, -2, 20, 30); }},
        {"lbJoinObjects", [](World& w) { lbJoinObjects(w.seg, w.circle); }},
        {"lbGetSelectEntry", [](World& w) { lbGetSelectEntry(w.circle); }},
        {"lbUnselect", [](World& w) { lbUnselect(w.entry); }},
        // errors
        {"ReturnResult", [](World&) { ReturnResult(); }, [](World&) { DeleteObj(99999); }},
        {"StrResult", [](World&) { StrResult(out.data(), 64); }, [](World&) { DeleteObj(99999); }},
        {"ResultNULL", [](World&) { ResultNULL(); }, [](World&) { DeleteObj(99999); }},
        // documents and the host itself
        {"lbGetCurrentDocument", [](World&) { lbGetCurrentDocument(2); }},
        {"lbNewDocument", [](World& w) { lbNewDocument(3, (w.dir + "/new.mqh").c_str()); }},
        {"CreateDocument",
         [](World&) {
             // Two single bytes, then the path from byte 2 with the zero that strcpy adds; the
             // rest of the 788 bytes stay zero, so the logged record is the same every time.
             std::array<char, 788> r{};
             r[0] = 1;
             r[1] = 4;
             std::strcpy(r.data() + 2, "C:\\ORVW\\b.txt");
             CreateDocument(r.data());
         }},
        {"CloseDocument", [](World& w) { CloseDocument(w.doc); }},
        {"SaveDocument", [](World& w) { SaveDocument(w.doc, 0); }},
        {"UniqueFileName", [](World&) { UniqueFileName(out.data(), 700); }},
        {"RemoveUniqueFile", [](World& w) { RemoveUniqueFile(w.unique.c_str()); }},
        {"SetMacroParam",
         [](World& w) {
             // Differs from what the world already gave the macro (0xAB at byte 12, "lib" for
             // null, 2 for 0), so a replay that dropped or swapped one of these would log another
             // line.
             std::array<std::uint8_t, 20> block{};
             block[8] = 76;
             block[12] = 0xAB;
             SetMacroParam(w.macro, block.data(), block.size(), "ORVW\\orvw.mqx", "lib", 1301, 2);
         }},
        {"GetMacroParamSize", [](World& w) { GetMacroParamSize(w.macro); }},
        {"GetMacroParam", [](World& w) { GetMacroParam(w.macro, out.data(), 20); }},
        {"GetViewParam",
         [](World&) {
             double cx = 0, cy = 0, scale = 0;
             GetViewParam(&cx, &cy, &scale);
         }},
        {"SetViewParam", [](World&) { SetViewParam(10, 20, 2); }},
        {"SheetToView",
         [](World&) {
             double x = 0, y = 0;
             SheetToView(1.5, 2.5, &x, &y);
         }},
        {"ViewToSheet",
         [](World&) {
             // Other numbers than in SheetToView above, so the two cases cannot be taken for each
             // other.
             double x = 0, y = 0;
             ViewToSheet(3.5, 4.5, &x, &y);
         }},
        {"lbRedraw", [](World&) { lbRedraw(); }},
        {"GetVersion",
         [](World&) {
             std::int32_t major = 0, minor = 0;
             GetVersion(&major, &minor);
         }},
        {"GetHWindow", [](World&) { GetHWindow(); }},
        {"IsEnableTaskAccess", [](World&) { IsEnableTaskAccess(); }},
        {"SetEnableTaskAccess", [](World&) { SetEnableTaskAccess(0); }},
        {"lbGetEditObject", [](World&) { lbGetEditObject(); }},
        // library commands
        {"lbStartLibraryCommand", [](World&) { lbStartLibraryCommand("ORV", nullptr); }},
        {"lbIsHostCommandRunning", [](World&) { lbIsHostCommandRunning(); }},
        {"lbGetActiveFrame", [](World&) { lbGetActiveFrame(); }},
        {"lbGetDocumentCount", [](World&) { lbGetDocumentCount(); }},
        {"lbShowTopic", [](World&) { lbShowTopic("topic"); }},
        {"lbGetLibraryContents", [](World& w) { lbGetLibraryContents(w.fragmentLibrary.c_str()); }},
        // objects
        {"ExistObj", [](World& w) { ExistObj(w.circle); }},
        {"GetObjType", [](World& w) { GetObjType(w.macro); }},
        {"DeleteObj", [](World& w) { DeleteObj(w.circle); }},
        {"GetObjParam", [](World& w) { GetObjParam(w.seg, out.data(), 34, 2); }},
        {"lbGetCurvePointProjection",
         [](World& w) {
             double x = 0, y = 0;
             lbGetCurvePointProjection(w.seg, 3.5, 4.5, &x, &y);
         }},
        {"SetObjParam",
         [](World& w) {
             // Four doubles fill bytes 0 to 31 and the 2 follows at byte 32. The ends differ from
             // those the world drew, so the call really changes the segment.
             std::array<std::uint8_t, 34> r{};
             const double ends[4] = {1.5, 2.5, 3.5, 4.5};
             std::memcpy(r.data(), ends, sizeof ends);
             r[32] = 2;
             SetObjParam(w.seg, r.data(), 34, 3);
         }},
        {"CreateIterator", [](World& w) { CreateIterator(LT_SEGMENT, w.doc); }},
        {"MoveIterator", [](World& w) { MoveIterator(w.iterator, 'N'); }},
        {"DeleteIterator", [](World& w) { DeleteIterator(w.iterator); }},
        // snapping, styles and texts
        {"GetSnapParam", [](World&) { GetSnapParam(1, out.data(), 22); }},
        {"SetSnapParam",
         [](World&) {
             std::array<std::uint8_t, 22> r{};
             r[5] = 1;
             SetSnapParam(1, r.data(), 22);
         }},
        {"GetStyleParam", [](World&) { GetStyleParam(1, 2, out.data(), 147); }},
        {"AddStyle",
         [](World&) {
             // The name starts the 147-byte record, a double lies in bytes 132 to 139 and a 1 at
             // byte 140. Byte 132 is no multiple of eight, so the double is copied in bytewise.
             std::array<char, 147> r{};
             std::strcpy(r.data(), "dashes");
             const double weight = 0.5;
             std::memcpy(r.data() + 132, &weight, sizeof weight);
             r[140] = 1;
             AddStyle(1, r.data(), 147, 0);
         }},
        {"SetCurrentTextStyle", [](World&) { SetCurrentTextStyle(0); }},
        {"GetTextLength", [](World&) { GetTextLength("abc", 0); }},
        // drawing into the library's windows
        {"lbDrawGroupInWindow",
         [](World& w) { lbDrawGroupInWindow(w.group, reinterpret_cast<void*>(0x55)); }},
        {"lbDrawFragmentInWindow",
         [](World& w) {
             // A made-up window value, different from the 0x55 of the case above; what counts is
             // that the replay passes it on as recorded.
             lbDrawFragmentInWindow(w.fragment.c_str(), reinterpret_cast<void*>(0x66));
         }},
    };
}

// Each call the replay can make, recorded from the world and replayed from it again: the
// replay makes the very call the log holds (its own log is the line it played) and leaves the
// host as the call did.
TEST_F(Replay, EachCallFormIsPlayedAsItWasRecorded) {
    // One World serves all cases, and run fills it anew each time. Its folder lies below that of
    // the library file, so clearing it leaves the fixture's own file alone.
    World w;
    w.dir = std::filesystem::path(library).parent_path().string() + "/world";
    // The world's files, the temporary ones among them, go into its folder.
    struct TempFolder {
        // Taken when keep is constructed, before the first makeWorld changes the setting. The
        // destructor puts it back even when an ASSERT leaves the test early, so later tests in
        // this program do not inherit the folder.
        std::string before = plat::fs::tempFolder();
        ~TempFolder() { plat::fs::setTempFolder(before); }
    } keep;
    std::vector<std::string> names;
    for (const FormCase& c : formCases()) {
        SCOPED_TRACE(c.name);
        names.push_back(c.name);
        // Runs one call in a new world and returns the state it left. Recording and replay both go
        // through here, so they differ in nothing but the function that makes the call.
        const auto run = [&](const std::function<void(World&)>& call) {
            plat::host::resetHost();
            makeWorld(w);
            if (c.before) c.before(w);
            callLog().setExact(true);
            // Drops the lines still held from the previous run; the count of exactly one line
            // below depends on it.
            callLog().clear();
            callLog().enable(true);
            call(w);
            callLog().enable(false);
            // Taken after the log is off and before c.after, which would close or undo what the
            // call did.
            std::string state = hostState(w);
            if (c.after) c.after(w);
            return state;
        };
        const std::string recorded = run(c.call);
        // A copy, because the second run clears the log that these lines come from.
        const std::vector<std::string> log = callLog().lines();
        // A host function that calls others inside must still log only itself, or the replay would
        // make the inner calls twice.
        ASSERT_EQ(log.size(), 1u);
        // For a call without arguments there is no space to find, and substr then takes the whole
        // line, as with "EndObj".
        ASSERT_EQ(log[0].substr(0, log[0].find(' ')), c.name);
        CallReplay replay;
        ASSERT_TRUE(replay.read(log)) << replay.error();
        // The World is not used: the references come from the recorded line and fit because the
        // world was rebuilt in the same way.
        const std::string played = run([&](World&) { replay.play(); });
        // The log catches a wrong argument even where the call changes nothing; the state below
        // catches a call that logs correctly but acts otherwise.
        EXPECT_EQ(callLog().lines(), log);
        EXPECT_EQ(played, recorded);
    }
    // Sorted because playable() is compared as a whole list. Duplicates are kept, so a call listed
    // twice fails just as a missing one does, and a call added to the replay needs a row in the
    // table.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, CallReplay::playable()) << "the table holds each call once";
}

}  // namespace
