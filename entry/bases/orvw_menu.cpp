#include "bases/orvw_menu.h"

#include "win/menu.h"
#include "win/system.h"

namespace orvw {

using namespace plat::win;

COrvwMenu::COrvwMenu() {
    for (std::size_t i = 0; i < kPictureCount; ++i)
        pictures[i].LoadScaled(kCommandPictures[i].picture, COrvwBitmap::kSourceSize,
                               greyTo(COLOR_MENU));
}

COrvwMenu::~COrvwMenu() {
    for (COrvwBitmap& picture : pictures) picture.DeleteObject();
}

bool COrvwMenu::LoadMenu(UINT menuId) {
    if (!CBazeOrvwMenu::LoadMenu(menuId)) return false;
    for (std::size_t i = 0; i < kPictureCount; ++i) {
        const UINT command = kCommandPictures[i].command;
        if (!menuItem(GetSafeHmenu(), command, MF_BYCOMMAND)) continue;
        // One picture for both states; the base draws an item that is on with it sunken.
        const int picture = pictures[i].id;
        SetMenuItemBitmaps(command, MF_BYCOMMAND, picture, picture);
    }
    return true;
}

}  // namespace orvw
