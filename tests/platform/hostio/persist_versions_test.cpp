// Document files of both versions: files of version 1, as the host wrote them before runs of
// zero bytes had a short form, read to the same drawing, and the host writes them again as
// version 2, the same file with its long runs of zeros written short.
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

namespace plat::host {
namespace {

using PersistVersionsTest = HostIoTest;

std::string fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORVW_SOURCE_DIR) / "tests/platform/hostio/data/version1" /
                         name,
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

TEST_F(PersistVersionsTest, AVersion1FileIsWrittenAgainWithOnlyItsLongRunsOfZerosShorter) {
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::string v1 = fixture(std::string(name) + ".lim");
        const LoadResult r = parseDocument(v1);
        ASSERT_TRUE(r) << r.error;
        const std::string v2 = documentText(r.doc);
        ASSERT_EQ(v2.rfind("limbor-document 2 ", 0), 0u);
        EXPECT_LT(v2.size(), v1.size());
        std::string expanded = zerosWrittenOut(v2);
        expanded[16] = '1';
        EXPECT_EQ(expanded, v1);
        // Version 2 reads back to the same drawing and writes the same file again.
        const LoadResult again = parseDocument(v2);
        ASSERT_TRUE(again) << "line " << again.line << ": " << again.error;
        EXPECT_EQ(joinLines(dumpDocument(model(), again.doc)),
                  fixture(std::string(name) + ".dump"));
        EXPECT_EQ(documentText(again.doc), v2);
    }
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
        ASSERT_EQ(SetMacroParam(macro, c.block.data(), static_cast<uint32_t>(c.block.size()),
                                "f", "n", 7, 2),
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
    const std::string before = "macro 1\n  params 7 2 \"f\" \"n\" ";
    const struct {
        int version;
        const char* record;
        std::size_t size;  // 0: the line is refused
    } cases[] = {
        {2, "(8)", 8},       {2, "01(3)02", 5},   {2, "(1)(1)", 2},  {2, "0a(16777215)", 16777216},
        {1, "(8)", 0},       {2, "(0)", 0},       {2, "(", 0},       {2, "(8", 0},
        {2, "()", 0},        {2, "(x)", 0},       {2, "(-1)", 0},    {2, "(+8)", 0},
        {2, "0(8)", 0},      {2, "(8)0", 0},      {2, "((8))", 0},   {2, "(8))", 0},
        {2, "(16777217)", 0}, {2, "0000(16777215)", 0}, {2, "(99999999999999999999)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " " << c.record);
        const LoadResult r = parseDocument("limbor-document " + std::to_string(c.version) +
                                           " sheet\n" + before + c.record + "\n");
        if (c.size == 0) {
            EXPECT_FALSE(r);
            EXPECT_EQ(r.line, 3) << r.error;
            continue;
        }
        ASSERT_TRUE(r) << r.error;
        const Ref macro = model().document(r.doc)->objects.at(0);
        EXPECT_EQ(GetMacroParamSize(macro), c.size);
        model().closeDocument(r.doc);
    }
}

// The zero runs of a record may not make it longer than the reader takes: a longer record is
// written in hex digits alone.
TEST(PersistRecords, ARecordTooLongForRunsIsWrittenInHexDigits) {
    for (const std::size_t size : {persist::kMaxRunRecord, persist::kMaxRunRecord + 1}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> zeros(size, 0);
        std::string word;
        persist::putRecord(word, zeros.data(), zeros.size());
        EXPECT_EQ(word.find('(') != std::string::npos, size == persist::kMaxRunRecord);
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(persist::parseRecord(std::string_view(word).substr(1), true, back));
        EXPECT_EQ(back.size(), size);
        EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](std::uint8_t b) { return b == 0; }));
    }
}

}  // namespace
}  // namespace plat::host
