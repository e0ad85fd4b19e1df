// TSplashWindow: the ObjectWindows-style splash window: a title-less popup showing a picture
// read from a device-independent bitmap file, with an optional static text line under it,
// that asks itself to close (WM_CLOSE) when its time-out runs out or, when it holds the mouse,
// on a click. Nothing is painted; the picture it read, its text and its timer can be asked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "win/owl/twindow.h"

namespace plat::win {

// A picture as a bitmap file gives it: its size in pixels, or empty when the bytes are not a
// device-independent bitmap.
struct DibPicture {
    int width = 0, height = 0;
    bool valid() const { return width > 0 && height > 0; }
};
DibPicture readDibPicture(std::string_view fileBytes);

class TSplashWindow : public TWindow {
  public:
    enum Style : UINT {
        None = 0,
        MakeGauge = 0x1,
        MakeStatic = 0x2,
        ShrinkToFit = 0x4,
        CaptureMouse = 0x8
    };
    // The timer that ends the splash.
    static constexpr std::uintptr_t kTimerId = 1;

    // The picture is read from the file now; one that cannot be read leaves the splash without
    // a picture. `timeOutMs` 0: no time-out.
    TSplashWindow(std::string_view pictureFile, int width, int height, UINT style, UINT timeOutMs,
                  std::string_view title = {}, TWindow* parent = nullptr);

    bool Create() override;
    // The text of the static line (only with MakeStatic).
    void SetText(std::string_view text);
    std::string GetText() const { return text_; }

    const std::string& pictureFile() const { return pictureFile_; }
    bool hasPicture() const { return picture_.valid(); }
    const DibPicture& picture() const { return picture_; }
    UINT style() const { return style_; }
    UINT timeOut() const { return timeOut_; }
    bool hasStatic() const { return style_ & MakeStatic; }

    void EvTimer(std::uintptr_t id) override;

  protected:
    bool dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    // A click while the splash holds the mouse asks it to close.
    virtual void EvLButtonDown();

  private:
    std::string caption_;
    std::string pictureFile_;
    DibPicture picture_;
    int width_, height_;
    UINT style_, timeOut_;
    std::string text_;
};

}  // namespace plat::win
