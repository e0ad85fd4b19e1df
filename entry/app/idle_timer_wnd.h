// The hidden window that drives the framework's idle processing inside the host's message
// loop, which knows nothing of the library: every 400 ms, while no message waits, it runs the
// application's idle routine and hands the main library window a timer tick.
#pragma once

#include <cstdint>

#include "win/mfc/cwnd.h"

namespace orvw {

class CIdleTimerWnd : public plat::win::CWnd {
  public:
    static constexpr std::uintptr_t kTimerId = 1;
    static constexpr plat::win::UINT kPeriodMs = 400;

    // The hidden pop-up window owned by `owner` (the host's main window, 0 for none). False
    // when it could not be made.
    bool Create(plat::win::HWND owner);

    std::uint32_t m_nTimer = 0;  // the id of its timer

  protected:
    int OnCreate() override;
    void OnTimer(std::uintptr_t id) override;
    void OnDestroy() override;
};

}  // namespace orvw
