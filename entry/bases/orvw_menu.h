// COrvwMenu: the menus of the main library window, with a picture beside each command. The
// pictures are loaded once with the menu object and given to the commands of every menu it
// loads; an item that is switched on shows the same picture sunken (drawn by the base).
#pragma once

#include <array>

#include "bases/baze_orvw_menu.h"

namespace orvw {

class COrvwMenu : public CBazeOrvwMenu {
  public:
    struct CommandPicture {
        plat::win::UINT command = 0;
        plat::win::UINT picture = 0;  // bitmap resource
    };
    inline static constexpr std::size_t kPictureCount = 45;
    // Command -> picture of the library's menus.
    inline static constexpr std::array<CommandPicture, kPictureCount> kCommandPictures = {{
        {32771, 6011}, {32772, 6012}, {32773, 6013}, {32775, 6014}, {32777, 6015},
        {32778, 6016}, {32779, 6017}, {32780, 6018}, {32793, 3504}, {32794, 3526},
        {32795, 1404}, {32796, 1402}, {32797, 4601}, {32798, 4602}, {32799, 4603},
        {32800, 4604}, {32801, 4605}, {32802, 4606}, {32803, 6019}, {32804, 6632},
        {32805, 6633}, {32806, 6634}, {32807, 6635}, {32808, 6636}, {32809, 6637},
        {32810, 4900}, {32811, 6638}, {32842, 6697}, {32843, 6698}, {32844, 6699},
        {32845, 6115}, {32846, 6116}, {32847, 6117}, {32854, 6696}, {32848, 6114},
        {32849, 6701}, {32850, 6703}, {32851, 6702}, {32852, 6704}, {32853, 1001},
        {32836, 6707}, {32838, 6708}, {32839, 6709}, {32840, 6710}, {32841, 6711},
    }};

    // Loads the 45 pictures (their grey becomes the menu colour); one that does not load stays
    // an empty picture.
    COrvwMenu();
    ~COrvwMenu() override;

    // Loads the menu, makes its items owner drawn and gives every command of the table that
    // the menu has its picture; commands the menu lacks are skipped.
    bool LoadMenu(plat::win::UINT menuId) override;

    std::array<COrvwBitmap, kPictureCount> pictures;  // in the table's order
};

}  // namespace orvw
