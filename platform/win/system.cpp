/*
 * Holds the simulated system settings in one lasting object, created from the defaults on first
 * use. The getters read it and the setters overwrite single values, so a change shows at the next
 * query but notifies nobody. Resetting assigns a fresh set of defaults to the same object.
 */
#include "win/system.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "text/cp1251.h"

namespace plat::win {

namespace {

struct System {
    std::map<int, int> metrics;
    std::map<int, COLORREF> colours;
    Point cursor;
    // Without a value, the name is looked up in the environment at each call.
    std::optional<std::string> user;
};

// Builds a new set each time, used both at first access and by resetSystem, so the two cannot
// drift apart.
System defaults() {
    System s;
    s.metrics = {{SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768}, {SM_CXVSCROLL, 16},   {SM_CYHSCROLL, 16},
                 {SM_CYCAPTION, 19},  {SM_CXBORDER, 1},   {SM_CYBORDER, 1},     {SM_CXDLGFRAME, 3},
                 {SM_CYDLGFRAME, 3},  {SM_CXICON, 32},    {SM_CYICON, 32},      {SM_CXCURSOR, 32},
                 {SM_CYCURSOR, 32},   {SM_CYMENU, 19},    {SM_CXFRAME, 4},      {SM_CYFRAME, 4},
                 {SM_CXSMICON, 16},   {SM_CYSMICON, 16},  {SM_CYSMCAPTION, 15}, {SM_CXEDGE, 2},
                 {SM_CYEDGE, 2}};
    s.colours = {{COLOR_SCROLLBAR, RGB(212, 208, 200)},
                 {COLOR_BACKGROUND, RGB(0, 128, 128)},
                 {COLOR_ACTIVECAPTION, RGB(10, 36, 106)},
                 {COLOR_INACTIVECAPTION, RGB(128, 128, 128)},
                 {COLOR_MENU, RGB(212, 208, 200)},
                 {COLOR_WINDOW, RGB(255, 255, 255)},
                 {COLOR_WINDOWFRAME, RGB(0, 0, 0)},
                 {COLOR_MENUTEXT, RGB(0, 0, 0)},
                 {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                 {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
                 {COLOR_ACTIVEBORDER, RGB(212, 208, 200)},
                 {COLOR_INACTIVEBORDER, RGB(212, 208, 200)},
                 {COLOR_APPWORKSPACE, RGB(128, 128, 128)},
                 {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
                 {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
                 {COLOR_BTNFACE, RGB(212, 208, 200)},
                 {COLOR_BTNSHADOW, RGB(128, 128, 128)},
                 {COLOR_GRAYTEXT, RGB(128, 128, 128)},
                 {COLOR_BTNTEXT, RGB(0, 0, 0)},
                 {COLOR_INACTIVECAPTIONTEXT, RGB(212, 208, 200)},
                 {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
                 {COLOR_3DDKSHADOW, RGB(64, 64, 64)},
                 {COLOR_3DLIGHT, RGB(212, 208, 200)},
                 {COLOR_INFOTEXT, RGB(0, 0, 0)},
                 {COLOR_INFOBK, RGB(255, 255, 225)}};
    return s;
}

System& sys() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static System& s = *new System(defaults());
    return s;
}

}  // namespace

int GetSystemMetrics(int index) {
    // Looked up with `find` because indexing the map would add an entry for every unknown index
    // asked for.
    auto it = sys().metrics.find(index);
    return it == sys().metrics.end() ? 0 : it->second;
}
void setSystemMetric(int index, int value) {
    sys().metrics[index] = value;
}

COLORREF GetSysColor(int index) {
    auto it = sys().colours.find(index);
    // An unknown index gives 0, which as a colour is black.
    return it == sys().colours.end() ? 0 : it->second;
}
void setSysColor(int index, COLORREF colour) {
    sys().colours[index] = colour;
}

bool GetCursorPos(Point* p) {
    if (!p) return false;
    *p = sys().cursor;
    return true;
}
// On a screen 1024 wide, x 2000 becomes 1023 and x -5 becomes 0. Both screen metrics must be at
// least 1, since std::clamp needs its lower bound not above its upper one.
bool SetCursorPos(int x, int y) {
    // The cursor stays on the screen, as the platform keeps it.
    sys().cursor = {std::clamp(x, 0, GetSystemMetrics(SM_CXSCREEN) - 1),
                    std::clamp(y, 0, GetSystemMetrics(SM_CYSCREEN) - 1)};
    return true;
}

std::string GetUserName() {
    if (sys().user) return *sys().user;
    // A variable that is set but empty is passed over like a missing one. The value found is
    // converted to Windows-1251, while a name from setUserName is returned as it was given.
    for (const char* var : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(var); v && *v) return plat::text::cp(v);
    return "user";
}
void setUserName(std::string name) {
    // An empty name counts as set too, and then hides the environment.
    sys().user = std::move(name);
}

void resetSystem() {
    // This also forgets a name that was set and puts the cursor back to its initial position.
    sys() = defaults();
}

}  // namespace plat::win
