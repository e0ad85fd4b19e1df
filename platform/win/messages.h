// Message and notification numbers, with the values the platform gives them.
#pragma once

#include "win/types.h"

namespace plat::win {

// Window messages.
inline constexpr UINT WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003,
                      WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007,
                      WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A, WM_SETTEXT = 0x000C,
                      WM_GETTEXT = 0x000D, WM_GETTEXTLENGTH = 0x000E, WM_PAINT = 0x000F,
                      WM_CLOSE = 0x0010, WM_QUIT = 0x0012, WM_SHOWWINDOW = 0x0018,
                      WM_SETFONT = 0x0030, WM_DRAWITEM = 0x002B, WM_MEASUREITEM = 0x002C,
                      WM_NOTIFY = 0x004E, WM_HELP = 0x0053, WM_CONTEXTMENU = 0x007B,
                      WM_NCDESTROY = 0x0082, WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111,
                      WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113, WM_INITMENUPOPUP = 0x0117,
                      WM_MENUSELECT = 0x011F, WM_ENTERIDLE = 0x0121, WM_MOUSEMOVE = 0x0200,
                      WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
                      WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206,
                      WM_ENTERMENULOOP = 0x0211, WM_EXITMENULOOP = 0x0212, WM_MOUSELEAVE = 0x02A3,
                      WM_USER = 0x0400;
// The buttons held down, in the wParam of the mouse messages.
inline constexpr WPARAM MK_LBUTTON = 0x1, MK_RBUTTON = 0x2;

// The framework's own: sent to a modal dialog while its loop is idle.
inline constexpr UINT WM_KICKIDLE = 0x036A;
// A number from WM_USER up means something only to the class of window that gets it. This one is
// 0x0401 and belongs to dialogs, so send it to nothing else.
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
// A control's own drawing request, reflected to it by a parent that does not draw it.
inline constexpr UINT OCM__BASE = WM_USER + 0x1C00, OCM_DRAWITEM = OCM__BASE + WM_DRAWITEM;

// Buttons.
inline constexpr UINT BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2,
                      BM_SETSTATE = 0x00F3, BM_SETSTYLE = 0x00F4, BM_CLICK = 0x00F5,
                      BM_GETIMAGE = 0x00F6, BM_SETIMAGE = 0x00F7;
// Three states, not a truth value: 2 is neither on nor off, so compare with BST_CHECKED instead of
// testing for nonzero.
inline constexpr int BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2;
// The code travels in the high word of WM_COMMAND's wParam, the control's id in the low word: a
// double click on button 1 gives 0x00050001. As BN_CLICKED is 0, a click's wParam looks like a
// plain menu command; a nonzero lParam, the control's handle, tells them apart.
inline constexpr UINT BN_CLICKED = 0, BN_DOUBLECLICKED = 5, BN_SETFOCUS = 6, BN_KILLFOCUS = 7;

// Edits.
inline constexpr UINT EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_SCROLLCARET = 0x00B7,
                      EM_GETLINECOUNT = 0x00BA, EM_LINEINDEX = 0x00BB, EM_LINELENGTH = 0x00C1,
                      EM_REPLACESEL = 0x00C2, EM_LIMITTEXT = 0x00C5, EM_SETREADONLY = 0x00CF,
                      EM_GETLIMITTEXT = 0x00D5;
// On the platform EN_UPDATE comes before the changed text is shown and EN_CHANGE after it. These
// also ride in the high word, so EN_CHANGE from edit 0x3E9 is 0x030003E9.
inline constexpr UINT EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300,
                      EN_UPDATE = 0x0400, EN_MAXTEXT = 0x0501;

// Combo boxes.
inline constexpr UINT CB_GETEDITSEL = 0x0140, CB_LIMITTEXT = 0x0141, CB_SETEDITSEL = 0x0142,
                      CB_ADDSTRING = 0x0143, CB_DELETESTRING = 0x0144, CB_GETCOUNT = 0x0146,
                      CB_GETCURSEL = 0x0147, CB_GETLBTEXT = 0x0148, CB_GETLBTEXTLEN = 0x0149,
                      CB_INSERTSTRING = 0x014A, CB_RESETCONTENT = 0x014B, CB_FINDSTRING = 0x014C,
                      CB_SELECTSTRING = 0x014D, CB_SETCURSEL = 0x014E, CB_SHOWDROPDOWN = 0x014F,
                      CB_GETITEMDATA = 0x0150, CB_SETITEMDATA = 0x0151, CB_SETITEMHEIGHT = 0x0153,
                      CB_GETITEMHEIGHT = 0x0154, CB_GETDROPPEDSTATE = 0x0157,
                      CB_FINDSTRINGEXACT = 0x0158;
// These overlap the list box codes below: 4 is CBN_KILLFOCUS here but LBN_SETFOCUS there. Find out
// from the id which kind of control speaks before reading the code.
inline constexpr UINT CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4,
                      CBN_EDITCHANGE = 5, CBN_EDITUPDATE = 6, CBN_DROPDOWN = 7, CBN_CLOSEUP = 8,
                      CBN_SELENDOK = 9, CBN_SELENDCANCEL = 10;

// List boxes.
inline constexpr UINT LB_ADDSTRING = 0x0180, LB_INSERTSTRING = 0x0181, LB_DELETESTRING = 0x0182,
                      LB_RESETCONTENT = 0x0184, LB_SETSEL = 0x0185, LB_SETCURSEL = 0x0186,
                      LB_GETSEL = 0x0187, LB_GETCURSEL = 0x0188, LB_GETTEXT = 0x0189,
                      LB_GETTEXTLEN = 0x018A, LB_GETCOUNT = 0x018B, LB_SELECTSTRING = 0x018C,
                      LB_FINDSTRING = 0x018F, LB_GETSELCOUNT = 0x0190, LB_GETSELITEMS = 0x0191,
                      LB_GETTOPINDEX = 0x018E, LB_SETTOPINDEX = 0x0197, LB_GETITEMRECT = 0x0198,
                      LB_GETITEMDATA = 0x0199, LB_SETITEMDATA = 0x019A, LB_SETITEMHEIGHT = 0x01A0,
                      LB_GETITEMHEIGHT = 0x01A1, LB_FINDSTRINGEXACT = 0x01A2;
// Only codes 1 and 2 agree with the combo box ones; 3 is a cancelled selection here and a gained
// focus there, so the two kinds cannot share one switch.
inline constexpr UINT LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SELCANCEL = 3, LBN_SETFOCUS = 4,
                      LBN_KILLFOCUS = 5;
// Index 0 is a valid item, so test for -1 and not for zero. Compare before converting to an
// unsigned index, where -1 turns into a huge position. Item data of -1 cannot be told from a
// failure.
inline constexpr LRESULT LB_ERR = -1, CB_ERR = -1;

// Up-down controls.
inline constexpr UINT UDM_SETRANGE = WM_USER + 101, UDM_GETRANGE = WM_USER + 102,
                      UDM_SETPOS = WM_USER + 103, UDM_GETPOS = WM_USER + 104,
                      UDM_SETBUDDY = WM_USER + 105, UDM_SETRANGE32 = WM_USER + 111,
                      UDM_GETRANGE32 = WM_USER + 112, UDM_SETPOS32 = WM_USER + 113,
                      UDM_GETPOS32 = WM_USER + 114;

// Status bars.
inline constexpr UINT SB_SETICON = WM_USER + 15, SB_GETICON = WM_USER + 20;

// Tree views and list views.
inline constexpr UINT TVM_HITTEST = 0x1111;
// List view messages count from 0x1000 and tree view ones from 0x1100, both above WM_USER, so each
// must go to its own kind of control.
inline constexpr UINT LVM_GETITEMRECT = 0x100E, LVM_HITTEST = 0x1012, LVM_ENSUREVISIBLE = 0x1013,
                      LVM_GETTOPINDEX = 0x1027, LVM_GETCOUNTPERPAGE = 0x1028,
                      LVM_GETSUBITEMRECT = 0x1038, LVM_SUBITEMHITTEST = 0x1039;
// Where a point lies (the flags of the hit-test records).
inline constexpr UINT LVHT_NOWHERE = 0x1, LVHT_ONITEMLABEL = 0x4, LVHT_ABOVE = 0x8,
                      LVHT_BELOW = 0x10, LVHT_TORIGHT = 0x20, LVHT_TOLEFT = 0x40;
// Like-named flags differ from the list view's: 0x8 is LVHT_ABOVE there but TVHT_ONITEMINDENT
// here. They are bits to test with &, as a point above and to the left gives 0x100 | 0x800 =
// 0x900.
inline constexpr UINT TVHT_NOWHERE = 0x1, TVHT_ONITEMLABEL = 0x4, TVHT_ONITEMINDENT = 0x8,
                      TVHT_ONITEMRIGHT = 0x20, TVHT_ABOVE = 0x100, TVHT_BELOW = 0x200,
                      TVHT_TORIGHT = 0x400, TVHT_TOLEFT = 0x800;
// The caller puts one of these into the rectangle's `left` before sending LVM_GETITEMRECT, which
// then overwrites it with the answer. A zeroed rectangle therefore asks for the whole item.
inline constexpr int LVIR_BOUNDS = 0, LVIR_LABEL = 2;

// WM_NOTIFY codes (negative numbers held in an unsigned code, as the platform does).
inline constexpr UINT NM_CLICK = static_cast<UINT>(-2), NM_DBLCLK = static_cast<UINT>(-3),
                      NM_RETURN = static_cast<UINT>(-4), NM_RCLICK = static_cast<UINT>(-5),
                      NM_SETFOCUS = static_cast<UINT>(-7), NM_KILLFOCUS = static_cast<UINT>(-8);
// Held unsigned, -100 is 0xFFFFFF9C, so compare for equality with these names; a test for a code
// below zero never succeeds. LVN_ITEMCHANGING comes before the change and a nonzero answer refuses
// it.
inline constexpr UINT LVN_ITEMCHANGING = static_cast<UINT>(-100),
                      LVN_ITEMCHANGED = static_cast<UINT>(-101),
                      LVN_ITEMACTIVATE = static_cast<UINT>(-114);
// On the platform PSN_KILLACTIVE reaches the current page before PSN_APPLY does, so checks that
// may keep the person on the page belong there. The numbers skip -204.
inline constexpr UINT PSN_SETACTIVE = static_cast<UINT>(-200),
                      PSN_KILLACTIVE = static_cast<UINT>(-201), PSN_APPLY = static_cast<UINT>(-202),
                      PSN_RESET = static_cast<UINT>(-203), PSN_HELP = static_cast<UINT>(-205);
// The -ING codes come before the event and can refuse it with a nonzero answer; the -ED codes come
// after it. These are the platform's numbers for byte text; its wide-text forms have others.
inline constexpr UINT TVN_SELCHANGING = static_cast<UINT>(-401),
                      TVN_SELCHANGED = static_cast<UINT>(-402),
                      TVN_ITEMEXPANDING = static_cast<UINT>(-405),
                      TVN_ITEMEXPANDED = static_cast<UINT>(-406);
// This is the byte-text number too, so the record that comes with it is filled with char text; the
// wide-text request is -530.
inline constexpr UINT TTN_NEEDTEXT = static_cast<UINT>(-520);
// TCN_SELCHANGING comes first despite its lower number: the old tab is still selected, and a
// nonzero answer keeps it. By TCN_SELCHANGE the new tab is current.
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551),
                      TCN_SELCHANGING = static_cast<UINT>(-552);
// Sent by a band bar when the chevron of a band too narrow for its content is pushed. The
// chevron's rectangle is in the band bar's client coordinates, so convert it before placing a menu
// there.
inline constexpr UINT RBN_CHEVRONPUSHED = static_cast<UINT>(-841);

// System commands (WM_SYSCOMMAND wParam and the ids of the system menu).
inline constexpr UINT SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020,
                      SC_MAXIMIZE = 0xF030, SC_CLOSE = 0xF060, SC_RESTORE = 0xF120,
                      SC_CONTEXTHELP = 0xF180;

// Dialog results and the standard command ids.
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6,
                     IDNO = 7, IDHELP = 9;

}  // namespace plat::win
