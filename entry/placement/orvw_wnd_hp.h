// COrvwWndHP: the small tool window that stands beside the cursor while the host edits a placed
// symbol by its hot points. Its buttons choose what a drag does (shift, rotate, mirror about
// either axis, copy), whether coinciding text hot points are dragged instead of the symbol, and
// whether the library's snapping is on. It hides while a drag runs and while another document
// is active.
//
// One window exists per object interface of a placed symbol, owned by that interface.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "bases/baze_orvw_wnd.h"
#include "bases/orvw_bitmap.h"
#include "hotpoints/hot_point_set.h"

namespace orvw {

// Command ids of the window's buttons (6640, 6641 and 6013 are the placement window's).
inline constexpr int kCmdHotShift = 6731;
inline constexpr int kCmdHotRotate = 6732;
inline constexpr int kCmdHotCopy = 6733;
inline constexpr int kCmdHotInfo = 6734;
inline constexpr int kCmdHotTextPoints = 6735;
// The window's id among the library's windows (how a person's scenario names it).
inline constexpr int kHotPointWindowId = 3;

class COrvwWndHP : public CBazeOrvwWnd, public HotPointWindow {
  public:
    // Presets from the settings; the host's snapping saved and the library's off; no window.
    COrvwWndHP();
    ~COrvwWndHP() override;

    // Creates the window for `set` (visible, owned by the application's hidden main window).
    bool Create(CHotPointSet* set);

    // The drag operations' view of the window.
    void HideForDrag() override;
    void ShowAtCursor() override;
    bool SnapOption() const override { return m_bSnapOn != 0; }

    void ShowWindowMenu(std::int32_t x, std::int32_t y) override;

    // Layout (public for the commands and for tests).
    void BuildButtonBar();
    // Hidden, put at the cursor plus (dx, dy) on the screen, sized to its bars, shown.
    void PositionWindow();
    // Gives the host the library's snapping options.
    void ApplyLibrarySnap() override;

    // Own members, in this order.
    std::uint8_t m_bHiddenByDrag = 0;
    std::uint32_t m_document = 0;
    std::uint32_t m_nTimer = 0;
    std::int32_t m_sizeButton = 0;
    std::uint8_t m_bTips = 0;
    std::uint8_t m_bVertical = 0;
    std::uint8_t m_bStatusBar = 0;
    std::int32_t m_dx = 0, m_dy = 0;
    std::uint8_t m_bSnapCapable = 0;
    std::uint8_t m_bSnapOn = 0;
    CHotPointSet* m_pSet = nullptr;
    std::array<std::unique_ptr<COrvwBitmap>, 8> m_pictures;
    std::array<std::uint8_t, 22> m_hostSnap{};

  protected:
    int OnCreate() override;
    void OnTimer(std::uintptr_t id) override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;
    void OnContextMenu(plat::win::CWnd* wnd, plat::win::Point p) override;
    // The object interface owns the window: it outlives its window and deletes it.
    void PostNcDestroy() override {}

  private:
    void LoadPictures();
    void RegisterEnablers();
    // The vertical layout or the status bar switched: rebuilt and put back under the cursor.
    void Relayout(bool vertical);
    int m_idleKey = -1;
};

}  // namespace orvw
