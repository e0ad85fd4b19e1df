// The element-database program as a client of the built libraries: it binds the upper-case
// exports through its import table and calls each of them with a scenario answering for the
// person; what comes back crosses the library boundary as the program sees it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "dispatch/export_ordinals.h"
#include "fs/drives.h"
#include "run_program.h"
#include "text/cp1251.h"

namespace {

namespace fs = std::filesystem;

std::string binFolder() {
    return std::string(ORVW_BINARY_DIR) + "/bin";
}

class DbClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = plat::fs::limborHome() / "dbclient";
        fs::remove_all(home_);
        fs::create_directories(home_);
        ownHome_ = plat::fs::limborHome().string();
    }
    void TearDown() override { setenv("LIMBOR_HOME", ownHome_.c_str(), 1); }

    // A file of drive C of the client's home ("Db/el.mdb").
    fs::path onC(const std::string& relative) const { return home_ / "c" / relative; }
    void make(const std::string& relative, const std::string& bytes = {}) const {
        fs::create_directories(onC(relative).parent_path());
        std::ofstream(onC(relative), std::ios::binary) << bytes;
    }
    // Runs the client with the scenario (UTF-8) and the calls (UTF-8, given to the client in
    // Windows-1251 as the program's own texts).
    testsupport::ProgramRun play(const std::string& scenario, const std::string& calls) {
        std::ofstream(home_ / "person.scn") << scenario;
        std::ofstream(home_ / "calls.txt", std::ios::binary) << plat::text::cp(calls);
        setenv("LIMBOR_HOME", home_.c_str(), 1);
        return testsupport::runProgram(
            "orvw_dbclient",
            {binFolder(), (home_ / "person.scn").string(), (home_ / "calls.txt").string()});
    }
    fs::path home_;
    std::string ownHome_;
};

TEST_F(DbClientTest, TheImportTableIsTheLibrarysTableOfTheProgramsOrdinals) {
    const auto r = testsupport::runProgram("orvw_dbclient", {"--imports"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ostringstream expected;
    for (const auto& e : orvw2::exportOrdinals())
        if (e.ordinal >= 100) expected << e.ordinal << ' ' << e.name << '\n';
    EXPECT_EQ(r.output, expected.str());
}

TEST_F(DbClientTest, EveryExportAnswersTheProgramAcrossTheLibraryBoundary) {
    make("Db/el.mdb");
    make("Db/wire.mdb");
    make("Help/motor.txt");
    make("Pkg/lib.mqk",
         "limbor-fragment-library 1\nsection Корпуса\n  fragment DIP14\n    seg 0 0 10 0 s1\n"
         "  end\nend\n");
    make("Docs/motor.mqb",
         "limbor-document 1 sheet\nstamp 1 \"Пускатель\"\nstamp 2 \"ЭЛ.001\"\n"
         "stamp 7 \"12\"\n");
    // The editor writes the arguments it got into its working folder.
    make("Tools/editor", "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\n");
    fs::permissions(onC("Tools/editor"), fs::perms::owner_exec, fs::perm_options::add);

    const std::string scenario = R"(# NASTR 0: the elements page with every path
dialog 1015
edit 9920 C:\Db\el.mdb
edit 9921 C:\Help
edit 9922 C:\Pkg
edit 9923 C:\Tools\editor
ok
# MESSAGEBASE, YESNOBASE
answer ok
ok
# OBZOR: a database, a help file
file C:\Db\wire.mdb
file C:\Help\motor.txt
# EDITFILESPRAVKA with three names that are no file names
answer ok
answer ok
answer ok
# KORPUSELEMENTBASE: the library, then the host's fragment chooser
file C:\Pkg\lib.mqk
file "Корпуса\DIP14"
# GETIDELEMENT
cancel
# GETDOCOTRISELEMENT
file C:\Docs\motor.mqb
# CREATEMENUTIPELEMENT
popup 2601
)";
    const std::string calls = R"(NASTR 0
MESSAGEBASE "Сообщение программы" 5
#101 "Удалить элемент?"
OBZOR "C:\\Db\\el.mdb" 0
OBZOR "" 1
SPRAVKA 3
EDITFILESPRAVKA "motor.txt" 0
EDITFILESPRAVKA "..\\x" 0
EDITFILESPRAVKA "C:\\x" 0
EDITFILESPRAVKA "a/b" 0
KORPUSELEMENTBASE 0
GETIDELEMENT "" 0
SHOWWINVIDELEMENT 1 5 "DIP14" "К155ЛА3"
SHOWWINVIDELEMENT 0 0 "" ""
ENABLEDVIDELEMENT 1 2
GETDOCOTRISELEMENT 0
CREATEMENUTIPELEMENT "R1=" 3 3
SETDATAPOZOBOZBASE 1 2 3
#113 1 2 3 4
)";
    const auto r = play(scenario, calls);
    ASSERT_EQ(r.exitCode, 0) << plat::text::u8(r.output);
    const std::string out = plat::text::u8(r.output);
    EXPECT_EQ(out.find("unanswered"), std::string::npos) << out;
    EXPECT_EQ(out.find("overrun"), std::string::npos) << out;
    for (const char* expected : {
             "NASTR -> 1\n  buffer: \"C:\\\\Db\\\\el.mdb\"",
             "MESSAGEBASE -> 1",
             "Сообщение программы",
             "YESNOBASE -> 1",
             "OBZOR -> 1\n  buffer: \"C:\\\\Db\\\\wire.mdb\"",
             "OBZOR -> 1\n  buffer: \"motor.txt\"",
             "context 21803",
             "Имя файла справки должно быть именем файла без папки:\\n..\\x (ok)",
             "Имя файла справки должно быть именем файла без папки:\\nC:\\x (ok)",
             "Имя файла справки должно быть именем файла без папки:\\na/b (ok)",
             "KORPUSELEMENTBASE -> 1\n  buffer: \"DIP14\"",
             "GETIDELEMENT -> 0",
             "ENABLEDVIDELEMENT -> done",
             "GETDOCOTRISELEMENT -> 1\n  path: \"C:\\\\Docs\\\\motor.mqb\"\n"
             "  designation: \"ЭЛ.001 \"\n  name: \"Пускатель \"\n  number: 12",
             "CREATEMENUTIPELEMENT -> done\n  text: \"R1=кОм\"\n  selection: 6 6",
             "SETDATAPOZOBOZBASE -> done",
             "NEWMEMORYDATA -> done",
         })
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n---\n" << out;
    // Exactly one editor was started, with the help file as its one argument.
    std::size_t started = 0;
    for (std::size_t at = out.find("process: start"); at != std::string::npos;
         at = out.find("process: start", at + 1))
        ++started;
    EXPECT_EQ(started, 1u) << out;
    const fs::path args = onC("Help/args.txt");
    for (int i = 0; i < 200 && !fs::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream in(args);
    std::string argument;
    std::getline(in, argument);
    EXPECT_EQ(argument, onC("Help/motor.txt").string());
    EXPECT_FALSE(fs::exists(onC("x"))) << "no refused name made a file";
}

// The program ends without deleting the preview it asked for, and without unloading the
// libraries: the entry library's own end deletes the preview at the process's exit, after the
// program's statics have ended, and its place still reaches the registry under its section.
TEST_F(DbClientTest, APreviewLeftOpenAtTheProgramsExitIsSavedAndTheProgramEnds) {
    const auto r = play("", "SHOWWINVIDELEMENT 1 5 \"DIP14\" \"К155\"\n");
    ASSERT_EQ(r.exitCode, 0) << plat::text::u8(r.output);
    EXPECT_NE(r.output.find("SHOWWINVIDELEMENT -> done"), std::string::npos) << r.output;
    std::ifstream in(home_ / "registry" / "current-user.hive");
    const std::string hive{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(hive.find("[Software\\TARNEL\\ORVW\\AllUser\\VievWnd]\n\"11800\"=hex:32,00,00,00,32,"
                        "00,00,00,2c,01,00,00,2c,01,00,00,96,00,00,00,96,00,00,00,01,01\n"),
              std::string::npos)
        << hive;
}

TEST_F(DbClientTest, ACallOutsideTheImportTableStopsTheProgram) {
    const auto r = play("", "#99 1\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("calls.txt:1: not a call of the import table"), std::string::npos)
        << r.output;
}

}  // namespace
