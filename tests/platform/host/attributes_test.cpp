// Attribute-type libraries and attributes on objects, as hot points use them.
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host_fixture.h"
#include "text/text.h"

namespace {

// Type 7 has to agree with `HotPointRecord` column by column: 4 + 4 + 3 * 255 = 773 bytes. Type 9
// is a single 4-byte column, which lets the tests pass a plain `int32_t` as its row.
const char* kLibrary =
    "# attribute types of the test\n"
    "mqa 1\n"
    "type 7 record Базовая точка обозначения\n"
    "column NOMER 4\n"
    "column TYPE 4\n"
    "column NAME 255\n"
    "column TEXT 255\n"
    "column TEXT2 255\n"
    "type 9 record Текст номера вывода\n"
    "column NOMER 4\n";

#pragma pack(push, 1)
// Holds one row of type 7 as raw bytes, with the fields in the order and widths of the library's
// columns. Without the packing the compiler would round the size up to 776 for the alignment of
// `int32_t`, and the row would no longer fit the type.
struct HotPointRecord {
    int32_t number;
    int32_t type;
    char name[255];
    char text[255];
    char text2[255];
};
#pragma pack(pop)
static_assert(sizeof(HotPointRecord) == 773);

// Returns the full path of the file. An earlier file of the same name is replaced, which lets one
// test write `broken.mqa` several times.
std::string writeFile(const std::string& name, const std::string& content) {
    // One folder per test: ctest runs the tests of this program side by side.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(ORVW_BINARY_DIR) / "test-files" / "host" /
                     (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

}  // namespace

class AttributeTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        lib = writeFile("orvw.mqa", kLibrary);
    }
    // Attaches a type 7 record under key 76 and returns the attribute's handle, or 0 on failure.
    // The 5 is the number of columns and must match the library. `name` with its terminator has to
    // fit 255 bytes; the other texts stay empty.
    uint32_t hotPoint(uint32_t point, int32_t number, const char* name) {
        HotPointRecord r{};
        r.number = number;
        r.type = 1;
        std::strcpy(r.name, name);
        return CreateAttr(point, 7, 76, 5, &r, sizeof r, lib.c_str());
    }
    std::string lib;
};

TEST_F(AttributeTest, LibraryListsItsTypes) {
    const uint32_t arr = lbOpenAttrLibrary(lib.c_str());
    ASSERT_NE(arr, 0u);
    ASSERT_EQ(GetArrayCount(arr), 2u);
    // An item is 136 bytes: the type's number at offset 0, its column count at 4 and its name in
    // Windows-1251 from 8 on.
    std::array<char, 136> item{};
    ASSERT_EQ(GetArrayItem(arr, 1, item.data(), 136), 136u);
    uint32_t number, columns;
    std::memcpy(&number, item.data(), 4);
    std::memcpy(&columns, item.data() + 4, 4);
    EXPECT_EQ(number, 9u);
    EXPECT_EQ(columns, 1u);
    EXPECT_EQ(std::string(item.data() + 8), plat::text::cp("Текст номера вывода"));
    // With two types in the library, index 2 is the first past the end and yields 0 bytes.
    EXPECT_EQ(GetArrayItem(arr, 2, item.data(), 136), 0u);
    EXPECT_EQ(DeleteArray(arr), 1u);
    EXPECT_EQ(ExistObj(arr), 0u);
}

TEST_F(AttributeTest, BrokenOrMissingLibraryIsNoLibrary) {
    // In order: no `mqa` header, a column before there is a type, type number 0, a kind that is
    // neither record nor table, and a column of width 0. Each one makes the whole library fail to
    // open.
    for (const char* content :
         {"type 7 record A\n", "mqa 1\ncolumn X 4\n", "mqa 1\ntype 0 record A\n",
          "mqa 1\ntype 3 list A\n", "mqa 1\ntype 3 record A\ncolumn X 0\n"}) {
        const std::string path = writeFile("broken.mqa", content);
        EXPECT_EQ(lbOpenAttrLibrary(path.c_str()), 0u) << content;
        EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
        // Resets the error so that the next broken file has to set it anew.
        ResultNULL();
    }
    EXPECT_EQ(lbOpenAttrLibrary("/nonexistent/orvw.mqa"), 0u);
}

TEST_F(AttributeTest, HotPointRecordRoundTrip) {
    const uint32_t p = PointObj(1, 2, 0);
    const uint32_t a = hotPoint(p, 3, "X1");
    ASSERT_NE(a, 0u);
    EXPECT_EQ(FindAttr(p, 7, 76), a);
    HotPointRecord back{};
    // On success the call returns the number of bytes in the row, not just 1.
    ASSERT_EQ(GetAttrRecord(a, 0, &back, sizeof back), 773u);
    EXPECT_EQ(back.number, 3);
    EXPECT_STREQ(back.name, "X1");
    int32_t number = 0;
    // The arguments after the handle are the row and the column; column 0 is the 4-byte number, so
    // 4 bytes come back.
    ASSERT_EQ(GetAttrColumn(a, 0, 0, &number, 4), 4u);
    EXPECT_EQ(number, 3);
    uint32_t rows = 0, cols = 0;
    GetAttrSize(a, &rows, &cols);
    EXPECT_EQ(rows, 1u);
    EXPECT_EQ(cols, 5u);
    // The dump writes this attribute in a form of its own, `hp` with the number, the type and the
    // three texts, where type 9 attributes appear as keys and hex rows.
    EXPECT_EQ(dump(), "point 1 2 s0 hp 3 1 \"X1\" \"\" \"\"\n");
}

TEST_F(AttributeTest, WrongTypeKeyOrSizeFails) {
    const uint32_t p = PointObj(0, 0, 0);
    HotPointRecord r{};
    // The library has types 7 and 9 only, so type 8 is not found. The next two calls name a real
    // type but give 4 columns instead of 5, and then 772 bytes instead of 773.
    EXPECT_EQ(CreateAttr(p, 8, 76, 5, &r, sizeof r, lib.c_str()), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    EXPECT_EQ(CreateAttr(p, 7, 76, 4, &r, sizeof r, lib.c_str()), 0u);
    EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE);
    EXPECT_EQ(CreateAttr(p, 7, 76, 5, &r, 772, lib.c_str()), 0u);
    EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE);
    ResultNULL();
    const uint32_t a = hotPoint(p, 1, "A");
    // The type and the key must both match: the right type under key 75 finds nothing, and neither
    // does the right key with type 9.
    EXPECT_EQ(FindAttr(p, 7, 75), 0u);
    EXPECT_EQ(FindAttr(p, 9, 76), 0u);
    // Reading is as strict as writing: a buffer shorter than the row is refused, not filled in
    // part. The same goes for column 2, which is 255 bytes wide and gets only 4.
    EXPECT_EQ(GetAttrRecord(a, 0, &r, 100), 0u);
    EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE);
    EXPECT_EQ(GetAttrColumn(a, 0, 2, &r, 4), 0u);
    EXPECT_EQ(ReturnResult(), LR_WRONG_SIZE);
}

TEST_F(AttributeTest, IterateAndDelete) {
    const uint32_t t = Text(0, 0, 0, 3.5, 1, 0, "1");
    const int32_t n = 2;
    // Both attributes have the same type and value and differ only in the key, so the iterator by
    // type meets both and `FindAttr` has to choose by key.
    const uint32_t a1 = CreateAttr(t, 9, 76, 1, &n, 4, lib.c_str());
    const uint32_t a2 = CreateAttr(t, 9, 1402, 1, &n, 4, lib.c_str());
    const uint32_t it = CreateAttrIterator(t, 9);
    // 'F' moves to the first attribute and 'N' to the next one; 0 marks the end.
    EXPECT_EQ(MoveIterator(it, 'F'), a1);
    EXPECT_EQ(MoveIterator(it, 'N'), a2);
    EXPECT_EQ(MoveIterator(it, 'N'), 0u);
    EXPECT_EQ(DeleteAttr(t, a1), 1u);
    EXPECT_EQ(FindAttr(t, 9, 76), 0u);
    // Type 0 accepts any type, so the key alone selects the attribute.
    EXPECT_EQ(FindAttr(t, 0, 1402), a2);
    // An attribute goes with its object.
    DeleteObj(t);
    EXPECT_EQ(ExistObj(a2), 0u);
}

TEST_F(AttributeTest, CopyCarriesAttributes) {
    const uint32_t p = PointObj(0, 0, 0);
    hotPoint(p, 4, "Q");
    const uint32_t c = CopyObj(p, 0, 0, 5, 5, 1, 0);
    ASSERT_NE(c, 0u);
    const uint32_t a = FindAttr(c, 7, 76);
    ASSERT_NE(a, 0u);
    // The copy has an attribute of its own under a new handle, not a reference to the attribute of
    // the original.
    EXPECT_NE(a, FindAttr(p, 7, 76));
    EXPECT_EQ(dumpOf(c), "point 5 5 s0 hp 4 1 \"Q\" \"\" \"\"\n");
}

TEST_F(AttributeTest, RecordsReadBackByteForByteWhereverTheirZerosLie) {
    // Starts from 773 zero bytes and lets `fill` set the few that matter, so each case shows only
    // where its non-zero bytes lie.
    auto record = [](auto fill) {
        std::array<std::uint8_t, 773> r{};
        fill(r);
        return r;
    };
    // Byte 0 belongs to the number, the name starts at byte 8, and byte 772 is the last of the
    // row. "A\0B" leaves a byte after the terminator that would be lost if the column were kept as
    // a C string.
    const struct {
        const char* name;
        std::array<std::uint8_t, 773> bytes;
    } cases[] = {
        {"all zeros", record([](auto&) {})},
        {"the number only", record([](auto& r) { r[0] = 3; })},
        {"a name with bytes after its end",
         record([](auto& r) { std::memcpy(r.data() + 8, "A\0B", 3); })},
        {"the last byte", record([](auto& r) { r[772] = 0x7f; })},
        {"no zero at all", record([](auto& r) { r.fill(0xff); })},
    };
    // The widths of the type 7 columns. Their running sum `at` is where each column starts in the
    // row: 0, 4, 8, 263 and 518.
    const std::size_t widths[] = {4, 4, 255, 255, 255};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t p = PointObj(0, 0, 0);
        const uint32_t a = CreateAttr(p, 7, 76, 5, c.bytes.data(), 773, lib.c_str());
        ASSERT_NE(a, 0u);
        std::array<std::uint8_t, 773> back;
        // The buffer is filled with 0xaa so that zeros which were not written back show up as a
        // difference.
        back.fill(0xaa);
        ASSERT_EQ(GetAttrRecord(a, 0, back.data(), 773), 773u);
        EXPECT_TRUE(back == c.bytes);
        std::size_t at = 0;
        for (uint32_t column = 0; column < 5; ++column) {
            std::vector<std::uint8_t> cell(widths[column], 0xaa);
            ASSERT_EQ(GetAttrColumn(a, 0, column, cell.data(), static_cast<uint32_t>(cell.size())),
                      widths[column]);
            EXPECT_TRUE(std::equal(cell.begin(), cell.end(), c.bytes.begin() + at)) << column;
            at += widths[column];
        }
        // The text is read from column 0, the 4-byte number, up to its first zero. The number 3
        // gives a text of one byte, and the case of all 0xff has no zero, so the text ends at the
        // column's width of 4. Eight bytes leave room for the terminator as well.
        char text[8];
        uint32_t length = 99;
        ASSERT_EQ(lbGetAttrText(a, 0, nullptr, &length, text, sizeof text), 1u);
        EXPECT_EQ(length, std::strlen(text));
        EXPECT_EQ(std::string(text),
                  std::string(reinterpret_cast<const char*>(c.bytes.data()),
                              strnlen(reinterpret_cast<const char*>(c.bytes.data()), 4)));
    }
}

TEST_F(AttributeTest, RowsOfATableReadBackWhicheverOfThemAreZeros) {
    const uint32_t t = Text(0, 0, 0, 3.5, 1, 0, "1");
    // Zero rows stand between and after the others, so a row dropped for being empty would change
    // the count or shift the ones behind it.
    const std::array<std::uint8_t, 4> rows[] = {
        {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 2}, {0, 0, 0, 0}};
    const uint32_t a = CreateAttr(t, 9, 76, 1, rows[0].data(), 4, lib.c_str());
    // `CreateAttr` has already written row 0, and `AddAttrRow` returns the row count after adding:
    // 2 for `k` = 1, up to 4 for `k` = 3.
    for (std::size_t k = 1; k < std::size(rows); ++k)
        EXPECT_EQ(AddAttrRow(a, rows[k].data(), 4), k + 1);
    for (uint32_t k = 0; k < std::size(rows); ++k) {
        std::array<std::uint8_t, 4> back;
        back.fill(0xaa);
        ASSERT_EQ(GetAttrRecord(a, k, back.data(), 4), 4u);
        EXPECT_EQ(back, rows[k]) << "row " << k;
    }
    EXPECT_EQ(dumpOf(t),
              "text 0 0 0 3.5 1 0 t0 \"1\"\n  attr 9 key 76 row 01000000 row 00000000 row "
              "00000002 row 00000000\n");
}

TEST_F(AttributeTest, AttributesOfOneTypeShareOneDescriptionOfTheirColumns) {
    // Returns the bare address, so the comparisons below ask whether two attributes hold the very
    // same description, not merely equal ones.
    auto layout = [](uint32_t a) { return plat::host::model().attribute(a)->sharedLayout().get(); };
    const uint32_t p1 = PointObj(0, 0, 0), p2 = PointObj(5, 0, 0);
    const uint32_t a1 = hotPoint(p1, 1, "A"), a2 = hotPoint(p2, 2, "B");
    const uint32_t copied = FindAttr(CopyObj(p1, 0, 0, 5, 5, 1, 0), 7, 76);
    const int32_t n = 2;
    const uint32_t other = CreateAttr(p1, 9, 76, 1, &n, 4, lib.c_str());
    ASSERT_TRUE(a1 && a2 && copied && other);
    EXPECT_EQ(layout(a1), layout(a2));
    EXPECT_EQ(layout(a1), layout(copied));
    // An attribute of another type must have a separate description, even on the same object and
    // under the same key.
    EXPECT_NE(layout(a1), layout(other));
    EXPECT_EQ(layout(a1)->columns.size(), 5u);
    EXPECT_EQ(layout(a1)->rowSize, 773u);
    EXPECT_EQ(layout(a1)->library, lib);
}

// An attribute keeps its keys and the kept bytes of its rows within itself while they are few and
// on the heap beyond; copies and moves of either kind hold the same keys and rows.
TEST_F(AttributeTest, KeysAndRowsReadBackWhereverTheAttributeKeepsThem) {
    using plat::host::Attribute;
    auto& m = plat::host::model();
    // Widths 3 and 6 make a row of 9 bytes, the size that `rowOf` builds and that the reads below
    // ask for.
    const plat::host::AttrColumn columns[] = {{"A", 3}, {"B", 6}};
    const auto layout = m.attrLayout(9, "lib", columns);
    // Sets only the two ends of the row: `rowOf(1, 0)` has zeros after its first byte, `rowOf(0,
    // 0)` is zeros throughout, and `rowOf(1, 2)` is non-zero up to its last byte.
    auto rowOf = [](std::uint8_t first, std::uint8_t last) {
        std::vector<std::uint8_t> r(9, 0);
        r[0] = first;
        r[8] = last;
        return r;
    };
    struct Case {
        const char* name;
        std::vector<std::uint32_t> keys;
        std::vector<std::vector<std::uint8_t>> rows;
    };
    // The cases go from no keys or no rows up to five keys, and 40 rows of 9 bytes, so that small
    // and large contents both pass through every copy and move below.
    const Case cases[] = {
        {"one key, no rows", {76}, {}},
        {"one key, a short row", {76}, {rowOf(1, 0)}},
        {"keys and rows past the room within",
         {1, 2, 3, 4, 5},
         {rowOf(1, 2), rowOf(0, 0), rowOf(3, 4), rowOf(5, 0)}},
        {"no keys, a row of zeros", {}, {rowOf(0, 0)}},
        {"many rows", {7, 8}, std::vector<std::vector<std::uint8_t>>(40, rowOf(9, 9))},
    };
    // A failed ASSERT in here leaves only this lambda, so the test carries on with the next check;
    // `how` names the step in the message.
    auto expectHolds = [&](const Attribute& a, const Case& c, const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(std::vector<std::uint32_t>(a.keys().begin(), a.keys().end()), c.keys);
        ASSERT_EQ(a.rowCount(), c.rows.size());
        for (std::size_t k = 0; k < c.rows.size(); ++k) EXPECT_EQ(a.row(k), c.rows[k]) << k;
        for (std::uint32_t key : c.keys) EXPECT_TRUE(a.hasKey(key));
        // No case uses 99 as a key, so it must be absent from each of them.
        EXPECT_FALSE(a.hasKey(99));
        EXPECT_EQ(a.sharedLayout(), layout);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attribute a(layout, c.keys);
        for (const auto& r : c.rows) a.addRow(r.data());
        expectHolds(a, c, "made");
        Attribute copied(a);
        expectHolds(copied, c, "copied");
        // The source is checked again after the copy, since copying must leave its keys and rows
        // as they were.
        expectHolds(a, c, "copied from");
        // The target starts with nine keys and a row of its own, so the assignment has to replace
        // existing contents, not add to them.
        Attribute assigned(layout, std::vector<std::uint32_t>(9, 1));
        assigned.addRow(rowOf(4, 4).data());
        assigned = a;
        expectHolds(assigned, c, "assigned");
        Attribute moved(std::move(copied));
        expectHolds(moved, c, "moved");
        Attribute moveAssigned(layout, std::vector<std::uint32_t>{});
        // `copied` and `moved` are not read again once they have been moved from; only the
        // receiving object is checked.
        moveAssigned = std::move(moved);
        expectHolds(moveAssigned, c, "move-assigned");
        // Self-assignment must not drop the contents before copying them.
        moveAssigned = moveAssigned;
        expectHolds(moveAssigned, c, "assigned to itself");
        // An attribute attached to a point reads back through the host's calls alike.
        const uint32_t p = PointObj(0, 0, 0);
        // A copy is handed over, so the local `a` stays independent of the attribute that the
        // document now holds.
        const uint32_t entry = m.addAttribute(p, Attribute(a));
        ASSERT_NE(m.attribute(entry), nullptr);
        expectHolds(*m.attribute(entry), c, "attached");
        for (std::uint32_t k = 0; k < c.rows.size(); ++k) {
            std::vector<std::uint8_t> back(9, 0xaa);
            ASSERT_EQ(GetAttrRecord(entry, k, back.data(), 9), 9u);
            EXPECT_EQ(back, c.rows[k]);
        }
    }
}

// Attributes are part of the document's state kept before an edit: a deleted one comes back with
// its rows, one made since goes, and rows added since go.
TEST_F(AttributeTest, RestoredDocumentHasTheAttributesItHadWhenItWasKept) {
    const uint32_t p = PointObj(0, 0, 0), q = PointObj(5, 0, 0);
    const uint32_t kept = hotPoint(p, 3, "K");
    const int32_t n = 7, more = 8;
    const uint32_t table = CreateAttr(q, 9, 1402, 1, &n, 4, lib.c_str());
    // Taken before the state is kept and before any edit, as the text that the restored document
    // has to reproduce.
    const std::string before = dumpOf(p) + dumpOf(q);
    // `lbPrepareEdit` has to come before the changes: the handle read on the next line stands for
    // the document as it is at this point.
    ASSERT_NE(lbPrepareEdit(0, 1), 0u);
    const uint32_t state = lbGetEditState();
    ASSERT_EQ(DeleteAttr(p, kept), 1u);
    ASSERT_EQ(AddAttrRow(table, &more, 4), 2u);
    const uint32_t made = CreateAttr(p, 9, 76, 1, &n, 4, lib.c_str());
    ASSERT_NE(made, 0u);
    ASSERT_NE(lbRestoreEditState(state), 0u);
    EXPECT_EQ(dumpOf(p) + dumpOf(q), before);
    // The deleted attribute returns under its old handle, so handles held from before the edit can
    // be used again.
    EXPECT_EQ(FindAttr(p, 7, 76), kept);
    EXPECT_EQ(ExistObj(made), 0u);
    HotPointRecord r{};
    ASSERT_EQ(GetAttrRecord(kept, 0, &r, sizeof r), sizeof r);
    EXPECT_EQ(r.number, 3);
    EXPECT_STREQ(r.name, "K");
    uint32_t rows = 0, columns = 0;
    ASSERT_EQ(GetAttrSize(table, &rows, &columns), 1u);
    // The second row was added after the state was kept, so only the first is left.
    EXPECT_EQ(rows, 1u);
    // Restoring twice gives the same again.
    ASSERT_NE(lbRestoreEditState(state), 0u);
    EXPECT_EQ(dumpOf(p) + dumpOf(q), before);
}

// An object's attributes are found in the order they were attached, whichever of them were
// deleted since (the first, one between, the last) and however many were attached after; a copy
// and a document put back from its kept state have them in the same order.
TEST_F(AttributeTest, AttributesKeepTheirOrderThroughDeletionsCopiesAndRestoring) {
    const uint32_t t = Text(0, 0, 0, 3.5, 1, 0, "1");
    // All of these share type 9 and key 76; the number in the row is the only thing that tells
    // them apart in the lists below.
    auto attach = [&](int32_t n) { return CreateAttr(t, 9, 76, 1, &n, 4, lib.c_str()); };
    auto numbersOf = [&](uint32_t object) {
        std::vector<int32_t> out;
        // Type 0 takes in attributes of every type, so this lists all that the object has.
        const uint32_t it = CreateAttrIterator(object, 0);
        for (uint32_t a = MoveIterator(it, 'F'); a != 0; a = MoveIterator(it, 'N')) {
            int32_t n = 0;
            EXPECT_EQ(GetAttrRecord(a, 0, &n, 4), 4u);
            out.push_back(n);
        }
        DeleteIterator(it);
        return out;
    };
    // The index is one less than the number: `a[0]` holds 1, `a[3]` holds 4 and `a[5]` holds 6.
    std::vector<uint32_t> a;
    for (int32_t n = 1; n <= 6; ++n) a.push_back(attach(n));
    ASSERT_EQ(numbersOf(t), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(DeleteAttr(t, a[0]), 1u);  // the first
    EXPECT_EQ(numbersOf(t), (std::vector<int32_t>{2, 3, 4, 5, 6}));
    ASSERT_EQ(DeleteAttr(t, a[3]), 1u);  // one between
    EXPECT_EQ(numbersOf(t), (std::vector<int32_t>{2, 3, 5, 6}));
    ASSERT_EQ(DeleteAttr(t, a[5]), 1u);  // the last
    EXPECT_EQ(numbersOf(t), (std::vector<int32_t>{2, 3, 5}));
    attach(7);
    EXPECT_EQ(numbersOf(t), (std::vector<int32_t>{2, 3, 5, 7}));
    EXPECT_EQ(DeleteAttr(t, a[0]), 0u);  // gone already
    // Several attributes match, and the earliest one left is returned: `a[1]`, now that `a[0]` is
    // gone.
    EXPECT_EQ(FindAttr(t, 9, 76), a[1]);

    const uint32_t copy = CopyObj(t, 0, 0, 1, 1, 1, 0);
    EXPECT_EQ(numbersOf(copy), (std::vector<int32_t>{2, 3, 5, 7}));
    ASSERT_NE(lbPrepareEdit(0, 1), 0u);
    const uint32_t state = lbGetEditState();
    // Takes out 2 and 5 and adds 8 after the state was kept; restoring has to put both back in
    // their old places, not at the end, and drop the 8.
    ASSERT_EQ(DeleteAttr(t, a[1]), 1u);
    ASSERT_EQ(DeleteAttr(t, a[4]), 1u);
    attach(8);
    EXPECT_EQ(numbersOf(t), (std::vector<int32_t>{3, 7, 8}));
    ASSERT_NE(lbRestoreEditState(state), 0u);
    EXPECT_EQ(numbersOf(t), (std::vector<int32_t>{2, 3, 5, 7}));
    // A new attribute must go behind the restored 7, which shows that the end of the order was
    // restored too. The copy made earlier is a separate object and keeps its four.
    attach(9);
    EXPECT_EQ(numbersOf(t), (std::vector<int32_t>{2, 3, 5, 7, 9}));
    EXPECT_EQ(numbersOf(copy), (std::vector<int32_t>{2, 3, 5, 7}));
    // Deleting them one by one from the first leaves none, and the object takes new ones.
    const uint32_t it = CreateAttrIterator(t, 0);
    // The handles are collected first and deleted afterwards, so the iterator is not moved on from
    // an attribute that no longer exists.
    std::vector<uint32_t> all;
    for (uint32_t r = MoveIterator(it, 'F'); r != 0; r = MoveIterator(it, 'N')) all.push_back(r);
    for (uint32_t r : all) EXPECT_EQ(DeleteAttr(t, r), 1u);
    EXPECT_TRUE(numbersOf(t).empty());
    attach(10);
    EXPECT_EQ(numbersOf(t), (std::vector<int32_t>{10}));
}
