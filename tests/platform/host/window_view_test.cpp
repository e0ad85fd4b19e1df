// What the host draws into a library's window: both of its calls that draw a group there keep
// the group's lines and its picture as they stood when it was drawn; an empty group clears the
// window.
#include "host/window_view.h"

#include <string>

#include "host_fixture.h"

namespace {

class WindowViewTest : public HostTest {};

TEST_F(WindowViewTest, AGroupDrawnIntoAWindowKeepsItsPictureAsItWasDrawn) {
    const struct {
        const char* how;
        uint32_t (*draw)(std::uintptr_t window, uint32_t group);
    } calls[] = {
        {"lbDrawLimborGroup",
         [](std::uintptr_t w, uint32_t g) {
             return lbDrawLimborGroup(static_cast<uint32_t>(w), g);
         }},
        {"lbDrawGroupInWindow",
         [](std::uintptr_t w, uint32_t g) {
             return lbDrawGroupInWindow(g, reinterpret_cast<void*>(w));
         }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.how);
        plat::host::forgetWindowViews();
        EXPECT_FALSE(plat::host::windowView(42).drawn);
        const uint32_t group = NewGroup(1);
        LineSeg(0, 0, 20, 0, 1);
        Text(0, 5, 0, 5.0, 1.0, 0, "R1");
        EndGroup();
        ASSERT_EQ(c.draw(42, group), 1u);
        // The group discarded afterwards: what was drawn stays in the window.
        ClearGroup(group);
        const plat::host::WindowView drawn = plat::host::windowView(42);
        EXPECT_TRUE(drawn.drawn);
        EXPECT_EQ(drawn.source, "group");
        EXPECT_EQ(drawn.lines.size(), 2u);
        EXPECT_EQ(drawn.svg.rfind("<?xml", 0), 0u) << drawn.svg;
        EXPECT_NE(drawn.svg.find(">R1</text>"), std::string::npos) << drawn.svg;
        EXPECT_NE(drawn.svg.find("<line "), std::string::npos) << drawn.svg;
        EXPECT_EQ(drawn.svg.find("class=\"pt\""), std::string::npos) << "no point objects";
        // An empty group clears it; another window keeps its own.
        const uint32_t empty = NewGroup(1);
        EndGroup();
        ASSERT_EQ(c.draw(43, empty), 1u);
        ASSERT_EQ(c.draw(42, empty), 1u);
        EXPECT_TRUE(plat::host::windowView(42).drawn);
        EXPECT_EQ(plat::host::windowView(42).source, "empty");
        EXPECT_TRUE(plat::host::windowView(42).svg.empty());
        EXPECT_EQ(c.draw(42, 999999), 0u) << "no such group";
        ClearGroup(empty);
    }
}

}  // namespace
