// COrvwToolBarCtrl: the parameter tool bar of the main library window, a row of check buttons
// for the drawing options, the settings sheet and, when the help file is there, help contents.
#pragma once

#include <array>

#include "bases/orvw_bitmap.h"
#include "orvw_ids.h"
#include "win/mfc/cbars.h"

namespace orvw {

class COrvwToolBarCtrl : public plat::win::CToolBar {
  public:
    inline static constexpr std::size_t kPictureCount = 13;
    // Picture resources in image-list order.
    inline static constexpr std::array<int, kPictureCount> kPictureIds = {
        kBmpDrawCycle,
        kBmpDrawAngleEntry,
        kBmpDrawSnap,
        kBmpDrawListData,
        kBmpOptionNodeAuto,
        kBmpOptionTwoLetter,
        kBmpOptionTerminalFixed,
        kBmpOptionTerminalSeparable,
        kBmpOptionHideWhileRunning,
        kBmpOptionMinimiseWhileRunning,
        kBmpOptionCloseAfter,
        kBmpMenuSettings,
        kBmpMenuLibraryWindow};
    inline static constexpr int kCmdSettings = 32803, kCmdHelpContents = 32848;

    // Creates the bar with its pictures (`buttonSize` - 7 pixels square) and buttons
    // (`buttonSize` x `buttonSize` - 1); check buttons are pressed while their option is on.
    bool Create(plat::win::CWnd* parent, int buttonSize, bool toolTips);

    std::array<COrvwBitmap, kPictureCount> pictures;

  protected:
    // Double clicks of the left button are swallowed.
    bool dispatchFramework(plat::win::UINT msg, plat::win::WPARAM wp, plat::win::LPARAM lp,
                           plat::win::LRESULT& result) override;
};

}  // namespace orvw
