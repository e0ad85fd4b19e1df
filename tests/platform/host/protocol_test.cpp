// The host keeps its protocol with the libraries: a group discarded or drawn into a window
// while it still collects, a group or compound object still open when a command ends, and an
// object interface released more often than it was referenced are each reported in the journal
// and in the host's report, which the tests' main reads at the end of every test.
#include "host/protocol.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/obj_edit.h"
#include "host_fixture.h"
#include "run_program.h"
#include "user/journal.h"

namespace {

using plat::host::takeProtocolBreaches;
using Breaches = std::vector<std::string>;

class Protocol : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        plat::user::journal().clear();
        takeProtocolBreaches();
    }
    // The journal's protocol lines, which must be the report's.
    static Breaches journalled() {
        Breaches out;
        for (const std::string& l : plat::user::journal().lines())
            if (l.rfind("protocol: ", 0) == 0) out.push_back(l.substr(10));
        return out;
    }
};

TEST_F(Protocol, AGroupThatStillCollectsIsNeitherDiscardedNorDrawn) {
    using Call = std::function<void(std::uint32_t group)>;
    const std::string discarded = " is discarded while it is still open";
    const struct {
        const char* call;
        Call use;
        std::string breach;  // after "<call>: group <n>"
    } cases[] = {
        {"ClearGroup", [](std::uint32_t g) { ClearGroup(g); }, discarded},
        {"ClearGroup", [](std::uint32_t) { ClearGroup(0); }, discarded},  // the last temporary
        {"DeleteGroup", [](std::uint32_t g) { DeleteGroup(g); }, discarded},
        {"StoreTempGroup", [](std::uint32_t g) { StoreTempGroup(g); }, discarded},
        {"lbDrawLimborGroup", [](std::uint32_t g) { lbDrawLimborGroup(77, g); },
         " is drawn into a window while it is still open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        plat::user::journal().clear();
        const std::uint32_t g = NewGroup(1);
        LineSeg(0, 0, 1, 1, 1);
        c.use(g);
        EndGroup();
        const Breaches want{std::string(c.call) + ": group " + std::to_string(g) + c.breach};
        EXPECT_EQ(journalled(), want);
        EXPECT_EQ(takeProtocolBreaches(), want);
        EXPECT_TRUE(takeProtocolBreaches().empty()) << "the report was emptied";
        // The model stays sound: no group that is gone is left open.
        EXPECT_EQ(EndGroup(), 0u);
    }
    // The same calls on a group that was ended keep the protocol.
    plat::user::journal().clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const std::uint32_t g = NewGroup(1);
        LineSeg(0, 0, 1, 1, 1);
        ASSERT_EQ(EndGroup(), g);
        c.use(g);
    }
    EXPECT_TRUE(takeProtocolBreaches().empty());
    EXPECT_TRUE(journalled().empty());
}

TEST_F(Protocol, WhatIsStillOpenWhenACommandEndsIsReported) {
    EXPECT_EQ(plat::host::checkNothingOpen("the command ends"), 0);
    const std::uint32_t g = NewGroup(0);
    const std::uint32_t m = Macro(1);
    Circle(0, 0, 1, 1);
    EXPECT_EQ(plat::host::checkNothingOpen("the command of t.scn:3 ends"), 2);
    const Breaches want{
        "group " + std::to_string(g) + " is still open when the command of t.scn:3 ends",
        "macro " + std::to_string(m) + " is still open when the command of t.scn:3 ends"};
    EXPECT_EQ(journalled(), want);
    EXPECT_EQ(takeProtocolBreaches(), want);
    // What is open stays open, as in a real host.
    EXPECT_EQ(EndObj(), m);
    EXPECT_EQ(EndGroup(), g);
    EXPECT_EQ(plat::host::checkNothingOpen("the command ends"), 0);
    EXPECT_TRUE(takeProtocolBreaches().empty());
}

// An interface of a placed symbol that counts its references as a library does; `given` is the
// count it is handed with.
class CountedInterface : public plat::host::LibObjInterface {
  public:
    explicit CountedInterface(std::uint32_t given) : count_(given) {}
    std::uint32_t QueryInterface(const void*, void** out) override {
        *out = this;
        return 0;
    }
    std::uint32_t AddRef() override { return ++count_; }
    std::uint32_t Release() override { return --count_; }
    std::uint32_t BeginDrag(std::int32_t) override { return 1; }
    std::uint32_t EndDrag(std::int32_t, std::int32_t) override { return 1; }
    std::uint32_t GetPoint(void*, std::int32_t) override { return 0; }
    std::uint32_t Drag(const void*, std::int32_t) override { return 1; }
    std::uint32_t GetCaption(std::int32_t, const char** out) override {
        *out = "";
        return 1;
    }
    std::uint32_t Reserved8(std::uint32_t) override { return 0; }
    std::uint32_t Reserved9(std::uint32_t, std::uint32_t) override { return 0; }
    ~CountedInterface() override = default;

  private:
    std::uint32_t count_;
};

CountedInterface* g_interface = nullptr;
void handOut(std::int32_t, std::uint32_t, void** out) {
    *out = g_interface;
}

TEST_F(Protocol, AnObjectInterfaceReleasedMoreOftenThanReferencedIsReported) {
    const struct {
        std::uint32_t given;
        bool breach;
    } cases[] = {{1, false}, {2, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        CountedInterface object(c.given);
        g_interface = &object;
        {
            plat::host::ObjectEdit edit;
            ASSERT_TRUE(edit.select(&handOut, 42, 3001));
            EXPECT_EQ(edit.deselect(), c.given - 1);
        }
        const Breaches got = takeProtocolBreaches();
        if (c.breach) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0],
                      "the object interface of object 42 is released more often than it was "
                      "referenced (count left 4294967295)");
        } else {
            EXPECT_TRUE(got.empty());
        }
    }
    g_interface = nullptr;
}

// The tests' main reads the host's report after each test: the test of a program in which the
// protocol was broken fails with the breach, the one beside it passes.
TEST(ProtocolInTests, ATestThatBreaksTheProtocolFails) {
    const auto run = testsupport::runProgram("protocol_probe", {});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("the host's protocol was broken:\nClearGroup: group "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] ProtocolProbe.DiscardsAGroupThatStillCollects"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[       OK ] ProtocolProbe.KeepsTheProtocol"), std::string::npos)
        << run.output;
}

}  // namespace
