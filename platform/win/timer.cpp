/*
 * Keeps one list of periodic window timers and fires them against a clock that the code sets
 * itself. SetTimer computes a due time from now(), and advance steps the clock from one due time
 * to the next, posting a message and pumping the queue at each stop. The list also registers
 * itself with the window layer, so a forgotten window loses its entries.
 */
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

struct Timers {
    std::uint64_t nextOrder = 0;
    std::vector<Timer> timers;
};

void killTimersOf(HWND hwnd);

Timers& timers() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md). A window that goes takes its
    // timers with it.
    static Timers& t = []() -> Timers& {
        // With no second callback, forgetAllWindows calls killTimersOf once per handle.
        watchWindowsForgotten({&killTimersOf, nullptr});
        return *new Timers;
    }();
    return t;
}

std::vector<Timer>::iterator find(HWND hwnd, std::uintptr_t id) {
    auto& t = timers().timers;
    return std::find_if(t.begin(), t.end(),
                        [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
}

void killTimersOf(HWND hwnd) {
    std::erase_if(timers().timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace

std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs) {
    if (!IsWindow(hwnd)) return 0;
    auto& c = timers();
    UINT period = std::max(elapseMs, USER_TIMER_MINIMUM);
    // A restart takes a fresh due time and order, so it queues behind timers already set for the
    // same moment.
    Timer t{hwnd, id, period, now() + period, c.nextOrder++};
    auto it = find(hwnd, id);
    if (it != c.timers.end())
        *it = t;
    else
        c.timers.push_back(t);
    return id;
}

bool KillTimer(HWND hwnd, std::uintptr_t id) {
    auto& c = timers();
    auto it = find(hwnd, id);
    if (it == c.timers.end()) return false;
    c.timers.erase(it);
    return true;
}

bool hasTimer(HWND hwnd, std::uintptr_t id) {
    return find(hwnd, id) != timers().timers.end();
}

// Setting a 10 ms timer at clock 0 and calling advance(25) fires at 10 and 20, leaves the clock at
// 25 and returns 2.
int advance(std::uint64_t ms) {
    auto& c = timers();
    const std::uint64_t end = now() + ms;
    int fired = 0;
    for (;;) {
        auto next =
            std::min_element(c.timers.begin(), c.timers.end(), [](const Timer& a, const Timer& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == c.timers.end() || next->due > end) break;
        setClock(next->due);
        // Rescheduling must precede the pump: a handler may set or kill timers, which can
        // invalidate `next`.
        next->due += next->period;
        next->order = c.nextOrder++;
        PostMessage(next->hwnd, WM_TIMER, next->id, 0);
        ++fired;
        pumpMessages();
    }
    setClock(end);
    return fired;
}

std::optional<std::uint64_t> nextDue() {
    const auto& t = timers().timers;
    if (t.empty()) return std::nullopt;
    return std::min_element(t.begin(), t.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

void resetTimers() {
    auto& c = timers();
    c.timers.clear();
    setClock(0);
    c.nextOrder = 0;
}

}  // namespace plat::win
