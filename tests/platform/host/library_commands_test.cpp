// The host's side of library commands: refusing a library command while a host command runs,
// the active frame with and without a document, topics, and processes tied to their document.
#include <gtest/gtest.h>

#include "host/lapi2d5.h"
#include "host/process.h"
#include "host/process_hooks.h"
#include "host/session.h"
#include "user/programmable_person.h"

namespace {

class LibraryCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override { plat::host::resetHost(); }
    void TearDown() override {
        plat::host::setProcessCommandHook(nullptr);
        plat::user::setCurrent(nullptr);
        plat::host::resetHost();
    }
};

TEST_F(LibraryCommandsTest, StartIsRefusedOnlyWhileAHostCommandRuns) {
    EXPECT_EQ(lbIsHostCommandRunning(), 0u);
    EXPECT_NE(lbStartLibraryCommand("ORV", nullptr), 0u);
    plat::host::session().settings.hostCommand = true;
    EXPECT_NE(lbIsHostCommandRunning(), 0u);
    EXPECT_EQ(lbStartLibraryCommand("ORV", nullptr), 0u);
    EXPECT_EQ(ReturnResult(), LR_CANNOT);
}

TEST_F(LibraryCommandsTest, ActiveFrameIsTheDocumentElseTheHostsFrame) {
    EXPECT_EQ(lbGetActiveFrame(), 0u);
    EXPECT_EQ(lbGetDocumentCount(), 0u);
    plat::host::session().settings.activeFrame = 77;
    EXPECT_EQ(lbGetActiveFrame(), 77u);
    const uint32_t doc = lbNewDocument(1, "");
    EXPECT_EQ(lbGetActiveFrame(), doc);
    EXPECT_EQ(lbGetDocumentCount(), 1u);
}

TEST_F(LibraryCommandsTest, TopicsAreKeptInOrder) {
    EXPECT_NE(lbShowTopic("Lin_svz"), 0u);
    EXPECT_EQ(lbShowTopic(""), 0u);
    EXPECT_EQ(lbShowTopic(nullptr), 0u);
    EXPECT_NE(lbShowTopic("B"), 0u);
    EXPECT_EQ(plat::host::session().settings.topics, (std::vector<std::string>{"Lin_svz", "B"}));
}

// A process started in one document is found and ended only while that document is current.
TEST_F(LibraryCommandsTest, ProcessBelongsToTheDocumentItStartedIn) {
    const uint32_t first = lbNewDocument(1, "");
    const uint32_t second = lbNewDocument(3, "");
    const uint32_t makeCurrent = 0;
    ASSERT_NE(SetObjParam(first, &makeCurrent, 4, 1), 0u);
    EXPECT_EQ(lbIsDocumentProcess(), 0u);
    EXPECT_EQ(lbEndDocumentProcess(), 0u);

    auto person = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person);
    plat::user::CursorAction press;
    press.kind = plat::user::CursorAction::Kind::Command;
    press.window = 1;
    press.command = 10;
    person->cursor({press, press});
    std::vector<std::string> seen;
    plat::host::setProcessCommandHook([&](int, int) {
        seen.push_back(lbIsDocumentProcess() ? "here" : "not here");
        if (seen.size() == 1) {
            // Another document is current: the process is not there and is not ended.
            SetObjParam(second, &makeCurrent, 4, 1);
            seen.push_back(lbEndDocumentProcess() ? "ended" : "not ended");
        } else {
            SetObjParam(first, &makeCurrent, 4, 1);
            seen.push_back(lbIsDocumentProcess() ? "here" : "not here");
            seen.push_back(lbEndDocumentProcess() ? "ended" : "not ended");
        }
    });
    lbRequestRecord request{};
    request.prompt = "";
    double x = 0, y = 0;
    EXPECT_EQ(lbCursorProcess(&request, &x, &y, nullptr), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"here", "not ended", "not here", "here", "ended"}));
    EXPECT_EQ(lbIsDocumentProcess(), 0u);
}

}  // namespace
