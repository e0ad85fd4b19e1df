// The common choosers: file open and save, the folder browser, the colour and font choosers.
// Each asks the current person; a chooser the person gives up answers false (Cancel). Paths
// are Windows-1251 Windows paths, checked through the file system layer.
#pragma once

#include <array>
#include <string>

#include "win/types.h"

namespace plat::win {

inline constexpr UINT OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4,
                      OFN_NOCHANGEDIR = 0x8, OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000,
                      OFN_CREATEPROMPT = 0x2000, OFN_SHAREAWARE = 0x4000,
                      OFN_NOREADONLYRETURN = 0x8000, OFN_NONETWORKBUTTON = 0x20000,
                      OFN_EXPLORER = 0x80000, OFN_LONGNAMES = 0x200000;

struct OPENFILENAME {
    HWND owner = 0;
    std::string title;
    std::string filter;   // "description|pattern|description|pattern|"
    int filterIndex = 1;  // from 1
    std::string initialDir;
    std::string file;       // in: the proposed name; out: the chosen path
    std::string fileTitle;  // out: the name without its folder
    std::string defExt;     // appended (with a point) to a chosen name without an extension
    UINT flags = 0;
};

// How many times a chooser asks again after a refused answer (a file that must exist and does
// not, a replacement the person declines) before it gives up.
inline constexpr int kChooserRetries = 8;

bool GetOpenFileName(OPENFILENAME& ofn);
bool GetSaveFileName(OPENFILENAME& ofn);

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x1, BIF_DONTGOBELOWDOMAIN = 0x2,
                      BIF_BROWSEFORCOMPUTER = 0x1000;
struct BROWSEINFO {
    HWND owner = 0;
    std::string title;
    UINT flags = 0;
    std::string initialFolder;  // the folder preselected when the browser opens
    std::string path;           // out
};
// With BIF_RETURNONLYFSDIRS an answer that is not an existing folder is refused.
bool SHBrowseForFolder(BROWSEINFO& bi);

inline constexpr UINT CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2, CC_PREVENTFULLOPEN = 0x4;
struct CHOOSECOLOR {
    HWND owner = 0;
    COLORREF rgbResult = 0;          // in: the initial colour with CC_RGBINIT; out: the chosen one
    COLORREF* custColors = nullptr;  // the caller's 16 custom colours, left as they are
    UINT flags = 0;
};
bool ChooseColor(CHOOSECOLOR& cc);
// The 16 custom colours the platform keeps between choosers (white at start).
std::array<COLORREF, 16>& customColours();

inline constexpr UINT CF_SCREENFONTS = 0x1, CF_INITTOLOGFONTSTRUCT = 0x40, CF_TTONLY = 0x40000;
struct CHOOSEFONT {
    HWND owner = 0;
    std::string faceName;  // in and out, Windows-1251
    int pointSize = 10;
    UINT flags = 0;
};
// The answer must name a family of the font list (a TrueType one with CF_TTONLY).
bool ChooseFont(CHOOSEFONT& cf);

}  // namespace plat::win
