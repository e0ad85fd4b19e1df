// The fixture of the fragment and microchip placement tests: a clean host, window model and
// person, the library's attribute-type library (hot points and designation texts need it), a
// folder for fragment files on drive F:, settings with scale 1, and one current symbol object.
// The person answers every cursor question from `actions_` (Escape when none is left) and the
// fixture records what the running process showed at each question.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/process_hooks.h"
#include "host/recorder.h"
#include "placement/obj_gr.h"
#include "tests/entry/library_test.h"
#include "user/programmable_person.h"

namespace runtest {

// What a running process showed at one question to the person.
struct Seen {
    int kind = 0;        // LB_PROCESS_CURSOR or LB_PROCESS_PLACEMENT
    std::string prompt;  // Windows-1251
    std::uint32_t cursor = 0;
    bool hasFantom = false;
    std::uint16_t fantomType = 0;
    double fantomScale = 0;
    std::uint32_t fantomGroup = 0;
    bool withWindow = false;  // the placement window existed
};

class RunTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Everything back to a clean start (also between the rows of a table).
    void reset();

    // A fragment file `name` in the fragment folder, written from what `draw` draws into a new
    // fragment document; answers its path as the library names it ("F:\\name").
    std::string writeFragment(const std::string& name, const std::function<void()>& draw);
    // A placed library symbol of element `id`: what `draw` draws in a macro with the block
    // {id, flags, 76} and `record` behind it.
    static std::uint32_t placeSymbol(std::uint32_t id, std::uint32_t flags,
                                     const std::function<void()>& draw,
                                     const std::vector<std::uint8_t>& record = {});

    static std::vector<std::string> dump(const plat::host::DumpFrame& frame = {});
    static int count(std::int32_t type = 0);
    static std::string res(int id);

    std::size_t boxes() const;
    std::string boxText(std::size_t i) const;
    bool isErrorBox(std::size_t i) const;

    static plat::user::CursorAction fix(double x, double y);
    static plat::user::CursorAction fixAngle(double x, double y, double angle);
    static plat::user::CursorAction command(int command);
    static plat::user::CursorAction escape();

    std::deque<plat::user::CursorAction> actions_;
    // Called at each cursor question (counted from 0) before it is answered.
    std::function<void(std::size_t question)> beforeAnswer;
    std::vector<Seen> seen_;
    std::unique_ptr<orvw::COrvwObjGR> obj_;
    std::filesystem::path folder_;
};

}  // namespace runtest
