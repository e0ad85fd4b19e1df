// Failures injected at every write: the demo is played once per write it makes, the k-th write
// failing as on a full disk. Every run ends with its documented code and tells the failure; no
// file is left half-written; every file is as it was, as a run without the failure leaves it,
// or wholly written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "host/persist.h"
#include "host/session.h"
#include "registry/hive_format.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // path below the run's folder -> bytes

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Files filesBelow(const fs::path& root) {
    Files all;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) all[fs::relative(e.path(), root).string()] = bytesOf(e.path());
    return all;
}

// A file of one of the host's own formats that reads whole.
bool whole(const fs::path& file, const std::string& bytes) {
    const std::string ext = file.extension().string();
    if (ext == ".svg")
        return bytes.size() > 7 && bytes.compare(bytes.size() - 7, 7, "</svg>\n") == 0;
    if (ext == ".hive") return static_cast<bool>(plat::registry::parseHive(bytes).root);
    if (ext == ".lim") {
        plat::host::resetHost();
        return static_cast<bool>(plat::host::loadDocument(file.string()));
    }
    return false;
}

class WriteFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::path(ORVW_BINARY_DIR) / "test-home" / "reliability" / "write-faults";
        fs::remove_all(root_);
        // The states the runs start from: a home of its own whose drive L: is a copy of the
        // shipped data, fresh (every setting is written) and after the demo was played once
        // (every output is replaced).
        testsupport::copyShippedData(root_ / "fresh" / "l");
        fs::copy(root_ / "fresh", root_ / "played", fs::copy_options::recursive);
        ASSERT_EQ(play("played", "played", 0).exitCode, 0);
    }

    // Plays the demo in `name`, a copy of the state `from`, failing write `k` (0: none).
    testsupport::ProgramRun play(const std::string& from, const std::string& name,
                                 std::uint64_t k) {
        const fs::path dir = root_ / name;
        if (name != from) {
            fs::remove_all(dir);
            fs::copy(root_ / from, dir, fs::copy_options::recursive);
        }
        std::ofstream(dir / "limbor.ini") << "[drives]\nL = " << (dir / "l").string() << "\n";
        testsupport::Environment env;
        if (k) env["LIMBOR_FAIL_WRITE"] = std::to_string(k);
        return testsupport::playIn(dir, fs::path(ORVW_SOURCE_DIR) / "examples" / "demo.scn", env);
    }

    void failEveryWrite(const std::string& from);

    fs::path root_;
};

TEST_F(WriteFaults, EveryWriteOfTheDemoFailsOnceAndNothingIsLeftHalfWritten) {
    for (const std::string from : {"fresh", "played"}) {
        SCOPED_TRACE(from);
        failEveryWrite(from);
    }
}

// The name of the file whose write failed, as the host program's log names it ("" when none).
std::string failedFile(const std::string& log) {
    const std::size_t at = log.find(" failed: ");
    if (log.find("host: write ") == std::string::npos || at == std::string::npos) return {};
    const std::string path = log.substr(at + 9, log.find('\n', at) - at - 9);
    const std::size_t slash = path.find_last_of("/\\");
    return path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// Whether the write that failed was the append of a value history ("<template>_<edit>.ept" in
// the system folder).
bool valueHistory(const std::string& log) {
    const std::string name = failedFile(log);
    const std::size_t dot = name.rfind(".ept"), bar = name.find('_');
    return dot != std::string::npos && dot + 4 == name.size() && bar != std::string::npos &&
           bar > 0 && name.find_first_not_of("0123456789_") == dot;
}

void WriteFaults::failEveryWrite(const std::string& from) {
    const Files before = filesBelow(root_ / from);
    ASSERT_EQ(play(from, "clean", 0).exitCode, 0);
    const Files after = filesBelow(root_ / "clean");

    std::uint64_t k = 1;
    for (;; ++k) {
        SCOPED_TRACE("write " + std::to_string(k));
        const auto r = play(from, "fault", k);
        if (r.output.find("to fail was not reached") != std::string::npos) break;
        ASSERT_LT(k, 1000u) << "the demo writes without end";
        // The documented codes: played with the failure told in the log (0); the library's
        // message of the failure waiting where the demo goes on, or left unanswered after its
        // last line (1, the line and the box named); a file of the host that could not be
        // written, the registry's hive among them (2, with its name).
        ASSERT_TRUE(r.exitCode >= 0 && r.exitCode <= 2) << r.output;
        if (r.exitCode == 2) {
            EXPECT_NE(r.output.find("limbor: cannot "), std::string::npos) << r.output;
            // A setting that did not reach the registry is told by the library's own box too.
            if (failedFile(r.output) == "current-user.hive") {
                EXPECT_NE(r.output.find("msgbox: [stop] \"Сообщение библиотеки ORV об ошибке\": "
                                        "ОШИБКА, НЕ МОГУ ЗАПИСАТЬ"),
                          std::string::npos)
                    << r.output;
                EXPECT_NE(r.output.find("limbor: cannot write the registry hive "),
                          std::string::npos)
                    << r.output;
            }
        } else if (r.exitCode == 1) {
            EXPECT_TRUE(r.output.find("does not fit what is waiting: message box") !=
                            std::string::npos ||
                        r.output.find("that nobody answered: message box") != std::string::npos)
                << r.output;
        } else if (!valueHistory(r.output)) {
            // A value history that cannot be appended to is skipped without a word, by the
            // library's rule: the value is only not offered again. Every other failure is told.
            EXPECT_TRUE(r.output.find("registry: ") != std::string::npos ||
                        r.output.find("msgbox: ") != std::string::npos)
                << "a failed write went untold\n"
                << r.output;
            EXPECT_NE(failedFile(r.output), "current-user.hive")
                << "a setting that did not reach the registry passed for a run played";
        }
        EXPECT_NE(r.output.find("library: unloaded"), std::string::npos) << r.output;
        for (const auto& [path, bytes] : filesBelow(root_ / "fault")) {
            SCOPED_TRACE(path);
            // The temporary file of a replacement never stays.
            const std::string name = fs::path(path).filename().string();
            EXPECT_FALSE(name.size() > 8 && name[0] == '.' && name[name.size() - 7] == '.')
                << "a temporary file was left";
            if (path == "limbor.ini") continue;
            const auto was = before.find(path);
            const auto clean = after.find(path);
            const bool asBefore = was != before.end() && was->second == bytes;
            const bool asClean = clean != after.end() && clean->second == bytes;
            EXPECT_TRUE(asBefore || asClean || whole(root_ / "fault" / path, bytes))
                << "a file is half-written";
        }
    }
    std::cout << "from the " << from << " state: " << k - 1 << " writes failed one by one\n";
    // The demo writes its document, its drawing and three window pictures, and from the fresh
    // state its settings too.
    EXPECT_GT(k, from == "fresh" ? 12u : 6u);
}

// The number of the write to fail is a positive whole number; anything else is refused before
// anything is played, as a command line that is not understood is.
TEST(WriteFaultNumber, AValueThatIsNoPositiveNumberIsRefused) {
    const fs::path scenario =
        fs::path(ORVW_BINARY_DIR) / "test-home" / "reliability" / "fault-number.scn";
    fs::create_directories(scenario.parent_path());
    std::ofstream(scenario) << "# nothing to do\n";
    // A drive L: of its own, so that the run writes nothing to make its data folder.
    testsupport::ownDataDrive();
    for (const char* value : {"0", "-1", "+1", " 1", "1x", "x", "", "18446744073709551616"}) {
        SCOPED_TRACE(std::string("\"") + value + "\"");
        const auto r = testsupport::runProgramApart("limbor", {"run", scenario.string()},
                                                    {{"LIMBOR_FAIL_WRITE", value}});
        EXPECT_EQ(r.exitCode, 64);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("limbor: LIMBOR_FAIL_WRITE=\"") + value +
                             "\" is not a positive whole number (the write to fail)\n");
    }
    const auto r = testsupport::runProgramApart("limbor", {"run", scenario.string()},
                                                {{"LIMBOR_FAIL_WRITE", "1"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("host: write 1 to fail was not reached (0 writes)"), std::string::npos)
        << r.out;
}

}  // namespace
