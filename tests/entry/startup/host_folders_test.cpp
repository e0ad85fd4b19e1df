// The host's side of the start-up: its "Directories" configuration, its folders and the loop
// it runs while a library window is open.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/lapi2d5.h"
#include "host/session.h"

namespace {

class HostFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::host::resetHost();
        plat::host::setLibraryLoopHook(nullptr);
        auto& s = plat::host::session().settings;
        s.directories = {{"ORVW", "L:\\orvw"}, {"ORVW_SYS", "L:\\orvw\\sys"}};
        s.folders = {"L:\\styles", "L:\\"};
    }
    void TearDown() override { plat::host::setLibraryLoopHook(nullptr); }
};

TEST_F(HostFolders, TheDirectoriesConfigurationAnswersItsKeysIgnoringCase) {
    char buffer[1024];
    ASSERT_NE(lbGetConfigFolder("Directories", "ORVW_SYS", buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "L:\\orvw\\sys");
    ASSERT_NE(lbGetConfigFolder("DIRECTORIES", "orvw", buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "L:\\orvw");

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(lbGetConfigFolder("Directories", "ORVW_HELP", buffer, sizeof buffer), 0u);
    EXPECT_EQ(lbGetConfigFolder("Folders", "ORVW", buffer, sizeof buffer), 0u);
    EXPECT_EQ(lbGetConfigFolder(nullptr, "ORVW", buffer, sizeof buffer), 0u);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_NE(ReturnResult(), 0);
}

TEST_F(HostFolders, AFolderThatDoesNotFitIsRefusedNotCut) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(lbGetConfigFolder("Directories", "ORVW_SYS", buffer, sizeof buffer), 0u);
    EXPECT_EQ(buffer[0], 'x');
    // Exactly the text and its zero fit.
    EXPECT_NE(lbGetConfigFolder("Directories", "ORVW", buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "L:\\orvw");
    EXPECT_EQ(lbGetConfigFolder("Directories", "ORVW", nullptr, 1024), 0u);
}

TEST_F(HostFolders, TheFolderKindsAnswerStylesAndTheLibraryRoot) {
    char buffer[1024];
    ASSERT_NE(lbGetHostFolder(buffer, sizeof buffer, 0), 0u);
    EXPECT_STREQ(buffer, "L:\\styles");
    ASSERT_NE(lbGetHostFolder(buffer, sizeof buffer, 1), 0u);
    EXPECT_STREQ(buffer, "L:\\");
    EXPECT_EQ(lbGetHostFolder(buffer, sizeof buffer, 2), 0u);
    EXPECT_EQ(lbGetHostFolder(buffer, sizeof buffer, -1), 0u);
}

TEST_F(HostFolders, TheLibraryLoopRunsTheHostsHookUntilItIsEnded) {
    // Without a loop of the host's own the window counts as closed at once.
    EXPECT_EQ(lbRunLibraryLoop("caption"), 0);
    EXPECT_EQ(lbEndLibraryLoop(), 0u);

    std::string seen;
    int rounds = 0;
    plat::host::setLibraryLoopHook([&](const std::string& caption) {
        seen = caption;
        while (!plat::host::libraryLoopEndRequested()) {
            if (++rounds == 3) {
                EXPECT_EQ(lbEndLibraryLoop(), 1u);
            }
            // Inside the loop another window command finds the loop running: the host keeps
            // the window.
            EXPECT_EQ(lbRunLibraryLoop("inner"), -2);
        }
        return 0;
    });
    EXPECT_EQ(lbRunLibraryLoop("Закрыть"), 0);
    EXPECT_EQ(seen, "Закрыть");
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(plat::host::libraryLoopEndRequested());

    plat::host::setLibraryLoopHook([](const std::string&) { return -2; });
    EXPECT_EQ(lbRunLibraryLoop("kept"), -2);
}

}  // namespace
