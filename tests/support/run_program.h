// Runs a program of the build, as a process of its own, for tests of whole programs.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shipped_data.h"

namespace testsupport {

struct ProgramRun {
    int exitCode = -1;   // -1 when it did not start, did not exit normally or hung (killed)
    std::string output;  // standard output and standard error together
};

// The LIMBOR_* variables a run is given, by name.
using Environment = std::map<std::string, std::string>;

// Runs bin/<program> of the build tree with `args` (no shell) and the test's environment, but
// for the host's variables: of those the program gets LIMBOR_HOME, LIMBOR_DATA and
// LIMBOR_KEEP_SAVED as the test has them (the test's own home, the shipped data and the folder
// of saved documents to read back), then `env`, and no other, so that one
// left set (in the person's shell, or by a test that played in-process) changes nothing.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const Environment& env = {});

struct ProgramStreams {
    int exitCode = -1;  // -1 when it did not start, did not exit normally or hung (killed)
    std::string out;    // standard output
    std::string err;    // standard error
};

// The same, with standard output and standard error kept apart.
ProgramStreams runProgramApart(const std::string& program, const std::vector<std::string>& args,
                               const Environment& env = {});

// Where a program's standard output goes when its reader lets it down.
enum class Output {
    Full,       // /dev/full: every write fails as on a full disk
    Closed,     // there is no standard output at all
    FirstLine,  // a pipe whose reader takes the first line and goes, as `| head -1` does
};

// The same with standard output so; `out` holds what its reader took.
ProgramStreams runProgramInto(Output output, const std::string& program,
                              const std::vector<std::string>& args, const Environment& env = {});

// Writes `scenario` into `file` and plays it with the host program (with `--explain` when
// asked), the drawing going to the folder `out` beside the file; the streams kept apart.
ProgramStreams playApart(const std::filesystem::path& file, const std::string& scenario,
                         bool explain = false);

// Plays `scenario` with the host program in `home`, which is LIMBOR_HOME while the program
// runs; the drawing goes to `home`/out.
ProgramRun playIn(const std::filesystem::path& home, const std::filesystem::path& scenario,
                  const Environment& env = {});

// The same in a home made afresh, with a drive L: of its own (ownDataDrive).
ProgramRun playInHome(const std::filesystem::path& home, const std::filesystem::path& scenario,
                      const Environment& env = {});

// Reads back every document in `folder`, where the host program keeps a copy of each document
// it saves when LIMBOR_KEEP_SAVED names that folder (the main of every test program does so for
// each test): `limbor dump` must read it, and a scenario that opens it and saves it again must
// give the same bytes. A document that fails either is a failure of the running test.
void checkSavedDocuments(const std::filesystem::path& folder);

}  // namespace testsupport
