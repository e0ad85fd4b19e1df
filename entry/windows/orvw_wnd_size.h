// COrvwWndSize: the window-size dialog (kDlgWndSize) of the main library window and of the
// catalogue windows. It edits the number of buttons a row (1 to 40); the buttons "1" to "12" choose
// a small number at once. It always opens centred on the cursor.
#pragma once

#include <cstdint>

#include "bases/baze_orvw_dialog.h"

namespace orvw {

inline constexpr int kWndSizeEdit = 6004;
inline constexpr int kWndSizeUpDown = 6005;
inline constexpr int kWndSizeStatic = 6051;
inline constexpr int kWndSizeFirstButton = 6013;  // "1"
inline constexpr int kWndSizeLastButton = 6024;   // "12"
inline constexpr int kWndSizeMin = 1, kWndSizeMax = 40;

class COrvwWndSize : public CBazeOrvwDialog {
  public:
    // Edits *buttonsInRow; OK stores the new value there, Cancel leaves it.
    explicit COrvwWndSize(std::int32_t* buttonsInRow);

    std::int32_t* buttonsInRow = nullptr;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;

  private:
    // The range check of the edit (message kStrWndSizeRange and the focus back when it fails).
    bool checkEdit();
};

}  // namespace orvw
