// Document files of every version: files of version 1, as the host wrote them before runs of
// zero bytes had a short form, and of version 2, as it wrote them before a file showed where it
// ends, read to the same drawing; the host writes them again as version 3, the same file with
// its long runs of zeros written short and its end mark after its last object.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/lapi2d5.h"
#include "host/persist.h"
#include "host/persist_format.h"
#include "host/recorder.h"
#include "hostio_fixture.h"
#include "text/text.h"

namespace plat::host {
namespace {

using PersistVersionsTest = HostIoTest;

// A file of the host's test data, of version 1 unless another folder is named.
std::string fixture(const std::string& name, const std::string& folder = "version1") {
    std::ifstream in(
        std::filesystem::path(ORVW_SOURCE_DIR) / "tests/platform/hostio/data" / folder / name,
        std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every run "(N)" outside the file's texts as the 2·N hex digits of its zeros.
std::string zerosWrittenOut(const std::string& text) {
    std::string out;
    bool quoted = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (quoted && c == '\\') {
            out += text.substr(k, 2);
            ++k;
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (quoted || c != '(') {
            out += c;
            continue;
        }
        const std::size_t close = text.find(')', k);
        out.append(2 * std::stoul(text.substr(k + 1, close - k - 1)), '0');
        k = close;
    }
    return out;
}

// The fixtures: documents saved by the host of version 1 with the drawing it dumped of them.
const char* const kFixtures[] = {"scene", "demo"};

TEST_F(PersistVersionsTest, AVersion1FileReadsToTheDrawingItWasSavedFrom) {
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::string v1 = fixture(std::string(name) + ".lim");
        ASSERT_EQ(v1.rfind("limbor-document 1 ", 0), 0u);
        const LoadResult r = parseDocument(v1);
        ASSERT_TRUE(r) << "line " << r.line << ": " << r.error;
        EXPECT_EQ(joinLines(dumpDocument(model(), r.doc)), fixture(std::string(name) + ".dump"));
    }
}

TEST_F(PersistVersionsTest, AVersion1FileIsWrittenAgainWithItsLongRunsOfZerosShorterAndItsEnd) {
    const std::string end = std::string(kEndOfDocument) + "\n";
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::string v1 = fixture(std::string(name) + ".lim");
        const LoadResult r = parseDocument(v1);
        ASSERT_TRUE(r) << r.error;
        const std::string now = documentText(r.doc);
        ASSERT_EQ(now.rfind("limbor-document 3 ", 0), 0u);
        ASSERT_TRUE(now.ends_with(end));
        EXPECT_LT(now.size(), v1.size());
        std::string expanded = zerosWrittenOut(now.substr(0, now.size() - end.size()));
        expanded[16] = '1';
        EXPECT_EQ(expanded, v1);
        // Version 3 reads back to the same drawing and writes the same file again.
        const LoadResult again = parseDocument(now);
        ASSERT_TRUE(again) << "line " << again.line << ": " << again.error;
        EXPECT_EQ(joinLines(dumpDocument(model(), again.doc)),
                  fixture(std::string(name) + ".dump"));
        EXPECT_EQ(documentText(again.doc), now);
    }
}

// The demo's document as the host wrote it before a file showed where it ends reads to the
// drawing it was saved from, and so does any part of it that ends between two lines: such a file
// cannot show that it was cut. Written again, it is the same file with its end mark.
TEST_F(PersistVersionsTest, AVersion2FileReadsAsItAlwaysDid) {
    const std::string v2 = fixture("demo.lim", "version2");
    ASSERT_EQ(v2.rfind("limbor-document 2 ", 0), 0u);
    const LoadResult r = parseDocument(v2);
    ASSERT_TRUE(r) << "line " << r.line << ": " << r.error;
    EXPECT_EQ(joinLines(dumpDocument(model(), r.doc)), fixture("demo.dump", "version2"));
    std::string now = documentText(r.doc);
    const std::string end = std::string(kEndOfDocument) + "\n";
    ASSERT_TRUE(now.ends_with(end));
    now.resize(now.size() - end.size());
    now[16] = '2';
    EXPECT_EQ(now, v2);
    const std::size_t half = v2.find('\n', v2.size() / 2) + 1;
    const LoadResult cut = parseDocument(v2.substr(0, half));
    ASSERT_TRUE(cut) << "line " << cut.line << ": " << cut.error;
    EXPECT_LT(dumpDocument(model(), cut.doc).size(), dumpDocument(model(), r.doc).size());
}

TEST_F(PersistVersionsTest, RunsOfAtLeastEightZerosAreWrittenShort) {
    const struct {
        std::vector<std::uint8_t> block;
        const char* written;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 2}, "010000000000000002"},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, "01(8)02"},
        {std::vector<std::uint8_t>(8, 0), "(8)"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "(12)07(9)"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, "(8)01(8)02"},
        {{0xff, 0, 0, 0}, "ff000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        lbNewDocument(1, "");
        const Ref macro = Macro(1);
        EndObj();
        ASSERT_EQ(SetMacroParam(macro, c.block.data(), static_cast<uint32_t>(c.block.size()), "f",
                                "n", 7, 2),
                  1u);
        const std::string text = documentText(0);
        EXPECT_NE(text.find("  params 7 2 \"f\" \"n\" " + std::string(c.written) + "\n"),
                  std::string::npos)
            << text;
        const LoadResult r = parseDocument(text);
        ASSERT_TRUE(r) << r.error;
        const Ref back = model().document(r.doc)->objects.at(0);
        std::vector<std::uint8_t> block(c.block.size());
        ASSERT_EQ(GetMacroParam(back, block.data(), static_cast<uint32_t>(block.size())),
                  block.size());
        EXPECT_EQ(block, c.block);
    }
}

TEST_F(PersistVersionsTest, ARunOfZerosReadsOnlyInVersion2AndOnlyWhole) {
    const std::string macro = "macro 1\n  params 7 2 \"f\" \"n\" ";
    const struct {
        int version;
        const char* records;  // the records of one macro each
        std::size_t size;     // the first macro's block; 0: the last line is refused
    } cases[] = {
        {2, "(8)", 8},
        {2, "01(3)02", 5},
        {2, "(1)(1)", 2},
        {1, "(8)", 0},
        {2, "(0)", 0},
        {2, "(", 0},
        {2, "(8", 0},
        {2, "()", 0},
        {2, "(x)", 0},
        {2, "(-1)", 0},
        {2, "(+8)", 0},
        {2, "0(8)", 0},
        {2, "(8)0", 0},
        {2, "((8))", 0},
        {2, "(8))", 0},
        {2, "(99999999999999999999)", 0},
        // A small file's runs stand for 64 MiB of zeros at most, all its records together.
        {2, "0a(67108863)", 67108864},
        {2, "(67108865)", 0},
        {2, "(33554432)(33554433)", 0},
        {2, "(33554432) (33554433)", 0},
        // Blocks of the same text count their zeros each.
        {2, "(33554432) (33554432) (8)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " " << c.records);
        std::string text = "limbor-document " + std::to_string(c.version) + " sheet\n";
        std::istringstream records(c.records);
        int lines = 1;
        for (std::string r; records >> r; lines += 2) text += macro + r + "\n";
        const LoadResult loaded = parseDocument(text);
        if (c.size == 0) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(loaded.line, lines) << loaded.error;
            continue;
        }
        ASSERT_TRUE(loaded) << loaded.error;
        const Ref first = model().document(loaded.doc)->objects.at(0);
        EXPECT_EQ(GetMacroParamSize(first), c.size);
        model().closeDocument(loaded.doc);
    }
}

// The zeros that end a row count against the file's runs as every run does, though the row keeps
// none of them.
TEST_F(PersistVersionsTest, RunsThatEndRowsCountAgainstTheFile) {
    std::string point = "point 0 0 s0\n  attr 5 \"l\" 76\n";
    for (int k = 0; k < 40; ++k) point += "    col \"A\" 1048576\n";
    const std::string row = "    row 07(41943039)\n";
    const std::string text = "limbor-document 2 sheet\n" + point + row + point + row;
    const LoadResult loaded = parseDocument(text);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.line, 1 + 43 + 43);
    // One such row is within what the file allows, and reads back whole.
    const LoadResult one = parseDocument("limbor-document 2 sheet\n" + point + row);
    ASSERT_TRUE(one) << one.error;
    const Ref p = model().document(one.doc)->objects.at(0);
    const Attribute& a = *model().attribute(*model().attributesOf(p).begin());
    EXPECT_EQ(a.rowSize(), 41943040u);
    EXPECT_EQ(a.kept(0).second, 1u);
    std::uint8_t tail[3] = {9, 9, 9};
    a.copy(0, 41943037, 3, tail);
    EXPECT_EQ(tail[0] | tail[1] | tail[2], 0);
    a.copy(0, 0, 1, tail);
    EXPECT_EQ(tail[0], 7);
}

// Texts read as Windows-1251 whatever their UTF-8 holds: Russian letters, other characters of
// the code page, characters it lacks and broken sequences, as the full conversion reads them.
TEST_F(PersistVersionsTest, TextsReadAsTheFullConversionReadsThem) {
    const std::string russian =
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    const std::string texts[] = {russian, "Ключ К1 & <x>", "№5 — «тест»", "€ Ѐ ѐ", "日本",
                                 "a\xd0", "\xd0\x41",      "\xd1\xc0",    "\xff",  "plain"};
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        const LoadResult r =
            parseDocument("limbor-document 2 sheet\ntext 0 0 0 3.5 1 0 t0 \"" + t + "\"\n");
        ASSERT_TRUE(r) << r.error;
        const Ref text = model().document(r.doc)->objects.at(0);
        EXPECT_EQ(model().findExtra(text)->text, text::fromUtf8(t));
        model().closeDocument(r.doc);
    }
}

// The writer writes a run only where the file written so far allows it, so that the reader
// takes every file it writes; the rest of the zeros are digits.
TEST(PersistRecords, RunsOfZerosAreWrittenShortOnlyAsFarAsTheFileAllows) {
    std::vector<std::uint8_t> bytes(10, 0);
    bytes.push_back(1);
    persist::ZeroRuns runs;
    runs.allowed = 15;
    std::string word;
    persist::putRecord(word, bytes.data(), bytes.size(), 10, runs);
    EXPECT_EQ(word, " (10)01" + std::string(20, '0'));
    EXPECT_EQ(runs.used, 10u);
    std::vector<std::uint8_t> back;
    persist::ZeroRuns reading;
    reading.allowed = 15;
    ASSERT_TRUE(persist::parseRecord(std::string_view(word).substr(1), &reading, back));
    EXPECT_EQ(back.size(), 21u);
    EXPECT_EQ(back[10], 1);
    reading.used = 0;
    EXPECT_FALSE(persist::parseRecord("(10)01(10)", &reading, back));
    // What files of a size allow: 1024 zeros a byte, 64 MiB at least.
    for (const auto& [size, allowed] : {std::pair<std::size_t, std::size_t>{0, 64u << 20},
                                        {65536, 64u << 20},
                                        {100'000, 102'400'000}}) {
        persist::ZeroRuns r;
        r.allowFor(size);
        EXPECT_EQ(r.allowed, allowed) << size;
    }
}

}  // namespace
}  // namespace plat::host
