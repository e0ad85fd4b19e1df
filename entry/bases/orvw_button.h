// COrvwButton: the picture push button that takes the place of a dialog's OK, Cancel or Help
// button. It is owner drawn: a push-button frame, the picture at the left, the text centred in
// the rest, blue while the mouse is over it.
#pragma once

#include "bases/orvw_bitmap.h"
#include "win/mfc/cwnd.h"
#include "win/owner_draw.h"

namespace orvw {

// The platform's mouse-leave tracking request.
struct TrackMouseRequest {
    plat::win::UINT cbSize = 16;
    plat::win::UINT dwFlags = 0;
    plat::win::HWND hwndTrack = 0;
    plat::win::UINT dwHoverTime = 0;
};
inline constexpr plat::win::UINT TME_LEAVE = 0x2;
inline constexpr plat::win::COLORREF kHotTextColour = plat::win::RGB(0, 0, 225);

class COrvwButton : public plat::win::CWnd {
  public:
    ~COrvwButton() override;
    // Replaces control `id` of `dialog` by this button; nothing happens without that control.
    bool ReplaceDlgButton(plat::win::CWnd* dialog, plat::win::UINT id);
    // Draws the button into `d.hDC`: its frame, its picture at the left and its text centred in
    // the rest.
    void DrawItem(const plat::win::DRAWITEMSTRUCT& d) const;

    TrackMouseRequest trackRequest;
    COrvwBitmap disabledPicture, normalPicture;
    std::uint8_t hot = 0;
    // Mouse-leave notifications asked for (the platform sends WM_MOUSELEAVE once per request).
    int leaveRequests = 0;

  protected:
    bool dispatchFramework(plat::win::UINT msg, plat::win::WPARAM wp, plat::win::LPARAM lp,
                           plat::win::LRESULT& result) override;
    plat::win::LRESULT defaultProc(plat::win::UINT msg, plat::win::WPARAM wp,
                                   plat::win::LPARAM lp) override;

  private:
    plat::win::WindowProc* control_ = nullptr;  // the control's own handler
};

}  // namespace orvw
