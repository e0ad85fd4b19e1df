// The host program as a person runs it from a shell: a print of the drawing, a home given as a
// relative path, an output folder or a record of the data folder that cannot be used, the
// host's own texts moved, a standard output that lets the program down, and a document cut
// short.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fs/drives.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "host/session.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The number of the picture's elements of the host's point objects.
std::size_t pointsIn(const std::string& svg) {
    std::size_t n = 0;
    for (std::size_t at = svg.find("class=\"pt\""); at != std::string::npos;
         at = svg.find("class=\"pt\"", at + 1))
        ++n;
    return n;
}

// A picture without its point objects: the lines of their dots and of their rule taken out.
std::string withoutPoints(const std::string& svg) {
    std::istringstream lines(svg);
    std::string out;
    for (std::string line; std::getline(lines, line);)
        if (line.find("class=\"pt\"") == std::string::npos &&
            line.find(".pt {") == std::string::npos)
            out += line + '\n';
    return out;
}

// The drawing of a saved document in the recorder's lines.
std::vector<std::string> drawingOf(const fs::path& lim) {
    plat::host::resetHost();
    const auto loaded = plat::host::loadDocument(lim.string());
    if (!loaded) return {"cannot read " + lim.string() + ": " + loaded.error};
    return plat::host::dumpDocument(plat::host::model(), loaded.doc);
}

class HostProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = plat::fs::limborHome() / "host-program";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    fs::path write(const std::string& name, const std::string& text) const {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    fs::path dir_;
};

// The demo's document and its picture as the host drew it before it wrote pictures piece by
// piece (the host's own test data). The picture shows the host's point objects: a dot at every
// point of a symbol, four on each terminal ring. A print shows none of them, on the same page;
// the default picture stays as it was, byte for byte, whichever way it is asked for.
TEST_F(HostProgram, APrintShowsNoPointObjectsAndThePictureStaysAsItWas) {
    const fs::path data = fs::path(ORVW_SOURCE_DIR) / "tests/platform/hostio/data";
    const std::string before = bytesOf(data / "pictures/demo.svg");
    ASSERT_GT(pointsIn(before), 40u);
    fs::copy_file(data / "version1/demo.lim", dir_ / "demo.lim");

    const fs::path scenario = write("pictures.scn",
                                    "open demo.lim\nsvg shown.svg\nsvg printed.svg print\n"
                                    "svg \"in print.svg\" print\n");
    const testsupport::ProgramStreams run = testsupport::runProgramApart(
        "limbor", {"run", scenario.string(), "--out", (dir_ / "out").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("host: print of the drawing written to " +
                           (dir_ / "out" / "printed.svg").string()),
              std::string::npos)
        << run.out;
    testsupport::ProgramStreams show = testsupport::runProgramApart(
        "limbor", {"show", (dir_ / "demo.lim").string(), "--svg", (dir_ / "show.svg").string()});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    show = testsupport::runProgramApart("limbor", {"show", (dir_ / "demo.lim").string(), "--svg",
                                                   (dir_ / "print.svg").string(), "--print"});
    ASSERT_EQ(show.exitCode, 0) << show.err;

    for (const fs::path& shown : {dir_ / "out" / "shown.svg", dir_ / "show.svg"})
        EXPECT_EQ(bytesOf(shown), before) << shown;
    for (const fs::path& printed :
         {dir_ / "out" / "printed.svg", dir_ / "out" / "in print.svg", dir_ / "print.svg"}) {
        const std::string svg = bytesOf(printed);
        EXPECT_EQ(pointsIn(svg), 0u) << printed;
        EXPECT_EQ(svg, withoutPoints(before)) << printed;
    }
}

// LIMBOR_HOME given relative to the working folder is that folder's: the host's data folder is
// made there, and the run plays and writes its files.
TEST_F(HostProgram, ARelativeHomeIsTakenInTheWorkingFolder) {
    const fs::path home = dir_ / "relative home";
    const fs::path relative = fs::relative(home, fs::current_path());
    ASSERT_TRUE(relative.is_relative());
    const fs::path scenario =
        write("capacitor.scn", "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nescape\n");
    const testsupport::ProgramStreams run = testsupport::runProgramApart(
        "limbor", {"run", scenario.string(), "--out", (dir_ / "out").string()},
        {{"LIMBOR_HOME", relative.string()}});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("drive L: is " + (home / "l").string() + ","), std::string::npos)
        << run.out;
    EXPECT_TRUE(fs::is_directory(home / "l" / "orvw"));
    EXPECT_TRUE(fs::exists(dir_ / "out" / "capacitor.lim"));
    EXPECT_TRUE(fs::exists(dir_ / "out" / "capacitor.svg"));
}

// An output folder that cannot be made stops the run before anything is played, naming the
// folder, with the status of a file that cannot be written.
TEST_F(HostProgram, AnOutputFolderThatCannotBeMadeStopsTheRunNamingIt) {
    const fs::path scenario = write("any.scn", "host line 0 0 10 0\nsvg a.svg\n");
    std::string tooLong = (dir_ / "deep").string();
    for (int k = 0; k < 30; ++k) tooLong += "/" + std::string(200, 'x');
    const fs::path aFile = write("a file", "");
    const struct {
        std::string out, why;
    } cases[] = {
        {tooLong, "File name too long"},
        {(aFile / "out").string(), "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const testsupport::ProgramStreams run =
            testsupport::runProgramApart("limbor", {"run", scenario.string(), "--out", c.out});
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err, "limbor: cannot make the output folder " + c.out + ": " + c.why + "\n");
        EXPECT_EQ(run.out.find("host: line"), std::string::npos) << run.out;
    }
}

// A record of the shipped data files that is a folder cannot be replaced when the data folder
// is brought up to date: the run stops with the host's message, which says how to mend it.
TEST_F(HostProgram, ARecordOfTheShippedFilesThatIsAFolderStopsTheRunWithTheHostsMessage) {
    const fs::path home = dir_ / "home", record = home / "l.shipped";
    fs::create_directories(record / "inside");
    const fs::path scenario = write("any.scn", "menu 1\n");
    const testsupport::ProgramStreams run = testsupport::runProgramApart(
        "limbor", {"run", scenario.string()}, {{"LIMBOR_HOME", home.string()}});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.err, "limbor: the record of the shipped data files received, " + record.string() +
                           ", is a folder: remove it, and the next run weighs every file afresh\n");
    EXPECT_TRUE(fs::is_directory(record / "inside"));
}

// `host move at X Y DX DY` moves the host's own text or line segment under the point (within
// 2 mm, the nearest), as `host change at` and `host erase at` take it; a library symbol there
// is not the host's and stays.
TEST_F(HostProgram, TheHostsOwnTextOrLineUnderThePointMoves) {
    const fs::path home = dir_ / "home";
    const fs::path scenario = write("move.scn",
                                    "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 40 40\nescape\n"
                                    "host text 0 0 3 K1\nhost line 0 -5 10 -5\n"
                                    "host move at 1 0.5 20 30\n"
                                    "host move at 5 -6 0 -10\n"
                                    "host move at 21 31 -1.5 0\n");
    testsupport::ProgramRun run = testsupport::playInHome(home, scenario);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("host: moved text \"K1\" by 20 30\n"
                              "host: moved line 0 -5 10 -5 by 0 -10\n"
                              "host: moved text \"K1\" by -1.5 0\n"),
              std::string::npos)
        << run.output;
    const std::vector<std::string> drawing = drawingOf(home / "out" / "move.lim");
    ASSERT_GE(drawing.size(), 3u) << drawing.front();
    EXPECT_EQ(drawing[drawing.size() - 2], "text 18.5 30 0 3 1 0 t0 \"K1\"");
    EXPECT_EQ(drawing.back(), "seg 0 -15 10 -15 s1");

    // Nothing of the host's near the point, the symbol there included, or a point short.
    const struct {
        const char* line;
        const char* error;
    } misses[] = {
        {"host move at 40 40 5 5",
         "miss.scn:7: `host move at 40 40 5 5`: no host text or line within 2 mm of 40 40"},
        {"host move at 0 0 5",
         "miss.scn:7: `host move at 0 0 5`: expected host move at <x> <y> "
         "<dx> <dy>"},
    };
    for (const auto& m : misses) {
        SCOPED_TRACE(m.line);
        const fs::path bad = write("miss.scn", std::string("menu 1\nwindow 1 1300\nwindow 1300 "
                                                           "1301\nfix 40 40\nescape\n"
                                                           "host text 0 0 3 K1\n") +
                                                   m.line + "\n");
        run = testsupport::playIn(home, bad);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(m.error), std::string::npos) << run.output;
    }
}

// The texts of the host's own drawing are texts as every line writes them: the rest of the line,
// or one quoted string that keeps its blanks and takes \" and \\ for a quote and a backslash.
// They go into the document as Windows-1251: a character it cannot hold is refused as the
// scenario is read, with the character, and nothing is played.
TEST_F(HostProgram, TheHostsOwnTextsAreWrittenAsEveryLineWritesATextAndHeldInWindows1251) {
    const fs::path home = dir_ / "home";
    const struct {
        const char* lines;
        const char* drawn;  // the document's last line
    } drawn[] = {
        {"host text 0 0 3.5 R = 10 Ом", "text 0 0 0 3.5 1 0 t0 \"R = 10 Ом\""},
        {"host text 0 0 3.5 \"R1 \"", "text 0 0 0 3.5 1 0 t0 \"R1 \""},
        {"host text 0 0 3.5 \"\"", "text 0 0 0 3.5 1 0 t0 \"\""},
        {"host text 0 0 3.5 \"a \\\"b\\\" \\\\ c\"",
         "text 0 0 0 3.5 1 0 t0 \"a \\\"b\\\" \\\\ c\""},
        {"host text 0 0 3.5 «К1» № 2 ±5%", "text 0 0 0 3.5 1 0 t0 \"«К1» № 2 ±5%\""},
        {"host text 0 0 3 K1\nhost change at 0 0 \" K2\"", "text 0 0 0 3 1 0 t0 \" K2\""},
    };
    for (const auto& c : drawn) {
        SCOPED_TRACE(c.lines);
        const fs::path scenario = write("texts.scn", std::string(c.lines) + "\n");
        const testsupport::ProgramRun run = testsupport::playInHome(home, scenario);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> drawing = drawingOf(home / "out" / "texts.lim");
        ASSERT_FALSE(drawing.empty());
        EXPECT_EQ(drawing.back(), c.drawn);
    }
    const struct {
        const char* line;
        const char* error;
    } refused[] = {
        {"host text 0 0 3.5 \"R = 10 Ω\"",
         "`host text 0 0 3.5 \"R = 10 Ω\"`: the text holds \"Ω\" (U+03A9), which Windows-1251 "
         "cannot hold"},
        {"host change at 0 0 10 µF ± 20 °C ≈",
         "`host change at 0 0 10 µF ± 20 °C ≈`: the text holds \"≈\" (U+2248), which "
         "Windows-1251 cannot hold"},
        {"host fragment lib.mqk|Схемы|R😀",
         "`host fragment lib.mqk|Схемы|R😀`: the text holds \"😀\" (U+1F600), which Windows-1251 "
         "cannot hold"},
        {"host text 0 0 3.5 \"R1\" K2",
         "`host text 0 0 3.5 \"R1\" K2`: expected host text <x> <y> <height> <text> (unexpected "
         "\"K2\")"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.line);
        const fs::path scenario =
            write("texts.scn", "host line 0 0 10 0\n" + std::string(c.line) + "\n");
        const testsupport::ProgramRun run = testsupport::playInHome(home, scenario);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("texts.scn:2: " + std::string(c.error)), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("host: line through"), std::string::npos) << run.output;
    }
}

// What a person types into a dialog, the item text chosen in a list and the answers of the
// choosers go to the library as Windows-1251 too: a character it cannot hold would be typed or
// chosen as "?", so such a line is refused as the scenario is read, with the character.
TEST_F(HostProgram, TheTextsTypedAndChosenInDialogsAreHeldInWindows1251) {
    const fs::path home = dir_ / "home";
    const char* const lines[] = {
        "edit 9920 10 Ω",   "select 9960 \"Ω\"", "file C:\\схемы\\Ω.lim",
        "folder \"C:\\Ω\"", "font Ω Sans",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const fs::path scenario =
            write("typed.scn", "host line 0 0 10 0\n" + std::string(line) + "\n");
        const testsupport::ProgramRun run = testsupport::playInHome(home, scenario);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(
            run.output.find("typed.scn:2: `" + std::string(line) +
                            "`: the text holds \"Ω\" (U+03A9), which Windows-1251 cannot hold"),
            std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("host: line through"), std::string::npos) << run.output;
    }
}

// Whatever the reader of the journal does, the run plays to its end and writes the document
// and its drawing; a journal that could not be written makes the status 2, and one line on
// standard error says why. The journal is longer than a pipe holds, so that its reader's going
// away is met while the run plays.
TEST_F(HostProgram, TheJournalsReaderDoesNotDecideWhetherTheDrawingIsSaved) {
    std::string text = "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nescape\n";
    for (int k = 0; k < 4000; ++k) text += "host line 0 " + std::to_string(k) + " 5 0\n";
    const fs::path scenario = write("long.scn", text);
    const fs::path home = dir_ / "home";
    testsupport::ownDataDrive(home);
    const struct {
        testsupport::Output output;
        const char* why;
    } cases[] = {
        {testsupport::Output::FirstLine, "Broken pipe"},
        {testsupport::Output::Full, "No space left on device"},
        {testsupport::Output::Closed, "it is closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path out = dir_ / "out";
        fs::remove_all(out);
        const testsupport::ProgramStreams run = testsupport::runProgramInto(
            c.output, "limbor", {"run", scenario.string(), "--out", out.string()},
            {{"LIMBOR_HOME", home.string()}});
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err, std::string("limbor: the journal could not be written to standard "
                                       "output: ") +
                               c.why + "\n");
        if (c.output == testsupport::Output::FirstLine) {
            EXPECT_EQ(run.out.substr(0, 21), "host: configuration: ");
        }
        const std::vector<std::string> drawing = drawingOf(out / "long.lim");
        ASSERT_GT(drawing.size(), 4000u) << drawing.front();
        EXPECT_EQ(drawing.back(), "seg 0 3999 5 0 s1");
        const std::string svg = bytesOf(out / "long.svg");
        ASSERT_GT(svg.size(), 7u);
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    }
}

// The document's lines of `dump` that could not be written say so in the status as the journal
// does; `show`, which writes nothing to standard output, does not mind its being closed.
TEST_F(HostProgram, DumpAndShowSayWhatTheirStandardOutputLost) {
    const fs::path lim = fs::path(ORVW_SOURCE_DIR) / "tests/platform/hostio/data/version1/demo.lim";
    testsupport::ProgramStreams run =
        testsupport::runProgramInto(testsupport::Output::Full, "limbor", {"dump", lim.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "limbor: the document's lines could not be written to standard output: No "
              "space left on device\n");
    run = testsupport::runProgramInto(testsupport::Output::Closed, "limbor",
                                      {"show", lim.string(), "--svg", (dir_ / "d.svg").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_GT(pointsIn(bytesOf(dir_ / "d.svg")), 0u);
}

// The demo's document as the host writes it now, cut short at every twentieth of its length and
// at the places that matter (between two lines, within a symbol's hex block, within a text, within
// its end mark, before its last line feed), is refused by `dump`, `show` and a scenario's `open`
// with its file and the line where it ends, as a bad document: status 1, nothing written. Whole,
// it reads; so does the same document as the host wrote it before a file showed its end.
TEST_F(HostProgram, ADocumentCutShortIsRefusedWithItsFileAndLine) {
    const fs::path old = fs::path(ORVW_SOURCE_DIR) / "tests/platform/hostio/data/version2/demo.lim";
    plat::host::resetHost();
    const auto loaded = plat::host::loadDocument(old.string());
    ASSERT_TRUE(loaded) << loaded.error;
    const fs::path whole = dir_ / "demo.lim";
    ASSERT_TRUE(plat::host::saveDocument(loaded.doc, whole.string()));
    const std::string text = bytesOf(whole);
    const std::string end = "\nend-of-document\n";
    ASSERT_TRUE(text.ends_with(end));
    std::vector<std::size_t> cuts;
    for (std::size_t k = 1; k < 20; ++k) cuts.push_back(text.size() * k / 20);
    // Within a symbol's block (the last word of its "params" line), within a run of zeros of a
    // hot point's row, within a text.
    const std::size_t params = text.find("\n  params ");
    const std::size_t run = text.find("(768)"), quoted = text.find("\"~220");
    ASSERT_NE(params, std::string::npos);
    ASSERT_NE(run, std::string::npos);
    ASSERT_NE(quoted, std::string::npos);
    cuts.insert(cuts.end(), {text.size() - end.size() + 1, text.size() - 8, text.size() - 1,
                             text.find('\n', params + 1) - 10, run + 2, quoted + 5});
    const std::string dumped =
        bytesOf(fs::path(ORVW_SOURCE_DIR) / "tests/platform/hostio/data/version2/demo.dump");
    for (const fs::path& file : {old, whole}) {
        SCOPED_TRACE(file.string());
        const testsupport::ProgramStreams dump =
            testsupport::runProgramApart("limbor", {"dump", file.string()});
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        EXPECT_EQ(dump.out, dumped);
    }
    fs::copy_file(whole, dir_ / "whole.lim");
    const fs::path opening = write("open-whole.scn", "open whole.lim\n");
    const testsupport::ProgramStreams opened =
        testsupport::runProgramApart("limbor", {"run", opening.string()});
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    for (const std::size_t cut : cuts) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut) + " of " + std::to_string(text.size()));
        const std::string part = text.substr(0, cut);
        const fs::path cutFile = write("cut.lim", part);
        const auto line = 1 + std::count(part.begin(), part.end(), '\n');
        const std::string where = cutFile.string() + ":" + std::to_string(line) + ": ";
        const testsupport::ProgramStreams dump =
            testsupport::runProgramApart("limbor", {"dump", cutFile.string()});
        EXPECT_EQ(dump.exitCode, 1);
        EXPECT_EQ(dump.out, "");
        EXPECT_EQ(dump.err.rfind("limbor: " + where, 0), 0u) << dump.err;
        EXPECT_NE(dump.err.find("cut short"), std::string::npos) << dump.err;
        const fs::path svg = dir_ / "cut.svg";
        const testsupport::ProgramStreams show = testsupport::runProgramApart(
            "limbor", {"show", cutFile.string(), "--svg", svg.string()});
        EXPECT_EQ(show.exitCode, 1);
        EXPECT_EQ(show.err, dump.err);
        EXPECT_FALSE(fs::exists(svg));
        const fs::path scenario = write("open.scn", "open cut.lim\nsave again.lim\n");
        const testsupport::ProgramStreams run = testsupport::runProgramApart(
            "limbor", {"run", scenario.string(), "--out", (dir_ / "out").string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(scenario.string() + ":1: cut.lim:" + std::to_string(line) + ": "),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(dir_ / "out" / "again.lim"));
    }
}

}  // namespace
