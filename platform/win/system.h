// System settings as settable values: metrics, colours, the cursor position and the user name.
// The defaults are those of a 1024 x 768 screen with the classic colour scheme (its grey button
// face, its dark blue captions and highlight), the colours the window pictures are drawn in.
#pragma once

#include <string>

#include "win/types.h"

namespace plat::win {

inline constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3,
                     SM_CYCAPTION = 4, SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7,
                     SM_CYDLGFRAME = 8, SM_CXICON = 11, SM_CYICON = 12, SM_CXCURSOR = 13,
                     SM_CYCURSOR = 14, SM_CYMENU = 15, SM_CXFRAME = 32, SM_CYFRAME = 33,
                     SM_CXEDGE = 45, SM_CYEDGE = 46, SM_CXSMICON = 49, SM_CYSMICON = 50,
                     SM_CYSMCAPTION = 51;
inline constexpr int COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2,
                     COLOR_INACTIVECAPTION = 3, COLOR_MENU = 4, COLOR_WINDOW = 5,
                     COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8,
                     COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11,
                     COLOR_APPWORKSPACE = 12, COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14,
                     COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17,
                     COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
                     COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23,
                     COLOR_INFOBK = 24;

int GetSystemMetrics(int index);  // 0 for an index without a value
void setSystemMetric(int index, int value);
COLORREF GetSysColor(int index);
void setSysColor(int index, COLORREF colour);

bool GetCursorPos(Point* p);
bool SetCursorPos(int x, int y);

// The user name: set by `setUserName`, else $USER (or $LOGNAME), else "user"; Windows-1251.
std::string GetUserName();
void setUserName(std::string name);

// Puts every value above back to its default.
void resetSystem();

}  // namespace plat::win
