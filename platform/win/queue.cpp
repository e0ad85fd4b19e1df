/*
 * Keeps one queue of messages in posting order and moves them to window handlers. PostMessage
 * appends, PeekMessage searches, and pumpMessages takes from the front and hands over to
 * DispatchMessage. SendMessage goes around the queue, so a sent message overtakes those still
 * waiting. A quit request travels as an ordinary queued message, so messages posted before it are
 * dispatched first; takeQuit then collects its code.
 */
#include "win/queue.h"

#include <deque>
#include <utility>

#include "win/clock.h"
#include "win/messages.h"
#include "win/window.h"

namespace plat::win {

namespace {

struct Queue {
    std::deque<Msg> messages;
    std::optional<int> quit;
    void (*threadHook)(const Msg&) = nullptr;
};

Queue& queue() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static Queue& q = *new Queue;
    return q;
}

// A zero hwnd accepts any window. With first 0x100 and last 0x108, message 0x104 matches and 0x200
// does not.
bool matches(const Msg& m, HWND hwnd, UINT first, UINT last) {
    if (hwnd && m.hwnd != hwnd) return false;
    if (first == 0 && last == 0) return true;
    return m.message >= first && m.message <= last;
}

}  // namespace

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !IsWindow(hwnd)) return false;
    queue().messages.push_back(Msg{hwnd, msg, wParam, lParam, now()});
    return true;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return callWindowProc(hwnd, msg, wParam, lParam);
}

bool PeekMessage(Msg* out, HWND hwnd, UINT first, UINT last, UINT removeFlag) {
    auto& q = queue().messages;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (!matches(*it, hwnd, first, last)) continue;
        if (out) *out = *it;
        // The erase invalidates `it`, so the loop must not go on after it.
        if (removeFlag & PM_REMOVE) q.erase(it);
        return true;
    }
    return false;
}

bool messageWaiting() {
    return !queue().messages.empty();
}
std::size_t queueLength() {
    return queue().messages.size();
}

LRESULT DispatchMessage(const Msg& m) {
    if (m.hwnd == 0) {
        if (queue().threadHook) queue().threadHook(m);
        return 0;
    }
    if (!IsWindow(m.hwnd)) return 0;
    return callWindowProc(m.hwnd, m.message, m.wParam, m.lParam);
}

int pumpMessages() {
    auto& q = queue();
    int n = 0;
    while (!q.messages.empty()) {
        // Copied and popped before dispatch, because the handler may itself post, peek or clear
        // the queue.
        Msg m = q.messages.front();
        q.messages.pop_front();
        if (m.message == WM_QUIT && m.hwnd == 0) {
            // The quit message is consumed but not counted; later messages stay queued for the
            // next pump.
            q.quit = static_cast<int>(m.wParam);
            break;
        }
        DispatchMessage(m);
        ++n;
    }
    return n;
}

void PostQuitMessage(int exitCode) {
    PostMessage(0, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

std::optional<int> takeQuit() {
    return std::exchange(queue().quit, std::nullopt);
}

void setThreadMessageHook(void (*hook)(const Msg&)) {
    queue().threadHook = hook;
}

void clearQueue() {
    queue().messages.clear();
    queue().quit.reset();
}

}  // namespace plat::win
