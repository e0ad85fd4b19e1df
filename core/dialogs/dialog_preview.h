// The live preview of a library dialog: the entry library's preview window, opened and closed
// by the dialog's "Графика" check box, showing a group that the dialog draws again after every
// change; and the dialogs' context menus shown at the cursor.
#pragma once

#include <cstdint>
#include <functional>

#include "win/types.h"

namespace orvw {

class DialogPreview {
  public:
    DialogPreview() = default;
    // Closes the window when this opened it and discards the group.
    ~DialogPreview();
    DialogPreview(const DialogPreview&) = delete;
    DialogPreview& operator=(const DialogPreview&) = delete;

    // Opens the window beside `control` for dialog template `templateId`, or closes it.
    void Show(bool show, plat::win::HWND control, int templateId);
    // Discards the group and, with `draw`, makes a new one from what `draw` draws (a picture
    // only: no hot points are collected meanwhile); then hands it (0 without `draw`) to the
    // window.
    void Redraw(const std::function<void()>& draw);

    bool open() const { return open_; }
    std::uint32_t group() const { return group_; }

  private:
    bool open_ = false;
    std::uint32_t group_ = 0;
};

// Shows the pop-up menu `popup` at the cursor, its commands going to `owner`.
void TrackMenuAtCursor(plat::win::HMENU popup, plat::win::HWND owner);

}  // namespace orvw
