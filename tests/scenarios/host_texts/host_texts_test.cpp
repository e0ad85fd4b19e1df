// The host's own texts in each form of its notation (texts.scn) and the symbols whose texts it
// lays out beyond plain characters (elements.scn), played by the host program: the pictures
// they take are the committed ones, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "committed_pictures.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHere = fs::path(ORVW_SOURCE_DIR) / "tests" / "scenarios" / "host_texts";
const std::string kRegenerate =
    "make them again with: " + (kHere / "make-pictures").string() + " " + ORVW_BINARY_DIR;

struct Play {
    testsupport::ProgramRun run;
    std::map<std::string, std::string> pictures;
};

// Plays a scenario of this folder in a home of the process's own and takes its pictures, the
// drawing the run saves under the scenario's name aside.
Play play(const std::string& scenario) {
    const fs::path home = fs::path(ORVW_BINARY_DIR) / "test-home" /
                          ("host-texts-" + scenario + "-" + std::to_string(::getpid()));
    Play p{testsupport::playInHome(home, kHere / (scenario + ".scn")), {}};
    p.pictures = testsupport::picturesIn(home / "out", scenario + ".svg");
    std::error_code ec;
    fs::remove_all(home, ec);
    return p;
}

TEST(HostTexts, TheCommittedPicturesAreWhatThePlaysMakeNow) {
    std::map<std::string, std::string> made;
    for (const char* scenario : {"texts", "elements"}) {
        SCOPED_TRACE(scenario);
        Play p = play(scenario);
        ASSERT_EQ(p.run.exitCode, 0) << p.run.output;
        EXPECT_EQ(p.run.output.find("unanswered"), std::string::npos) << p.run.output;
        if (std::string(scenario) == "texts") {
            EXPECT_NE(p.run.output.find("host: the host has no special sign 77: drawn as a "
                                        "crossed box at 3.5 -60"),
                      std::string::npos)
                << p.run.output;
        }
        made.merge(p.pictures);
    }
    testsupport::expectCommittedPictures(made, testsupport::picturesIn(kHere / "pictures"),
                                         "pictures/", kRegenerate);
}

}  // namespace
