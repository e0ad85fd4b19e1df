// examples/explained.scn was written only from what `limbor run --explain` lists: played by
// the host program, it places its four symbols with the records their dialogs were answered
// with.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

TEST(ExplainedExample, PlacesItsFourSymbolsWithTheRecordsItsAnswersGive) {
    const fs::path home = plat::fs::limborHome() / "explained";
    const testsupport::ProgramRun run =
        testsupport::playInHome(home, fs::path(ORVW_SOURCE_DIR) / "examples" / "explained.scn");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("unanswered:"), std::string::npos) << run.output;
    const testsupport::ProgramRun dump =
        testsupport::runProgram("limbor", {"dump", (home / "out" / "explained.lim").string()});
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    std::vector<std::string> macros;
    std::istringstream in(dump.output);
    for (std::string line; std::getline(in, line);)
        if (line.find("macro ") != std::string::npos) macros.push_back(line);
    // The style name "Системный библиотеки ORV" in Windows-1251, as the gate and the table keep
    // it.
    const std::string style = "d1e8f1f2e5ecedfbe920e1e8e1ebe8eef2e5eae8204f5256";
    const std::vector<std::string> expected = {
        // The resistor's function, "lg".
        "macro 1 id 2513 flags 0x2 rec 6c67000000000000",
        // The transistor and its housing, joined into a group: the housing's defaults (a
        // bipolar transistor, bound to the transistor's symbol, diameter "10.00", emitters "2").
        "macro 0",
        "  macro 1 id 3316 flags 0x19a1f6 rec 0100000000000000000000000000000000000000000000000000"
        "0000010000000000000001000000000000000100000031302e3030003200",
        "  macro 1 id 3301 flags 0x1",
        // The AND gate with four inputs and its sign "&&".
        "macro 1 id 1403 flags 0xa3 rec " + style +
            "00000000000000000400000000000000000000000000000000000000000000000000000000000000"
            "000000262600",
        // The connector table in one part of three rows, the first row's text "XS1".
        "macro 1 id 3526 flags 0x180a2 rec " + style +
            "0000000000000000310000000000000000000000010000000500000003000000010000000100000000"
            "000000585331000000000000000000000000",
    };
    EXPECT_EQ(macros, expected) << dump.output;
}

}  // namespace
