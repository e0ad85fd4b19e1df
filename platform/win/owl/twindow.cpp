/*
 * Keeps the tree of window objects and passes setup and close requests down it. The links do not
 * own: parents and children only point at each other. A WM_CLOSE goes through dispatchFramework to
 * EvClose, which closes the window only when CanClose has found no child that objects.
 */
#include "win/owl/twindow.h"

#include <algorithm>

#include "win/msgbox.h"

namespace plat::win {

TWindow::TWindow(TWindow* parent, std::string_view title) : Parent(parent), title_(title) {
    if (parent) parent->children_.push_back(this);
}

// Both directions of the link are cut, so parent and child can be destroyed in either order
// without a dangling pointer between them.
TWindow::~TWindow() {
    if (Parent) std::erase(Parent->children_, this);
    for (TWindow* c : children_) c->Parent = nullptr;
}

bool TWindow::Create() {
    if (handle()) return true;
    CreateParams p;
    p.className = "OWL_Window";
    p.text = title_;
    p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    p.owner = Parent ? Parent->GetHandle() : 0;
    p.proc = proc();
    if (!plat::win::CreateWindow(p)) return false;
    // Comes after CreateWindow because children are set up only if they have a handle. A repeated
    // Create returns early and does not set up again.
    SetupWindow();
    return true;
}

void TWindow::Destroy(int) {
    if (HWND h = GetHandle()) DestroyWindow(h);
}

void TWindow::SetCaption(std::string_view title) {
    title_ = title;
    if (HWND h = GetHandle()) SetWindowText(h, title);
}

int TWindow::MessageBox(std::string_view text, std::string_view caption, UINT flags) {
    return plat::win::MessageBox(GetHandle(), text, caption, flags);
}

void TWindow::SetupWindow() {
    for (TWindow* c : children_)
        if (c->GetHandle() && c->GetHandle() != GetHandle()) c->SetupWindow();
}

bool TWindow::CanClose() {
    // Stops at the first child that refuses; a window without children may close.
    return std::all_of(children_.begin(), children_.end(),
                       [](TWindow* c) { return c->CanClose(); });
}

void TWindow::EvClose() {
    if (CanClose()) CloseWindow(0);
}

bool TWindow::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    result = 0;
    switch (msg) {
        case WM_TIMER:
            EvTimer(wp);
            return true;
        case WM_CLOSE:
            EvClose();
            return true;
        case WM_DESTROY:
            EvDestroy();
            return true;
        case WM_SHOWWINDOW:
            EvShowWindow(wp != 0, static_cast<UINT>(lp));
            return true;
        default:
            return false;
    }
}

}  // namespace plat::win
