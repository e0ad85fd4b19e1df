// The fixture of the placement-command tests: a clean window model and host, the library's
// resources, a programmable person, a test symbol drawn by a real pass into its temporary
// group, and the placement window for it. A host cursor process runs on the symbol's own
// request and phantom records; the person's window commands reach the window as the host
// program routes them, and fixed points reach a point handler that does what the placement
// handlers do first (the base-point move, then joining).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "host/process.h"
#include "placement/obj_gr.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "res/resources.h"
#include "tests/entry/library_test.h"
#include "tests/entry/placement/placement_support.h"
#include "user/person.h"
#include "user/programmable_person.h"
#include "win/types.h"

namespace drawcmd {

using orvw::COrvwGRDrawWnd;
using plat::user::CursorAction;

constexpr std::uint32_t kTestId = 1205;

// How the test creator draws: a lead of `width` along x from the origin (its left end a pin)
// and a thin stroke of `height` up at its right end, so that every mirror and move shows.
struct TestSymbol {
    double width = 10.0;
    double height = 4.0;
    int calls = 0;
    std::vector<std::uint32_t> modes;
};
TestSymbol& symbol();

// A stand-in for the main library window: a plain top-level window.
struct FakeMainWindow : orvw::MainLibraryWindow {
    explicit FakeMainWindow(bool visible);
    bool CreateLibraryWindow(bool) override { return true; }
    void PostLibraryCommand(std::uint32_t) override {}
    plat::win::HWND GetSafeHwnd() const override { return hwnd; }
    plat::win::HWND hwnd = 0;
};

// One turn of the person in the running process: `before` runs when the turn comes (after
// the previous action took effect), then the person does `action`.
struct Step {
    std::function<void()> before;
    CursorAction action;
};
Step press(int command, std::function<void()> before = {});
Step fixAt(double x, double y, std::function<void()> before = {});
// The person's last turn: `before`, then Escape.
Step finally(std::function<void()> before);

class DrawCommandsTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Draws the symbol with flags word `flags` in a pass of mode 0, gives the phantom the
    // generic process's values and builds and creates the window for it.
    COrvwGRDrawWnd& make(std::uint32_t flags);
    // Runs the cursor process on the symbol's records with the steps, then Escape; answers
    // the process's answer. `turns` counts the steps the person was asked for. The process
    // starts with `phantom` when given (so that a change of the process shows).
    int run(std::vector<Step> steps, lbFantomRecord* phantom = nullptr);
    // Sends command `id` to the window as a button press does.
    void command(int id);

    // The primitives of a group or object as the recorder writes them (seg and circle lines,
    // indentation removed), in the symbol's frame.
    static std::vector<std::string> drawn(std::uint32_t groupOrObject);
    // The top-level lines of the current document.
    static std::vector<std::string> document();
    static bool highlighted(std::uint32_t object);
    // Whether `object` lies directly inside `container`.
    static bool contains(std::uint32_t container, std::uint32_t object);
    // The message boxes asked so far and their texts (Windows-1251).
    std::vector<plat::user::MessageBoxQuestion> boxes() const;
    std::unique_ptr<orvw::COrvwObjGR> obj;
    std::unique_ptr<COrvwGRDrawWnd> wnd;
    plat::win::HWND hostMain = 0;
    std::optional<placementtest::ProcessHooks> hooks;
    int turns = 0;
    int fixes = 0;            // points that reached the handler past the move and joining
    std::string startPrompt;  // the prompt the process starts with
};

inline std::string res(int id) {
    return plat::res::stringOr("orvw", id);
}

}  // namespace drawcmd
