#include "win/timer.h"

#include <algorithm>
#include <vector>

#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"

namespace plat::win {

namespace {

struct Timer {
    HWND hwnd;
    std::uintptr_t id;
    UINT period;
    std::uint64_t due;
    std::uint64_t order;  // ties fall in the order the timers were set
};

struct Clock {
    std::uint64_t now = 0;
    std::uint64_t nextOrder = 0;
    std::vector<Timer> timers;
};

Clock& clock() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static Clock& c = *new Clock;
    return c;
}

std::vector<Timer>::iterator find(HWND hwnd, std::uintptr_t id) {
    auto& t = clock().timers;
    return std::find_if(t.begin(), t.end(),
                        [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
}

}  // namespace

std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs) {
    if (!IsWindow(hwnd)) return 0;
    auto& c = clock();
    UINT period = std::max(elapseMs, USER_TIMER_MINIMUM);
    Timer t{hwnd, id, period, c.now + period, c.nextOrder++};
    auto it = find(hwnd, id);
    if (it != c.timers.end())
        *it = t;
    else
        c.timers.push_back(t);
    return id;
}

bool KillTimer(HWND hwnd, std::uintptr_t id) {
    auto& c = clock();
    auto it = find(hwnd, id);
    if (it == c.timers.end()) return false;
    c.timers.erase(it);
    return true;
}

bool hasTimer(HWND hwnd, std::uintptr_t id) {
    return find(hwnd, id) != clock().timers.end();
}

void killTimersOf(HWND hwnd) {
    std::erase_if(clock().timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

std::uint64_t now() {
    return clock().now;
}

int advance(std::uint64_t ms) {
    auto& c = clock();
    const std::uint64_t end = c.now + ms;
    int fired = 0;
    for (;;) {
        auto next =
            std::min_element(c.timers.begin(), c.timers.end(), [](const Timer& a, const Timer& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == c.timers.end() || next->due > end) break;
        c.now = next->due;
        next->due += next->period;
        next->order = c.nextOrder++;
        PostMessage(next->hwnd, WM_TIMER, next->id, 0);
        ++fired;
        pumpMessages();
    }
    c.now = end;
    return fired;
}

std::optional<std::uint64_t> nextDue() {
    const auto& t = clock().timers;
    if (t.empty()) return std::nullopt;
    return std::min_element(t.begin(), t.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

void resetTimers() {
    auto& c = clock();
    c.timers.clear();
    c.now = 0;
    c.nextOrder = 0;
}

}  // namespace plat::win
