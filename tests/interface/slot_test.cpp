// The slots through which the libraries' parts bind late: the first binding holds, an empty one
// is refused, and overrides put back what they found, in reverse order.
#include "slot.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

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

// A slot of a signature is called with the signature's own parameters: a double by value, so
// that a field of a packed record binds no reference.
static_assert(std::is_same_v<decltype(&Slot<int(double)>::operator()),
                             int (Slot<int(double)>::*)(double) const>);

TEST(Slot, ASignatureSlotTakesItsArgumentsAsTheSignatureSays) {
#pragma pack(push, 1)
    struct Packed {
        char c;
        double angle;
    } record{'a', 2.5};
#pragma pack(pop)
    Slot<double(double)> twice;
    twice.bind([](double a) { return 2 * a; });
    EXPECT_EQ(twice(record.angle), 5.0);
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
