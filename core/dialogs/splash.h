// The splash picture shown while the library opens.
#pragma once

#include <string_view>
#include <vector>

#include "win/owl/tsplashwindow.h"

namespace orvw {

// The splash of the library: a picture over the host's window for a moment. It owns the object
// standing for its parent window; once its window is gone (closed at the time-out, or taken
// down with the parent's window) it deletes that object and itself.
class TSplashWindowOrv : public plat::win::TSplashWindow {
  public:
    static constexpr int kWidth = 300, kHeight = 250;
    static constexpr plat::win::UINT kTimeOutMs = 1500;

    explicit TSplashWindowOrv(std::string_view pictureFile);
    ~TSplashWindowOrv() override;

    // The parent becomes the splash's: it is deleted with it.
    void adoptParent(plat::win::TWindow* parent);

    // The splashes that are alive, oldest first.
    static const std::vector<TSplashWindowOrv*>& live();

    void EvClose() override;

  protected:
    void afterDestroy() override;

  private:
    plat::win::TWindow* ownParent_ = nullptr;
};

}  // namespace orvw
