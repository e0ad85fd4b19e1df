/*
 * Brings the ranged numbers, flags and texts of a settings block into a usable state, changing the
 * block in place. clampSettings hands each part to a function of its own, and these rest on a few
 * small helpers for integers, flags, reals and texts. Nothing is rejected or reported: a bad value
 * silently gives way to the nearest limit, zero or a default. SettingsStore::load applies it last,
 * to stored and default values alike. Window positions in the block are left alone here;
 * clampToScreen treats them separately.
 */
#include "settings/settings_clamp.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "settings/settings_defaults.h"
#include "settings/settings_ranges.h"
#include "win/system.h"

namespace orvw {

namespace {

// The fields are members of packed records: they are read and assigned by value, never bound
// to references.
std::int32_t clampInt(std::int32_t v, IntRange r) {
    // Both ends are legal values: with kButtonSizeRange a stored 0 becomes 15, 35 stays and 400
    // becomes 35.
    return std::clamp(v, r.min, r.max);
}

std::uint32_t flag(std::uint32_t v) {
    return v != 0 ? 1u : 0u;
}
std::uint8_t flag8(std::uint8_t v) {
    return v != 0 ? 1 : 0;
}

// NaN needs its own test because it compares false with both ends, so std::clamp would hand it
// back unchanged. Infinities need none: they land on the nearer end.
double clampReal(double v, RealRange r, double fallback) {
    if (std::isnan(v)) return fallback;
    return std::clamp(v, r.min, r.max);
}

// The last byte is overwritten whatever it holds, so a text filling the whole field loses its last
// character, while a shorter one still ends at its own earlier zero. N is deduced from the array
// type; a plain pointer would not compile.
template <std::size_t N>
void terminate(char (&text)[N]) {
    text[N - 1] = '\0';
}

void clampOgl(ParOgl& v) {
    v.sizeKatButton = clampInt(v.sizeKatButton, kButtonSizeRange);
    v.sizeToolButton = clampInt(v.sizeToolButton, kButtonSizeRange);
    v.buttonsInRow = clampInt(v.buttonsInRow, kButtonsInRowRange);
    v.tipsKat = flag(v.tipsKat);
    v.tipsTool = flag(v.tipsTool);
    v.hideNonGraphic = flag(v.hideNonGraphic);
    v.hideHostCommand = flag(v.hideHostCommand);
    v.saveOnClose = flag(v.saveOnClose);
    v.statusBar = flag(v.statusBar);
    v.paramBar = flag(v.paramBar);
    v.menuCollapsed = flag(v.menuCollapsed);
}

void clampKat(ParKat& v) {
    v.sizeButton = clampInt(v.sizeButton, kButtonSizeRange);
    v.firstPlace = clampInt(v.firstPlace, kFirstPlaceRange);
    v.nextPlace = clampInt(v.nextPlace, kNextPlaceRange);
    v.buttonsInRow = clampInt(v.buttonsInRow, kButtonsInRowRange);
    v.tips = flag(v.tips);
    v.hideMinimised = flag(v.hideMinimised);
    v.applyAll = flag(v.applyAll);
    v.statusBar = flag(v.statusBar);
}

void clampParamWnd(ParParamWnd& v) {
    v.placeMode = clampInt(v.placeMode, kPlaceModeRange);
    v.sizeButton = clampInt(v.sizeButton, kButtonSizeRange);
    v.splash = flag(v.splash);
    v.showGraphics = flag(v.showGraphics);
    v.tips = flag(v.tips);
}

void clampDrawWnd(ParDrawWnd& v) {
    v.sizeButton = clampInt(v.sizeButton, kButtonSizeRange);
    v.tips = flag(v.tips);
    v.saveCurrent = flag(v.saveCurrent);
    v.statusBar = flag(v.statusBar);
    v.vertical = flag(v.vertical);
}

// dx and dy are offsets, not screen positions, so negative values down to -200 are kept.
void clampHotWnd(ParHotWnd& v) {
    v.dx = clampInt(v.dx, kCursorOffsetRange);
    v.dy = clampInt(v.dy, kCursorOffsetRange);
    v.sizeButton = clampInt(v.sizeButton, kButtonSizeRange);
    v.tips = flag(v.tips);
    v.saveCurrent = flag(v.saveCurrent);
    v.statusBar = flag(v.statusBar);
    v.vertical = flag(v.vertical);
}

// Slots are cleared in place and never moved up, so the remaining ids keep their index: 1100
// becomes 0 while 1101 and 5049 stay.
void clampKatPolz(ParKatPolz& v) {
    // An id no catalogue holds becomes an empty slot.
    for (std::size_t i = 0; i < std::size(v.ids); ++i)
        if (v.ids[i] < kFirstElementId || v.ids[i] > kLastElementId) v.ids[i] = 0;
    v.openAtStart = flag(v.openAtStart);
}

void clampEditObozn(ParEditObozn& v) {
    v.dblClickMode = clampInt(v.dblClickMode, kDblClickModeRange);
    v.paramsBeforeEdit = flag(v.paramsBeforeEdit);
}

void clampDrawObozn(ParDrawObozn& v) {
    v.cursorDraw = clampInt(v.cursorDraw, kCursorDrawRange);
    v.cursorPoint = clampInt(v.cursorPoint, kCursorPointRange);
    // Only NaN takes the default of 1.0; a stored 0 becomes 0.01 and 50 becomes 10. DrawTerminals
    // may divide the terminal radius by this scale.
    v.scale = clampReal(v.scale, kScaleRange, defaultSettings().parDrawObozn.scale);
    v.scaleTexts = flag(v.scaleTexts);
    v.cycle = flag(v.cycle);
    v.angleEntry = flag(v.angleEntry);
    v.snap = flag(v.snap);
    v.fillListData = flag(v.fillListData);
    v.nodeAuto = flag(v.nodeAuto);
    v.twoLetter = flag(v.twoLetter);
    v.terminalFixed = flag(v.terminalFixed);
    // At most one of the two terminal kinds is chosen; the first one wins.
    v.terminalSeparable = v.terminalFixed ? 0 : flag(v.terminalSeparable);
    v.hideWhileRunning = flag(v.hideWhileRunning);
    v.minimiseWhileRunning = flag(v.minimiseWhileRunning);
    v.closeAfter = flag(v.closeAfter);
}

void clampTextObNoStil(ParTextObNoStil& v) {
    terminate(v.fontName);
    v.ownFont = flag8(v.ownFont);
    v.italic = flag8(v.italic);
    v.bold = flag8(v.bold);
}

void clampStilObozn(ParStilObozn& v) {
    for (auto& name : v.names) terminate(name);
}

void clampPrivObozn(ParPrivObozn& v) {
    v.nearest = flag(v.nearest);
    v.align = flag(v.align);
    v.onCurve = flag(v.onCurve);
    v.grid = flag(v.grid);
    v.intersection = flag(v.intersection);
    v.node = flag(v.node);
    v.dynamic = flag(v.dynamic);
    v.showText = flag(v.showText);
    v.backLayers = flag(v.backLayers);
}

// On a screen 1920 wide, 1915 is kept, 1916 becomes 1900 and -8 becomes 0. The jump back to 20
// from the edge leaves a strip of the window in view.
std::int32_t clampCoordinate(std::int32_t v, int screenSize) {
    if (v < 0) return 0;
    if (v > screenSize - 5) return screenSize - 20;
    return v;
}

}  // namespace

// The parts do not depend on each other, so the order is free. A part added to ParDataOrvw needs
// its call here, or its stored values pass unchecked.
void clampSettings(ParDataOrvw& data) {
    clampOgl(data.parOgl);
    clampKat(data.parKat);
    clampParamWnd(data.parParamWnd);
    clampDrawWnd(data.parDrawWnd);
    clampHotWnd(data.parHotWnd);
    clampKatPolz(data.parKatPolz);
    clampEditObozn(data.parEditObozn);
    clampDrawObozn(data.parDrawObozn);
    clampTextObNoStil(data.parTextObNoStil);
    clampStilObozn(data.parStilObozn);
    clampPrivObozn(data.parPrivObozn);
}

// Stricter than flag(): only exactly 1 counts, so 2 gives 0 here where flag() would give 1.
std::uint32_t clampParGlobal(std::uint32_t value) {
    return value == 1 ? 1u : 0u;
}

// The metrics are those of the primary screen, so a position stored on a monitor to its left has a
// negative x and comes back as 0.
void clampToScreen(std::int32_t* x, std::int32_t* y) {
    using namespace plat::win;
    if (x) *x = clampCoordinate(*x, GetSystemMetrics(SM_CXSCREEN));
    if (y) *y = clampCoordinate(*y, GetSystemMetrics(SM_CYSCREEN));
}

}  // namespace orvw
