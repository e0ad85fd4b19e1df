#include "fs/resolve.h"

#include <stdlib.h>

#include <cstring>

#include "fs_fixture.h"

namespace {

using namespace plat::fs;

TEST_F(FsTest, CyrillicWindowsPathReachesTheLinuxFile) {
    const auto file = make("c/Каталоги/Реле/файл.zqj", "content");
    const std::string path = W("C:\\Каталоги\\Реле\\файл.zqj");
    EXPECT_EQ(toLinux(path), file);
    EXPECT_EQ(readFile(path), "content");
    EXPECT_EQ(toLinux(W("C:/Каталоги/Реле/файл.zqj")), file);
}

TEST_F(FsTest, NamesInOtherCaseAreFound) {
    const auto cyrillic = make("c/Каталоги/РЕЛЕ/Файл.ZQJ");
    const auto latin = make("c/orv/SYS/Orvw.mqa");
    EXPECT_EQ(toLinux(W("c:\\КАТАЛОГИ\\реле\\ФАЙЛ.zqj")), cyrillic);
    EXPECT_EQ(toLinux(W("C:\\ёлки\\..\\каталоги\\Реле\\файл.Zqj")), cyrillic);
    EXPECT_EQ(toLinux("C:\\ORV\\sys\\ORVW.MQA"), latin);
    EXPECT_TRUE(isFile(W("C:\\каталоги\\реле\\файл.zqj")));
}

TEST_F(FsTest, ExactNameWinsOverOtherCase) {
    const auto lower = make("c/dir/name.txt", "lower");
    make("c/dir/NAME.TXT", "upper");
    EXPECT_EQ(toLinux("C:\\DIR\\name.txt"), lower);
}

TEST_F(FsTest, MissingNamesKeepTheCaseGiven) {
    std::filesystem::create_directories(root_ / "c/Ёмкости");
    EXPECT_EQ(toLinux(W("C:\\ЁМКОСТИ\\Новый.TXT")), root_ / "c/Ёмкости/Новый.TXT");
    EXPECT_EQ(toLinux(W("C:\\Нет\\Такой\\Папки")), root_ / "c/Нет/Такой/Папки");
}

TEST_F(FsTest, LinuxPathsPassThrough) {
    EXPECT_EQ(toLinux("/tmp/Some/Файл"), std::filesystem::path("/tmp/Some/Файл"));
    const auto file = make("native.bin", "abc");
    EXPECT_EQ(readFile(file.string()), "abc");
    // The same path as a chooser hands it to the libraries, in Windows-1251, names the same
    // file as every other path of theirs does.
    EXPECT_EQ(toLinux(W("/tmp/Some/Файл")), std::filesystem::path("/tmp/Some/Файл"));
    const auto cyrillic = make("Ёлка.bin", "def");
    EXPECT_EQ(readFile(W(cyrillic.string())), "def");
}

TEST_F(FsTest, NormalFormOfWindowsPaths) {
    const auto work = make("c/work/sub/f.txt").parent_path().parent_path();
    ASSERT_TRUE(setCurrentFolder("c:\\Work\\"));
    EXPECT_EQ(currentFolder(), "C:\\Work");
    const struct {
        const char* path;
        std::optional<std::string> expected;
    } cases[] = {
        {"C:\\a\\..\\b\\.\\c", "C:\\b\\c"},
        {"c:/a//b\\", "C:\\a\\b"},
        {"C:\\..\\..\\x", "C:\\x"},
        {"C:", "C:\\Work"},
        {"D:", "D:\\"},
        {"x\\y", "C:\\Work\\x\\y"},
        {"..\\y", "C:\\y"},
        {".", "C:\\Work"},
        {"\\x", "C:\\x"},
        {"C:x", "C:\\Work\\x"},
        {"d:x", "D:\\x"},
        {"\\\\server\\share\\x", std::nullopt},
        {"", std::nullopt},
        {"/tmp/x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(absoluteWindowsPath(c.path), c.expected) << c.path;
    EXPECT_EQ(toLinux("sub\\F.TXT"), work / "sub/f.txt");
    EXPECT_TRUE(toLinux("\\\\server\\share\\x").empty());
    EXPECT_FALSE(exists("\\\\server\\share\\x"));
}

TEST_F(FsTest, CurrentFolderMustBeAnExistingWindowsFolder) {
    make("c/file.txt");
    EXPECT_FALSE(setCurrentFolder("C:\\missing"));
    EXPECT_FALSE(setCurrentFolder("C:\\file.txt"));
    EXPECT_FALSE(setCurrentFolder(root_.string()));
    EXPECT_EQ(currentFolder(), "C:\\");
}

TEST_F(FsTest, DrivesMapOntoFolders) {
    const auto file = make("elsewhere/data.txt");
    setDrive('E', root_ / "elsewhere");
    EXPECT_EQ(driveFolder('e'), root_ / "elsewhere");
    EXPECT_EQ(toLinux("e:\\DATA.txt"), file);
    EXPECT_EQ(toWindows(file), "E:\\data.txt");
    EXPECT_EQ(toWindows(root_ / "c/Каталоги"), W("C:\\Каталоги"));
    EXPECT_EQ(toWindows("/nowhere/x"), "/nowhere/x");
}

TEST_F(FsTest, DefaultDrivesLieUnderTheHome) {
    const char* old = std::getenv("LIMBOR_HOME");
    const std::string saved = old ? old : "";
    ::setenv("LIMBOR_HOME", (root_ / "home").c_str(), 1);
    resetDrives();
    EXPECT_EQ(limborHome(), root_ / "home");
    EXPECT_EQ(driveFolder('G'), root_ / "home/g");
    EXPECT_EQ(toLinux("g:\\x"), root_ / "home/g/x");
    if (old) {
        ::setenv("LIMBOR_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("LIMBOR_HOME");
    }
}

// A chooser's answer names a place on a drive, or is told why not: a Linux path, a network
// path, a ".." above the drive's root, or a link on the way out of the drive's folder (also one
// whose target does not exist yet, and one into another drive's folder). Links that stay in the
// drive, places that do not exist yet, and ".." within the drive are places on it.
TEST_F(FsTest, AnAnswerOffTheDrivesIsToldWhy) {
    namespace stdfs = std::filesystem;
    make("c/sub/a.txt");
    make("elsewhere/victim.txt");
    stdfs::create_directory_symlink(root_ / "c/sub", root_ / "c/in");
    stdfs::create_directory_symlink("../elsewhere", root_ / "c/out");
    stdfs::create_symlink(root_ / "elsewhere/new.txt", root_ / "c/dangling.txt");
    stdfs::create_symlink(root_ / "c/loop2", root_ / "c/loop1");
    stdfs::create_symlink(root_ / "c/loop1", root_ / "c/loop2");
    stdfs::create_directory_symlink(root_ / "d", root_ / "c/to-d");
    // A drive whose folder is itself a link: the places under it are on it.
    stdfs::create_directory_symlink(root_ / "c/sub", root_ / "linked-drive");
    setDrive('L', root_ / "linked-drive");
    ASSERT_TRUE(setCurrentFolder("C:\\sub"));
    const struct {
        std::string path;
        const char* why;  // the start of the reason; null: a place on a drive
    } cases[] = {
        {"C:\\sub\\a.txt", nullptr},
        {"c:\\SUB\\new\\b.txt", nullptr},
        {"C:\\sub\\..\\x.zqj", nullptr},
        {"a.txt", nullptr},
        {"..\\x.zqj", nullptr},
        {"C:\\", nullptr},
        {"C:\\in\\a.txt", nullptr},
        {"C:\\in\\..\\sub\\a.txt", nullptr},
        {"L:\\a.txt", nullptr},
        {"D:\\", nullptr},
        {"", nullptr},
        {(root_ / "elsewhere/victim.txt").string(), "is a Linux path"},
        {"/some/where/x.zqj", "is a Linux path"},
        {"\\\\server\\share\\x.txt", "is a network path"},
        {"C:\\..\\elsewhere\\victim.txt", "climbs above the root of drive C:"},
        {"..\\..\\..\\victim.txt", "climbs above the root of drive C:"},
        {"C:\\out\\victim.txt", "leads out of drive C:"},
        {"C:\\OUT\\new.txt", "leads out of drive C:"},
        {"C:\\dangling.txt", "leads out of drive C:"},
        {"C:\\in\\..\\out\\victim.txt", "leads out of drive C:"},
        {"C:\\to-d\\x.txt", "leads out of drive C:"},
        {"C:\\loop1", "leads through links that do not end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::string> why = offTheDrives(c.path);
        if (!c.why) {
            EXPECT_EQ(why, std::nullopt);
            continue;
        }
        ASSERT_TRUE(why.has_value());
        EXPECT_EQ(why->substr(0, std::strlen(c.why)), c.why);
    }
}

}  // namespace
