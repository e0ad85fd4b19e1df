// Element 1402 as a person reaches it: the host program plays examples/microchip.scn (the
// catalogue window's button, the editor, the designation list, the part choice, two fixes) and
// the saved drawing holds the two parts, each with the whole block and its part number. The
// editor's "Запись..." with the write dialog as it opens: each target keeps the designation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "run_program.h"
#include "text/text.h"

namespace {

namespace fs = std::filesystem;

TEST(MicrochipScenario, TheTwoPartsArePlacedFromTheCatalogueWindow) {
    const fs::path home = plat::fs::limborHome() / "microchip", out = home / "out";
    const testsupport::ProgramRun r =
        testsupport::playInHome(home, fs::path(ORVW_SOURCE_DIR) / "examples" / "microchip.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(out / "microchip.svg"));

    const auto loaded = plat::host::loadDocument((out / "microchip.lim").string());
    ASSERT_TRUE(loaded) << loaded.error;
    const plat::host::Model& m = plat::host::model();
    std::vector<std::int32_t> parts;
    for (plat::host::Ref obj : m.document(loaded.doc)->objects) {
        const plat::host::Extra* e = m.findExtra(obj);
        if (!e || !e->macroParams) continue;
        EXPECT_EQ(e->macroParams->elementId, 1402u);
        // The 12-byte head, the record and the nine rows: two parts of four and the empty row
        // between them.
        const std::vector<std::uint8_t>& block = e->macroParams->block;
        ASSERT_EQ(block.size(), 12u + 240u + 9 * 38u);
        const std::uint8_t* record = block.data() + 12;
        std::int32_t current = 0, count = 0;
        std::memcpy(&count, record + 44, sizeof count);
        std::memcpy(&current, record + 48, sizeof current);
        EXPECT_EQ(count, 2);
        parts.push_back(current);
    }
    EXPECT_EQ(parts, (std::vector<std::int32_t>{0, 1}));
}

// The bytes of a text as hex digits, as the recorder writes a row.
std::string hexOf(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// Whether a document's canonical lines give its top-level symbol an attribute whose row holds
// `text`: the list of text designations stored with the written microchip.
bool keepsDesignation(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l.rfind("  attr ", 0) == 0 && l.find(" row " + hexOf(text)) != std::string::npos)
            return true;
    return false;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A one-part microchip with its designation, then "Запись..." and the part choice.
constexpr const char* kComposeAndWrite =
    "menu 1\nwindow 1 1400\nwindow 1400 1402\ndialog 11302\n"
    "press 9907\ndialog 11304\nedit 9960 К155ЛА3\npress 9901\nok\ndialog 11302\n"
    "press 9901\nedit 9920 1\nedit 9922 3\npress 9908\npress 9902\n"
    "press 9915\ndialog 11307\nok\ndialog 11305\n";

struct WriteCase {
    const char* name;
    const char* write;  // the write dialog's target (or nothing: as it opens) and what follows
    const char* file;   // what is written, in the microchips' folder
};

// Plays the case and checks that what it wrote keeps the designation.
void checkWritten(const WriteCase& c) {
    const std::string designation = plat::text::cp("К155ЛА3");
    const fs::path home = plat::fs::limborHome() / c.name;
    fs::create_directories(home);
    const fs::path scenario = home.parent_path() / (std::string(c.name) + ".scn");
    std::ofstream(scenario) << kComposeAndWrite << c.write;
    const testsupport::ProgramRun r = testsupport::playInHome(home, scenario);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    const fs::path written = home / "l" / "orvw" / "Микросхемы" / c.file;
    ASSERT_TRUE(fs::exists(written)) << r.output;
    const std::string name(c.name);
    if (name == "catalogue") {
        // The one entry of the table of contents names the symbol by its designation.
        std::ifstream in(written, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::int32_t contents = 0;
        ASSERT_GE(bytes.size(), 30u);
        std::memcpy(&contents, bytes.data(), sizeof contents);
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(contents) + 184u);
        EXPECT_EQ(std::string(bytes.c_str() + contents), designation);
    } else if (name == "fragment") {
        const testsupport::ProgramRun dump =
            testsupport::runProgram("limbor", {"dump", written.string()});
        ASSERT_EQ(dump.exitCode, 0) << dump.output;
        EXPECT_TRUE(keepsDesignation(linesOf(dump.output), designation)) << dump.output;
    } else {
        std::string why;
        const auto text =
            plat::host::fragmentDocumentText(written.string() + "|" + designation, &why);
        ASSERT_TRUE(text) << why;
        const auto loaded = plat::host::parseDocument(*text, {}, false);
        ASSERT_TRUE(loaded) << loaded.error;
        EXPECT_TRUE(keepsDesignation(plat::host::dumpDocument(plat::host::model(), loaded.doc),
                                     designation))
            << *text;
    }
}

TEST(MicrochipScenario, TheWriteDialogAsItOpensKeepsTheDesignationInEveryTarget) {
    const WriteCase cases[] = {
        // The catalogue's dialog opens with the designation as the name, so OK writes it.
        {"catalogue", "ok\nfile L:\\orvw\\Микросхемы\\chip.zqj\ndialog 11308\nok\ncancel\n",
         "chip.zqj"},
        {"fragment", "radio 9973\nok\nfile L:\\orvw\\Микросхемы\\chip.mqh\ncancel\n", "chip.mqh"},
        {"library",
         "radio 9972\nok\nfile L:\\orvw\\Микросхемы\\chips.mqk\ndialog 11311\nok\n"
         "file \\\ncancel\n",
         "chips.mqk"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        checkWritten(c);
    }
}

// A microchip written to a fragment file of the package folder and taken from the package
// catalogue into the document: the drawing keeps the text styles the fragment's texts name, so
// that the saved drawing reads back.
TEST(MicrochipScenario, AFragmentTakenIntoTheDocumentKeepsItsTextStyles) {
    const fs::path home = plat::fs::limborHome() / "taken", out = home / "out";
    fs::create_directories(home);
    const fs::path scenario = home.parent_path() / "taken.scn";
    std::ofstream(scenario) << kComposeAndWrite
                            << "radio 9973\nok\nfile L:\\orvw\\Микросхемы\\Корпус\\chip.mqh\n"
                               "cancel\nnew taken\nwindow 1400 1408\ndialog 11920\nradio 9972\n"
                               "select 9938 \"chip.mqh\"\nok\ndialog 11921\nok\nfix 20 20\n"
                               "cancel\n";
    const testsupport::ProgramRun r = testsupport::playInHome(home, scenario);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    const testsupport::ProgramRun dump =
        testsupport::runProgram("limbor", {"dump", (out / "taken.lim").string()});
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    // The inserted fragment holds the microchip, whose pin numbers are paragraphs in styles of
    // their own.
    const std::vector<std::string> lines = linesOf(dump.output);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "macro 2");
    std::size_t styled = 0;
    for (const std::string& l : lines)
        if (l.find("paragraph ") != std::string::npos && l.find(" t0") == std::string::npos)
            ++styled;
    EXPECT_GE(styled, 2u) << dump.output;
}

}  // namespace
