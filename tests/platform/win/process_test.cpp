/*
 * Starts a helper program through the window layer and checks that its arguments arrive intact,
 * whether they are given as a list or as one command line. The helper writes what it received to
 * the file named by its first argument and exits with the number of arguments after that one; the
 * tests wait for it to end before reading the file back. Splitting a command line is also checked
 * alone, and a last test sets system values and reads them back.
 */
#include "win/process.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "text/cp1251.h"
#include "win/help.h"
#include "win/system.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
namespace fs = std::filesystem;

// Every argument ends in a zero byte, so an empty one still counts: "a", 0, 0 gives "a" and "".
// Bytes after the last zero are dropped, and a file that cannot be opened gives an empty list.
std::vector<std::string> readArgs(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == '\0') {
            out.push_back(all.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

struct Processes : wintest::WinTest {
    fs::path dir;
    void SetUp() override {
        WinTest::SetUp();
        dir = freshFolder("win-process");
    }
};

TEST_F(Processes, AnArgumentVectorWithBlanksAndQuotesReachesTheProgramUnchanged) {
    // Each of these would change if it were quoted badly or passed through a shell: blanks, inner
    // quotes, a closing backslash, a variable with separators, an empty argument.
    std::vector<std::string> args = {
        "out.bin",  "two words", "say \"hi\"", "back\\slash\\",
        "$HOME;|&", "",          "'single'",   plat::text::cp("Схема")};
    auto p = startProcess(WIN_ECHO_ARGS, args, dir.string());
    ASSERT_TRUE(p);
    EXPECT_TRUE(WaitForInputIdle(*p, 1000));
    // Eight arguments less the file name make an exit code of 7.
    EXPECT_EQ(waitProcess(*p), static_cast<int>(args.size()) - 1);
    std::vector<std::string> want(args.begin() + 1, args.end());
    want.back() = "Схема";                       // texts leave as UTF-8
    EXPECT_EQ(readArgs(dir / "out.bin"), want);  // written in the working folder
    EXPECT_TRUE(journalHas("process: start"));
}

TEST_F(Processes, AProgramThatCannotStartIsJournaled) {
    EXPECT_FALSE(startProcess((dir / "no-such-program").string(), {}));
    EXPECT_TRUE(journalHas("failed"));
}

TEST_F(Processes, CommandLinesSplitByThePlatformsRules) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Backslashes are special only before a quote: each pair there gives one, and an odd one left
    // over makes the quote a plain character. So three and a quote give \" while two and a quote
    // give one backslash and open a quoted part. Inside quotes a doubled quote stands for one.
    for (const Case& c : std::vector<Case>{
             {"prog a b", {"prog", "a", "b"}},
             {"  \"C:\\Program Files\\x.exe\"  -f  ", {"C:\\Program Files\\x.exe", "-f"}},
             {"a\\\\\\\"b", {"a\\\"b"}},
             {"a\\\\\"b c\"", {"a\\b c"}},
             {"a\\b", {"a\\b"}},
             {"\"\"", {""}},
             {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
         }) {
        EXPECT_EQ(splitCommandLine(c.line), c.words) << c.line;
    }
}

TEST_F(Processes, CreateProcessTakesACommandLine) {
    std::string line =
        std::string("\"") + WIN_ECHO_ARGS + "\" " + (dir / "cl.bin").string() + " \"a b\" c";
    auto p = CreateProcess({}, line, {});
    ASSERT_TRUE(p);
    EXPECT_EQ(waitProcess(*p), 2);
    EXPECT_EQ(readArgs(dir / "cl.bin"), (std::vector<std::string>{"a b", "c"}));
}

using SystemValues = wintest::WinTest;

TEST_F(SystemValues, MetricsColoursCursorUserAndHelpRequests) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    setSystemMetric(SM_CXSCREEN, 800);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    setSysColor(COLOR_MENU, RGB(1, 2, 3));
    EXPECT_EQ(GetSysColor(COLOR_MENU), RGB(1, 2, 3));
    SetCursorPos(2000, -5);  // kept on the screen
    Point c;
    GetCursorPos(&c);
    // The limits follow the width of 800 set above, so x stops at 799 and y rises from -5 to 0.
    EXPECT_EQ(c, (Point{799, 0}));
    setUserName("ivanov");
    EXPECT_EQ(GetUserName(), "ivanov");
    WinHelp(0, "C:\\ORV\\orvw.hlp", HELP_CONTEXT, 11201);
    ASSERT_EQ(helpRequests().size(), 1u);
    EXPECT_EQ(helpRequests()[0].data, 11201u);
    EXPECT_TRUE(journalHas("help: \"C:\\ORV\\orvw.hlp\" context 11201"));
}

}  // namespace
