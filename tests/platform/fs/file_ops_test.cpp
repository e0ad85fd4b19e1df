/*
 * Runs the file operations on Windows paths and compares the outcome with the real files under the
 * fixture's root_, where C: and D: are the folders c and d. Most tests create a file in one
 * spelling and reach it in another, because names are matched without regard to case. Failure is
 * told by the result: false, an empty optional, an empty list or a stream that is not open. The
 * free-space override and the temp folder are settings that last beyond one call, so the tests
 * that change them set them again at their end.
 */
#include "fs/file_ops.h"

#include <sys/stat.h>

#include <chrono>
#include <set>

#include "fs_fixture.h"

namespace {

using namespace plat::fs;
using std::chrono::system_clock;

TEST_F(FsTest, QuestionsAboutFilesAndFolders) {
    make("c/Папка/Файл.bin", "12345");
    EXPECT_TRUE(exists(W("C:\\папка")));
    EXPECT_TRUE(isDirectory(W("C:\\папка")));
    EXPECT_FALSE(isFile(W("C:\\папка")));
    EXPECT_TRUE(isFile(W("C:\\папка\\файл.BIN")));
    EXPECT_EQ(fileSize(W("C:\\папка\\файл.BIN")), 5u);
    // A folder exists but has neither a size nor content, so both questions answer an empty
    // optional, just as for a missing file.
    EXPECT_EQ(fileSize(W("C:\\папка")), std::nullopt);
    EXPECT_FALSE(exists("C:\\missing"));
    EXPECT_EQ(readFile("C:\\missing"), std::nullopt);
    EXPECT_EQ(readFile(W("C:\\папка")), std::nullopt);
}

TEST_F(FsTest, AFileIsReadWholeWhateverItsSize) {
    // The sizes cover the empty file, a single byte, a full 4096-byte block, one byte over 64 KiB,
    // and 3145733 bytes, which is 5 over 3 MiB, so that the last part read is a short one.
    for (const std::size_t size : {0u, 1u, 4096u, 65537u, (3u << 20) + 5}) {
        SCOPED_TRACE(size);
        std::string content(size, '\0');
        // k * 7 alone would repeat every 256 bytes. The added k / 251 shifts the pattern, so a
        // block that is read twice or misplaced shows: byte 0 is 0, while byte 256 is 1793 % 256 =
        // 1.
        for (std::size_t k = 0; k < size; ++k)
            content[k] = static_cast<char>((k * 7 + k / 251) % 256);
        make("c/sized.bin", content);
        const auto read = readFile("C:\\sized.bin");
        // Must be an ASSERT, as the next lines dereference the optional.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), size);
        // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of content.
        EXPECT_TRUE(*read == content);
    }
    // A FIFO is no file: it is refused at once, not waited on for a writer.
    ASSERT_EQ(::mkfifo((root_ / "c/pipe").c_str(), 0600), 0);
    EXPECT_EQ(readFile("C:\\pipe"), std::nullopt);
}

TEST_F(FsTest, LastWriteTimeIsReadAndSet) {
    make("c/t.txt");
    // A whole number of seconds, so the time comes back exactly even where the file system keeps
    // no fractions.
    const auto when = system_clock::time_point(std::chrono::seconds(1'000'000'000));
    ASSERT_TRUE(setLastWriteTime("C:\\T.TXT", when));
    EXPECT_EQ(lastWriteTime("c:\\t.txt"), when);
    EXPECT_EQ(lastWriteTime("C:\\none"), std::nullopt);
}

TEST_F(FsTest, ReadOnlyFilesAreNotChanged) {
    make("c/ro.txt", "old");
    make("c/other.txt", "other");
    ASSERT_TRUE(setReadOnly("C:\\RO.txt", true));
    EXPECT_TRUE(isReadOnly("C:\\ro.txt"));
    // On POSIX, removing a file or renaming over it depends on the permissions of the folder, not
    // of the file. The refusal must therefore come from a check of the file's own mark.
    EXPECT_FALSE(removeFile("C:\\ro.txt"));
    // The source is writable here; the read-only target is the reason for refusing.
    EXPECT_FALSE(renameFile("C:\\other.txt", "C:\\ro.txt"));
    EXPECT_FALSE(copyFile("C:\\other.txt", "C:\\ro.txt"));
    EXPECT_FALSE(resizeFile("C:\\ro.txt", 0));
    EXPECT_FALSE(openWrite("C:\\ro.txt").is_open());
    EXPECT_FALSE(openReadWrite("C:\\ro.txt").is_open());
    EXPECT_EQ(readFile("C:\\ro.txt"), "old");
    ASSERT_TRUE(setReadOnly("C:\\ro.txt", false));
    EXPECT_FALSE(isReadOnly("C:\\ro.txt"));
    EXPECT_TRUE(removeFile("C:\\ro.txt"));
}

TEST_F(FsTest, FoldersAreCreatedAndRemoved) {
    // Missing parents are created along with the last folder.
    EXPECT_TRUE(createDirectory(W("C:\\Один\\Два\\Три")));
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "c/Один/Два/Три"));
    EXPECT_TRUE(createDirectory(W("C:\\один\\ДВА")));  // exists already, in other case
    // The existing folder was found under its other spelling, so no second one may appear beside
    // it.
    EXPECT_FALSE(std::filesystem::exists(root_ / "c/один"));
    EXPECT_FALSE(removeDirectory(W("C:\\один")));  // not empty
    // A folder is not removed by the call for files, even when it is empty.
    EXPECT_FALSE(removeFile(W("C:\\один\\два\\три")));
    EXPECT_TRUE(removeDirectory(W("C:\\один\\два\\три")));
    EXPECT_FALSE(exists(W("C:\\Один\\Два\\Три")));
}

TEST_F(FsTest, RenameReplacesAnExistingFile) {
    make("c/a.txt", "A");
    make("c/B.TXT", "B");
    EXPECT_TRUE(renameFile("C:\\A.TXT", "C:\\b.txt"));
    EXPECT_FALSE(exists("C:\\a.txt"));
    // The content is that of the source, but the name on disk keeps the spelling of the file that
    // was replaced.
    EXPECT_EQ(slurp(root_ / "c/B.TXT"), "A");
    // The source was moved away above, so there is nothing to rename.
    EXPECT_FALSE(renameFile("C:\\a.txt", "C:\\c.txt"));
    EXPECT_TRUE(renameFile("C:\\b.txt", "D:\\moved.txt"));
    EXPECT_EQ(readFile("D:\\MOVED.TXT"), "A");
}

TEST_F(FsTest, CopyKeepsTimeAndReadOnly) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a".
    make("c/src.bin", std::string("a\0b", 3));
    const auto when = system_clock::time_point(std::chrono::seconds(1'200'000'000));
    ASSERT_TRUE(setLastWriteTime("C:\\src.bin", when));
    ASSERT_TRUE(setReadOnly("C:\\src.bin", true));
    ASSERT_TRUE(copyFile("C:\\SRC.BIN", W("D:\\копия.bin")));
    EXPECT_EQ(readFile(W("D:\\КОПИЯ.bin")), std::string("a\0b", 3));
    EXPECT_EQ(lastWriteTime(W("D:\\копия.bin")), when);
    EXPECT_TRUE(isReadOnly(W("D:\\копия.bin")));

    make("d/exists.bin", "keep");
    // With true as the third argument an existing target is kept and the copy fails; with false it
    // is replaced.
    EXPECT_FALSE(copyFile("C:\\src.bin", "D:\\exists.bin", true));
    EXPECT_EQ(readFile("D:\\exists.bin"), "keep");
    EXPECT_TRUE(copyFile("C:\\src.bin", "D:\\EXISTS.bin", false));
    EXPECT_EQ(readFile("D:\\exists.bin"), std::string("a\0b", 3));
    EXPECT_FALSE(copyFile("C:\\src.bin", "C:\\SRC.bin"));  // onto itself
    EXPECT_FALSE(copyFile("C:\\none.bin", "D:\\none.bin"));
}

TEST_F(FsTest, ResizeCutsAndExtends) {
    make("c/f.bin", "abcdef");
    EXPECT_TRUE(resizeFile("C:\\f.bin", 2));
    EXPECT_EQ(readFile("C:\\f.bin"), "ab");
    // The file was cut to 2 bytes, so growing it to 4 adds two zero bytes and does not bring back
    // "cd".
    EXPECT_TRUE(resizeFile("C:\\f.bin", 4));
    EXPECT_EQ(readFile("C:\\f.bin"), std::string("ab\0\0", 4));
}

TEST_F(FsTest, StreamsReadWriteAndUpdateInPlace) {
    {
        // Each writing stream lives in its own block, so that it is closed and its data written
        // out before the file is read.
        auto out = openWrite(W("C:\\Поток.dat"));
        ASSERT_TRUE(out.is_open());
        out << "one\r\n";
    }
    {
        auto out = openWrite(W("C:\\ПОТОК.DAT"), WriteMode::Append);
        out << "two";
    }
    EXPECT_EQ(slurp(root_ / "c/Поток.dat"), "one\r\ntwo");
    {
        auto io = openReadWrite(W("c:\\поток.dat"));
        ASSERT_TRUE(io.is_open());
        // Opening for update does not empty the file: the two bytes at offset 1 turn "one" into
        // "oNE" and the rest stays.
        io.seekp(1);
        io.write("NE", 2);
    }
    EXPECT_EQ(readFile(W("C:\\Поток.dat")), "oNE\r\ntwo");
    auto in = openRead(W("C:\\поток.DAT"));
    std::string first;
    std::getline(in, first);
    // The carriage return is still there, so the streams do not translate line ends.
    EXPECT_EQ(first, "oNE\r");
    EXPECT_FALSE(openRead("C:\\none").is_open());
    EXPECT_FALSE(openReadWrite("C:\\none").is_open());
    EXPECT_FALSE(openWrite("C:\\no\\folder\\x").is_open());
}

TEST_F(FsTest, ListingMatchesThePatternAndAnswersWindowsNames) {
    make("c/kat/Реле.zqj", "12");
    make("c/kat/ключ.ZQJ", "1");
    make("c/kat/other.txt");
    std::filesystem::create_directories(root_ / "c/kat/Sub.zqj");
    const auto entries = listDirectory("C:\\KAT", "*.zqj");
    // The pattern applies to folders as well, so Sub.zqj is listed next to the two files.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Sub.zqj");
    EXPECT_TRUE(entries[0].isDirectory);
    // The order ignores case. By character code the capital Р would come before the small к, and
    // these two entries would change places.
    EXPECT_EQ(entries[1].name, W("ключ.ZQJ"));
    EXPECT_EQ(entries[1].size, 1u);
    EXPECT_EQ(entries[2].name, W("Реле.zqj"));
    EXPECT_EQ(entries[2].size, 2u);
    EXPECT_FALSE(entries[2].isDirectory);
    // Without a pattern the three matches and other.txt are listed, with no entries for "." or
    // "..".
    EXPECT_EQ(listDirectory("C:\\kat").size(), 4u);
    EXPECT_TRUE(listDirectory("C:\\missing").empty());
}

TEST_F(FsTest, FreeSpaceComesFromTheVolumeOrTheOverride) {
    // Nothing on this path exists, yet the volume it would lie on can still answer.
    const auto real = freeSpace(W("C:\\нет\\такого\\файла"));
    ASSERT_TRUE(real.has_value());
    EXPECT_GT(*real, 0u);
    setFreeSpaceOverride(1234);
    EXPECT_EQ(freeSpace("C:\\x"), 1234u);
    // An empty optional lifts the override, so that later calls ask the volume again.
    setFreeSpaceOverride(std::nullopt);
    EXPECT_EQ(freeSpace("\\\\server\\share"), std::nullopt);
}

TEST_F(FsTest, WritableFolderProbeLeavesNothingBehind) {
    EXPECT_TRUE(isWritableFolder("C:\\"));
    // Whatever the probe does to find out, the folder must be as empty afterwards as before.
    EXPECT_TRUE(std::filesystem::is_empty(root_ / "c"));
    EXPECT_FALSE(isWritableFolder("C:\\missing"));
}

TEST_F(FsTest, UniqueTempFilesAreCreatedWithDistinctNames) {
    setTempFolder(W("C:\\Временные"));
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const std::string name = uniqueTempFile("frg", "mqh");
        // An empty name means failure, and the checks below need a real one.
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name.rfind(W("C:\\Временные\\frg"), 0), 0u) << name;
        // The file already exists, empty, when the name is returned, so the next call cannot be
        // given the same name.
        EXPECT_TRUE(isFile(name));
        EXPECT_EQ(fileSize(name), 0u);
        names.insert(name);
    }
    // A set drops repeats, so 20 entries prove that all the names differ.
    EXPECT_EQ(names.size(), 20u);
    EXPECT_TRUE(removeFile(*names.begin()));
    setTempFolder("C:\\TEMP");
}

}  // namespace
