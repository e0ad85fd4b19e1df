// CWndAllKat: the all-catalogue-windows dialog (kDlgAllKatWindows). It lists the open catalogue
// windows and minimises, restores, closes or arranges the selected ones (with the main library
// window too when asked). Its three options live in the registry value "0" of section WndAllKat.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/baze_orvw_dialog.h"
#include "win/types.h"

namespace orvw {

inline constexpr int kWndAllKatList = 6052;
inline constexpr int kWndAllKatApplyToLibrary =
    6032;  // "Применять команды для окна библиотеки ORV"
inline constexpr int kWndAllKatSelectAll = 6033;        // "Выделять все"
inline constexpr int kWndAllKatAutoExit = 6034;         // "Автоматический выход"
inline constexpr int kWndAllKatSelectAllButton = 6013;  // "Выделить Все"
inline constexpr int kWndAllKatMinimise = 6014;         // "Свернуть"
inline constexpr int kWndAllKatRestore = 6015;          // "Восстановить"
inline constexpr int kWndAllKatClose = 6016;            // "Закрыть"
inline constexpr int kWndAllKatArrange = 6017;          // "Упорядочить ..."
inline constexpr int kCmdArrangeFirst = 32836, kCmdArrangeLast = 32841;

#pragma pack(push, 1)
// The dialog's options as stored: 12 raw bytes.
struct WndAllKatOptions {
    std::uint32_t applyToLibrary = 0;
    std::uint32_t selectAll = 0;
    std::uint32_t autoExit = 0;
};
#pragma pack(pop)
static_assert(sizeof(WndAllKatOptions) == 12);

class CWndAllKat : public CBazeOrvwDialog {
  public:
    // Reads the options (all 0 when none are stored).
    CWndAllKat();

    std::uint32_t applyToLibrary = 0;
    std::uint32_t selectAll = 0;
    std::uint32_t autoExit = 0;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;

  private:
    void RegisterEnablers();
    // The list's lines and their state.
    plat::win::HWND list() const;
    int lineCount() const;
    bool selected(int line) const;
    int selectedCount() const;
    // The open catalogue window of a line's catalogue, 0 when it is gone.
    plat::win::HWND windowOf(int line) const;
    // The windows of the selected lines, from the last line to the first.
    std::vector<plat::win::HWND> selectedWindows() const;

    void MinimiseOrRestore(bool minimise);
    void CloseSelected();
    void ArrangeMenu();
    void Arrange(std::uint32_t command);
    // Ends the dialog, storing the options first.
    void Finish();
    void StoreOptions();
};

}  // namespace orvw
