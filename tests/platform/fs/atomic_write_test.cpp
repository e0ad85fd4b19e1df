/*
 * Checks that a file is replaced as a whole or not at all, whether it is written in one call or in
 * pieces that are then committed. Windows paths are given to the functions, and the results are
 * also looked up directly under the fixture's root_, where drive C: is the folder c. Faults are
 * armed before the write they are to hit, either by a number of bytes or by the number of the
 * write. After a failure the tests look for the old content and count the folder's entries, since
 * a leftover temporary file would raise the count.
 */
#include "fs/atomic_write.h"

#include <string>

#include "fs_fixture.h"

namespace {

using namespace plat::fs;

TEST_F(FsTest, AtomicWriteCreatesAndReplaces) {
    EXPECT_TRUE(writeFileAtomic(W("C:\\Реестр.txt"), "first"));
    EXPECT_EQ(slurp(root_ / "c/Реестр.txt"), "first");
    // The path differs from the first only in case, so it must hit the same file. The name on disk
    // keeps its first spelling, which is why the next line still reads the old name.
    EXPECT_TRUE(writeFileAtomic(W("C:\\РЕЕСТР.TXT"), "second, longer"));
    EXPECT_EQ(slurp(root_ / "c/Реестр.txt"), "second, longer");
    EXPECT_EQ(listDirectory("C:\\").size(), 1u);  // no temporary file left
}

TEST_F(FsTest, AtomicWriteKeepsTheFileMode) {
    const auto file = make("c/mode.txt", "old");
    // Mode 0640. A replacement that is a newly created file would otherwise get its mode from the
    // process defaults, so the old mode has to be carried over.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_TRUE(writeFileAtomic("C:\\mode.txt", "new"));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST_F(FsTest, FailedAtomicWriteLeavesTheOldContent) {
    make("c/data.bin", "old content");
    // Only 3 of the 23 bytes go in, so the write breaks off in the middle.
    failNextAtomicWriteAfter(3);
    EXPECT_FALSE(writeFileAtomic("C:\\data.bin", "new content that is cut"));
    EXPECT_EQ(readFile("C:\\data.bin"), "old content");
    EXPECT_EQ(listDirectory("C:\\").size(), 1u);
    // The fault was for one write only.
    EXPECT_TRUE(writeFileAtomic("C:\\data.bin", "new"));
    EXPECT_EQ(readFile("C:\\data.bin"), "new");
}

TEST_F(FsTest, FailedAtomicWriteCreatesNothing) {
    // With a limit of 0 the write fails before its first byte, and neither the target nor a
    // temporary file may remain.
    failNextAtomicWriteAfter(0);
    EXPECT_FALSE(writeFileAtomic("C:\\fresh.bin", "abc"));
    EXPECT_FALSE(exists("C:\\fresh.bin"));
    EXPECT_TRUE(std::filesystem::is_empty(root_ / "c"));
}

TEST_F(FsTest, AtomicWriteRefusesWhatItMustNotReplace) {
    make("c/ro.bin", "old");
    ASSERT_TRUE(setReadOnly("C:\\ro.bin", true));
    EXPECT_FALSE(writeFileAtomic("C:\\ro.bin", "new"));
    EXPECT_EQ(readFile("C:\\ro.bin"), "old");
    std::filesystem::create_directories(root_ / "c/folder");
    // A folder is not replaced by a file, and missing parent folders are not created for the
    // target.
    EXPECT_FALSE(writeFileAtomic("C:\\folder", "x"));
    EXPECT_FALSE(writeFileAtomic("C:\\no\\such\\folder\\x", "x"));
}

// The write that a fault run fails is named in UTF-8 whichever form its caller gave: the
// libraries' Windows paths and native paths in Windows-1251 are converted, the host's own
// native paths are kept.
TEST_F(FsTest, TheFailedWriteIsNamedInUtf8) {
    const auto native = (root_ / "Чертёж.lim").string();
    const struct {
        std::string given;
        std::string named;
    } cases[] = {
        {W("C:\\Каталоги\\Реле.zqj"), "C:\\Каталоги\\Реле.zqj"},
        {native, native},
        {W(native), native},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        EXPECT_EQ(utf8Path(c.given), c.named);
        // The fault is used up by one write, so each case arms it again.
        failWriteNumber(1);
        EXPECT_FALSE(writeFileAtomic(c.given, "x"));
        // The test makes no folder for the first path, so a false result alone could have another
        // cause. This shows that the armed fault was what stopped the write.
        EXPECT_TRUE(writeFaultReached());
        EXPECT_EQ(failedWritePath(), c.named);
    }
}

TEST_F(FsTest, AFileWrittenInPiecesReplacesTheOldOneOnlyWhenCommitted) {
    make("c/pieces.txt", "old");
    {
        AtomicFile file("C:\\pieces.txt");
        EXPECT_TRUE(file.write("new "));
        // An empty piece counts as written and adds nothing.
        EXPECT_TRUE(file.write(""));
        EXPECT_TRUE(file.write("content"));
        EXPECT_EQ(readFile("C:\\pieces.txt"), "old");
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(readFile("C:\\pieces.txt"), "new content");
    {
        // Leaving the block destroys the file without a commit, which must drop its pieces and its
        // temporary file. The checks have to stand after the block.
        AtomicFile file("C:\\pieces.txt");
        EXPECT_TRUE(file.write("given up"));
    }
    EXPECT_EQ(readFile("C:\\pieces.txt"), "new content");
    EXPECT_EQ(listDirectory("C:\\").size(), 1u);
}

TEST_F(FsTest, APieceBeyondAFullDiskFailsTheWholeFile) {
    make("c/pieces.txt", "old");
    // The limit counts across pieces. With 5, "abc" takes 3 bytes and leaves 2 for the 4 of
    // "defg", so one piece is written. With 100 both go in, yet the commit still has to fail.
    const struct {
        const char* what;
        std::size_t limit;  // bytes that go in before the disk is full
        int piecesWritten;  // pieces that go in whole
    } cases[] = {{"within the first piece", 2, 0},
                 {"at the end of the first piece", 3, 1},
                 {"within the second piece", 5, 1},
                 {"beyond every piece", 100, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        failNextAtomicWriteAfter(c.limit);
        AtomicFile file("C:\\pieces.txt");
        int written = 0;
        for (const char* piece : {"abc", "defg"}) written += file.write(piece) ? 1 : 0;
        EXPECT_EQ(written, c.piecesWritten);
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(readFile("C:\\pieces.txt"), "old");
        // The file object is still alive here, so the failed commit itself must have removed the
        // temporary file.
        EXPECT_EQ(listDirectory("C:\\").size(), 1u);
    }
    // A counted write fails as well, even one given nothing.
    for (const char* piece : {"abcdef", ""}) {
        failWriteNumber(1);
        AtomicFile file("C:\\pieces.txt");
        // The result is not looked at, because the commit has to report the failure whatever the
        // piece answered.
        file.write(piece);
        EXPECT_FALSE(file.commit()) << piece;
        EXPECT_TRUE(writeFaultReached());
        EXPECT_EQ(readFile("C:\\pieces.txt"), "old");
    }
    // Writes are counted from 1, so 0 picks none and no fault is left armed for later tests.
    failWriteNumber(0);
}

}  // namespace
