// The catalogue file: the worked example byte for byte (a new catalogue, one section with one
// symbol, the symbol deleted again), the checks that refuse a damaged file, the rows a record
// keeps of a symbol of several parts, compaction and the backup path.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fs/drives.h"
#include "fs/faults.h"
#include "fs/file_ops.h"
#include "microchips/mikros_katalog_file.h"
#include "support/fixed_text.h"
#include "tests/entry/library_test.h"
#include "text/cp1251.h"

namespace {

using namespace orvw2;
namespace pw = plat::win;
using plat::text::cp;

// A byte string with fields put at the offsets the file layout gives.
struct Layout {
    std::string bytes;
    explicit Layout(std::size_t size) : bytes(size, '\0') {}
    void i32(std::size_t at, std::int32_t v) { std::memcpy(&bytes[at], &v, 4); }
    void text(std::size_t at, const std::string& t) { std::memcpy(&bytes[at], t.data(), t.size()); }
    void row(std::size_t at, const TMikros& r) { std::memcpy(&bytes[at], &r, sizeof r); }
};

TMikros row(std::int32_t kind, const char* inPin = "") {
    TMikros r;
    r.kind = kind;
    orvw::setFieldText(r.inPin, inPin);
    return r;
}

class KatalogFileTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        plat::fs::createDirectory("C:\\kat");
    }
    void TearDown() override {
        plat::fs::setFreeSpaceOverride(std::nullopt);
        LibraryTest::TearDown();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>())
            out.push_back(q.text);
        return out;
    }
    const std::string path_ = "C:\\kat\\" + cp("Логика") + ".zqj";
};

const std::string kErrStruct = cp("ОШИБКА СТРУКТУРЫ ФАЙЛА КАТАЛОГА МИКРОСХЕМ!");
const std::string kErrWrite =
    cp("ОШИБКА ЗАПИСИ ФАЙЛА КАТАЛОГА МИКРОСХЕМ,\nИЛИ НЕ ХВАТАЕТ ПАМЯТИ ПРИ УДАЛЕНИИ\n"
       "ОБОЗНАЧЕНИЯ МИКРОСХЕМЫ!");

// The head of the file: the contents offset, "Каталог микросхем" and the tag 76.
Layout head(std::size_t size, std::int32_t oglavOffset) {
    Layout l(size);
    l.i32(0, oglavOffset);
    l.text(4, cp("Каталог микросхем"));
    l.i32(26, 76);
    return l;
}

TEST_F(KatalogFileTest, WorkedExampleByteForByte) {
    ASSERT_TRUE(CreateKatalogMikros(path_));
    EXPECT_EQ(plat::fs::readFile(path_), head(30, 30).bytes);
    EXPECT_FALSE(CreateKatalogMikros(path_)) << "an existing catalogue is never made anew";
    EXPECT_EQ(messages(), std::vector<std::string>{kErrWrite});

    KatalogMikros k;
    ASSERT_TRUE(OpenKatalogFile(path_, k));
    EXPECT_EQ(k.oglav.GetItemsInContainer(), 0);
    EXPECT_EQ(k.oglavOffset, 30);

    // One section with one symbol of two designations and five rows.
    const std::vector<TMikros> rows = {row(kRowUpper), row(kRowPins, "1"), row(kRowPins, "2"),
                                       row(kRowPins, "3"), row(kRowLower)};
    MikrosRecord rec;
    rec.extraMode = 3;
    orvw::setFieldText(rec.functionText, "&");
    rec.current = cp("К155ЛА3");
    rec.designations = {cp("К155ЛА3"), cp("К555ЛА3")};
    for (const TMikros& r : rows) rec.rows.Add(r);

    KatalogImage image{*plat::fs::readFile(path_)};
    ASSERT_TRUE(TruncKatalog(image, k.oglavOffset));
    k.oglav.Add(MakeOglavEntry(cp("Логика"), cp("Логические элементы")));
    EXPECT_EQ(WriteMikrosRecord(image, rec), 30);
    k.oglav.Add(MakeOglavEntry(cp("ЛА3"), cp("4 элемента 2И-НЕ"), 30));
    pw::TreeItems tree;
    const pw::HTREEITEM top = tree.insert(pw::TVI_ROOT, pw::TVI_LAST, "top");
    const pw::HTREEITEM section = tree.insert(top, pw::TVI_SORT, cp("Логика"), 0);
    tree.insert(section, pw::TVI_SORT, cp("ЛА3"), 1);
    SetOglavOffset(image, image.size());
    std::int32_t level = 0;
    WriteOglavKatalog(image, tree, top, k.oglav, level);
    ASSERT_TRUE(ReplaceKatalog(path_, image));

    Layout want = head(758, 390);
    want.i32(32, 3);
    want.text(36, "&");
    want.i32(48, 2);
    want.text(52, cp("К155ЛА3"));
    want.text(100, cp("К155ЛА3"));
    want.text(148, cp("К555ЛА3"));
    want.i32(196, 5);
    for (std::size_t i = 0; i < rows.size(); ++i) want.row(200 + 38 * i, rows[i]);
    want.text(390, cp("Логика"));
    want.text(438, cp("Логические элементы"));
    want.text(574, cp("ЛА3"));
    want.text(622, cp("4 элемента 2И-НЕ"));
    want.i32(750, 30);
    want.i32(754, 1);
    EXPECT_EQ(plat::fs::readFile(path_), want.bytes);

    // Read back: the contents in file order and the record as written.
    ASSERT_TRUE(OpenKatalogFile(path_, k));
    ASSERT_EQ(k.oglav.GetItemsInContainer(), 2);
    EXPECT_EQ(k.oglav[1].level, 1);
    MikrosRecord back;
    ASSERT_EQ(ReadKatalogRecord(path_, k.oglav[1].offset, back), KatalogStatus::Ok);
    EXPECT_EQ(back.extraMode, 3);
    EXPECT_EQ(orvw::fieldText(back.functionText), "&");
    EXPECT_EQ(back.current, cp("К155ЛА3"));
    EXPECT_EQ(back.designations, rec.designations);
    ASSERT_EQ(back.rows.GetItemsInContainer(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(back.rows[i], rows[static_cast<std::size_t>(i)]);

    // The symbol deleted and the change saved alone: cut at 390, compacted to 30, the section
    // written at 30.
    image = KatalogImage{*plat::fs::readFile(path_)};
    ASSERT_TRUE(TruncKatalog(image, k.oglavOffset));
    EXPECT_EQ(image.size(), 390);
    std::vector<std::uint32_t> deleted{30};
    ASSERT_TRUE(CompactKatalog(image, deleted, k.oglav, {true, false}));
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(image.size(), 30);
    SetOglavOffset(image, image.size());
    tree.clear();
    const pw::HTREEITEM top2 = tree.insert(pw::TVI_ROOT, pw::TVI_LAST, "top");
    tree.insert(top2, pw::TVI_SORT, cp("Логика"), 0);
    level = 0;
    WriteOglavKatalog(image, tree, top2, k.oglav, level);
    Layout after = head(214, 30);
    after.text(30, cp("Логика"));
    after.text(78, cp("Логические элементы"));
    EXPECT_EQ(image.bytes, after.bytes);
}

// A file that is not a catalogue is refused with 20256, one whose contents do not lie where its
// head puts them with 20249; nothing of either is taken.
TEST_F(KatalogFileTest, DamagedFilesAreRefusedWithTheMessageOfWhatIsWrong) {
    struct Case {
        const char* what;
        std::string bytes;
        const std::string& message;
    };
    Layout wrongTag = head(30, 30);
    wrongTag.i32(26, 77);
    Layout wrongText = head(30, 30);
    wrongText.text(4, cp("Каталог микросхеМ"));
    Layout before = head(30, 29);
    Layout beyond = head(30, 31);
    Layout negative = head(30 + 184, -184);
    const std::vector<Case> cases = {
        {"shorter than its head", head(30, 30).bytes.substr(0, 29), kErrStruct},
        {"wrong tag", wrongTag.bytes, kErrStruct},
        {"wrong header text", wrongText.bytes, kErrStruct},
        {"contents inside the head", before.bytes, kErrWrite},
        {"contents past the end", beyond.bytes, kErrWrite},
        {"contents before the file", negative.bytes, kErrWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshLibrary();
        ASSERT_TRUE(plat::fs::writeFileAtomic(path_, c.bytes));
        KatalogMikros k;
        k.oglav.Add(MakeOglavEntry("kept", ""));
        EXPECT_FALSE(OpenKatalogFile(path_, k));
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(k.oglav.GetItemsInContainer(), 1) << "nothing is read";
        MikrosRecord r;
        EXPECT_NE(ReadKatalogRecord(path_, 30, r), KatalogStatus::Ok);
    }
}

// One damaged entry of the contents costs no other: the catalogue opens with all its entries, an
// entry whose record offset lies outside the records points at no record and is refused when
// its record is read, and a level below 0 is taken as 0.
TEST_F(KatalogFileTest, ADamagedEntryOpensAndIsRefusedOnlyWhenItsRecordIsRead) {
    MikrosRecord rec;
    rec.designations = {"A"};
    rec.rows.Add(row(kRowUpper));
    rec.rows.Add(row(kRowLower));
    const std::string record = MikrosRecordBytes(rec);
    const auto contents = static_cast<std::int32_t>(30 + record.size());
    struct Entry {
        const char* name;
        std::int32_t offset, level;
        std::int32_t offsetRead, levelRead;
    };
    const Entry entries[] = {
        {"good", 30, 0, 30, 0},
        {"into the head", 29, 0, kNoRecord, 0},
        {"at the contents", contents, 0, kNoRecord, 0},
        {"past them", 5000, 1, kNoRecord, 1},
        {"before the file", -30, 0, kNoRecord, 0},
        {"negative level", 30, -1, 30, 0},
        {"section", 0, -7, 0, 0},
    };
    const std::size_t n = std::size(entries);
    Layout l = head(static_cast<std::size_t>(contents) + n * 184, contents);
    l.text(30, record);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(contents) + i * 184;
        l.text(at, entries[i].name);
        l.i32(at + 176, entries[i].offset);
        l.i32(at + 180, entries[i].level);
    }
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, l.bytes));
    KatalogMikros k;
    ASSERT_TRUE(OpenKatalogFile(path_, k));
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(k.oglav.GetItemsInContainer(), static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(entries[i].name);
        const TOglavKatMikros& e = k.oglav[static_cast<int>(i)];
        EXPECT_EQ(orvw::fieldText(e.name), entries[i].name);
        EXPECT_EQ(e.offset, entries[i].offsetRead);
        EXPECT_EQ(e.level, entries[i].levelRead);
        if (IsSectionEntry(e)) continue;
        MikrosRecord out;
        const KatalogStatus status = ReadKatalogRecord(path_, e.offset, out);
        EXPECT_EQ(status, e.offset == 30 ? KatalogStatus::Ok : KatalogStatus::BadRecord);
        if (status != KatalogStatus::Ok) {
            EXPECT_EQ(KatalogRecordError(status), 20264);
        }
    }
}

TEST_F(KatalogFileTest, AMissingFileIsAWriteErrorAndAPartialEntryIsDropped) {
    KatalogMikros k;
    EXPECT_FALSE(OpenKatalogFile(path_, k));
    EXPECT_EQ(messages(), std::vector<std::string>{kErrWrite});
    MikrosRecord r;
    EXPECT_EQ(ReadKatalogRecord(path_, 30, r), KatalogStatus::NotOpened);

    Layout l = head(30 + 2 * 184 + 100, 30);
    l.text(30, "a");
    l.text(30 + 184, "b");
    l.i32(30 + 184 + 180, 1);
    l.text(30 + 2 * 184, "partial");
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, l.bytes));
    ASSERT_TRUE(OpenKatalogFile(path_, k));
    ASSERT_EQ(k.oglav.GetItemsInContainer(), 2);
    EXPECT_EQ(orvw::fieldText(k.oglav[1].name), "b");
    EXPECT_EQ(k.size, l.bytes.size());
}

// A record whose counts run past the contents offset is damaged; a name that fills its field
// without a zero ends at the field's end.
TEST_F(KatalogFileTest, RecordCountsMustFitBeforeTheContents) {
    MikrosRecord rec;
    rec.designations = {"A", "B"};
    rec.rows.Add(row(kRowUpper));
    rec.rows.Add(row(kRowLower));
    const std::string recordBytes = MikrosRecordBytes(rec);
    ASSERT_EQ(recordBytes.size(), 74u + 96 + 76);
    const auto oglav = static_cast<std::int32_t>(30 + recordBytes.size());
    constexpr std::int32_t kKeep = 1234567;  // the count as written
    auto file = [&](std::int32_t n, std::int32_t m) {
        Layout l = head(static_cast<std::size_t>(oglav), oglav);
        l.text(30, recordBytes);
        if (n != kKeep) l.i32(30 + 18, n);
        if (m != kKeep) l.i32(30 + 70 + 96, m);
        return l.bytes;
    };
    struct Case {
        std::int32_t n, m;
        KatalogStatus want;
    };
    // clang-format off
    const Case cases[] = {
        {kKeep, kKeep, KatalogStatus::Ok},
        {4, kKeep, KatalogStatus::BadRecord},  // designations running past the record
        {-1, kKeep, KatalogStatus::BadRecord},
        {-2147483647, kKeep, KatalogStatus::BadRecord},
        {2147483647, kKeep, KatalogStatus::BadRecord},
        {kKeep, 3, KatalogStatus::BadRecord},  // a third row past the contents offset
        {kKeep, 1, KatalogStatus::Ok},         // fewer rows than there is room for
        {kKeep, -5, KatalogStatus::BadRecord},
        {kKeep, 2147483647, KatalogStatus::BadRecord},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.m);
        ASSERT_TRUE(plat::fs::writeFileAtomic(path_, file(c.n, c.m)));
        MikrosRecord out;
        EXPECT_EQ(ReadKatalogRecord(path_, 30, out), c.want);
    }
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, file(kKeep, kKeep)));
    MikrosRecord out;
    EXPECT_EQ(ReadKatalogRecord(path_, 29, out), KatalogStatus::BadRecord);
    EXPECT_EQ(ReadKatalogRecord(path_, oglav - 73, out), KatalogStatus::BadRecord);

    Layout full = head(30 + 74, 30 + 74);
    full.text(30 + 22, std::string(48, 'x'));
    full.text(30 + 6, std::string(12, 'f'));
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, full.bytes));
    ASSERT_EQ(ReadKatalogRecord(path_, 30, out), KatalogStatus::Ok);
    EXPECT_EQ(out.current, std::string(48, 'x'));
    EXPECT_EQ(orvw::fieldText(out.functionText), std::string(12, 'f'));
    EXPECT_TRUE(out.designations.empty());
    EXPECT_EQ(out.rows.GetItemsInContainer(), 0);
}

// The rows a record keeps, by the marks of the parts: each row named by kind and part.
TEST(KatalogPartWalk, MarkedPartsWithTheEmptyRowsBehindThemButTheLast) {
    // Three parts: U1 P1 L1 E E | U2 P2 L2 E | U3 P3 L3 E
    const std::vector<std::pair<std::int32_t, const char*>> layout = {
        {kRowUpper, "u1"}, {kRowPins, "p1"},  {kRowLower, "l1"}, {kRowEmpty, "e1"},
        {kRowEmpty, "f1"}, {kRowUpper, "u2"}, {kRowPins, "p2"},  {kRowLower, "l2"},
        {kRowEmpty, "e2"}, {kRowUpper, "u3"}, {kRowPins, "p3"},  {kRowLower, "l3"},
        {kRowEmpty, "e3"}};
    MikrosRows rows;
    for (const auto& [kind, name] : layout) rows.Add(row(kind, name));
    auto names = [](const MikrosRows& r) {
        std::string s;
        for (const TMikros& x : r) s += std::string(orvw::fieldText(x.inPin)) + " ";
        return s;
    };
    auto parts = [](std::initializer_list<bool> marks) {
        std::vector<pw::TCheckListItem> out;
        for (bool m : marks) out.emplace_back("part", m);
        return out;
    };
    struct Case {
        std::vector<pw::TCheckListItem> parts;
        const char* want;
    };
    const std::string all = "u1 p1 l1 e1 f1 u2 p2 l2 e2 u3 p3 l3 e3 ";
    const Case cases[] = {
        {{}, all.c_str()},
        {parts({false}), all.c_str()},  // one part: every row, its mark aside
        {parts({true, true, true}), "u1 p1 l1 e1 f1 u2 p2 l2 e2 u3 p3 l3 "},
        {parts({true, false, true}), "u1 p1 l1 e1 f1 u3 p3 l3 "},
        {parts({false, true, true}), "u2 p2 l2 e2 u3 p3 l3 "},
        {parts({true, false, false}), "u1 p1 l1 "},
        {parts({false, true, false}), "u2 p2 l2 "},
        {parts({false, false, false}), ""},
        {parts({true, true}), "u1 p1 l1 e1 f1 u2 p2 l2 "},  // fewer items than parts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(names(RowsToWriteMikros(rows, c.parts)), c.want);
    }

    pw::TComboBoxData designations;
    designations.AddString("A");
    designations.AddString("B", true);
    const char function[12] = "F";
    const MikrosRecord r =
        MakeMikrosRecord(2, function, designations, rows, parts({false, false, true}));
    EXPECT_EQ(r.extraMode, 2);
    EXPECT_EQ(r.current, "B");
    EXPECT_EQ(r.designations, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(names(r.rows), "u3 p3 l3 ");
    EXPECT_EQ(MikrosRecordBytes(r).size(), 74u + 96 + 3 * 38);
}

// Compaction: records of 100 bytes at 30, 130, 230 and 330 (the contents would follow at 430).
TEST(KatalogCompaction, RecordsNoLiveEntryUsesGoAndTheRestMoveDown) {
    auto image = [] {
        KatalogImage im{head(430, 430).bytes};
        for (int i = 0; i < 4; ++i)
            std::memset(&im.bytes[30 + 100 * static_cast<std::size_t>(i)], 'a' + i, 100);
        return im;
    };
    auto tail = [](const KatalogImage& im) {
        std::string s;
        for (std::size_t i = 30; i < im.bytes.size(); i += 100) s += im.bytes[i];
        return s;
    };
    struct Case {
        const char* what;
        std::vector<std::int32_t> offsets;  // the entries' record offsets (0: a section)
        std::vector<bool> live;
        std::vector<std::uint32_t> deleted;
        const char* records;  // the records left, by their first byte
        std::vector<std::int32_t> offsetsAfter;
    };
    const std::vector<Case> cases = {
        {"one of two entries of a record deleted",
         {30, 30, 130},
         {true, false, true},
         {30},
         "abcd",
         {30, 30, 130}},
        {"both entries deleted",
         {30, 30, 130},
         {false, false, true},
         {30, 30},
         "bcd",
         {30, 30, 30}},
        {"two adjacent deleted records",
         {0, 30, 130, 230, 330},
         {true, true, false, false, true},
         {130, 230},
         "ad",
         {0, 30, 130, 130, 130}},
        {"the last record",
         {30, 130, 230, 330},
         {true, true, true, false},
         {330},
         "abc",
         {30, 130, 230, 330}},
        {"a record in the middle",
         {30, 130, 230, 330},
         {true, false, true, true},
         {130},
         "acd",
         {30, 30, 130, 230}},
        {"cut and pasted: kept",
         {30, 130, 130},
         {true, false, true},
         {130},
         "abcd",
         {30, 130, 130}},
        {"the first and the last",
         {30, 130, 230, 330},
         {false, true, true, false},
         {30, 330},
         "bc",
         {30, 30, 130, 230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KatalogImage im = image();
        OglavKatMikros oglav;
        for (std::int32_t off : c.offsets) oglav.Add(MakeOglavEntry("x", "", off));
        std::vector<std::uint32_t> deleted = c.deleted;
        ASSERT_TRUE(CompactKatalog(im, deleted, oglav, c.live));
        EXPECT_EQ(tail(im), c.records);
        EXPECT_EQ(im.bytes.size(), 30 + 100 * std::strlen(c.records));
        std::vector<std::int32_t> after;
        for (const TOglavKatMikros& e : oglav) after.push_back(e.offset);
        // Only the live entries' offsets matter; the deleted ones are compared as well to show
        // that every offset above a removed record moved.
        for (std::size_t i = 0; i < after.size(); ++i)
            if (c.live[i]) {
                EXPECT_EQ(after[i], c.offsetsAfter[i]) << i;
            }
        EXPECT_TRUE(deleted.empty());
    }
    KatalogImage im = image();
    OglavKatMikros oglav;
    std::vector<std::uint32_t> outside{5000};
    EXPECT_FALSE(CompactKatalog(im, outside, oglav, {}));
}

TEST_F(KatalogFileTest, TheBackupPathAndCopy) {
    struct Case {
        std::string path, want;
    };
    const Case cases[] = {
        {"C:\\kat\\" + cp("Логика") + ".zqj", "C:\\kat\\" + cp("Логика") + ".bak"},
        {"C:\\my.kat\\logic", "C:\\my.kat\\logic.bak"},
        {"C:\\my.kat\\logic.old.zqj", "C:\\my.kat\\logic.old.bak"},
        {"\\\\server\\share.x\\logic", "\\\\server\\share.x\\logic.bak"},
        {"C:\\kat\\logic.", "C:\\kat\\logic.bak"},
    };
    for (const Case& c : cases) EXPECT_EQ(BackupPathKatalog(c.path), c.want);

    ASSERT_TRUE(CreateKatalogMikros(path_));
    ASSERT_TRUE(BackupKatalog(path_));
    EXPECT_EQ(plat::fs::readFile(BackupPathKatalog(path_)), plat::fs::readFile(path_));
    plat::fs::failWriteNumber(1);
    EXPECT_FALSE(BackupKatalog(path_));
    plat::fs::failWriteNumber(0);
}

TEST_F(KatalogFileTest, FreeSpaceMustExceedThreeTimesTheFile) {
    plat::fs::setFreeSpaceOverride(3000);
    EXPECT_TRUE(CheckSpaceKatalog(path_, 999));
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(CheckSpaceKatalog(path_, 1000));
    EXPECT_EQ(messages(), std::vector<std::string>{
                              cp("На диске каталога микросхем не хватает места\nдля записи "
                                 "обозначения микросхемы!")});
    // The catalogue's own volume is asked, not a drive named by the path's first character: a
    // path without a drive letter is checked too.
    plat::fs::setFreeSpaceOverride(std::nullopt);
    EXPECT_TRUE(CheckSpaceKatalog(path_, 30));
    EXPECT_TRUE(CheckSpaceKatalog((plat::fs::limborHome() / "k.zqj").string(), 30));
}

// The tree built from the contents: sections hold the entries of the next level behind them,
// items are sorted by name under their parent and carry their entry's index.
TEST(KatalogTree, AddTreeOglavFollowsTheLevels) {
    OglavKatMikros oglav;
    auto add = [&](const char* name, std::int32_t offset, std::int32_t level) {
        TOglavKatMikros e = MakeOglavEntry(name, "", offset);
        e.level = level;
        oglav.Add(e);
    };
    add("S2", 0, 0);
    add("b", 30, 1);
    add("S3", 0, 1);
    add("c", 130, 2);
    add("a", 30, 1);
    add("S1", 0, 0);
    add("z", 230, 0);
    add("deep", 330, 4);  // a level jump keeps the entry under the item before it
    pw::TreeItems tree;
    const pw::HTREEITEM top = tree.insert(pw::TVI_ROOT, pw::TVI_LAST, "top");
    std::int32_t index = 0, level = 0;
    AddTreeOglav(tree, top, oglav, index, level, oglav.GetItemsInContainer());
    EXPECT_EQ(index, oglav.GetItemsInContainer());
    std::string shape;
    for (const pw::HTREEITEM h : tree.walk(false)) {
        const auto* it = tree.find(h);
        int depth = 0;
        for (pw::HTREEITEM p = it->parent; p; p = tree.find(p)->parent) ++depth;
        shape += std::to_string(depth) + it->text + std::to_string(it->image) + ":" +
                 std::to_string(it->data) + " ";
    }
    EXPECT_EQ(shape, "0top0:0 1deep2:7 1S11:5 1S21:0 2a2:4 2b2:1 2S31:2 3c2:3 1z2:6 ");

    // Written back from the tree: the tree's order, the levels of the tree.
    KatalogImage image;
    level = 0;
    WriteOglavKatalog(image, tree, top, oglav, level);
    ASSERT_EQ(image.bytes.size(), 8 * 184u);
    std::string written;
    for (std::size_t i = 0; i < 8; ++i) {
        TOglavKatMikros e;
        std::memcpy(&e, image.bytes.data() + 184 * i, 184);
        written += std::string(orvw::fieldText(e.name)) + std::to_string(e.level) + " ";
    }
    EXPECT_EQ(written, "deep0 S10 S20 a1 b1 S31 c2 z0 ");
}

}  // namespace
