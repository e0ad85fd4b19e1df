// Plays a scenario against a file of the library's system folder (a pick list, a value
// history) and checks what every such play must show, for scenario tests that put the file in
// place, play the person's lines and read the file again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "run_program.h"
#include "shipped_data.h"

namespace testsupport {

inline std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct SystemFileCase {
    const char* file;    // the file's name in the library's system folder
    const char* before;  // its bytes before the run (nullptr: no such file)
    const char* logHas;  // a part of a line the log must hold (nullptr: nothing asked)
    const char* after;   // its bytes after the run (nullptr: as it was before)
};

// Plays `scenario` as the file `name` in a home made afresh at `home`, with the case's file in
// place; the run must end well and leave nothing unanswered or refused, and the log must hold
// what the case asks. Answers the run, for the checks of the drawing.
inline ProgramRun playWithSystemFile(const std::filesystem::path& home, const std::string& name,
                                     const std::string& scenario, const SystemFileCase& c) {
    std::filesystem::remove_all(home);
    const std::filesystem::path file = ownDataDrive(home) / "orvw" / "sys" / c.file;
    if (c.before) std::ofstream(file, std::ios::binary) << c.before;
    const std::filesystem::path path = home / name;
    std::ofstream(path) << scenario;
    ProgramRun r = playIn(home, path);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("refused"), std::string::npos) << r.output;
    if (c.logHas) {
        EXPECT_NE(r.output.find(c.logHas), std::string::npos) << r.output;
    }
    if (c.after) {
        EXPECT_EQ(readWholeFile(file), c.after);
    } else if (c.before) {
        EXPECT_EQ(readWholeFile(file), c.before);
    }
    return r;
}

}  // namespace testsupport
