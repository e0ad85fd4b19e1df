// Table attributes from a creation record: writing, finding them by two keys, reading their
// texts, deleting them by a column name.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

// A 255-byte row holding `text`, in the recorder's hex.
std::string hexRow(const std::string& text) {
    // Each byte becomes two digits, high half first, and zeros fill the row up to 510 digits:
    // "DD1" gives 444431 and 504 zeros. The text must not exceed 255 bytes, because the
    // subtraction below is unsigned.
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out + std::string((255 - text.size()) * 2, '0');
}

// The refusal cases depend on these shapes: type 6 is a table of one column, type 8 a record, type
// 9 a table of two columns, and there is no type 5.
const char* kLibrary =
    "mqa 1\n"
    "type 6 table Текстовые обозначения микросхем\n"
    "column OBOZNMIK 255\n"
    "type 8 record Одна запись\n"
    "column NAME 255\n"
    "type 9 table Две колонки\n"
    "column A 4\n"
    "column B 4\n";

class AttrTableTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        // The folder is named after the suite and the test, so tests running at the same time do
        // not overwrite each other's library.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto dir = std::filesystem::path(ORVW_BINARY_DIR) / "test-files" / "host" /
                         (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::create_directories(dir);
        lib = (dir / "orvw.mqa").string();
        std::ofstream(lib, std::ios::binary) << kLibrary;
        object = LineSeg(0, 0, 1, 0, 1);
    }
    // Rows of 255 bytes with the texts.
    static std::vector<char> rows(const std::vector<std::string>& texts) {
        // The buffer starts as zeros, so each text is padded to its full row. Three texts make 765
        // bytes, the second beginning at byte 255. A text longer than 255 bytes would run into the
        // next row or past the end.
        std::vector<char> out(texts.size() * 255, 0);
        for (std::size_t i = 0; i < texts.size(); ++i)
            std::memcpy(out.data() + i * 255, texts[i].data(), texts[i].size());
        return out;
    }
    // The result points into `data` and at the fixture's `one` and `zero` without copying them, so
    // the vector passed in must outlive the record.
    lbAttrCreateRecord record(const std::vector<char>& data, const char* column = "OBOZNMIK") {
        lbAttrCreateRecord r{};
        r.keyKind1 = 1;
        r.key1 = 1402;
        r.keyKind2 = 1;
        r.key2 = 76;
        r.table = &one;
        r.rows = data.data();
        r.rowsSize = static_cast<uint32_t>(data.size());
        // The record was zeroed above and the last byte is left alone, so the column name stays
        // terminated even when it is cut.
        std::strncpy(r.column, column, sizeof r.column - 1);
        r.more = &zero;
        return r;
    }
    // Gives the first attribute that the two keys and the type select, or 0 both when no iterator
    // could be made and when it finds nothing. The iterator is deleted here, so callers have
    // nothing to release.
    uint32_t first(uint32_t key1, uint32_t key2, uint32_t type) {
        const uint32_t it = lbCreateAttrKeyIterator(object, 1, key1, 1, key2, type);
        const uint32_t a = it ? MoveIterator(it, 'F') : 0;
        if (it) DeleteIterator(it);
        return a;
    }

    std::string lib;
    uint32_t object = 0;
    // These are members because the records hold their addresses; locals of `record` would be gone
    // by the time the record is written.
    const uint8_t one = 1, zero = 0;
};

TEST_F(AttrTableTest, WrittenTableReadsBackRowByRow) {
    const auto data = rows({"DD1", "DD2.1", ""});
    const lbAttrCreateRecord r = record(data);
    const uint32_t a = lbWriteAttr(object, &r, 6, lib.c_str());
    ASSERT_NE(a, 0u);
    uint32_t n = 0, cols = 0;
    ASSERT_EQ(GetAttrSize(a, &n, &cols), 1u);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(cols, 1u);
    const char* expected[] = {"DD1", "DD2.1", ""};
    for (uint32_t row = 0; row < 3; ++row) {
        // The outputs start with wrong values, so a call that reports success without filling them
        // in fails the checks.
        char text[255] = "junk";
        uint32_t column = 9, length = 9;
        ASSERT_EQ(lbGetAttrText(a, row, &column, &length, text, sizeof text), 1u);
        EXPECT_STREQ(text, expected[row]);
        EXPECT_EQ(column, 0u);
        EXPECT_EQ(length, std::strlen(expected[row]));
    }
    char text[255];
    // Row 3 is one past the last. The column and length outputs may be null.
    EXPECT_EQ(lbGetAttrText(a, 3, nullptr, nullptr, text, sizeof text), 0u);
    // A short buffer cuts the text.
    char small[3];
    // Three bytes hold two characters and the terminator, so "DD2.1" comes back as "DD".
    ASSERT_EQ(lbGetAttrText(a, 1, nullptr, nullptr, small, sizeof small), 1u);
    EXPECT_STREQ(small, "DD");
    EXPECT_EQ(dumpOf(object), "seg 0 0 1 0 s1\n  attr 6 key 1402,76 row " + hexRow("DD1") +
                                  " row " + hexRow("DD2.1") + " row " + hexRow("") + "\n");
}

TEST_F(AttrTableTest, IteratorTakesOnlyAttributesWithBothKeysAndTheType) {
    const auto data = rows({"DA1"});
    lbAttrCreateRecord r = record(data);
    const uint32_t a = lbWriteAttr(object, &r, 6, lib.c_str());
    // The second attribute differs from the first only in its first key, so the lookups below can
    // tell them apart by that key alone.
    r.key1 = 1403;
    const uint32_t other = lbWriteAttr(object, &r, 6, lib.c_str());
    ASSERT_NE(a, 0u);
    ASSERT_NE(other, 0u);
    EXPECT_EQ(first(1402, 76, 6), a);
    EXPECT_EQ(first(1403, 76, 6), other);
    EXPECT_EQ(first(1402, 77, 6), 0u);
    EXPECT_EQ(first(1402, 76, 7), 0u);
    // Type 0 matches an attribute of whatever type.
    EXPECT_EQ(first(1402, 76, 0), a);
    // Both keys would match here; it is the key kind 2 that is refused.
    EXPECT_EQ(lbCreateAttrKeyIterator(object, 2, 1402, 1, 76, 6), 0u);
    EXPECT_EQ(ReturnResult(), LR_BAD_ARGUMENT);
    EXPECT_EQ(lbCreateAttrKeyIterator(9999, 1, 1402, 1, 76, 6), 0u);
}

TEST_F(AttrTableTest, DeleteByColumnNeedsTheColumnAndTheOwner) {
    const auto data = rows({"DA1"});
    const lbAttrCreateRecord r = record(data);
    const uint32_t a = lbWriteAttr(object, &r, 6, lib.c_str());
    // The circle exists but does not own the attribute, so deleting through it has to fail and
    // leave the attribute in place.
    const uint32_t stranger = Circle(0, 0, 1, 1);
    EXPECT_EQ(lbDeleteAttrByColumn(stranger, a, "OBOZNMIK"), 0u);
    EXPECT_EQ(lbDeleteAttrByColumn(object, a, "OTHER"), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    EXPECT_EQ(ExistObj(a), 1u);
    EXPECT_EQ(lbDeleteAttrByColumn(object, a, "OBOZNMIK"), 1u);
    EXPECT_EQ(ExistObj(a), 0u);
    EXPECT_EQ(first(1402, 76, 6), 0u);
    EXPECT_EQ(dumpOf(object), "seg 0 0 1 0 s1\n");
}

TEST_F(AttrTableTest, RefusedRecords) {
    const auto one_ = rows({"A"});
    const auto two = rows({"A", "B"});
    // 300 bytes are one row of 255 and a remainder of 45, so they do not divide into rows.
    const std::vector<char> odd(300, 'x');
    // An `object` of 0 stands for the fixture's segment, whose handle is not known when the table
    // is written.
    struct Case {
        const char* what;
        uint32_t object;
        const std::vector<char>* data;
        const char* column;
        uint32_t type;
        bool badLibrary;
        int32_t error;
    };
    const Case cases[] = {
        {"no object", 9999, &one_, "OBOZNMIK", 6, false, LR_NO_OBJECT},
        {"no library", 0, &one_, "OBOZNMIK", 6, true, LR_NOT_FOUND},
        {"no such type", 0, &one_, "OBOZNMIK", 5, false, LR_NOT_FOUND},
        {"other column", 0, &one_, "NAME", 6, false, LR_NOT_FOUND},
        {"two columns", 0, &one_, "A", 9, false, LR_NOT_FOUND},
        {"not whole rows", 0, &odd, "OBOZNMIK", 6, false, LR_WRONG_SIZE},
        {"rows in a record type", 0, &two, "NAME", 8, false, LR_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's error, so that a refusal which sets none is not taken for the
        // expected one.
        ResultNULL();
        const lbAttrCreateRecord r = record(*c.data, c.column);
        EXPECT_EQ(lbWriteAttr(c.object ? c.object : object, &r, c.type,
                              c.badLibrary ? "/nonexistent.mqa" : lib.c_str()),
                  0u);
        EXPECT_EQ(ReturnResult(), c.error);
    }
    // After all the refusals the segment must carry no attribute, not even a partly written one.
    EXPECT_EQ(dumpOf(object), "seg 0 0 1 0 s1\n");
}

}  // namespace
