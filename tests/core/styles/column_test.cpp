// TDataTablRaz: construction, the copy rule (definition only), equality; the column vector.
#include <climits>
#include <string>

#include "styles/data_tabl_raz.h"
#include "styles_fixture.h"
#include "support/array_as_vector.h"

namespace {

using orvw::TDataTablRaz;

TEST(TablRazColumn, EmptyColumnIsAllZero) {
    const TDataTablRaz c;
    EXPECT_EQ(c.nameText(), "");
    EXPECT_EQ(c.widthText(), "");
    EXPECT_EQ(c.headerType + c.autoWidth + c.textAlign + c.columnType, 0);
    EXPECT_TRUE(c.cells.empty());
}

TEST(TablRazColumn, TextsAreCutToTheirFields) {
    // The name field has 64 bytes and the width field 6, each with its last byte kept for the
    // zero: 80 characters are cut to 63, and "1234567" to "12345".
    const TDataTablRaz c(std::string(80, 'x'), "1234567", 1, 1, 2, 3);
    EXPECT_EQ(c.nameText(), std::string(63, 'x'));
    EXPECT_EQ(c.widthText(), "12345");
    EXPECT_EQ(c.name[63], 0);
    EXPECT_EQ(c.width[5], 0);
}

TEST(TablRazColumn, CopyCarriesTheDefinitionButNotTheCells) {
    TDataTablRaz source("src", "12.5", 5, 1, 2, 3);
    source.cells = {"s1", "s2", "s3"};
    TDataTablRaz target("dst", "1", 0, 0, 0, 0);
    // The cell counts differ, three against two, so a copy that touched the target's cells would
    // show by size as well as by content.
    target.cells = {"t1", "t2"};

    target = source;
    EXPECT_EQ(target.nameText(), "src");
    EXPECT_EQ(target.widthText(), "12.5");
    EXPECT_EQ(target.headerType, 5);
    EXPECT_EQ(target.autoWidth, 1);
    EXPECT_EQ(target.textAlign, 2);
    EXPECT_EQ(target.columnType, 3);
    // Assignment leaves the target with its own cells, while the copy constructor below starts
    // with none.
    EXPECT_EQ(target.cells, (std::vector<std::string>{"t1", "t2"}));

    const TDataTablRaz copy(source);
    EXPECT_TRUE(copy == source);
    EXPECT_TRUE(copy.cells.empty());
}

TEST(TablRazColumn, EqualityComparesTheDefinition) {
    const TDataTablRaz base("Name", "10", 1, 0, 2, 3);
    struct Case {
        const char* label;
        TDataTablRaz other;
        bool equal;
    };
    // The cells are set after the copy because copying does not carry them over.
    TDataTablRaz withCells = base;
    withCells.cells = {"a"};
    // Every case after the first changes exactly one field of the base, so a field missing from
    // the comparison is named by its label. Widths are compared as numbers, which makes "10" and
    // "10.00" equal; names are compared with their case.
    const Case cases[] = {
        {"width of the same number", {"Name", "10.00", 1, 0, 2, 3}, true},
        {"name case", {"name", "10", 1, 0, 2, 3}, false},
        {"width", {"Name", "10.5", 1, 0, 2, 3}, false},
        {"header type", {"Name", "10", 2, 0, 2, 3}, false},
        {"auto width", {"Name", "10", 1, 1, 2, 3}, false},
        {"alignment", {"Name", "10", 1, 0, 1, 3}, false},
        {"column type", {"Name", "10", 1, 0, 2, 4}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(base == c.other, c.equal) << c.label;
    // Makes sure the next check really compares a column that has cells with one that has none.
    ASSERT_FALSE(withCells.cells.empty());
    EXPECT_TRUE(base == withCells);
    // Text that is not a number measures 0 and so equals the empty width.
    EXPECT_TRUE((TDataTablRaz("n", "abc", 0, 0, 0, 0)) == (TDataTablRaz("n", "", 0, 0, 0, 0)));
}

TEST(TablRazColumnVector, InsertingAndRemovingKeepsTheCellsOfTheOthers) {
    orvw::TArrayAsVector<TDataTablRaz> v;
    for (const char* n : {"a", "b", "c"}) v.Add(TDataTablRaz(n, "1", 0, 0, 0, 0));
    // Cells are filled in place after Add, since Add stores a copy and a copy has no cells.
    for (int i = 0; i < v.GetItemsInContainer(); ++i)
        v[i].cells = {std::string(v[i].nameText()) + "1"};

    TDataTablRaz inserted("new", "2", 0, 0, 0, 0);
    inserted.cells = {"dropped"};
    v.AddAt(inserted, 1);
    ASSERT_EQ(v.GetItemsInContainer(), 4);
    EXPECT_EQ(v[1].nameText(), "new");
    EXPECT_TRUE(v[1].cells.empty());  // added by copy
    // The order is now a, new, b, c. The shifted elements keep their cells although a plain copy
    // would lose them, so the vector must move its elements some other way than by the copy
    // constructor.
    EXPECT_EQ(v[2].cells, std::vector<std::string>{"b1"});
    EXPECT_EQ(v[3].cells, std::vector<std::string>{"c1"});

    EXPECT_TRUE(v.Detach(0));
    // After the first Detach three elements are left, new, b and c, so index 3 lies one past the
    // end and is refused.
    EXPECT_FALSE(v.Detach(3));
    EXPECT_EQ(v[0].nameText(), "new");
    EXPECT_EQ(v[2].cells, std::vector<std::string>{"c1"});

    // Find uses the column's equality: "1.0" matches the stored "1", but "C" does not match "c"
    // and gives INT_MAX, the result for not found.
    EXPECT_EQ(v.Find(TDataTablRaz("c", "1.0", 0, 0, 0, 0)), 2);
    EXPECT_EQ(v.Find(TDataTablRaz("C", "1", 0, 0, 0, 0)), INT_MAX);
    v.Flush();
    EXPECT_TRUE(v.IsEmpty());
}

}  // namespace
