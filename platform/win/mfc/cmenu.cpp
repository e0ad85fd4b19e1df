/*
 * Makes, loads, adopts and destroys menus through one handle and an ownership flag. An object
 * takes a menu only while it holds none; the destructor destroys just an owned one, so Detach
 * hands that duty to the caller.
 */
#include "win/mfc/cmenu.h"

#include <map>
#include <memory>
#include <utility>

#include "win/mfc/cwnd.h"
#include "win/resource_module.h"

namespace plat::win {

CMenu::~CMenu() {
    if (owned_) DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!IsMenu(menu)) return nullptr;
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& aliases = *new std::map<HMENU, std::unique_ptr<CMenu>>;
    // One object per handle: later calls for the same menu return the same pointer, with `owned_`
    // left false.
    auto& slot = aliases[menu];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        slot->menu_ = menu;
    }
    return slot.get();
}

bool CMenu::CreateMenu() {
    if (menu_) return false;
    // The qualified name is needed: inside the class a plain CreateMenu() would call this method
    // again.
    menu_ = plat::win::CreateMenu();
    owned_ = true;
    return true;
}

bool CMenu::CreatePopupMenu() {
    if (menu_) return false;
    menu_ = plat::win::CreatePopupMenu();
    owned_ = true;
    return true;
}

bool CMenu::LoadMenu(UINT id) {
    if (menu_) return false;
    menu_ = plat::win::LoadMenu(resourceModule(), static_cast<int>(id));
    owned_ = menu_ != 0;
    return owned_;
}

bool CMenu::Attach(HMENU menu) {
    if (menu_ || !IsMenu(menu)) return false;
    menu_ = menu;
    owned_ = true;
    return true;
}

HMENU CMenu::Detach() {
    owned_ = false;
    return std::exchange(menu_, 0);
}

bool CMenu::DestroyMenu() {
    bool ok = menu_ && plat::win::DestroyMenu(menu_);
    menu_ = 0;
    owned_ = false;
    return ok;
}

int CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    return plat::win::TrackPopupMenu(menu_, flags, x, y, owner ? owner->GetSafeHwnd() : 0);
}

}  // namespace plat::win
