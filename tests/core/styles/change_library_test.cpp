// Appending, deleting and replacing styles in orvw.los; a failed change leaves the file whole.
#include <cstring>

#include "fs/fs.h"
#include "styles/stil_library.h"
#include "styles_fixture.h"

namespace {

// Tests compare the whole library as bytes, so a record that is moved, altered or lost shows up
// even when the function under test returns the expected value.
class ChangeLibraryTest : public StylesTest {
  protected:
    // The two columns differ in each field: an automatic width with header type 0, then a fixed
    // width with empty width text and header type 4. A field that is swapped or dropped on the way
    // to the file therefore shows when they are read back.
    orvw::TablRazColumns twoColumns() {
        orvw::TablRazColumns c;
        c.Add(orvw::TDataTablRaz(cp("Конт."), "10.00", 0, 1, 1, 1));
        c.Add(orvw::TDataTablRaz("Wire", "", 4, 0, 2, 2));
        return c;
    }
    // The size is asserted first because the next two lines index element 0. Messages pile up in
    // the fake, so a test that expects a second message must clear the list before the second
    // call.
    void expectOneMessage(const char* utf8) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, cp(utf8));
        EXPECT_EQ(messages()[0].kind, 0);
    }
    // A library of several kinds and names, with a table style "T" and its columns, an unknown
    // kind and a style of kind 2 that shares the table's name.
    std::string mixedLibrary() {
        // Record indexes, used by DeleteCase::kept: 0 style A of kind 0, 1 table T, 2 column c1, 3
        // logic T, 4 column c2, 5 the kind 9 record, 6 style A of kind 2, 7 the column of A. The
        // logic style stands between the two columns of T, so code that expects columns to follow
        // their table directly would fail.
        orvw::StilData t = makeStil(1, "T", "table");
        t.tablRazem.columnCount = 2;
        return fileOf(makeStil(0, "A", "a0"), t, makeColumn("T", "c1", "5", 0, 0, 0, 0),
                      makeStil(2, "T", "logic T"), makeColumn("T", "c2", "5", 0, 0, 0, 0),
                      makeStil(9, "T", "unknown"), makeStil(2, "A", "a2"),
                      makeColumn("A", "not a table column of T", "1", 0, 0, 0, 0));
    }
};

TEST_F(ChangeLibraryTest, FirstAppendCreatesTheFile) {
    const orvw::StilData rec = makeStil(4, "P", "pos");
    EXPECT_TRUE(orvw::AppendStilToLib(&rec, nullptr));
    EXPECT_EQ(readLibrary(), fileOf(rec));
    // Just the kind and name are given here; the comment "pos" can reach this record from the file
    // alone, which makes the byte comparison below meaningful.
    orvw::StilData back = makeStil(4, "P");
    orvw::LoadStilPozOboz(&back);
    EXPECT_EQ(bytesOf(&back), bytesOf(&rec));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ChangeLibraryTest, AppendKeepsWhatIsThereAndAddsAtTheEnd) {
    const std::string before = mixedLibrary();
    writeLibrary(before);
    const orvw::StilData rec = makeStil(0, "A", "second A");  // a duplicate name
    EXPECT_TRUE(orvw::AppendStilToLib(&rec, nullptr));
    // A name that is already stored is not refused and replaces nothing: the new record goes
    // behind the old bytes, which stay as they were.
    EXPECT_EQ(readLibrary(), before + bytesOf(&rec));
}

TEST_F(ChangeLibraryTest, TableStyleIsAppendedWithItsColumnsAndReadsBack) {
    orvw::StilData rec = makeStil(1, "T2", "table");
    rec.tablRazem.columnCount = 5;  // not what the columns say: the file must stay readable
    const orvw::TablRazColumns columns = twoColumns();
    EXPECT_TRUE(orvw::AppendStilToLib(&rec, &columns));

    const auto records = recordsOf(readLibrary());
    // One style record plus one record for each of the two columns, in that order, so index 2
    // below is "Wire".
    ASSERT_EQ(records.size(), 3u);
    orvw::StilColumnRecord c;
    // The bytes are copied into a real record because a string's buffer is not a StilColumnRecord
    // and need not be aligned as one.
    std::memcpy(&c, records[2].data(), sizeof c);
    EXPECT_EQ(c.kind, 100u);
    EXPECT_EQ(std::string(c.name), "T2");
    EXPECT_EQ(std::string(c.columnName), "Wire");
    EXPECT_EQ(c.headerType, 4);
    EXPECT_EQ(c.textAlign, 2);
    EXPECT_EQ(c.columnType, 2);
    // Everything but the column fields is zero.
    for (std::size_t i = 36; i < 292; ++i) ASSERT_EQ(records[2][i], 0) << i;
    // The gap between the two loops, bytes 292 to 365, holds the column fields. The first loop
    // covers 36 to 291, where a style record keeps its comment.
    for (std::size_t i = 366; i < 1652; ++i) ASSERT_EQ(records[2][i], 0) << i;

    orvw::StilData back = makeStil(1, "T2");
    orvw::TablRazColumns loaded;
    orvw::LoadStilTablRazem(&back, &loaded);
    // The 5 set above must not come back: the count has to match the two column records that were
    // stored.
    EXPECT_EQ(back.tablRazem.columnCount, 2u);
    ASSERT_EQ(loaded.GetItemsInContainer(), 2);
    EXPECT_TRUE(loaded[0] == columns[0]);
    EXPECT_TRUE(loaded[1] == columns[1]);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ChangeLibraryTest, FailedAppendLeavesTheFileAsItWas) {
    const std::string before = mixedLibrary();
    writeLibrary(before);
    const orvw::StilData rec = makeStil(0, "new");
    // The write is made to break off after 100 bytes, inside the first record.
    plat::fs::failNextAtomicWriteAfter(100);
    EXPECT_FALSE(orvw::AppendStilToLib(&rec, nullptr));
    expectOneMessage("ОШИБКА ЗАПИСИ ФАЙЛА БИБЛИОТЕКИ СТИЛЕЙ!");
    EXPECT_EQ(readLibrary(), before);

    // The second half fails for another reason, a read-only file, and needs an empty list because
    // expectOneMessage demands exactly one entry.
    messages().clear();
    ASSERT_TRUE(plat::fs::setReadOnly(libraryPath(), true));
    EXPECT_FALSE(orvw::AppendStilToLib(&rec, nullptr));
    expectOneMessage("ОШИБКА ЗАПИСИ ФАЙЛА БИБЛИОТЕКИ СТИЛЕЙ!");
    ASSERT_TRUE(plat::fs::setReadOnly(libraryPath(), false));
    EXPECT_EQ(readLibrary(), before);
}

struct DeleteCase {
    const char* label;
    std::uint32_t kind;
    const char* name;
    std::vector<int> kept;  // indexes of the records of mixedLibrary() that stay
};

TEST_F(ChangeLibraryTest, DeleteLeavesExactlyTheOtherRecordsInOrder) {
    // Deleting table T takes records 1, 2 and 4 but leaves 3, which has the same name under kind
    // 2, and 7, a column that names A. Kind 100 with name A removes record 7 alone. A style that
    // is not found still counts as success and leaves all eight records.
    const DeleteCase cases[] = {
        {"table style with its columns", 1, "T", {0, 3, 5, 6, 7}},
        {"logic style named like the table", 2, "T", {0, 1, 2, 4, 5, 6, 7}},
        {"kind 0 only", 0, "A", {1, 2, 3, 4, 5, 6, 7}},
        {"unknown kind", 9, "T", {0, 1, 2, 3, 4, 6, 7}},
        {"column records are not a style", 100, "A", {0, 1, 2, 3, 4, 5, 6}},
        {"no such style", 3, "T", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto all = recordsOf(mixedLibrary());
        // Each case starts from the full library again, since the previous one has changed the
        // file.
        writeLibrary(mixedLibrary());
        EXPECT_TRUE(orvw::DeleteStilFromLib(c.kind, c.name));
        std::string want;
        for (int i : c.kept) want += all[static_cast<std::size_t>(i)];
        EXPECT_EQ(readLibrary(), want);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(ChangeLibraryTest, DeleteDropsAShortTail) {
    writeLibrary(fileOf(makeStil(0, "A"), makeStil(0, "B")) + "tail");
    EXPECT_TRUE(orvw::DeleteStilFromLib(0, "A"));
    // The file held 2 * 1652 + 4 bytes. The delete writes back whole records, so the four stray
    // bytes go together with A and exactly 1652 remain.
    EXPECT_EQ(readLibrary(), fileOf(makeStil(0, "B")));
}

TEST_F(ChangeLibraryTest, DeleteWithoutAFileIsReported) {
    EXPECT_FALSE(orvw::DeleteStilFromLib(0, "A"));
    expectOneMessage("НЕТ ФАЙЛА БИБЛИОТЕКИ СТИЛЕЙ!");
    // A failed delete must not leave a new, empty library behind.
    EXPECT_FALSE(libraryExists());
}

TEST_F(ChangeLibraryTest, FailedDeleteLeavesTheOldFileWhole) {
    const std::string before = mixedLibrary();
    writeLibrary(before);
    // The new file breaks off after one record, as on a full disk.
    plat::fs::failNextAtomicWriteAfter(1652);
    // Without table T and its columns five records would remain, 8260 bytes, so the limit of 1652
    // is reached in the middle of the write.
    EXPECT_FALSE(orvw::DeleteStilFromLib(1, "T"));
    expectOneMessage("ОШИБКА УДАЛЕНИЯ СТИЛЯ ОБОЗНАЧЕНИЙ!");
    EXPECT_EQ(readLibrary(), before);
    // Nothing is left beside it.
    const auto files = plat::fs::listDirectory(orvw::fake::services().sysFolder);
    // The one file is orvw.los itself, so no partly written copy stays in the folder.
    EXPECT_EQ(files.size(), 1u);
}

}  // namespace
