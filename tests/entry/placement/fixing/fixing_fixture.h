// The fixture of the fixing tests: a clean host, window model and person, the library's
// attribute-type library (hot points need it), settings with scale 1, a test creator in place of
// the symbol library's, a recorder of the drawing onto a pointed object, and one symbol object
// with its placement window. Each test sets the window's switches it needs directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/recorder.h"
#include "placement/obj_gr.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "tests/entry/library_test.h"
#include "user/programmable_person.h"

namespace fixtest {

// The test symbol's element and the fixed flags word its creator hands over by default.
constexpr std::uint32_t kTestId = 1205;

// How the test creator behaves.
struct TestSymbol {
    std::uint32_t flags = 0;
    std::uint32_t variant = 1;         // first word of the 8-byte record
    std::uint32_t errorInRedraw = 0;   // error id set in mode 2 (0 none)
    std::vector<std::uint32_t> modes;  // the mode of every call
};

// A call of the drawing onto a pointed object.
struct PointedCall {
    std::int32_t id;
    bool withRecord;
    std::uint32_t object;
    std::int32_t extra;
    std::uint32_t cursor;  // the cursor shown during the call
};

class FixingTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The drawing of a new symbol by the test creator (mode 0), as the cycle does it before a
    // process: a lead from its pin at the origin 10 mm to the right, a segment up from its far
    // end and the pin hot point (type 1) at the origin.
    void drawPhantom(std::uint32_t id = kTestId);
    // The window, created (the joining phase rebuilds its bar).
    void createWindow();
    // Between the rows of a table: the symbol object lets go of what it held, then the host,
    // the person, the beeps, the test creator and the pointed calls start clean.
    void nextRow();

  public:
    // A placed library symbol of element `id` with `flags`: what `draw` draws, and hot points
    // of type 1 at `pins` (sheet coordinates).
    static std::uint32_t placeSymbol(std::uint32_t id, std::uint32_t flags,
                                     const std::function<void()>& draw,
                                     const std::vector<std::pair<double, double>>& pins = {});
    // A placed library symbol of element `id` with `flags`: a segment from (x, y) 8 mm down.
    static std::uint32_t placeSymbolAt(std::uint32_t id, std::uint32_t flags, double x, double y,
                                       const std::vector<std::pair<double, double>>& pins);
    // A junction node as the library places one: a macro of element 1519 holding a circle
    // around (x, y).
    static std::uint32_t placeNode(double x, double y);

    // The document as the recorder writes it, in the sheet or in `frame`.
    static std::vector<std::string> dump(const plat::host::DumpFrame& frame = {});
    static std::vector<std::string> dumpOf(std::uint32_t object,
                                           const plat::host::DumpFrame& frame = {});
    // Top-level objects of the document, of `type` (0 all).
    static int count(std::int32_t type = 0);
    static bool highlighted(std::uint32_t object);
    // The last top-level macro of the document, 0 when none.
    static std::uint32_t lastMacro();
    // The text of string `id` of the entry library (Windows-1251).
    static std::string res(int id);
    static std::string res2(int id);  // of the symbol library

    std::size_t boxes() const;
    std::string boxText(std::size_t i) const;
    std::unique_ptr<orvw::COrvwObjGR> obj_;
    std::unique_ptr<orvw::COrvwGRDrawWnd> wnd_;
    std::vector<PointedCall> pointed_;
};

// The test creator's state.
TestSymbol& symbol();

// The fields of a phantom record, copied out of the packed record: no reference may bind to
// them there.
struct Phantom {
    std::uint16_t type = 0;
    double x = 0, y = 0, angle = 0, scale = 0;
    std::uint32_t group = 0;
};
Phantom unpack(const lbFantomRecord& r);

}  // namespace fixtest
