// The fixture of the contact-function tests: a clean host, window model and person, the
// library's attribute types, settings with scale 1, one current symbol object, and the way the
// entry library's pointing process hands a pointed contact to the symbol library.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "switching/funkc_kontakt.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/programmable_person.h"

namespace functest {

using Lines = std::vector<std::string>;

inline constexpr const char* kCatalogue = "contact-functions";

// The record of element 2719 with the function kind of element `functionId` chosen.
orvw2::ParAvtoFunkcKontakt avtoRecord(std::int32_t functionId);

class FunctionsTest : public componenttest::SymbolObjectTest {
  protected:
    // What pointing at `contact` made: the answer, the mark object (0 when none) and its lines.
    struct Pointed {
        bool answer = false;
        std::uint32_t mark = 0;
        Lines lines;  // the mark's contents in sheet coordinates, without its own line
    };
    // Draws as the pointing process does: a macro is opened, case 2719 draws into it, the
    // macro is closed; a macro left empty (no mark made) is deleted, as the process does.
    Pointed pointOnto(std::uint32_t contact, const orvw2::ParAvtoFunkcKontakt& record,
                      std::int32_t functionId);

    // One pass of element `id` in `mode` on the fixture's symbol object.
    bool pass(std::int32_t id, std::uint32_t mode);
    // The contents of an object as the recorder writes them, its own line left out and its
    // contents one level less indented.
    static Lines contentsOf(std::uint32_t object);
    // The parameters of the segments of a contact, in order, as "x1 y1 x2 y2".
    static Lines segmentsOf(std::uint32_t contact);

    std::size_t messages() const;
    std::string messageText(std::size_t i) const;
};

}  // namespace functest
