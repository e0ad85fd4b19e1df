// CKatWnd: a catalogue window. It shows the symbol buttons of one catalogue and hands every
// pressed button to the main library window, which runs the symbol command. Each catalogue
// window remembers its place, its button layout and its status bar per catalogue (KatWndPlace
// in the registry section KatWnd); its window id is its catalogue id, by which the library's
// code finds it and the help knows its context.
#pragma once

#include <cstdint>
#include <utility>

#include "bases/baze_orvw_wnd.h"
#include "orvw_ids.h"
#include "windows/kat_windows.h"

namespace orvw {

inline constexpr int kCmdKatStatusBar = 32813;  // "Строка состояния"
inline constexpr int kCmdWindowSize = 32814;    // "Размер окна ..."
inline constexpr int kFirstLibraryCommand = 1100;
inline constexpr int kLastLibraryCommand = 5050;

// The pictures of the window menu's items of a catalogue window, which the main library window's
// window menu has too.
inline constexpr std::pair<plat::win::UINT, int> kWindowMenuPictures[] = {
    {kCmdSettings, kBmpMenuSettings},
    {kCmdWindowSize, kBmpMenuWindowSize},
    {kCmdLibraryHelp, kBmpMenuLibraryWindow}};

class CKatWnd : public CBazeOrvwWnd {
  public:
    // Computes the window's place with GetKatWndPlace; the frame is made by Create.
    CKatWnd(std::int32_t catalogueId, std::int32_t buttonCount);
    ~CKatWnd() override;

    // Makes the frame: no title, a minimise box, visible, owned by the application's idle
    // window. False when the frame could not be made: the object then still exists and is the
    // caller's to delete; once made, the window deletes the object when it goes.
    bool Create();

    void ShowWindowMenu(std::int32_t x, std::int32_t y) override;

    // Creation and layout steps (public for the commands and for tests).
    // The status bar: present when more than 4 buttons a row and the bar is wanted.
    void ApplyStatusBar();
    // The symbol button bar with the set-up button, the system menu and the title.
    void BuildButtonBar();
    // Hides the window, sizes it to its bars at (x, y) and shows it again.
    void LayoutWindow();
    int ButtonBarHeight() const;
    int StatusBarHeight() const;
    // Stores the window's top-left corner into x, y unless it is minimised.
    void SavePlace();

    // Own members, in this order.
    std::int32_t buttonCount = 0;
    std::int32_t catalogueId = 0;
    KatWndPlace place{};

  protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;
    void PostNcDestroy() override;

  private:
    void RegisterEnablers();
    void placeBars();
    bool ownedByWindow_ = false;
};

}  // namespace orvw
