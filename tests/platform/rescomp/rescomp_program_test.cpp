// The program itself: its exit status, its message, and that a failed run leaves no output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves the declaration of environ to the program. It is passed to posix_spawn so that
// rescomp runs in the environment of the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What one run left behind. A status of -1 means that the spawn failed or that the process did not
// exit by itself, so it matches none of the codes 0, 1 and 2 the tests expect.
struct Outcome {
    int status = -1;
    std::string err;
};

// The bytes come back unchanged because of the binary mode. A file that cannot be opened gives an
// empty string, just as an empty file does, so a missing header shows up as a failed search in its
// text.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Runs rescomp with an argument vector (no shell), its standard error sent to a file.
Outcome rescomp(std::vector<std::string> args, const fs::path& dir) {
    // The path goes in front before any pointer is taken, since the insertion may move the
    // strings. It serves both as the file to run and as the child's argv[0].
    args.insert(args.begin(), RESCOMP_PATH);
    std::vector<char*> argv;
    // The pointers lead into the strings of args, hence the reference in the loop: a copy would be
    // gone after each step. From here until the spawn returns, args must not change.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string errFile = (dir / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is redirected in the child alone. O_TRUNC drops the message of an earlier run,
    // which matters because several tests run rescomp more than once in the same folder.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    Outcome r;
    // posix_spawn returns an error number, so 0 is success. After a failure there is no child to
    // wait for, and status keeps its -1.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        // The wait must come before stderr.txt is read, or the message could be incomplete. It
        // fills st with a wait status, from which the exit code is extracted only if the process
        // exited normally.
        waitpid(pid, &st, 0);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    r.err = contentOf(errFile);
    return r;
}

class RescompProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this program side by side.
        dir_ = fs::path(::testing::TempDir()) /
               ("rescomp_program_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Nothing deletes the folder after a test, so it is emptied here. Outputs left by an
        // earlier run of the suite would otherwise satisfy the checks that a file exists, or break
        // those that it does not.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Replaces a file of the same name. The temporary stream closes at the end of its statement,
    // so the text is written out before rescomp is started. A folder within the name has to exist
    // already.
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    fs::path dir_;
};

TEST_F(RescompProgram, WritesTheSourceForGoodInput) {
    auto in = write("a.txt", "strings\n  1 Да\nend\n");
    auto out = dir_ / "out.cpp";
    Outcome r = rescomp({"--module", "m", "--out", out.string(), in.string()}, dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(out));
}

// The header's name comes from --module and its folder from --out: module m with out.cpp gives
// m_ids.h, not out_ids.h. The checks of status are ASSERTs because the header's text proves
// nothing after a failed run.
TEST_F(RescompProgram, WritesTheIdsHeaderBesideTheSourceInTheModulesNamespace) {
    auto in = write("a.txt", "strings\n  kStrYes=1 Да\nend\ndialog kDlgAsk=5 1 1 \"C\"\nend\n");
    auto out = dir_ / "out.cpp";
    Outcome r = rescomp({"--module", "m", "--out", out.string(), in.string()}, dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string header = contentOf(dir_ / "m_ids.h");
    EXPECT_NE(header.find("namespace m {"), std::string::npos) << header;
    EXPECT_NE(header.find("inline constexpr std::string_view kModule = \"m\";"), std::string::npos);
    EXPECT_NE(header.find("inline constexpr int kStrYes = 1;"), std::string::npos);
    EXPECT_NE(header.find("inline constexpr int kDlgAsk = 5;"), std::string::npos);
    // Another namespace when given; the header keeps the module's name.
    r = rescomp({"--module", "m", "--namespace", "other", "--out", out.string(), in.string()},
                dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(contentOf(dir_ / "m_ids.h").find("namespace other {"), std::string::npos);
    // A module without names has a header too, with its name alone.
    auto plain = write("b.txt", "strings\n  1 Нет\nend\n");
    r = rescomp({"--module", "plain", "--out", (dir_ / "plain.cpp").string(), plain.string()},
                dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(contentOf(dir_ / "plain_ids.h").find("kModule = \"plain\";"), std::string::npos);
}

// Runs rescomp repeatedly on one folder and tells a rewritten file from an untouched one by its
// modification time. Each step relies on the times the step before it left.
TEST_F(RescompProgram, RewritesTheHeaderOnlyWhenTheNamesChange) {
    auto in = write("a.txt", "strings\n  kStrYes=1 Да\nend\n");
    auto out = dir_ / "out.cpp";
    const auto header = dir_ / "m_ids.h";
    const std::vector<std::string> args = {"--module", "m", "--out", out.string(), in.string()};
    ASSERT_EQ(rescomp(args, dir_).status, 0);
    // Dated back, so that a rewrite shows even within the clock's resolution.
    const auto old = fs::last_write_time(header) - std::chrono::hours(1);
    // Both outputs get the same time, so one value serves for all the comparisons below.
    fs::last_write_time(header, old);
    fs::last_write_time(out, old);

    ASSERT_EQ(rescomp(args, dir_).status, 0);  // nothing changed: neither output is touched
    EXPECT_EQ(fs::last_write_time(header), old);
    EXPECT_EQ(fs::last_write_time(out), old);

    write("a.txt", "strings\n  kStrYes=1 Да, конечно\nend\n");  // another text: the source alone
    ASSERT_EQ(rescomp(args, dir_).status, 0);
    EXPECT_EQ(fs::last_write_time(header), old);
    EXPECT_NE(fs::last_write_time(out), old);

    // The header still bears the old time from the step before, so it needs no second dating back.
    write("a.txt", "strings\n  kStrAgreed=1 Да, конечно\nend\n");  // another name
    ASSERT_EQ(rescomp(args, dir_).status, 0);
    EXPECT_NE(fs::last_write_time(header), old);
    EXPECT_NE(contentOf(header).find("kStrAgreed = 1;"), std::string::npos);
}

TEST_F(RescompProgram, RefusesANamespaceThatIsNoIdentifier) {
    auto in = write("a.txt", "strings\n  1 Да\nend\n");
    Outcome r = rescomp(
        {"--module", "m", "--namespace", "a-b", "--out", (dir_ / "o.cpp").string(), in.string()},
        dir_);
    // The tests here see 2 for arguments that are refused and 1 for inputs that are.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "rescomp: \"a-b\" is no namespace (give --namespace <ns>)\n");
    // The module's name is the namespace unless one is given.
    r = rescomp({"--module", "a-b", "--out", (dir_ / "o.cpp").string(), in.string()}, dir_);
    EXPECT_EQ(r.status, 2);
    // With a namespace given, the module's name no longer has to be an identifier. It still goes
    // into the header's file name, dash included.
    EXPECT_EQ(rescomp({"--module", "a-b", "--namespace", "ab", "--out", (dir_ / "o.cpp").string(),
                       in.string()},
                      dir_)
                  .status,
              0);
    EXPECT_TRUE(fs::exists(dir_ / "a-b_ids.h"));
}

TEST_F(RescompProgram, FailsWithFileAndLineAndLeavesTheOldOutput) {
    auto out = write("out.cpp", "// the previous output\n");
    auto good = write("a.txt", "strings\n  1 Да\nend\n");
    auto bad = write("b.txt", "\nstrings\n  1 Нет\nend\n");
    Outcome r =
        rescomp({"--module", "m", "--out", out.string(), good.string(), bad.string()}, dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, bad.string() + ":3: string 1 is already defined at " + good.string() + ":2\n");
    std::ifstream in(out);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "// the previous output");
}

TEST_F(RescompProgram, CarriesBitmapFilesNamedRelativeToTheInputsFolder) {
    // The write helper creates no folders, so this one must exist before the picture is written.
    fs::create_directories(dir_ / "pictures");
    // 14 + 40 bytes of headers and one 24-bit pixel padded to 4 bytes: 58 bytes.
    std::string bmp = std::string("BM:\0\0\0", 6) + std::string(52, '\0');
    // The colon in bmp is the byte 0x3A, or 58, the low byte of the little-endian file size that
    // follows BM; it agrees with the 6 + 52 bytes of the string. The explicit lengths keep the
    // zero bytes, at which a plain C string would end.
    write("pictures/one.bmp", bmp);
    // Only one.bmp exists. The run must still succeed: a picture file that is not there is no
    // error, and its entry stays a name.
    auto in = write("a.txt", "bitmap 5 pictures/one.bmp\nbitmap 6 pictures/none.bmp\n");
    auto out = dir_ / "out.cpp";
    Outcome r = rescomp({"--module", "m", "--out", out.string(), in.string()}, dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string source = contentOf(out);
    // The table of carried files holds the one that is there, not the one that is a name only.
    const std::size_t table = source.find("constexpr Text kBitmapFiles[] = {");
    ASSERT_NE(table, std::string::npos);
    // Cuts the source down to this one table, so that the search for entry 6 cannot hit another
    // table. Were the closing mark not found, the length would be so large that substr takes
    // everything to the end.
    const std::string files = source.substr(table, source.find("};", table) - table);
    // The doubled backslash looks for the escape as it is spelled in the generated source, where a
    // zero byte is three octal digits.
    EXPECT_NE(files.find("{5, \"BM:\\000"), std::string::npos) << files;
    EXPECT_EQ(files.find("{6, "), std::string::npos) << files;
}

TEST_F(RescompProgram, RefusesABitmapFileThatIsNoWindowsBitmap) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The second case has the right length, 58 bytes, but its size field says 0x50, which is 80.
    // The third has the right first letters and ends before the size field.
    const Case cases[] = {
        {"a text", "not a picture at all"},
        {"a size that is not the file's", std::string("BM\x50\0\0\0", 6) + std::string(52, '\0')},
        {"too short", "BM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pic = write("bad.bmp", c.bytes);
        // Written anew for each case, so that no case depends on what the one before left in
        // out.cpp.
        auto out = write("out.cpp", "// the previous output\n");
        auto in = write("a.txt", "bitmap 5 bad.bmp\n");
        Outcome r = rescomp({"--module", "m", "--out", out.string(), in.string()}, dir_);
        EXPECT_EQ(r.status, 1);
        // The message gives the picture's path joined to the folder of a.txt, although the text
        // names just bad.bmp.
        EXPECT_EQ(r.err, pic.string() + ": the file of bitmap 5 is no Windows bitmap\n");
        std::ifstream kept(out);
        std::string first;
        std::getline(kept, first);
        EXPECT_EQ(first, "// the previous output");
    }
}

TEST_F(RescompProgram, CarriesIconFilesAndRefusesOnesThatAreNoWindowsIcon) {
    // An icon's directory: reserved 0, type 1, one image, and that image's entry.
    const std::string icon = std::string("\0\0\1\0\1\0", 6) + std::string(16, '\x7F');
    struct Case {
        const char* what;
        std::string bytes;
        bool taken;
    };
    // Each refused case breaks one thing: the type is 2, the count is 0, only 12 of the 6 + 16
    // bytes are there, or the file starts with BM. The accepted icon ends right after its
    // directory, with no image data behind it, so the directory alone decides here.
    const Case cases[] = {
        {"an icon", icon, true},
        {"a cursor", std::string("\0\0\2\0\1\0", 6) + std::string(16, '\x7F'), false},
        {"no image", std::string("\0\0\1\0\0\0", 6) + std::string(16, '\x7F'), false},
        {"cut in its directory", icon.substr(0, 12), false},
        {"a bitmap", std::string("BM:\0\0\0", 6) + std::string(52, '\0'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pic = write("pic.ico", c.bytes);
        auto in = write("a.txt", "icon 5 pic.ico\nicon 6 none.ico\n");
        auto out = dir_ / "out.cpp";
        // A failed run leaves an existing output alone, so the file from the accepted case would
        // still be there and fail the check below. Removing a file that does not exist is no
        // error.
        fs::remove(out);
        Outcome r = rescomp({"--module", "m", "--out", out.string(), in.string()}, dir_);
        if (!c.taken) {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, pic.string() + ": the file of icon 5 is no Windows icon\n");
            EXPECT_FALSE(fs::exists(out));
            continue;
        }
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string source = contentOf(out);
        const std::size_t table = source.find("constexpr Text kIconFiles[] = {");
        ASSERT_NE(table, std::string::npos);
        const std::string files = source.substr(table, source.find("};", table) - table);
        // The filler byte 0x7F is 177 in octal, so the first byte of the image's entry is checked
        // along with the six bytes before it.
        EXPECT_NE(files.find("{5, \"\\000\\000\\001\\000\\001\\000\\177"), std::string::npos)
            << files;
        EXPECT_EQ(files.find("{6, "), std::string::npos) << files;
    }
}

TEST_F(RescompProgram, CarriesCursorFilesAndRefusesOnesThatAreNoWindowsCursor) {
    // A cursor's directory: reserved 0, type 2, one image, and that image's entry.
    const std::string cursor = std::string("\0\0\2\0\1\0", 6) + std::string(16, '\x7F');
    struct Case {
        const char* what;
        std::string bytes;
        bool taken;
    };
    // The roles are swapped against the icon test: type 2 is taken and type 1 refused, though the
    // layout is the same.
    const Case cases[] = {
        {"a cursor", cursor, true},
        {"an icon", std::string("\0\0\1\0\1\0", 6) + std::string(16, '\x7F'), false},
        {"no image", std::string("\0\0\2\0\0\0", 6) + std::string(16, '\x7F'), false},
        {"cut in its directory", cursor.substr(0, 12), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pic = write("pic.cur", c.bytes);
        auto in = write("a.txt", "cursor 5 pic.cur\ncursor 6 none.cur\n");
        auto out = dir_ / "out.cpp";
        fs::remove(out);
        Outcome r = rescomp({"--module", "m", "--out", out.string(), in.string()}, dir_);
        if (!c.taken) {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, pic.string() + ": the file of cursor 5 is no Windows cursor\n");
            EXPECT_FALSE(fs::exists(out));
            continue;
        }
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string source = contentOf(out);
        const std::size_t table = source.find("constexpr Text kCursorFiles[] = {");
        ASSERT_NE(table, std::string::npos);
        const std::string files = source.substr(table, source.find("};", table) - table);
        // The third byte, 002, is what sets this apart from the bytes expected of an icon.
        EXPECT_NE(files.find("{5, \"\\000\\000\\002\\000\\001\\000\\177"), std::string::npos)
            << files;
        EXPECT_EQ(files.find("{6, "), std::string::npos) << files;
    }
}

TEST_F(RescompProgram, RefusesMissingArgumentsAndUnreadableInputs) {
    // Here --module is missing, as is an input file; the next run has its arguments complete and
    // fails on reading.
    EXPECT_EQ(rescomp({"--out", (dir_ / "o.cpp").string()}, dir_).status, 2);
    EXPECT_EQ(rescomp({"--module", "m", "--out", (dir_ / "o.cpp").string(),
                       (dir_ / "missing.txt").string()},
                      dir_)
                  .status,
              1);
    // SetUp emptied the folder, so this covers both runs above.
    EXPECT_FALSE(fs::exists(dir_ / "o.cpp"));
}

}  // namespace
