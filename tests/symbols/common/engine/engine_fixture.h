// The fixture of the creator engine tests: a clean host, window model and person, the library's
// attribute-type library (hot points need it) and a writable copy of its system folder (value
// histories), settings with scale 1, the test dialogs merged into the symbol library's
// resources, and one current symbol object whose creator is the row under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "placement/obj_gr.h"
#include "res/resources.h"
#include "tests/entry/library_test.h"
#include "user/programmable_person.h"

namespace enginetest {

// The test dialogs (resources/engine_dialogs.txt).
constexpr std::int32_t kChooserDialog = 19901;
constexpr std::int32_t kParameterDialog = 19902;
constexpr std::int32_t kLongNameId = 19990, kTurnsNameId = 19991;

// A call of the test drawing function, and of the test rules.
struct Call {
    std::string what;  // "draw", "custom", "setpf"
    std::int32_t subtype = 0;
    std::uint32_t variant = 0;
    std::string text;
    bool operator==(const Call&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Call& c);
std::vector<Call>& calls();

// The test drawing: a lead (0, 0)-(10, 0) in style 1, a stroke (10, 0)-(10, variant) in style
// 2 and `subtype` short strokes in style 4, then hot points (0, 0) and (10, 0) of type 1.
void testDraw(std::int32_t subtype, std::uint32_t variant, const char* text);

class EngineTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // One pass of the current symbol object in `mode` with `row` as its element's creator.
    bool pass(const orvw2::CreatorRow& row, std::uint32_t mode);
    // The slide of `row` through the create-and-draw cycle.
    void slide(const orvw2::CreatorRow& row);
    // A placed symbol of `row`'s element in the document with this block, read into the
    // current symbol object as an edit or a redraw reads it.
    void readStored(const orvw2::CreatorRow& row, std::uint32_t flags,
                    const std::vector<std::uint8_t>& record);

    // The record the current symbol object holds (its parameter block behind the head).
    std::vector<std::uint8_t> heldRecord() const;
    // The drawing of the pass's macro in the symbol's frame, and the top-level objects of the
    // document.
    std::vector<std::string> drawing() const;
    static int documentObjects();

    // The dialogs the person saw (template ids; the views of one template in a row count once)
    // and the message boxes (texts).
    std::vector<int> dialogsSeen() const;
    std::vector<std::string> boxesSeen() const;
    // The controls of the n-th dialog the person saw: checked state or text by id.
    int checkedIn(std::size_t n, int id) const;
    std::string textIn(std::size_t n, int id) const;

    static std::string res(int id);   // string of orvw (Windows-1251)
    static std::string res2(int id);  // string of orvw2
    std::unique_ptr<orvw::COrvwObjGR> obj_;
    const orvw2::CreatorRow* row_ = nullptr;

  private:
    const plat::res::Module* original_ = nullptr;
    std::unique_ptr<plat::res::Module> merged_;
};

// A record as the transfer layout lays it out: u32 words, then each text in a field of its
// length + 1 bytes (the text cut to the field, so a text of length + 1 characters has no zero),
// then `tail` zero bytes.
std::vector<std::uint8_t> recordOf(const std::vector<std::uint32_t>& words,
                                   const std::vector<std::pair<std::string, int>>& texts,
                                   std::size_t tail = 0);

}  // namespace enginetest
