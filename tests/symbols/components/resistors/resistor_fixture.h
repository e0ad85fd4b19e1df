// The fixture of the resistor tests: a clean host, window model and person, the settings block
// with scale 1, a copy of the shipped system folder (attribute types of the hot points, value
// histories), and readers that turn what the host received into the lines the cases compare.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/recorder.h"
#include "tests/entry/library_test.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/programmable_person.h"

namespace restest {

using componenttest::HotPointSeen;

// What a symbol drew: the recorder's lines of the macro's contents in the symbol's frame, one
// level of indentation removed, the text style of each paragraph checked and written "tS";
// and its hot points in order.
struct Picture {
    std::vector<std::string> lines;
    std::vector<HotPointSeen> points;
};

class ResistorTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;

    // Opens a macro under a current symbol object that collects hot points, runs `draw`, closes
    // the macro and reads what was drawn and reported.
    Picture drawDirect(const std::function<void()>& draw);

    // The contents of `macro` in the frame `frame`: drawing lines (as in Picture) and the hot
    // points stored in it as point objects.
    static Picture contents(std::uint32_t macro, const plat::host::DumpFrame& frame = {});

    // Message boxes shown so far, and the dialogs opened.
    std::size_t boxes() const;
    std::vector<plat::user::DialogView> dialogsSeen() const;
};

// Texts for the person and the expectations: Windows-1251 from UTF-8.
std::string cp(const std::string& utf8);

}  // namespace restest
