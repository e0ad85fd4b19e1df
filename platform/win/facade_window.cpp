/*
 * Ties objects to windows and takes each message through them: route binds on the first message
 * and handleMessage passes it along the chain of handlers. A handler may delete the object, so
 * both hold their own copy of `alive_` and test it before touching a member again.
 */
#include "win/facade_window.h"

#include <map>

namespace plat::win {

namespace {
std::map<HWND, FacadeWindow*>& bound() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& m = *new std::map<HWND, FacadeWindow*>;
    return m;
}
}  // namespace

FacadeWindow::FacadeWindow() : adapter_(this) {}

FacadeWindow::~FacadeWindow() {
    *alive_ = false;
    // Detached first, so that the messages of the destruction do not come back to an object half
    // destroyed.
    if (hwnd_ && IsWindow(hwnd_)) {
        HWND h = detach();
        DestroyWindow(h);
    } else {
        detach();
    }
}

FacadeWindow* FacadeWindow::fromHandle(HWND hwnd) {
    auto it = bound().find(hwnd);
    return it == bound().end() ? nullptr : it->second;
}

void FacadeWindow::bind(HWND hwnd) {
    hwnd_ = hwnd;
    if (hwnd) bound()[hwnd] = this;
}

void FacadeWindow::attach(HWND hwnd) {
    bind(hwnd);
    setWindowProc(hwnd, &adapter_);
}

HWND FacadeWindow::detach() {
    HWND h = hwnd_;
    if (h) {
        bound().erase(h);
        // A handler that someone else has set since is left in place.
        if (getWindowProc(h) == &adapter_) setWindowProc(h, nullptr);
    }
    hwnd_ = 0;
    return h;
}

LRESULT FacadeWindow::handleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // Messages nest when a handler sends another, so the outer one is put back for
    // defaultProcessing().
    Msg saved = current_;
    current_ = Msg{hwnd_, msg, wp, lp, 0};
    std::shared_ptr<bool> alive = alive_;
    LRESULT r = 0;
    if (!table_->dispatch(msg, wp, lp, r) && *alive && !dispatchFramework(msg, wp, lp, r) && *alive)
        r = defaultProc(msg, wp, lp);
    if (*alive) current_ = saved;
    return r;
}

LRESULT FacadeWindow::defaultProcessing() {
    return defaultProc(current_.message, current_.wParam, current_.lParam);
}

LRESULT FacadeWindow::defaultProc(UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hwnd_, msg, wp, lp);
}

LRESULT FacadeWindow::route(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The window is bound before its first message (WM_CREATE) reaches the object.
    if (!hwnd_) bind(hwnd);
    std::shared_ptr<bool> alive = alive_;
    LRESULT r = handleMessage(msg, wp, lp);
    if (msg == WM_NCDESTROY && *alive) {
        bound().erase(hwnd);
        hwnd_ = 0;
        afterDestroy();  // may delete the object
    }
    return r;
}

LRESULT FacadeWindow::Adapter::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return self->route(hwnd, msg, wp, lp);
}

}  // namespace plat::win
