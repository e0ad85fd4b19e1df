// Loading a connector-table style with its column records.
#include <cstring>

#include "styles/stil_library.h"
#include "styles_fixture.h"

namespace {

// The tests write a library of style and column records, load the table style "T" through load()
// and check the returned record together with the shared columns container. A usable style gives
// its own columns. When the stored count disagrees with the columns found, or the style cannot be
// read, expectSystemTable() checks the fallback, which has the system style's name and a single
// column.
class TableStyleTest : public StylesTest {
  protected:
    orvw::StilData tableStyle(const std::string& name, std::uint32_t columnCount) {
        orvw::StilData r = makeStil(1, name, "table " + name);
        r.tablRazem.columnCount = columnCount;
        std::strcpy(r.tablRazem.rowHeight, "7.00");
        return r;
    }
    orvw::StilData load(const std::string& name) {
        // A leftover column goes in before the load. If loading added to the container instead of
        // replacing its contents, the counts in the tests would come out too high, for example 4
        // instead of 3.
        columns.Add(orvw::TDataTablRaz("left over", "1", 0, 0, 0, 0));
        orvw::StilData rec = makeStil(1, name);
        orvw::LoadStilTablRazem(&rec, &columns);
        return rec;
    }
    void expectSystemTable(const orvw::StilData& rec) {
        EXPECT_EQ(std::string(rec.name), systemName());
        EXPECT_EQ(rec.tablRazem.columnCount, 1u);
        // ASSERT leaves only this helper, so the calling test goes on. It keeps columns[0] from
        // being read when the container is empty.
        ASSERT_EQ(columns.GetItemsInContainer(), 1);
        EXPECT_EQ(columns[0].nameText(), cp("Конт."));
    }
    orvw::TablRazColumns columns;
};

// The first column stands before its style, and a style of number 2 that shares the name "T"
// stands between the columns. Neither may end the search or upset the order.
TEST_F(TableStyleTest, ColumnsAreCollectedByNameInFileOrder) {
    // The column records need not follow their style; another style's columns are not taken.
    writeLibrary(fileOf(makeColumn("T", "first", "12.5", 3, 0, 2, 1), tableStyle("T", 3),
                        makeColumn("U", "foreign", "1", 0, 0, 0, 0), makeStil(2, "T"),
                        makeColumn("T", "second", "", 0, 1, 1, 0),
                        makeColumn("T", "third", "8", 22, 0, 3, 4)));
    const orvw::StilData rec = load("T");
    EXPECT_EQ(std::string(rec.comment), "table T");
    EXPECT_EQ(std::string(rec.tablRazem.rowHeight), "7.00");
    ASSERT_EQ(columns.GetItemsInContainer(), 3);
    const orvw::TDataTablRaz want[] = {
        {"first", "12.5", 3, 0, 2, 1}, {"second", "", 0, 1, 1, 0}, {"third", "8", 22, 0, 3, 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(columns[i] == want[i]) << i;
        EXPECT_EQ(columns[i].widthText(), want[i].widthText()) << i;
    }
    EXPECT_TRUE(messages().empty());
}

// No record follows the last column, so the count of 2 is reached only if the end of the file does
// not drop it.
TEST_F(TableStyleTest, LastColumnAtTheEndOfTheFileCounts) {
    writeLibrary(fileOf(tableStyle("T", 2), makeColumn("T", "a", "5", 0, 0, 0, 0),
                        makeColumn("T", "b", "5", 0, 0, 0, 0)));
    load("T");
    EXPECT_EQ(columns.GetItemsInContainer(), 2);
    EXPECT_TRUE(messages().empty());
}

TEST_F(TableStyleTest, ColumnCountMismatchGivesTheSystemTable) {
    // The file has two columns, so a stored count of 1 is too low and 3 is too high.
    for (std::uint32_t stored : {1u, 3u}) {
        SCOPED_TRACE(stored);
        // Without this, the message of the first pass would still be there and the size check of
        // the second would see two.
        messages().clear();
        writeLibrary(fileOf(tableStyle("T", stored), makeColumn("T", "a", "5", 0, 0, 0, 0),
                            makeColumn("T", "b", "5", 0, 0, 0, 0)));
        expectSystemTable(load("T"));
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, cp("Ошибка чтения данных колонок стиля таблицы разъема!\n"
                                         "Инициализируется системный стиль."));
        EXPECT_EQ(messages()[0].kind, 1);
    }
}

TEST_F(TableStyleTest, ColumnTextsWithoutZeroStayWithinTheirFields) {
    // Both texts fill their fields with no closing zero. 64 letters come back as 63 and "123456"
    // as "12345", the last place giving way to the terminator.
    orvw::StilColumnRecord c = makeColumn("T", std::string(64, 'n'), "123456", 0, 0, 0, 0);
    c.headerType = 9;  // the byte right after the width text
    writeLibrary(fileOf(tableStyle("T", 1), c));
    load("T");
    ASSERT_EQ(columns.GetItemsInContainer(), 1);
    EXPECT_EQ(columns[0].nameText(), std::string(63, 'n'));
    EXPECT_EQ(columns[0].widthText(), "12345");
    EXPECT_EQ(columns[0].headerType, 9);
}

TEST_F(TableStyleTest, UnreadableStyleGivesTheSystemTable) {
    expectSystemTable(load("T"));  // no file
    // The extra byte belongs to no record, which is what damages the file.
    writeLibrary(fileOf(tableStyle("T", 0)) + "x");
    expectSystemTable(load("T"));  // damaged file
    writeLibrary(fileOf(makeStil(2, "T")));
    expectSystemTable(load("T"));  // no table style of that name
}

}  // namespace
