// A test program that breaks the host's protocol on purpose, for the protocol tests: they run it
// to see that the test in which a breach happens fails and the one beside it passes. CTest does
// not run it itself.
#include <gtest/gtest.h>

#include "host/lapi2d5.h"
#include "host/session.h"

namespace {

TEST(ProtocolProbe, DiscardsAGroupThatStillCollects) {
    plat::host::resetHost();
    NewGroup(1);
    ClearGroup(0);
}

TEST(ProtocolProbe, KeepsTheProtocol) {
    plat::host::resetHost();
    const std::uint32_t group = NewGroup(1);
    EndGroup();
    ClearGroup(group);
}

}  // namespace
