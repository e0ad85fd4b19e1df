/*
 * Builds a complete settings block from constants and one string resource. Each part comes from a
 * small function that starts from a zeroed structure and sets what differs from zero, sometimes
 * naming a zero for clarity; defaultSettings assembles them. SettingsStore::load copies single
 * parts out of the result, and clampDrawObozn takes its fallback scale from it.
 */
#include "settings/settings_defaults.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "orvw_ids.h"
#include "res/resources.h"

namespace orvw {

namespace {

// load() clamps defaults too, so each must lie in its range or it is silently changed: 23 and 21
// fit 15..35, and 14 fits 1..40.
ParOgl defaultOgl() {
    ParOgl v{};
    v.xPos = 100;
    v.yPos = 100;
    v.sizeKatButton = 23;
    v.sizeToolButton = 21;
    v.tipsKat = 1;
    v.tipsTool = 1;
    v.hideNonGraphic = 1;
    v.hideHostCommand = 1;
    v.saveOnClose = 1;
    v.buttonsInRow = 14;
    v.statusBar = 1;
    v.paramBar = 1;
    v.menuCollapsed = 0;
    return v;
}

ParKat defaultKat() {
    ParKat v{};
    v.xPos = 100;
    v.yPos = 100;
    v.sizeButton = 23;
    v.firstPlace = 3;  // below the library window
    v.nextPlace = 1;   // on the previous window with an offset
    v.tips = 1;
    v.hideMinimised = 1;
    v.applyAll = 1;
    v.buttonsInRow = 13;
    v.statusBar = 1;
    return v;
}

ParParamWnd defaultParamWnd() {
    ParParamWnd v{};
    v.xPos = 100;
    v.yPos = 100;
    v.placeMode = 0;  // centre of the screen
    v.splash = 1;
    v.showGraphics = 1;
    v.tips = 1;
    v.sizeButton = 21;
    return v;
}

ParDrawWnd defaultDrawWnd() {
    ParDrawWnd v{};
    v.xPos = 200;
    v.yPos = 100;
    v.sizeButton = 23;
    v.tips = 1;
    v.saveCurrent = 1;
    v.statusBar = 1;
    v.vertical = 0;
    return v;
}

ParHotWnd defaultHotWnd() {
    ParHotWnd v{};
    v.dx = 20;
    v.dy = 20;
    v.sizeButton = 23;
    v.tips = 1;
    v.saveCurrent = 1;
    v.statusBar = 0;
    v.vertical = 0;
    return v;
}

// The scale must be set, since zero lies below the accepted minimum of 0.01. Both terminal flags
// stay zero, so without a drawing window's option no terminals are drawn.
ParDrawObozn defaultDrawObozn() {
    ParDrawObozn v{};
    v.cursorDraw = 0;  // the host's cursor
    v.cursorPoint = 0;
    v.scale = 1.0;
    v.scaleTexts = 1;
    v.snap = 1;
    return v;
}

ParTextObNoStil defaultTextObNoStil() {
    ParTextObNoStil v{};
    const std::string font = plat::res::stringOr(kModule, kStrDefaultFont);
    // At most one byte less than the field is copied, so the zero left by the initialisation
    // always ends the name; a longer name is cut.
    std::memcpy(v.fontName, font.data(), std::min(font.size(), sizeof v.fontName - 1));
    v.ownFont = 0;
    v.italic = 1;
    v.bold = 0;
    v.colour = 0;
    return v;
}

ParPrivObozn defaultPrivObozn() {
    ParPrivObozn v{};
    v.nearest = 1;
    v.align = 1;
    v.onCurve = 0;
    v.grid = 0;
    v.intersection = 1;
    v.node = 1;
    v.dynamic = 1;
    v.showText = 1;
    v.backLayers = 0;
    return v;
}

}  // namespace

ParDataOrvw defaultSettings() {
    ParDataOrvw d{};
    d.parOgl = defaultOgl();
    d.parKat = defaultKat();
    d.parParamWnd = defaultParamWnd();
    d.parDrawWnd = defaultDrawWnd();
    d.parHotWnd = defaultHotWnd();
    // The user catalogue starts empty, editing and the style names at their zero defaults.
    d.parDrawObozn = defaultDrawObozn();
    d.parTextObNoStil = defaultTextObNoStil();
    d.parPrivObozn = defaultPrivObozn();
    return d;
}

}  // namespace orvw
