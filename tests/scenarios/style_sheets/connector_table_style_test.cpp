// The host program plays the connector-table style scenario against the libraries as built:
// the style command of the library window opens the sheet, the column added on its graphics
// page and the style written reach the style library file, and OK closes the sheet.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "run_program.h"
#include "text/text.h"

namespace {

namespace fs = std::filesystem;

// The style library's records: 1652 bytes each, the kind a u32 at 0, the style's name at 4;
// a column record (kind 100) keeps its column from byte 292.
constexpr std::size_t kRecord = 1652;

struct Stored {
    std::uint32_t kind;
    std::string name;
    std::string columnName, width;
    std::uint8_t headerType, autoWidth, align, columnType;
};

std::string field(const std::string& bytes, std::size_t at, std::size_t size) {
    const std::string f = bytes.substr(at, size);
    return f.substr(0, f.find('\0'));
}

std::vector<Stored> recordsOf(const std::string& bytes) {
    std::vector<Stored> out;
    for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
        Stored s{};
        std::memcpy(&s.kind, bytes.data() + at, 4);
        s.name = field(bytes, at + 4, 32);
        if (s.kind == 100) {
            s.columnName = field(bytes, at + 292, 64);
            s.width = field(bytes, at + 356, 6);
            s.headerType = static_cast<std::uint8_t>(bytes[at + 362]);
            s.autoWidth = static_cast<std::uint8_t>(bytes[at + 363]);
            s.align = static_cast<std::uint8_t>(bytes[at + 364]);
            s.columnType = static_cast<std::uint8_t>(bytes[at + 365]);
        }
        out.push_back(s);
    }
    return out;
}

TEST(ConnectorTableStyleScenario, TheStyleCommandOpensTheSheetAndWriteStoresTheColumns) {
    const fs::path home = plat::fs::limborHome() / "connector-table-style";
    fs::remove_all(home);
    // The run starts without a style library of the user's and writes one.
    const fs::path library = testsupport::ownDataDrive(home) / "orvw" / "sys" / "orvw.los";
    fs::remove(library);
    const testsupport::ProgramRun r =
        testsupport::playIn(home, fs::path(ORVW_SOURCE_DIR) / "tests" / "scenarios" /
                                      "style_sheets" / "connector_table_style.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("sheet: open \"Параметры стиля \"Таблицы разъема\"\" pages 4"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Стиль записан."), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("result 1"), std::string::npos) << r.output;

    std::ifstream in(library, std::ios::binary);
    ASSERT_TRUE(in) << library;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::vector<Stored> stored = recordsOf(bytes.str());
    const std::string name = plat::text::cp("Мой стиль");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].kind, 1u);
    EXPECT_EQ(stored[0].name, name);
    // The system style's column, then the new one: the page's fixed width, centred, text header.
    const struct {
        const char* name;
        const char* width;
        std::uint8_t headerType, autoWidth, align, columnType;
    } columns[] = {{"Конт.", "10.00", 0, 1, 1, 1}, {"Провод", "12.75", 0, 0, 1, 2}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Stored& c = stored[i + 1];
        EXPECT_EQ(c.kind, 100u);
        EXPECT_EQ(c.name, name);
        EXPECT_EQ(c.columnName, plat::text::cp(columns[i].name));
        EXPECT_EQ(c.width, columns[i].width);
        EXPECT_EQ(c.headerType, columns[i].headerType);
        EXPECT_EQ(c.autoWidth, columns[i].autoWidth);
        EXPECT_EQ(c.align, columns[i].align);
        EXPECT_EQ(c.columnType, columns[i].columnType);
    }
}

}  // namespace
