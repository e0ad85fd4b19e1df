// COrvwGRDrawWnd: the small floating window that stands beside the host's cursor while a symbol
// is placed. Its buttons end or finish the placement, mirror and rotate the phantom, switch angle
// entry, cyclic placement, snapping, list data and joining, move the base point and open the
// parameter and additional-parameter dialogs; its status panes show the symbol's options. It
// also holds the per-placement state that the point handlers use when the user fixes a point.
//
// One window exists per placement process, owned by the current symbol object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bases/baze_orvw_wnd.h"
#include "bases/orvw_bitmap.h"

namespace orvw {

class COrvwObjGR;

// Command ids of the window's buttons and menu.
inline constexpr int kCmdCycle = 6011;       // "Отрисовка по циклу"
inline constexpr int kCmdAngleEntry = 6012;  // "Поворот обозначения"
inline constexpr int kCmdSnap = 6013;  // "Включение привязок обозначений."
inline constexpr int kCmdListData = 6014;  // "Включение заполнения данных для ПЭ или ТС"
inline constexpr int kCmdAbort = 6066;         // "Прервать команду"
inline constexpr int kCmdNewBasePoint = 6067;  // the base-point move
inline constexpr int kCmdFinish = 6639;  // "Закончить отрисовку или выбор"
inline constexpr int kCmdMirrorX = 6640;  // "Зеркало на оси X"
inline constexpr int kCmdMirrorY = 6641;  // "Зеркало на оси Y"
inline constexpr int kCmdRotateUp = 6642;
inline constexpr int kCmdRotateDown = 6643;
inline constexpr int kCmdRotateLeft = 6644;
inline constexpr int kCmdRotateRight = 6645;
inline constexpr int kCmdChangeParams = 6650;  // "Изменение параметров обозначения"
inline constexpr int kCmdAddParams = 6651;  // "Дополнительные параметры отрисовки"
inline constexpr int kCmdJoin = 6652;  // "Включение обозначения в макроэлемент"
inline constexpr int kCmdJoinCancel = 6653;  // "Отказ от включения обозначения в макроэлемент"
// The window's id among the library's windows (how a person's scenario names it).
inline constexpr int kDrawWindowId = 2;

// Cursor resources from the settings: placing (0, the host's, or the cursor of
// parDrawObozn.cursorDraw 1..8 from kCurDrawFirst) and pointing (the cursor of
// parDrawObozn.cursorPoint 0..2 from kCurPointFirst).
std::uint32_t drawCursorId();
std::uint32_t pointCursorId();

// The text of string `id` as a prompt handed to the host. The host keeps the pointer while its
// process runs, so each text lives as long as the library.
const char* PromptText(int id);
// The first word of the drawn symbol's record (the variant of 1101 and 2914), 0 without one.
std::uint32_t RecordVariant(const COrvwObjGR& symbol);
// The prompt of the first or the second point of a two-point symbol (1101, 2914, 4514).
int TwoPointPrompt(const COrvwObjGR& symbol, bool second);

// The library's snapping record (kind 1, 22 bytes) built from the settings for element
// `elementId`, bytes 13 to 20 taken from `hostSnap`.
std::array<std::uint8_t, 22> librarySnapRecord(std::uint32_t elementId,
                                               const std::array<std::uint8_t, 22>& hostSnap);

class COrvwGRDrawWnd : public CBazeOrvwWnd {
  public:
    // Presets from the symbol's flags word and the settings; no window yet.
    explicit COrvwGRDrawWnd(COrvwObjGR* symbol);
    ~COrvwGRDrawWnd() override;

    // Creates the window (no title, visible, owned by the application's hidden main window).
    bool Create();

    bool IsRestart() const { return m_bRestart != 0; }
    void ClearRestart() { m_bRestart = 0; }
    bool IsAngleEntry() const { return m_bAngleEntry != 0; }
    bool IsCycle() const { return m_bCycle != 0; }
    bool IsJoin() const { return m_bJoin != 0; }
    // 1 non-separable, 2 separable, 0 no connection terminals.
    std::int32_t GetTerminalKind() const;

    // The base-point move: mode 1 starts it (button), mode 2 ends it at a fixed point, mode 0
    // ends it as the window goes.
    bool NewBasePoint(std::int32_t mode, double x, double y);
    // The joining phase: after a symbol was stored (`afterPoint` false) or at a point.
    bool JoinToMacro(bool afterPoint, double x, double y, bool pointed);
    // Hands a freshly drawn phantom to the running process with mirror and offset applied.
    void RenewFantom();

    // Point handlers of the placement processes; non-zero keeps the host process running.
    std::int32_t FixFantom(double x, double y, double angle);
    std::int32_t FixTwoPoints(double x, double y);
    // Handlers of fragments and microchips, built with their own placement.
    std::int32_t FixFantomMqh(double x, double y, double angle);
    std::int32_t FixFantomMikros(double x, double y, double angle);

    void ShowWindowMenu(std::int32_t x, std::int32_t y) override;

    // Layout, in the order the window sets itself up (public for the commands and for tests).
    void BuildButtonBar();
    void FitWindow();
    void SetupStatusPanes();
    // Status icons of group a (panes 2 to 6) and/or group b (pane 7).
    void SetStatusIcons(bool groupA, bool groupB);
    // Gives the host the library's snapping options.
    void ApplyLibrarySnap() override;
    // Rotation to position 0 right, 1 up, 2 down, 3 left.
    void Rotate(std::int32_t position);
    // The symbol's flags word (the symbol object's).
    std::uint32_t Flags() const;

    // Own members, in this order.
    std::string m_strSavedPrompt;
    std::uint32_t m_nSavedFantomType = 0;
    std::uint8_t m_bJoinPointing = 0;
    std::uint8_t m_bJoin = 0;
    std::uint8_t m_bMoved = 0;
    std::uint8_t m_bMainWasVisible = 0;
    double m_viewX = 0, m_viewY = 0;
    double m_viewScale = 0;
    double m_dx = 0, m_dy = 0;
    std::uint32_t m_refMark = 0;
    std::uint32_t m_refCopy = 0;
    std::uint8_t m_bRestart = 0;
    std::int32_t m_nButtons = 0;
    std::uint8_t m_bMirrorY = 0;
    std::uint8_t m_bMirrorX = 0;
    std::int32_t m_nPosition = 0;
    std::uint8_t m_bCycle = 0;
    std::uint8_t m_bAngleEntry = 0;
    std::uint8_t m_bSnap = 0;
    std::uint8_t m_bListData = 0;
    std::uint8_t m_bNodeAuto = 0;
    std::uint8_t m_bTwoLetter = 0;
    std::uint8_t m_bTerminalFixed = 0;
    std::uint8_t m_bTerminalSeparable = 0;
    std::uint32_t m_nTimer = 0;
    std::array<std::unique_ptr<COrvwBitmap>, 21> m_pictures;
    std::array<int, 6> m_statusIcons{};  // icon resource ids of panes 2 to 7, 0 none
    COrvwObjGR* m_pObjGR = nullptr;
    std::int32_t m_xPos = 0, m_yPos = 0;
    std::int32_t m_sizeButton = 0;
    std::uint8_t m_bTips = 0;
    std::uint8_t m_bStatusBar = 0;
    std::uint8_t m_bVertical = 0;
    std::array<std::uint8_t, 22> m_hostSnap{};

  protected:
    int OnCreate() override;
    void OnTimer(std::uintptr_t id) override;
    bool OnCommand(plat::win::WPARAM wp, plat::win::LPARAM lp) override;
    void OnContextMenu(plat::win::CWnd* wnd, plat::win::Point p) override;
    // The placement process owns the object: it outlives its window and is deleted by it.
    void PostNcDestroy() override {}

  private:
    // The commands of the placement (mirror, rotation, angle entry, finishing, joining, the
    // base point and the additional parameters); false for a command that is not one of them.
    bool OnPlacementCommand(int command);
    // The commands of the window itself (layout, settings, the library window, switches).
    bool OnWindowCommand(int command);
    void LoadPictures();
    void AdditionalParameters();
    void EndBasePointMove();

    // The update handlers of the commands (check states of the switches, the rotate buttons
    // and 32813 enabled or not), run on the bar in idle time and after each command, and on
    // the window menu while it is shown.
    void RegisterEnablers();
    int m_idleKey = -1;
};

}  // namespace orvw
