// The fixture of the mechanical link tests: a clean host, window model and person, scale 1,
// the symbol object's seams bound to both libraries, and placed parts of a switching device:
// contacts drawn by the contact drawing with their two hot points, and relay coils (the box of
// the plain relay with its leads).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tests/entry/library_test.h"
#include "user/person.h"
#include "user/programmable_person.h"

namespace linktest {

// The parameter record of element 2623 as its creator stores it.
struct LinkRecord {
    std::uint32_t dashed = 1, doubleLine = 0, byEndPoints = 0, byContactParts = 1;
    std::uint32_t joinParts = 1, includeLink = 0, drawByCycle = 0;
};
static_assert(sizeof(LinkRecord) == 28);

// The flags word of element 2623.
inline constexpr std::uint32_t kLinkFlags = 0x1981FA;

struct Options {
    bool doubleLine = false;
    bool byParts = true;
    bool join = false;
    bool include = false;
    std::uint32_t flags = kLinkFlags;
    std::uint32_t elementId = 2623;  // or 3527, the link between connector inserts
};

class LinkTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;
    void reset();

    // A placed contact of `type` (the record of element 2601) with its own origin at (x, y),
    // turned by `angle`, at `scale`; mirrored about its contact line when asked.
    static std::uint32_t placeContact(std::uint32_t type, double x, double y, double angle = 0,
                                      double scale = 1, bool mirrored = false);
    // A contact of `type` whose drawing lacks the blade (only lead and fixed contact).
    static std::uint32_t placeBladelessContact(std::uint32_t type, double x, double y);
    // A placed connector insert (element 3501) whose pin runs from (x1, y1) to (x2, y2).
    static std::uint32_t placeInsert(double x1, double y1, double x2, double y2);
    // A placed relay coil (element 2101) with its origin at (x, y), turned by `angle`.
    static std::uint32_t placeCoil(double x, double y, double angle = 0);

    // A pusher (element 2622: two thin rods rising from the blade, up to y = 7 above the contact's
    // origin at (x, y)) joined with `part` into one macro of the host, as the pointing of a
    // pusher included into its contact leaves them; answers the joining macro.
    static std::uint32_t joinPusher(std::uint32_t part, double x, double y);

    // Draws one link of element 2623 with the current actions; answers the state.
    std::uint32_t run(const Options& o);

    // The link's macro: at the top level, or inside `container` when given; 0 when none.
    static std::uint32_t linkMacro(std::uint32_t container = 0, std::uint32_t elementId = 2623);
    // The segments of a macro as the recorder gives them, in order.
    static std::vector<std::string> segments(std::uint32_t macro);
    // The head line of a macro (kind, element, flags and record).
    static std::string head(std::uint32_t macro);
    // The flags word stored on a placed part.
    static std::uint32_t storedFlags(std::uint32_t part);
    static int topLevelMacros();

    static std::string res(int id);
    // The message boxes shown so far: their texts, and whether each was an error box.
    std::vector<std::string> boxTexts() const;
    std::vector<bool> errorBoxes() const;

    static plat::user::CursorAction fix(double x, double y);
    static plat::user::CursorAction move(double x, double y);
    // A move to (x, y) and a fix there: the phantom's direction follows the cursor first.
    void moveFix(double x, double y);

    std::deque<plat::user::CursorAction> actions_;
    std::vector<std::string> prompts_;         // the prompt at each question to the person
    std::vector<std::uint16_t> phantomTypes_;  // the phantom type at each question (0 none)
    std::size_t questions_ = 0;
};

}  // namespace linktest
