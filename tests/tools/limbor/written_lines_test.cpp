// The player with both libraries linked into the test: lines that a source writes from what
// waits once the scenario is used up, and the end of work with the library's unload, which a
// linked library does through the function it gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/session.h"
#include "host_entry.h"
#include "player.h"
#include "registry/registry.h"
#include "shipped_data.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/waiting.h"
#include "win/reset.h"

namespace {

namespace fs = std::filesystem;
using plat::user::Waiting;
using plat::user::WaitingKind;

// The journal as it stood each time the linked library was unloaded.
std::vector<std::vector<std::string>>& unloads() {
    static std::vector<std::vector<std::string>> seen;
    return seen;
}

// What the end of the library's global objects does when its file is unloaded.
void unloadLibrary() {
    unloads().push_back(plat::user::journal().lines());
    orvw::theApp.ExitInstance();
    orvw::theApp.m_pOrvwWnd.reset();
    orvw::theApp.ReleaseWindows();
}

const limbor::LinkedLibrary kLinked{&LIBRARYNAME, &LIBRARYID, &LIBRARYENTRY, &LibObjInterfaceEntry,
                                    &unloadLibrary};

// The lines a source writes, one a call while they last, and what waited at each call.
struct Source {
    std::vector<std::string> lines;
    std::size_t given = 0;
    std::vector<Waiting> waiting;
    std::function<std::optional<std::string>()> function() {
        return [this]() -> std::optional<std::string> {
            waiting.push_back(plat::user::whatWaits());
            if (given == lines.size()) return std::nullopt;
            return lines[given++];
        };
    }
};

bool lists(const Waiting& w, const std::string& line) {
    return std::any_of(w.entries.begin(), w.entries.end(), [&](const plat::user::WaitingEntry& e) {
        return std::find(e.lines.begin(), e.lines.end(), line) != e.lines.end();
    });
}

class WrittenLines : public ::testing::Test {
  protected:
    void SetUp() override {
        orvw::theApp.ExitInstance();
        orvw::theApp.m_pOrvwWnd.reset();
        orvw::theApp.ReleaseWindows();
        orvw::theApp.InitInstance();
        plat::win::resetModel();
        plat::host::resetHost();
        plat::fs::resetDrives();
        wipeRegistry();
        plat::user::journal().clear();
        unloads().clear();
        home_ = plat::fs::limborHome() /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(home_);
        fs::create_directories(home_);
        testsupport::ownDataDrive();
    }
    void TearDown() override {
        wipeRegistry();
        plat::user::setCurrent(nullptr);
    }
    static void wipeRegistry() {
        plat::registry::registry().deleteKey(plat::registry::HiveId::CurrentUser,
                                             "Software\\TARNEL");
    }

    // Plays `scenario`, then what `source` writes; answers the exit code.
    int play(const std::string& scenario, Source& source) {
        const fs::path file = home_ / "play.scn";
        std::ofstream(file) << scenario;
        limbor::PlayOptions options{file, home_, &kLinked};
        options.lines = source.function();
        std::ostringstream log, err;
        const int code = limbor::play(options, log, err);
        log_ = log.str();
        err_ = err.str();
        return code;
    }

    // The index of the first journal line that starts with `head`, or the number of lines.
    static std::size_t lineOf(const std::vector<std::string>& lines, const std::string& head) {
        return static_cast<std::size_t>(
            std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(head, 0) == 0; }) -
            lines.begin());
    }

    fs::path home_;
    std::string log_, err_;
};

TEST_F(WrittenLines, FollowTheScenarioEachWrittenWhenWhatWaitsAsksForIt) {
    Source source;
    source.lines = {"window 1 1300", "window 1300 1301", "fix 10 10", "escape"};
    ASSERT_EQ(play("menu 1\n", source), 0) << err_ << log_;
    // Asked once for each line and once more, at the end; never before the scenario's own line.
    ASSERT_EQ(source.waiting.size(), 5u) << log_;
    EXPECT_EQ(source.waiting[0].kind, WaitingKind::Host);
    EXPECT_TRUE(lists(source.waiting[0], "window 1 1300"));
    EXPECT_TRUE(lists(source.waiting[1], "window 1300 1301"));
    EXPECT_EQ(source.waiting[2].kind, WaitingKind::Process);
    EXPECT_EQ(source.waiting[3].kind, WaitingKind::Process);
    // Back at the host, the placed capacitor waits to be edited.
    EXPECT_EQ(source.waiting[4].kind, WaitingKind::Host);
    EXPECT_TRUE(lists(source.waiting[4], "select 1"));
    EXPECT_NE(log_.find("process: fix 10 10"), std::string::npos) << log_;
}

TEST_F(WrittenLines, TheLinkedLibraryIsUnloadedLastWithTheSelectedSymbolLetGoBefore) {
    Source source;
    source.lines = {"window 1 1300", "window 1300 1301", "fix 10 10", "escape", "select"};
    ASSERT_EQ(play("menu 1\n", source), 0) << err_ << log_;
    ASSERT_EQ(unloads().size(), 1u) << log_;
    const std::vector<std::string>& atUnload = unloads()[0];
    // Everything the host did of the library was done when the library went: the symbol let
    // go, the library window closed.
    const std::size_t selected = lineOf(atUnload, "host: selected object");
    const std::size_t letGo = lineOf(atUnload, "host: let go of object");
    ASSERT_LT(selected, atUnload.size()) << log_;
    ASSERT_LT(letGo, atUnload.size()) << log_;
    EXPECT_LT(selected, letGo);
    EXPECT_LT(lineOf(atUnload, "host: end of work: the library window is closed"), atUnload.size());
    // And the unload is the last the journal tells.
    const std::vector<std::string> all = plat::user::journal().lines();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "library: unloaded");
    EXPECT_EQ(all.size(), atUnload.size() + 1);
}

TEST_F(WrittenLines, AWrittenLineThatDoesNotFitEndsThePlayNamedByItsNumber) {
    Source source;
    source.lines = {"wait 10", "answer yes", "menu 1"};
    EXPECT_EQ(play("", source), 1) << log_;
    EXPECT_NE(err_.find("written:2: `answer yes` does not fit what is waiting: host"),
              std::string::npos)
        << err_;
    // The play ended there: nothing more was asked of the source.
    EXPECT_EQ(source.given, 2u);
    ASSERT_EQ(unloads().size(), 1u);
}

}  // namespace
