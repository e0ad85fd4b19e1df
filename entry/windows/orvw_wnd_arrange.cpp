// Arranging catalogue windows from the main window's rectangle: in a cascade from the first
// window's place, inside the main window below its bars, to its right, to its left or below it.
#include "app/orvw_app.h"
#include "win/system.h"
#include "win/window.h"
#include "windows/kat_windows.h"

namespace orvw {

using namespace plat::win;

namespace {
constexpr std::uint32_t kArrange = 32836, kOnWindow = 32838, kRight = 32839, kLeft = 32840,
                        kBelow = 32841;
}  // namespace

void ArrangeKatWindows(std::uint32_t command, const std::vector<HWND>& windows) {
    if (windows.empty() || !theApp.m_pOrvwWnd) return;
    const HWND main = theApp.m_pOrvwWnd->GetSafeHwnd();
    if (!IsWindow(main)) return;
    const Rect r = GetWindowRect(main);
    int xStep = GetSystemMetrics(SM_CYCAPTION) / 2 + GetSystemMetrics(SM_CXDLGFRAME);
    const int yStep = GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);
    Point at;
    bool rightEdge = false;
    switch (command) {
        case kArrange: {
            const Rect first = GetWindowRect(windows.front());
            at = Point{first.left, first.top};
            break;
        }
        case kOnWindow:
            at = Point{r.left + xStep, r.bottom - GetClientRect(main).height() +
                                           theApp.m_pOrvwWnd->ShownBandBarHeight()};
            break;
        case kRight:
            at = Point{r.right, r.top};
            break;
        case kLeft:
            at = Point{r.left, r.top};
            rightEdge = true;
            xStep = -xStep;
            break;
        case kBelow:
            at = Point{r.left, r.bottom};
            break;
        default:
            return;  // no arrangement of that number
    }
    for (HWND w : windows) {
        if (!IsWindow(w)) continue;
        if (IsIconic(w)) ShowWindow(w, SW_RESTORE);
        const Rect place = GetWindowRect(w);
        const int left = rightEdge ? at.x - place.width() : at.x;
        MoveWindow(w, Rect{left, at.y, left + place.width(), at.y + place.height()});
        SetActiveWindow(w);
        at.x += xStep;
        at.y += yStep;
    }
}

}  // namespace orvw
