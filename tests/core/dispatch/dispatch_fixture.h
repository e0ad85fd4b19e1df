// Creators and pointed routines of the tests' own, which record how they were called, and a
// fixture whose overrides of the creator table are undone after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core_test.h"
#include "dispatch/creator_table.h"
#include "fake_placement.h"

// One call of a test creator or routine: which one, and the arguments it received.
struct Call {
    std::string routine;
    std::int32_t id = 0;
    void* record = nullptr;
    std::uint32_t object = 0;
    std::int32_t extra = 0;

    bool operator==(const Call&) const = default;
};

std::vector<Call>& calls();

// Plain creators that only record their call.
void creatorA();
void creatorB();
// A plain creator that reports its own cancel through the current symbol object.
void cancellingCreator();
// Creators that receive their element id.
void gateCreator(std::int32_t id);
void catalogueCreator(std::int32_t id);

// Pointed routines; they answer `pointedAnswer()`.
bool& pointedAnswer();
bool pointedTwo(void* record, std::uint32_t object);
bool pointedThree(void* record, std::uint32_t object, std::int32_t extra);

class DispatchTest : public CoreTest {
  protected:
    void SetUp() override;

    // Puts a creator or routine into the table for this test only.
    void use(std::int32_t id, orvw2::Creator creator);
    void usePointed(std::int32_t id, orvw2::PointedRoutine routine);

    std::vector<std::uint32_t>& errors() { return orvw::fake::placement().errorIds; }
};

constexpr std::uint32_t kNoSymbol = static_cast<std::uint32_t>(-1);
