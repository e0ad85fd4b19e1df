// Runs a program of the build, as a process of its own, for tests of whole programs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
    int exitCode = -1;   // -1 when it did not start, did not exit normally or hung (killed)
    std::string output;  // standard output and standard error together
};

// Runs bin/<program> of the build tree with `args` (no shell) and the test's environment.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args);

struct ProgramStreams {
    int exitCode = -1;  // -1 when it did not start, did not exit normally or hung (killed)
    std::string out;    // standard output
    std::string err;    // standard error
};

// The same, with standard output and standard error kept apart.
ProgramStreams runProgramApart(const std::string& program, const std::vector<std::string>& args);

// Plays `scenario` with the host program in a home of its own: `home` is made afresh with a
// configuration that puts drive L: on a copy of `dataFolder` (so that what the library writes
// stays below it) and is LIMBOR_HOME while the program runs; the drawing goes to `home`/out.
ProgramRun playInHome(const std::filesystem::path& home, const std::filesystem::path& dataFolder,
                      const std::filesystem::path& scenario);

// Gives the host home `home` (the test's own LIMBOR_HOME when empty) a drive L: of its own: a
// fresh copy of the checkout's data folder, named in the home's limbor.ini; answers the copy. A
// test that plays with the host program calls it first. Without it the host takes the
// checkout's data folder itself as L:, and what the library writes there (the probe file with
// which it tries its system folder at every start, value histories) appears and vanishes in the
// folder that the tests running beside it are copying.
std::filesystem::path ownDataDrive(std::filesystem::path home = {});

// Reads back every document in `folder`, where the host program keeps a copy of each document
// it saves when LIMBOR_KEEP_SAVED names that folder (the main of every test program does so for
// each test): `limbor dump` must read it, and a scenario that opens it and saves it again must
// give the same bytes. A document that fails either is a failure of the running test.
void checkSavedDocuments(const std::filesystem::path& folder);

}  // namespace testsupport
