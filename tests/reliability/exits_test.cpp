// Every run of the host program ends with its documented exit code, whatever is open when it
// fails: nothing crashes or waits after the failure has been told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/session.h"
#include "player.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

class Exits : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(ORVW_BINARY_DIR) / "test-home" / "reliability" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "out");
        testsupport::ownDataDrive();
    }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }

    fs::path dir_;
};

TEST_F(Exits, AFailedRunWithLibraryWindowsOpenEndsWithItsCode) {
    // A folder where the document should be cannot be written as a file.
    fs::create_directories(dir_ / "out" / "taken.lim");
    struct Case {
        const char* name;
        const char* scenario;
        int code;
        const char* message;
    } cases[] = {
        {"library-window", "menu 1\ncolour 1 2 3\n", 1, "scenario.scn:2: `colour 1 2 3`"},
        {"catalogue-window", "menu 1\nwindow 1 1300\ncolour 1 2 3\n", 1,
         "scenario.scn:3: `colour 1 2 3`"},
        {"failed-save", "menu 1\nwindow 1 1300\nsave taken.lim\n", 2, "cannot save"},
        {"placing", "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nanswer yes\n", 1,
         "scenario.scn:5: `answer yes`"},
        {"at-the-end", "menu 1\nwindow 1 1300\n", 0, "end of work"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path scenario = write("scenario.scn", c.scenario);
        const auto r = testsupport::runProgram(
            "limbor", {"run", scenario.string(), "--out", (dir_ / "out").string()});
        EXPECT_EQ(r.exitCode, c.code) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // The failure is the host's; the library never sees it as its own program error.
        EXPECT_EQ(r.output.find("ОШИБКА ПРОГРАММЫ"), std::string::npos) << r.output;
        // The library's work is ended and the library unloaded before the program ends.
        EXPECT_NE(r.output.find("library: unloaded"), std::string::npos) << r.output;
    }
}

// A selected symbol is held by the host through the library's object interface. However the
// run ends, the host lets go of it (giving up a drag in progress) while the library is still
// loaded, and the whole journal reaches the output file.
TEST_F(Exits, ASymbolStillSelectedIsLetGoBeforeTheLibraryIsUnloaded) {
    // The output folder is there, but a folder stands where the document is saved at the end.
    const fs::path blocked = dir_ / "blocked";
    fs::create_directories(blocked / "scenario.lim");
    const std::string selected =
        "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nescape\nselect\n";
    struct Case {
        const char* name;
        std::string scenario;
        fs::path out;
        int code;
        const char* shown;  // a line of the journal that this way of ending shows
    } cases[] = {
        {"at-the-end", selected, dir_ / "out", 0,
         "host: end of work: the library window is closed"},
        {"a-line-that-does-not-fit", selected + "answer yes\n", dir_ / "out", 1,
         "scenario.scn:7: `answer yes` does not fit"},
        {"unwritable-out", selected, blocked, 2, "limbor: cannot save the document to"},
        {"grab-in-progress", selected + "grab 1\ndrag 30 30\n", dir_ / "out", 0,
         "host: dropped hot point 1, nothing kept"},
        // The hot-point window has no close box: the line is refused, and the play ends there.
        {"hot-point-window-closed", selected + "window 3 close\n", dir_ / "out", 1,
         "scenario.scn:7: `window 3 close` is refused: the hot-point window (window 3) has no "
         "close box"},
        {"new-document", selected + "new other\n", dir_ / "out", 0, "host: new document other"},
        {"library-closed", selected + "menu 2\n", dir_ / "out", 0, "host: library command 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path scenario = write("scenario.scn", c.scenario);
        const auto r =
            testsupport::runProgram("limbor", {"run", scenario.string(), "--out", c.out.string()});
        EXPECT_EQ(r.exitCode, c.code) << r.output;
        EXPECT_NE(r.output.find(c.shown), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("host: selected object"), std::string::npos) << r.output;
        const auto letGo = r.output.find("host: let go of object");
        const auto unloaded = r.output.find("library: unloaded");
        ASSERT_NE(letGo, std::string::npos) << r.output;
        ASSERT_NE(unloaded, std::string::npos) << r.output;
        EXPECT_LT(letGo, unloaded) << r.output;
        // Nothing of the library is called after it is gone: the unload is the journal's last
        // line.
        EXPECT_EQ(r.output.find("\n", unloaded), r.output.size() - 1) << r.output;
    }
}

}  // namespace

namespace {

// Two button sizes out of range on the settings' first page: the person who leaves one for the
// other is told of the first once and put back into it; the second keeps quiet until the person
// leaves it. The refusals do not send the person from one to the other without end, where a
// run whose scenario is used up would give up one message after the other until it crashed.
TEST_F(Exits, TwoWrongNumbersOfASettingsPageAreRefusedOneAtATime) {
    const auto r = testsupport::runProgram(
        "limbor",
        {"run",
         write("sizes.scn",
               "menu 1\nwindow 1 32803\nedit 6004 5\nedit 6030 5\nanswer ok\n"
               "edit 6030 6\nanswer ok\nedit 6004 20\nedit 6030 7\ncheck 6048 off\nanswer ok\n")
             .string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::size_t boxes = 0;
    for (std::size_t at = 0; (at = r.output.find("msgbox: [exclamation]", at)) != std::string::npos;
         ++at)
        ++boxes;
    // Left for the other field twice, the first is refused twice; mended, it is left, and the
    // second, left in its turn, is refused once.
    EXPECT_EQ(boxes, 3u) << r.output;
    EXPECT_EQ(r.output.find("unanswered: message box"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("library: unloaded"), std::string::npos) << r.output;
}

// The hive is the host's own file: a run whose settings it could not write ends with 2 and one
// line that says so, once the library has told it too.
TEST_F(Exits, AFailedSettingsSaveIsToldInTheLogAndByTheLibrary) {
    // A hive file that cannot be replaced, as on a read-only disk.
    const fs::path home = dir_ / "home";
    fs::create_directories(home / "registry");
    const fs::path hive = home / "registry" / "current-user.hive";
    std::ofstream(hive) << "; Limbor registry hive: HKEY_CURRENT_USER\n";
    fs::permissions(hive, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    testsupport::ownDataDrive(home);
    // The first settings write of the run fails already at the start-up: the library tells it
    // there, once for every write of the run that fails after it.
    const auto r = testsupport::runProgramApart(
        "limbor", {"run", write("close.scn", "menu 1\nanswer ok\nwindow 1 close\n").string()},
        {{"LIMBOR_HOME", home.string()}});

    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_EQ(r.err, "limbor: cannot write the registry hive " + hive.string() +
                         ": the settings the run changed there are not saved\n");
    const std::string& output = r.out;
    EXPECT_NE(output.find("registry: the hive file " + hive.string() + " cannot be written"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("msgbox: [stop] \"Сообщение библиотеки ORV об ошибке\": ОШИБКА, НЕ "
                          "МОГУ ЗАПИСАТЬ\\nНАСТРОЙКИ БИБЛИОТЕКИ ORV!"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("НЕ МОГУ ЗАПИСАТЬ"), output.rfind("НЕ МОГУ ЗАПИСАТЬ")) << output;
}

// The playing fuzz target's scenario that leaves a catalogue window open when the library is
// unloaded: the window goes before the hidden window that owns it, with nothing reaching a window
// that is half gone (a sanitizer of the build would stop the run here), and saves its place.
TEST_F(Exits, ACatalogueWindowOpenWhenTheLibraryIsUnloadedSavesItsPlace) {
    const fs::path home = dir_ / "home";
    testsupport::ownDataDrive(home);
    const fs::path scenario =
        fs::path(ORVW_SOURCE_DIR) / "tests/fuzz/seeds/play/catalogue-window-open-at-unload.scn";
    const auto r = testsupport::runProgramApart(
        "limbor", {"run", scenario.string(), "--out", (dir_ / "out").string()},
        {{"LIMBOR_HOME", home.string()}});
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.err, "");
    ASSERT_NE(r.out.find("process: command 3800 of window 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("library: unloaded"), std::string::npos) << r.out;
    // Its place as it opened at the place given in the settings: (100, 100), buttons of 23
    // pixels with their tips, 13 a row, the status bar on.
    std::ifstream in(home / "registry" / "current-user.hive");
    std::string section, place;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("[")) section = line;
        if (section == "[Software\\TARNEL\\ORVW\\AllUser\\KatWnd]" &&
            line.starts_with("\"ПРОВОДНЫЕ СРЕДСТВА СВЯЗИ\"="))
            place = line;
    }
    EXPECT_EQ(place,
              "\"ПРОВОДНЫЕ СРЕДСТВА СВЯЗИ\"=hex:64,00,00,00,64,00,00,00,17,00,00,00,01,0d,00,00,"
              "00,01");
}

}  // namespace

namespace {

// The host unloads the library at the end of every run; a program that plays again loads it
// afresh and finds the platform as a first load does (no table of the platform keeps what
// belonged to the unloaded library).
TEST_F(Exits, TheLibraryLoadsAgainAfterItWasUnloaded) {
    setenv("LIMBOR_LIBRARY", (fs::path(ORVW_BINARY_DIR) / "bin" / "liborvw.so").c_str(), 1);
    const fs::path scenario =
        write("again.scn", "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix 10 10\nescape\n");
    std::string first;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        plat::host::resetHost();
        std::ostringstream log, err;
        ASSERT_EQ(limbor::play({scenario, dir_ / "out"}, log, err), 0) << err.str();
        EXPECT_NE(log.str().find("library: unloaded"), std::string::npos);
        std::ifstream saved(dir_ / "out" / "again.lim");
        const std::string doc{std::istreambuf_iterator<char>(saved), {}};
        if (run == 0) first = doc;
        EXPECT_EQ(doc, first);
    }
    EXPECT_NE(first.find("1301"), std::string::npos);
    unsetenv("LIMBOR_LIBRARY");
}

}  // namespace
