// Window and control style bits, with the values the platform gives them.
#pragma once

#include "win/types.h"

namespace plat::win {

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so test it by comparing the masked value with
// the whole constant. WS_GROUP and WS_TABSTOP share their bits with WS_MINIMIZEBOX and
// WS_MAXIMIZEBOX; whether the window is a child decides the meaning. WS_OVERLAPPED is 0 and cannot
// be tested with a mask.
inline constexpr UINT WS_OVERLAPPED = 0x00000000u, WS_POPUP = 0x80000000u, WS_CHILD = 0x40000000u,
                      WS_MINIMIZE = 0x20000000u, WS_VISIBLE = 0x10000000u,
                      WS_DISABLED = 0x08000000u, WS_CLIPSIBLINGS = 0x04000000u,
                      WS_CLIPCHILDREN = 0x02000000u, WS_MAXIMIZE = 0x01000000u,
                      WS_CAPTION = 0x00C00000u, WS_BORDER = 0x00800000u, WS_DLGFRAME = 0x00400000u,
                      WS_VSCROLL = 0x00200000u, WS_HSCROLL = 0x00100000u, WS_SYSMENU = 0x00080000u,
                      WS_THICKFRAME = 0x00040000u, WS_GROUP = 0x00020000u, WS_TABSTOP = 0x00010000u,
                      WS_MINIMIZEBOX = 0x00020000u, WS_MAXIMIZEBOX = 0x00010000u;
inline constexpr UINT WS_EX_DLGMODALFRAME = 0x0001, WS_EX_TOPMOST = 0x0008,
                      WS_EX_TOOLWINDOW = 0x0080, WS_EX_CLIENTEDGE = 0x0200,
                      WS_EX_CONTEXTHELP = 0x0400;
// These bits have meaning for dialogs only; 0x2000 is also BS_MULTILINE, ES_NUMBER and LBS_NODATA
// in other classes.
inline constexpr UINT DS_MODALFRAME = 0x0080, DS_CONTEXTHELP = 0x2000;

// The button type is a number in the low four bits, not a set of flags. Mask with BS_TYPEMASK and
// compare: BS_AUTOCHECKBOX (3) contains the bits of both BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2).
inline constexpr UINT BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2,
                      BS_AUTOCHECKBOX = 0x3, BS_RADIOBUTTON = 0x4, BS_3STATE = 0x5,
                      BS_AUTO3STATE = 0x6, BS_GROUPBOX = 0x7, BS_AUTORADIOBUTTON = 0x9,
                      BS_OWNERDRAW = 0xB, BS_TYPEMASK = 0xF, BS_ICON = 0x40, BS_BITMAP = 0x80,
                      BS_MULTILINE = 0x2000;
inline constexpr UINT ES_MULTILINE = 0x0004, ES_AUTOHSCROLL = 0x0080, ES_READONLY = 0x0800,
                      ES_NUMBER = 0x2000;
// The first three are values of a two-bit field: CBS_DROPDOWNLIST (3) also has the bits of
// CBS_SIMPLE and CBS_DROPDOWN, so compare the field as a whole.
inline constexpr UINT CBS_SIMPLE = 0x1, CBS_DROPDOWN = 0x2, CBS_DROPDOWNLIST = 0x3,
                      CBS_OWNERDRAWFIXED = 0x10, CBS_SORT = 0x100, CBS_HASSTRINGS = 0x200;
inline constexpr UINT LBS_NOTIFY = 0x1, LBS_SORT = 0x2, LBS_MULTIPLESEL = 0x8,
                      LBS_OWNERDRAWFIXED = 0x10, LBS_HASSTRINGS = 0x40, LBS_EXTENDEDSEL = 0x800,
                      LBS_NODATA = 0x2000;
inline constexpr UINT TVS_HASBUTTONS = 0x1, TVS_HASLINES = 0x2, TVS_LINESATROOT = 0x4,
                      TVS_SHOWSELALWAYS = 0x20, TVS_NOHSCROLL = 0x8000;
inline constexpr UINT LVS_REPORT = 0x1, LVS_OWNERDRAWFIXED = 0x400;
// A static's text: SS_LEFT, SS_CENTER and SS_RIGHT break it between words; SS_LEFTNOWORDWRAP keeps
// its lines whole, SS_SIMPLE shows its first line only.
inline constexpr UINT SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_ICON = 0x3,
                      SS_SIMPLE = 0xB, SS_LEFTNOWORDWRAP = 0xC, SS_OWNERDRAW = 0xD,
                      SS_TYPEMASK = 0x1F, SS_SUNKEN = 0x1000;

}  // namespace plat::win
