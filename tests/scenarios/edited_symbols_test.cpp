// What a placed symbol carries through its edit, played through the host program: a
// contactor's mark keeps the side of its half circle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class EditedSymbol : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::ownDataDrive();
        dir_ = fs::path(getenv("LIMBOR_HOME")) / "edited";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    // Plays `scenario`; its `save` lines write into the output folder.
    void play(const std::string& scenario) {
        fs::remove_all(dir_ / "out");
        const fs::path file = dir_ / "e.scn";
        std::ofstream(file) << scenario << "window 1 close\n";
        const auto r = testsupport::runProgramApart(
            "limbor", {"run", file.string(), "--out", (dir_ / "out").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
        EXPECT_EQ(r.out.find("unanswered"), std::string::npos) << r.out;
    }

    // A saved document as `limbor dump` shows it, one line each.
    Lines dump(const std::string& name) const {
        const auto r = testsupport::runProgram("limbor", {"dump", (dir_ / "out" / name).string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        Lines out;
        std::istringstream in(r.output);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    fs::path dir_;
};

std::size_t indentOf(const std::string& line) {
    return line.find_first_not_of(' ');
}

// The lines of the first object of the drawing whose line begins with `head` (after its
// indent) at `indent`, with everything it holds, the indent taken off; empty when there is none.
Lines objectAt(const Lines& doc, const std::string& head, std::size_t indent = 0) {
    for (std::size_t i = 0; i < doc.size(); ++i) {
        if (indentOf(doc[i]) != indent || doc[i].compare(indent, head.size(), head) != 0) continue;
        Lines out{doc[i].substr(indent)};
        for (std::size_t j = i + 1; j < doc.size() && indentOf(doc[j]) > indent; ++j)
            out.push_back(doc[j].substr(indent));
        return out;
    }
    return {};
}

TEST_F(EditedSymbol, AContactorsMarkIsRedrawnWithTheSideOfItsHalfCircleAsDrawn) {
    // The contactor's mark drawn onto the contact by pointing, its half circle on the side the
    // option chooses, or placed by hand; edited and fixed at its base point, the mark's joining
    // with another symbol given up.
    const std::string contact =
        "menu 1\nwindow 1 2600\nwindow 2600 2601\ndialog 11200\npress 9901\nfix 0 0\nescape\n";
    const struct {
        const char* how;
        std::string lines;
        const char* arc;
    } cases[] = {
        {"pointed", "window 1 2700\nwindow 2700 2719\ndialog 11208\nradio 9974\n"
                    "check 9955 off\nok\nfix 7.5 1\n",
         "  arcp 11.5 0 1 10.5 0 12.5 0 -1 s1"},
        {"pointed, mirrored", "window 1 2700\nwindow 2700 2719\ndialog 11208\nradio 9974\n"
                              "check 9953 on\ncheck 9955 off\nok\nfix 7.5 1\n",
         "  arcp 11.5 0 1 10.5 0 12.5 0 1 s1"},
        {"by hand", "window 1 2700\nwindow 2700 2704\ndialog 11205\nok\nfix 0 -10\nescape\n",
         "  arcp 11.5 -10 1 10.5 -10 12.5 -10 1 s1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string at = std::string(c.how) == "by hand" ? "0 -10" : "0 0";
        play(contact + c.lines + "save before.lim\nedit 2\nfix " + at +
             "\nescape\nsave after.lim\n");
        const Lines before = objectAt(dump("before.lim"), "macro 1 id 2704");
        ASSERT_GE(before.size(), 2u);
        EXPECT_EQ(before[1], c.arc);
        EXPECT_EQ(objectAt(dump("after.lim"), "macro 1 id 2704")[1], c.arc);
    }
}

}  // namespace
