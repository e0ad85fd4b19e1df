// The parent of a new library dialog and the disposal of a dialog after it ran.
#include <algorithm>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/library_windows.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {

// The aliases GetActiveParentWindow made and DestroyModalDlg has not disposed of yet.
std::vector<const pw::TWindow*>& aliases() {
    static std::vector<const pw::TWindow*> a;
    return a;
}

std::vector<pw::TWindow*>& libraryWindows() {
    static std::vector<pw::TWindow*> w;
    return w;
}

}  // namespace

void RegisterLibraryWindow(pw::TWindow* window) {
    if (std::find(libraryWindows().begin(), libraryWindows().end(), window) ==
        libraryWindows().end())
        libraryWindows().push_back(window);
}

void UnregisterLibraryWindow(pw::TWindow* window) {
    std::erase(libraryWindows(), window);
}

pw::TWindow* LibraryWindowOf(pw::HWND hwnd) {
    if (!hwnd) return nullptr;
    if (auto* w = dynamic_cast<pw::TWindow*>(pw::FacadeWindow::fromHandle(hwnd))) return w;
    for (pw::TWindow* w : libraryWindows())
        if (w->GetHandle() == hwnd) return w;
    return nullptr;
}

pw::TWindow* GetActiveParentWindow() {
    pw::HWND active = pw::GetActiveWindow();
    if (pw::TWindow* own = LibraryWindowOf(active)) return own;
    auto* alias = new ParentAlias(active);
    aliases().push_back(alias);
    return alias;
}

bool IsParentAlias(const pw::TWindow* window) {
    return window && std::find(aliases().begin(), aliases().end(), window) != aliases().end();
}

void DisposeParentAlias(pw::TWindow* parent) {
    if (!IsParentAlias(parent)) return;
    std::erase(aliases(), parent);
    delete parent;
}

void DestroyModalDlg(pw::TWindow* dialog) {
    if (!dialog) return;
    pw::TWindow* parent = dialog->Parent;
    delete dialog;
    if (IsParentAlias(parent)) {
        // The alias was made for this dialog alone; the window it names is not ours to touch.
        DisposeParentAlias(parent);
        return;
    }
    if (parent && pw::IsWindow(parent->GetHandle())) pw::SetActiveWindow(parent->GetHandle());
}

}  // namespace orvw
