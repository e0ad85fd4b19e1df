// The fixture of the symbol object tests: a clean host, window model and person, the settings
// block with scale 1, and test creators in place of the symbol library's.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "placement/obj_gr.h"
#include "tests/entry/library_test.h"
#include "user/programmable_person.h"
#include "win/cursor.h"

namespace objgrtest {

// The record of the test symbol (12 bytes).
#pragma pack(push, 1)
struct TestRecord {
    std::int32_t variant;
    double length;
};
#pragma pack(pop)

constexpr std::uint32_t kTestId = 1205;
constexpr std::uint32_t kTestFlags = 0x1A2;
constexpr double kTerminalRadius = 1.0;

// How the test creator behaves.
struct TestSymbol {
    int calls = 0;
    bool oneCycle = false;  // draws a line in a pass without macro, no hot points
    bool cancel = false;    // the dialog is cancelled
    bool throws = false;    // fails by an exception inside a macro of its own
    std::uint32_t recordSize = sizeof(TestRecord);
    std::int32_t firstType = 1;  // type of the first hot point added (1 pin at the lead's end)
    double pinX = 0.0;           // where the pin of type 1 lies
    double leadGap = 0.0;        // the lead starts this far right of the pin
    std::uint32_t flags = kTestFlags;
    std::vector<std::uint32_t> modes;         // the mode of every call
    std::vector<plat::win::HCURSOR> cursors;  // the cursor shown during every call
    std::function<void()> during;             // run by every call that draws, before it draws
};

class ObjGRTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;

    // Objects of `type` in `container` (0: the current document).
    static int count(std::int32_t type, std::uint32_t container);
    // Message boxes shown so far.
    std::size_t boxes() const;
    // The first text of a message box, Windows-1251.
    std::string boxText(std::size_t i) const;
};

// The test creator's state.
TestSymbol& symbol();

}  // namespace objgrtest
