// The fixture of the placement process tests: a clean host, window model and person, the
// settings block with scale 1, and test creators in place of the symbol library's: one that
// draws a small symbol and hands over its record, one that draws onto a pointed symbol.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/process_hooks.h"
#include "placement/obj_gr.h"
#include "tests/entry/library_test.h"
#include "user/programmable_person.h"

namespace proctest {

// How the test creators behave.
struct TestSymbol {
    std::uint32_t flags = 0;           // the fixed flags word handed over
    std::uint32_t variant = 1;         // first word of the 8-byte record
    std::vector<std::uint32_t> modes;  // the mode of every creator call
    // Drawing onto a pointed symbol: whether the element wants pointing, what the drawing
    // answers, an error id it sets (0 none), and whether it throws.
    bool wantsPointing = true;
    bool drawnAnswer = true;
    std::uint32_t pointError = 0;
    bool pointThrows = false;
    bool closesMacro = false;  // the drawing closes the macro it was given
    struct PointCall {
        std::int32_t id;
        std::uint32_t object;
        std::int32_t extra;
        std::uint32_t variant;  // first word of the record handed in, 0 without one
    };
    std::vector<PointCall> pointCalls;  // the calls with a pointed object
};

// What a running process showed at one question to the person.
struct Seen {
    plat::host::ProcessState state;
    lbRequestRecord request{};
    std::string prompt;  // Windows-1251
    lbFantomRecord fantom{};
    bool hasFantom = false;
};

class ProcessTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;
    // Everything back to a clean start (also between the rows of a table).
    void reset();

    // A placed library symbol of element `id`: a circle of radius 2 around (x, y).
    static std::uint32_t placeSymbol(std::uint32_t id, double x, double y);
    // Objects of `type` in `container` (0: the current document).
    static int count(std::int32_t type, std::uint32_t container = 0);
    // The text of string `id` of the entry library (Windows-1251).
    static std::string res(int id);

    // Message boxes shown so far, their texts and whether each is an error box.
    std::size_t boxes() const;
    std::string boxText(std::size_t i) const;
    bool isErrorBox(std::size_t i) const;

    // Each cursor question is recorded into `seen_`; then `step` (when set) may act and answer;
    // without its answer the next of `actions_` is taken, and Escape when none is left.
    std::function<std::optional<plat::user::CursorAction>(std::size_t question)> step;
    std::deque<plat::user::CursorAction> actions_;

    static plat::user::CursorAction fix(double x, double y);
    static plat::user::CursorAction move(double x, double y);
    static plat::user::CursorAction escape();
    std::vector<Seen> seen_;
};

// The test creators' state.
TestSymbol& symbol();

}  // namespace proctest
