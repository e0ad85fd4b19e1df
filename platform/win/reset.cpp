/*
 * Returns the window model to its starting state by calling the reset of one part after another,
 * from window aliases and windows through to window classes, in a fixed order.
 */
#include "win/reset.h"

#include "win/cursor.h"
#include "win/fonts.h"
#include "win/help.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/mfc/cwnd.h"
#include "win/msgbox.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/timer.h"
#include "win/window.h"
#include "win/window_class.h"

namespace plat::win {

void resetModel() {
    CWnd::dropAliases();
    forgetAllWindows();
    destroyAllMenus();
    clearQueue();
    resetTimers();
    clearIdleHandlers();
    resetSystem();
    resetCursor();
    resetFontFamilies();
    clearBeeps();
    clearHelpRequests();
    clearClasses();
}

}  // namespace plat::win
