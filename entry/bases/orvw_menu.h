// COrvwMenu: the menus of the main library window, with a picture beside each command. The
// pictures are loaded once with the menu object and given to the commands of every menu it
// loads; an item that is switched on shows the same picture sunken (drawn by the base).
#pragma once

#include <array>

#include "bases/baze_orvw_menu.h"
#include "orvw_ids.h"

namespace orvw {

class COrvwMenu : public CBazeOrvwMenu {
  public:
    struct CommandPicture {
        plat::win::UINT command = 0;
        plat::win::UINT picture = 0;  // bitmap resource
    };
    inline static constexpr std::size_t kPictureCount = 45;
    // Command -> picture of the library's menus. The styles of the terminal, of the connector
    // table, of the logic elements and of the microchips take the pictures of those symbols,
    // whose ids are the symbols' element ids.
    inline static constexpr std::array<CommandPicture, kPictureCount> kCommandPictures = {{
        {32771, kBmpDrawCycle},
        {32772, kBmpDrawAngleEntry},
        {32773, kBmpDrawSnap},
        {32775, kBmpDrawListData},
        {32777, kBmpOptionNodeAuto},
        {32778, kBmpOptionTwoLetter},
        {32779, kBmpOptionTerminalFixed},
        {32780, kBmpOptionTerminalSeparable},
        {32793, 3504},
        {32794, 3526},
        {32795, 1404},
        {32796, 1402},
        {32797, kBmpStylePosition},
        {32798, kBmpStyleElementList},
        {32799, kBmpStyleAdditionalText},
        {32800, kBmpStylePinNumbers},
        {32801, kBmpStyleWireNumber},
        {32802, kBmpStyleConnectionTable},
        {32803, kBmpMenuSettings},
        {32804, kBmpSetupFont},
        {32805, kBmpSetupLinks},
        {32806, kBmpSetupSymbolCatalogue},
        {32807, kBmpSetupMicrochipCatalogue},
        {32808, kBmpSetupElementCatalogue},
        {32809, kBmpSetupWireCatalogue},
        {32810, kBmpElementCatalogue},
        {32811, kBmpWireCatalogue},
        {32842, kBmpMinimiseAll},
        {32843, kBmpRestoreAll},
        {32844, kBmpCloseAll},
        {32845, kBmpOptionHideWhileRunning},
        {32846, kBmpOptionMinimiseWhileRunning},
        {32847, kBmpOptionCloseAfter},
        {32854, kBmpAllKatWindows},
        {32848, kBmpMenuLibraryWindow},
        {32849, kBmpHelpMakeup},
        {32850, kBmpHelpWork},
        {32851, kBmpHelpCommands},
        {32852, kBmpHelpSettings},
        {32853, kBmpMenuHelp},
        {32836, kBmpArrange},
        {32838, kBmpArrangeOnWindow},
        {32839, kBmpArrangeRight},
        {32840, kBmpArrangeLeft},
        {32841, kBmpArrangeBelow},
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
