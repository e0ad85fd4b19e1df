// CBazeOrvwDialog: the base of the library's dialogs. It switches the host's task access off
// while it lives, places itself (screen centre, stored place or centred on the cursor), turns
// OK, Cancel and Help into picture buttons and remembers its place when it closes.
#pragma once

#include <cstdint>

#include "bases/baze_orvw_menu.h"
#include "bases/orvw_button.h"
#include "win/mfc/cdialog.h"

namespace orvw {

inline constexpr int kPlaceScreenCentre = 0, kPlaceStored = 1, kPlaceCursor = 2;
inline constexpr int kLibraryIcon = 6000;

// Where a dialog of `size` goes in `mode`, at stored place (x, y) and with the cursor at
// `cursor`; nullopt-like: mode 0 answers the screen-centred place.
plat::win::Point dialogPlace(int mode, plat::win::Point stored, plat::win::Point cursor, int cx,
                             int cy);

class CBazeOrvwDialog : public plat::win::CDialog {
  public:
    explicit CBazeOrvwDialog(plat::win::UINT templateId);
    ~CBazeOrvwDialog() override;

    std::int32_t xPos = 0, yPos = 0;
    std::int32_t placeMode = 0;
    CBazeOrvwMenu* popupMenu = nullptr;
    COrvwButton okButton, cancelButton, helpButton;
    std::uint8_t taskAccessChanged = 0;
    int icon = kLibraryIcon;
    int bigIcon = 0;  // the icon set as the window's big icon

  protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;
    void OnDrawItem(int id, plat::win::LPARAM item) override;
    void OnMeasureItem(int id, plat::win::LPARAM item) override;
    bool dispatchFramework(plat::win::UINT msg, plat::win::WPARAM wp, plat::win::LPARAM lp,
                           plat::win::LRESULT& result) override;

  private:
    COrvwButton* buttonOf(std::uintptr_t hwnd);
    plat::win::UINT templateId_;
};

}  // namespace orvw
