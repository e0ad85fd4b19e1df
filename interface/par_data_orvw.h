// The settings block of the entry library: the eleven values of registry section ParOrvw back to
// back. Both libraries read and change it in place (the symbol library through
// ORV_GetParDataOrvw), so its packed layout is an interface.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvw {

#pragma pack(push, 1)

// Main library window (the table of contents of the catalogues).
struct ParOgl {
    std::int32_t xPos, yPos;
    std::int32_t sizeKatButton, sizeToolButton;
    std::uint32_t tipsKat, tipsTool;
    std::uint32_t hideNonGraphic, hideHostCommand;
    std::uint32_t saveOnClose;
    std::int32_t buttonsInRow;
    std::uint32_t statusBar, paramBar, menuCollapsed;
};

// Catalogue windows.
struct ParKat {
    std::int32_t xPos, yPos;
    std::int32_t sizeButton;
    std::int32_t firstPlace;  // 0 on the library window .. 5 at the stored place of each window
    std::int32_t nextPlace;   // 0 on the previous, 1 on the previous with offset, 2 only one
    std::uint32_t tips, hideMinimised, applyAll;
    std::int32_t buttonsInRow;
    std::uint32_t statusBar;
};

// Parameter dialogs of symbols, the graphics window and the splash.
struct ParParamWnd {
    std::int32_t xPos, yPos;
    std::int32_t placeMode;  // 0 centre of the screen, 1 stored place, 2 centred on the cursor
    std::uint32_t splash, showGraphics, tips;
    std::int32_t sizeButton;
};

// Placement window and hot-point window.
struct ParDrawWnd {
    std::int32_t xPos, yPos;
    std::int32_t sizeButton;
    std::uint32_t tips, saveCurrent, statusBar, vertical;
};

struct ParHotWnd {
    std::int32_t dx, dy;
    std::int32_t sizeButton;
    std::uint32_t tips, saveCurrent, statusBar, vertical;
};

// The user catalogue.
struct ParKatPolz {
    std::uint32_t ids[40];  // element ids in list order, 0 for an empty slot
    std::uint32_t openAtStart;
};

struct ParEditObozn {
    std::int32_t dblClickMode;  // 0 parameter window, 1 context menu, 2 edit the chosen part
    std::uint32_t paramsBeforeEdit;
};

// Drawing of symbols.
struct ParDrawObozn {
    std::int32_t cursorDraw, cursorPoint;
    double scale;
    std::uint32_t scaleTexts, cycle, angleEntry, snap, fillListData, nodeAuto, twoLetter;
    std::uint32_t terminalFixed, terminalSeparable;
    std::uint32_t hideWhileRunning, minimiseWhileRunning, closeAfter;
};

// Font of symbol texts without a style.
struct ParTextObNoStil {
    char fontName[128];
    std::uint8_t ownFont, italic, bold;
    std::uint32_t colour;
};

// Name of the current style of each style kind; empty selects the default style.
struct ParStilObozn {
    char names[10][32];
};

// Snapping while symbols are placed.
struct ParPrivObozn {
    std::uint32_t nearest, align, onCurve, grid, intersection, node, dynamic, showText, backLayers;
};

struct ParDataOrvw {
    ParOgl parOgl;
    ParKat parKat;
    ParParamWnd parParamWnd;
    ParDrawWnd parDrawWnd;
    ParHotWnd parHotWnd;
    ParKatPolz parKatPolz;
    ParEditObozn parEditObozn;
    ParDrawObozn parDrawObozn;
    ParTextObNoStil parTextObNoStil;
    ParStilObozn parStilObozn;
    ParPrivObozn parPrivObozn;
};

#pragma pack(pop)

static_assert(sizeof(ParOgl) == 52);
static_assert(sizeof(ParKat) == 40);
static_assert(sizeof(ParParamWnd) == 28);
static_assert(sizeof(ParDrawWnd) == 28);
static_assert(sizeof(ParHotWnd) == 28);
static_assert(sizeof(ParKatPolz) == 164);
static_assert(sizeof(ParEditObozn) == 8);
static_assert(sizeof(ParDrawObozn) == 64);
static_assert(sizeof(ParTextObNoStil) == 135);
static_assert(sizeof(ParStilObozn) == 320);
static_assert(sizeof(ParPrivObozn) == 36);
static_assert(sizeof(ParDataOrvw) == 903);
static_assert(offsetof(ParDataOrvw, parKat) == 52);
static_assert(offsetof(ParDataOrvw, parParamWnd) == 92);
static_assert(offsetof(ParDataOrvw, parDrawWnd) == 120);
static_assert(offsetof(ParDataOrvw, parHotWnd) == 148);
static_assert(offsetof(ParDataOrvw, parKatPolz) == 176);
static_assert(offsetof(ParDataOrvw, parEditObozn) == 340);
static_assert(offsetof(ParDataOrvw, parDrawObozn) == 348);
static_assert(offsetof(ParDataOrvw, parTextObNoStil) == 412);
static_assert(offsetof(ParDataOrvw, parStilObozn) == 547);
static_assert(offsetof(ParDataOrvw, parPrivObozn) == 867);
static_assert(offsetof(ParDrawObozn, scale) == 8);
static_assert(offsetof(ParTextObNoStil, colour) == 131);
static_assert(offsetof(ParKatPolz, openAtStart) == 160);

}  // namespace orvw
