// The slots through which the libraries' parts bind late: the first binding holds, an empty one
// is refused, and overrides put back what they found, in reverse order.
#include "slot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvw::Binding;
using orvw::ScopedOverride;
using orvw::ScopedOverrides;
using orvw::Slot;

int one() {
    return 1;
}
int two() {
    return 2;
}

TEST(Slot, AnEmptySlotIsFalseAndTheFirstBindingHolds) {
    Slot<int()> slot;
    EXPECT_FALSE(slot);
    EXPECT_FALSE(slot.bind(nullptr));
    EXPECT_FALSE(slot);
    EXPECT_TRUE(slot.bind(one));
    EXPECT_FALSE(slot.bind(two));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot(), 1);
}

TEST(Slot, AValueBuiltBesideTheSlotCountsAsItsBinding) {
    using Launcher = int (*)();
    Slot<Launcher> slot{one};
    EXPECT_FALSE(slot.bind(two));
    EXPECT_EQ(slot(), 1);
    EXPECT_EQ(slot.get(), &one);
}

Slot<std::string(const std::string&)>& greeting() {
    static Slot<std::string(const std::string&)> slot;
    return slot;
}
// As a piece binds itself when it is linked in.
const Binding kGreeting{greeting(), [](const std::string& name) { return "hello " + name; }};

TEST(Slot, ABindingAtStaticInitialisationIsThereWhenTestsRun) {
    ASSERT_TRUE(greeting());
    EXPECT_EQ(greeting()("you"), "hello you");
}

TEST(Slot, AnOverridePutsBackWhatItFoundEvenAnEmptySlot) {
    Slot<int()> slot;
    {
        ScopedOverride o(slot, one);
        EXPECT_EQ(slot(), 1);
    }
    EXPECT_FALSE(slot);
    slot.bind(one);
    {
        ScopedOverride o(slot, nullptr);
        EXPECT_FALSE(slot);
    }
    EXPECT_EQ(slot(), 1);
}

TEST(Slot, OverridesAreUndoneInReverseOrderAndOnClear) {
    Slot<int()> a, b;
    a.bind(one);
    {
        ScopedOverrides all;
        all.put(a, two);
        all.put(a, nullptr);
        all.put(b, one);
        EXPECT_FALSE(a);
        EXPECT_EQ(b(), 1);
        all.clear();
        EXPECT_EQ(a(), 1);
        EXPECT_FALSE(b);
        all.put(a, two);
        EXPECT_EQ(a(), 2);
    }
    EXPECT_EQ(a(), 1);
}

}  // namespace
