// The host program plays scenarios: it loads the entry library, asks its name and menu, and
// reports bad scenarios and missing libraries clearly.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "host/session.h"
#include "player.h"
#include "res/resources.h"
#include "run_program.h"
#include "text/text.h"
#include "user/journal.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/reset.h"
#include "win/timer.h"
#include "win/window.h"

namespace {

namespace fs = std::filesystem;

struct Played {
    int code;
    std::string log, err;
};

class LimborPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(ORVW_BINARY_DIR) / "test-home" / "scenarios" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setenv("LIMBOR_LIBRARY", (fs::path(ORVW_BINARY_DIR) / "bin" / "liborvw.so").c_str(), 1);
        plat::user::journal().clear();
    }
    void TearDown() override { unsetenv("LIMBOR_LIBRARY"); }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }

    Played play(const fs::path& scenario, bool withOut = false) {
        std::ostringstream log, err;
        limbor::PlayOptions o{scenario, withOut ? dir_ / "out" : fs::path()};
        int code = limbor::play(o, log, err);
        return {code, log.str(), err.str()};
    }

    fs::path dir_;
};

TEST_F(LimborPlay, LoadsBothLibrariesAndLogsTheLibraryNameAndMenu) {
    Played r = play(write("names.scn", "# only the library's name and menu\n"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.log.find("library: loaded liborvw.so, liborvw2.so"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("library: name: Библиотека ORV"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("library: menu: 6002"), std::string::npos) << r.log;
    EXPECT_EQ(r.err, "");
}

TEST_F(LimborPlay, WritesTheDocumentAndItsDrawingIntoTheOutputFolder) {
    Played r = play(write("out.scn", "svg extra/picture.svg\n"), true);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "out" / "out.lim"));
    EXPECT_TRUE(fs::exists(dir_ / "out" / "out.svg"));
    EXPECT_TRUE(fs::exists(dir_ / "out" / "extra" / "picture.svg"));
}

TEST_F(LimborPlay, BadScenariosNameTheFileAndLineAndExitNonZero) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"# fine\nsvg a.svg\nclik 3\n", "bad.scn:3:"},  // unknown verb, at load
        {"fix 10\n", "bad.scn:1:"},                     // malformed arguments
        {"svg a.svg\nanswer yes\n", "bad.scn:2:"},      // fits nothing waiting
        {"window 1234 5\n",
         "bad.scn:1: `window 1234 5` is refused: no library window with id 1234"},
        {"host frobnicate\n", "bad.scn:1: unknown host verb"},
        // The host's own lines and texts: a point short, a coordinate that is no number, a
        // text of no height or without its text.
        {"host line 1 2 3\n", "bad.scn:1: `host line 1 2 3`: expected host line"},
        {"host line 0 0 10 0 5\n", "bad.scn:1: `host line 0 0 10 0 5`: expected host line"},
        {"host line 0 0 1e2 0\n", "bad.scn:1: `host line 0 0 1e2 0`: expected host line"},
        {"host line 0 0 10,5 0\n", "bad.scn:1: `host line 0 0 10,5 0`: expected host line"},
        {"host text 1 2 0 K1\n", "bad.scn:1: `host text 1 2 0 K1`: expected host text"},
        {"host text 1 2 3\n", "bad.scn:1: `host text 1 2 3`: expected host text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Played r = play(write("bad.scn", c.text), true);
        EXPECT_NE(r.code, 0);
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
}

TEST_F(LimborPlay, TheHostsOwnLinesAndTextsGoIntoTheDrawing) {
    // A wire of three points is two segments of the main line; a text keeps its blanks inside.
    Played r =
        play(write("wires.scn", "host line 0 0 10 0 10 -5.5\nhost text 2 3 3.5 ~220 В\n"), true);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto loaded = plat::host::loadDocument((dir_ / "out" / "wires.lim").string());
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(plat::host::dumpDocument(plat::host::model(), loaded.doc),
              (std::vector<std::string>{"seg 0 0 10 0 s1", "seg 10 0 10 -5.5 s1",
                                        "text 2 3 0 3.5 1 0 t0 \"~220 В\""}));
}

TEST_F(LimborPlay, ALibraryThatDoesNotLoadGetsAClearMessage) {
    write("notalib.so", "this is no shared library");
    struct Case {
        fs::path library;
        const char* expected;
    } cases[] = {{dir_ / "missing.so", "does not exist"}, {dir_ / "notalib.so", "does not load"}};
    for (const auto& c : cases) {
        setenv("LIMBOR_LIBRARY", c.library.c_str(), 1);
        Played r = play(write("any.scn", "\n"));
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.library.string()), std::string::npos) << r.err;
    }
}

// A library of the test whose window sets its timer again at every tick, for ever; at tick
// `askAt` it asks the person.
struct Ticker : plat::win::WindowProc {
    int ticks = 0;
    int askAt = 0;
    plat::win::LRESULT windowProc(plat::win::HWND h, plat::win::UINT msg, plat::win::WPARAM wp,
                                  plat::win::LPARAM lp) override {
        if (msg == plat::win::WM_TIMER) {
            plat::win::SetTimer(h, 1, 10);
            if (++ticks == askAt) plat::win::MessageBox(h, "Go on?", "Ticker", plat::win::MB_YESNO);
        }
        return plat::win::DefWindowProc(h, msg, wp, lp);
    }
};
Ticker ticker;

// The resources of a library played against in place of the real one: its menu `menuId` with
// the commands given, which the host offers and takes.
const char* withMenu(const char* module, int menuId, std::vector<int> commands) {
    static std::vector<std::unique_ptr<plat::res::Module>> kept;
    auto m = std::make_unique<plat::res::Module>();
    m->name = module;
    plat::res::MenuTemplate& menu = m->menus[menuId];
    menu.id = menuId;
    for (const int command : commands) {
        plat::res::MenuItem& item = menu.items.emplace_back();
        item.command = command;
        item.text = "Command " + std::to_string(command);
    }
    plat::res::registerModule(m.get());
    kept.push_back(std::move(m));
    return module;
}

const char* tickerName() {
    return "Ticker";
}
std::int32_t tickerMenu() {
    return 7;
}
void tickerEntry(std::uint32_t) {
    plat::win::CreateParams p;
    p.proc = &ticker;
    plat::win::SetTimer(plat::win::CreateWindow(p), 1, 10);
}

// A line that no question takes while a library's timer ticks on: the host lets the clock run
// for the library until something asks the person, at most 5 seconds of it, and tells the time
// that passed before what it led to; a `wait` tells its time too.
TEST_F(LimborPlay, TheClockRunsForTheLibraryUntilItAsksOrTheBoundHasPassed) {
    static const limbor::LinkedLibrary linked{&tickerName, &tickerMenu, &tickerEntry,
                                              nullptr,     nullptr,     withMenu("ticker", 7, {1})};
    const auto playTicker = [&](const std::string& scenario) {
        plat::win::resetModel();
        ticker.ticks = 0;
        std::ostringstream log, err;
        limbor::PlayOptions o{write("ticker.scn", scenario), {}, &linked};
        const int code = limbor::play(o, log, err);
        return Played{code, log.str(), err.str()};
    };
    // Asked at the third tick: the answer is the next line, and the clock stops there.
    ticker.askAt = 3;
    Played r = playTicker("menu 1\nanswer yes\nwait 25\n");
    EXPECT_EQ(r.code, 0) << r.err << r.log;
    EXPECT_EQ(ticker.ticks, 5) << "three, then two in the wait";
    const std::string asked = "host: 30 ms passed for the library, the clock at 30 ms\nmsgbox: ";
    EXPECT_NE(r.log.find(asked), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("host: 25 ms passed (wait), the clock at 55 ms\n"), std::string::npos)
        << r.log;

    // Never asked: the clock stops at the bound and the line is one that does not fit.
    ticker.askAt = 0;
    r = playTicker("menu 1\nanswer yes\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(ticker.ticks, 500);
    EXPECT_NE(r.err.find("ticker.scn:2: `answer yes` does not fit what is waiting: host"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.log.find("host: 5000 ms passed for the library, the clock at 5000 ms\n"
                         "host: the library asked nothing for 5000 ms"),
              std::string::npos)
        << r.log;
    plat::win::resetModel();
}

// The program itself: its exit status and where its messages go.
int runLimbor(const std::vector<std::string>& args, std::string* output) {
    testsupport::ProgramRun r = testsupport::runProgram("limbor", args);
    *output = r.output;
    return r.exitCode;
}

TEST_F(LimborPlay, TheProgramExitsWithTheScenarioOutcome) {
    unsetenv("LIMBOR_LIBRARY");  // the program finds the library beside itself
    std::string out;
    EXPECT_EQ(runLimbor({"run", write("ok.scn", "\n").string()}, &out), 0) << out;
    EXPECT_NE(out.find("menu: 6002"), std::string::npos) << out;
    EXPECT_EQ(runLimbor({"run", write("bad.scn", "\n\nnonsense\n").string()}, &out), 1);
    EXPECT_NE(out.find("bad.scn:3:"), std::string::npos) << out;
    EXPECT_EQ(runLimbor({"frobnicate"}, &out), 64);
    EXPECT_NE(out.find("usage:"), std::string::npos) << out;
}

// A library played against in place of the real one, whose commands break the host's protocol
// or keep it.
namespace breaker {
const char* name() {
    return "Breaker";
}
std::int32_t menu() {
    return 6100;
}
void entry(std::uint32_t command) {
    switch (command) {
        case 1:  // a group left open
            NewGroup(1);
            break;
        case 2:  // a macro left open
            Macro(1);
            LineSeg(0, 0, 1, 1, 1);
            break;
        case 3:  // a group discarded while it collects
            ClearGroup(NewGroup(1));
            break;
        default: {  // what it opens it closes
            const std::uint32_t group = NewGroup(1);
            LineSeg(0, 0, 1, 1, 1);
            EndGroup();
            ClearGroup(group);
        }
    }
}
}  // namespace breaker

// A library that leaves a group or a macro open when its command ends, or discards a group that
// still collects, breaks the host's protocol: the log says how, and the run fails with exit
// status 3 although the scenario was played to its end.
TEST_F(LimborPlay, ALibraryThatBreaksTheHostsProtocolFailsTheRun) {
    static const limbor::LinkedLibrary linked{
        &breaker::name, &breaker::menu, &breaker::entry,
        nullptr,        nullptr,        withMenu("breaker", 6100, {1, 2, 3, 4})};
    const struct {
        const char* command;
        const char* breach;  // null: none
    } cases[] = {
        {"menu 1", "is still open when the action of "},
        {"menu 2", "is still open when the action of "},
        {"menu 3", "ClearGroup: group "},
        {"menu 4", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        plat::host::resetHost();
        const fs::path scenario = write("breaker.scn", std::string(c.command) + "\n");
        std::ostringstream log, err;
        const int code = limbor::play({scenario, {}, &linked}, log, err);
        if (!c.breach) {
            EXPECT_EQ(code, 0) << err.str() << log.str();
            EXPECT_EQ(log.str().find("protocol: "), std::string::npos) << log.str();
            continue;
        }
        EXPECT_EQ(code, 3) << err.str() << log.str();
        const std::string line = log.str().substr(log.str().find("protocol: "));
        EXPECT_NE(line.find(c.breach), std::string::npos) << log.str();
        if (std::string(c.breach).find("action") != std::string::npos) {
            EXPECT_NE(line.find("breaker.scn:1 ends"), std::string::npos) << log.str();
        }
        EXPECT_NE(err.str().find("limbor: the library broke the host's protocol 1 time: "),
                  std::string::npos)
            << err.str();
    }
}

TEST_F(LimborPlay, TheUsageAskedForIsTheOutputAndAWrongCommandLineAnErrorOnStandardError) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        bool onOutput;  // the usage on standard output, else on standard error
    } cases[] = {
        {{"--help"}, 0, true},
        {{"-h"}, 0, true},
        {{}, 64, false},
        {{"frobnicate"}, 64, false},
        {{"--help", "extra"}, 64, false},
        {{"run", "--help"}, 64, false},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += " " + a;
        SCOPED_TRACE("limbor" + line);
        const testsupport::ProgramStreams r = testsupport::runProgramApart("limbor", c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        const std::string& shown = c.onOutput ? r.out : r.err;
        const std::string& other = c.onOutput ? r.err : r.out;
        EXPECT_EQ(shown.rfind("usage: limbor run SCENARIO", 0), 0u) << shown;
        EXPECT_NE(shown.find("limbor --help"), std::string::npos) << shown;
        EXPECT_EQ(other, "");
    }
}

TEST_F(LimborPlay, DumpAndShowReadASavedDocument) {
    plat::host::Ref doc = plat::host::model().newDocument(plat::host::DocType::Sheet, "saved");
    LineSeg(0, 0, 10, 0, 1);
    Circle(5, 5, 2.5, 2);
    fs::path file = dir_ / "saved.lim";
    ASSERT_TRUE(plat::host::saveDocument(doc, file.string()));
    std::string expected;
    for (const auto& line : plat::host::dumpDocument(plat::host::model(), doc))
        expected += line + "\n";
    ASSERT_NE(expected.find("seg 0 0 10 0 s1"), std::string::npos) << expected;

    std::string out;
    EXPECT_EQ(runLimbor({"dump", file.string()}, &out), 0) << out;
    EXPECT_EQ(out, expected);

    fs::path svg = dir_ / "saved.svg";
    EXPECT_EQ(runLimbor({"show", file.string(), "--svg", svg.string()}, &out), 0) << out;
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<circle"), std::string::npos) << text.str();

    fs::path broken = write("broken.lim", "limbor-document 1 sheet\nseg 1 2\n");
    EXPECT_EQ(runLimbor({"dump", broken.string()}, &out), 1);
    EXPECT_NE(out.find("broken.lim:2:"), std::string::npos) << out;
}

// `host fragment` writes the drawing of the current document into a fragment library of the
// output folder, making the library and its sections when they are missing; a name a section
// has already, a file that is no fragment library and a reference without a name are refused
// with the scenario's line (status 1), and a line refused leaves the file as it was.
TEST_F(LimborPlay, TheHostWritesTheDrawingIntoAFragmentLibrary) {
    Played r = play(write("lib.scn",
                          "host line 0 0 10 0\n"
                          "host fragment lib.mqk|Реле|Сборки|Первый\n"
                          "new second\nhost text 0 0 3.5 X1\n"
                          "host fragment lib.mqk|реле|Второй\n"),
                    true);
    ASSERT_EQ(r.code, 0) << r.err;
    const plat::host::FragmentIndex index =
        plat::host::fragmentLibraryIndex((dir_ / "out" / "lib.mqk").string());
    ASSERT_TRUE(index) << index.error;
    ASSERT_EQ(index.fragments.size(), 2u);
    EXPECT_EQ(index.fragments[0].section, plat::text::cp("Реле\\Сборки"));
    EXPECT_EQ(index.fragments[0].name, plat::text::cp("Первый"));
    EXPECT_EQ(index.fragments[1].section, plat::text::cp("Реле")) << "sections ignore case";
    // The library's "end" closes a fragment: it keeps no end mark of its document.
    std::string library;
    std::getline(std::ifstream(dir_ / "out" / "lib.mqk"), library, '\0');
    ASSERT_FALSE(library.empty());
    EXPECT_EQ(library.find("end-of-document"), std::string::npos) << library;
    // Each fragment is its document's drawing, read as a fragment.
    const auto first = plat::host::fragmentDocumentText((dir_ / "out" / "lib.mqk").string() + "|" +
                                                        plat::text::cp("Реле|Сборки|Первый"));
    ASSERT_TRUE(first);
    const auto loaded = plat::host::parseDocument(*first, {}, false);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(plat::host::model().document(loaded.doc)->type, plat::host::DocType::Fragment);
    EXPECT_EQ(plat::host::joinLines(plat::host::dumpDocument(plat::host::model(), loaded.doc)),
              "seg 0 0 10 0 s1\n");

    struct Case {
        const char* scenario;
        int code;
        const char* said;
    };
    const Case cases[] = {
        {"host fragment lib.mqk|A|X\nhost fragment lib.mqk|a|x\n", 1,
         "s.scn:2: `host fragment lib.mqk|a|x`: the name is taken in that section"},
        {"svg lib.mqk\nhost fragment lib.mqk|A|X\n", 1,
         "lib.mqk: the file does not start with \"limbor-fragment-library 1\""},
        {"host fragment lib.mqk|\n", 1, "expected host fragment <library>|<section>|...|<name>"},
        {"host fragment lib.mqk\n", 1, "expected host fragment"},
        {"host fragment ../lib.mqk|X\n", 1, "the path leads out of the output folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        fs::remove_all(dir_ / "out");
        Played bad = play(write("s.scn", c.scenario), true);
        EXPECT_EQ(bad.code, c.code);
        EXPECT_NE(bad.err.find(c.said), std::string::npos) << bad.err;
    }

    // The name is checked before the library is written: refused, the line writes nothing.
    const fs::path file = dir_ / "out" / "lib.mqk";
    const auto bytes = [&file] {
        std::string all;
        std::getline(std::ifstream(file, std::ios::binary), all, '\0');
        return all;
    };
    fs::remove_all(dir_ / "out");
    ASSERT_EQ(play(write("s.scn", "host line 0 0 10 0\nhost fragment lib.mqk|A|X\n"), true).code,
              0);
    const std::string before = bytes();
    const auto written = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(file, written);
    Played again = play(write("s.scn", "host text 0 0 3.5 Q\nhost fragment lib.mqk|a|x\n"), true);
    EXPECT_EQ(again.code, 1) << again.err;
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(fs::last_write_time(file), written);
}

// The host program keeps a copy of every document it saves for the test that runs it, and the
// test fails when one of them does not read back, or opened and saved again is not the same.
TEST_F(LimborPlay, EverySavedDocumentIsReadBackForTheTest) {
    const fs::path kept = dir_ / "kept";
    setenv("LIMBOR_KEEP_SAVED", kept.c_str(), 1);
    Played r = play(write("kept.scn", "host line 0 0 10 0\nsave a.lim\nsave sub/b.lim\n"), true);
    unsetenv("LIMBOR_KEEP_SAVED");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(kept))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names.size(), 3u) << "the two saves and the drawing of --out";

    // The document the play saved; the same with a comment line, which reading passes over
    // and saving does not write; and one that is no document.
    std::string saved;
    std::getline(std::ifstream(dir_ / "out" / "a.lim"), saved, '\0');
    const std::string commented =
        saved.substr(0, saved.find('\n') + 1) + "# a note\n" + saved.substr(saved.find('\n') + 1);
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> failures;  // a part of each failure's message
    };
    const Case cases[] = {
        {"sound", saved, {}},
        {"unreadable", "no document\n", {"does not read back", "does not open"}},
        {"not saved the same", commented, {"opened and saved again differs at line 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir_ / c.what;
        fs::create_directories(folder);
        std::ofstream(folder / "1-1-doc.lim") << c.text;
        ::testing::TestPartResultArray results;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
            testsupport::checkSavedDocuments(folder);
        }
        ASSERT_EQ(static_cast<std::size_t>(results.size()), c.failures.size());
        for (int k = 0; k < results.size(); ++k) {
            const std::string message = results.GetTestPartResult(k).message();
            EXPECT_NE(message.find("doc.lim " + c.failures[static_cast<std::size_t>(k)]),
                      std::string::npos)
                << message;
        }
    }
}

}  // namespace
